/*
 * Builds the full-screen list of employees whose card may be replaced, on the grid and title that
 * ListaEmpleados provides, with a footer of three buttons. The constructor binds Vw_Empleados to
 * the grid and scales its rows and font to the layout's screen. Each resize lays out the title,
 * the list and the footer again. A touched row is turned into an employee number and handed to
 * darTarjeta. "Lista mesas" and "Utlierias" open another screen before unloading this one, and
 * "Salir" goes through SalirSistema.
 */
#include "staff/FrmCambioPassword.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"

#include <QScreen>

#include <algorithm>

namespace {

// Sizes in twips, turned into pixels only when a widget is sized.
constexpr int kAltoBoton = 915;
constexpr int kAnchoBoton = 1395;
constexpr int kSeparacion = 45;
// Rows and text grow with the layout's screen, as every list of the station.
constexpr double kEscala = twips::kScreenHeight / 9000.0;

QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, const QColor& color)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->resize(twips::toPixels(kAnchoBoton), twips::toPixels(kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 7.8, true));
    button->setAutoDefault(false);
    MakeFlatButton(button, color);
    return button;
}

} // namespace

FrmCambioPassword::FrmCambioPassword()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaEmpleados(this, QStringLiteral("CAMBIO DE CONTRASEÑA")),
      cmdListaMesas(boton(QStringLiteral("Lista mesas"), FraBotones, "cmdListaMesas", QColor(0, 192, 192))),
      cmdUtilierias(boton(QStringLiteral("Utlierias"), FraBotones, "cmdUtilierias", QColor(128, 128, 255))),
      cmdCancelar(boton(QStringLiteral("Salir"), FraBotones, "cmdCancelar", QColor(255, 81, 171))),
      UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmCambioPassword"));
    // There are three buttons, with a gap before, between and after them: 3 * 1395 + 4 * 45 = 4365
    // twips wide. The frame is 915 + 90 = 1005 twips tall.
    const int anchoBotones = 3 * kAnchoBoton + 4 * kSeparacion;
    FraBotones->resize(twips::toPixels(anchoBotones), twips::toPixels(kAltoBoton + 2 * kSeparacion));
    // Half the row width is passed in integer division, so 4365 / 2 gives 2182.
    PlaceButtonRow({cmdListaMesas, cmdUtilierias, cmdCancelar}, anchoBotones / 2, kSeparacion, kSeparacion);
    setCancelButton(cmdCancelar);

    connect(sprEmpleados, &Grid::Click, this, &FrmCambioPassword::sprEmpleados_Click);
    connect(cmdArriba, &QPushButton::clicked, this, &FrmCambioPassword::cmdArriba_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &FrmCambioPassword::CmdAbajo_Click);
    connect(cmdListaMesas, &QPushButton::clicked, this, &FrmCambioPassword::cmdListaMesas_Click);
    connect(cmdUtilierias, &QPushButton::clicked, this, &FrmCambioPassword::cmdUtilierias_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmCambioPassword::cmdCancelar_Click);

    // Load
    QString sql = QStringLiteral("SELECT * FROM Vw_Empleados WHERE Admin=0");
    // Non-administrators are always listed, and administrators are added only for a user
    // administrator.
    if (kalvo.MbAdminUsuarios)
        sql += QStringLiteral(" OR Admin=1");
    const auto empleados = AbrirRecordset(sql);
    // The list is emptied first, so a recordset that cannot be opened leaves no rows on screen.
    sprEmpleados->setMaxRows(0);
    if (empleados)
        sprEmpleados->bind(*empleados);
    sprEmpleados->setGrayAreaBackColor(Qt::black);
    // The heading row's height sets the height of every data row. For example, a factor of 1.5
    // turns a height of 300 into 450; the loop skips row 0, so the heading keeps its own height.
    const int alto = static_cast<int>(sprEmpleados->rowHeight(0) * kEscala);
    for (int renglon = 1; renglon <= sprEmpleados->maxRows(); ++renglon)
        sprEmpleados->setRowHeight(renglon, alto);
    QFont letra = sprEmpleados->font();
    // The font grows by the same factor as the rows, so the text still fits them.
    letra.setPointSizeF(letra.pointSizeF() * kEscala);
    sprEmpleados->setFont(letra);
    PaintTeal(this);
    PaintTeal(FraBotones);
    JoinClock(*UsrInactivo, this);
    // This is the station's configured size; mostrar later sets the screen's real geometry.
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmCambioPassword::mostrar()
{
    // The geometry is set before showing, so resizeEvent lays the screen out at the screen's size.
    setGeometry(screen()->geometry());
    showFullScreen();
}

void FrmCambioPassword::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    lblTitulo->setGeometry(twips::rect(0, 0, ancho, kAltoTitulo));
    // The list's height leaves room for the title, the footer buttons and 500 twips of margin.
    colocarLista(ancho, 200, alto - kAltoTitulo - twips::fromPixels(cmdCancelar->height()) - 500);
    acomodarColumnas();
    PlaceAtFoot(FraBotones, this, 25);
}

void FrmCambioPassword::sprEmpleados_Click(int, int row)
{
    // A row that yields no employee number, such as the heading, does nothing.
    const std::optional<qint16> empleado = empleadoDelRenglon(row);
    if (!empleado)
        return;
    // darTarjeta runs with the inactivity clock disabled, and the clock is switched back on when
    // it returns.
    UsrInactivo->setEnabled(false);
    darTarjeta(*empleado);
    UsrInactivo->setEnabled(true);
}

// A page up, never above the first row.
void FrmCambioPassword::cmdArriba_Click()
{
    sprEmpleados->scrollUp(sprEmpleados->rowsInView());
}

// A page down while rows below the view remain: the last row of one page is
// the first of the next.
void FrmCambioPassword::CmdAbajo_Click()
{
    // For example, 10 rows in view scroll by 9. A view of a single row still moves by 1 instead of
    // 0.
    sprEmpleados->scrollDown(std::max(1, sprEmpleados->rowsInView() - 1));
}

void FrmCambioPassword::cmdListaMesas_Click()
{
    // The table list is opened before this screen is unloaded.
    ListaMesas();
    Unload(this);
}

void FrmCambioPassword::cmdUtilierias_Click()
{
    pantallas::funciones();
    Unload(this);
}

void FrmCambioPassword::cmdCancelar_Click()
{
    SalirSistema(this, true);
}
