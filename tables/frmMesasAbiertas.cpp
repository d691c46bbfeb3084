/*
 * Shows the station's full-screen list of open tables and routes each action taken on a row.
 * Activation refills the grid from AbrirMesasAbiertas, binding it, sizing the rows, leaving four
 * columns visible and painting printed bills blue. DatosEmpleado turns on the four action buttons
 * by permission. "Ver mesa" and "Pagar" read the folio and control from columns 1 and 2 and check
 * that the order is open, or for payment that its bill was printed. They then take the order's
 * lock and either run frmSelCuenta modally or show the single account, releasing the lock when
 * that does not end on the order screen. TransferirMesero, AsignarCortesia and modoNormal swap the
 * bottom bar's buttons between the three modes.
 */
#include "tables/frmMesasAbiertas.h"

#include "core/Avisos.h"
#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/PantallaComanda.h"
#include "core/PantallaVerComandaC.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/Comandas.h"
#include "tables/frmMesaNueva.h"
#include "tables/frmSelCuenta.h"
#include "tables/frmTransferir.h"

#include <QScreen>

namespace {

// Indexes into cmdVer, also passed to cmdVer_Click to tell the two buttons apart.
constexpr int kVerMesa = 0;
constexpr int kPagar = 1;

// Sizes of the design (twips).
constexpr int kAnchoBarra = 8655;
constexpr int kAnchoBoton = kAnchoBotonBarra;
constexpr int kIzquierdaGrid = 60;
constexpr int kArribaGrid = 720;
constexpr int kLadoFlecha = 900;
// Left edge, in twips, where cmdTransferir is put back when a mode is cancelled.
constexpr int kTransferirTrasModo = 4140;

// The list's columns: the table number, the waiter, the guests and the total
// show, at these widths or as wide as their texts need; column 4 takes the
// width the other three leave.
constexpr int kColumnaMesero = 4;
constexpr int kColumnaHuespedes = 5;
constexpr int kColumnaImpresiones = 7;
constexpr int kColumnaTotal = 8;
constexpr int kAnchoMesa = 2400;
constexpr int kAnchoHuespedes = 3300;
constexpr int kAnchoTotal = 2400;

// Rows move by this many at a time.
constexpr int kPaso = 6;
// Tries of one failing step of "Ver mesa" or "Pagar".
constexpr int kIntentos = 3;

// Colour of a row whose bill was printed.
const QColor kAzul(0, 0, 255);

// Moves only horizontally within FraBotones. izquierda is in twips and the top stays at 0.
void colocarEnBarra(QPushButton* button, double izquierda)
{
    button->move(twips::toPixels(izquierda), 0);
}

} // namespace

frmMesasAbiertas::frmMesasAbiertas()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("SELECCIONAR MESA"), this))
    , lblEmpleado(new QLabel(this))
    , sprMesas(new Grid(this))
    , cmdArriba(PictureButton(this, "cmdArriba", PictureArrow(true), {}))
    , CmdAbajo(PictureButton(this, "CmdAbajo", PictureArrow(false), {}))
    , FraScroll(new QWidget(this))
    , FraBotones(new QWidget(this))
    , cmdAbrir(BotonDeBarra(QStringLiteral("Abrir mesa"), FraBotones, "cmdAbrir", QColor(255, 255, 128), 1440))
    , cmdUtilierias(BotonDeBarra(QStringLiteral("Utilerias"), FraBotones, "cmdUtilierias", QColor(128, 128, 255), 2880))
    , cmdTransferir(BotonDeBarra(QStringLiteral("Transferir"), FraBotones, "cmdTransferir", QColor(192, 0, 192), 4320))
    , cmdSalir(BotonDeBarra(QStringLiteral("Salir"), FraBotones, "cmdSalir", QColor(255, 81, 171), 7200))
    , CmdAceptar(BotonDeBarra(QStringLiteral("Aceptar"), FraBotones, "CmdAceptar", QColor(0, 192, 192), 2880))
    , CmdCancelar(BotonDeBarra(QStringLiteral("Cancelar"), FraBotones, "CmdCancelar", QColor(255, 192, 192), 0))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("frmMesasAbiertas"));
    setWindowTitle(QStringLiteral("Mesas abiertas"));
    // Both buttons share the name "cmdVer". SetControlIndex below tells them apart by index.
    cmdVer[kVerMesa] = BotonDeBarra(QStringLiteral("Ver mesa"), FraBotones, "cmdVer", QColor(255, 128, 128), 0);
    cmdVer[kPagar] = BotonDeBarra(QStringLiteral("Pagar"), FraBotones, "cmdVer", QColor(163, 211, 5), 5760);
    for (int index : {kVerMesa, kPagar}) {
        SetControlIndex(cmdVer[index], QStringLiteral("cmdVer"), index);
        // Every action button starts disabled, and DatosEmpleado enables only those the employee
        // may use.
        cmdVer[index]->setEnabled(false);
        // The lambda captures index, so one handler serves both buttons.
        connect(cmdVer[index], &QPushButton::clicked, this, [this, index] { cmdVer_Click(index); });
    }
    cmdAbrir->setEnabled(false);
    cmdAbrir->setToolTip(QStringLiteral("Abre una nueva mesa"));
    cmdTransferir->setEnabled(false);
    CmdAceptar->hide();
    CmdCancelar->hide();
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    FraBotones->resize(twips::toPixels(kAnchoBarra), twips::toPixels(kAltoBotonBarra));

    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    SetForeColor(lblTitulo, Qt::white);
    lblEmpleado->setObjectName(QStringLiteral("lblEmpleado"));
    lblEmpleado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEmpleado->setFont(StationFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    SetForeColor(lblEmpleado, Qt::white);
    sprMesas->setObjectName(QStringLiteral("sprMesas"));
    sprMesas->setRowHeadersVisible(false);
    sprMesas->setSelectionKind(Grid::Selection::Row);
    FraScroll->setObjectName(QStringLiteral("FraScroll"));
    SetBackColor(FraScroll, Qt::white);

    connect(cmdAbrir, &QPushButton::clicked, this, &frmMesasAbiertas::cmdAbrir_Click);
    connect(cmdUtilierias, &QPushButton::clicked, this, &frmMesasAbiertas::cmdUtilierias_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmMesasAbiertas::cmdSalir_Click);
    connect(CmdAceptar, &QPushButton::clicked, this, &frmMesasAbiertas::CmdAceptar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &frmMesasAbiertas::CmdCancelar_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &frmMesasAbiertas::CmdAbajo_Click);
    connect(cmdArriba, &QPushButton::clicked, this, &frmMesasAbiertas::cmdArriba_Click);
    connect(cmdTransferir, &QPushButton::clicked, this, &frmMesasAbiertas::cmdTransferir_Click);

    // Load
    kalvo.MbMesasAbiertasCargada = true;
    EscribirBitacora(QStringLiteral("frmMesasAbiertas.Load"));
    PaintTeal(this);
    SetBackColor(FraBotones, kTeal);
    JoinClock(*UsrInactivo, this);
    // Sized from the station's configured screen size in twips. mostrar later takes the real
    // screen's geometry.
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
    // The label is placed by its own width, so it is placed again in DatosEmpleado once it has
    // text.
    colocarEmpleado();
}

void frmMesasAbiertas::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void frmMesasAbiertas::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    // The bar is placed first, because the grid's height and the lower arrow hang from its top.
    PlaceAtFoot(FraBotones, this, 25);
    const int arribaBarra = twips::fromPixels(FraBotones->y());
    lblTitulo->setGeometry(twips::rect(0, 120, ancho, 400));
    // The grid leaves a right-hand column, kLadoFlecha wide, for the arrows. For a width of 15360
    // twips, the grid is 15360 - 900 - 60 = 14400 wide, and the arrows start at 14460.
    const int anchoGrid = ancho - kLadoFlecha - kIzquierdaGrid;
    const int altoGrid = arribaBarra - kArribaGrid;
    sprMesas->setGeometry(twips::rect(kIzquierdaGrid, kArribaGrid, anchoGrid, altoGrid));
    const int derechaGrid = kIzquierdaGrid + anchoGrid;
    cmdArriba->setGeometry(twips::rect(derechaGrid, kArribaGrid, kLadoFlecha, kLadoFlecha));
    CmdAbajo->setGeometry(twips::rect(derechaGrid, arribaBarra - kLadoFlecha, kLadoFlecha, kLadoFlecha));
    // The strip runs from the grid's top down to the lower arrow, covering the upper arrow's spot,
    // so that arrow is raised above it.
    FraScroll->setGeometry(twips::rect(derechaGrid, kArribaGrid, kLadoFlecha, altoGrid - kLadoFlecha));
    cmdArriba->raise();
    // Column widths depend on the grid's view width, so they are refitted after every resize.
    acomodarColumnas();
}

void frmMesasAbiertas::acomodarColumnas()
{
    for (int columna = 1; columna <= sprMesas->maxCols(); ++columna)
        sprMesas->setColHidden(columna, columna != kColumnaMesa && columna != kColumnaMesero
                                            && columna != kColumnaHuespedes && columna != kColumnaTotal);
    sprMesas->fitColWidths({{kColumnaMesa, kAnchoMesa}, {kColumnaHuespedes, kAnchoHuespedes}, {kColumnaTotal, kAnchoTotal}},
                           kColumnaMesero, sprMesas->viewWidth());
}

void frmMesasAbiertas::colocarEmpleado()
{
    lblEmpleado->adjustSize();
    // Right-aligned 100 twips from the configured screen width, not from the widget's width, and
    // 120 twips down.
    lblEmpleado->move(twips::toPixels(kalvo.MnAnchoPantalla - 100) - lblEmpleado->width(), twips::toPixels(120));
}

void frmMesasAbiertas::onActivate()
{
    UsrInactivo->Reiniciar();
    // Every activation re-reads the list, so tables opened or closed elsewhere show up.
    Llenar_Spread();
}

void frmMesasAbiertas::onUnload()
{
    kalvo.MbMesasAbiertasCargada = false;
    EscribirBitacora(QStringLiteral("frmMesasAbiertas.Unload"));
    // When "Ver mesa" or "Pagar" had shown the order screen, unloading shows it again and clears
    // the flag.
    if (MbComandaMostrada) {
        pantallas::comanda().mostrar();
        MbComandaMostrada = false;
    }
}

void frmMesasAbiertas::Llenar_Spread()
{
    const auto mesas = AbrirMesasAbiertas(kalvo.MnIDEmpleado);
    // Emptied before the check, so a failed read leaves no stale rows.
    sprMesas->setMaxRows(0);
    if (!mesas)
        return;  // already reported: the list stays empty
    sprMesas->setFont(StationFont(QStringLiteral("MS Sans Serif"), kalvo.MnFuenteListas));
    sprMesas->bind(*mesas);
    // Every data row gets the height of row 0 plus 40.
    const int alto = sprMesas->rowHeight(0) + 40;
    for (int renglon = 1; renglon <= sprMesas->maxRows(); ++renglon)
        sprMesas->setRowHeight(renglon, alto);
    sprMesas->unbind();
    // Money as the station shows it: "$", two decimals, right-aligned.
    if (sprMesas->maxRows() > 0)
        sprMesas->setCurrencyCells({kColumnaTotal, 1, kColumnaTotal, sprMesas->maxRows()});
    acomodarColumnas();
    colorearMesas();
}

// A table whose bill was printed shows in blue. Every fill paints it: the
// refill that follows the screen's showing would otherwise always clear it.
void frmMesasAbiertas::colorearMesas()
{
    // A printed count above 0 paints columns 1 through kColumnaImpresiones of that row. These
    // include the visible table, waiter and guest columns but not the total.
    for (int renglon = 1; renglon <= sprMesas->maxRows(); ++renglon)
        if (sprMesas->value(kColumnaImpresiones, renglon).toDouble() > 0)
            sprMesas->setBlockForeColor({1, renglon, kColumnaImpresiones, renglon}, kAzul);
}

void frmMesasAbiertas::DatosEmpleado()
{
    const QString empleado = NumeroSQL(kalvo.MnIDEmpleado);
    // Only permissions 28, 36, 37 and 49 are read. Each maps to one button in the switch below.
    const auto permisos = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado=" + empleado
                                         + " AND ID_Permiso IN (28,36,37,49)");
    // All four are disabled first, so no earlier employee's permissions carry over.
    for (QPushButton* button : {cmdTransferir, cmdAbrir, cmdVer[kVerMesa], cmdVer[kPagar]})
        button->setEnabled(false);
    // With no recordset the loop never runs, and all four buttons stay disabled.
    for (; permisos && !permisos->eof(); permisos->moveNext()) {
        switch (permisos->field(0).toInt()) {
        case 28:
            cmdTransferir->setEnabled(true);
            break;
        case 36:
            cmdAbrir->setEnabled(true);
            break;
        case 37:
            cmdVer[kVerMesa]->setEnabled(true);
            break;
        case 49:
            cmdVer[kPagar]->setEnabled(true);
            break;
        }
    }
    lblEmpleado->setText(
        TextoDeValor(ObtenerCampo(QStringLiteral("Usuario"), QStringLiteral("Empleado"), "ID_Empleado=" + empleado)));
    colocarEmpleado();
}

bool frmMesasAbiertas::reintentar(const std::function<void()>& paso)
{
    // At most kIntentos (3) tries. Each database error is shown and logged as "cmdVer" followed by
    // its number and description. Other exceptions leave the loop.
    for (int intento = 0; intento < kIntentos; ++intento) {
        try {
            paso();
            return true;
        } catch (const db::DbError& error) {
            const QString texto = "cmdVer" + QString::number(error.number()) + error.description();
            MostrarAviso(texto);
            EscribirBitacora(texto);
        }
    }
    return false;
}

void frmMesasAbiertas::cmdVer_Click(int index)
{
    UsrInactivo->setEnabled(false);
    const int renglon = sprMesas->activeRow();
    // Returns when the list is empty or no row is active.
    if (sprMesas->maxRows() < 1 || renglon < 1)
        return;
    // The folio is column 1 and the control is column 2 of the bound rows.
    const qint32 folio = sprMesas->value(1, renglon).toInt();
    const qint16 control = static_cast<qint16>(sprMesas->value(2, renglon).toInt());
    if (ComandaCerrada({folio, control})) {
        MostrarMensaje(QStringLiteral("La Mesa ya fue cerrada!"), EstiloMsg::Aceptar);
        return;
    }
    // Payment also requires the bill to have been printed.
    if (index == kPagar && !CuentaImpresa({folio, control})) {
        MostrarMensaje(QStringLiteral("Aun no se imprime la cuenta!"), EstiloMsg::Aceptar);
        return;
    }
    kalvo.MsMesa = sprMesas->text(kColumnaMesa, renglon);
    // Only a lock taken opens the order: held, closed meanwhile or unanswered, the screen stays.
    if (AvisarRechazo(TomarComanda({folio, control}, kalvo.MnIDEmpleado)))
        return;

    // With several accounts, the modal chooser decides. It returns Accepted only when its "Ver
    // Cuenta" has shown an account on the order screen.
    if (NumeroDeCuentas({folio, control}) > 1) {
        // The waiter leaves the chooser by opening one account on the order screen.
        frmSelCuenta& cuentas = forms::get<frmSelCuenta>();
        cuentas.Control(control);
        cuentas.Comanda(folio);
        if (cuentas.mostrarModal() != QDialog::Accepted) {
            LiberarComanda({folio, control});  // closed without an account: the order stays free
            return;
        }
    } else if (!mostrarCuentaUnica({folio, control})) {
        LiberarComanda({folio, control});  // ends as a refusal does: the order stays free
        return;
    }
    // The list hides only after the order screen is showing. For "Pagar", payment then starts on
    // that screen.
    hide();
    if (index == kPagar)
        pantallas::comanda().Pagar();
}

// The order screen on the order's one account; false when every try to read it failed.
bool frmMesasAbiertas::mostrarCuentaUnica(const ClaveCuenta& clave)
{
    PantallaComanda& comanda = pantallas::comanda();
    // All four reads are retried together. A failure on the second try repeats every one of them.
    const bool leida = reintentar([&] {
        comanda.NumCuenta(PrimeraCuenta(clave));
        comanda.IDComanda(clave.folio);
        comanda.Control(clave.control);
        comanda.DatosEmpleado();
    });
    if (!leida)
        return false;
    // The display steps run once, outside the retry, after the reads succeeded.
    comanda.MostrarProductosComandaActual();
    comanda.mostrar();
    MbComandaMostrada = true;
    return true;
}

void frmMesasAbiertas::cmdAbrir_Click()
{
    UsrInactivo->setEnabled(false);
    // The dialog runs modally. Its MnMesa is negative after "Cancelar", which is also what closing
    // it from outside ends in.
    forms::get<frmMesaNueva>().exec();
    if (frmMesaNueva::MnMesa < 0) {
        forms::unload<frmMesaNueva>();
        UsrInactivo->setEnabled(true);
        return;
    }
    // The dialog has opened the order and shown the order screen.
    kalvo.MsMesa = QString::number(frmMesaNueva::MnMesa);
    PantallaComanda& comanda = pantallas::comanda();
    comanda.mostrar();
    // A failed employee read is reported, but the order screen still fills and shows.
    try {
        comanda.DatosEmpleado();
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
    }
    comanda.MostrarProductosComandaActual();
    forms::unload<frmMesaNueva>();
    hide();
}

void frmMesasAbiertas::cmdTransferir_Click()
{
    // Does nothing on an empty list or without a chosen row.
    if (sprMesas->maxRows() < 1 || !mesaElegida())
        return;
    UsrInactivo->setEnabled(false);
    // The inactivity clock is off while the transfer dialog runs modally, and back on after it.
    forms::get<frmTransferir>().exec();
    UsrInactivo->setEnabled(true);
}

std::optional<MesaAbierta> frmMesasAbiertas::mesaElegida() const
{
    const int renglon = sprMesas->activeRow();
    // Both bounds are checked, so a stale active row past the end gives nothing.
    if (renglon < 1 || renglon > sprMesas->maxRows())
        return std::nullopt;
    return MesaDelRenglon(*sprMesas, renglon);
}

void frmMesasAbiertas::cmdUtilierias_Click()
{
    pantallas::funciones();
    hide();
}

void frmMesasAbiertas::cmdSalir_Click()
{
    sprMesas->setFocus();
    // Focus moves to the grid before SalirSistema is called with this form.
    SalirSistema(this, false);
}

void frmMesasAbiertas::TransferirMesero(bool transferir)
{
    // False does nothing. The mode is left through CmdCancelar_Click.
    if (!transferir)
        return;
    lblTitulo->setText(QStringLiteral("Transferir Mesa"));
    for (QPushButton* button : {cmdAbrir, cmdSalir, cmdUtilierias, cmdVer[kVerMesa], CmdAceptar, cmdVer[kPagar]})
        button->hide();
    CmdCancelar->show();
    cmdTransferir->show();
    // Around the bar's centre c, with button width w, "Transferir" spans c-1.5w to c-0.5w.
    // "Cancelar" below spans c+0.5w to c+1.5w.
    colocarEnBarra(cmdTransferir, kAnchoBarra / 2.0 - kAnchoBoton / 2.0 - kAnchoBoton);
    colocarEnBarra(CmdCancelar, kAnchoBarra / 2.0 - kAnchoBoton / 2.0 + kAnchoBoton);
}

void frmMesasAbiertas::AsignarCortesia(bool asignar)
{
    if (!asignar)
        return;
    lblTitulo->setText(QStringLiteral("Seleccionar mesa"));
    for (QPushButton* button : {cmdAbrir, cmdSalir, cmdUtilierias, cmdVer[kVerMesa], cmdVer[kPagar], cmdTransferir})
        button->hide();
    CmdAceptar->show();
    CmdCancelar->show();
    colocarEnBarra(CmdAceptar, kAnchoBarra / 2.0 - kAnchoBoton - 25);
    colocarEnBarra(CmdCancelar, kAnchoBarra / 2.0 + kAnchoBoton + 25);
}

// Restores the title and the buttons' visibility only. Button positions stay as the modes left
// them.
void frmMesasAbiertas::modoNormal()
{
    lblTitulo->setText(QStringLiteral("SELECCIONAR MESA"));
    for (QPushButton* button : {cmdAbrir, cmdSalir, cmdUtilierias, cmdVer[kVerMesa], cmdVer[kPagar], cmdTransferir})
        button->show();
    CmdAceptar->hide();
    CmdCancelar->hide();
}

void frmMesasAbiertas::CmdCancelar_Click()
{
    pantallas::funciones();
    modoNormal();
    // Transfer mode had moved cmdTransferir, so it goes back to its spot in the normal bar.
    colocarEnBarra(cmdTransferir, kTransferirTrasModo);
    hide();
}

void frmMesasAbiertas::CmdAceptar_Click()
{
    const int renglon = sprMesas->activeRow();
    if (renglon < 1)
        return;
    const qint32 folio = sprMesas->value(1, renglon).toInt();
    const qint16 control = static_cast<qint16>(sprMesas->value(2, renglon).toInt());
    // The courtesy screen opens only when the order's lock is taken.
    if (AvisarRechazo(TomarComanda({folio, control}, kalvo.MnIDEmpleado)))
        return;
    PantallaVerComandaC& cortesia = pantallas::verComandaC();
    cortesia.Control(control);
    cortesia.Comanda(folio);
    cortesia.titulo().setText(cortesia.titulo().text() + " " + sprMesas->text(kColumnaMesa, renglon));
    cortesia.mostrar();
    // The list returns to normal mode before hiding, so its next showing is the usual one.
    modoNormal();
    hide();
}

void frmMesasAbiertas::CmdAbajo_Click()
{
    // Scrolls kPaso rows at a time.
    sprMesas->scrollDown(kPaso);
}

void frmMesasAbiertas::cmdArriba_Click()
{
    sprMesas->scrollUp(kPaso);
}
