// The order's lines as data: a product's run, what is new, the total, and
// the selection, which keeps the grid's runs as rows come and go.

#include "order/LineasComanda.h"

#include <gtest/gtest.h>

using namespace lineas;
using Bloques = QList<LineasDeComanda::Bloque>;

namespace {

// Only type, folio and price are set; the default folio of 0 is what makes a line new unless its
// type or flags say otherwise.
LineaComanda linea(const QString& tipo, qint32 folio = 0, double precio = 0)
{
    LineaComanda nueva;
    nueva.tipo = tipo;
    nueva.folio = folio;
    nueva.precio = Currency::fromDouble(precio);
    return nueva;
}

// 1 P, 2 M, 3 C, 4 PP, 5 PA, 6 M, 7 T, 8 P
LineasDeComanda cuenta()
{
    // Every line gets folio 10, so none of them counts as new by lacking a folio.
    LineasDeComanda lineas;
    for (const QString& tipo : {kProducto, kModificador, kNota, kPaquete, kArticulo, kModificador,
                                kEncabezadoTiempo, kProducto})
        lineas.agregar(linea(tipo, 10));
    return lineas;
}

} // namespace

// Traced: product 1 runs through modifier 2 and note 3 and stops at package 4; article 5 takes
// modifier 6 and stops at header 7. Package 4 is not inside a package (0), and asking past the
// last row (9) gives an empty type.
TEST(LineasDeComanda, AProductOwnsTheModifiersAndNotesBelowItAndAPackageIsFoundAboveItsArticles)
{
    const LineasDeComanda lineas = cuenta();
    EXPECT_EQ(lineas.finDelGrupo(1), 3);
    EXPECT_EQ(lineas.finDelGrupo(4), 4) << "an article is a product of its own";
    EXPECT_EQ(lineas.finDelGrupo(5), 6) << "a course header ends the run";
    EXPECT_EQ(lineas.productoDe(3), 1);
    EXPECT_EQ(lineas.productoDe(6), 5);
    EXPECT_EQ(lineas.productoDe(7), 5) << "a header belongs to the line above";
    EXPECT_EQ(lineas.paqueteDe(5), 4);
    EXPECT_EQ(lineas.paqueteDe(4), 0);
    // siguiente searches after the row given (none means from the top): 2, then 6, then 0 once no
    // modifier is left.
    EXPECT_EQ(lineas.siguiente(kModificador), 2);
    EXPECT_EQ(lineas.siguiente(kModificador, 2), 6);
    EXPECT_EQ(lineas.siguiente(kModificador, 6), 0);
    EXPECT_EQ(lineas.tipo(9), QString());
}

TEST(LineasDeComanda, NewIsALineWithoutFolioOrARowAddedOnTheScreenAndTheTotalSumsEveryPrice)
{
    LineasDeComanda lineas;
    lineas.agregar(linea(kProducto, 10, 12.5));
    lineas.agregar(linea(kEncabezadoTiempo));
    lineas.agregar(linea(kModificador, 10, 0.25));
    EXPECT_FALSE(lineas.hayNuevas()) << "a course header has no folio and is not new";
    // The header's price is 0, so the sum is 12.5 + 0.25 = 12.75.
    EXPECT_EQ(lineas.suma(), Currency::fromDouble(12.75));

    const struct {
        const char* caso;
        LineaComanda linea;
        bool nueva;
    } casos[] = {
        {"a new product", linea(kArticulo), true},
        {"a modifier added to a saved line", [] { auto m = linea(kModificador, 10); m.modificadorNuevo = true; return m; }(), true},
        {"a note folded into its saved line", [] { auto c = linea(kNota); c.notaIncluida = true; return c; }(), false},
        {"a note of a new line", linea(kNota), true},
    };
    // Each case is put in a list of its own, so hayNuevas answers for that single line and nothing
    // else.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        LineasDeComanda conUna;
        conUna.agregar(caso.linea);
        EXPECT_EQ(conUna.hayNuevas(), caso.nueva);
    }
}

TEST(LineasDeComanda, SelectingKeepsTheRunsInTheOrderTheyWereSelectedAndLettingGoSplitsThem)
{
    LineasDeComanda lineas = cuenta();
    // Runs are kept in the order they were selected, not by row: {5,6} comes before {1,3}.
    lineas.seleccionar(5, 6, true);
    lineas.seleccionar(1, 3, true);
    EXPECT_EQ(lineas.bloques(), (Bloques{{5, 6}, {1, 3}}));
    // Letting row 2 go splits {1,3} in place into {1,1} and {3,3}.
    lineas.seleccionar(2, 2, false);
    EXPECT_EQ(lineas.bloques(), (Bloques{{5, 6}, {1, 1}, {3, 3}}));
    // Selecting 3 to 5 takes row 3 out of {3,3}, which disappears, and row 5 out of {5,6}, leaving
    // {6,6}; the new run {3,5} goes last.
    lineas.seleccionar(3, 5, true);
    EXPECT_EQ(lineas.bloques(), (Bloques{{1, 1}, {6, 6}, {3, 5}})) << "what it covers leaves the older runs";
    EXPECT_EQ(lineas.seleccionados(), (QList<int>{1, 3, 4, 5, 6}));
    // A range reaching past the last row still lets every selected row go.
    lineas.seleccionar(0, 20, false);
    EXPECT_TRUE(lineas.bloques().isEmpty());
}

TEST(LineasDeComanda, ARowInsertedInsideARunSplitsItAndRowsRemovedLeaveIt)
{
    LineasDeComanda lineas = cuenta();
    lineas.seleccionar(1, 3, true);
    lineas.seleccionar(5, 6, true);
    lineas.activar(5);
    // Inserting at row 2 inside {1,3}: rows 2 and 3 move to 3 and 4, the new row 2 stays
    // unselected, so the run becomes {1,1} and {3,4}; {5,6} shifts to {6,7} and the active row
    // follows from 5 to 6.
    lineas.insertar(2, linea(kModificador));
    EXPECT_EQ(lineas.bloques(), (Bloques{{6, 7}, {1, 1}, {3, 4}}));
    EXPECT_FALSE(lineas.seleccionado(2));
    EXPECT_EQ(lineas.activo(), 6);
    lineas.insertar(1, linea(kProducto));
    EXPECT_EQ(lineas.bloques(), (Bloques{{7, 8}, {2, 2}, {4, 5}})) << "a row above a run moves it down";

    // Removing 5 to 7 cuts {7,8} to its row 8, which becomes 5, and cuts {4,5} to {4,4}; the
    // untouched {2,2} stays first. Ten rows minus three leaves 7.
    lineas.quitar(5, 3);  // rows 5 to 7
    EXPECT_EQ(lineas.bloques(), (Bloques{{2, 2}, {5, 5}, {4, 4}})) << "the parts left after the others";
    EXPECT_EQ(lineas.activo(), 4) << "the active row removed: the row above it";
    EXPECT_EQ(lineas.renglones(), 7);
    // Loading an empty list clears the runs and sets the active row to 0.
    lineas.cargar({});
    EXPECT_TRUE(lineas.bloques().isEmpty());
    EXPECT_EQ(lineas.activo(), 0);
}

TEST(LineasDeComanda, EveryChangeTellsTheView)
{
    LineasDeComanda lineas;
    int avisos = 0;
    // Each of the four calls below (add, change, select, remove) must send exactly one notice.
    lineas.alCambiar([&avisos](const LineasDeComanda::Cambio&) { ++avisos; });
    lineas.agregar(linea(kProducto));
    lineas.cambiar(1, [](LineaComanda& l) { l.estado = kRetenido; });
    lineas.seleccionar(1, 1, true);
    lineas.quitar(1);
    EXPECT_EQ(avisos, 4);
}

TEST(LineasDeComanda, AModifierGoesAfterTheLinesModifiersAndBeforeItsNotes)
{
    LineasDeComanda lineas;
    // Rows: 1 P, 2 M, 3 C, 4 P, 5 C, 6 M, 7 P.
    for (const QString& tipo : {kProducto, kModificador, kNota, kProducto, kNota, kModificador, kProducto})
        lineas.agregar(linea(tipo));
    EXPECT_EQ(lineas.lugarDeModificador(1), 3) << "after the modifier, before the note";
    EXPECT_EQ(lineas.lugarDeModificador(4), 5) << "a line with a note only: right below it";
    EXPECT_EQ(lineas.lugarDeModificador(2), 3) << "at a modifier: after the modifiers from there";
    EXPECT_EQ(lineas.lugarDeModificador(5), 5) << "at a note: in its place";
    // Row 6 is a modifier following product 4's note, so the place is after it, row 7.
    EXPECT_EQ(lineas.lugarDeModificador(6), 7);
    EXPECT_EQ(lineas.lugarDeModificador(7), 8) << "the last line: at the end";
}

TEST(LineasDeComanda, AnArticleGoesIntoTheFirstPackageOfItsKindWhoseSectionHasRoom)
{
    // 1 PP 61: section 7 twice; 4 P; 5 PP 62; 6 PP 61: section 7 once, section 8 once (with a modifier).
    LineasDeComanda lineas;
    // Builds a package line with the given identifier, the kind that lugarDeArticulo matches on.
    const auto paquete = [](qint32 id) {
        LineaComanda l = linea(kPaquete);
        l.identificador = id;
        return l;
    };
    // Builds an article line in the given section, the count that fills a package's room.
    const auto articulo = [](qint32 seccion) {
        LineaComanda l = linea(kArticulo);
        l.seccion = seccion;
        return l;
    };
    for (const LineaComanda& l : {paquete(61), articulo(7), articulo(7), linea(kProducto), paquete(62), paquete(61),
                                  articulo(7), articulo(8), linea(kModificador)})
        lineas.agregar(l);

    const struct {
        const char* caso;
        qint32 paquete;
        qint32 seccion;
        int permitidos;
        int lugar;
        bool lleno;
    } casos[] = {
        {"the first has room", 61, 7, 3, 1, false},
        {"the first is full: the next of its kind", 61, 7, 2, 6, true},
        {"every one is full", 61, 7, 1, 0, true},
        {"another section counts apart", 61, 8, 1, 1, false},
        {"an empty section", 61, 9, 1, 1, false},
        {"another package", 62, 7, 1, 5, false},
        {"no package of its kind", 63, 7, 5, 0, false},
    };
    // Traced for section 7: package 1 holds two, so 3 allowed leaves room there; with 2 allowed it
    // is full and package 6, holding one, is chosen with lleno set; with 1 allowed both are full,
    // giving 0. When no package of the kind exists lleno stays false.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const auto lugar = lineas.lugarDeArticulo(caso.paquete, caso.seccion, caso.permitidos);
        EXPECT_EQ(lugar.paquete, caso.lugar);
        EXPECT_EQ(lugar.lleno, caso.lleno);
    }
}

TEST(LineasDeComanda, AProductTakesItsGroupIntoItsStateAndAModifierLetGoLetsTheGroupGo)
{
    LineasDeComanda lineas = cuenta();  // 1 P, 2 M, 3 C, 4 PP, 5 PA, 6 M, 7 T, 8 P
    lineas.seleccionar(1, 1, true);
    // Selecting product 1 with its group adds modifier 2 and note 3 and makes row 1 active.
    lineas.seleccionarConSuGrupo(1, true);
    EXPECT_EQ(lineas.seleccionados(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(lineas.activo(), 1);
    lineas.seleccionar(6, 6, true);
    lineas.seleccionarConSuGrupo(6, true);
    EXPECT_EQ(lineas.seleccionados(), (QList<int>{1, 2, 3, 6})) << "a modifier selected stays alone";
    lineas.seleccionar(2, 2, false);
    // Letting modifier 2 go with its group releases product 1, its modifier and its note, while
    // modifier 6, selected alone, remains.
    lineas.seleccionarConSuGrupo(2, false);
    EXPECT_EQ(lineas.seleccionados(), QList<int>{6});
    lineas.seleccionar(7, 7, true);
    lineas.seleccionarConSuGrupo(7, true);
    EXPECT_EQ(lineas.seleccionados(), (QList<int>{6, 7})) << "a course header changes nothing";
    // None of the selections after row 1 moved the active row.
    EXPECT_EQ(lineas.activo(), 1);
}
