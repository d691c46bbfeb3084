/*
 * Builds the full-screen list of the other employees still working: those clocked in when function
 * 15 is on, otherwise those signed in on a terminal. Llenar_Spread fills the grid at load and
 * after each change, and acomodarColumnas sizes the columns on every fill and every resize.
 * "Desfirmar" sets the selected employee's terminal to 0 and calls LiberarComandasDe for him. A
 * double-click, with function 15 on, opens a time keypad to correct the employee's latest
 * clock-in. "Salir" opens the functions screen and unloads this one.
 */
#include "staff/FrmMeserosFirmados.h"

#include "core/BaseDatos.h"
#include "core/FrmTecladoHora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"

#include <QScreen>

#include <optional>

namespace {

constexpr int kAnchoBoton = 1620;
constexpr int kAltoBoton = 855;
constexpr int kAnchoScroll = 1000;
constexpr int kArribaGrid = 700;
// This is the index in kalvo.MbFunciones that switches clock-in mode on.
constexpr qint16 kFuncionFirmaEntrada = 15;

QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, int left)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    // Buttons sit at left 120 and 240 + 1620 = 1860, 120 twips apart. The frame is 360 + 2 * 1620
    // = 3600 wide and 855 + 240 tall, which leaves 120 twips of margin all round.
    button->setGeometry(twips::rect(left, 120, kAnchoBoton, kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 9.6, true));
    return button;
}

QPushButton* flecha(QWidget* padre, const char* nombre, bool arriba)
{
    QPushButton* button = PictureButton(padre, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    // The arrows are as wide as FraScroll, 1000 twips.
    button->resize(twips::toPixels(kAnchoScroll), twips::toPixels(900));
    return button;
}

bool conFirmaDeEntrada()
{
    return kalvo.MbFunciones[kFuncionFirmaEntrada];
}

// The employee number of a row, as its first column holds it.
std::optional<qint16> empleadoDe(const Grid& lista, int row)
{
    bool numero = false;
    const int empleado = lista.value(1, row).toInt(&numero);
    // Anything that is not a number from 1 to 32767 is rejected, so "40000" or an empty cell gives
    // no employee and the cast to qint16 keeps the value.
    if (!numero || empleado < 1 || empleado > 32767)
        return std::nullopt;
    return static_cast<qint16>(empleado);
}

// Moves the start of the employee's latest entry to `hora`, on the entry's
// own date; an employee without entries changes nothing.
void corregirEntrada(qint16 empleado, const QTime& hora)
{
    const QVariant entrada = ObtenerCampo(QStringLiteral("max(Id_Entrada)"), QStringLiteral("HorasxEmpleado"),
                                          "Id_Empleado=" + NumeroSQL(empleado));
    if (TextoDeValor(entrada).isEmpty())
        return;
    // The latest entry's id as read, used to find both its start and the row to update.
    const QString deLaEntrada = "Id_Entrada=" + NumeroSQL(entrada.toLongLong());
    const QVariant inicio = ObtenerCampo(QStringLiteral("Hora_Inicio"), QStringLiteral("HorasxEmpleado"), deLaEntrada);
    if (inicio.typeId() != QMetaType::QDateTime)
        return;
    // The entry's date is kept, the new hour and minute are used, and the seconds become zero. For
    // example, a start of 08:47:31 and a chosen 09:15:40 give 09:15:00 on the same date.
    const QDateTime corregida(inicio.toDateTime().date(), QTime(hora.hour(), hora.minute()));
    ActualizarTabla(QStringLiteral("HorasxEmpleado"), "Hora_Inicio=" + FechaHoraSQL(corregida), deLaEntrada);
}

} // namespace

FrmMeserosFirmados::FrmMeserosFirmados()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("EMPLEADOS FIRMADOS"), this))
    , sprDatos(new Grid(this))
    , FraScroll(new QFrame(this))
    , cmdArriba(flecha(this, "cmdArriba", true))
    , CmdAbajo(flecha(this, "CmdAbajo", false))
    , FraBotones(new QFrame(this))
    , cmdDesfirmar(boton(QStringLiteral("Desfirmar"), FraBotones, "cmdDesfirmar", 120))
    , cmdCancelar(boton(QStringLiteral("Salir"), FraBotones, "cmdCancelar", 240 + kAnchoBoton))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmMeserosFirmados"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 18, true));
    SetForeColor(lblTitulo, Qt::white);
    sprDatos->setObjectName(QStringLiteral("sprDatos"));
    sprDatos->setRowHeadersVisible(false);
    sprDatos->setSelectionKind(Grid::Selection::Row);
    sprDatos->setBackColor(Qt::white);
    sprDatos->setFont(StationFont(QStringLiteral("Arial"), 12));
    FraScroll->setObjectName(QStringLiteral("FraScroll"));
    // Only the width is set here; resizeEvent gives the column its height.
    FraScroll->resize(twips::toPixels(kAnchoScroll), 0);
    SetBackColor(FraScroll, Qt::white);
    cmdArriba->raise();
    CmdAbajo->raise();
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    FraBotones->resize(twips::toPixels(360 + 2 * kAnchoBoton), twips::toPixels(kAltoBoton + 240));

    connect(cmdDesfirmar, &QPushButton::clicked, this, &FrmMeserosFirmados::cmdDesfirmar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmMeserosFirmados::cmdCancelar_Click);
    connect(sprDatos, &Grid::DblClick, this, &FrmMeserosFirmados::sprDatos_DblClick);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprDatos->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprDatos->scrollDown(1); });

    // Load
    PaintTeal(this);
    SetBackColor(FraBotones, kTeal);
    Llenar_Spread();
    // The gray area is colored after the fill, so the part of the grid below the last row shows
    // teal.
    sprDatos->setGrayAreaBackColor(kTeal);
    JoinClock(*UsrInactivo, this);
    // This is the station's configured size; mostrar then sets the screen's real geometry.
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmMeserosFirmados::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
}

void FrmMeserosFirmados::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    const int altoBotones = twips::fromPixels(FraBotones->height());
    lblTitulo->setGeometry(twips::rect(0, 120, ancho, 480));
    PlaceAtFoot(FraBotones, this, 25);
    // The grid starts at 100 and is ancho - 1300 wide, so it ends at ancho - 1200. The scroll
    // column spans ancho - 1100 to ancho - 100. For example, with ancho 12000 the grid is 10700
    // wide and the column starts at 10900.
    const int anchoGrid = ancho - kAnchoScroll - 300;
    // The grid's 700-twip top and 100 more below it are taken out of the height, along with the
    // footer buttons.
    const int altoGrid = alto - altoBotones - 800;
    sprDatos->setGeometry(twips::rect(100, kArribaGrid, anchoGrid, altoGrid));
    FraScroll->setGeometry(twips::rect(ancho - kAnchoScroll - 100, kArribaGrid, kAnchoScroll, altoGrid));
    cmdArriba->move(FraScroll->x(), FraScroll->y());
    // The down arrow's bottom edge lines up with the grid's bottom edge.
    CmdAbajo->move(FraScroll->x(), sprDatos->geometry().bottom() + 1 - CmdAbajo->height());
    acomodarColumnas();
}

// The key 1200 wide; of what it leaves of the list's view, clear of its
// vertical scroll bar, the terminal and the department a fifth each and the
// clock-in time three tenths, each as wide as its heading and values need
// when that is more; the name takes the rest.
void FrmMeserosFirmados::acomodarColumnas()
{
    sprDatos->setColWidth(1, 1200);
    sprDatos->fitColWidth(1);
    const int vista = sprDatos->viewWidth();
    // For example, a view of 10000 with the key at 1200 leaves 8800. Terminal and department get
    // 1760 each and the time 2640, so the name keeps 2640.
    const int resto = vista - sprDatos->colWidth(1);
    sprDatos->fitColWidths({{1, sprDatos->colWidth(1)}, {3, resto / 5}, {4, resto / 5}, {5, resto * 3 / 10}}, 2, vista);
}

// The other employees: those clocked in where the terminal requires it,
// else those signed in on a terminal.
void FrmMeserosFirmados::Llenar_Spread()
{
    // Without clock-in mode the last two columns are empty strings, so both queries return the
    // same five columns.
    const QString sql =
        conFirmaDeEntrada()
            ? QStringLiteral("SELECT Id_Empleado, Empleado, Nombre_Terminal, Departamento, Hora_Inicio FROM "
                             "Vw_EmpleadosFirmados WHERE Id_Empleado <> ")
            : QStringLiteral("SELECT Id_Empleado, Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno, "
                             "Nombre_Terminal,'','' FROM Empleado emp, Terminal ter WHERE emp.Id_Terminal <> 0 AND "
                             "emp.Id_Terminal = ter.Id_Terminal AND Id_Empleado <> ");
    // The signed-in employee is left out of his own list.
    const auto lista = AbrirRecordset(sql + NumeroSQL(kalvo.MnIDEmpleado));
    if (lista)
        sprDatos->bind(*lista);
    else
        sprDatos->setMaxRows(0);  // already reported
    acomodarColumnas();
}

void FrmMeserosFirmados::cmdDesfirmar_Click()
{
    if (sprDatos->maxRows() == 0) {
        MostrarMensaje(QStringLiteral("No hay empleados firmados"), EstiloMsg::Informacion);
        return;
    }
    // A row below 1 means none is selected.
    const int row = sprDatos->activeRow();
    if (row < 1) {
        MostrarMensaje(QStringLiteral("Primero seleccione un empleado para desfirmar"), EstiloMsg::Informacion);
        return;
    }
    // A row without a valid employee number changes nothing, but the list is still refilled.
    if (const std::optional<qint16> empleado = empleadoDe(*sprDatos, row)) {
        // Setting Id_Terminal to 0 removes the employee from the signed-in query, which keeps only
        // Id_Terminal <> 0.
        ActualizarTabla(QStringLiteral("Empleado "), QStringLiteral("Id_Terminal = 0"),
                        "Id_Empleado = " + NumeroSQL(*empleado));
        LiberarComandasDe(*empleado);
    }
    Llenar_Spread();
}

// Corrects the latest clock-in time of the row's employee.
void FrmMeserosFirmados::sprDatos_DblClick(int, int row)
{
    // Only in clock-in mode, where column 5 holds Hora_Inicio rather than an empty string.
    if (!conFirmaDeEntrada() || row < 1 || row > sprDatos->maxRows())
        return;
    const QVariant inicio = sprDatos->value(5, row);
    const std::optional<qint16> empleado = empleadoDe(*sprDatos, row);
    if (inicio.typeId() != QMetaType::QDateTime || !empleado)
        return;
    // The double-clicked row becomes the active one.
    sprDatos->setActiveCell(1, row);
    auto* teclado = new FrmTecladoHora(this);
    teclado->setHora(inicio.toDateTime());
    const bool aceptada = teclado->exec() == QDialog::Accepted;
    // The chosen time is read before the keypad is unloaded.
    const QDateTime hora = teclado->getHora();
    teclado->bActivo = false;
    Unload(teclado);
    // The time is written only if the keypad was accepted, but the list is refilled either way.
    if (aceptada)
        corregirEntrada(*empleado, hora.time());
    Llenar_Spread();
}

void FrmMeserosFirmados::cmdCancelar_Click()
{
    // The functions screen is opened before this screen is unloaded.
    pantallas::funciones();
    Unload(this);
}
