#pragma once

// The order screen: one account of one order, loaded once for the process
// (forms::get<frmComanda>()) and then only hidden and shown again. Other
// screens put an order on it through its properties and public procedures
// (core/PantallaComanda.h) and reach nothing else.
//
// Where each concern lives, in order/:
//   frmComanda.cpp            load, activation, deactivation, unload, the
//                             properties, and the failure convention (Atrapar)
//   frmComandaControles.cpp   the form's controls: names, captions, frames
//   DisenoComanda.*           the layout, run once per load (owns its state)
//   LineasComanda.*           the order-line grid: columns, kinds, states,
//                             colours, a product's group of rows
//   frmComandaLineas.cpp      touches on the grid, its arrows, the barcode focus
//   PresentacionCuenta.*      the account shown: saved lines, labels, totals,
//                             "Prep. Time" (owns its state)
//   frmComandaEncabezado.cpp  DatosEmpleado, DatosCliente, the header kept
//                             with the order shown
//   frmComandaAcciones.cpp    actions on the account and leaving the screen:
//                             "Dividir", "Ver cuentas", "Lista mesas", Pagar
//   AltaProducto.*            AñadirProductoAComanda, the one way to add a
//                             product line; ProductosDelMenu.* what it reads
//   PanelProductos.*          the product buttons of a submenu, their page
//                             arrows and the side panel's scrolling
//   frmComandaBusqueda.cpp    "Buscar" (frmResultBusqueda.*) and the barcode box
//   frmComandaGuardar.cpp     GuardarYPrepararNuevos and FolioProductoXCuenta;
//                             the save run in GuardadoComanda (its state), its
//                             command object in ComandoInsertarProducto, the
//                             kitchen dispatch's table and calls in DespachoCocina
//   frmComandaCancelar.cpp    "Cancelar": the press is CancelacionComanda's,
//                             the reason picker FrmAnulaciones, the ticket's
//                             texts TicketCancelacion, the annex AnexoComanda
//   EstadoMenus.h             the menu panels' pages and per-visit counts
//   FallaComanda.*, Ocupado.h the failure convention's errors, the busy flag
// The pieces still to come keep that shape, each with files of its own and,
// where it holds state, a class the screen owns: prepare, hold and
// courses, the rest of the account actions and the order arrows (with the
// actions), the menu tree (pop-up, fixed bar, packages and gifts), modifiers
// and notes with repeat and quantity.

#include "core/Form.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/PantallaComanda.h"
#include "order/AltaProducto.h"
#include "order/DisenoComanda.h"
#include "order/EstadoMenus.h"
#include "order/FallaComanda.h"
#include "order/LineasComanda.h"
#include "order/PanelProductos.h"
#include "order/PresentacionCuenta.h"
#include "platform/CtlSpooler.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include <functional>

class Grid;
class TextBox;

class frmComanda : public Form<QWidget>, public PantallaComanda {
    Q_OBJECT

public:
    frmComanda();

    // The interface, in its order.
    void NumCuenta(qint32 cuenta) override;
    void IDComanda(qint32 comanda) override;
    void Control(qint16 control) override;
    void Tipo(const QString& tipo) override;
    void getCliente(qint16 cliente) override;
    // Opens the cashier on the account shown and returns when it closes.
    void Pagar() override;
    // Shows the products of a submenu on the product buttons: "" the one
    // shown last, "0" none.
    void MostrarProductosSubMenu(const QString& submenu);
    // Adds a new line of a product to the grid: at the end (row 0) or at a
    // row, below the modifiers and notes of the line there; `seleccionar`
    // makes it the one selected.
    void AñadirProductoAComanda(qint32 producto, const QString& tipo, qint32 seccion, int renglon, bool seleccionar);
    // Shows the account held again: its lines, guests, table, course and total.
    void MostrarProductosComandaActual() override;
    // Sums the prices of the grid into the total labels.
    void CalculaTotal();
    // The next line folio of this terminal (its number, then a counter).
    // Nothing calls it: lines take their folios from the server.
    qint32 FolioProductoXCuenta();
    // For an order without a table, asks for its customer and records him on
    // the account shown. Traps nothing.
    void DatosCliente() override;
    // Fills the header for the order held and resets the screen's state for it.
    // Traps nothing: a failure reaches the caller.
    void DatosEmpleado() override;
    qint16 getTiempoActual() const { return MnTiempoActual; }
    void setTipo(const QString& tipo) override;
    void mostrar() override;
    void HabilitarOtrasCuentas() override;

    // Header and totals.
    QLabel* lblEmpleado = nullptr;
    QLabel* lblMesa = nullptr;
    QLabel* lblTiempo = nullptr;
    QLabel* lblHuespedes = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblSuma = nullptr;
    QLabel* lblTotalUS = nullptr;
    // The order lines (LineasComanda gives their columns).
    Grid* fpsComanda;
    // Bottom bar.
    QWidget* fraOpciones = nullptr;
    QPushButton* cmdAbrirMesa = nullptr;
    QPushButton* cmdDividir = nullptr;
    QPushButton* cmdListaMesas = nullptr;
    QPushButton* cmdOperaciones = nullptr;
    QPushButton* cmdOtrasCuentas = nullptr;
    QPushButton* cmdUtilierias = nullptr;
    QPushButton* cmdSalir = nullptr;
    // Below the grid: the next and previous order, the grid's arrows, repeat and quantity.
    QWidget* frmNavegacion = nullptr;
    QPushButton* imgTodoArriba = nullptr;
    QPushButton* imgTodoAbajo = nullptr;
    QPushButton* imgComandaArriba = nullptr;
    QPushButton* imgComandaAbajo = nullptr;
    QPushButton* cmdRepetir = nullptr;
    QPushButton* CmdMultiplicar = nullptr;
    // The fixed menu bar and the submenu pop-up with its shadow.
    QWidget* fraMenuFijo = nullptr;
    QList<QPushButton*> cmdMenuFijo;  // "TODOS", "PAQUETES", "PRODUCTOS", "OBSEQUIOS"
    QWidget* fraMenu = nullptr;
    QWidget* fraMenuSombra = nullptr;
    // The product, package and modifier panels, which share one place and the page arrows.
    QGroupBox* fraProductos = nullptr;
    QGroupBox* FraPaquetes = nullptr;
    QGroupBox* fraModificadores = nullptr;
    QList<QPushButton*> cmdProductos;      // a button's Tag is its product's ID_Producto
    QList<QPushButton*> cmdModificadores;  // at the product buttons' places
    QPushButton* imgProdArriba = nullptr;
    QPushButton* imgProdAbajo = nullptr;
    // The side panel: a window on FraDespFunciones, scrolled by its arrows.
    QWidget* fraModosPreparacion = nullptr;
    QWidget* FraDespFunciones = nullptr;
    QWidget* fraArriba = nullptr;
    QWidget* fraAbajo = nullptr;
    QPushButton* imgFunArriba = nullptr;
    QPushButton* imgFuncAbajo = nullptr;
    QPushButton* cmdModificar = nullptr;
    QPushButton* imgTecladoModif = nullptr;
    QPushButton* cmdPreparar = nullptr;
    QPushButton* cmdRetener = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QPushButton* cmdSigTiempo = nullptr;
    QPushButton* cmdTiempo = nullptr;
    QPushButton* cmdVerTiempos = nullptr;
    QPushButton* cmdAsignarCliente = nullptr;
    QPushButton* cmdDomicilio = nullptr;
    // The barcode box and its default button, outside the visible area.
    TextBox* txtInsBarras = nullptr;
    QPushButton* cmdInsBarras = nullptr;
    // The print queue of the screen's papers.
    CtlSpooler CtlSpooler1{kalvo.MnTerminal};

protected:
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;

private:
    friend class AltaProducto;
    friend class CancelacionComanda;
    friend class DisenoComanda;
    friend class GuardadoComanda;
    friend class PanelProductos;
    friend class PresentacionCuenta;

    // The order shown, as DatosEmpleado last read its header.
    struct Clave {
        qint32 comanda = 0;
        qint16 control = 0;
        qint16 cuenta = 0;
        bool operator==(const Clave&) const = default;
    };

    // frmComanda.cpp
    void Load();
    // Runs a procedure of the screen under its failure convention.
    void Atrapar(const QString& procedimiento, TrasFalla tras, const std::function<void()>& pasos);
    void RegistrarError(const QString& procedimiento, const FallaComanda& falla);
    // The condition that picks the order held out of Comanda or Cuenta.
    QString deLaComanda() const;
    Clave clave() const { return {MnIDComanda, MnControl, MnNumCuenta}; }

    // frmComandaControles.cpp
    void CrearControles();

    // frmComandaEncabezado.cpp
    void LeerDatosDeLaComanda();
    void RefrescarEncabezado();

    // frmComandaLineas.cpp
    void fpsComanda_Click(int columna, int renglon);
    void SeleccionarProductoConModificadores(int renglon, bool seleccionado);
    void imgComandaArriba_Click();
    void imgComandaAbajo_Click();
    void EnfocarCodigoBarras();

    // frmComandaGuardar.cpp: saves and sends the new lines; false when nothing was kept.
    bool GuardarYPrepararNuevos();

    // frmComandaCancelar.cpp
    void cmdCancelar_Click();

    // frmComandaAcciones.cpp
    void cmdListaMesas_Click();
    void cmdDividir_Click();
    void cmdOtrasCuentas_Click();

    // frmComandaBusqueda.cpp
    void cmdBuscar_Click();
    void cmdInsBarras_Click();

    qint32 MnIDComanda = 0;
    qint16 MnControl = 0;
    qint16 MnNumCuenta = 0;
    QString MsTipo;
    double MdCveCliente = 0;
    qint16 MnHuespedes = 0;
    qint16 MnTiempoActual = 0;
    bool MbOcupado = false;
    bool MbPuedeDividir = false;
    bool MbVariasCuentas = false;
    Clave claveDelEncabezado_;
    EstadoMenus menus_;
    LineasComanda lineas_;
    PresentacionCuenta cuenta_;
    AltaProducto alta_;
    PanelProductos productos_;
    DisenoComanda diseno_;
};
