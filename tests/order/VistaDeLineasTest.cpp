// The order-line grid drawn change by change: after each change it shows
// what a whole new drawing of the same lines shows, its columns as wide;
// and every amount reads whole, the text column giving way beside a wide one.

#include "order/LineasComanda.h"
#include "order/VistaDeLineas.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "TextosDeGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace lineas;

namespace {

// Row height every test grid starts with; the first test later checks that a note with row marks
// ends up taller than this.
constexpr int kAltoRenglon = 300;

// As the order screen sets its grid up.
std::unique_ptr<Grid> gridDeComanda()
{
    // Both the grid under test and each freshly drawn comparison grid come from here, so any
    // difference between them comes from the drawing, not from the setup.
    auto grid = std::make_unique<Grid>();
    // 3975 by 8100 twips turned into pixels, so the grid's view width, which the second test caps
    // the visible columns by, follows from this size.
    grid->resize(twips::toPixels(3975), twips::toPixels(8100));
    grid->setFont(QFont(QStringLiteral("Arial"), 12));
    grid->setRowHeight(GridBlock::kAll, kAltoRenglon);
    // Only the price column is a currency column; the other columns hold plain text.
    grid->setCurrencyCells(GridBlock::cols(kPrecio, kPrecio));
    return grid;
}

// Builds one order line; a course header (kEncabezadoTiempo) gets only type, text, mark and
// course, with no folio, price, state, group or net.
LineaComanda linea(const QString& tipo, const QString& texto, Marca marca = Marca::Ninguna)
{
    LineaComanda nueva;
    nueva.tipo = tipo;
    nueva.texto = texto;
    nueva.marca = marca;
    if (tipo != kEncabezadoTiempo) {
        // An unmarked line gets folio 0 and a marked one folio 500, so a line with Marca::Ninguna
        // reads as one that has no folio yet, which the "a new line gets its folio" step then
        // gives it.
        nueva.folio = marca == Marca::Ninguna ? 0 : 500;
        nueva.identificador = 7;
        nueva.precio = Currency::fromDouble(12.5);
        // Only a held line (Marca::Retenida) carries the kRetenido state; every other line has an
        // empty state.
        nueva.estado = marca == Marca::Retenida ? kRetenido : QString();
        nueva.grupo = 2;
        nueva.neto = Currency::fromDouble(10.78);
    }
    // Set for headers too, so every line built here sits in course 1.
    nueva.tiempo = 1;
    return nueva;
}

// A change of a line's price.
std::function<void(LineaComanda&)> precio(double importe)
{
    // The same change serves lineas.cambiar and, called directly, a line under construction
    // (conPrecio), so a price is set the same way in both paths.
    return [importe](LineaComanda& cambiada) { cambiada.precio = Currency::fromDouble(importe); };
}

// A "Vino" product whose price is set wide or narrow; the steps use it to put the widest price at
// the top.
LineaComanda conPrecio(double importe)
{
    LineaComanda nueva = linea(kProducto, QStringLiteral("Vino"));
    precio(importe)(nueva);
    return nueva;
}

LineaComanda notaTecleada(const QString& texto)
{
    LineaComanda nota = linea(kNota, texto);
    // Flagged modificadorNuevo so that the note counts as typed, and the long text is what makes
    // it too wide in its step.
    nota.modificadorNuevo = true;
    return nota;
}

// A saved note whose text carries the <2> and <3> markers and whose marcasDeRenglon is set; the
// first test expects its row to be taller than kAltoRenglon.
LineaComanda notaConMarcas(int marcas)
{
    LineaComanda nota = linea(kNota, QStringLiteral("   NOTA <2> CON <3> RENGLONES"), Marca::NotaGuardada);
    nota.marcasDeRenglon = marcas;
    return nota;
}

// Where two grids differ, cell by cell; empty when they show the same.
QString diferencia(const Grid& dibujado, const Grid& entero)
{
    // The row count is compared first because the loops below walk the rows of both grids by
    // index; with 5 drawn rows against 6, only "rows 5, drawn whole 6" comes back.
    if (dibujado.maxRows() != entero.maxRows())
        return QStringLiteral("rows %1, drawn whole %2").arg(dibujado.maxRows()).arg(entero.maxRows());
    // Rows and columns are numbered from 1; each row is checked for height, then selection, then
    // each cell's text, colour and font, and only the first difference found is returned.
    for (int renglon = 1; renglon <= entero.maxRows(); ++renglon) {
        const QString donde = QStringLiteral("row %1: ").arg(renglon);
        if (dibujado.rowHeight(renglon) != entero.rowHeight(renglon))
            return donde + QStringLiteral("height %1, drawn whole %2")
                               .arg(dibujado.rowHeight(renglon))
                               .arg(entero.rowHeight(renglon));
        if (dibujado.isRowSelected(renglon) != entero.isRowSelected(renglon))
            return donde + QStringLiteral("selected %1").arg(dibujado.isRowSelected(renglon));
        for (int columna = 1; columna <= kColumnas; ++columna) {
            const QString celda = donde + QStringLiteral("column %1: ").arg(columna);
            if (dibujado.text(columna, renglon) != entero.text(columna, renglon))
                return celda + QStringLiteral("\"%1\", drawn whole \"%2\"")
                                   .arg(dibujado.text(columna, renglon), entero.text(columna, renglon));
            if (dibujado.foreColor(columna, renglon) != entero.foreColor(columna, renglon))
                return celda + QStringLiteral("colour %1, drawn whole %2")
                                   .arg(dibujado.foreColor(columna, renglon).name(),
                                        entero.foreColor(columna, renglon).name());
            if (dibujado.cellFont(columna, renglon) != entero.cellFont(columna, renglon))
                return celda + QStringLiteral("font of %1 points, drawn whole %2")
                                   .arg(dibujado.cellFont(columna, renglon).pointSizeF())
                                   .arg(entero.cellFont(columna, renglon).pointSizeF());
        }
    }
    // Column widths are compared only for columns the whole drawing shows; a hidden column's width
    // is not checked.
    for (int columna = 1; columna <= kColumnas; ++columna)
        if (!entero.isColHidden(columna) && dibujado.colWidth(columna) != entero.colWidth(columna))
            return QStringLiteral("column %1: %2 twips wide, drawn whole %3")
                .arg(columna)
                .arg(dibujado.colWidth(columna))
                .arg(entero.colWidth(columna));
    if (dibujado.selectionBlocks() != entero.selectionBlocks())
        return QStringLiteral("the selected runs differ");
    // The message gives each active cell as (column, row).
    if (dibujado.activeRow() != entero.activeRow() || dibujado.activeCol() != entero.activeCol())
        return QStringLiteral("active cell (%1, %2), drawn whole (%3, %4)")
            .arg(dibujado.activeCol())
            .arg(dibujado.activeRow())
            .arg(entero.activeCol())
            .arg(entero.activeRow());
    return {};
}

// The same lines, drawn whole on a grid of their own.
std::string comoDibujadoEntero(const Grid& dibujado, const LineasDeComanda& lineas)
{
    // The second view is given a copy of the lines, so drawing it whole never goes through the
    // lines and view that the test keeps changing.
    LineasDeComanda copia = lineas;
    const std::unique_ptr<Grid> entero = gridDeComanda();
    VistaDeLineas vista(entero.get(), copia);
    // The whole drawing at once; the grid under test never gets mostrar and is kept current only
    // by the changes made to lineas.
    vista.mostrar();
    // An empty string means both grids show the same, and EXPECT_EQ against "" prints the first
    // difference when they do not.
    return diferencia(dibujado, *entero).toStdString();
}

} // namespace

// Row numbers follow the inserts and removals: the first load gives 7 rows, the modifier inserted
// at row 5 and the added line give 9, and the note inserted at row 8 gives 10, with "Paquete" at 9
// and "Sopa" at 10, which are the rows the later steps change.
TEST(VistaDeLineas, EachChangeDrawnAloneLeavesTheGridAsADrawingOfEveryLine)
{
    const std::unique_ptr<Grid> grid = gridDeComanda();
    LineasDeComanda lineas;
    VistaDeLineas vista(grid.get(), lineas);
    const QString largo = QStringLiteral("UNA NOTA TECLEADA MUY LARGA QUE NO CABE");

    const struct {
        const char* caso;
        std::function<void()> cambio;
    } pasos[] = {
        {"an account loaded",
         [&] {
             // The loaded account mixes sent, held and unmarked lines, a note with marks, a course
             // header, a product with notes, a modifier and a package.
             lineas.cargar({linea(kProducto, "Guacamole", Marca::Enviada), notaConMarcas(3),
                            linea(kEncabezadoTiempo, "Tiempo 2"), linea(kProductoConNotas, "Arrachera"),
                            linea(kModificador, "Termino medio"), linea(kProducto, "Pescado", Marca::Retenida),
                            linea(kPaquete, "Paquete")});
         }},
        {"two runs selected", [&] { lineas.seleccionar(4, 6, true); }},
        {"a product's group", [&] { lineas.seleccionarConSuGrupo(1, true); }},
        {"the active row", [&] { lineas.activar(6); }},
        {"a modifier inserted inside a run", [&] { lineas.insertar(5, linea(kModificador, "Sin sal")); }},
        {"a line added", [&] { lineas.agregar(linea(kArticulo, "Sopa")); }},
        {"a typed note too wide", [&] { lineas.insertar(8, notaTecleada(largo)); }},
        {"the wide note shortened", [&] { lineas.cambiar(8, [](LineaComanda& l) { l.texto = "CORTA"; }); }},
        {"the note widened again", [&] { lineas.cambiar(8, [&](LineaComanda& l) { l.texto = largo; }); }},
        {"a sent line no longer sent", [&] { lineas.cambiar(1, [](LineaComanda& l) { l.marca = Marca::Ninguna; }); }},
        {"a held line sent", [&] { lineas.cambiar(7, [](LineaComanda& l) { l.marca = Marca::Enviada; }); }},
        {"a note with marks rewritten", [&] { lineas.cambiar(2, [](LineaComanda& l) { l.texto += " <4>"; }); }},
        {"a line become a course header",
         [&] { lineas.cambiar(10, [](LineaComanda& l) { l = linea(kEncabezadoTiempo, "Tiempo 3"); }); }},
        {"a new line gets its folio", [&] { lineas.cambiar(9, [](LineaComanda& l) { l.folio = 900; }); }},
        {"a price wider than its column", [&] { lineas.cambiar(4, precio(99999.99)); }},
        {"a wider one inserted at the top", [&] { lineas.insertar(1, conPrecio(1234567.89)); }},
        {"the widest price made narrow", [&] { lineas.cambiar(1, precio(12.5)); }},
        {"the widest price back", [&] { lineas.cambiar(1, precio(1234567.89)); }},
        {"the widest line removed", [&] { lineas.quitar(1); }},
        {"the last wide price made narrow", [&] { lineas.cambiar(4, precio(12.5)); }},
        {"rows removed across a run and the active row", [&] { lineas.quitar(5, 3); }},
        {"a row let go", [&] { lineas.seleccionar(4, 4, false); }},
        {"the selection cleared", [&] { lineas.limpiarSeleccion(); }},
        {"the last row removed", [&] { lineas.quitar(lineas.renglones()); }},
        {"the last price made wide", [&] { lineas.cambiar(6, precio(99999.99)); }},
        {"two rows removed at once, the wide price on the second", [&] { lineas.quitar(5, 2); }},
        {"another account loaded",
         [&] { lineas.cargar({notaConMarcas(2), linea(kProducto, "Cerveza", Marca::Retenida)}); }},
        {"a line inserted at the top", [&] { lineas.insertar(1, linea(kProducto, "Agua")); }},
        {"a product's group again", [&] { lineas.seleccionarConSuGrupo(1, true); }},
    };
    // Each step is applied to the same lines and then checked against a whole new drawing, so a
    // fault shows at the first step that causes it, named by SCOPED_TRACE.
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.caso);
        paso.cambio();
        EXPECT_EQ(comoDibujadoEntero(*grid, lineas), "");
    }
    // After the last load and the insert at the top there are 3 rows: "Agua", then the note with 2
    // marks, then "Cerveza".
    EXPECT_EQ(grid->maxRows(), 3);
    EXPECT_GT(grid->rowHeight(2), kAltoRenglon) << "a note's marks make its row taller";
    EXPECT_EQ(grid->selectionBlocks().size(), 1);
    EXPECT_EQ(grid->activeRow(), 1);
}

// A name that reads whole in the text column at its design width, 21 units
// of 120 twips, beside a line whose amount needs more than the price
// column's 8.12 units: the price column widens, the text column gives way
// and the name takes smaller letters, so every text reads whole within the
// grid's view; the preparation times, a new line's net price among them,
// show in the prices' place as wide. Without the wide line the design comes back.
TEST(VistaDeLineas, AWideAmountWidensItsColumnAndTheTextColumnGivesWay)
{
    // A single grid and view through all the steps; as in the first test, the view only follows
    // the changes made to lineas.
    const std::unique_ptr<Grid> grid = gridDeComanda();
    LineasDeComanda lineas;
    VistaDeLineas vista(grid.get(), lineas);
    // A name that fits whole in the text column at its design width, so only the wide line added
    // later can make the column give way.
    lineas.cargar({linea(kProducto, "Aguachile de camarón")});
    LineaComanda caro = linea(kProducto, "Vino");
    // A price of 99,999.99 needs more than the price column's design width, so adding this line
    // forces the column to widen.
    caro.precio = Currency::fromDouble(99999.99);
    // The net is set wide as well, so that when the times take the prices' place the column still
    // needs the same room.
    caro.neto = Currency::fromDouble(86206.8879);

    const struct {
        const char* caso;
        std::function<void()> cambio;
        bool cedida;  // the text column narrower than its design, the name's letters smaller
    } pasos[] = {
        {"the name alone", [] {}, false},
        {"a line of 99,999.99 added", [&] { lineas.agregar(caro); }, true},
        {"its net price in the times' place", [&] { vista.mostrarPrecios(false); }, true},
        {"the prices again", [&] { vista.mostrarPrecios(true); }, true},
        {"the wide line removed", [&] { lineas.quitar(2); }, false},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.caso);
        paso.cambio();
        // CeldasCortadas lists each cell whose text does not read whole; joined by newlines it
        // must be empty at every step.
        EXPECT_EQ(CeldasCortadas(grid.get()).join(u'\n').toStdString(), "");
        // Adds up the widths of the visible columns only, which together must fit within the
        // grid's view.
        int mostradas = 0;
        for (int columna = 1; columna <= kColumnas; ++columna)
            mostradas += grid->isColHidden(columna) ? 0 : grid->colWidth(columna);
        EXPECT_LE(mostradas, grid->viewWidth());
        // 21 units of 120 twips is 2520 twips; cedida says whether the text column is below that
        // at this step.
        EXPECT_EQ(grid->colWidth(kTexto) < 21 * 120, paso.cedida) << grid->colWidth(kTexto);
        // The text column gives way by taking smaller letters as well, so its font drops below the
        // 12 points set in gridDeComanda exactly when its width does.
        EXPECT_EQ(grid->cellFont(kTexto, 1).pointSizeF() < 12, paso.cedida);
    }
    // After the wide line is removed the price column is back at its design width: 8.12 × 120 =
    // 974.4 twips, allowed 15 twips either way.
    EXPECT_NEAR(grid->colWidth(kPrecio), 974, 15) << "8.12 units, to the pixel";
}
