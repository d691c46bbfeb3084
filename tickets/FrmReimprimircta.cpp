/*
 * The screen for reprinting an account: the constructor builds the title, the list, the arrow
 * column and a bar of three buttons, wires them, fills the list and takes the terminal's screen
 * size, and resizeEvent lays everything out again from the window's size and refits the columns.
 * "Imprimir" takes the folio, control and account of the list's active row and prints that bill
 * through ImprimirCuenta on CtlSpooler1. "Imprimir" and "Utilerias" both open the functions menu
 * and unload the screen; "Salir" goes through SalirSistema.
 */
#include "tickets/FrmReimprimircta.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tickets/ImprimirCuenta.h"

#include <QScreen>

namespace {

// Sizes of the design (twips).
constexpr int kArribaTitulo = 120;
constexpr int kAltoTitulo = 495;
constexpr int kIzquierdaGrid = 120;
constexpr int kArribaGrid = 660;
constexpr int kAnchoFlecha = 855;
constexpr int kAltoFlecha = 735;
constexpr int kAnchoBoton = 1635;
constexpr int kAltoBoton = 975;
constexpr int kSeparacion = 45;
// The list's rows and text grow with the screen's height over this one.
constexpr double kAltoDeDiseno = 9000;
// Font size in points at the design height; Llenar_Spread multiplies it by the same scale as the
// rows.
constexpr double kPuntos = 9.75;
// The arrows move the list by this many rows.
constexpr int kPaso = 8;

// The view's columns that "Imprimir" reads, by position.
constexpr int kColumnaFolio = 1;
constexpr int kColumnaCuenta = 3;
constexpr int kColumnaControl = 7;
// The waiter's column and the total are not read by "Imprimir": acomodarColumnas gives the
// waiter's column the leftover width and shows the total as money.
constexpr int kColumnaMesero = 4;
constexpr int kColumnaTotal = 5;

// Buttons sit side by side in the bar, `orden` slots from its left edge: with orden 2 the left
// edge is 45 + 2 × (1635 + 45) = 3405 twips.
QPushButton* boton(const QString& texto, QWidget* barra, const char* nombre, const QColor& color, int orden)
{
    auto* button = new QPushButton(texto, barra);
    button->setObjectName(QLatin1String(nombre));
    button->setGeometry(twips::rect(kSeparacion + orden * (kAnchoBoton + kSeparacion), kSeparacion, kAnchoBoton,
                                    kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 8.4, true));
    button->setAutoDefault(false);
    MakeFlatButton(button, color);
    return button;
}

// An arrow picture button, 855 × 735 twips, pointing up when `arriba` is true.
QPushButton* flecha(QWidget* forma, const char* nombre, bool arriba)
{
    QPushButton* button = PictureButton(forma, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    button->resize(twips::toPixels(kAnchoFlecha), twips::toPixels(kAltoFlecha));
    return button;
}

} // namespace

FrmReimprimircta::FrmReimprimircta()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("REIMPRIMIR CUENTA"), this))
    , sprMesas(new Grid(this))
    , FraScroll(new QWidget(this))
    , cmdArriba(flecha(this, "cmdArriba", true))
    , CmdAbajo(flecha(this, "CmdAbajo", false))
    , FraBotones(new QWidget(this))
    , CmdAceptar(boton(QStringLiteral("Imprimir"), FraBotones, "CmdAceptar", QColor(0, 192, 192), 0))
    , CmdCancelar(boton(QStringLiteral("Utilerias"), FraBotones, "CmdCancelar", QColor(128, 128, 255), 1))
    , cmdSalir(boton(QStringLiteral("Salir"), FraBotones, "cmdSalir", QColor(255, 81, 171), 2))
    , UsrInactivo(new RelojInactividad(this))
    , CtlSpooler1(kalvo.MnTerminal)
{
    setObjectName(QStringLiteral("FrmReimprimircta"));
    setWindowTitle(QStringLiteral("Reimprimir cuenta"));
    setDefaultButton(CmdAceptar);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 15.6, true));
    SetForeColor(lblTitulo, Qt::white);
    sprMesas->setObjectName(QStringLiteral("sprMesas"));
    sprMesas->setRowHeadersVisible(false);
    sprMesas->setSelectionKind(Grid::Selection::Row);
    sprMesas->setBackColor(Qt::white);
    sprMesas->setGeometry(twips::rect(kIzquierdaGrid, kArribaGrid, 8595, 3675));
    FraScroll->setObjectName(QStringLiteral("FraScroll"));
    SetBackColor(FraScroll, Qt::white);
    // FraScroll was created first and its frame overlaps the upper arrow's place, so both arrows
    // are brought back above it.
    cmdArriba->raise();
    CmdAbajo->raise();
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    // Room for three buttons with a 45-twip gap before, between and after them: 3 × 1635 + 4 × 45
    // = 5085 twips wide.
    FraBotones->resize(twips::toPixels(3 * kAnchoBoton + 4 * kSeparacion), twips::toPixels(kAltoBoton + 2 * kSeparacion));

    connect(CmdAceptar, &QPushButton::clicked, this, &FrmReimprimircta::CmdAceptar_Click);
    // The "Utilerias" button: the functions menu first, then this screen is unloaded.
    connect(CmdCancelar, &QPushButton::clicked, this, [this] {
        pantallas::funciones();
        Unload(this);
    });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { SalirSistema(this, true); });
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprMesas->scrollUp(kPaso); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprMesas->scrollDown(kPaso); });

    // Load
    Llenar_Spread();
    for (QWidget* marco : {static_cast<QWidget*>(this), FraBotones})
        SetBackColor(marco, kTeal);
    JoinClock(*UsrInactivo, this);
    // The terminal's configured screen size in twips; resizeEvent does the placing.
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmReimprimircta::mostrar()
{
    // Takes the whole of the screen the window is on before going full screen.
    setGeometry(screen()->geometry());
    showFullScreen();
}

// Every account with permission 42 (a failing look-up counts as none), else
// the employee's own; an empty list when the view cannot be read (reported).
void FrmReimprimircta::Llenar_Spread()
{
    const QString empleado = NumeroSQL(kalvo.MnIDEmpleado);
    const auto permiso =
        AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado=" + empleado + " AND ID_Permiso=42");
    const auto cuentas = AbrirRecordset(permiso && !permiso->eof()
                                            ? QStringLiteral("SELECT * FROM Vw_ReimprimirCta")
                                            : "SELECT * FROM Vw_ReimprimirCta WHERE ID_Empleado=" + empleado);
    // Cleared first, so a view that cannot be read leaves no stale rows.
    sprMesas->setMaxRows(0);
    if (cuentas)
        sprMesas->bind(*cuentas);
    sprMesas->setGrayAreaBackColor(Qt::black);
    // With a screen 12000 twips high the scale is 12000 / 9000 ≈ 1.33, so every row takes row 0's
    // height × 1.33 and the font becomes 9.75 × 1.33 = 13 points.
    const double escala = kalvo.MnAltoPantalla / kAltoDeDiseno;
    sprMesas->setRowHeight(GridBlock::kAll, static_cast<int>(sprMesas->rowHeight(0) * escala));
    sprMesas->setFont(StationFont(QStringLiteral("Arial"), kPuntos * escala));
    // The first account starts out chosen, which is what "Imprimir" reads when nothing is touched.
    if (sprMesas->maxRows() > 0)
        sprMesas->setActiveCell(1, 1);
    acomodarColumnas();
}

void FrmReimprimircta::acomodarColumnas()
{
    // The money format covers only rows 1 to maxRows, so it is skipped when the list is empty.
    if (sprMesas->maxRows() > 0)
        sprMesas->setCurrencyCells({kColumnaTotal, 1, kColumnaTotal, sprMesas->maxRows()});
    QList<QPair<int, int>> justas;
    for (int columna = 1; columna <= sprMesas->maxCols(); ++columna)
        if (columna != kColumnaMesero)
            justas.append({columna, 0});
    sprMesas->fitColWidths(justas, kColumnaMesero, sprMesas->viewWidth());
}

void FrmReimprimircta::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    // Everything is worked in twips from the window's size: for a window 15360 × 11520 the list is
    // 15360 − 300 − 855 = 14205 wide and 11520 − 1800 = 9720 high, the arrows' left edge is 14355,
    // and the lower arrow's top is 660 + 9720 − 735 = 9645.
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    const int anchoGrid = ancho - 300 - kAnchoFlecha;
    const int altoGrid = alto - 1800;
    const int izquierdaFlechas = anchoGrid + 150;
    lblTitulo->setGeometry(twips::rect(0, kArribaTitulo, ancho, kAltoTitulo));
    sprMesas->setGeometry(twips::rect(kIzquierdaGrid, kArribaGrid, anchoGrid, altoGrid));
    cmdArriba->move(twips::toPixels(izquierdaFlechas), twips::toPixels(kArribaGrid));
    CmdAbajo->move(twips::toPixels(izquierdaFlechas), twips::toPixels(kArribaGrid + altoGrid - kAltoFlecha));
    // The white strip runs from the list's top down to the lower arrow, behind the upper one.
    FraScroll->setGeometry(twips::rect(izquierdaFlechas, kArribaGrid, kAnchoFlecha, altoGrid - kAltoFlecha));
    PlaceAtFoot(FraBotones, this, 25);
    // The list's view width has just changed, so the waiter's column is fitted again.
    acomodarColumnas();
}

void FrmReimprimircta::CmdAceptar_Click()
{
    // Row 0 when the list is empty, so nothing is printed without an account chosen.
    const int renglon = sprMesas->maxRows() > 0 ? sprMesas->activeRow() : 0;
    if (renglon < 1)
        return;
    // Printed as a bill: the account's count of prints stays as it is.
    ImprimirCuenta(CtlSpooler1,
                   {sprMesas->text(kColumnaFolio, renglon).toInt(),
                    static_cast<qint16>(sprMesas->value(kColumnaControl, renglon).toInt()),
                    static_cast<qint16>(sprMesas->value(kColumnaCuenta, renglon).toInt())},
                   false);
    // The menu comes back whatever ImprimirCuenta returned.
    pantallas::funciones();
    Unload(this);
}
