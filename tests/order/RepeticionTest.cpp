// "Repetir" and "Cantidad" on the order screen: what each kind of selected
// line becomes, package articles placed in a package with room, the early
// ends with their messages, and the copies saved.

#include "ModificadoresEnPantalla.h"

#include "DailyLog.h"

using namespace lineas;

// Fixture for the repeat and quantity cases; its helpers press the screen's buttons and read back
// rows, and the `paquete` and `articulo` rows feed `agregar` to build package groups.
class Repetir : public ModificadoresEnPantalla {
protected:
    static QStringList repetir(frmComanda& pantalla, int mensajes = 0)
    {
        // The click runs inside mensajesAceptados, which expects `mensajes` message boxes to be
        // answered and returns their texts; with the default 0 the repeat must show none.
        return mensajesAceptados(mensajes, [&pantalla] { pantalla.cmdRepetir->click(); });
    }

    static QStringList multiplicar(frmComanda& pantalla, const QString& numero)
    {
        // `numero` goes to cantidad before CmdMultiplicar is pressed; the check that follows
        // expects no queued modal answer left to discard, and the result is every new row.
        cantidad(numero);
        pantalla.CmdMultiplicar->click();
        EXPECT_EQ(discardModalAnswers(), 0);
        return renglonesNuevos(pantalla);
    }

    // kind|id|section of each row.
    static QStringList paquetes(const frmComanda& pantalla)
    {
        QStringList filas;
        // Walks every row from 1 to maxRows, new or saved; rows that are not articles leave the
        // section empty, so a package header reads "PP|61|".
        for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r)
            filas << pantalla.fpsComanda->text(kTipo, r) + "|" + pantalla.fpsComanda->text(kIdentificador, r) + "|"
                         + pantalla.fpsComanda->text(kSeccion, r);
        return filas;
    }

    // Package header with the id of the family package, and an article of that package whose
    // section is given as text, so `articulo(25, 7)` shows as "PA|25|7".
    static Renglon paquete() { return {.tipo = kPaquete, .id = kPaqueteFamiliar, .texto = "Paquete familiar"}; }
    static Renglon articulo(qint32 id, int seccion)
    {
        return {.tipo = kArticulo, .id = id, .texto = "Articulo", .seccion = QString::number(seccion)};
    }
};

TEST_F(Repetir, AProductWithItsModifiersIsCopiedAtTheEndAndTheCopiesAreLeftUnselected)
{
    frmComanda& pantalla = vacia();
    agregar(pantalla, {{.id = kCerveza, .texto = "Cerveza", .precio = "46.4", .grupo = "3", .neto = "40"},
                       modificador(16, "Extra queso", "18"), modificador(17, "Extra aguacate", "25")});
    // Touching the product row also takes in its two modifiers: the group is rows 1 to 3.
    tocar(pantalla, 1);
    repetir(pantalla);
    const QStringList grupo = {"P|0|4|Cerveza|46.4||", "M|0|16|    Extra queso|18|1|1",
                               "M|0|17|    Extra aguacate|25|1|1"};
    EXPECT_EQ(renglonesNuevos(pantalla), grupo + grupo);
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{1, 2, 3}));
    // The originals and the copies each come to 46.4 + 18 + 25 = 89.4, so the total is 2 × 89.4 =
    // 178.80.
    EXPECT_EQ(pantalla.lblSuma->text(), "$178.80 M.N.");
}

TEST_F(Repetir, SavedAndSentLinesAreCopiedAsNewOnesAndASentModifierAloneIsRefused)
{
    frmComanda& pantalla = cuenta(996, 1);
    // The saved rows are counted first so that `mid(filas)` returns only the copies.
    const int filas = pantalla.fpsComanda->maxRows();
    tocar(pantalla, 1);  // the guacamole, sent, with its comment
    tocar(pantalla, 15);  // the hamburger, sent, with two modifiers
    repetir(pantalla);
    // The saved and sent lines come back with folio 0, so they are new lines, and each brings its
    // comment or modifiers: two touches give five copies.
    EXPECT_EQ(renglonesNuevos(pantalla).mid(filas),
              (QStringList{"PM|0|10|Guacamole|98||", "C|0|0|    Sin picante<N>To|0|1|0", "P|0|25|Hamburguesa|150||",
                           "M|0|16|    Extra queso|18|1|1", "M|0|18|    Extra tocino|22|1|1"}));

    pantalla.lineas().limpiarSeleccion();
    tocar(pantalla, 16);  // a sent modifier alone
    ASSERT_EQ(seleccionados(pantalla), QList<int>{16});
    EXPECT_EQ(repetir(pantalla, 1), QStringList{"Los modificadores ya preparados no se pueden repetir!"});
    // The refusal adds nothing: still the five copies from before.
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), filas + 5);
}

TEST_F(Repetir, ACourseHeaderIsLeftAloneAndAPackageHeaderAloneMakesAnEmptyPackage)
{
    funciones({6});
    frmComanda& pantalla = cuenta(996, 1);
    const int filas = pantalla.fpsComanda->maxRows();
    tocar(pantalla, 6);  // the second course's header
    tocar(pantalla, 8);  // the set meal's header, not its articles
    ASSERT_EQ(seleccionados(pantalla), (QList<int>{6, 8}));
    repetir(pantalla);
    // Of the two headers only the package one gives a copy, with no articles under it.
    EXPECT_EQ(renglonesNuevos(pantalla).mid(filas), QStringList{"PP|0|57|Comida corrida|185||"});
}

TEST_F(Repetir, AnArticleGoesIntoTheFirstPackageOfItsKindWithRoomInItsSection)
{
    frmComanda& pantalla = vacia();
    // The first package's dishes are taken; the second has one of two.
    agregar(pantalla, {paquete(), articulo(20, 7), articulo(21, 7), articulo(8, 8), paquete(), articulo(25, 7)});
    // Row 6 is the second package's only article; the copy goes to row 7, inside that package.
    tocar(pantalla, 6);
    EXPECT_EQ(repetir(pantalla), QStringList{});
    EXPECT_EQ(paquetes(pantalla), (QStringList{"PP|61|", "PA|20|7", "PA|21|7", "PA|8|8", "PP|61|", "PA|25|7",
                                              "PA|25|7"}));
    EXPECT_EQ(pantalla.fpsComanda->text(kFolio, 6), "0");
    EXPECT_EQ(seleccionados(pantalla), QList<int>{7}) << "the repeated line, moved down, stays selected";

    // The second package's section 7 now holds two, so a further repeat stops with this message
    // and the row count stays at 7.
    EXPECT_EQ(repetir(pantalla, 1), QStringList{"Ya se pidio los productos correspondientes a la sección"});
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 7);

    // A drink still fits the first package, under its header.
    pantalla.lineas().limpiarSeleccion();
    tocar(pantalla, 4);
    repetir(pantalla);
    // The section-8 article's copy is placed right under the first package's header, which pushes
    // article 20 down to row 3.
    EXPECT_EQ(paquetes(pantalla).mid(0, 3), (QStringList{"PP|61|", "PA|8|8", "PA|20|7"}));
}

TEST_F(Repetir, ModifiersFollowTheInsertedArticleAndNotesTheLastLine)
{
    frmComanda& pantalla = vacia();
    agregar(pantalla, {paquete(), articulo(20, 7), modificador(23, "Con todo"), nota("*sin piña*"),
                       {.id = kCerveza, .texto = "Cerveza", .precio = "46.4"}});
    tocar(pantalla, 2);
    repetir(pantalla);
    // The copy of article 20 and of its modifier go in as rows 4 and 5, right after the original's
    // modifier, while the copy of the note goes last, after product 4.
    EXPECT_EQ(renglonesNuevos(pantalla),
              (QStringList{"PP|0|61|Paquete familiar|0||", "PA|0|20|Tacos al pastor|0||",
                           "M|0|23|    Con todo|0|1|1", "PA|0|20|Articulo|0||", "M|0|23|    Con todo|0|1|1",
                           "C|0|0|    *sin piña*|0|1|0", "PM|0|4|Cerveza|46.4||", "C|0|0|    *sin piña*|0|1|0"}));
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{4, 5, 6}));
}

TEST_F(Repetir, TheArticleRepeatEndsWhenThereIsNoPackageOrItWouldSplitTheSelection)
{
    frmComanda& pantalla = vacia();
    agregar(pantalla, {articulo(20, 7)});
    tocar(pantalla, 1);
    // With no package on the screen the article is not copied, and the grid keeps its single row.
    EXPECT_EQ(repetir(pantalla, 1), QStringList{"No se ha ingresado ningun paquete"});
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 1);

    pantalla.lineas().cargar({});
    agregar(pantalla, {paquete(), articulo(20, 7), {.id = kCerveza, .texto = "Cerveza", .precio = "46.4"}});
    for (int renglon : {1, 2, 3})
        tocar(pantalla, renglon);
    ASSERT_EQ(seleccionados(pantalla), (QList<int>{1, 2, 3}));
    EXPECT_EQ(repetir(pantalla, 1), QStringList{"No fue posible repetir, revisar comanda"});
    // Package, article and product 4 are all selected: the package's copy stays as row 4, the
    // inserted article is taken back out, and the selection is cleared.
    EXPECT_EQ(paquetes(pantalla), (QStringList{"PP|61|", "PA|20|7", "P|4|", "PP|61|"}))
        << "the package copied before stays; the article inserted is taken out";
    EXPECT_EQ(seleccionados(pantalla), QList<int>{});
}

TEST_F(Repetir, QuantityRepeatsTheSelectionThatManyTimesAndTheCopiesSaveAsLines)
{
    frmComanda& pantalla = cuenta(1004, 1);
    agregar(pantalla, {{.id = kCerveza, .texto = "Cerveza", .precio = "46.4", .grupo = "3", .neto = "40"},
                       modificador(20, "Leche deslactosada", "8")});
    tocar(pantalla, 1);
    for (const QString& nada : {QString("0"), QString(""), QString()})
        EXPECT_EQ(multiplicar(pantalla, nada).size(), 2) << nada.toStdString();
    // Quantity 3 gives the 2 original rows plus 3 × 2 copies = 8.
    EXPECT_EQ(multiplicar(pantalla, "3").size(), 8);
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{1, 2}));

    guardar(pantalla);
    // The save writes the four groups as four lines of product 4, each with its one modifier.
    EXPECT_EQ(filas("SELECT p.ID_Producto, COUNT(m.ID_Tipo_Modificador) FROM ProductosXCuenta p "
                    "LEFT JOIN Modificador m ON m.ID_ProductosXCuenta = p.ID_ProductosXCuenta "
                    "WHERE p.ID_Comanda = 1004 GROUP BY p.ID_ProductosXCuenta ORDER BY p.ID_ProductosXCuenta"),
              (Filas{"4|1", "4|1", "4|1", "4|1"}));
}

TEST_F(Repetir, NothingToRepeat)
{
    frmComanda& pantalla = vacia();
    EXPECT_EQ(repetir(pantalla), QStringList{});
    // With an empty grid neither button shows a message or adds a row.
    EXPECT_EQ(multiplicar(pantalla, "2"), QStringList{});
    agregar(pantalla, {{.id = kCerveza, .texto = "Cerveza"}});
    // A line that is there but not selected gets this message instead.
    EXPECT_EQ(repetir(pantalla, 1), QStringList{"Requiere elegir un producto a repetir!"});
}

TEST_F(Repetir, TheButtonsCountTheCopiesOnceAtTheEnd)
{
    frmComanda& pantalla = vacia();  // the terminal's submenu, "Entradas", on the buttons
    // Returns the caption of the button whose Tag is "10", or an empty string when no button has
    // that Tag.
    const auto guacamole = [&pantalla] {
        for (const QPushButton* boton : pantalla.cmdProductos)
            if (Tag(boton) == "10")
                return boton->text();
        return QString();
    };
    ASSERT_EQ(guacamole(), "Guacamole\n(0)");
    pantalla.AñadirProductoAComanda(10, kProducto, 0, 0, true);
    // Adding the line this way leaves the count on the caption unchanged.
    EXPECT_EQ(guacamole(), "Guacamole\n(0)");
    multiplicar(pantalla, "2");
    // The quantity press counts the added line and its two copies in one step: 1 + 2 = 3.
    EXPECT_EQ(guacamole(), "Guacamole\n(3)");
}
