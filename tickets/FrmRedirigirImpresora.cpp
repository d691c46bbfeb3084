/*
 * Builds the full-screen printer redirection screen. It shows a list of every printer with its
 * redirection and states, arrows that scroll the list, and three flat buttons that lead to
 * ListaMesas, the utilities screen or sign-out. Every resize lays it out again from the window's
 * size in twips, scaling the list's font, row height and column widths and moving the arrows.
 * Touching a row opens the printer picker for that printer and refills the list when it closes; it
 * signs out when the picker has set bInactivo.
 */
#include "tickets/FrmRedirigirImpresora.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tickets/FrmEscogerImpresora.h"
#include "tickets/ListaDeImpresoras.h"

#include <QScreen>

namespace {

// Sizes of the design (twips).
constexpr int kAltoTitulo = 480;
constexpr int kIzquierdaGrid = 120;
constexpr int kAnchoFlecha = 855;
constexpr int kAltoFlecha = 675;
constexpr int kEntreFlechas = 960;
constexpr int kAnchoBoton = 1635;
constexpr int kAltoBoton = 975;
constexpr int kSeparacion = 45;

// The list's columns in characters on a 12000-twip screen, and a character's width.
constexpr int kColumnaNombre = 2;
constexpr int kColumnaDestino = 5;
constexpr int kColumnaEstado = 3;
constexpr int kColumnaEstadoDestino = 6;
constexpr double kCaracteresNombre = 33;
constexpr double kCaracteresEstado = 15;
constexpr int kTwipsPorCaracter = 90;
constexpr int kTwipsPorPunto = 20;  // the list's row heights are counted in points

const QString kImpresoras = QStringLiteral(
    "SELECT Id_Impresora, Nombre_Impresora, Estado_1, Redirigido, Nombre_Impresora1, Estado_2 FROM Vw_Impresoras ");

QPushButton* boton(const QString& texto, QWidget* barra, const char* nombre, const QColor& color, int orden)
{
    auto* button = new QPushButton(texto, barra);
    button->setObjectName(QLatin1String(nombre));
    // The buttons stand in a row in FraBotones: order 2 starts at 45 + 2 × (1635 + 45) = 3405
    // twips.
    button->setGeometry(twips::rect(kSeparacion + orden * (kAnchoBoton + kSeparacion), kSeparacion, kAnchoBoton,
                                    kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 8.4, true));
    button->setAutoDefault(false);
    MakeFlatButton(button, color);
    return button;
}

QPushButton* flecha(QWidget* marco, const char* nombre, bool arriba, int izquierda)
{
    QPushButton* button = PictureButton(marco, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    button->setGeometry(twips::rect(izquierda, 0, kAnchoFlecha, kAltoFlecha));
    return button;
}

} // namespace

FrmRedirigirImpresora::FrmRedirigirImpresora()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("REDIRIGIR IMPRESORA"), this))
    , sprImpresoras(new Grid(this))
    , FraBotones2(new QWidget(this))
    , CmdAbajo(flecha(FraBotones2, "CmdAbajo", false, 0))
    , cmdArriba(flecha(FraBotones2, "cmdArriba", true, kEntreFlechas))
    , FraBotones(new QWidget(this))
    , cmdListaMesas(boton(QStringLiteral("Lista mesas"), FraBotones, "cmdListaMesas", QColor(255, 255, 128), 0))
    , cmdCancelar(boton(QStringLiteral("Utilerias"), FraBotones, "cmdCancelar", QColor(128, 128, 255), 1))
    , cmdSalir(boton(QStringLiteral("Salir"), FraBotones, "cmdSalir", QColor(255, 81, 171), 2))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmRedirigirImpresora"));
    setWindowTitle(QStringLiteral("Redirigir impresora"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont titulo = StationFont(QStringLiteral("Arial"), 15.6);
    titulo.setItalic(true);
    lblTitulo->setFont(titulo);
    SetForeColor(lblTitulo, Qt::white);
    sprImpresoras->setObjectName(QStringLiteral("sprImpresoras"));
    sprImpresoras->setRowHeadersVisible(false);
    sprImpresoras->setSelectionKind(Grid::Selection::Row);
    sprImpresoras->setBackColor(Qt::white);
    FraBotones2->setObjectName(QStringLiteral("FraBotones2"));
    FraBotones2->resize(twips::toPixels(kEntreFlechas + kAnchoFlecha), twips::toPixels(kAltoFlecha));
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    // Three buttons and four gaps make 3 × 1635 + 4 × 45 = 5085 twips wide, and 975 + 90 = 1065
    // high.
    FraBotones->resize(twips::toPixels(3 * kAnchoBoton + 4 * kSeparacion), twips::toPixels(kAltoBoton + 2 * kSeparacion));

    connect(sprImpresoras, &Grid::Click, this, &FrmRedirigirImpresora::sprImpresoras_Click);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprImpresoras->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprImpresoras->scrollDown(1); });
    // Each way to another screen opens that screen first and then unloads this one.
    connect(cmdListaMesas, &QPushButton::clicked, this, [this] {
        ListaMesas();
        Unload(this);
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        pantallas::funciones();
        Unload(this);
    });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { SalirSistema(this, true); });

    // Load
    for (QWidget* marco : {static_cast<QWidget*>(this), FraBotones, FraBotones2})
        SetBackColor(marco, kTeal);
    // Filled and laid out once here, before the window takes the screen size held in kalvo.
    Llenar_Spread();
    JoinClock(*UsrInactivo, this);
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmRedirigirImpresora::mostrar()
{
    // Spans the whole screen the window is on before going full screen.
    setGeometry(screen()->geometry());
    showFullScreen();
}

void FrmRedirigirImpresora::Llenar_Spread()
{
    MostrarImpresoras(*sprImpresoras, kImpresoras);
    ajustarColumnas();
    colocarFlechas();
}

void FrmRedirigirImpresora::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const double ancho = twips::fromPixels(width());
    const double alto = twips::fromPixels(height());
    lblTitulo->setGeometry(twips::rect(0, 0, ancho, kAltoTitulo));
    PlaceAtFoot(FraBotones, this, 25);
    // The list fills the width less 200 twips, and the height between the title and the buttons
    // less 280 twips.
    sprImpresoras->setGeometry(twips::rect(kIzquierdaGrid, kAltoTitulo, ancho - 200,
                                           alto - twips::fromPixels(FraBotones->height()) - 280 - kAltoTitulo));
    // Scaled again at every resize, from the size it already has.
    QFont letra = sprImpresoras->font();
    letra.setPointSizeF(letra.pointSizeF() * alto / 9000);
    sprImpresoras->setFont(letra);
    // Row 0's height in twips is 24 points scaled by the height over 9000, at 20 twips each; a
    // 9000-twip window gives 480.
    sprImpresoras->setRowHeight(0, static_cast<int>(alto * 24 / 9000 * kTwipsPorPunto));
    ajustarColumnas();
    colocarFlechas();
}

void FrmRedirigirImpresora::ajustarColumnas()
{
    // A character's width scales with the window: on a 12000-twip screen it is 90 twips, so the
    // name columns get 2970 and the state columns 1350.
    const double caracter = kTwipsPorCaracter * twips::fromPixels(width()) / 12000.0;
    const int nombre = static_cast<int>(kCaracteresNombre * caracter);
    const int estado = static_cast<int>(kCaracteresEstado * caracter);
    // Column 0 takes whatever the four fixed widths leave of the view.
    sprImpresoras->fitColsToView(0, {{kColumnaNombre, nombre},
                                     {kColumnaDestino, nombre},
                                     {kColumnaEstado, estado},
                                     {kColumnaEstadoDestino, estado}});
}

// At the list's lower right corner, while the rows do not all fit.
void FrmRedirigirImpresora::colocarFlechas()
{
    const QRect lista = sprImpresoras->geometry();
    // The arrows' right edge lines up with the list's right edge, and their top sits just below
    // its bottom.
    FraBotones2->move(lista.right() + 1 - FraBotones2->width(), lista.bottom() + 1);
    FraBotones2->setVisible(sprImpresoras->rowsBelowView());
}

void FrmRedirigirImpresora::sprImpresoras_Click(int, int row)
{
    const std::optional<qint32> impresora = ImpresoraDelRenglon(*sprImpresoras, row);
    // A row that yields no printer opens nothing.
    if (!impresora)
        return;
    // The picker must get its printer before exec, since setImpresora also fills its list.
    FrmEscogerImpresora& picker = forms::get<FrmEscogerImpresora>();
    picker.setImpresora(*impresora);
    picker.exec();
    // Refilled after the picker closes, whichever way it closed, so a new redirection shows.
    Llenar_Spread();
    // The picker sets bInactivo when it is unloaded from code while still open.
    if (bInactivo)
        SalirSistema(this, true);
}
