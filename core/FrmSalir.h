#pragma once

// The forced-exit watcher: while its poll runs it reads the branch parameter
// FINALIZAR, and when that asks for it (Valor_Num = 1) it shows "Cerrando
// terminal por petición del servidor" for two seconds, removes the start-up
// marker "Kalvo.up", starts the lock program "candado.exe" of the station's
// folder and ends the station at once, nobody signed out. Nothing loads it
// and its poll timer is off, so the station never runs it.

#include "core/Form.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

class FrmSalir : public Form<QDialog> {
    Q_OBJECT

public:
    // Closes itself at once when no server is named (kalvo.MsServidor).
    explicit FrmSalir(QWidget* parent = nullptr);

    // The ticks of the two timers.
    void tmrForzarSalida_Timer();
    void TmrCerrarForma_Timer();

    QLabel* lblMensaje;
    QTimer* tmrForzarSalida;  // the poll, 2 s, off
    QTimer* TmrCerrarForma;   // hides the box, 2 s, off
};
