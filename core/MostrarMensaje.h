#pragma once

#include <QString>
#include <QtGlobal>

// Style bits of the message box, numbered as the Windows message box numbers them.
namespace EstiloMsg {
constexpr qint32 Aceptar = 0;          // "Aceptar" alone
constexpr qint32 AceptarCancelar = 1;  // shown here as "Aceptar" alone
constexpr qint32 SiNoCancelar = 3;     // shown here as "Si" and "No"
constexpr qint32 SiNo = 4;             // "Si" and "No"
constexpr qint32 Critico = 16;         // the critical icon: "Aceptar" alone here
constexpr qint32 Exclamacion = 48;     // the exclamation icon: "Aceptar" alone here
constexpr qint32 Informacion = 64;     // the information icon: "Aceptar" alone here
} // namespace EstiloMsg

// The answers left in kalvo.MnRespuestaMsg.
namespace RespuestaMsg {
constexpr quint8 Aceptar = 1;
constexpr quint8 Si = 6;
constexpr quint8 No = 7;
} // namespace RespuestaMsg

// Shows `texto` in the station's message box (frmMsg) and waits for a button.
// `botones` takes the style bits above: SiNo (or SiNoCancelar) asks "Si"/"No",
// anything else shows "Aceptar"; icon bits change nothing.
// Returns kalvo.MnRespuestaMsg (RespuestaMsg); a box closed without a button
// leaves the previous answer there.
quint8 MostrarMensaje(const QString& texto, qint32 botones = EstiloMsg::Aceptar);
