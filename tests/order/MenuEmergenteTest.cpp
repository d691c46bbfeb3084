// The submenu pop-up: its grid and pages, the arrows, "Cerrar", a submenu
// chosen, the surplus buttons removed, the fixed bar's submenu slots and a
// menu without submenus.

#include "MenuEnPantalla.h"

#include "order/MenuEmergente.h"

#include <QTest>

namespace {

using Papel = CasillaDelMenu::Papel;

// The submenus a page shows, in order.
QList<int> subMenusDe(const QList<CasillaDelMenu>& casillas)
{
    QList<int> subMenus;
    for (const CasillaDelMenu& casilla : casillas)
        if (casilla.papel == CasillaDelMenu::SubMenu)
            subMenus << casilla.submenu;
    return subMenus;
}

// The slots of each role but a submenu, as "slot:role".
QStringList flechasDe(const QList<CasillaDelMenu>& casillas)
{
    QStringList flechas;
    for (int k = 0; k < casillas.size(); ++k)
        if (casillas[k].papel != CasillaDelMenu::SubMenu)
            flechas << QString("%1:%2").arg(k).arg("CSA"[casillas[k].papel]);
    return flechas;
}

const CuadriculaDelMenu kPrimerDiseno{14, 9};

} // namespace

TEST(MenuEmergente, TheFirstLayoutHolds14By9Slots)
{
    const struct {
        double ancho, alto;
        int columnas, renglones;
    } casos[] = {
        {23700, 12240, 14, 9},  // 9.83 rows round to 10, which do not fit
        {23700, 11700, 14, 9},  // the height after the first row
        {23700, 1245, 14, 1},
        {3000, 12240, 1, 9},    // (3000 - 320) / 1665 rounds to 2, which do not fit
        {100, 100, 0, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString("%1 x %2").arg(caso.ancho).arg(caso.alto).toStdString());
        const CuadriculaDelMenu cuadricula = CuadriculaDelMenuPara(caso.ancho, caso.alto, 120, 1620, 1200);
        EXPECT_EQ(cuadricula.columnas, caso.columnas);
        EXPECT_EQ(cuadricula.renglones, caso.renglones);
    }
}

TEST(MenuEmergente, PagesShowEverySubmenuOnceBetweenTheirArrows)
{
    // 124 fit the first page: no arrow.
    const QList<CasillaDelMenu> justa = PaginaDelMenu(kPrimerDiseno, 0, 124);
    EXPECT_EQ(justa.size(), 125);
    EXPECT_EQ(flechasDe(justa), QStringList{"0:C"});
    // 125: the next arrow in the last slot; page 2 holds the 125th and a previous arrow in slot 2.
    EXPECT_EQ(flechasDe(PaginaDelMenu(kPrimerDiseno, 0, 125)), (QStringList{"0:C", "125:S"}));
    const QList<CasillaDelMenu> segunda = PaginaDelMenu(kPrimerDiseno, 1, 125);
    EXPECT_EQ(flechasDe(segunda), (QStringList{"0:C", "2:A"}));
    EXPECT_EQ(subMenusDe(segunda), QList<int>{124});

    // Three pages: none skipped, none repeated; a full later page has both arrows.
    const int total = 124 + 123 + 5;
    QList<int> vistos;
    for (int pagina = 0; pagina < 3; ++pagina)
        vistos << subMenusDe(PaginaDelMenu(kPrimerDiseno, pagina, total));
    ASSERT_EQ(vistos.size(), total);
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(vistos[i], i);
    EXPECT_EQ(flechasDe(PaginaDelMenu(kPrimerDiseno, 1, total)), (QStringList{"0:C", "112:A", "125:S"}));

    // A short last page past the last row's first slot shows two previous arrows.
    EXPECT_EQ(flechasDe(PaginaDelMenu(kPrimerDiseno, 1, 124 + 120)), (QStringList{"0:C", "112:A", "122:A"}));
    // A menu without submenus: "Cerrar" alone.
    EXPECT_EQ(flechasDe(PaginaDelMenu(kPrimerDiseno, 0, 0)), QStringList{"0:C"});
}

TEST(MenuEmergente, TheFixedBarFitsFourteenElements)
{
    const BarraFija barra = BarraFijaPara(23775, 30, 1620);
    EXPECT_EQ(barra.separacion, 32);  // 2 % of 1620
    EXPECT_EQ(barra.ultimo, 14);      // 23715 / 1652 = 14.36
}

TEST_F(MenuEnPantalla, TodosBuildsTheFirstPageOfTheTerminalsSubmenus)
{
    subMenus(125);
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.cmdMenuFijo[kTodos]->click();
    ASSERT_TRUE(visible(pantalla, pantalla.fraMenu));
    const QList<QPushButton*>& menu = pantalla.cmdMenu;
    ASSERT_EQ(menu.size(), 126);
    EXPECT_EQ(twips::fromPixels(pantalla.fraMenu->width()), 23700);
    // 9 rows of 1200, 100 apart, 240 above the first and below the last: every row whole.
    EXPECT_EQ(twips::fromPixels(pantalla.fraMenu->height()), 12075) << "12080 to the nearest pixel";
    EXPECT_LE(menu[125]->geometry().bottom(), pantalla.fraMenu->rect().bottom());
    EXPECT_EQ(menu[0]->text(), "Cerrar");
    EXPECT_EQ(Tag(menu[0]), "0");
    EXPECT_EQ(menu[1]->text(), "Entradas");
    EXPECT_EQ(Tag(menu[1]), "1");
    EXPECT_EQ(menu[11]->text(), "Temporada 001");
    EXPECT_EQ(Tag(menu[124]), "214");
    EXPECT_EQ(Tag(menu[125]), "-1");
    EXPECT_EQ(menu[125]->text(), "");
    EXPECT_FALSE(menu[125]->icon().isNull());
    // Row 1, column 2: 1665 and 1300 twips a step.
    EXPECT_EQ(menu[16]->geometry(), twips::rect(120 + 2 * 1665, 240 + 1300, 1620, 1200));
    EXPECT_EQ(menu[16]->objectName(), "cmdMenu");
    EXPECT_EQ(ControlIndex(menu[16]), 16);
    EXPECT_TRUE(menu[125]->isVisibleTo(pantalla.fraMenu));
    const QStringList primera = etiquetasDe(menu);

    // Page 2: "Cerrar", the 125th and a previous arrow; the surplus buttons are gone.
    menu[125]->click();
    EXPECT_TRUE(visible(pantalla, pantalla.fraMenu));
    EXPECT_EQ(etiquetasDe(menu), (QStringList{"0", "215", "-2"}));
    EXPECT_EQ(menu[1]->text(), "Temporada 115");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pantalla.fraMenu->findChildren<QPushButton*>().size(), 3);
    // And back: the same buttons as a first build.
    menu[2]->click();
    EXPECT_EQ(etiquetasDe(menu), primera);
    EXPECT_EQ(menu[125]->geometry(), twips::rect(120 + 13 * 1665, 240 + 8 * 1300, 1620, 1200));

    // 124 submenus fit: no arrow.
    subMenus(124);
    pantalla.cmdMenuFijo[kTodos]->click();
    pantalla.cmdMenuFijo[kTodos]->click();
    EXPECT_EQ(menu.size(), 125);
    EXPECT_EQ(Tag(menu.last()), "214");
}

TEST_F(MenuEnPantalla, ASubmenuFillsTheProductButtonsAndCerrarOnlyHides)
{
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.cmdMenuFijo[kTodos]->click();
    conTag(pantalla.cmdMenu, "5")->click();
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenu));
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenuSombra));
    EXPECT_EQ(pantalla.fraProductos->title(), "   Postres   ");
    const QStringList postres = etiquetas(pantalla);
    EXPECT_EQ(postres.mid(0, 6), (QStringList{"5", "32", "33", "34", "35", ""}));

    // "Cerrar": hidden, the products kept, the title without a name.
    pantalla.cmdMenuFijo[kTodos]->click();
    pantalla.cmdMenu[0]->click();
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenu));
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenuSombra));
    EXPECT_EQ(pantalla.fraProductos->title(), "      ");
    EXPECT_EQ(etiquetas(pantalla), postres);

    // A touch on the frame between its buttons hides it too.
    pantalla.cmdMenuFijo[kTodos]->click();
    pantalla.mostrar();
    QTest::mouseClick(pantalla.fraMenu, Qt::LeftButton, {}, QPoint(pantalla.fraMenu->width() - 2, 2));
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenu));
    EXPECT_FALSE(visible(pantalla, pantalla.fraMenuSombra));
    EXPECT_FALSE(salio());
}

TEST_F(MenuEnPantalla, TheFixedSlotsHoldTheFixedSubmenusAndBlanks)
{
    struct Caso {
        std::initializer_list<int> funciones;
        QStringList captions;  // elements 3 to 6
        QStringList tags;
    } const casos[] = {
        {{}, {"Bebidas", "Cervezas", "", ""}, {"6", "7", "", ""}},
        {{22}, {"OBSEQUIOS", "Bebidas", "Cervezas", ""}, {"", "6", "7", ""}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.captions.first().toStdString());
        descargar();
        funciones(caso.funciones);
        frmComanda& pantalla = cuenta(996, 1);
        const QList<QPushButton*>& barra = pantalla.cmdMenuFijo;
        ASSERT_EQ(barra.size(), 15);
        EXPECT_EQ(captionsDe(barra.mid(3), 4), caso.captions);
        EXPECT_EQ(etiquetasDe(barra.mid(3, 4)), caso.tags);
        EXPECT_FALSE(barra[6]->isEnabled());
        EXPECT_FALSE(barra.last()->isEnabled());
        EXPECT_TRUE(barra.last()->isVisibleTo(pantalla.fraMenuFijo));
        // Each 32 twips right of the one before; element 3 follows element 2's column.
        EXPECT_EQ(barra[3]->x(), twips::toPixels(1650 + 1620 + 32));
        EXPECT_EQ(barra[4]->x(), barra[3]->x() + barra[3]->width() + twips::toPixels(32));
    }
}

TEST_F(MenuEnPantalla, AMenuWithoutSubmenusStillLoadsAndOffersCerrar)
{
    ejecutar("DELETE FROM SubmenuxMenu WHERE Id_Menu=1");
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.cmdMenuFijo[kTodos]->click();
    EXPECT_TRUE(visible(pantalla, pantalla.fraMenu));
    EXPECT_EQ(etiquetasDe(pantalla.cmdMenu), QStringList{"0"});
    EXPECT_EQ(pantalla.cmdMenu[0]->text(), "Cerrar");
    EXPECT_EQ(captionsDe(pantalla.cmdMenuFijo.mid(3), 2), (QStringList{"", ""}));
    EXPECT_FALSE(salio());
}

TEST_F(MenuEnPantalla, AFailedBuildSignsOutOnceAndIsNotTriedAgain)
{
    frmComanda& pantalla = cuenta(996, 1);
    ejecutar("DROP TABLE SubmenuxMenu");
    pantalla.cmdMenuFijo[kTodos]->click();
    const QStringList log = bitacora();
    const qsizetype error = log.indexOf("**************ERROR***************");
    ASSERT_GE(error, 0);
    EXPECT_TRUE(log.value(error + 1).startsWith("CrearBotonesMenu")) << log.value(error + 1).toStdString();
    EXPECT_EQ(log.count("**************ERROR***************"), 1);
    EXPECT_EQ(log.count("SalirSistema-frmComanda"), 1);
    EXPECT_FALSE(pantalla.isVisible());
}
