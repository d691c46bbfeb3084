#pragma once

#include <QString>
#include <QtGlobal>

// Shows `texto` in the station's message box (frmMsg) and waits for a button.
// `botones` takes the style bits of the Windows message box: 4 (or 3) asks
// "Si"/"No", anything else shows "Aceptar"; icon bits change nothing.
// Returns kalvo.MnRespuestaMsg: 1 Aceptar, 6 Si, 7 No; a box closed without a
// button leaves the previous answer there.
quint8 MostrarMensaje(const QString& texto, qint32 botones = 0);
