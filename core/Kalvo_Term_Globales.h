#pragma once

// The little state that crosses screens: who this terminal is, the branch
// parameters read at start-up, the signed-in employee, the terminal
// functions, the layout sizes and two pieces of interface state.
// One process-wide instance, `kalvo`; everything starts zero, false or empty.

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class clsLlaves;

struct Kalvo_Term_Globales {
    qint32 MnIntervaloInactividad = 0;  // milliseconds
    std::shared_ptr<clsLlaves> MoLlaves; // the key provider, created on first use
    bool MbConectado = false;
    QString MsStore;
    qint16 MnAnchoTicket = 0;           // characters
    double MnAnchoPantalla = 0;         // twips
    double MnAltoPantalla = 0;          // twips
    qint16 MnFuenteListas = 0;          // points
    qint16 MnAnchoBotonProducto = 0;
    qint16 MnAltoBotonProducto = 0;
    qint16 MnFuenteBotonProducto = 0;
    qint16 MnAnchoBotonMenu = 0;
    qint16 MnAltoBotonMenu = 0;
    qint16 MnFuenteBotonMenu = 0;
    qint16 MnAnchoBotonFuncion = 0;
    qint16 MnAltoBotonFuncion = 0;
    qint16 MnFuenteBotonFuncion = 0;
    quint8 MnRespuestaMsg = 0;          // RespuestaMsg: 1 Aceptar, 6 Si, 7 No
    bool MbMesasAbiertasCargada = false;
    qint16 MnIDEmpleado = 0;
    qint16 MnTerminal = 0;
    QString MsNombreEmpleado;
    QString MsUsuario;
    QString MsMesa;
    bool MbAdminUsuarios = false;
    QString MsServidor;
    qint16 MnConcepto = 0;
    qint16 MnSucursal = 0;
    QString MsURLLealtad;
    QString MsSucursal;
    std::array<bool, 28> MbFunciones{}; // index 1 to 27
    std::array<bool, 69> MbPermisos{};  // index 1 to 68
};

inline Kalvo_Term_Globales kalvo;
