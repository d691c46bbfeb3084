#pragma once

// The utilities menu "Utilerias": the full screen through which a signed-in
// employee reaches the manager functions, each button enabled only when he
// holds its permission. Loaded by every showing and unloaded by every way
// out, so each showing starts with its function buttons disabled.
//
// Without Q_OBJECT: moc cannot read the "ñ" of cmdContraseñaotro.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/CtlSpooler.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <vector>

class frmMesasAbiertas;

class FrmFunciones : public Form<QWidget> {
public:
    FrmFunciones();

    // Shows the menu without waiting.
    void mostrar();

    QLabel* lblTitulo;

    // The right-hand column: the three panel tabs, then the way out.
    QWidget* FraPrincipales;
    QPushButton* CmdUsuarios;    // "Financieras"
    QPushButton* cmdImpresoras;  // "Sistema"
    QPushButton* cmdReportes;    // "Reportes"
    QPushButton* cmdSeleccionarMesa;
    QPushButton* cmdSalir;

    // The three panels, one shown at a time.
    QGroupBox* FraGeneral;
    QWidget* fraArticulos;  // "Financieras"
    QWidget* fraSistema;    // "Sistemas"
    QWidget* fraReportes;   // "Reportes"

    // "Financieras"
    QPushButton* CmdCortesia;
    QPushButton* cmdRedGpo;
    QPushButton* cmdUnirMesas;
    QPushButton* CmdAbrirMesa;
    QPushButton* Command1;
    QPushButton* cmdMesasEnCero;  // never visible
    QPushButton* cmdArticulos;
    QPushButton* CmdReimprimirCta;
    QPushButton* CmdAjustarPropinas;
    QPushButton* CmdAriticulosAnulados;
    QPushButton* cmdCerrarDia;  // never enabled
    QPushButton* cmdFactura;    // never enabled

    // "Sistemas"
    QPushButton* cmdContraseñaotro;
    QPushButton* CmdActivar;
    QPushButton* cmdSincroniza;
    QPushButton* CmdMeserosFirmados;
    QPushButton* cmdRedirigir;
    QPushButton* cmdApagarTerminal;
    QPushButton* cmdPuertos;  // never visible
    QPushButton* cmdImpresora;
    QPushButton* cmdReiniciarTerminal;
    QPushButton* cmdAltaCliente;
    QPushButton* cmdRegistrar;

    // "Reportes"
    QPushButton* cmdVentasTotal;
    QPushButton* CmdResumenVentas;
    QPushButton* cmdResumen;
    QPushButton* cmdVerificacion;
    QPushButton* cmdVentasEmp;
    QPushButton* CmdRepHuespedes;
    QPushButton* cmdFirmar;  // visible with terminal function 15

    RelojInactividad* UsrInactivo;
    CtlSpooler CtlSpooler1;  // the print queue of its reports

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Permiso {
        int id;
        QPushButton* boton;
    };

    void ocultarPaneles();
    void mostrarPanel(QWidget* panel, const QString& titulo);
    // Shows the open-tables screen in the mode that `modo` sets, and leaves the menu.
    void mesasEnModo(void (frmMesasAbiertas::*modo)(bool));
    // Shows a function screen without waiting, and leaves the menu.
    template <class Pantalla>
    void abrir()
    {
        forms::get<Pantalla>().mostrar();
        Unload(this);
    }
    void cmdVerificacion_Click();
    void cmdFirmar_Click();
    void CmdActivar_Click();
    void cmdRegistrar_Click();
    void cmdFactura_Click();

    // The buttons that each permission enables.
    std::vector<Permiso> permisos_;
};
