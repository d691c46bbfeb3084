/*
 * Runs the courtesy screen for one order's accounts. The constructor builds every widget and
 * resizeEvent lays them out in twips from the window's size, reloading the courtesy buttons each
 * time. Control and then Comanda set the order's keys and its account list; lblCuenta's text is
 * the shown account number, and Llenar_Spread, the courtesy buttons and printing all read it back
 * from there. lineas_ mirrors the grid's rows, so a courtesy button applies its type to the lines
 * whose rows are selected, runs the loyalty redemption when AplicarCortesia asks for it, and then
 * refills the grid. Each exit button frees the order's lock first.
 */
#include "loyalty/FrmVerComandaC.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Literales.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/EnteroDeCelda.h"
#include "core/FrmTecladoNum.h"
#include "core/MostrarMensaje.h"
#include "loyalty/AplicarCortesia.h"
#include "loyalty/BotonesCortesia.h"
#include "loyalty/FrmValidaCliente.h"
#include "loyalty/RedencionLealtad.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/Comandas.h"
#include "tickets/ImprimirCuenta.h"

#include <QScreen>

#include <cmath>

namespace {

// Sizes and positions below are in twips, turned into pixels by twips::toPixels only when a widget
// is placed.
constexpr int kAltoBoton = 915;
constexpr int kAnchoBoton = 1395;
constexpr int kAltoEtiqueta = 400;
constexpr int kIzquierdaGrid = 60;
constexpr int kArribaGrid = 720;
constexpr int kAnchoGrid = 11000;
constexpr int kAnchoPrecio = 2200;  // the least the price column takes
constexpr int kLadoFlecha = 900;
// The keypad's amount options.
constexpr int kAgotarPuntos = 0;
constexpr int kMontoPuntos = 1;
constexpr int kMontoPesos = 2;
constexpr int kPorcentaje = 3;

// A white, bold, 12-point Arial label owned by its parent; the object name lets the widget be
// found by name.
QLabel* etiqueta(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* label = new QLabel(texto, padre);
    label->setObjectName(QLatin1String(nombre));
    SetForeColor(label, Qt::white);
    label->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    return label;
}

// Every bottom button gets the same fixed twips size and a flat face in its own colour.
QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, const QColor& color)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->resize(twips::toPixels(kAnchoBoton), twips::toPixels(kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 7.8, true));
    MakeFlatButton(button, color);
    return button;
}

// A square arrow button; arriba picks both the picture and the caption.
QPushButton* flecha(QWidget* padre, const char* nombre, bool arriba)
{
    QPushButton* button = PictureButton(padre, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    button->resize(twips::toPixels(kLadoFlecha), twips::toPixels(kLadoFlecha));
    return button;
}

// A bare container widget, used for the arrows' white strip and the paging pair.
QWidget* marco(QWidget* padre, const char* nombre)
{
    auto* widget = new QWidget(padre);
    widget->setObjectName(QLatin1String(nombre));
    return widget;
}

// A loyalty card's redemption for the courtesy type `tipo`: the card dialog,
// the keypad with its amount options and the keyboard; the amount is chosen
// and sent by ElegirMonto and EnviarRedencion.
void redimirLealtad(const ClaveCuenta& cuenta, qint32 tipo)
{
    // Cancelling leaves the dialog's start values, so cliente stays 0, the keypad still shows, and
    // nothing is sent.
    FrmValidaCliente& dialogo = forms::get<FrmValidaCliente>();
    dialogo.exec();
    const double cliente = dialogo.getCliente();
    const Currency saldoPesos = Currency::fromDouble(dialogo.getSaldoPesos());
    // The points balance is rounded to the nearest whole point.
    const auto saldoPuntos = static_cast<qint64>(std::llround(dialogo.getSaldoPuntos()));
    forms::unload<FrmValidaCliente>();

    FrmTecladoNum& teclado = forms::get<FrmTecladoNum>();
    teclado.setWindowTitle(QStringLiteral("Ingrese el monto de la cortesia"));
    // The keypad starts empty with all four amount options visible and the pesos amount
    // preselected.
    teclado.txtPantalla->clear();
    for (QPushButton* opcion : teclado.chkMonto)
        opcion->show();
    teclado.chkMonto[kMontoPesos]->setChecked(true);
    teclado.exec();
    const qint64 tecleado = MontoTecleado(teclado.txtPantalla->text());
    // The four flags are read only after the keypad closes, so they hold the user's final choice.
    const OpcionesDeMonto opciones{teclado.chkMonto[kMontoPesos]->isChecked(),
                                   teclado.chkMonto[kMontoPuntos]->isChecked(),
                                   teclado.chkMonto[kAgotarPuntos]->isChecked(),
                                   teclado.chkMonto[kPorcentaje]->isChecked()};
    const Currency total = TotalParaRedimir(cuenta);

    // Only a card that gave a customer key leads to a redemption; otherwise the typed amount is
    // dropped.
    if (cliente > 0) {
        const EleccionDeMonto eleccion = ElegirMonto(opciones, tecleado, total, saldoPesos, saldoPuntos);
        // Every message from ElegirMonto is shown and acknowledged before the redemption is sent.
        for (const QString& mensaje : eleccion.mensajes)
            MostrarMensaje(mensaje, EstiloMsg::Aceptar);
        Redencion redencion;
        redencion.cuenta = cuenta;
        redencion.tipo = tipo;
        // The customer key is rounded from the dialog's double to a whole number.
        redencion.cliente = static_cast<qint64>(std::llround(cliente));
        redencion.monto = eleccion.monto;
        redencion.motivo = MotivoTecleado();
        EnviarRedencion(redencion);
    }
    // The keypad is unloaded whether or not a redemption was sent.
    teclado.bActivo = false;
    Unload(&teclado);
}

} // namespace

// A frameless top-level window. The initializers run in the header's member order, and
// CmdMasBotones and CmdMenosBotones take FraBotones as parent, so FraBotones must stay declared
// before them.
FrmVerComandaC::FrmVerComandaC()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(etiqueta(QStringLiteral("MESA"), this, "lblTitulo"))
    , Label1(etiqueta(QStringLiteral("Num. de cuentas:"), this, "Label1"))
    , lblNumCtas(etiqueta({}, this, "lblNumCtas"))
    , lblTituloCta(etiqueta(QStringLiteral("Cuenta:"), this, "lblTituloCta"))
    , lblCuenta(etiqueta({}, this, "lblCuenta"))
    , sprCuenta(new Grid(this))
    , sprBotones(new Grid(this))
    , FraScroll(marco(this, "FraScroll"))
    , cmdArriba(flecha(this, "cmdArriba", true))
    , CmdAbajo(flecha(this, "CmdAbajo", false))
    , FraBotones(marco(this, "FraBotones"))
    , CmdMasBotones(flecha(FraBotones, "CmdMasBotones", false))
    , CmdMenosBotones(flecha(FraBotones, "CmdMenosBotones", true))
    , cmdAnterior(boton(QStringLiteral("Anterior"), this, "cmdAnterior", QColor(255, 255, 128)))
    , cmdSiguiente(boton(QStringLiteral("Siguiente"), this, "cmdSiguiente", QColor(255, 255, 128)))
    , cmdImprimir(boton(QStringLiteral("Imprimir"), this, "cmdImprimir", QColor(0, 192, 192)))
    , cmdCancelar(boton(QStringLiteral("Utilerias"), this, "cmdCancelar", QColor(128, 128, 255)))
    , cmdMesas(boton(QStringLiteral("Lista de Mesas"), this, "cmdMesas", QColor(0, 192, 192)))
    , cmdSalir(boton(QStringLiteral("Salir"), this, "cmdSalir", QColor(255, 81, 171)))
    , UsrImpresion(kalvo.MnTerminal)
    , UsrInactivo(new RelojInactividad(this))
    , connRemo(new ctlComCliente(this))
{
    setObjectName(QStringLiteral("FrmVerComandaC"));
    setWindowTitle(QStringLiteral("Ve Comanda para cortesia"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    sprCuenta->setObjectName(QStringLiteral("sprCuenta"));
    connRemo->setObjectName(QStringLiteral("connRemo"));
    sprCuenta->setBackColor(Qt::white);
    sprCuenta->setGrayAreaBackColor(kTeal);  // the screen's own, under the last line
    // Column 3 holds the price, shown as currency with a thousands separator.
    sprCuenta->setCurrencyCells(GridBlock::cols(3, 3), {.showSeparator = true});
    sprCuenta->setColHeadersVisible(false);
    sprCuenta->setRowHeadersVisible(false);
    // Several rows can be selected at once; seleccion turns the selected blocks into lines.
    sprCuenta->setSelectionKind(Grid::Selection::ExtendedRows);
    sprCuenta->setFont(StationFont(QStringLiteral("Arial"), kalvo.MnFuenteListas));
    sprBotones->setObjectName(QStringLiteral("sprBotones"));
    sprBotones->setColHeadersVisible(false);
    sprBotones->setRowHeadersVisible(false);
    sprBotones->setGridLinesVisible(false);
    sprBotones->setScrollBarsVisible(false);
    sprBotones->setBorderVisible(false);
    sprBotones->setSelectionKind(Grid::Selection::None);
    sprBotones->setBackColor(kTeal);
    sprBotones->setGrayAreaBackColor(kTeal);
    SetBackColor(FraScroll, Qt::white);
    // The paging pair stays hidden until mostrarPaginasDeBotones finds rows of buttons below the
    // grid's view.
    FraBotones->hide();

    connect(sprBotones, &Grid::ButtonClicked, this, &FrmVerComandaC::sprBotones_ButtonClicked);
    // One account back or forward; moverCuenta keeps within the first and last account.
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { moverCuenta(-1); });
    connect(cmdSiguiente, &QPushButton::clicked, this, [this] { moverCuenta(1); });
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprCuenta->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprCuenta->scrollDown(1); });
    // A row of buttons with its spacer down, one grid row up.
    connect(CmdMasBotones, &QPushButton::clicked, this, [this] { sprBotones->scrollDown(2); });
    connect(CmdMenosBotones, &QPushButton::clicked, this, [this] { sprBotones->scrollUp(1); });
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmVerComandaC::cmdImprimir_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmVerComandaC::cmdCancelar_Click);
    connect(cmdMesas, &QPushButton::clicked, this, &FrmVerComandaC::cmdMesas_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmVerComandaC::cmdSalir_Click);

    // Load
    PaintTeal(this);
    SetBackColor(FraBotones, kTeal);
    JoinClock(*UsrInactivo, this);
    // The layout itself is done in resizeEvent from the size set here.
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

// Everything is computed in twips from the window's pixel size. Example with a height of 9000
// twips: arribaBotones = 9000 - 915 - 100 = 7985, arribaCuenta = 7985 - 400 - 100 = 7485, and
// altoGrid = 9000 - 915 - 400 - 1500 = 6185. The list then runs from 720 to 6905, with the account
// label at 7485 and the bottom buttons at 7985.
void FrmVerComandaC::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    const int arribaBotones = alto - kAltoBoton - 100;
    const int arribaCuenta = arribaBotones - kAltoEtiqueta - 100;
    const int altoGrid = alto - kAltoBoton - kAltoEtiqueta - 1500;
    lblTitulo->setGeometry(twips::rect(0, 120, ancho, kAltoEtiqueta));
    Label1->setGeometry(twips::rect(kIzquierdaGrid, 120, 2400, kAltoEtiqueta));
    lblNumCtas->setGeometry(twips::rect(kIzquierdaGrid + 2400, 120, 800, kAltoEtiqueta));
    lblTituloCta->setGeometry(twips::rect(kIzquierdaGrid, arribaCuenta, 1200, kAltoEtiqueta));
    lblCuenta->setGeometry(twips::rect(kIzquierdaGrid + 1200, arribaCuenta, 800, kAltoEtiqueta));
    sprCuenta->setGeometry(twips::rect(kIzquierdaGrid, kArribaGrid, kAnchoGrid, altoGrid));
    // Column widths depend on the grid's width, so they are refit on every resize.
    ajustarColumnas();

    // The arrows right of the list, the white strip behind them.
    const int izquierdaFlechas = kAnchoGrid + 80;
    cmdArriba->move(twips::toPixels(izquierdaFlechas), twips::toPixels(kArribaGrid));
    CmdAbajo->move(twips::toPixels(izquierdaFlechas), twips::toPixels(kArribaGrid + altoGrid - kLadoFlecha));
    // The strip starts 50 twips left of the arrows, is 100 twips wider than them, and stops where
    // the down arrow begins.
    FraScroll->setGeometry(twips::rect(izquierdaFlechas - 50, kArribaGrid, kLadoFlecha + 100, altoGrid - kLadoFlecha));
    // Raising the arrows keeps them above the strip that overlaps them.
    cmdArriba->raise();
    CmdAbajo->raise();

    // The button grid starts 85 twips right of the strip and ends 50 twips short of the window's
    // right edge.
    const int izquierdaBotones = kAnchoGrid + twips::fromPixels(FraScroll->width()) + 85;
    sprBotones->setGeometry(twips::rect(izquierdaBotones, kArribaGrid, ancho - 50 - izquierdaBotones, altoGrid));
    // The paging frame holds the two arrows with 50-twip margins: 2 × 900 + 100 = 1900 twips wide
    // and 1000 high. The minus arrow sits at 50 and the plus arrow at 950.
    FraBotones->resize(twips::toPixels(2 * kLadoFlecha + 100), twips::toPixels(kLadoFlecha + 100));
    CmdMenosBotones->move(twips::toPixels(50), twips::toPixels(50));
    CmdMasBotones->move(twips::toPixels(kLadoFlecha + 50), twips::toPixels(50));
    // The frame's right edge lands 100 twips from the window's right edge, 1000 twips below the
    // grid's height measured from the top.
    FraBotones->move(twips::toPixels(ancho - 100) - FraBotones->width(),
                     twips::toPixels(altoGrid + kAltoEtiqueta + 600));
    // The buttons are rebuilt on every resize, since their layout depends on the grid's width.
    colocarBotones();

    PlaceButtonRow({cmdAnterior, cmdSiguiente, cmdImprimir, cmdCancelar, cmdMesas, cmdSalir}, ancho / 2,
                   arribaBotones, 45);
}

void FrmVerComandaC::colocarBotones()
{
    // The active courtesy types, ordered by name. If the query fails, an empty recordset takes its
    // place, so Llenar and the paging check still run.
    const auto tipos = AbrirRecordset(QStringLiteral("SELECT * FROM Vw_Cortesias_Activas ORDER BY Nombre_Tipo_Cortesia"));
    botones_cortesia::Llenar(*sprBotones, twips::fromPixels(sprBotones->width()),
                             tipos ? *tipos : db::Recordset({}, {}));
    mostrarPaginasDeBotones();
}

void FrmVerComandaC::mostrarPaginasDeBotones()
{
    // The frame is shown only while rows of buttons lie below the grid's view, and is raised above
    // the grid it overlaps.
    FraBotones->setVisible(sprBotones->rowsBelowView());
    FraBotones->raise();
}

// A screen laid out while hidden measured its button grid before the grid had its size.
void FrmVerComandaC::onActivate()
{
    mostrarPaginasDeBotones();
}

void FrmVerComandaC::Control(qint16 control)
{
    // The value is only stored; Comanda and every later account key use it.
    control_ = control;
}

void FrmVerComandaC::Comanda(qint32 folio)
{
    folio_ = folio;
    // The order's account numbers in ascending order. The previous list is released when cuentas_
    // is replaced.
    cuentas_ = AbrirRecordset("SELECT Num_Cuenta FROM Cuenta WHERE ID_Comanda=" + NumeroSQL(folio_)
                              + " AND Control=" + NumeroSQL(control_) + " ORDER BY Num_Cuenta");
    // A failed query counts as 0 accounts.
    lblNumCtas->setText(QString::number(cuentas_ ? cuentas_->recordCount() : 0));
    // The first account is the one shown; the label is left empty when there is none.
    lblCuenta->setText(cuentas_ && !cuentas_->eof() ? cuentas_->field(0).toString() : QString());
    Llenar_Spread();
}

void FrmVerComandaC::moverCuenta(int paso)
{
    // With no list or no accounts, the buttons do nothing.
    if (!cuentas_ || cuentas_->recordCount() == 0)
        return;
    // The target position is clamped and then moved to relatively. Example: with 3 accounts at
    // position 2, Siguiente gives clamp(3, 0, 2) = 2, which means move(0). The same account is
    // then shown again and refilled.
    const int posicion = std::clamp(cuentas_->position() + paso, 0, cuentas_->recordCount() - 1);
    cuentas_->move(posicion - cuentas_->position());
    lblCuenta->setText(cuentas_->field(0).toString());
    Llenar_Spread();
}

void FrmVerComandaC::Llenar_Spread()
{
    // The grid and lineas_ are emptied first, so an early return leaves no stale rows or lines.
    sprCuenta->setMaxRows(0);
    lineas_.clear();
    // The account number comes from the label's text, not from cuentas_.
    const std::optional<qint16> numero = EnteroDeCelda<qint16>(lblCuenta->text());
    if (!numero)
        return;  // an order without accounts shows no lines
    const ClaveCuenta cuenta{folio_, control_, *numero};
    // The rows recordset is opened here rather than through LeerLineasDeCortesia because the grid
    // is also filled from it.
    const auto filas = AbrirRecordset(SentenciaLineasDeCortesia(cuenta));
    const auto modificadores = AbrirRecordset(SentenciaModificadoresDeCortesia(cuenta));
    if (!filas || !modificadores)
        return;  // already reported
    lineas_ = ArmarLineasDeCortesia(*filas, *modificadores);

    // Grid columns follow the select's order starting at 1: ID_Producto, Nombre_Cuenta, Precio,
    // ID_ProductosXCuenta, Precio_Venta. Hiding 1, 4 and 5 leaves the name and the price.
    sprCuenta->bind(*filas);
    sprCuenta->unbind();
    for (int columna : {1, 4, 5})
        sprCuenta->setColHidden(columna, true);
    // Row height scales with the screen's height, 465 per 9000. Example: a height of 9000 gives
    // 465.
    const int alto = static_cast<int>(kalvo.MnAltoPantalla * 465 / 9000);
    for (int renglon = 1; renglon <= lineas_.size(); ++renglon) {
        sprCuenta->setRowHeight(renglon, alto);
        // The price cell is overwritten with the line's rounded value in place of the Precio
        // column. Row r matches lineas_[r - 1], because both come from the same rows in the same
        // order.
        sprCuenta->setValue(3, renglon, Redondear(lineas_.at(renglon - 1).valor.toDouble()));
    }
    ajustarColumnas();
}

void FrmVerComandaC::ajustarColumnas()
{
    // The price column is first reset to its minimum width, so fitColWidth can also make it
    // narrower again.
    sprCuenta->setColWidth(3, kAnchoPrecio);
    sprCuenta->fitColWidth(3);
    sprCuenta->setColWidth(2, sprCuenta->viewWidth() - sprCuenta->colWidth(3));
    // The names at the list's letters again, so a wider list gives them back.
    sprCuenta->setBlockFont(GridBlock::cols(2, 2), sprCuenta->font());
    for (int renglon = 1; renglon <= sprCuenta->maxRows(); ++renglon)
        sprCuenta->fitFontToWidth(2, renglon);
}

QList<LineaDeCortesia> FrmVerComandaC::seleccion() const
{
    QList<LineaDeCortesia> elegidas;
    for (const GridBlock& bloque : sprCuenta->selectionBlocks())
        if (bloque.row >= 1 && bloque.row <= lineas_.size())
            elegidas << lineas_.at(bloque.row - 1);
    return elegidas;
}

void FrmVerComandaC::mostrar()
{
    // The window takes the full geometry of the screen it is on.
    setGeometry(screen()->geometry());
    showFullScreen();
}

void FrmVerComandaC::sprBotones_ButtonClicked(int col, int row)
{
    // A cell that is not a courtesy type button is ignored.
    const std::optional<qint32> tipo = botones_cortesia::TipoDelBoton(*sprBotones, col, row);
    if (!tipo)
        return;
    // When the label does not parse, account 0 is used.
    const ClaveCuenta cuenta{folio_, control_, EnteroDeCelda<qint16>(lblCuenta->text()).value_or(0)};
    // AplicarCortesia gets all of the account's lines, the selected ones, the type and the
    // button's caption.
    const FinDeCortesia fin = AplicarCortesia(cuenta, lineas_, seleccion(), *tipo, sprBotones->buttonText(col, row));
    if (fin == FinDeCortesia::Redimir)
        redimirLealtad(cuenta, *tipo);
    // Every outcome except Detenida rereads the lines, including after a redemption.
    if (fin != FinDeCortesia::Detenida)
        Llenar_Spread();
}

// The bill of the account shown, without payments and not counted.
void FrmVerComandaC::cmdImprimir_Click()
{
    ImprimirCuenta(UsrImpresion, {folio_, control_, EnteroDeCelda<qint16>(lblCuenta->text()).value_or(0)}, false);
}

void FrmVerComandaC::cmdCancelar_Click()
{
    // The order's lock is freed before leaving for the utilities screen.
    LiberarComanda({folio_, control_});
    pantallas::funciones();
    Unload(this);
}

void FrmVerComandaC::cmdMesas_Click()
{
    LiberarComanda({folio_, control_});
    // The table list is shown before this screen unloads.
    ListaMesas();
    Unload(this);
}

void FrmVerComandaC::cmdSalir_Click()
{
    LiberarComanda({folio_, control_});
    // After the lock is freed, SalirSistema handles leaving; unlike the other exits, this screen
    // is not unloaded here.
    SalirSistema(this, true);
}
