#pragma once

// The order screen: one account of one order, loaded once for the process
// (forms::get<frmComanda>()) and then only hidden and shown again. Other
// screens put an order on it through its properties and public procedures
// (core/PantallaComanda.h) and reach nothing else.
//
// Where each concern lives, in order/ (the screen owns one object of each
// collaborator and hands it the lines, menu state and controls it works on):
//   frmComanda.cpp            load, activation, unload, properties, Atrapar
//   frmComandaControles.cpp   the controls and the collaborators wired to them
//   DisenoComanda.*           the layout, run once per load
//   LineasComanda.*           the lines as data, their fields named by the
//                             grid's columns, and their selection;
//                             VistaDeLineas.* draws them on the grid
//   PantallaDeLineas.h        what the collaborators ask of the screen
//   frmComandaLineas.cpp      touches, scrolling, the way in of new lines
//   PresentacionCuenta.*      the account shown: saved lines, labels, totals
//   frmComandaEncabezado.cpp  DatosEmpleado, DatosCliente, the header
//   frmComandaAcciones.cpp    "Imprimir cuenta", "Dividir", "Ver cuentas",
//                             Pagar, "Cliente", "Reparto", the guests
//   frmComandaSalidas.cpp     leaving the screen, the order arrows
//   AltaProducto.*            a new product line (ProductosDelMenu.*)
//   Modificadores.*           the modifier panel and the note keyboard
//   Repeticion.*              "Repetir" and "Cantidad"
//   MenuFijo.*, MenuEmergente.*, PanelProductos.*, PanelPaquetes.*,
//   EstadoMenus.h, ArregloDeBotones.*: the menu bar, pop-up and button panels
//   frmComandaBusqueda.cpp    "Buscar" (frmResultBusqueda.*), the barcode box
//   frmComandaGuardar.cpp     the save: GuardadoComanda, ComandoInsertarProducto,
//                             DespachoCocina
//   frmComandaPreparar.cpp    "Preparar" (PreparacionComanda) and "Retener"
//   frmComandaTiempos.cpp     "Elegir Tiem." (FrmElegirTiempo), "Sale Tiem."
//   frmComandaCancelar.cpp    "Cancelar": CancelacionComanda, FrmAnulaciones,
//                             AnexoComanda (the ticket's texts: tickets/)
//   Ocupado.h                 the busy flag (failures: core/FallaComanda.*)
// A new concern keeps that shape: files of its own and, where it holds
// state, a class the screen owns.

#include "core/ClaveCuenta.h"
#include "core/FallaComanda.h"
#include "core/Form.h"
#include "core/PantallaComanda.h"
#include "order/EstadoMenus.h"
#include "order/LineasComanda.h"
#include "order/PantallaDeLineas.h"
#include "platform/CtlSpooler.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

class AltaProducto;
class DisenoComanda;
class Grid;
class MenuEmergente;
class MenuFijo;
class Modificadores;
class PanelPaquetes;
class PanelProductos;
class PresentacionCuenta;
class Repeticion;
class TextBox;
class VistaDeLineas;

class frmComanda : public Form<QWidget>, public PantallaComanda, public PantallaDeLineas {
    Q_OBJECT

public:
    frmComanda();
    ~frmComanda() override;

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
    void MostrarProductosSubMenu(const QString& submenu) override;
    // Adds a new line of a product to the order: at the end (row 0) or at a
    // row, below the modifiers and notes of the line there; `seleccionar`
    // makes it the one selected.
    void AñadirProductoAComanda(qint32 producto, const QString& tipo, qint32 seccion, int renglon,
                                bool seleccionar) override;
    // Adds a modifier row, or the note `texto` when `modificador` is 0, under
    // the first selected line after its modifiers, or under the last line
    // and at the end (`alFinal`).
    void AñadirModificadorAComanda(qint32 modificador, const QString& texto, bool alFinal) override;
    // Shows the account held again: its lines, guests, table, course and total.
    void MostrarProductosComandaActual() override;
    // Sums the prices of the lines into the total labels.
    void CalculaTotal() override;
    // The next line folio of this terminal (its number, then a counter).
    // Nothing calls it: lines take their folios from the server.
    qint32 FolioProductoXCuenta();
    // For an order without a table, asks for its customer and records him on
    // the account shown; a customer the order or the database refuses is
    // told, and the screen keeps the one it had.
    void DatosCliente() override;
    // Fills the header for the order held and resets the screen's state for it.
    // Traps nothing: a failure reaches the caller, untold, as db::DbError.
    void DatosEmpleado() override;
    qint16 getTiempoActual() const override { return MnTiempoActual; }
    void setTipo(const QString& tipo) override;
    void mostrar() override;
    void HabilitarOtrasCuentas() override;
    // The order and account shown, and its lines, new and saved.
    ClaveCuenta clave() const { return {MnIDComanda, MnControl, MnNumCuenta}; }
    LineasDeComanda& lineas() { return lineas_; }
    // What its collaborators ask of it (PantallaDeLineas).
    void Atrapar(const QString& procedimiento, TrasFalla tras, const std::function<void()>& pasos) override;
    bool& BanderaOcupado() override { return MbOcupado; }
    void EnfocarCodigoBarras() override;
    void SeleccionarProductoConModificadores(int renglon, bool seleccionado) override;
    void AbrirModificadores() override;
    void MostrarUltimaLinea() override;
    void BajarUnaLinea() override;
    // MenuEmergente.cpp: the pop-up's page in `direccion` and the fixed bar's slots.
    void CrearBotonesMenu(qint16 direccion);
    // MenuFijo.cpp: a press of the fixed bar's element `indice`.
    void cmdMenuFijo_Click(int indice);

    // Header and totals.
    QLabel* lblEmpleado = nullptr;
    QLabel* lblMesa = nullptr;
    QLabel* lblTiempo = nullptr;
    QLabel* lblHuespedes = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblSuma = nullptr;
    QLabel* lblTotalUS = nullptr;
    // The order lines, drawn from lineas() (VistaDeLineas).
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
    QList<QPushButton*> cmdMenu;  // Tag "0" "Cerrar", "-1" next page, "-2" previous page, or an ID_SubMenu
    QWidget* fraMenuSombra = nullptr;
    // The product, package and modifier panels, which share one place and the page arrows.
    QGroupBox* fraProductos = nullptr;
    QGroupBox* FraPaquetes = nullptr;
    QGroupBox* fraModificadores = nullptr;
    QList<QPushButton*> cmdProductos;      // a button's Tag is its product's ID_Producto
    QList<QPushButton*> cmdModificadores;  // at the product buttons' places
    QList<QPushButton*> cmdPaquetes;       // a button's Tag is a package's, article's or gift's number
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
    // The print queue of the screen's papers, invisible.
    CtlSpooler CtlSpooler1;

protected:
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;

private:
    // frmComanda.cpp
    void Load();
    void RegistrarError(const QString& procedimiento, const FallaComanda& falla);
    // Inside a catch block: a database failure no routine has told is told.
    void AvisarFallaDeLaBase();

    // frmComandaControles.cpp
    void CrearControles();

    // frmComandaEncabezado.cpp
    void LeerDatosDeLaComanda();
    void RefrescarEncabezado();

    // frmComandaLineas.cpp
    void fpsComanda_Click(int columna, int renglon);
    void imgComandaArriba_Click();
    void imgComandaAbajo_Click();

    // frmComandaGuardar.cpp: saves and sends the new lines into the account
    // `clave`; false when nothing was kept.
    bool GuardarYPrepararNuevos(const ClaveCuenta& clave);
    // frmComanda.cpp: with terminal function 21 on, saves and sends the new
    // lines before an action; false when that save failed and the action stops.
    bool GuardarAntesDeSeguir(const ClaveCuenta& clave);
    // Leaving the order for another screen: the new lines saved (function
    // 21) while this employee still holds the order, then the lock freed and
    // the lines emptied, so the screen shown next reads the saved total and
    // the deactivation finds nothing left to save. False, the lock kept and
    // the lines on the screen, when that save failed or was refused.
    bool DejarLaComanda();

    // frmComandaCancelar.cpp
    void cmdCancelar_Click();

    // frmComandaAcciones.cpp
    void ConectarAcciones();
    void cmdOperaciones_Click();
    void cmdDividir_Click();
    void cmdOtrasCuentas_Click();
    void cmdAsignarCliente_Click();
    void cmdDomicilio_Click();
    void lblHuespedes_Click();
    // Makes the key the screen's customer and, above 0, the account's (only
    // while the order is open and free or the employee's); 0 is "Cliente no valido!".
    void AsignarCliente(double cliente);

    // frmComandaSalidas.cpp
    void ConectarSalidas();
    void cmdListaMesas_Click();
    void cmdUtilierias_Click();
    void cmdSalir_Click();
    void cmdAbrirMesa_Click();
    void imgTodoArriba_Click();
    void imgTodoAbajo_Click();
    // Puts the waiter's next (or previous) open order on the screen.
    void IrAOtraComanda(bool siguiente);

    // frmComandaBusqueda.cpp
    void cmdBuscar_Click();
    void cmdInsBarras_Click();

    // frmComandaPreparar.cpp
    void cmdPreparar_Click();
    void cmdRetener_Click();

    // frmComandaTiempos.cpp
    void cmdTiempo_Click();
    void cmdSigTiempo_Click();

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
    ClaveCuenta claveDelEncabezado_;  // the order shown, as DatosEmpleado last read its header
    EstadoMenus menus_;
    LineasDeComanda lineas_;
    // The collaborators: made with the screen,
    std::unique_ptr<VistaDeLineas> vista_;
    std::unique_ptr<AltaProducto> alta_;
    std::unique_ptr<PanelPaquetes> paquetes_;
    std::unique_ptr<MenuEmergente> menu_;
    std::unique_ptr<MenuFijo> menuFijo_;
    std::unique_ptr<Repeticion> repeticion_;
    // and with its controls.
    std::unique_ptr<PresentacionCuenta> cuenta_;
    std::unique_ptr<Modificadores> modificadores_;
    std::unique_ptr<PanelProductos> productos_;
    std::unique_ptr<DisenoComanda> diseno_;
};
