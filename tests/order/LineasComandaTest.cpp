// Touches on the order-line grid: a product line takes its modifiers and
// notes with it; its arrows and the barcode box's focus. Demo table 2
// without course headers shows, in rows:
//   1 Guacamole (P)  2 its note  3-4 Coronas  5 fish (held)  6 set meal (PP)
//   7 soup (PA)  8 chicken (PA)  9 its note  10 drink (PA)
//   11 Arrachera (P)  12-14 its modifiers  15 Hamburguesa (P)  16-17 its extras

#include "CuentaEnPantalla.h"

#include "platform/TextBox.h"

using namespace lineas;

class LineasEnPantalla : public CuentaEnPantalla {
protected:
    frmComanda& mesa2()
    {
        frmComanda& pantalla = cuenta(996, 1);
        pantalla.mostrar();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
        return pantalla;
    }
};

TEST_F(LineasEnPantalla, ATouchTakesTheProductsRunAndAModifierAloneUntilItIsLetGo)
{
    frmComanda& pantalla = mesa2();
    const struct {
        const char* caso;
        QList<int> toques;
        QList<int> seleccionados;
    } casos[] = {
        {"a product with its modifiers, up to the next product", {11}, {11, 12, 13, 14}},
        {"a second touch lets the group go", {11, 11}, {}},
        {"a product with its note, up to the next product", {1}, {1, 2}},
        {"a package takes its own rows, not its articles", {6}, {6}},
        {"an article takes its note", {8}, {8, 9}},
        {"a modifier alone", {12}, {12}},
        {"two modifiers alone", {12, 16}, {12, 16}},
        {"letting a modifier go lets its whole group go", {11, 13}, {}},
        {"only that group", {15, 12, 16}, {12}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        pantalla.lineas().limpiarSeleccion();
        for (int renglon : caso.toques)
            tocar(pantalla, renglon);
        EXPECT_EQ(seleccionados(pantalla), caso.seleccionados);
    }
}

TEST_F(LineasEnPantalla, AModifierWithNoProductAboveWalksToTheTop)
{
    frmComanda& pantalla = mesa2();
    // The Guacamole and its note become orphans.
    pantalla.lineas().cambiar(1, [](LineaComanda& linea) { linea.tipo = kModificador; });
    tocar(pantalla, 1);
    tocar(pantalla, 2);
    tocar(pantalla, 4);
    ASSERT_EQ(seleccionados(pantalla), (QList<int>{1, 2, 4}));
    tocar(pantalla, 2);
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{4})) << "from row 1 down to the first product";
}

TEST_F(LineasEnPantalla, ADoubleTouchIsATouch)
{
    frmComanda& pantalla = mesa2();
    Grid* grid = pantalla.fpsComanda;
    grid->addSelection(GridBlock::rows(15, 15));  // as the grid toggles a touched row
    emit grid->DblClick(kTexto, 15);
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{15, 16, 17}));
    grid->removeSelection(GridBlock::rows(16, 16));
    emit grid->DblClick(kTexto, 16);
    EXPECT_EQ(seleccionados(pantalla), QList<int>{});
}

TEST_F(LineasEnPantalla, ATouchClosesTheModifierPanelAndThePackagePanelByTheTouchedKind)
{
    frmComanda& pantalla = mesa2();
    const struct {
        int renglon;
        bool cierraPaquetes;
    } casos[] = {{6, false}, {7, false}, {1, true}, {2, true}, {12, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.renglon);
        pantalla.FraPaquetes->show();
        pantalla.fraModificadores->show();
        tocar(pantalla, caso.renglon);
        EXPECT_FALSE(pantalla.fraModificadores->isVisible());
        EXPECT_EQ(pantalla.FraPaquetes->isVisible(), !caso.cierraPaquetes);
    }
}

TEST_F(LineasEnPantalla, TheArrowsScrollOneRowAndLeaveTheFocusInTheBarcodeBox)
{
    funciones({12});
    frmComanda& pantalla = mesa2();
    Grid* grid = pantalla.fpsComanda;
    const int renglones = grid->tag().toInt();
    ASSERT_GT(renglones, 0);
    while (pantalla.lineas().renglones() < renglones + 10)
        pantalla.lineas().agregar(lineaDeTipo(kProducto));
    pantalla.fpsComanda->setFocus();
    pantalla.imgComandaAbajo->click();
    EXPECT_EQ(grid->topRow(), 2);
    EXPECT_EQ(pantalla.focusWidget(), pantalla.txtInsBarras);
    pantalla.imgComandaAbajo->click();
    pantalla.imgComandaArriba->click();
    EXPECT_EQ(grid->topRow(), 2);

    // Without the function, or with the box hidden, the focus stays.
    for (const bool funcion : {false, true}) {
        SCOPED_TRACE(funcion);
        kalvo.MbFunciones[12] = funcion;
        pantalla.txtInsBarras->setVisible(!funcion);
        pantalla.fpsComanda->setFocus();
        QWidget* const enfocado = pantalla.focusWidget();
        pantalla.imgComandaArriba->click();
        EXPECT_EQ(pantalla.focusWidget(), enfocado);
    }
    EXPECT_EQ(grid->topRow(), 1);
}
