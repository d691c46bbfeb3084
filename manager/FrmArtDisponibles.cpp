/*
 * Shows a full-screen stock report with a list of sections on the left, a list of Vw_Existencias
 * products on the right and three exit buttons at the foot. Each list has a white strip at its
 * right edge holding its up and down arrows. Touching a section reloads the products for it, and
 * seccion_ remembers which filter is shown (0 for all). Touching a product asks for its stock on
 * the numeric keypad, writes it to Producto.Existencia and reloads that product's section. On
 * every resize the lists are placed first and their columns fitted second, so the fit works on the
 * new sizes.
 */
#include "manager/FrmArtDisponibles.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Literales.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/frmTecladoNumerico.h"
#include "core/EnteroDeCelda.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/ListaDeComandas.h"

#include <QScreen>

#include <algorithm>

namespace {

// Sizes of the design (twips).
constexpr int kAltoTitulo = 495;
// The sections list starts 120 twips from the left and is 4215 twips wide; the product list begins
// after the sections' 900-twip strip.
constexpr int kIzquierdaSecciones = 120;
constexpr int kArribaListas = 600;
constexpr int kAnchoSecciones = 4215;
constexpr int kLadoFlecha = 900;
constexpr int kSeparacion = 45;
// Every row, the header's too, one height.
constexpr int kAltoRenglon = 450;
constexpr double kPuntos = 12;

// The products list's columns, by position.
constexpr int kColumnaNombre = 1;
// Positions in Vw_Existencias as SELECT * returns it, so they follow the view's column order.
constexpr int kColumnaSeccion = 3;
constexpr int kColumnaProducto = 4;
// The sections list's first columns: the section's id and its name.
constexpr int kColumnaIdSeccion = 1;
// These positions follow Submenu's column order, read through sub.*.
constexpr int kColumnaNombreSeccion = 2;

// One arrow press scrolls the products 10 rows and the sections one row.
constexpr int kPasoProductos = 10;
constexpr int kPasoSecciones = 1;

// Both lists share one style: whole-row selection, no row headers, and one height for the header
// and every row.
Grid* lista(QWidget* forma, const char* nombre)
{
    auto* grid = new Grid(forma);
    grid->setObjectName(QLatin1String(nombre));
    grid->setRowHeadersVisible(false);
    grid->setBackColor(Qt::white);
    grid->setGrayAreaBackColor(Qt::black);
    grid->setSelectionKind(Grid::Selection::Row);
    grid->setFont(StationFont(QStringLiteral("Arial"), kPuntos));
    grid->setRowHeight(0, kAltoRenglon);
    grid->setRowHeight(GridBlock::kAll, kAltoRenglon);
    return grid;
}

QWidget* franja(QWidget* forma, const char* nombre)
{
    auto* marco = new QWidget(forma);
    marco->setObjectName(QLatin1String(nombre));
    SetBackColor(marco, Qt::white);
    return marco;
}

QPushButton* flecha(QWidget* forma, const char* nombre, bool arriba)
{
    QPushButton* boton = PictureButton(forma, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    boton->resize(twips::toPixels(kLadoFlecha), twips::toPixels(kLadoFlecha));
    return boton;
}

// The rows of `sql` in the list, bound; none when they cannot be read (reported).
void llenar(Grid* grid, const QString& sql)
{
    const auto filas = AbrirRecordset(sql);
    // The list is emptied before binding, so a statement that cannot be read leaves no old rows
    // behind.
    grid->setMaxRows(0);
    if (filas)
        grid->bind(*filas);
}

// The list with its strip at its right edge, the up arrow at the strip's top
// and the down arrow level with the list's bottom.
void colocar(Grid* grid, QWidget* strip, QPushButton* arriba, QPushButton* abajo, int izquierda, int ancho, int alto)
{
    grid->setGeometry(twips::rect(izquierda, kArribaListas, ancho, alto));
    // For the sections list, 120 + 4215 puts the strip at 4335; the product list then starts at
    // 120 + 4215 + 900 = 5235, right where that strip ends.
    const int derecha = izquierda + ancho;
    strip->setGeometry(twips::rect(derecha, kArribaListas, kLadoFlecha, alto));
    arriba->move(twips::toPixels(derecha), twips::toPixels(kArribaListas));
    // The down arrow's top is 900 twips above the list's bottom, so the arrow ends level with it.
    abajo->move(twips::toPixels(derecha), twips::toPixels(kArribaListas + alto - kLadoFlecha));
    // The arrows are raised so they stay above the strip, whatever order the widgets were created
    // in.
    arriba->raise();
    abajo->raise();
}

} // namespace

FrmArtDisponibles::FrmArtDisponibles()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      lblTitulo(new QLabel(QStringLiteral("ARTICULOS DISPONIBLES"), this)),
      sprCategorias(lista(this, "sprCategorias")),
      fraScrollCat(franja(this, "fraScrollCat")),
      cmdArribacat(flecha(this, "cmdArribacat", true)),
      cmdAbajoCat(flecha(this, "cmdAbajoCat", false)),
      sprDatos(lista(this, "sprDatos")),
      FraScroll(franja(this, "FraScroll")),
      cmdArriba(flecha(this, "cmdArriba", true)),
      cmdAbajo(flecha(this, "cmdAbajo", false)),
      FraBotones(new QWidget(this)),
      cmdCancelar(BotonDeBarra(QStringLiteral("Utilerias"), FraBotones, "cmdCancelar", QColor(128, 128, 255), 0)),
      cmdLista(BotonDeBarra(QStringLiteral("Lista de mesas"), FraBotones, "cmdLista", QColor(255, 255, 128), 0)),
      cmdSalir(BotonDeBarra(QStringLiteral("Salir"), FraBotones, "cmdSalir", QColor(255, 81, 171), 0)),
      UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmArtDisponibles"));
    setWindowTitle(QStringLiteral("Reporte de artículos disponibles"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 15.75, true));
    SetForeColor(lblTitulo, Qt::white);
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    const QList<QPushButton*> botones{cmdCancelar, cmdLista, cmdSalir};
    // Three buttons, each followed by a 45-twip gap, plus one more gap at the start:
    // 3·(kAnchoBotonBarra + 45) + 45 twips.
    const int anchoBotones = static_cast<int>(botones.size()) * (kAnchoBotonBarra + kSeparacion) + kSeparacion;
    FraBotones->resize(twips::toPixels(anchoBotones), twips::toPixels(kAltoBotonBarra + 2 * kSeparacion));
    PlaceButtonRow(botones, anchoBotones / 2, kSeparacion, kSeparacion);

    // "Utilerias" and "Lista de mesas" open their screen before this one is unloaded; "Salir"
    // hands this window to SalirSistema.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        pantallas::funciones();
        Unload(this);
    });
    connect(cmdLista, &QPushButton::clicked, this, [this] {
        ListaMesas();
        Unload(this);
    });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { SalirSistema(this, true); });
    connect(cmdArribacat, &QPushButton::clicked, this, [this] { sprCategorias->scrollUp(kPasoSecciones); });
    connect(cmdAbajoCat, &QPushButton::clicked, this, [this] { sprCategorias->scrollDown(kPasoSecciones); });
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprDatos->scrollUp(kPasoProductos); });
    connect(cmdAbajo, &QPushButton::clicked, this, [this] { sprDatos->scrollDown(kPasoProductos); });
    connect(sprCategorias, &Grid::Click, this, &FrmArtDisponibles::sprCategorias_Click);
    connect(sprDatos, &Grid::Click, this, &FrmArtDisponibles::sprDatos_Click);

    // Load
    PaintTeal(this);
    PaintTeal(FraBotones);
    // The lists at their size before their columns are fitted to it.
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
    colocarListas();
    // Only sections with at least one product pass the join on productosxsubmenu; distinct keeps a
    // section with several products to one row, sorted by name.
    llenar(sprCategorias, QStringLiteral("SELECT distinct sub.* FROM Submenu sub, productosxsubmenu pxs where "
                                         "pxs.id_submenu = sub.id_submenu ORDER BY Nombre_Submenu"));
    LlenarExistencias(0);  // fits the columns of both lists
    JoinClock(*UsrInactivo, this);
}

void FrmArtDisponibles::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
}

void FrmArtDisponibles::LlenarExistencias(qint16 seccion)
{
    seccion_ = seccion;
    // Section 0 lists every product; any other filters on Id_Categoria: 7, for example, gives "...
    // WHERE Id_Categoria = 7 ORDER BY Nombre_Cuenta".
    llenar(sprDatos, seccion == 0 ? QStringLiteral("SELECT * FROM Vw_Existencias ORDER BY Nombre_Cuenta")
                                  : "SELECT * FROM Vw_Existencias WHERE Id_Categoria = " + NumeroSQL(seccion)
                                        + " ORDER BY Nombre_Cuenta");
    acomodarColumnas();
}

void FrmArtDisponibles::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarListas();
    acomodarColumnas();
}

void FrmArtDisponibles::colocarListas()
{
    const int ancho = twips::fromPixels(width());
    // List height is the window height less the button bar less 800 twips.
    const int altoListas = twips::fromPixels(height()) - twips::fromPixels(FraBotones->height()) - 800;
    lblTitulo->setGeometry(twips::rect(0, 0, ancho, kAltoTitulo));
    colocar(sprCategorias, fraScrollCat, cmdArribacat, cmdAbajoCat, kIzquierdaSecciones, kAnchoSecciones, altoListas);
    // The products take the width left after two strips, the sections list and 250 twips: on a
    // window 15360 twips wide, 15360 − 1800 − 4215 − 250 = 9095, so the product strip ends at 5235
    // + 9095 + 900 = 15230.
    colocar(sprDatos, FraScroll, cmdArriba, cmdAbajo, kIzquierdaSecciones + kAnchoSecciones + kLadoFlecha,
            ancho - 2 * kLadoFlecha - kAnchoSecciones - 250, altoListas);
    PlaceAtFoot(FraBotones, this, 0);
}

// Both lists show every column of their rows within their view, each
// name taking what the other columns leave.
void FrmArtDisponibles::acomodarColumnas()
{
    sprCategorias->fitColsToView(kColumnaNombreSeccion);
    sprDatos->fitColsToView(kColumnaNombre);
}

void FrmArtDisponibles::sprCategorias_Click(int, int renglon)
{
    // A row below 1, such as the header's 0, does nothing.
    if (renglon < 1)
        return;
    // A section cell that is not a whole number leaves the list as it is.
    if (const std::optional<qint16> seccion = EnteroDeCelda<qint16>(sprCategorias->text(kColumnaIdSeccion, renglon)))
        LlenarExistencias(*seccion);
}

// The stock typed for the touched product, then its section. A row without
// a product key asks nothing; one without a section keeps the list it is in.
void FrmArtDisponibles::sprDatos_Click(int columna, int renglon)
{
    if (renglon < 1)
        return;
    const std::optional<qint32> producto = EnteroDeCelda<qint32>(sprDatos->text(kColumnaProducto, renglon));
    if (!producto)
        return;
    // Column 0 is raised to 1, so a real cell becomes active.
    sprDatos->setActiveCell(std::max(columna, 1), renglon);
    frmTecladoNumerico& teclado = forms::get<frmTecladoNumerico>();
    teclado.MsTituloForma = "Ingrese la cantidad de " + sprDatos->text(kColumnaNombre, renglon);
    teclado.cmdDesc->show();
    teclado.exec();
    // Both answers are read before the keypad form is unloaded.
    const bool cancelado = teclado.Cancelado();
    const qint32 existencia = teclado.MnDato;
    forms::unload<frmTecladoNumerico>();
    if (cancelado)
        return;
    // The typed quantity replaces the stored stock; it is not added to it.
    ActualizarTabla(QStringLiteral("Producto"), "Existencia=" + NumeroSQL(existencia),
                    "Id_Producto=" + NumeroSQL(*producto));
    // Reloads the touched product's own section; a section cell that cannot be read keeps
    // seccion_, the filter already shown.
    LlenarExistencias(EnteroDeCelda<qint16>(sprDatos->text(kColumnaSeccion, renglon)).value_or(seccion_));
}
