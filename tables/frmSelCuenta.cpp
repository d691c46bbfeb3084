/*
 * Full-screen dialog that lists one order's accounts as buttons in an upper grid and the chosen
 * account's items in a lower grid. The caller sets Comanda and Control before mostrarModal. Each
 * resize rebuilds the account buttons from Cuenta, and activation presses the button at (1,1).
 * Pressing a button normally shows that account's items. After "Unir cuentas", the next different
 * account pressed is merged, through UnirCuentas, into the account that was shown. "Ver Cuenta"
 * hands folio, control and the shown account to the order screen, sets Accepted, shows that screen
 * and unloads the dialog.
 */
#include "tables/frmSelCuenta.h"

#include "core/Auditoria.h"
#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/PantallaComanda.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tables/Cuentas.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Sizes of the design (twips).
constexpr int kAltoTitulo = 495;
constexpr int kAltoCuentas = 1830;      // two rows of account buttons
constexpr int kAnchoBotonCuenta = 2400;  // the account grid's column width
constexpr int kAltoBotonCuenta = 900;
constexpr int kLadoFlecha = 900;
constexpr int kMargen = 20;
constexpr int kEntreGrids = 250;
constexpr int kAnchoBoton = 1995;
constexpr int kAltoBoton = 915;
constexpr int kSeparacion = 90;
// Width of the red hint that asks for the second account.
constexpr int kAnchoAviso = 3600;

// Every bar button has the same size and sits kSeparacion below the bar's top. izquierda is its
// left edge in twips.
QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, const QColor& color, int izquierda)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->setGeometry(twips::rect(izquierda, kSeparacion, kAnchoBoton, kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 9, true));
    button->setAutoDefault(false);
    MakeFlatButton(button, color);
    return button;
}

QPushButton* flecha(QWidget* forma, const char* nombre, bool arriba)
{
    QPushButton* button = PictureButton(forma, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    // Arrows are square, kLadoFlecha on each side.
    button->resize(twips::toPixels(kLadoFlecha), twips::toPixels(kLadoFlecha));
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmSelCuenta::frmSelCuenta()
    : Form<QDialog>(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("SELECCIONAR CUENTA"), this))
    , sprCuentas(new Grid(this))
    , sprDatos(new Grid(this))
    , cmdArriba(flecha(this, "cmdArriba", true))
    , CmdAbajo(flecha(this, "CmdAbajo", false))
    , cmdArriba2(flecha(this, "cmdArriba2", true))
    , cmdAbajo2(flecha(this, "cmdAbajo2", false))
    , FraBotones(new QWidget(this))
    , cmdVer(boton(QStringLiteral("Ver Cuenta"), FraBotones, "cmdVer", QColor(0, 192, 192), kSeparacion))
    , cmdUnir(boton(QStringLiteral("Unir cuentas"), FraBotones, "cmdUnir", QColor(255, 255, 128),
                    2 * kSeparacion + kAnchoBoton))
    , lblSel(new QLabel(QStringLiteral("Seleccionar la segunda cuenta"), FraBotones))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("frmSelCuenta"));
    setWindowTitle(QStringLiteral("Seleccionar cuenta"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 15.75, true));
    SetForeColor(lblTitulo, Qt::white);
    sprCuentas->setObjectName(QStringLiteral("sprCuentas"));
    sprCuentas->setColHeadersVisible(false);
    sprCuentas->setRowHeadersVisible(false);
    sprCuentas->setSelectionKind(Grid::Selection::None);
    sprCuentas->setFont(StationFont(QStringLiteral("Arial"), 14, true));
    sprDatos->setObjectName(QStringLiteral("sprDatos"));
    sprDatos->setRowHeadersVisible(false);
    sprDatos->setSelectionKind(Grid::Selection::None);
    sprDatos->setFont(StationFont(QStringLiteral("Arial"), 12));
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    // The bar holds four gaps, two buttons and the hint: 4*90 + 2*1995 + 3600 = 7950 twips wide
    // and 915 + 2*90 = 1095 high.
    FraBotones->resize(twips::toPixels(4 * kSeparacion + 2 * kAnchoBoton + kAnchoAviso),
                       twips::toPixels(kAltoBoton + 2 * kSeparacion));
    lblSel->setObjectName(QStringLiteral("lblSel"));
    // The hint starts after three gaps and both buttons, at 3*90 + 2*1995 = 4260 twips.
    lblSel->setGeometry(twips::rect(3 * kSeparacion + 2 * kAnchoBoton, kSeparacion, kAnchoAviso, kAltoBoton));
    lblSel->setAlignment(Qt::AlignCenter);
    lblSel->setWordWrap(true);
    lblSel->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    SetForeColor(lblSel, Qt::red);
    lblSel->hide();

    connect(sprCuentas, &Grid::ButtonClicked, this, &frmSelCuenta::sprCuentas_ButtonClicked);
    connect(cmdVer, &QPushButton::clicked, this, &frmSelCuenta::cmdVer_Click);
    connect(cmdUnir, &QPushButton::clicked, this, &frmSelCuenta::cmdUnir_Click);
    connect(cmdArriba, &QPushButton::clicked, this, &frmSelCuenta::cmdArriba_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &frmSelCuenta::CmdAbajo_Click);
    connect(cmdArriba2, &QPushButton::clicked, this, &frmSelCuenta::cmdArriba2_Click);
    connect(cmdAbajo2, &QPushButton::clicked, this, &frmSelCuenta::cmdAbajo2_Click);

    // Load
    PaintTeal(this);
    sprCuentas->setGrayAreaBackColor(kTeal);
    sprDatos->setGrayAreaBackColor(kTeal);
    sprDatos->setBackColor(kTeal);
    SetBackColor(FraBotones, kTeal);
    JoinClock(*UsrInactivo, this);
    const auto permiso = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado="
                                        + NumeroSQL(kalvo.MnIDEmpleado) + " AND ID_Permiso=" + NumeroSQL(62));
    // Merging needs permission 62. A failed read leaves the button disabled.
    cmdUnir->setEnabled(permiso && !permiso->eof());
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void frmSelCuenta::Comanda(qint32 comanda)
{
    MnComanda = comanda;
}

void frmSelCuenta::Control(qint32 control)
{
    // The control is kept as qint16.
    MnControl = static_cast<qint16>(control);
}

void frmSelCuenta::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

// Runs modally in full screen and returns exec's result, which cmdVer_Click sets to Accepted.
int frmSelCuenta::mostrarModal()
{
    setGeometry(screen()->geometry());
    setWindowState(Qt::WindowFullScreen);
    return exec();
}

void frmSelCuenta::resizeEvent(QResizeEvent* event)
{
    Form<QDialog>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    lblTitulo->setGeometry(twips::rect(0, 0, ancho, kAltoTitulo));
    PlaceAtFoot(FraBotones, this, 25);
    const int anchoGrids = ancho - 2 * kMargen - kLadoFlecha;
    const int arribaDatos = kAltoTitulo + kAltoCuentas + kEntreGrids;
    // The item grid fills what is left after the title, the account grid, the button bar and 500
    // twips.
    const int altoDatos = alto - twips::fromPixels(FraBotones->height()) - kAltoCuentas - kAltoTitulo - 500;
    sprCuentas->setGeometry(twips::rect(kMargen, kAltoTitulo, anchoGrids, kAltoCuentas));
    sprDatos->setGeometry(twips::rect(kMargen, arribaDatos, anchoGrids, altoDatos));
    const int derecha = kMargen + anchoGrids;
    cmdArriba->move(twips::toPixels(derecha), twips::toPixels(kAltoTitulo));
    CmdAbajo->move(twips::toPixels(derecha), twips::toPixels(kAltoTitulo + kAltoCuentas - kLadoFlecha));
    cmdArriba2->move(twips::toPixels(derecha), twips::toPixels(arribaDatos));
    cmdAbajo2->move(twips::toPixels(derecha), twips::toPixels(arribaDatos + altoDatos - kLadoFlecha));
    anchoDeProductos();
    // Every resize re-reads the accounts and rebuilds their buttons.
    llenarCuentas();
}

void frmSelCuenta::llenarCuentas()
{
    // One button column per 2400 twips of grid width, never fewer than 1. A grid 14000 twips wide
    // gets 5 columns.
    const int columnas = std::max(1, twips::fromPixels(sprCuentas->width()) / kAnchoBotonCuenta);
    const auto cuentas = AbrirRecordset("SELECT Num_Cuenta FROM Cuenta WHERE ID_Comanda=" + NumeroSQL(MnComanda)
                                        + " AND Control=" + NumeroSQL(MnControl));
    const int total = cuentas ? cuentas->recordCount() : 0;
    // The account count divided by the columns, plus 1, rounded to nearest. 7 accounts in 5
    // columns give 2.4, so 2 rows. 10 accounts give 3 rows, the last of them empty.
    const int filas = static_cast<int>(std::nearbyint(static_cast<double>(total) / columnas + 1));
    sprCuentas->setMaxRows(0);
    sprCuentas->setMaxCols(columnas);
    sprCuentas->setMaxRows(filas);
    for (int col = 1; col <= columnas; ++col)
        sprCuentas->setColWidth(col, kAnchoBotonCuenta);
    for (int row = 1; row <= filas; ++row) {
        sprCuentas->setRowHeight(row, kAltoBotonCuenta);
        for (int col = 1; col <= columnas; ++col) {
            QString caption;
            // Once the accounts run out, the remaining cells get an empty caption, which a press
            // ignores.
            if (cuentas && !cuentas->eof()) {
                caption = QString::number(cuentas->field(0).toLongLong());
                cuentas->moveNext();
            }
            sprCuentas->setButton(col, row, caption);
        }
    }
}

void frmSelCuenta::onActivate()
{
    // Shows the first account's items on every activation. An empty first cell only hides the
    // hint.
    sprCuentas_ButtonClicked(1, 1);
}

void frmSelCuenta::sprCuentas_ButtonClicked(int col, int row)
{
    const QString caption = sprCuentas->buttonText(col, row);
    if (!caption.isEmpty()) {
        const qint16 cuenta = static_cast<qint16>(caption.toInt());
        // A pending merge with another account merges. No pending merge, or the same account
        // pressed again, shows the account. Either way the pending merge ends.
        if (MnCuentaUnir != 0 && cuenta != MnCuentaUnir)
            unir(cuenta, col, row);
        else
            mostrarCuenta(cuenta);
        MnCuentaUnir = 0;
    }
    lblSel->hide();
}

void frmSelCuenta::mostrarCuenta(qint16 cuenta)
{
    // Cleared first. If the read fails the grid stays empty, yet the account still becomes the
    // current one below.
    sprDatos->setMaxRows(0);
    // The view gives its items by folio and account only, as a branch server's does.
    const auto productos = AbrirRecordset("SELECT Nombre_Boton FROM Vw_SeleccionarCta WHERE ID_Comanda="
                                          + NumeroSQL(MnComanda) + " AND Num_Cuenta=" + NumeroSQL(cuenta));
    if (productos) {
        sprDatos->bind(*productos);
        sprDatos->setText(1, 0, QStringLiteral("Productos"));
        anchoDeProductos();
    }
    // The current account is what "Unir cuentas" keeps and what "Ver Cuenta" opens.
    MnCuentaActual = cuenta;
}

// The items' one column across the grid's view, clear of its vertical scroll
// bar; a grid without its column yet takes the width when bound.
void frmSelCuenta::anchoDeProductos()
{
    sprDatos->fitColsToView(1);
}

// Account `b`, pressed at (col, row), into the account a pending merge keeps.
void frmSelCuenta::unir(qint16 b, int col, int row)
{
    const qint16 a = MnCuentaUnir;
    // Answering anything but "Sí" shows account b instead of merging.
    if (MostrarMensaje("¿Unir cuentas " + QString::number(a) + " y " + QString::number(b) + "?", EstiloMsg::SiNo)
        != RespuestaMsg::Si) {
        mostrarCuenta(b);
        return;
    }
    // After a merge, b's button is blanked so it cannot be pressed. The other buttons keep their
    // places.
    if (UnirCuentas({MnComanda, MnControl}, a, b))
        sprCuentas->setButton(col, row, QString());
}

void frmSelCuenta::cmdUnir_Click()
{
    // The account currently shown becomes the one the merge keeps. The next different account
    // pressed is merged into it.
    MnCuentaUnir = MnCuentaActual;
    lblSel->show();
}

void frmSelCuenta::cmdVer_Click()
{
    PantallaComanda& comanda = pantallas::comanda();
    // A failed read of the folio, control or employee leaves the dialog open.
    try {
        comanda.IDComanda(MnComanda);
        comanda.Control(MnControl);
        comanda.DatosEmpleado();
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        return;  // the chooser stays, to try again
    }
    comanda.NumCuenta(MnCuentaActual);
    comanda.MostrarProductosComandaActual();
    // Set before hide, which ends the modal exec with this result for the caller to check.
    setResult(QDialog::Accepted);
    hide();
    comanda.mostrar();
    comanda.HabilitarOtrasCuentas();
    Auditar("Ver mesa " + kalvo.MsMesa + " cuenta " + QString::number(MnCuentaActual));
    // Unloaded only after the order screen is showing and the view has been audited.
    Unload(this);
}

void frmSelCuenta::cmdArriba_Click()
{
    // The four arrows each scroll their grid by one row.
    sprCuentas->scrollUp(1);
}

void frmSelCuenta::CmdAbajo_Click()
{
    sprCuentas->scrollDown(1);
}

void frmSelCuenta::cmdArriba2_Click()
{
    sprDatos->scrollUp(1);
}

void frmSelCuenta::cmdAbajo2_Click()
{
    sprDatos->scrollDown(1);
}
