// The order screen's layout over the station's display: the side buttons of
// the functions on, stacked without gaps; the grid in whole rows; the
// panels, the bottom bar and the totals.

#include "CuentaEnPantalla.h"

#include "order/DisenoComanda.h"
#include "platform/Twips.h"
#include "tests/core/Shots.h"

namespace {

// Converts widget pixels to twips, so that the checks read in the layout's own units.
int enTwips(int pixeles)
{
    return twips::fromPixels(pixeles);
}

} // namespace

// Each case builds the product panel's height from a button count. 9.0 gives 9 × 975 + 50 = 8825,
// while 8.4, 8.6 and 9.5 all give 8 buttons, 7850 high.
TEST(DisenoComanda, TheSidePanelHoldsTheButtonsThatFitRoundedDown)
{
    const struct {
        double botones;  // (product panel's height - 675) / 975
        double MdBotonesLaterales;
        int alto;
    } casos[] = {{8.6, 7.6, 7850}, {8.4, 8.4, 7850}, {9.5, 8.5, 7850}, {9.0, 9.0, 8825}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.botones);
        const PanelLateral panel = PanelLateralPara(caso.botones * 975 + 675);
        EXPECT_NEAR(panel.MdBotonesLaterales, caso.MdBotonesLaterales, 1e-9);
        EXPECT_EQ(panel.botones * 975 + 50, caso.alto);
    }
    // 8295 / 300 gives 27.65, so 27 whole rows fit, and 27 × 300 = 8100.
    const RenglonesDelGrid grid = RenglonesQueCaben(8295, 300, 300);
    EXPECT_EQ(grid.renglones, 27);
    EXPECT_EQ(grid.alto, 8100);
    // 8295 / 270 allows 30 rows. The height is worked out from the third argument, so 30 × 270,
    // not from the 276.
    EXPECT_EQ(RenglonesQueCaben(8295, 276, 270).alto, 30 * 270) << "rows as high as the grid made them";
}

// Each case reloads the screen with only the listed functions on. It then walks the buttons in a
// fixed order: every visible one must sit at its count × 975 twips, and the panel must be exactly
// that many buttons high.
TEST_F(CuentaEnPantalla, SideButtonsOfTheFunctionsOnStackFromTheTop)
{
    const QStringList todos = {"cmdModificar", "imgTecladoModif", "cmdPreparar", "cmdRetener", "cmdCancelar",
                               "cmdBuscar", "cmdSigTiempo", "cmdTiempo", "cmdVerTiempos", "cmdAsignarCliente",
                               "cmdDomicilio"};
    const struct {
        const char* caso;
        std::initializer_list<int> funciones;
        QStringList botones;
    } casos[] = {
        {"2 and 3 off, 4 on", {4}, {"cmdPreparar"}},
        {"every one", {2, 3, 4, 5, 6, 7, 8, 9, 18, 20}, todos},
        {"none", {1, 12, 21}, {}},
        {"courses and times", {6, 7}, {"cmdSigTiempo", "cmdTiempo", "cmdVerTiempos"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Unloading first makes the next `forms::get` lay the panel out again under the new set of
        // functions.
        descargar();
        funciones(caso.funciones);
        frmComanda& pantalla = forms::get<frmComanda>();
        QStringList mostrados;
        for (const QString& nombre : todos) {
            auto* boton = pantalla.FraDespFunciones->findChild<QWidget*>(nombre);
            ASSERT_NE(boton, nullptr) << nombre.toStdString();
            if (!boton->isVisibleTo(&pantalla))
                continue;
            // In "courses and times", for example, cmdSigTiempo lies at 0, cmdTiempo at 975 and
            // cmdVerTiempos at 1950.
            EXPECT_EQ(enTwips(boton->y()), mostrados.size() * 975) << nombre.toStdString();
            mostrados << nombre;
        }
        EXPECT_EQ(mostrados, caso.botones);
        EXPECT_EQ(enTwips(pantalla.FraDespFunciones->height()), caso.botones.size() * 975);
    }
}

TEST_F(CuentaEnPantalla, TheGridShowsWholeRowsBetweenTheFixedBarAndTheBottomBar)
{
    funciones({1});
    frmComanda& pantalla = cuenta(996, 1);
    const Grid* grid = pantalla.fpsComanda;
    // The fixed bar ends at 1740 twips, and the grid starts exactly there with no gap.
    EXPECT_EQ(enTwips(pantalla.fraMenuFijo->y()) + enTwips(pantalla.fraMenuFijo->height()), 1740);
    EXPECT_EQ(enTwips(grid->y()), 1740);
    // The grid's tag holds the row count that the layout chose.
    const int renglones = grid->tag().toInt();
    EXPECT_GT(renglones, 20);
    EXPECT_EQ(enTwips(grid->height()), renglones * grid->rowHeight(1)) << "whole rows only";
    EXPECT_LE(renglones * grid->rowHeight(1), 8295);
    EXPECT_EQ(grid->rowHeight(17), grid->rowHeight(1)) << "the rows loaded later too";
    // The currency format reaches row 40, far past the 17 demo rows, so rows added later keep the
    // money format.
    EXPECT_TRUE(grid->isCurrency(lineas::kPrecio, 40));
    EXPECT_EQ(grid->shownText(lineas::kPrecio, 11), "$232.00");
    EXPECT_EQ(pantalla.frmNavegacion->y(), grid->y() + grid->height());

    // The fixed bar: two half buttons in one column, the fourth laid over it, then moved on by the
    // fixed submenus' refresh, 2 % of a button's width (32 twips) to its right.
    const QList<QPushButton*>& fijos = pantalla.cmdMenuFijo;
    EXPECT_EQ(enTwips(fijos[0]->height()), 1200);
    EXPECT_EQ(enTwips(fijos[1]->height()), 600);
    EXPECT_EQ(fijos[2]->x(), fijos[1]->x());
    // The third half button stacks under the second one, 600 high, with a 30-twip gap.
    EXPECT_EQ(enTwips(fijos[2]->y()), 600 + 30);
    EXPECT_EQ(fijos[3]->pos(), QPoint(fijos[1]->x() + fijos[1]->width() + twips::toPixels(32), fijos[1]->y()));

    // Seven equal bottom slots; "Abrir mesa" keeps its left of 25.
    const double w = (24000 - 250) / 7.0;
    // With (24000 - 250) / 7 ≈ 3392.86 twips per slot, slot k starts at k × w, so slot 1 lies near
    // 3393 twips.
    EXPECT_EQ(pantalla.cmdAbrirMesa->x(), twips::toPixels(25));
    const QList<QPushButton*> resto = {pantalla.cmdDividir, pantalla.cmdListaMesas, pantalla.cmdOperaciones,
                                       pantalla.cmdOtrasCuentas, pantalla.cmdUtilierias, pantalla.cmdSalir};
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(resto[slot - 1]->x(), twips::toPixels(slot * w)) << slot;
        EXPECT_EQ(resto[slot - 1]->width(), pantalla.cmdAbrirMesa->width()) << slot;
    }
    // The dollar total sits above the options frame, in the column of the sum. The peso total sits
    // on the sum's row.
    EXPECT_LT(pantalla.lblTotalUS->y(), pantalla.fraOpciones->y());
    EXPECT_EQ(pantalla.lblTotal->y(), pantalla.lblSuma->y());
    EXPECT_EQ(pantalla.lblTotalUS->x(), pantalla.lblSuma->x());
    EXPECT_TRUE(pantalla.lblTotalUS->isVisibleTo(&pantalla));
}

// At 1600 x 900 the product, modifier and package panels lie on the display
// and hold only the columns of buttons that lie whole within them: nine of
// 1800 twips where a tenth would end past the screen's edge.
TEST_F(CuentaEnPantalla, EveryButtonOfThePanelsLiesWholeOnTheDisplay)
{
    frmComanda& pantalla = cuenta(996, 1);
    const QRect pantallaEntera(0, 0, twips::toPixels(twips::kScreenWidth), twips::toPixels(twips::kScreenHeight));
    // The panel and column checks below hold for this size only.
    ASSERT_EQ(pantallaEntera.size(), QSize(1600, 900));
    const struct {
        const QGroupBox* panel;
        const QList<QPushButton*>& botones;
    } paneles[] = {{pantalla.fraProductos, pantalla.cmdProductos},
                   {pantalla.fraModificadores, pantalla.cmdModificadores},
                   {pantalla.FraPaquetes, pantalla.cmdPaquetes}};
    for (const auto& [panel, botones] : paneles) {
        SCOPED_TRACE(panel->objectName().toStdString());
        // Maps the panel to screen coordinates, so the check covers where it actually lies on the
        // display.
        EXPECT_TRUE(pantallaEntera.contains(QRect(panel->mapTo(&pantalla, QPoint()), panel->size())));
        QSet<int> columnas;
        for (const QPushButton* boton : botones) {
            EXPECT_TRUE(panel->rect().contains(boton->geometry())) << ControlIndex(boton);
            // Buttons of one column share their x, so counting distinct x values counts the
            // columns.
            columnas << boton->x();
        }
        EXPECT_EQ(columnas.size(), 9);
    }
}

TEST_F(CuentaEnPantalla, TheDemoTableOnTheWholeDisplay)
{
    funciones({1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 18});
    kalvo.MsMesa = "2";
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.show();
    pantalla.resize(twips::toPixels(twips::kScreenWidth), twips::toPixels(twips::kScreenHeight));
    // Waits for the window to be exposed, so the saved image shows the laid-out screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    saveShot(&pantalla, "frmComanda");
    // The sum of the demo table's account as the screen formats it.
    EXPECT_EQ(pantalla.lblSuma->text(), "$1,050.00 M.N.");
    // The employee label ends 100 twips short of the 24000-twip right edge.
    EXPECT_EQ(pantalla.lblEmpleado->x() + pantalla.lblEmpleado->width(), twips::toPixels(24000 - 100));
}
