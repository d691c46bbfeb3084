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

#include <functional>
#include <span>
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
    QPushButton* CmdCortesia = nullptr;
    QPushButton* cmdRedGpo = nullptr;
    QPushButton* cmdUnirMesas = nullptr;
    QPushButton* CmdAbrirMesa = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdMesasEnCero = nullptr;  // never visible
    QPushButton* cmdArticulos = nullptr;
    QPushButton* CmdReimprimirCta = nullptr;
    QPushButton* CmdAjustarPropinas = nullptr;
    QPushButton* CmdAriticulosAnulados = nullptr;
    QPushButton* cmdCerrarDia = nullptr;  // never enabled
    QPushButton* cmdFactura = nullptr;    // never enabled

    // "Sistemas"
    QPushButton* cmdContraseñaotro = nullptr;
    QPushButton* CmdActivar = nullptr;
    QPushButton* cmdSincroniza = nullptr;
    QPushButton* CmdMeserosFirmados = nullptr;
    QPushButton* cmdRedirigir = nullptr;
    QPushButton* cmdApagarTerminal = nullptr;
    QPushButton* cmdPuertos = nullptr;  // never visible
    QPushButton* cmdImpresora = nullptr;
    QPushButton* cmdReiniciarTerminal = nullptr;
    QPushButton* cmdAltaCliente = nullptr;
    QPushButton* cmdRegistrar = nullptr;

    // "Reportes"
    QPushButton* cmdVentasTotal = nullptr;
    QPushButton* CmdResumenVentas = nullptr;
    QPushButton* cmdResumen = nullptr;
    QPushButton* cmdVerificacion = nullptr;
    QPushButton* cmdVentasEmp = nullptr;
    QPushButton* CmdRepHuespedes = nullptr;
    QPushButton* cmdFirmar = nullptr;  // visible with terminal function 15

    RelojInactividad* UsrInactivo;
    CtlSpooler CtlSpooler1;  // the print queue of its reports

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A function button: its place on a panel, the permissions that enable
    // it (none: no permission does) and what a click does.
    struct Funcion {
        QPushButton* FrmFunciones::*boton;
        QWidget* FrmFunciones::*panel;
        const char* nombre;
        const char* texto;
        int fila;
        int columna;
        std::vector<int> permisos;
        std::function<void(FrmFunciones&)> accion;
        bool oculto = false;  // made invisible
    };
    // Every function button, in the order they are made.
    static std::span<const Funcion> funciones();
    // "(27,28,...)": every permission of the table, once, in ascending order.
    static const QString& permisosDelMenu();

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
};
