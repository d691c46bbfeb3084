// The fixed menu bar: "TODOS" with its shadow, the package list of
// "PAQUETES" and "PRODUCTOS" with its counts and pages, the gift list of
// "OBSEQUIOS" through the connection's #tmpObs, and the fixed submenus.

#include "MenuEnPantalla.h"

#include "core/ScreenFrame.h"
#include "order/MenuFijo.h"

// EntradasDeObsequios turns each comma-separated a:b after the list's prefix into a pair of
// strings, so "GO 2:1,7:3" gives (2,1) and (7,3). CaptionDeLista turns the stored backslash-n into
// a real line break and puts a nonzero count in parentheses on a line of its own. It also doubles
// an ampersand so the button shows it instead of taking it as a mnemonic.
TEST(MenuFijo, TheGiftListTextAndTheListCaptions)
{
    EXPECT_EQ(EntradasDeObsequios(kListaObsequios), (QList<QPair<QString, QString>>{{"1", "1"}}));
    EXPECT_EQ(EntradasDeObsequios("GO 2:1,7:3"), (QList<QPair<QString, QString>>{{"2", "1"}, {"7", "3"}}));
    EXPECT_EQ(CaptionDeLista("A\\nB", 2), "A\nB\n(2)");
    EXPECT_EQ(CaptionDeLista("Pan & vino", 0), "Pan && vino") << "no count when there is none";
}

TEST_F(MenuEnPantalla, TodosShowsThePopUpWithItsShadowThenHidesBoth)
{
    frmComanda& pantalla = cuenta(996, 1);
    QPushButton* todos = pantalla.cmdMenuFijo[kTodos];
    todos->click();
    ASSERT_TRUE(visible(pantalla, pantalla.fraMenu));
    ASSERT_TRUE(visible(pantalla, pantalla.fraMenuSombra));
    const QRect menu = pantalla.fraMenu->geometry();
    // The pop-up sits at the fixed bar's left edge with its top at 30 + 100 twips. The shadow is
    // the same rectangle moved 100 twips right and 100 down.
    EXPECT_EQ(menu.topLeft(), QPoint(pantalla.fraMenuFijo->x(), twips::toPixels(30 + 100)));
    EXPECT_EQ(pantalla.fraMenuSombra->geometry(),
              menu.translated(twips::toPixels(100), twips::toPixels(100)));
    // On the next page when "TODOS" hides it: the press builds the first page first.
    pantalla.cmdMenu.last()->click();
    // The next arrow's page holds fewer than the 126 buttons of the first page, which proves the
    // press left page one.
    ASSERT_LT(pantalla.cmdMenu.size(), 126);
    todos->click();
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenu));
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenuSombra));
    // The count is 126 again and ends in the next arrow (Tag -1), so the hidden pop-up holds the
    // first page ready for the next opening.
    EXPECT_EQ(pantalla.cmdMenu.size(), 126);
    EXPECT_EQ(Tag(pantalla.cmdMenu.last()), "-1");
}

// Product 81 is an inactive package, so four packages are listed, not five. The saved lines of
// product 80, one of them voided and one on another order, feed the (2) of its caption.
TEST_F(MenuEnPantalla, PaquetesClosesTheModifiersAndListsThePackagesWithTheirCounts)
{
    frmComanda& pantalla = vacia();
    ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete) VALUES (80, 'A\\nB', 1)");
    ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete, Estado) VALUES (81, 'Viejo', 1, 'I')");
    lineaGuardada(900001, kFolioVacio, 1, 80);
    lineaGuardada(900002, kFolioVacio, 1, 80, 2);
    ejecutar("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=1 WHERE ID_ProductosXCuenta=900002");
    lineaGuardada(900003, kFolioVacio, 2, 80);  // another order
    pantalla.fraModificadores->show();

    // PAQUETES puts the panel in the insert state "PP" and hides the modifier panel left open
    // above. It paints every button light green, the blank last one included.
    pantalla.cmdMenuFijo[kPaquetes]->click();
    EXPECT_FALSE(visible(pantalla, pantalla.fraModificadores));
    ASSERT_TRUE(visible(pantalla, pantalla.FraPaquetes));
    EXPECT_EQ(pantalla.FraPaquetes->title(), "Insertar Paquete");
    EXPECT_EQ(estado(pantalla), "PP");
    const QList<QPushButton*>& botones = pantalla.cmdPaquetes;
    EXPECT_EQ(captionsDe(botones, 5),
              (QStringList{"A\nB\n(2)", "Comida corrida", "Paquete Infantil", "Paquete\nfamiliar", ""}));
    EXPECT_EQ(etiquetasDe(botones.mid(0, 4)), (QStringList{"80", "57", "6", "61"}));
    // Only buttons that hold a package are enabled, and with four packages no arrow shows.
    EXPECT_TRUE(botones[3]->isEnabled());
    EXPECT_FALSE(botones[4]->isEnabled());
    EXPECT_EQ(FlatButtonColor(botones[0]), QColor(192, 255, 192));
    EXPECT_EQ(FlatButtonColor(botones.last()), QColor(192, 255, 192));
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdAbajo));
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdArriba));

    // PRODUCTOS reuses the same buttons in the select state "P" and paints them yellow.
    pantalla.cmdMenuFijo[kProductos]->click();
    EXPECT_EQ(pantalla.FraPaquetes->title(), "Seleccionar Paquete");
    EXPECT_EQ(estado(pantalla), "P");
    EXPECT_EQ(FlatButtonColor(botones[0]), QColor(255, 255, 128));

    // No active package: the panel opens and its buttons keep what they showed.
    ejecutar("UPDATE Producto SET Estado='I' WHERE Paquete=1");
    // The state returns to "PP", but with no package to show neither captions nor colours are
    // rewritten, so even the yellow of PRODUCTOS stays.
    pantalla.cmdMenuFijo[kPaquetes]->click();
    EXPECT_EQ(estado(pantalla), "PP");
    EXPECT_EQ(botones[0]->text(), "A\nB\n(2)");
    EXPECT_EQ(FlatButtonColor(botones[0]), QColor(255, 255, 128));
}

// The demo's three packages plus one Z package for each remaining button fill the page exactly.
// The zero-padded names (Z003, Z004, and so on) end the list, so with 20 buttons the last one
// shows Z019.
TEST_F(MenuEnPantalla, OnePackageMoreThanButtonsGoesToASecondPage)
{
    frmComanda& pantalla = vacia();
    const QList<QPushButton*>& botones = pantalla.cmdPaquetes;
    const int n = static_cast<int>(botones.size());
    for (int i = 3; i < n; ++i)  // after the three of the demo
        ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete) VALUES (" + NumeroSQL(1000 + i) + ", "
                 + TextoSQL(QString("Z%1").arg(i, 3, 10, QChar('0'))) + ", 1)");
    pantalla.cmdMenuFijo[kProductos]->click();
    EXPECT_EQ(botones.last()->text(), QString("Z%1").arg(n - 1, 3, 10, QChar('0')));
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdAbajo)) << "exactly as many as buttons";
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdArriba));

    // Package 2000, ZZZ, is one more than the buttons hold. It goes alone to page 2, where every
    // other button is blank and disabled and only the up arrow shows.
    ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete) VALUES (2000, 'ZZZ', 1)");
    pantalla.cmdMenuFijo[kProductos]->click();
    ASSERT_TRUE(visible(pantalla, pantalla.imgProdAbajo));
    pantalla.imgProdAbajo->click();
    EXPECT_EQ(estado(pantalla), "P");
    EXPECT_EQ(botones[0]->text(), "ZZZ");
    EXPECT_EQ(Tag(botones[0]), "2000");
    EXPECT_TRUE(botones[0]->isEnabled());
    EXPECT_EQ(botones[1]->text(), "");
    EXPECT_FALSE(botones[1]->isEnabled());
    EXPECT_TRUE(visible(pantalla, pantalla.imgProdArriba));
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdAbajo));

    // Page 2 of the packages, then the gifts: the page comes back to the list's last.
    funciones({22});
    // The first screen is unloaded and another is opened with function 22 on, so element 3 becomes
    // OBSEQUIOS.
    descargar();
    frmComanda& otra = cuenta(kFolioVacio, 1);
    otra.cmdMenuFijo[kProductos]->click();
    otra.imgProdAbajo->click();
    // Opened from page 2 of the packages, the gifts still start at their first entry and show no
    // up arrow.
    otra.cmdMenuFijo[kObsequios]->click();
    EXPECT_EQ(estado(otra), "O");
    EXPECT_EQ(otra.cmdPaquetes[0]->text(), "Postre de cortesía\n(1)");
    EXPECT_FALSE(visible(otra, otra.imgProdArriba));
    EXPECT_FALSE(salio());
}

// With function 22 on, element 3 is OBSEQUIOS. The gift button's tag holds the promotion id, and
// its caption holds the name with its count, painted orange.
TEST_F(MenuEnPantalla, ObsequiosListsTheGiftsThroughTheConnectionsTable)
{
    funciones({22});
    frmComanda& pantalla = vacia();
    const QList<QPushButton*>& botones = pantalla.cmdPaquetes;
    // mensajesDurante gathers every message box shown while the click runs. None may appear, even
    // though the first drop of #tmpObs fails.
    QStringList mensajes = mensajesDurante([&] { pantalla.cmdMenuFijo[kObsequios]->click(); });
    EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join(", ").toStdString();
    EXPECT_EQ(pantalla.FraPaquetes->title(), "Seleccionar Obsequio");
    EXPECT_EQ(estado(pantalla), "O");
    EXPECT_EQ(captionsDe(botones, 2), (QStringList{"Postre de cortesía\n(1)", ""}));
    EXPECT_EQ(Tag(botones[0]), "1");
    EXPECT_TRUE(botones[0]->isEnabled());
    EXPECT_FALSE(botones[1]->isEnabled());
    EXPECT_EQ(FlatButtonColor(botones[0]), QColor(255, 192, 128));
    // The first opening's drop finds no table: one "ME" line, no message.
    QStringList log = bitacora();
    EXPECT_EQ(log.filter(QRegularExpression("^ME")).size(), 1) << log.join('\n').toStdString();
    EXPECT_FALSE(log.contains("DROP TABLE #tmpObs"));

    // The second drops it.
    mensajes = mensajesDurante([&] { pantalla.cmdMenuFijo[kObsequios]->click(); });
    EXPECT_TRUE(mensajes.isEmpty());
    log = bitacora();
    // There is still one ME line, so the second opening's drop adds no error of its own, and the
    // list is rebuilt the same.
    EXPECT_EQ(log.filter(QRegularExpression("^ME")).size(), 1);
    EXPECT_TRUE(log.contains("DROP TABLE #tmpObs"));
    EXPECT_EQ(captionsDe(botones, 2), (QStringList{"Postre de cortesía\n(1)", ""}));

    // Without promotion 1 the buttons keep what they showed.
    ejecutar("DELETE FROM promocion");
    // Without promotion 1 the screen stays open with no sign-out, and the buttons keep the last
    // list.
    pantalla.cmdMenuFijo[kObsequios]->click();
    EXPECT_EQ(botones[0]->text(), "Postre de cortesía\n(1)");
    EXPECT_FALSE(salio());
}

// As many Cervezas (submenu 7) products are added as there are product buttons, so the submenu
// takes more than one page and the down arrow can be pressed.
TEST_F(MenuEnPantalla, AFixedSubmenuShowsItsProductsFromTheFirstPage)
{
    frmComanda& pantalla = cuenta(996, 1);
    const int botones = static_cast<int>(pantalla.cmdProductos.size());
    for (int i = 0; i < botones; ++i)
        producto(1000 + i, "C" + QString::number(i), "Cerveza " + QString::number(i), 7);
    QPushButton* cervezas = conTag(pantalla.cmdMenuFijo, "7");
    pantalla.cmdMenuFijo[kTodos]->click();
    // Pressing a fixed submenu also closes the open pop-up and titles the product panel with the
    // submenu's name between three spaces on each side.
    cervezas->click();
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenu));
    EXPECT_EQ(pantalla.fraProductos->title(), "   Cervezas   ");
    const QString primero = etiquetas(pantalla).first();
    pantalla.imgProdAbajo->click();
    ASSERT_TRUE(visible(pantalla, pantalla.imgProdArriba));
    // Pressing the same submenu again rebuilds from page 1: the first tag is the same and there is
    // no up arrow.
    cervezas->click();
    EXPECT_EQ(etiquetas(pantalla).first(), primero);
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdArriba));

    // Without function 22 element 3 is a slot like the others.
    EXPECT_EQ(Tag(pantalla.cmdMenuFijo[kObsequios]), "6");
    // It opens submenu 6 in the product panel and leaves the package panel closed.
    pantalla.cmdMenuFijo[kObsequios]->click();
    EXPECT_EQ(pantalla.fraProductos->title(), "   Bebidas   ");
    EXPECT_FALSE(visible(pantalla, pantalla.FraPaquetes));
}
