/*
 * Runs the cashier dialog for one account. Once the order, control and account numbers are all
 * set, it loads the account into pagos_, which vista_ draws on fpsComanda and sprTotal. Touching a
 * payment type opens a keypad and adds a new payment; Borrar removes a payment or its tip. Aceptar
 * records the new payments, takes the change out of the first cash one and offers to close the
 * table. deuda_, the order's debt as loaded, is compared with fresh readings before recording and
 * before closing, and any difference reloads the account instead.
 */
#include "payments/frmCaja.h"

#include "core/AlTocar.h"
#include "core/BaseDatos.h"
#include "core/ClaveCuenta.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "order/frmComanda.h"
#include "payments/CargaCaja.h"
#include "payments/CierreComanda.h"
#include "payments/FrmTecladoPago.h"
#include "payments/RegistroPagos.h"
#include "payments/RevisionCierre.h"
#include "platform/Twips.h"
#include "tables/Comandas.h"
#include "tables/PedirHuespedes.h"

#include <QPointer>

#include <algorithm>

namespace {

// Sizes of the design (twips).
constexpr int kAncho = 11088;
constexpr int kAlto = 6600;
constexpr int kMargen = 120;
constexpr int kAnchoBoton = 1575;
constexpr int kAltoBoton = 855;
constexpr int kAnchoPagos = 4260;
constexpr int kAltoPagos = 2880;
constexpr int kArribaTotales = 3120;
constexpr int kAltoFilaTotal = 300;
constexpr int kArribaAcciones = 4200;
constexpr int kArribaHuespedes = 5400;
constexpr int kIzquierdaTipos = 5760;
constexpr int kAnchoTipos = 5160;
constexpr int kAltoTipos = 4320;
constexpr int kAnchoTotales = kIzquierdaTipos - kMargen * 2;  // under the grid and its arrows
constexpr int kAltoFilaTipos = 32 * 20;  // 32 points

constexpr int kTiposPorFila = 3;
constexpr int kColumnasPorTipo = 3;  // the button, its key, its class

// The terminal functions that write the tax payment fields and print the receipts at a closing.
constexpr int kFuncionesComprobantes[] = {14, 19, 20};

// What a refusal by the order's state says first about this visit's payments.
const QString kPagoRegistrado = QStringLiteral("El pago quedó registrado. ");
const QString kPagoNoRegistrado = QStringLiteral("No se registró el pago. ");

} // namespace

// vista_ subscribes to pagos_ while it is built, so pagos_ has to be constructed before vista_.
frmCaja::frmCaja(QWidget* parent)
    : Form<QDialog>(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , fpsComanda(new Grid(this))
    , sprTotal(new Grid(this))
    , cmdArriba(new QPushButton(QStringLiteral("▲"), this))
    , CmdAbajo(new QPushButton(QStringLiteral("▼"), this))
    , frmBotonesAcciones(new QWidget(this))
    , cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), frmBotonesAcciones))
    , cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), frmBotonesAcciones))
    , cmdBorrar(new QPushButton(QStringLiteral("Borrar"), frmBotonesAcciones))
    , fraFormasPago(new QWidget(this))
    , sprBotones(new Grid(fraFormasPago))
    , FraBotones(new QWidget(this))
    , CmdMasBotones(new QPushButton(QStringLiteral("▼"), FraBotones))
    , CmdMenosBotones(new QPushButton(QStringLiteral("▲"), FraBotones))
    , Label1(new QLabel(QStringLiteral("Num huespedes:"), this))
    , lblHuespedes(new QLabel(this))
    , CtlSpooler1(kalvo.MnTerminal)
    , vista_(fpsComanda, sprTotal, pagos_)
{
    setObjectName(QStringLiteral("frmCaja"));
    setWindowTitle(QStringLiteral("Pago"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    // The bold font shared by the action buttons, the types title and the guest labels.
    const QFont letra = StationFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    fpsComanda->setObjectName(QStringLiteral("fpsComanda"));
    fpsComanda->setGeometry(twips::rect(kMargen, kMargen, kAnchoPagos, kAltoPagos));
    cmdArriba->setObjectName(QStringLiteral("cmdArriba"));
    CmdAbajo->setObjectName(QStringLiteral("CmdAbajo"));
    // The scroll arrows sit right of the payments grid, one at its top and one at its bottom, each
    // 855 twips square.
    cmdArriba->setGeometry(twips::rect(kMargen * 2 + kAnchoPagos, kMargen, 855, 855));
    CmdAbajo->setGeometry(twips::rect(kMargen * 2 + kAnchoPagos, kMargen + kAltoPagos - 855, 855, 855));
    connect(cmdArriba, &QPushButton::clicked, this, [this] { fpsComanda->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { fpsComanda->scrollDown(1); });

    sprTotal->setObjectName(QStringLiteral("sprTotal"));
    // Three rows of kAltoFilaTotal plus a little room for the borders.
    sprTotal->setGeometry(twips::rect(kMargen, kArribaTotales, kAnchoTotales, kAltoFilaTotal * 3 + 30));
    sprTotal->setMaxCols(4);
    sprTotal->setMaxRows(3);
    sprTotal->setColHeadersVisible(false);
    sprTotal->setRowHeadersVisible(false);
    sprTotal->setScrollBarsVisible(false);
    sprTotal->setSelectionKind(Grid::Selection::None);
    sprTotal->setRowHeight(GridBlock::kAll, kAltoFilaTotal);
    sprTotal->setCurrencyCells(GridBlock::cols(2, 2), {2, QStringLiteral(","), true});
    sprTotal->setCurrencyCells(GridBlock::cols(4, 4), {2, QStringLiteral(","), true});
    // Rows 1 to 3 label the tendered amount, tip and change on the left, and subtotal, tax and
    // total on the right; dibujarSumas fills columns 2 and 4 to match.
    const char* const etiquetas[3][2] = {{"Pago", "Subtotal"}, {"Propina", "Impuesto"}, {"Cambio", "Total"}};
    for (int row = 1; row <= 3; ++row) {
        sprTotal->setText(1, row, QString::fromLatin1(etiquetas[row - 1][0]));
        sprTotal->setText(3, row, QString::fromLatin1(etiquetas[row - 1][1]));
    }
    // The labels as wide as they read, the amounts sharing the rest.
    for (int col : {1, 3}) {
        // The width is set to 0 first, so fitColWidth sizes the column to its texts alone.
        sprTotal->setColWidth(col, 0);
        sprTotal->fitColWidth(col);
    }
    // For example, a view 5000 wide with labels of 1000 and 1200 leaves 1400 for each amount
    // column.
    const int montos = (sprTotal->viewWidth() - sprTotal->colWidth(1) - sprTotal->colWidth(3)) / 2;
    for (int col : {2, 4})
        sprTotal->setColWidth(col, montos);

    frmBotonesAcciones->setObjectName(QStringLiteral("frmBotonesAcciones"));
    frmBotonesAcciones->setGeometry(twips::rect(kMargen, kArribaAcciones, kAnchoBoton * 3 + kMargen * 2, kAltoBoton));
    int izquierda = 0;
    for (QPushButton* boton : {cmdAceptar, cmdCancelar, cmdBorrar}) {
        // Object names follow the captions: cmdAceptar, cmdCancelar and cmdBorrar.
        boton->setObjectName("cmd" + boton->text());
        boton->setGeometry(twips::rect(izquierda, 0, kAnchoBoton, kAltoBoton));
        // Not auto-default, so Enter does not press whichever of these buttons last had the focus.
        boton->setAutoDefault(false);
        boton->setFont(letra);
        izquierda += kAnchoBoton + kMargen;
    }
    setCancelButton(cmdCancelar);
    // Nothing reaches the database before "Aceptar": leaving drops what was entered.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmCaja::cmdAceptar_Click);
    connect(cmdBorrar, &QPushButton::clicked, this, &frmCaja::cmdBorrar_Click);

    fraFormasPago->setObjectName(QStringLiteral("fraFormasPago"));
    fraFormasPago->setGeometry(twips::rect(kIzquierdaTipos, kMargen, kAnchoTipos, kAltoTipos + 480));
    auto* titulo = new QLabel(QStringLiteral("Tipos de pago"), fraFormasPago);
    titulo->setFont(letra);
    SetForeColor(titulo, Qt::white);
    titulo->setGeometry(twips::rect(kMargen, 0, kAnchoTipos - kMargen * 2, 360));
    sprBotones->setObjectName(QStringLiteral("sprBotones"));
    sprBotones->setGeometry(twips::rect(0, 420, kAnchoTipos, kAltoTipos));
    sprBotones->setColHeadersVisible(false);
    sprBotones->setRowHeadersVisible(false);
    sprBotones->setScrollBarsVisible(false);
    sprBotones->setSelectionKind(Grid::Selection::None);
    sprBotones->setMaxCols(kTiposPorFila * kColumnasPorTipo);
    // Each type uses three columns: the visible button, then its key and its class, both hidden.
    // With three types per row, only columns 1, 4 and 7 show.
    for (int col = 1; col <= kTiposPorFila * kColumnasPorTipo; ++col) {
        if (col % kColumnasPorTipo == 1)
            sprBotones->setColWidth(col, kAnchoTipos / kTiposPorFila - 30);
        else
            sprBotones->setColHidden(col, true);
    }
    // Both signals lead to TocarTipo, which ignores cells that have no button name.
    connect(sprBotones, &Grid::ButtonClicked, this, &frmCaja::TocarTipo);
    connect(sprBotones, &Grid::Click, this, &frmCaja::TocarTipo);

    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    FraBotones->setGeometry(twips::rect(kIzquierdaTipos, kAltoTipos + 720, kAnchoTipos, kAltoBoton));
    CmdMasBotones->setObjectName(QStringLiteral("CmdMasBotones"));
    CmdMenosBotones->setObjectName(QStringLiteral("CmdMenosBotones"));
    CmdMenosBotones->setGeometry(twips::rect(kAnchoTipos / 2 - kAnchoBoton - kMargen, 0, kAnchoBoton, kAltoBoton));
    CmdMasBotones->setGeometry(twips::rect(kAnchoTipos / 2 + kMargen, 0, kAnchoBoton, kAltoBoton));
    connect(CmdMenosBotones, &QPushButton::clicked, this, [this] { sprBotones->scrollUp(1); });
    connect(CmdMasBotones, &QPushButton::clicked, this, [this] { sprBotones->scrollDown(2); });

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(letra);
    SetForeColor(Label1, Qt::white);
    Label1->setGeometry(twips::rect(kMargen, kArribaHuespedes, 1920, 480));  // up to the count's box
    lblHuespedes->setObjectName(QStringLiteral("lblHuespedes"));
    lblHuespedes->setFont(letra);
    lblHuespedes->setFrameShape(QFrame::Box);
    lblHuespedes->setAlignment(Qt::AlignCenter);
    SetForeColor(lblHuespedes, Qt::white);
    lblHuespedes->setGeometry(twips::rect(kMargen + 1920, kArribaHuespedes, 1080, 480));
    // Touching the guest count asks for a new one.
    new AlTocar(lblHuespedes, [this] { lblHuespedes_Click(); });

    // Load
    PaintTeal(this);
    for (QWidget* marco : {fraFormasPago, static_cast<QWidget*>(Label1), FraBotones, frmBotonesAcciones})
        SetBackColor(marco, kTeal);
    // The payment types are loaded once, at construction.
    CargarTipos();
}

void frmCaja::CargarTipos()
{
    const QList<TipoDePago> tipos = TiposDePago();
    // The row count rounds up: 7 types need 3 rows.
    sprBotones->setMaxRows(int((tipos.size() + kTiposPorFila - 1) / kTiposPorFila));
    sprBotones->setRowHeight(GridBlock::kAll, kAltoFilaTipos);
    for (int i = 0; i < tipos.size(); ++i) {
        const int row = i / kTiposPorFila + 1;
        // The fifth type (index 4) lands on row 2, column 4, with its key in column 5 and its
        // class in column 6.
        const int col = i % kTiposPorFila * kColumnasPorTipo + 1;
        sprBotones->setButton(col, row, tipos[i].nombre);
        sprBotones->fitFontToWidth(col, row);  // the whole name reads
        sprBotones->setText(col + 1, row, tipos[i].id);
        sprBotones->setText(col + 2, row, tipos[i].clase);
    }
    FraBotones->hide();  // until the screen shows (onActivate)
}

void frmCaja::Numero_Comanda(qint32 comanda)
{
    comanda_ = comanda;
    // The three setters may come in any order. The account loads once all three are non-zero, and
    // again on every later call.
    CargarSiCompleta();
}

void frmCaja::Numero_Control(qint16 control)
{
    control_ = control;
    CargarSiCompleta();
}

void frmCaja::Numero_Cuenta(qint16 cuenta)
{
    cuenta_ = cuenta;
    CargarSiCompleta();
}

void frmCaja::CargarSiCompleta()
{
    if (comanda_ != 0 && control_ != 0 && cuenta_ != 0)
        CargarCuenta();
}

void frmCaja::CargarCuenta()
{
    // deuda_ keeps the reading taken along with the account, the baseline for every later
    // comparison.
    const CuentaEnCaja cuenta = CargarCuentaEnCaja(comanda_, control_, cuenta_);
    deuda_ = cuenta.deuda;
    pagos_.cargar(cuenta);
}

void frmCaja::onActivate()
{
    // Measured on the grid as it is laid out, once shown.
    FraBotones->setVisible(sprBotones->rowsBelowView());
    Activar();
}

void frmCaja::Activar()
{
    try {
        // Read fresh on each activation, so a count changed elsewhere shows.
        lblHuespedes->setText(TextoDeValor(ObtenerCampo(
            QStringLiteral("CantHuespedes"), QStringLiteral("Comanda"),
            CondicionDeComanda({comanda_, control_}))));
        // Focus goes back to Aceptar after each keypad or guest dialog, since both call Activar.
        cmdAceptar->setFocus();
    } catch (...) {
        // The guest label is only shown; nothing of this step may stop the cashier.
    }
}

void frmCaja::resizeEvent(QResizeEvent* event)
{
    Form<QDialog>::resizeEvent(event);
    // Keeps the action buttons aligned with the payments grid's left edge after any resize.
    frmBotonesAcciones->move(fpsComanda->x(), frmBotonesAcciones->y());
}

void frmCaja::Bloquear(bool bloquear)
{
    // Disables or enables the action buttons, the type grid and its scroll buttons together.
    for (QWidget* control : {static_cast<QWidget*>(cmdAceptar), static_cast<QWidget*>(cmdCancelar),
                             static_cast<QWidget*>(cmdBorrar), static_cast<QWidget*>(sprBotones),
                             static_cast<QWidget*>(CmdMasBotones), static_cast<QWidget*>(CmdMenosBotones)})
        control->setEnabled(!bloquear);
}

void frmCaja::TocarTipo(int col, int row)
{
    const QString nombre = sprBotones->buttonText(col, row);
    if (nombre.isEmpty())
        return;
    // The class sits two columns right of the button, the key one column right.
    const QString clase = sprBotones->text(col + 2, row);
    QPointer<FrmTecladoPago> teclado = new FrmTecladoPago;
    teclado->setWindowTitle(nombre);
    // The keypad starts from what remains: 300 due with 100 already tendered shows 200.
    teclado->PorPagar(pagos_.resta() - pagos_.pagos());
    // Added before the keypad opens, so its name row shows while the keypad is up; below it is
    // completed or dropped.
    pagos_.abrir(sprBotones->text(col + 1, row).toInt(), nombre, clase);
    if (clase == QLatin1String("E"))
        teclado->cmdPropina->setEnabled(false);
    if (teclado->exec() == QDialog::Accepted)
        pagos_.completar(teclado->Monto(), teclado->Propina(), teclado->txtReferencia->text());
    else
        pagos_.descartar();
    Unload(teclado);
    // Refreshes the guest count and returns the focus to Aceptar.
    Activar();
}

void frmCaja::cmdAceptar_Click()
{
    // A table paid before (a crash between paying and closing, an order of 0.00) closes with nothing new.
    if (pagos_.nuevos().isEmpty()) {
        // With nothing new there is nothing to record, so the table can only be closed.
        if (PreguntarCierre(false))
            Salir();
        return;
    }
    const ClaveCuenta cuenta{comanda_, control_, cuenta_};
    const std::optional<QList<PagoNuevo>> pagos = pagos_.aRegistrar();
    // Change is due but there is no cash payment to take it from.
    if (!pagos) {
        MostrarMensaje(QStringLiteral("ERROR EN LAS CANTIDADES, NO ES POSIBLE DAR CAMBIO"), EstiloMsg::Aceptar);
        return;
    }
    const RegistroDePagos registro = RegistrarPagos(cuenta, *pagos, kalvo.MnIDEmpleado, deuda_);
    if (registro.cambio) {
        // The reload clears the typed payments, so they must be entered again against the new
        // debt.
        CuentaCambiada(QStringLiteral("no se registró ningún pago"));
        return;
    }
    if (!registro.hecho) {
        // Nothing was kept: the payments stay as typed, to correct and try again.
        if (registro.rechazo)
            MostrarMensaje(kPagoNoRegistrado + TextoDeRechazo(*registro.rechazo), EstiloMsg::Aceptar);
        else
            MostrarMensaje(QStringLiteral("No se pudieron registrar los pagos"), EstiloMsg::Critico);
        return;
    }
    // The debt now includes these payments, so the closing compares against this reading.
    deuda_ = registro.deuda;
    // Runs only after a successful recording, so a failed one leaves the amounts as typed.
    pagos_.tomarCambio();
    if (PreguntarCierre(true))
        Salir();
}

bool frmCaja::PreguntarCierre(bool pagoNuevo)
{
    // A true result means leave the screen. It comes back true when the tendered amount is below
    // what was due (300 due with 200 tendered never asks), when the order is not covered, or on a
    // "no". With no new payments pagos() is 0, so a table owing 0 goes on to the question.
    if (pagos_.pagos() < pagos_.resta() || !deuda_.Cubierta()
        || MostrarMensaje(QStringLiteral("¿Cerrar la mesa?"), EstiloMsg::SiNo) != RespuestaMsg::Si)
        return true;
    const ClaveCuenta cuenta{comanda_, control_, cuenta_};
    // No receipt for an account that changed meanwhile; the closing checks again as it closes.
    const std::optional<DeudaDeComanda> ahora = LeerDeuda(cuenta);
    // LeerDeuda reports its own failure; the screen then leaves without closing the table.
    if (!ahora)
        return true;
    const QString sigueAbierta = pagoNuevo ? QStringLiteral("el pago quedó registrado, pero la mesa sigue abierta")
                                           : QStringLiteral("la mesa sigue abierta");
    if (*ahora != deuda_) {
        CuentaCambiada(sigueAbierta);
        // false keeps the screen open on the reloaded account.
        return false;
    }
    if (std::ranges::any_of(kFuncionesComprobantes, [](int funcion) { return kalvo.MbFunciones[funcion]; }))
        ComprobantesDeLaComanda(CtlSpooler1, comanda_, control_);
    const CierreDeComanda cierre = CerrarComanda(cuenta, kalvo.MnIDEmpleado, deuda_);
    if (cierre.cambio) {
        CuentaCambiada(sigueAbierta);
        return false;
    }
    // A refused closing is shown, but the screen is still left.
    if (cierre.rechazo)
        MostrarMensaje((pagoNuevo ? kPagoRegistrado : QString()) + TextoDeRechazo(*cierre.rechazo),
                       EstiloMsg::Aceptar);
    return true;
}

void frmCaja::CuentaCambiada(const QString& queQuedo)
{
    MostrarMensaje("La cuenta cambió desde que se abrió la caja: " + queQuedo + ". Revise la cuenta.",
                   EstiloMsg::Aceptar);
    try {
        // Reloading replaces deuda_ and the typed payments with the current ones. If the reload
        // fails the screen closes, so nothing from the old reading stays to be recorded.
        CargarCuenta();
    } catch (const db::DbError&) {
        // Reported: nothing stale stays to be recorded.
        Unload(this);
    }
}

void frmCaja::Salir()
{
    hide();
    // The order screen, if loaded, is sent back to its table list before this dialog is unloaded.
    if (frmComanda* comanda = forms::loaded<frmComanda>())
        comanda->cmdListaMesas->click();
    Unload(this);
}

void frmCaja::cmdBorrar_Click()
{
    // Only rows of new payments can be removed; the due amount and recorded payments give no
    // Renglon.
    const std::optional<VistaDePagos::Renglon> renglon = vista_.renglon(fpsComanda->activeRow());
    if (!renglon)
        return;
    if (renglon->propina)
        pagos_.quitarPropina(renglon->pago);
    else
        pagos_.quitar(renglon->pago);
}

void frmCaja::lblHuespedes_Click()
{
    const std::optional<qint16> huespedes = PedirHuespedes();
    // Called before the answer is checked, so the focus and count refresh even on cancel.
    Activar();
    if (!huespedes)
        return;
    // The labels change only when the new count was saved.
    if (!CambiarHuespedes({comanda_, control_}, *huespedes, kalvo.MnIDEmpleado))
        return;
    lblHuespedes->setText(QString::number(*huespedes));
    // The order screen's label is kept in step with the same number.
    if (frmComanda* comanda = forms::loaded<frmComanda>())
        comanda->lblHuespedes->setText(QString::number(*huespedes) + " huéspedes");
}
