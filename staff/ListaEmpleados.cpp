/*
 * Builds the employee list a form shows: a title, a grid whose hidden first column holds the ID,
 * arrows over a white strip, and a frame of foot buttons. colocarLista sizes the grid to whole
 * rows and places the arrows. The waiter list is filled by llenarMeseros, placed by colocarMeseros
 * and scrolled eight rows per press. darTarjeta runs the card dialog for a row's employee.
 */
#include "staff/ListaEmpleados.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/FrmNuevaContraseña.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kIzquierdaGrid = 60;
constexpr int kArribaGrid = 595;
constexpr int kLadoFlecha = 900;
constexpr int kAltoEncabezado = 495;

// The waiter lists' foot buttons and columns (twips).
constexpr int kAnchoBoton = 1575;
constexpr int kAltoBoton = 855;
constexpr int kEntreBotones = 300;
constexpr int kColumnaNombre = 3;
constexpr int kAnchoUsuario = 2400;
constexpr int kAnchoTerminal = 2400;
constexpr int kPasoMeseros = 8;

QPushButton* flecha(QWidget* forma, const char* nombre, bool arriba)
{
    QPushButton* boton = PictureButton(forma, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    boton->resize(twips::toPixels(kLadoFlecha), twips::toPixels(kLadoFlecha));
    return boton;
}

} // namespace

// Every widget has forma as its parent, so forma owns them. The arrows are made in the body, after
// FraScroll, so they stack above it.
ListaEmpleados::ListaEmpleados(QWidget* forma, const QString& titulo)
    : lblTitulo(new QLabel(titulo, forma)),
      sprEmpleados(new Grid(forma)),
      cmdArriba(nullptr),
      CmdAbajo(nullptr),
      FraScroll(new QFrame(forma)),
      FraBotones(new QFrame(forma))
{
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 15.75, true));
    SetForeColor(lblTitulo, Qt::white);
    sprEmpleados->setObjectName(QStringLiteral("sprEmpleados"));
    sprEmpleados->setBackColor(Qt::white);
    sprEmpleados->setSelectionKind(Grid::Selection::Row);
    sprEmpleados->setRowHeadersVisible(false);
    sprEmpleados->setRowHeight(0, kAltoEncabezado);
    sprEmpleados->setFont(StationFont(QStringLiteral("Arial"), 10));
    FraScroll->setObjectName(QStringLiteral("FraScroll"));
    SetBackColor(FraScroll, Qt::white);
    // The arrows lie over the strip.
    cmdArriba = flecha(forma, "cmdArriba", true);
    CmdAbajo = flecha(forma, "CmdAbajo", false);
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
}

void ListaEmpleados::colocarLista(int anchoForma, int margenDerecho, int altoDisponible)
{
    const int anchoFlecha = twips::fromPixels(cmdArriba->width());
    const int anchoGrid = anchoForma - margenDerecho - anchoFlecha;
    const int encabezado = sprEmpleados->rowHeight(0);
    // Rows that fit, rounded to the nearest and at least one, so the grid can exceed
    // altoDisponible by up to half a row: 4300 / 495 ≈ 8.69 gives 9 rows, 4455 twips tall.
    const int caben = std::max(1, static_cast<int>(std::lround(static_cast<double>(altoDisponible) / encabezado)));
    const int altoGrid = encabezado * caben;
    sprEmpleados->setGeometry(twips::rect(kIzquierdaGrid, kArribaGrid, anchoGrid, altoGrid));
    // The arrows sit 90 twips right of the grid, which begins at 60. CmdAbajo's bottom meets the
    // grid's bottom, and FraScroll fills the space above it.
    const int izquierdaFlechas = anchoGrid + 150;
    cmdArriba->move(twips::toPixels(izquierdaFlechas), twips::toPixels(kArribaGrid));
    const int altoAbajo = twips::fromPixels(CmdAbajo->height());
    CmdAbajo->move(twips::toPixels(izquierdaFlechas), twips::toPixels(kArribaGrid + altoGrid - altoAbajo));
    FraScroll->setGeometry(twips::rect(izquierdaFlechas, kArribaGrid, anchoFlecha, altoGrid - altoAbajo));
}

void ListaEmpleados::acomodarColumnas()
{
    // The column with the widest text (the first of them on a tie) is passed apart; every other
    // column goes in the list with 0.
    int nombres = 1;
    for (int col = 2; col <= sprEmpleados->maxCols(); ++col)
        if (sprEmpleados->colTextWidth(col) > sprEmpleados->colTextWidth(nombres))
            nombres = col;
    QList<QPair<int, int>> justas;
    for (int col = 1; col <= sprEmpleados->maxCols(); ++col)
        if (col != nombres)
            justas.append({col, 0});
    sprEmpleados->fitColWidths(justas, nombres, sprEmpleados->viewWidth());
}

std::optional<qint16> ListaEmpleados::empleadoDelRenglon(int renglon) const
{
    // Row 0 is the header. A row past maxRows, text that is not a number, or a value outside
    // qint16 gives no employee.
    if (renglon < 1 || renglon > sprEmpleados->maxRows())
        return std::nullopt;
    bool numero = false;
    const qlonglong id = sprEmpleados->value(1, renglon).toLongLong(&numero);
    if (!numero || id < std::numeric_limits<qint16>::min() || id > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(id);
}

void ListaEmpleados::darTarjeta(qint16 empleado)
{
    auto* dialogo = new FrmNuevaContraseña;
    dialogo->ID_Empleado(empleado);
    // exec() blocks until the dialog hides itself; Unload then releases its reader.
    dialogo->exec();
    Unload(dialogo);
}

void ListaEmpleados::llenarMeseros(QPushButton* aceptar, QPushButton* cancelar)
{
    aceptar->setGeometry(twips::rect(0, 0, kAnchoBoton, kAltoBoton));
    cancelar->setGeometry(twips::rect(kAnchoBoton + kEntreBotones, 0, kAnchoBoton, kAltoBoton));
    FraBotones->resize(twips::toPixels(2 * kAnchoBoton + kEntreBotones), twips::toPixels(kAltoBoton));
    const auto meseros = AbrirRecordset(QStringLiteral("Vw_EmpleadosDisponibles"));
    // Emptied first, so a recordset that fails to open leaves an empty grid instead of the old
    // rows.
    sprEmpleados->setMaxRows(0);
    if (meseros)
        sprEmpleados->bind(*meseros);
    sprEmpleados->setGrayAreaBackColor(Qt::black);
    // Column 1 is the one empleadoDelRenglon reads as the ID.
    sprEmpleados->setColHidden(1, true);
    // Rows from 1 on and the font scale by MnAltoPantalla over 9000, and the header row keeps its
    // height. A MnAltoPantalla of 9000 leaves the sizes unchanged.
    const double escala = kalvo.MnAltoPantalla / 9000;
    for (int renglon = 1; renglon <= sprEmpleados->maxRows(); ++renglon)
        sprEmpleados->setRowHeight(renglon, static_cast<int>(sprEmpleados->rowHeight(0) * escala));
    QFont letra = sprEmpleados->font();
    letra.setPointSizeF(letra.pointSizeF() * escala);
    sprEmpleados->setFont(letra);
}

void ListaEmpleados::colocarMeseros(QWidget* forma)
{
    const int ancho = twips::fromPixels(forma->width());
    const int alto = twips::fromPixels(forma->height());
    lblTitulo->setGeometry(twips::rect(0, 0, ancho, kAltoTitulo));
    // The grid gets the form height less the foot frame and 800 twips, with a 250-twip right
    // margin.
    colocarLista(ancho, 250, alto - twips::fromPixels(FraBotones->height()) - 800);
    PlaceAtFoot(FraBotones, forma, 100);
    // Columns 2 and 4 get kAnchoUsuario and kAnchoTerminal; kColumnaNombre is passed apart, with
    // the view width.
    sprEmpleados->fitColWidths({{2, kAnchoUsuario}, {4, kAnchoTerminal}}, kColumnaNombre, sprEmpleados->viewWidth());
}

void ListaEmpleados::subirMeseros()
{
    sprEmpleados->scrollUp(kPasoMeseros);
}

void ListaEmpleados::bajarMeseros()
{
    sprEmpleados->scrollDown(kPasoMeseros);
}
