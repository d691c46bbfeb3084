// The product buttons of a submenu: their captions and counts, the stock
// that enables them, the blank buttons, the page arrows, a press, the grid
// of buttons the layout builds, and the side panel's scrolling. Terminal
// 1's default submenu is 1, "Entradas": eight products, the guacamole (10)
// first; demo table 2 (folio 996) holds one guacamole.

#include "ProductosEnPantalla.h"

#include "order/PanelProductos.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

using namespace lineas;

namespace {

// Turns pixel sizes from the widgets back into twips, the unit CuadriculaPara and the expected
// positions use.
int enTwips(int pixeles)
{
    return twips::fromPixels(pixeles);
}

} // namespace

TEST(PanelProductos, ACaptionIsTheNameOverItsCount)
{
    // Going by these cases, only the first backslash-n, in either case, becomes a line break, and
    // only the first ampersand is doubled; a doubled ampersand is how Qt button text shows a
    // literal one.
    const struct {
        QString nombre;
        qint32 cuantos;
        QString caption;
    } casos[] = {
        {"Guacamole", 0, "Guacamole\n(0)"},
        {"Agua\\nmineral", 3, "Agua\nmineral\n(3)"},
        {"Agua\\Nde\\nJamaica", 1, "Agua\nde\\nJamaica\n(1)"},
        {"Pan & mantequilla", 2, "Pan && mantequilla\n(2)"},
        {"A&B&C", 0, "A&&B&C\n(0)"},
        {"Refresco (Ch)", 2, "Refresco (Ch)\n(2)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        EXPECT_EQ(CaptionDeProducto(caso.nombre, caso.cuantos), caso.caption);
    }
    // Only the final parenthesised count is raised; the "(Ch)" inside the name stays as it is.
    EXPECT_EQ(CaptionConUnoMas("Refresco (Ch)\n(2)"), "Refresco (Ch)\n(3)");
    EXPECT_EQ(CaptionConUnoMas("Agua\nmineral\n(9)"), "Agua\nmineral\n(10)");
}

TEST(PanelProductos, ASubmenuIsAWholeNumberAndTheTextZeroIsNone)
{
    // Only the exact text "0" means no submenu. With a leading space it parses to 0, spaces around
    // a number are allowed, and any other text yields nullopt.
    EXPECT_EQ(NumeroDeSubMenu("0"), std::nullopt);
    EXPECT_EQ(NumeroDeSubMenu(" 0"), 0);
    EXPECT_EQ(NumeroDeSubMenu(" 7 "), 7);
    EXPECT_EQ(NumeroDeSubMenu("7 OR 1=1"), std::nullopt);
    EXPECT_EQ(NumeroDeSubMenu("abc"), std::nullopt);
}

TEST(PanelProductos, TheButtonsFillThePanelAndASingleRowHasNoGap)
{
    const CuadriculaDeBotones nueve = CuadriculaPara(18250, 9775, 120, 240, 1800, 600);
    EXPECT_EQ(nueve.columnas, 9);
    // Fifteen rows, because 9775 - 240 - 200 leaves 9335 twips: 15 * 600 = 9000 fits, but 16 * 600
    // does not.
    EXPECT_EQ(nueve.renglones, 15);
    EXPECT_EQ(nueve.separacion, 24);  // (9775 - 240 - 200 - 15 * 600) / 14, rounded
    // A height of 1400 leaves 960 twips, room for one 600-twip row, and a single row has no gaps
    // to spread space over.
    const CuadriculaDeBotones una = CuadriculaPara(18250, 1400, 120, 240, 1800, 600);
    EXPECT_EQ(una.renglones, 1);
    EXPECT_EQ(una.separacion, 0);
    // A zero button height yields zero rows, not a division by zero.
    EXPECT_EQ(CuadriculaPara(18250, 9775, 120, 240, 1800, 0).renglones, 0) << "no button size, no buttons";
}

// Only the columns whose buttons end within the panel: 18250 / 1900 = 9.6
// would round to a tenth column ending at 19020, past the panel's edge.
TEST(PanelProductos, ThePanelHoldsOnlyTheColumnsThatFitWhole)
{
    // Column k ends at left + (k - 1) * 1900 + 1800. With left 120 the ninth ends at 17120 and the
    // tenth at 19020, which is where each pair of cases flips.
    const struct {
        double ancho;
        double izquierda;
        int columnas;
    } casos[] = {
        {18250, 120, 9}, {17120, 120, 9},  // the ninth column ends right at the edge
        {17119, 120, 8}, {19020, 120, 10}, {19019, 120, 9}, {17240, 240, 9}, {17239, 240, 8},
        {1920, 120, 1},  {1919, 120, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ancho);
        EXPECT_EQ(CuadriculaPara(caso.ancho, 9775, caso.izquierda, 240, 1800, 600).columnas, caso.columnas);
    }
}

TEST_F(ProductosEnPantalla, TheLayoutBuildsTheProductAndModifierButtonsRowByRow)
{
    frmComanda& pantalla = forms::get<frmComanda>();
    const QList<QPushButton*>& productos = pantalla.cmdProductos;
    const CuadriculaDeBotones cuadricula =
        CuadriculaPara(enTwips(pantalla.fraProductos->width()), enTwips(pantalla.fraProductos->height()), 120, 240,
                       1800, 600);
    // The grid the form builds must match what CuadriculaPara computes from the panel's own size.
    ASSERT_EQ(productos.size(), cuadricula.columnas * cuadricula.renglones);
    ASSERT_EQ(pantalla.cmdModificadores.size(), productos.size());
    const int k = cuadricula.columnas + 2;  // second row, third column
    // Column 2 lies two 1900-twip steps right of the 120 edge, and row 1 lies one 600-twip row
    // plus the gap below the 240 top.
    EXPECT_EQ(productos[k]->pos(),
              QPoint(twips::toPixels(120 + 2 * 1900), twips::toPixels(240 + 600 + cuadricula.separacion)));
    EXPECT_EQ(pantalla.cmdModificadores[k]->pos(), productos[k]->pos());
    EXPECT_EQ(productos[k]->objectName(), "cmdProductos");
    EXPECT_EQ(ControlIndex(productos[k]), k);
    EXPECT_EQ(enTwips(productos[k]->width()), 1800);
    EXPECT_TRUE(productos.last()->isVisibleTo(pantalla.fraProductos));

    // A panel of one row still gets its buttons.
    descargar();
    // Tall buttons leave one row, so there are as many buttons as columns, all on one line.
    kalvo.MnAltoBotonProducto = 4000;
    frmComanda& alta = forms::get<frmComanda>();
    EXPECT_EQ(alta.cmdProductos.size(), cuadricula.columnas);
    EXPECT_EQ(alta.cmdProductos.last()->y(), alta.cmdProductos.first()->y());
}

TEST_F(ProductosEnPantalla, TheDefaultSubmenuShowsItsProductsWithTheAccountsCounts)
{
    frmComanda& pantalla = cuenta(996, 1);
    EXPECT_EQ(pantalla.fraProductos->title(), "   Entradas   ");
    const QStringList tags = etiquetas(pantalla);
    // The submenu's eight products fill buttons 0 to 7, and the ninth button is blank.
    EXPECT_EQ(tags.mid(0, 9), (QStringList{"10", "11", "12", "13", "14", "15", "56", "58", ""}));
    const QList<QPushButton*>& botones = pantalla.cmdProductos;
    EXPECT_EQ(botones[0]->text(), "Guacamole\n(1)");
    EXPECT_EQ(botones[1]->text(), "Queso fundido\n(0)");
    EXPECT_TRUE(botones[0]->isEnabled());
    // The rest are blank, disabled and still there; every product fits, so no arrow shows.
    EXPECT_EQ(botones.last()->text(), "");
    EXPECT_FALSE(botones.last()->isEnabled());
    EXPECT_TRUE(botones.last()->isVisibleTo(&pantalla));
    EXPECT_FALSE(pantalla.imgProdAbajo->isVisibleTo(&pantalla));
    EXPECT_FALSE(pantalla.imgProdArriba->isVisibleTo(&pantalla));

    // Another control of the same folio is another order.
    lineaGuardada(900001, 996, 2, 10);
    lineaGuardada(900002, 996, 1, 10, 2);
    // An empty string redraws the shown submenu and reads its counts again.
    pantalla.MostrarProductosSubMenu(QString());
    EXPECT_EQ(botones[0]->text(), "Guacamole\n(1)");
    ejecutar("UPDATE ProductosXCuenta SET Num_Cuenta=1 WHERE ID_ProductosXCuenta=900002");
    pantalla.MostrarProductosSubMenu(QString());
    EXPECT_EQ(botones[0]->text(), "Guacamole\n(2)");

    // A cancelled line is no longer on the account.
    ejecutar("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=1 WHERE ID_ProductosXCuenta=900002");
    pantalla.MostrarProductosSubMenu(QString());
    EXPECT_EQ(botones[0]->text(), "Guacamole\n(1)");

    // Another account shown: its counts.
    pantalla.NumCuenta(2);
    pantalla.MostrarProductosComandaActual();
    EXPECT_EQ(botones[0]->text(), "Guacamole\n(0)");
}

TEST_F(ProductosEnPantalla, ATerminalWithoutADefaultSubmenuShowsNoProductsAndStillTakesAScan)
{
    funciones({12});
    frmComanda& pantalla = cuenta(996, 1);
    // Submenu 5 is chosen now, so the next visit could show it with stale counts.
    pantalla.MostrarProductosSubMenu(QStringLiteral("5"));  // chosen in the last visit
    ejecutar("DELETE FROM SubmenuxMenu WHERE Id_Menu=1");   // terminal 1's menu lists no submenu
    // Opens another order on the same form, whose terminal now has no submenu listed.
    cuenta(1001, 1);
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    EXPECT_EQ(pantalla.fraProductos->title(), "      ");
    EXPECT_EQ(etiquetas(pantalla).first(), "") << "no products, not the last visit's with another order's counts";
    EXPECT_FALSE(pantalla.cmdProductos[0]->isEnabled());

    const int antes = pantalla.fpsComanda->maxRows();
    ASSERT_GT(antes, 0) << "the order's lines";
    // With no products shown, the barcode box still adds the scanned product as a new line.
    QTest::keyClicks(pantalla.txtInsBarras, "7501055300013");
    QTest::keyClick(pantalla.txtInsBarras, Qt::Key_Return);
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), antes + 1);
    EXPECT_EQ(pantalla.fpsComanda->text(kTexto, antes + 1), "Refresco");
}

TEST_F(ProductosEnPantalla, StockDisablesASoldOutProductThatKeepsItsCount)
{
    frmComanda& pantalla = cuenta(996, 1);
    lineaGuardada(900001, 996, 1, 35);
    pantalla.MostrarProductosSubMenu(QStringLiteral("5"));
    EXPECT_EQ(pantalla.fraProductos->title(), "   Postres   ");
    const QStringList tags = etiquetas(pantalla);
    const QPushButton* pay = pantalla.cmdProductos[tags.indexOf("35")];
    const QPushButton* flan = pantalla.cmdProductos[tags.indexOf("5")];
    EXPECT_EQ(pay->text(), "Pay de queso\n(1)");
    // The sold-out pay keeps its count of 1 but is disabled.
    EXPECT_FALSE(pay->isEnabled());
    EXPECT_TRUE(flan->isEnabled()) << "-1: no limit";
    // A product no longer on sale is not shown.
    ejecutar("UPDATE Producto SET Estado='I' WHERE ID_Producto=5");
    pantalla.MostrarProductosSubMenu(QStringLiteral("5"));
    EXPECT_EQ(etiquetas(pantalla).indexOf("5"), -1);
}

TEST_F(ProductosEnPantalla, APressRaisesTheCountAndAddsTheLine)
{
    funciones({12});
    producto(70, "Refresco (Ch)", "Refresco chico", 1, 23.2);
    lineaGuardada(900001, 996, 1, 70);
    lineaGuardada(900002, 996, 1, 70);
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    QPushButton* chico = pantalla.cmdProductos[etiquetas(pantalla).indexOf("70")];
    ASSERT_EQ(chico->text(), "Refresco (Ch)\n(2)");
    const int antes = pantalla.fpsComanda->maxRows();
    chico->click();
    EXPECT_EQ(chico->text(), "Refresco (Ch)\n(3)");
    EXPECT_EQ(pantalla.fpsComanda->text(kTexto, antes + 1), "Refresco (Ch)");
    EXPECT_EQ(pantalla.focusWidget(), static_cast<QWidget*>(pantalla.txtInsBarras));
    chico->click();
    chico->click();
    // Shown again: the saved lines and the three added in this visit.
    pantalla.MostrarProductosSubMenu(QString());
    EXPECT_EQ(chico->text(), "Refresco (Ch)\n(5)");

    // The last one sold: the caption counts the press that added nothing, and the button goes out.
    ejecutar("UPDATE Producto SET Existencia=0 WHERE ID_Producto=70");
    EXPECT_EQ(mensajesAceptados(1, [&] { chico->click(); }), QStringList{"Producto agotado!"});
    // The refused press still raises the caption to (6) and disables the button.
    EXPECT_EQ(chico->text(), "Refresco (Ch)\n(6)");
    EXPECT_FALSE(chico->isEnabled());
    pantalla.MostrarProductosSubMenu(QString());
    // Redrawing reads the real count back, and only the three accepted presses added rows.
    EXPECT_EQ(chico->text(), "Refresco (Ch)\n(5)") << "a refused product is not counted";
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), antes + 3);

    // A blank button does nothing.
    pantalla.cmdProductos.last()->setEnabled(true);
    pantalla.cmdProductos.last()->click();
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), antes + 3);
}

TEST_F(ProductosEnPantalla, TheArrowsPageThroughTheSubmenuAndBack)
{
    frmComanda& pantalla = cuenta(996, 1);
    const int botones = static_cast<int>(pantalla.cmdProductos.size());
    // Two full pages plus three products, so a third page starts with three products followed by
    // blanks.
    const int productos = 2 * botones + 3;
    for (int i = 0; i < productos; ++i)
        producto(1000 + i, "P" + QString::number(i), "Producto " + QString::number(i), 20);
    ejecutar("INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu) VALUES (20, 'Largo')");
    pantalla.MostrarProductosSubMenu(QStringLiteral("20"));
    // Sums up a page as first..last tag, then "<" if the up arrow shows and ">" if the down arrow
    // shows, "-" for either one hidden.
    auto pagina = [&] {
        const QStringList tags = etiquetas(pantalla);
        return QString("%1..%2 %3%4")
            .arg(tags.first())
            .arg(tags.last())
            .arg(pantalla.imgProdArriba->isVisibleTo(&pantalla) ? "<" : "-")
            .arg(pantalla.imgProdAbajo->isVisibleTo(&pantalla) ? ">" : "-");
    };
    const QString primera = QString("1000..%1 ->").arg(999 + botones);
    EXPECT_EQ(pagina(), primera);
    pantalla.imgProdAbajo->click();
    EXPECT_EQ(pagina(), QString("%1..%2 <>").arg(1000 + botones).arg(999 + 2 * botones));
    pantalla.imgProdAbajo->click();
    // The last tag is empty because the page ends in blank buttons, and only the up arrow shows.
    EXPECT_EQ(pagina(), QString("%1.. <-").arg(1000 + 2 * botones)) << "the last page ends in blanks";
    EXPECT_EQ(pantalla.cmdProductos[2]->text(), "P" + QString::number(2 * botones + 2) + "\n(0)");
    pantalla.imgProdArriba->click();
    pantalla.imgProdArriba->click();
    EXPECT_EQ(pagina(), primera);

    // "Cerrar" of the pop-up: no submenu; the title goes, the buttons and arrows stay.
    pantalla.MostrarProductosSubMenu(QStringLiteral("0"));
    EXPECT_EQ(pantalla.fraProductos->title(), "      ");
    EXPECT_EQ(pagina(), primera);
    pantalla.imgProdAbajo->click();
    // With no submenu the arrow press has nothing to page, so the same first page stays.
    EXPECT_EQ(pagina(), primera);
    // A text that is no number shows no submenu either.
    pantalla.MostrarProductosSubMenu(QStringLiteral("20; DROP TABLE Producto"));
    EXPECT_EQ(pagina(), primera);
}

TEST_F(ProductosEnPantalla, TheSidePanelScrollsByItsWindow)
{
    funciones({2, 3, 4, 5, 6, 7, 8, 9, 18, 20});
    // These functions make the side panel taller than its window, so it can scroll.
    frmComanda& pantalla = forms::get<frmComanda>();
    QWidget* botones = pantalla.FraDespFunciones;
    const int ventana = pantalla.fraModosPreparacion->height();
    const int arriba = botones->y();
    ASSERT_GT(botones->height(), ventana);
    pantalla.imgFunArriba->click();
    EXPECT_EQ(botones->y(), arriba) << "already at the top";
    pantalla.imgFuncAbajo->click();
    // One down step moves the panel up by exactly the window's height.
    EXPECT_EQ(botones->y(), arriba - ventana);
    pantalla.imgFuncAbajo->click();
    // After one step there is nothing more below with these functions, so a second step does not
    // move it.
    EXPECT_EQ(botones->y(), arriba - ventana) << "nothing more below";
    pantalla.imgFunArriba->click();
    EXPECT_EQ(botones->y(), arriba);
}
