/*
 * Lays out a single-list full screen on a form it does not own: a title, a grid, up and down
 * arrows with a white strip between them, a button bar centred at the foot, and an inactivity
 * clock. A derived screen creates its buttons with boton in display order, calls cargar in its
 * load, and fills the grid with llenarLista. colocarLista and colocarBotones serve its resize
 * handling. All measures are kept in twips and turned into pixels at each placement.
 */
#include "tables/ListaDeMantenimiento.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/ListaDeComandas.h"

#include <QScreen>

namespace {

constexpr int kAltoTitulo = 495;
constexpr int kEntreTituloYLista = 25;
constexpr int kLadoFlecha = 900;
constexpr int kSeparacion = 45;
// Rows and text grow with the layout's screen, as every list of the station.
constexpr double kEscala = twips::kScreenHeight / 9000.0;
constexpr double kPuntos = 10;

// The arrow is a square of kLadoFlecha twips; colocarLista places it later.
QPushButton* flecha(QWidget* forma, const char* nombre, bool arriba)
{
    QPushButton* button = PictureButton(forma, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    button->resize(twips::toPixels(kLadoFlecha), twips::toPixels(kLadoFlecha));
    return button;
}

} // namespace

ListaDeMantenimiento::ListaDeMantenimiento(QWidget* forma, const QString& titulo)
    : lblTitulo(new QLabel(titulo, forma)),
      sprMesas(new Grid(forma)),
      cmdArriba(nullptr),
      CmdAbajo(nullptr),
      FraScroll(new QWidget(forma)),
      FraBotones(new QWidget(forma)),
      UsrInactivo(new RelojInactividad(forma)),
      forma_(forma)
{
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 15.75, true));
    SetForeColor(lblTitulo, Qt::white);
    sprMesas->setObjectName(QStringLiteral("sprMesas"));
    sprMesas->setRowHeadersVisible(false);
    sprMesas->setBackColor(Qt::white);  // the area past the rows goes black
    sprMesas->setSelectionKind(Grid::Selection::Row);
    sprMesas->setFont(StationFont(QStringLiteral("Arial"), kPuntos));
    FraScroll->setObjectName(QStringLiteral("FraScroll"));
    SetBackColor(FraScroll, Qt::white);
    // The arrows lie over the strip.
    cmdArriba = flecha(forma, "cmdArriba", true);
    CmdAbajo = flecha(forma, "CmdAbajo", false);
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
}

QPushButton* ListaDeMantenimiento::boton(const QString& texto, const char* nombre, const QColor& color)
{
    QPushButton* button = BotonDeBarra(texto, FraBotones, nombre, color, 0);
    // Buttons are kept in creation order for colocarBotones.
    botones_ << button;
    return button;
}

void ListaDeMantenimiento::conectarSalidas(QPushButton* listaMesas, QPushButton* utilerias, QPushButton* salir)
{
    // The lambdas capture the form pointer rather than this, and use the form as their connection
    // context.
    QWidget* forma = forma_;
    QObject::connect(listaMesas, &QPushButton::clicked, forma, [forma] {
        // The open-tables list is called first, and this screen unloads afterwards.
        ListaMesas();
        Unload(forma);
    });
    QObject::connect(utilerias, &QPushButton::clicked, forma, [forma] {
        pantallas::funciones();
        Unload(forma);
    });
    // Salir does not unload here; the form is passed on to SalirSistema.
    QObject::connect(salir, &QPushButton::clicked, forma, [forma] { SalirSistema(forma, true); });
}

void ListaDeMantenimiento::cargar()
{
    PaintTeal(forma_);
    PaintTeal(FraBotones);
    JoinClock(*UsrInactivo, forma_);
    // The first size comes from the station's screen size in twips. mostrar later sets the real
    // geometry.
    forma_->resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void ListaDeMantenimiento::mostrar()
{
    // The geometry is set to the screen the form is on before it goes full screen.
    forma_->setGeometry(forma_->screen()->geometry());
    forma_->showFullScreen();
}

void ListaDeMantenimiento::colocarBotones()
{
    // For example, three buttons give 3*(1395+45)+45 = 4365 twips wide, and the bar is 915+90 =
    // 1005 high.
    const int ancho = static_cast<int>(botones_.size()) * (kAnchoBotonBarra + kSeparacion) + kSeparacion;
    FraBotones->resize(twips::toPixels(ancho), twips::toPixels(kAltoBotonBarra + 2 * kSeparacion));
    // The row is centred on half the bar's width, with kSeparacion as both the top margin and the
    // gap.
    PlaceButtonRow(botones_, ancho / 2, kSeparacion, kSeparacion);
    PlaceAtFoot(FraBotones, forma_, 25);
}

void ListaDeMantenimiento::llenarLista(const QString& sql, const QStringList& encabezados)
{
    const auto filas = AbrirRecordset(sql);
    // Old rows are cleared first. A failed query binds an empty recordset with the headings, so
    // the columns still show.
    sprMesas->setMaxRows(0);
    sprMesas->bind(filas ? *filas : db::Recordset(encabezados, {}));
    sprMesas->unbind();
    // Headings go into row 0 only for columns that exist; extra headings are dropped.
    for (int col = 1; col <= encabezados.size() && col <= sprMesas->maxCols(); ++col)
        sprMesas->setText(col, 0, encabezados[col - 1]);
    sprMesas->setGrayAreaBackColor(Qt::black);
    // The data rows take the heading row's height times kEscala.
    const int alto = static_cast<int>(sprMesas->rowHeight(0) * kEscala);
    for (int renglon = 1; renglon <= sprMesas->maxRows(); ++renglon)
        sprMesas->setRowHeight(renglon, alto);
    // From the list's own size each time, so a refill does not grow it again.
    sprMesas->setFont(StationFont(QStringLiteral("Arial"), kPuntos * kEscala));
    // The first row is the touched one until another is touched.
    if (sprMesas->maxRows() > 0)
        sprMesas->setActiveCell(1, 1);
}

// For example, anchoForma 15360 with margen 325 gives a grid 15360-325-900 = 14135 twips wide, and
// the arrows start at x 14135. The lower arrow's top is at 520+alto-900.
void ListaDeMantenimiento::colocarLista(int anchoForma, int alto, int margen)
{
    const int anchoGrid = anchoForma - margen - kLadoFlecha;
    sprMesas->setGeometry(twips::rect(0, kAltoTitulo + kEntreTituloYLista, anchoGrid, alto));
    const int arriba = kAltoTitulo + kEntreTituloYLista;
    lblTitulo->setGeometry(twips::rect(0, 0, anchoForma, kAltoTitulo));
    cmdArriba->move(twips::toPixels(anchoGrid), twips::toPixels(arriba));
    CmdAbajo->move(twips::toPixels(anchoGrid), twips::toPixels(arriba + alto - kLadoFlecha));
    FraScroll->setGeometry(twips::rect(anchoGrid, arriba, kLadoFlecha, alto - kLadoFlecha));
    // The arrows are raised so they stay above the strip they overlap.
    cmdArriba->raise();
    CmdAbajo->raise();
}

void ListaDeMantenimiento::colocarFlechas(int izquierda)
{
    // Only x changes; each piece keeps its current y.
    for (QWidget* pieza : {static_cast<QWidget*>(cmdArriba), static_cast<QWidget*>(CmdAbajo), FraScroll})
        pieza->move(twips::toPixels(izquierda), pieza->y());
}

void ListaDeMantenimiento::ajustarColumnas()
{
    for (int col = 1; col <= sprMesas->maxCols(); ++col)
        sprMesas->fitColWidth(col);
}

int ListaDeMantenimiento::renglonElegido() const
{
    // Row 0 is the heading row, so an active row under 1, or an empty grid, means no row is
    // chosen.
    const int renglon = sprMesas->activeRow();
    return sprMesas->maxRows() < 1 || renglon < 1 ? 0 : renglon;
}
