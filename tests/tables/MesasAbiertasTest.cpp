// The open-tables screen; the courtesy screen is a stand-in too.

#include "tests/tables/MesasDePrueba.h"
#include "tests/core/Shots.h"

#include "core/PantallaVerComandaC.h"
#include "platform/Twips.h"
#include "staff/frmAcceso.h"
#include "tables/frmMesaNueva.h"
#include "tables/frmSelCuenta.h"

#include <QLabel>
#include <QTest>

namespace {

// Records each call it gets from the open-tables screen as a line in pedidos, so the tests can
// check the folio, the control and the title it was shown with.
class CortesiaDePrueba : public PantallaVerComandaC {
public:
    void Control(qint16 control) override { pedidos << "Control " + QString::number(control); }
    void Comanda(qint32 folio) override { pedidos << "Comanda " + QString::number(folio); }
    QLabel& titulo() override { return lblTitulo; }
    // The title's text is recorded at show time, so the test sees whatever the caller wrote into
    // titulo() before showing.
    void mostrar() override { pedidos << "mostrar " + lblTitulo.text(); }

    // Starts as "MESA"; the courtesy test expects "mostrar MESA 8" once table 8 is chosen.
    QLabel lblTitulo{"MESA"};
    QStringList pedidos;
};

} // namespace

// Fixture for the open-tables screen; it adds a courtesy screen that records its requests in
// cortesia_.
class MesasAbiertas : public MesasDePrueba {
protected:
    void SetUp() override
    {
        MesasDePrueba::SetUp();
        // Requests for the courtesy screen reach cortesia_ while the fixture lives.
        pantallas::verComandaC.registrar([this]() -> PantallaVerComandaC& { return cortesia_; });
    }

    CortesiaDePrueba cortesia_;
};

TEST_F(MesasAbiertas, LoadsOnceAndShowsItsEmployeeAndHisTables)
{
    frmMesasAbiertas& pantalla = mesasDe(2);
    // The loaded flag is set while the screen is loaded and cleared by Unload below.
    EXPECT_TRUE(kalvo.MbMesasAbiertasCargada);
    EXPECT_EQ(bitacora().count("frmMesasAbiertas.Load"), 1);
    EXPECT_TRUE(pantalla.isVisible());
    EXPECT_EQ(pantalla.lblTitulo->text(), "SELECCIONAR MESA");
    EXPECT_EQ(pantalla.lblEmpleado->text(), "JPEREZ");
    // The employee label ends 100 twips short of the screen width, converted to pixels.
    EXPECT_EQ(pantalla.lblEmpleado->geometry().right() + 1, twips::toPixels(kalvo.MnAnchoPantalla - 100));
    // Employee 2 sees only his own tables, 5 and 13.
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 3), (QStringList{"5", "13"}));
    // The table number, the waiter, the guests and the total show.
    for (int col = 1; col <= pantalla.sprMesas->maxCols(); ++col)
        EXPECT_EQ(pantalla.sprMesas->isColHidden(col), col != 3 && col != 4 && col != 5 && col != 8) << col;
    saveShot(&pantalla, "frmMesasAbiertas");

    // A second call returns the same instance and does not load it again, so the log still holds
    // one Load.
    EXPECT_EQ(&mesasDe(2), &pantalla);
    EXPECT_EQ(bitacora().count("frmMesasAbiertas.Load"), 1);

    Unload(&pantalla);
    EXPECT_FALSE(kalvo.MbMesasAbiertasCargada);
    EXPECT_TRUE(bitacora().contains("frmMesasAbiertas.Unload"));
    // Neither loading nor unloading the screen asks the order screen for anything.
    EXPECT_TRUE(comanda_.pedidos.isEmpty()) << "no order screen was shown from it";
}

TEST_F(MesasAbiertas, Permission42ShowsEveryOpenTableOrderedByNumberOthersSeeTheirOwn)
{
    // Moves folio 1005 to table 2, so table 2 appears twice in the full list.
    ejecutar("UPDATE Comanda SET Num_Mesa=2 WHERE ID_Comanda=1005");
    // Closes folio 1004 (table 13), so it leaves every list.
    ejecutar("UPDATE Comanda SET Abierta=0 WHERE ID_Comanda=1004");
    const struct {
        qint16 empleado;
        QStringList mesas;
    } casos[] = {
        {2, {"5"}},
        {4, {"12"}},
        {3, {"2", "2", "5", "8", "10", "12"}},
        {1, {"2", "2", "5", "8", "10", "12"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        EXPECT_EQ(ColumnaDeGrid(mesasDe(caso.empleado).sprMesas, 3), caso.mesas);
    }
}

TEST_F(MesasAbiertas, TotalsShowAsMoneyToTheCent)
{
    // 2065.7988 must show rounded to the cent, as $2065.80.
    ejecutar("UPDATE Cuenta SET Total=2065.7988 WHERE ID_Comanda=1001");
    ejecutar("UPDATE Cuenta SET Total=1234567.5 WHERE ID_Comanda=1003");
    const Grid* lista = mesasDe(1).sprMesas;
    // Reads the shown text of column 8, the total, in the row whose column 3 shows the table
    // number.
    const auto total = [lista](const QString& mesa) { return lista->shownText(8, lista->searchCol(3, mesa)); };
    EXPECT_EQ(total("5"), "$2065.80");
    // No thousands separator: 1234567.5 shows as $1234567.50.
    EXPECT_EQ(total("12"), "$1234567.50");
    EXPECT_EQ(total("13"), "$0.00");
    EXPECT_EQ(lista->cellKind(8, lista->searchCol(3, "5")), GridCellKind::Currency) << "right-aligned, printed as money";
}

// At 1600 x 900 the headings (the view's column names, "CantHuespedes"
// among them) and the values read whole: a column keeps its width where they
// fit and widens where not, and the list still fits the screen.
TEST_F(MesasAbiertas, HeadingsAndValuesReadWholeAt1600By900)
{
    // A seven-digit total gives column 8 its widest value.
    ejecutar("UPDATE Cuenta SET Total=1234567.5 WHERE ID_Comanda=1003");
    frmMesasAbiertas& pantalla = mesasDe(1);
    pantalla.resize(1600, 900);
    const Grid* lista = pantalla.sprMesas;
    // The heading is the view's raw column name.
    EXPECT_EQ(lista->text(5, 0), "CantHuespedes");
    EXPECT_EQ(CeldasCortadas(lista), QStringList{});
    EXPECT_GE(lista->colWidth(3), 2400);
    EXPECT_GE(lista->colWidth(5), 3300);
    EXPECT_GE(lista->colWidth(8), 2400);
    // The widths of the four shown columns are added up in twips and turned into pixels, then
    // compared with the grid's width.
    int anchos = 0;
    for (const int col : {3, 4, 5, 8})
        anchos += lista->colWidth(col);
    EXPECT_LE(twips::toPixels(anchos), lista->width()) << "no column past the list's edge";
    // The grid must also end at or left of the up arrow.
    EXPECT_LE(lista->geometry().right(), pantalla.cmdArriba->x());
    saveShot(&pantalla, "frmMesasAbiertas-1600x900");
}

TEST_F(MesasAbiertas, TheTablesWhoseBillWasPrintedShowInBlue)
{
    // Printing only the second account of folio 1002 is enough to mark all of table 8 as printed.
    ejecutar("UPDATE Cuenta SET Num_Impresiones=3 WHERE ID_Comanda=1002 AND Num_Cuenta=2");
    frmMesasAbiertas& pantalla = mesasDe(1);
    const Grid* grid = pantalla.sprMesas;
    ASSERT_GT(grid->searchCol(3, "8"), 0);
    // Ana's tables 2 and 10 have their bills printed in the demo.
    const QStringList impresas{"8", "2", "10"};
    for (int row = 1; row <= grid->maxRows(); ++row)
        for (int col = 1; col <= 8; ++col) {
            // A printed table's row is blue in columns 1 to 7, while column 8, the total, is never
            // blue; every other row has no blue cell.
            const bool azul = impresas.contains(grid->text(3, row)) && col <= 7;
            EXPECT_EQ(grid->foreColor(col, row) == QColor(0, 0, 255), azul) << row << "," << col;
        }
}

TEST_F(MesasAbiertas, PermissionsEnableOpeningViewingPayingAndTransferring)
{
    // Employee 6 has no permissions, so every permission-gated button must be off for him.
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (6, 'NADIE')");
    // One permission each, so that no two of them can stand in for each other.
    for (const auto& [empleado, permiso] : {std::pair{7, 28}, {8, 36}, {9, 37}, {10, 49}})
        empleadoCon(empleado, "SOLO" + QString::number(permiso), {permiso});
    const struct {
        qint16 empleado;
        bool abrir, ver, pagar, transferir;
        QString usuario;
    } casos[] = {
        {1, true, true, true, true, "ADMIN"},
        {2, true, true, false, false, "JPEREZ"},
        {3, true, true, true, false, "MRUIZ"},
        {6, false, false, false, false, "NADIE"},
        {7, false, false, false, true, "SOLO28"},
        {8, true, false, false, false, "SOLO36"},
        {9, false, true, false, false, "SOLO37"},
        {10, false, false, true, false, "SOLO49"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        frmMesasAbiertas& pantalla = mesasDe(caso.empleado);
        EXPECT_EQ(pantalla.cmdAbrir->isEnabled(), caso.abrir);
        EXPECT_EQ(pantalla.cmdVer[0]->isEnabled(), caso.ver);
        EXPECT_EQ(pantalla.cmdVer[1]->isEnabled(), caso.pagar);
        EXPECT_EQ(pantalla.cmdTransferir->isEnabled(), caso.transferir);
        // Utilerias and Salir are on for every employee in these cases.
        EXPECT_TRUE(pantalla.cmdUtilierias->isEnabled());
        EXPECT_TRUE(pantalla.cmdSalir->isEnabled());
        EXPECT_EQ(pantalla.lblEmpleado->text(), caso.usuario);
    }
}

TEST_F(MesasAbiertas, VerMesaAndPagarCheckTheTableTakeItAndOpenItOnTheOrderScreen)
{
    // Requests expected when folio 1001 opens on the order screen.
    const QStringList abierta{"NumCuenta 1", "IDComanda 1001", "Control 1", "DatosEmpleado",
                              "MostrarProductosComandaActual", "mostrar"};
    const struct {
        const char* caso;
        qint16 empleado;
        const char* preparar;
        QString mesa;
        int boton;  // 0 "Ver mesa", 1 "Pagar"
        QStringList mensajes;
        QStringList pedidos;
        qint32 folio;
        // The expected EnUsoPor of the folio afterwards: the viewer's ID when the table was taken,
        // or the lock it had before.
        qint64 enUso;
    } casos[] = {
        {"a bill never printed is viewed", 1, "", "5", 0, {}, abierta, 1001, 1},
        {"a bill never printed is not paid", 1, "", "5", 1, {"Aun no se imprime la cuenta!"}, {}, 1001, 0},
        {"a printed bill is paid", 1, "UPDATE Cuenta SET Num_Impresiones=1 WHERE ID_Comanda=1001", "5", 1, {},
         abierta + QStringList{"Pagar"}, 1001, 1},
        {"a closed table", 1, "UPDATE Comanda SET Fecha_Cierre='2030-01-01T10:00:00' WHERE ID_Comanda=1001", "5", 0,
         {"La Mesa ya fue cerrada!"}, {}, 1001, 0},
        {"held by another", 1, "", "12", 0, {"Mesa en uso por Luis Gómez Ortiz"}, {}, 1003, 4},
        {"held by oneself", 4, "", "12", 0, {},
         {"NumCuenta 1", "IDComanda 1003", "Control 2", "DatosEmpleado", "MostrarProductosComandaActual", "mostrar"},
         1003, 4},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from a fresh branch, so a lock taken in one case does not refuse the
        // next.
        nuevaSucursal();
        if (*caso.preparar)
            ejecutar(caso.preparar);
        comanda_.pedidos.clear();
        frmMesasAbiertas& pantalla = mesasDe(caso.empleado);
        elegir(pantalla, caso.mesa);
        EXPECT_EQ(mensajesAceptados(static_cast<int>(caso.mensajes.size()), [&] { pantalla.cmdVer[caso.boton]->click(); }),
                  caso.mensajes);
        EXPECT_EQ(comanda_.pedidos, caso.pedidos);
        EXPECT_EQ(enUsoPor(caso.folio), caso.enUso);
        // The screen hides only when the order screen was shown.
        EXPECT_EQ(pantalla.isVisible(), caso.pedidos.isEmpty());
        // MsMesa holds the chosen table when no message came, or when the message begins "Mesa",
        // meaning the table is held; otherwise it is empty.
        EXPECT_EQ(kalvo.MsMesa, caso.mensajes.isEmpty() || caso.mensajes[0].startsWith("Mesa") ? caso.mesa : QString());
        // The inactivity timer is off in every case.
        EXPECT_FALSE(pantalla.UsrInactivo->Enabled()) << "left off";
        kalvo.MsMesa.clear();
    }
}

TEST_F(MesasAbiertas, AnOrderOfSeveralAccountsOpensTheAccountChosenOnTheChooser)
{
    const QStringList elegida{"IDComanda 1002", "Control 2", "DatosEmpleado", "NumCuenta 2",
                              "MostrarProductosComandaActual", "mostrar", "HabilitarOtrasCuentas"};
    const struct {
        const char* caso;
        int boton;  // 0 "Ver mesa", 1 "Pagar"
        bool elige;
        QStringList pedidos;
    } casos[] = {
        {"Ver mesa", 0, true, elegida},
        {"Pagar", 1, true, elegida + QStringList{"Pagar"}},
        {"the chooser closed by its close box", 0, false, {}},
    };
    // Every account of folio 1002 is printed, so Pagar is not refused.
    ejecutar("UPDATE Cuenta SET Num_Impresiones=1 WHERE ID_Comanda=1002");
    kalvo.MsMesa.clear();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The lock is cleared each time, because a case that chooses an account takes the order
        // for employee 1.
        ejecutar("UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1002");
        comanda_.pedidos.clear();
        frmMesasAbiertas& pantalla = mesasDe(1);
        elegir(pantalla, "8");
        answerNextModal([&caso](QWidget* dialogo) {
            ASSERT_EQ(dialogo->objectName(), "frmSelCuenta");
            auto* cuentas = static_cast<frmSelCuenta*>(dialogo);
            if (!caso.elige) {
                dialogo->close();
                return;
            }
            // The second button in the chooser's grid picks account 2, which the expected requests
            // name as NumCuenta 2.
            cuentas->sprCuentas->findChildren<QPushButton*>().value(1)->click();
            cuentas->cmdVer->click();
        });
        pantalla.cmdVer[caso.boton]->click();
        EXPECT_EQ(comanda_.pedidos, caso.pedidos);
        // The order is locked by employee 1 only when an account was chosen.
        EXPECT_EQ(enUsoPor(1002), caso.elige ? 1 : 0);
        EXPECT_EQ(pantalla.isVisible(), !caso.elige);
        // The chooser is unloaded whether an account was chosen or it was closed.
        EXPECT_EQ(forms::loaded<frmSelCuenta>(), nullptr);
    }
    // One log entry is written for each account chosen: two of the three cases.
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Bitacora", "Texto='Ver mesa 8 cuenta 2'"), 2);
}

TEST_F(MesasAbiertas, WithoutARowTouchedVerMesaPagarAndTransferirDoNothing)
{
    frmMesasAbiertas& pantalla = mesasDe(1);
    // Active row 0 means no data row was touched.
    ASSERT_EQ(pantalla.sprMesas->activeRow(), 0);
    pantalla.cmdVer[1]->click();
    pantalla.cmdVer[0]->click();
    pantalla.cmdTransferir->click();
    EXPECT_TRUE(comanda_.pedidos.isEmpty());
    EXPECT_TRUE(pantalla.isVisible());

    // With every order closed, reloading gives an empty list, and the buttons still do nothing.
    ejecutar("UPDATE Comanda SET Abierta=0");
    mesasDe(1);
    EXPECT_EQ(pantalla.sprMesas->maxRows(), 0);
    pantalla.cmdVer[0]->click();
    pantalla.cmdTransferir->click();
    EXPECT_TRUE(comanda_.pedidos.isEmpty());
}

TEST_F(MesasAbiertas, AFailingReadIsToldAndTriedAgainAndAfterTheLastTryTheTableStaysFree)
{
    // The message joins "cmdVer", the general-failure code and "Sin permisos".
    const QString aviso = "cmdVer" + QString::number(db::kGeneralFailure) + "Sin permisos";
    const struct {
        int fallas;
        int avisos;
        bool abierta;
    } casos[] = {{1, 1, true}, {3, 3, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fallas);
        ejecutar("UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1001");
        comanda_.pedidos.clear();
        // The number of DatosEmpleado calls on comanda_ that fail before one succeeds.
        comanda_.fallasDeDatosEmpleado = caso.fallas;
        const qsizetype antes = bitacora().count(aviso);
        frmMesasAbiertas& pantalla = mesasDe(1);
        elegir(pantalla, "5");
        EXPECT_EQ(mensajesAceptados(caso.avisos, [&] { pantalla.cmdVer[0]->click(); }), QStringList(caso.avisos, aviso));
        EXPECT_EQ(bitacora().count(aviso) - antes, caso.avisos);
        // Each failure costs one DatosEmpleado call, and a success adds one more: 2 calls for one
        // failure, 3 for three.
        EXPECT_EQ(comanda_.pedidos.count("DatosEmpleado"), caso.avisos + (caso.abierta ? 1 : 0));
        EXPECT_EQ(comanda_.pedidos.contains("mostrar"), caso.abierta);
        // After the last failing try the lock goes back to 0, so the table is free again.
        EXPECT_EQ(enUsoPor(1001), caso.abierta ? 1 : 0);
        EXPECT_EQ(pantalla.isVisible(), !caso.abierta);
    }
}

TEST_F(MesasAbiertas, PagingMovesSixRowsAtATimeOnlyWhenTheListOverflows)
{
    frmMesasAbiertas& pantalla = mesasDe(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    Grid* grid = pantalla.sprMesas;
    // Rows as high as twelve fit in the grid.
    auto doceVisibles = [grid] {
        // The grid's height in twips is split into twelve, so twelve rows of this height fill it.
        const int alto = twips::fromPixels(grid->height()) / 12;
        for (int row = 1; row <= grid->maxRows(); ++row)
            grid->setRowHeight(row, alto);
        // Events are processed so the grid lays out its rows before the top row is read.
        QApplication::processEvents();  // the grid lays its rows out again
    };
    doceVisibles();
    // Employee 1 sees the demo's 7 open tables, which fit, so Down has nothing to move.
    ASSERT_EQ(grid->maxRows(), 7);
    pantalla.CmdAbajo->click();
    EXPECT_EQ(grid->topRow(), 1) << "seven rows: down does nothing";

    // 15 more open orders for employee 1 make 22 rows, more than twelve fit.
    for (int i = 0; i < 15; ++i)
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) VALUES (%1, 1, %2, 1)")
                     .arg(2000 + i)
                     .arg(100 + i));
    mesasDe(1);
    doceVisibles();
    ASSERT_EQ(grid->maxRows(), 22);
    pantalla.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 1);
    pantalla.CmdAbajo->click();
    // A page down moves the top row from 1 to 7, six rows.
    EXPECT_EQ(grid->topRow(), 7);
    pantalla.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 1);
    grid->setTopRow(4);
    ASSERT_EQ(grid->topRow(), 4);
    // Up from row 4 stops at row 1.
    pantalla.cmdArriba->click();
    EXPECT_EQ(grid->topRow(), 1);
}

TEST_F(MesasAbiertas, TransferModeShowsTransferirAndCancelarUntilCancelar)
{
    frmMesasAbiertas& pantalla = mesasDe(1);
    // Collects, in a fixed order, the text of each button shown in FraBotones.
    auto visibles = [&pantalla] {
        QStringList nombres;
        for (QPushButton* boton : {pantalla.cmdVer[0], pantalla.cmdAbrir, pantalla.cmdUtilierias, pantalla.cmdTransferir,
                                   pantalla.cmdVer[1], pantalla.cmdSalir, pantalla.CmdAceptar, pantalla.CmdCancelar})
            if (boton->isVisibleTo(pantalla.FraBotones))
                nombres << boton->text();
        return nombres;
    };
    const QStringList normal{"Ver mesa", "Abrir mesa", "Utilerias", "Transferir", "Pagar", "Salir"};
    EXPECT_EQ(visibles(), normal);
    // In normal mode Transferir sits at 4320 twips.
    EXPECT_EQ(pantalla.cmdTransferir->x(), twips::toPixels(4320));

    // TransferirMesero(false) leaves the normal buttons as they were.
    pantalla.TransferirMesero(false);
    EXPECT_EQ(visibles(), normal);
    pantalla.TransferirMesero(true);
    EXPECT_EQ(pantalla.lblTitulo->text(), "Transferir Mesa");
    EXPECT_EQ(visibles(), (QStringList{"Transferir", "Cancelar"}));
    // Centred on 8655 twips: 4327.5 minus half a 1395-twip button minus a whole one puts
    // Transferir at 2235 twips, and Cancelar at 5025.
    EXPECT_EQ(pantalla.cmdTransferir->x(), twips::toPixels(8655 / 2.0 - 1395 / 2.0 - 1395));
    EXPECT_EQ(pantalla.CmdCancelar->x(), twips::toPixels(8655 / 2.0 - 1395 / 2.0 + 1395));
    // Reloading the screen does not end transfer mode.
    mesasDe(1);
    EXPECT_EQ(pantalla.lblTitulo->text(), "Transferir Mesa") << "the mode stays until Cancelar";

    // Cancelar asks for the utilities menu, hides the screen and restores the normal title and
    // buttons.
    pantalla.CmdCancelar->click();
    EXPECT_EQ(funciones_, QStringList{"funciones"});
    EXPECT_FALSE(pantalla.isVisible());
    EXPECT_EQ(pantalla.lblTitulo->text(), "SELECCIONAR MESA");
    EXPECT_EQ(visibles(), normal);
    // After transfer mode, Transferir comes back at 4140 twips rather than at 4320 where it began.
    EXPECT_EQ(pantalla.cmdTransferir->x(), twips::toPixels(4140));
}

TEST_F(MesasAbiertas, CourtesyModeTakesAFreeTableToTheCourtesyScreenAndReturnsToNormal)
{
    frmMesasAbiertas& pantalla = mesasDe(3);
    pantalla.AsignarCortesia(true);
    EXPECT_EQ(pantalla.lblTitulo->text(), "Seleccionar mesa");
    for (QPushButton* oculto : {pantalla.cmdVer[0], pantalla.cmdAbrir, pantalla.cmdUtilierias, pantalla.cmdTransferir,
                                pantalla.cmdVer[1], pantalla.cmdSalir})
        EXPECT_FALSE(oculto->isVisibleTo(pantalla.FraBotones)) << oculto->text().toStdString();
    // Aceptar sits at 4327.5 - 1395 - 25 = 2907.5 twips and Cancelar at 4327.5 + 1395 + 25 =
    // 5747.5.
    EXPECT_EQ(pantalla.CmdAceptar->x(), twips::toPixels(8655 / 2.0 - 1395 - 25));
    EXPECT_EQ(pantalla.CmdCancelar->x(), twips::toPixels(8655 / 2.0 + 1395 + 25));

    pantalla.CmdAceptar->click();
    EXPECT_TRUE(cortesia_.pedidos.isEmpty()) << "no row touched";

    // Table 12 is held by employee 4, so employee 3 is refused and the lock stays 4.
    elegir(pantalla, "12");
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.CmdAceptar->click(); }), QStringList{"Mesa en uso por Luis Gómez Ortiz"});
    EXPECT_TRUE(cortesia_.pedidos.isEmpty());
    EXPECT_EQ(enUsoPor(1003), 4);

    elegir(pantalla, "8");
    const QPoint transferir = pantalla.cmdTransferir->pos();
    pantalla.CmdAceptar->click();
    // A free table goes to the courtesy screen with its control, its folio, and a title ending in
    // the table number.
    EXPECT_EQ(cortesia_.pedidos, (QStringList{"Control 2", "Comanda 1002", "mostrar MESA 8"}));
    // Employee 3 takes the lock on folio 1002.
    EXPECT_EQ(enUsoPor(1002), 3);
    EXPECT_FALSE(pantalla.isVisible());
    // Leaving through courtesy asks nothing of the utilities menu.
    EXPECT_TRUE(funciones_.isEmpty());
    EXPECT_EQ(pantalla.lblTitulo->text(), "SELECCIONAR MESA");
    EXPECT_TRUE(pantalla.cmdVer[0]->isVisibleTo(pantalla.FraBotones));
    EXPECT_FALSE(pantalla.CmdAceptar->isVisibleTo(pantalla.FraBotones));
    // Normal mode comes back with Transferir at the spot it had before Aceptar was clicked.
    EXPECT_EQ(pantalla.cmdTransferir->pos(), transferir);
}

TEST_F(MesasAbiertas, AbrirMesaHandsTheNewOrderToTheOrderScreenOrStaysWhenCancelled)
{
    frmMesasAbiertas& pantalla = mesasDe(2);
    // The dialog's Cancelar answers the first Abrir, so no order is made.
    answerNextModal("cmdCancelar");
    pantalla.cmdAbrir->click();
    EXPECT_EQ(frmMesaNueva::MnMesa, -1);
    EXPECT_EQ(forms::loaded<frmMesaNueva>(), nullptr);
    // After Cancelar the inactivity timer is on again and the screen stays shown.
    EXPECT_TRUE(pantalla.UsrInactivo->Enabled());
    EXPECT_TRUE(pantalla.isVisible());
    EXPECT_TRUE(comanda_.pedidos.isEmpty());

    // The second Abrir picks take-away and accepts, which opens table 15 as folio 1006.
    answerNextModal([](QWidget* dialogo) {
        auto* mesaNueva = static_cast<frmMesaNueva*>(dialogo);
        mesaNueva->optBar->click();
        mesaNueva->cmdAceptar->click();
    });
    pantalla.cmdAbrir->click();
    EXPECT_EQ(frmMesaNueva::MnMesa, 15);
    EXPECT_EQ(kalvo.MsMesa, "15");
    // After the dialog's own four requests and its mostrar, the order screen is asked again to
    // show, to read the employee and to list the order's products.
    EXPECT_EQ(comanda_.pedidos,
              (QStringList{"IDComanda 1006", "Control 1", "NumCuenta 1", "setTipo B", "mostrar", "mostrar",
                           "DatosEmpleado", "MostrarProductosComandaActual"}));
    EXPECT_EQ(forms::loaded<frmMesaNueva>(), nullptr);
    EXPECT_FALSE(pantalla.isVisible());
    // With the order open, the screen hides and its inactivity timer is off.
    EXPECT_FALSE(pantalla.UsrInactivo->Enabled());
}

TEST_F(MesasAbiertas, UtileriasShowsTheMenuAndSalirSignsOut)
{
    frmMesasAbiertas& pantalla = mesasDe(2);
    pantalla.cmdUtilierias->click();
    EXPECT_EQ(funciones_, QStringList{"funciones"});
    EXPECT_FALSE(pantalla.isVisible());

    // Employee 2 holds folio 1001, so the test can show that Salir releases it.
    ejecutar("UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1001");
    mesasDe(2).cmdSalir->click();
    EXPECT_EQ(enUsoPor(1001), 0);
    EXPECT_TRUE(bitacora().contains("SalirSistema-frmMesasAbiertas"));
    EXPECT_FALSE(pantalla.isVisible());
    // Salir hides the screen but leaves it loaded, and shows the access form.
    EXPECT_TRUE(IsLoaded(&pantalla));
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(MesasAbiertas, UnloadedAfterShowingAnOrderItBringsTheOrderScreenBack)
{
    frmMesasAbiertas& pantalla = mesasDe(1);
    elegir(pantalla, "5");
    pantalla.cmdVer[0]->click();
    comanda_.pedidos.clear();
    Unload(&pantalla);
    // Unloading after an order was shown asks the order screen, and only it, to show again.
    EXPECT_EQ(comanda_.pedidos, QStringList{"mostrar"});
}
