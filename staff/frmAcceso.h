#pragma once

// The access screen: the station's lock and sign-in screen, loaded once for
// the process (forms::get<frmAcceso>()) and then only hidden and shown again.
// A credential comes as a swipe on the card reader, as the lines a
// keyboard-wedge reader types into txtPassword (each ended by Enter, which
// presses cmdAccesar), or as a key typed on the on-screen keyboard after a
// double click. Its watch timer (tmrMoverLogo, 200 ms) runs for the life of
// the process, also while the screen is hidden: it bounces the logo, shows
// the work date and the alert lists, closes the business day and honours the
// terminal's restart request. A tick that fails stops those duties until a
// later try succeeds; sign-in goes on meanwhile.

#include "core/Form.h"
#include "core/Main.h"
#include "platform/CardReader.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "staff/LineasTarjeta.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class frmAcceso : public Form<QWidget>, public PantallaAcceso {
    Q_OBJECT

public:
    frmAcceso();

    // The property Servidor: whether the database was reached.
    void Servidor(bool conectado) override;
    void mostrar() override;

    // Arms the card reader: enabled, opened, claimed and its data events on.
    void ActivarLector();
    // Releases and closes the card reader.
    void DesactivarLector();

    // Moves txtPassword and cmdAccesar `margen` twips beyond the right edge.
    void OcultarEntrada(int margen);

    // One tick of the watch timer.
    void tmrMoverLogo_Timer();
    // One tick of the server search, whose timer nothing switches on: it
    // connects to the configured server, or makes this terminal the server
    // when it is the backup one (FrmBuscaServidor).
    void tmrBuscaServidor_Timer();

    // The clock the watch reads; the system's unless a test puts another.
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };
    // How the server search connects; ConectarBaseDatos unless a test puts another.
    std::function<bool()> conectar;

    std::unique_ptr<CardReader> MSRLectorSerial;
    TextBox* txtPassword;
    QPushButton* cmdAccesar;
    QLabel* PicLogo;
    QLabel* picMouseIcon;
    QLabel* lblKalvo;
    QLabel* lblterm;
    QLabel* lblIngresando;
    QLabel* lblFechaTrabajo;
    QLabel* lblDesconectada;
    QFrame* fraAlertas;
    Grid* spfTerminales;
    Grid* spfImpresoras;
    QTimer* tmrMoverLogo;
    QTimer* tmrBuscaServidor;

protected:
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;
    bool onKeyPreview(QKeyEvent* key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void armarEntrada();
    void lecturaTarjeta();
    void cmdAccesar_Click();
    void firmarConTecla();
    void EntrarSistema(qint16& idEmpleado);
    bool firmar(qint16 idEmpleado);
    bool entrar(qint16 idEmpleado);
    bool servicioRapido(qint16 idEmpleado);
    void vaciarEntrada();
    void mostrarConexion();

    // The watch, step by step; false when the watch stopped.
    void moverLogo();
    bool vigilar();
    bool cerrarDia();
    bool atenderReinicio();
    bool mostrarAlertas();
    void crecerAvisoDesconectada();

    LineasTarjeta lineas_;
    // After a failed tick, when the watch is tried again; invalid while it runs.
    QDateTime proximoIntento_;
    // The logo's place and steps, in twips.
    double logoIzquierda_ = 0;
    double logoArriba_ = 0;
    int pasoHorizontal_ = 0;
    int pasoVertical_ = 0;
};
