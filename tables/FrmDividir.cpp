/*
 * Builds the split dialog in code: two four-column grids, each showing only its name column, with
 * move, scroll, accept and cancel buttons placed in twips. Llenar_Cuenta remembers the order's key
 * and fills the left grid. ">" and "<" move the selected rows between the grids. Aceptar collects
 * the right grid's folios and names and passes them to DividirCuenta, and the dialog unloads only
 * when the split succeeds.
 */
#include "tables/FrmDividir.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tables/Cuentas.h"

#include <initializer_list>

namespace {

// Sizes of the design (twips).
constexpr int kAncho = 9240;
constexpr int kAlto = 6360;
constexpr int kArriba = 120;
constexpr int kAnchoGrid = 3480;
constexpr int kAltoGrid = 4920;
constexpr int kLadoFlecha = 540;
constexpr int kIzquierda = 120;
constexpr int kIzquierda1 = 4980;
constexpr int kAnchoMover = 600;
constexpr int kColumnas = 4;
constexpr int kColumnaNombre = 2;

// Sets each grid to four columns, hides every one but the name column, and puts the title in row 0
// of that column.
Grid* grid(QWidget* padre, const char* nombre, const QString& titulo, int izquierda)
{
    auto* lista = new Grid(padre);
    lista->setObjectName(QLatin1String(nombre));
    lista->setGeometry(twips::rect(izquierda, kArriba, kAnchoGrid, kAltoGrid));
    lista->setRowHeadersVisible(false);
    lista->setSelectionKind(Grid::Selection::MultiRow);
    lista->setFont(StationFont(QStringLiteral("Arial"), 11));
    lista->setMaxCols(kColumnas);
    lista->setText(kColumnaNombre, 0, titulo);
    for (int col = 1; col <= kColumnas; ++col)
        lista->setColHidden(col, col != kColumnaNombre);
    lista->fitColsToView(kColumnaNombre);
    return lista;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, int izquierda, int arriba)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->setGeometry(twips::rect(izquierda, arriba, kAnchoMover, kAnchoMover));
    button->setFont(StationFont(QStringLiteral("Arial"), 14, true));
    button->setAutoDefault(false);
    return button;
}

QPushButton* imagen(QWidget* padre, const char* nombre, const QIcon& picture, const QString& tip, const QRect& lugar)
{
    QPushButton* button = PictureButton(padre, nombre, picture, tip);
    button->setGeometry(lugar);
    button->setAutoDefault(false);
    return button;
}

QPushButton* flecha(QWidget* padre, const char* nombre, bool arriba, int izquierda)
{
    return imagen(padre, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo",
                  twips::rect(izquierda, arriba ? kArriba : kArriba + kAltoGrid - kLadoFlecha, kLadoFlecha, kLadoFlecha));
}

// Moves the selected rows of `origen` to the end of `destino`, in the order of their selection blocks.
void mover(Grid* origen, Grid* destino)
{
    // The selection blocks are read again on every pass, because deleting a row shifts the rows
    // below it up.
    while (origen->maxRows() > 0) {
        const QList<GridBlock> bloques = origen->selectionBlocks();
        if (bloques.isEmpty())
            return;
        const int renglon = bloques.first().row;
        // A block starting outside rows 1..maxRows (such as the heading row 0) would never be
        // deleted and would repeat forever, so the selection is cleared and the loop stops.
        if (renglon < 1 || renglon > origen->maxRows()) {
            origen->clearSelection();
            return;
        }
        const int nuevo = destino->maxRows() + 1;
        destino->setMaxRows(nuevo);
        // All four columns are copied, including the hidden folio, package folio and package flag
        // that cmdAceptar_Click reads later.
        for (int col = 1; col <= kColumnas; ++col)
            destino->setValue(col, nuevo, origen->value(col, renglon));
        origen->deleteRows(renglon, 1);
    }
}

// The names across each list's view, clear of its vertical scroll bar, in
// smaller letters when one is wider.
void acomodar(std::initializer_list<Grid*> listas)
{
    for (Grid* lista : listas)
        lista->fitColsToView(kColumnaNombre);
}

} // namespace

FrmDividir::FrmDividir()
    : Form<QDialog>(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                 | Qt::WindowCloseButtonHint)
    , sprCuenta(grid(this, "sprCuenta", QStringLiteral("Cuenta"), kIzquierda))
    , sprCuenta1(grid(this, "sprCuenta1", QStringLiteral("Nueva cuenta"), kIzquierda1))
    , cmdAgregar(boton(this, "cmdAgregar", QStringLiteral(">"), kIzquierda + kAnchoGrid + kLadoFlecha + 120, 1800))
    , cmdQuitar(boton(this, "cmdQuitar", QStringLiteral("<"), kIzquierda + kAnchoGrid + kLadoFlecha + 120, 2700))
    , cmdArriba(flecha(this, "cmdArriba", true, kIzquierda + kAnchoGrid))
    , CmdAbajo(flecha(this, "CmdAbajo", false, kIzquierda + kAnchoGrid))
    , cmdArriba1(flecha(this, "cmdArriba1", true, kIzquierda1 + kAnchoGrid))
    , CmdAbajo1(flecha(this, "CmdAbajo1", false, kIzquierda1 + kAnchoGrid))
    , cmdAceptar(imagen(this, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar"),
                        twips::rect(kAncho / 2 - 1500, kArriba + kAltoGrid + 240, 1200, 900)))
    , cmdCancelar(imagen(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar"),
                         twips::rect(kAncho / 2 + 300, kArriba + kAltoGrid + 240, 1200, 900)))
{
    setObjectName(QStringLiteral("FrmDividir"));
    setWindowTitle(QStringLiteral("Dividir cuenta"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    setCancelButton(cmdCancelar);

    connect(cmdAgregar, &QPushButton::clicked, this, [this] {
        mover(sprCuenta, sprCuenta1);
        acomodar({sprCuenta, sprCuenta1});
    });
    connect(cmdQuitar, &QPushButton::clicked, this, [this] {
        mover(sprCuenta1, sprCuenta);
        acomodar({sprCuenta, sprCuenta1});
    });
    // Each arrow pages its list one row at a time.
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprCuenta->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprCuenta->scrollDown(1); });
    connect(cmdArriba1, &QPushButton::clicked, this, [this] { sprCuenta1->scrollUp(1); });
    connect(CmdAbajo1, &QPushButton::clicked, this, [this] { sprCuenta1->scrollDown(1); });
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmDividir::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });

    // Load
    PaintTeal(this);
}

void FrmDividir::Llenar_Cuenta(const ClaveCuenta& clave)
{
    MnComanda = clave.folio;
    MnControl = clave.control;
    // Only lines with no ID_Paquete, or that are packages themselves, are listed. A package's
    // articles are not listed separately, since DividirCuenta moves them along with the package
    // line. Cancelled lines (with an ID_Tipo_Anulacion) are excluded.
    const auto lineas = AbrirRecordset(
        "SELECT ID_ProductosXCuenta,Nombre_Cuenta,Id_Paquete,Paquete FROM ProductosXCuenta,Producto WHERE (id_paquete "
        "is null or paquete=1) and ProductosXCuenta.ID_Producto=Producto.ID_Producto AND "
        + CondicionCuenta(clave) + " AND ID_Tipo_Anulacion IS NULL ORDER BY ID_Paquete,ID_ProductosXCuenta");
    // The grid is emptied before the query result is checked, so a failed query leaves an empty
    // list instead of a previous account's lines.
    sprCuenta->setMaxRows(0);
    if (!lineas)
        return;  // reported: nothing to move
    for (const auto& fila : lineas->rows()) {
        const int renglon = sprCuenta->maxRows() + 1;
        sprCuenta->setMaxRows(renglon);
        for (int col = 1; col <= kColumnas; ++col)
            sprCuenta->setValue(col, renglon, fila[col - 1]);
    }
    acomodar({sprCuenta});
}

void FrmDividir::cmdAceptar_Click()
{
    QList<LineaDeCuenta> lineas;
    for (int renglon = 1; renglon <= sprCuenta1->maxRows(); ++renglon)
        lineas.append({static_cast<qint32>(sprCuenta1->value(1, renglon).toLongLong()),
                       sprCuenta1->text(kColumnaNombre, renglon)});
    if (!DividirCuenta({MnComanda, MnControl}, lineas))
        return;  // nothing was kept: the lines stay as they were chosen
    Unload(this);
}
