// "REIMPRIMIR CUENTA" on the demo branch: the work date's accounts, eleven
// in all; Ana (1) and María (3) hold permission 42, Juan (2) serves folios
// 999, 1001 and 1004. The utilities menu is a stand-in.

#include "tests/tickets/CuentaDePrueba.h"
#include "tests/core/Shots.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/frmAcceso.h"
#include "tickets/FrmReimprimircta.h"
#include "TextosDeGrid.h"

#include <QTableWidget>
#include <QTest>

// Exercises the account-reprint screen on the demo branch: which accounts it lists for each
// employee, printing one as a bill, its layout at two sizes, paging by its arrows and its ways
// out. pantallaDe sets the current employee before showing the form, and tests that need another
// employee unload the form first, so that the next show reads the list again for that employee.
// SetUp fixes the terminal, a ticket width of 40 characters and the inactivity interval, and makes
// each return to the utilities menu add an entry to funciones_.
class Reimpresion : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        // A ticket line is 40 characters: "Limonada" (8) plus 27 spaces plus "45.00" (5) makes the
        // 40 that the printing test expects.
        kalvo.MnAnchoTicket = 40;
        kalvo.MnIntervaloInactividad = 300000;
        ConfigurarPantalla(nullptr);
        pantallas::funciones.registrar([this] { funciones_ << "funciones"; });
    }

    // The screen as the utilities menu shows it to `empleado`.
    static FrmReimprimircta& pantallaDe(qint16 empleado)
    {
        kalvo.MnIDEmpleado = empleado;
        FrmReimprimircta& reimprimir = forms::get<FrmReimprimircta>();
        reimprimir.mostrar();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&reimprimir));
        return reimprimir;
    }

    static void tocar(Grid* lista, int row)
    {
        auto* tabla = lista->findChild<QTableWidget*>();
        // Scrolling first lets rows below the visible part be clicked; the click lands in column
        // 1.
        tabla->scrollTo(tabla->model()->index(row - 1, 0));
        const QRect celda = tabla->visualRect(tabla->model()->index(row - 1, 0));
        QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
    }

    // "folio-account/control employee" of every row.
    static QStringList cuentas(const Grid* lista)
    {
        QStringList textos;
        for (int row = 1; row <= lista->maxRows(); ++row)
            textos << lista->text(1, row) + "-" + lista->text(3, row) + "/" + lista->text(7, row) + " "
                          + lista->text(8, row);
        return textos;
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    QStringList funciones_;
};

TEST_F(Reimpresion, EveryAccountOfTheWorkDateWithPermission42ElseTheEmployeesOwn)
{
    // Order 900 is dated on another work date, so it must appear in no list.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, fecha_trabajo) "
             "VALUES (900, 1, 40, 2, '01012020')");  // another work date's
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (900, 1, 1)");
    const QStringList todas{"996-1/1 1", "997-1/2 1", "997-2/2 1", "998-1/1 3", "999-1/1 2", "1001-1/1 2",
                            "1002-1/2 3", "1002-2/2 3", "1003-1/2 4", "1004-1/1 2", "1005-1/1 3"};
    EXPECT_EQ(cuentas(pantallaDe(1).sprMesas), todas);
    forms::unload<FrmReimprimircta>();
    EXPECT_EQ(cuentas(pantallaDe(3).sprMesas), todas);
    forms::unload<FrmReimprimircta>();
    // Employee 2 sees only the three rows whose last column is 2.
    EXPECT_EQ(cuentas(pantallaDe(2).sprMesas), (QStringList{"999-1/1 2", "1001-1/1 2", "1004-1/1 2"}));
    forms::unload<FrmReimprimircta>();

    // A permission look-up that fails counts as none; a view that fails shows nothing.
    ejecutar("DROP VIEW Vw_Permisos");
    // mensajesDurante answers the error boxes raised while the screen loads; the failed permission
    // read leaves employee 1 with the three accounts ending in 1.
    mensajesDurante([] { pantallaDe(1); });
    EXPECT_EQ(cuentas(forms::loaded<FrmReimprimircta>()->sprMesas),
              (QStringList{"996-1/1 1", "997-1/2 1", "997-2/2 1"}));
    forms::unload<FrmReimprimircta>();
    ejecutar("DROP VIEW Vw_ReimprimirCta");
    mensajesDurante([] { pantallaDe(1); });
    // With the view gone, the list is left with no rows.
    EXPECT_EQ(forms::loaded<FrmReimprimircta>()->sprMesas->maxRows(), 0);
}

TEST_F(Reimpresion, ImprimirPrintsTheTouchedAccountAsABillWithoutCountingItThenTheMenuReturns)
{
    kalvo.MbFunciones[16] = kalvo.MbFunciones[23] = true;
    FrmReimprimircta& reimprimir = pantallaDe(1);
    QPointer<FrmReimprimircta> vigilada(&reimprimir);
    // Row 3 in the order of the first test is folio 997, account 2, control 2.
    tocar(reimprimir.sprMesas, 3);  // folio 997, account 2, control 2
    QStringList mensajes = mensajesDurante([&] { reimprimir.CmdAceptar->click(); });
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_EQ(funciones_, QStringList{"funciones"});
    EXPECT_FALSE(vigilada && IsLoaded(vigilada));

    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    // 4, one of the demo branch's ticket printers.
    EXPECT_EQ(trabajos[0].impresora, 4);
    const QStringList textos = trabajos[0].textos;
    EXPECT_EQ(textos[8], "<B>Folio: 997-2  Serie: A</B>");
    // "Chiles en nogada" (16) plus 18 spaces plus "210.00" (6) also fills the 40 columns.
    EXPECT_EQ(textos.mid(11, 2), (QStringList{"Limonada" + QString(27, ' ') + "45.00",
                                              "Chiles en nogada" + QString(18, ' ') + "210.00"}));
    EXPECT_FALSE(textos.join("").contains("Pagos Realizados")) << "without payments";
    // Num_Impresiones stays at the 1 that the demo data holds, so the reprint does not add to it.
    EXPECT_EQ(NumeroDeCampo("Num_Impresiones", "Cuenta", "ID_Comanda=997 AND Control=2 AND Num_Cuenta=2"), 1)
        << "as the demo printed it";
}

TEST_F(Reimpresion, WithoutRowsImprimirDoesNothing)
{
    FrmReimprimircta& reimprimir = pantallaDe(4);
    // Employee 4 sees only folio 1003's account, so deleting it and filling again leaves no rows.
    ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=1003");
    reimprimir.Llenar_Spread();
    ASSERT_EQ(reimprimir.sprMesas->maxRows(), 0);
    reimprimir.CmdAceptar->click();
    EXPECT_TRUE(IsLoaded(&reimprimir));
    EXPECT_TRUE(reimprimir.isVisible());
    EXPECT_TRUE(funciones_.isEmpty());
    // No spool file means nothing was printed.
    EXPECT_TRUE(archivosDelSpool().isEmpty());
}

TEST_F(Reimpresion, TheScreenItsFrameAndItsLayoutAtEachSize)
{
    FrmReimprimircta& reimprimir = pantallaDe(1);
    EXPECT_EQ(reimprimir.lblTitulo->text(), "REIMPRIMIR CUENTA");
    EXPECT_EQ(reimprimir.CmdAceptar->text(), "Imprimir");
    EXPECT_EQ(reimprimir.CmdCancelar->text(), "Utilerias");
    EXPECT_EQ(reimprimir.cmdSalir->text(), "Salir");
    EXPECT_EQ(reimprimir.palette().color(QPalette::Window), kTeal);
    EXPECT_EQ(reimprimir.FraBotones->palette().color(QPalette::Window), kTeal);
    EXPECT_EQ(reimprimir.UsrInactivo->forma(), &reimprimir);
    EXPECT_TRUE(reimprimir.UsrInactivo->Enabled());
    EXPECT_EQ(reimprimir.UsrInactivo->Intervalo(), 300000);
    Grid* lista = reimprimir.sprMesas;
    EXPECT_EQ(lista->maxCols(), 8);
    EXPECT_EQ(lista->rowHeight(1), static_cast<int>(lista->rowHeight(0) * 1.5)) << "13500 over 9000";
    saveShot(&reimprimir, "FrmReimprimircta");

    for (const QSize tamano : {QSize(1600, 900), QSize(1200, 600)}) {
        SCOPED_TRACE(tamano.height());
        reimprimir.resize(tamano);
        const int ancho = twips::fromPixels(tamano.width());
        const int alto = twips::fromPixels(tamano.height());
        EXPECT_EQ(reimprimir.lblTitulo->width(), tamano.width());
        EXPECT_EQ(lista->geometry(), twips::rect(120, 660, ancho - 300 - 855, alto - 1800));
        // The up arrow sits 150 twips left of the list's right edge, at the list's top.
        EXPECT_EQ(reimprimir.cmdArriba->pos(), QPoint(twips::toPixels(ancho - 855 - 150), twips::toPixels(660)));
        EXPECT_NEAR(reimprimir.CmdAbajo->geometry().bottom(), lista->geometry().bottom(), 1);
        EXPECT_EQ(reimprimir.FraScroll->x(), reimprimir.cmdArriba->x());
        // The frame fills the height between the up arrow and the down arrow, which ends level
        // with the list.
        EXPECT_NEAR(reimprimir.FraScroll->height(), lista->height() - reimprimir.CmdAbajo->height(), 1);
        EXPECT_EQ(reimprimir.FraBotones->geometry().center().x(), reimprimir.rect().center().x());
        EXPECT_NEAR(reimprimir.FraBotones->geometry().bottom() + 1, tamano.height() - twips::toPixels(25), 1);
    }
}

TEST_F(Reimpresion, EveryColumnShowsItsHeaderAndValuesWholeAndTheTotalAsMoney)
{
    ejecutar("UPDATE Cuenta SET Total=2065.7988 WHERE ID_Comanda=1001");
    FrmReimprimircta& reimprimir = pantallaDe(1);
    for (const QSize tamano : {QSize(1600, 900), QSize(1200, 600)}) {
        SCOPED_TRACE(tamano.height());
        reimprimir.resize(tamano);
        const Grid* lista = reimprimir.sprMesas;
        const int renglon = lista->searchCol(1, "1001");
        ASSERT_GT(renglon, 0);
        // 2065.7988 is shown with two decimals and a dollar sign: $2065.80.
        EXPECT_EQ(lista->shownText(5, renglon), "$2065.80");
        EXPECT_EQ(CeldasCortadas(lista), QStringList{});
        EXPECT_EQ(ColumnasFueraDeVista(lista), QStringList{});
        int anchos = 0;
        for (int columna = 1; columna <= lista->maxCols(); ++columna)
            anchos += lista->colWidth(columna);
        // The column widths add up exactly to the view's width.
        EXPECT_EQ(anchos, lista->viewWidth()) << "no empty half beside the columns";
    }
}

TEST_F(Reimpresion, TheArrowsPageEightRowsWhileSomeDoNotFit)
{
    // Accounts 2 to 40 on folio 996 add 39 rows to the eleven, making 50.
    for (int cuenta = 2; cuenta <= 40; ++cuenta)
        ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (996, 1, %1)").arg(cuenta));
    FrmReimprimircta& reimprimir = pantallaDe(1);
    Grid* lista = reimprimir.sprMesas;
    ASSERT_EQ(lista->maxRows(), 50);
    reimprimir.cmdArriba->click();
    EXPECT_EQ(lista->topRow(), 1);
    reimprimir.CmdAbajo->click();
    // Each arrow moves eight rows: 1 to 9 to 17.
    EXPECT_EQ(lista->topRow(), 9);
    reimprimir.CmdAbajo->click();
    EXPECT_EQ(lista->topRow(), 17);
    // From row 5, going up eight would reach -3, so it stops at 1.
    lista->setTopRow(5);
    reimprimir.cmdArriba->click();
    EXPECT_EQ(lista->topRow(), 1) << "never above the first row";

    forms::unload<FrmReimprimircta>();
    // Back to the eleven rows, which all fit, so the down arrow leaves the top row at 1.
    ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=996 AND Num_Cuenta>1");
    FrmReimprimircta& corta = pantallaDe(1);
    corta.CmdAbajo->click();
    EXPECT_EQ(corta.sprMesas->topRow(), 1) << "every row fits";
}

TEST_F(Reimpresion, UtileriasAndSalirUnloadTheScreen)
{
    pantallaDe(1).CmdCancelar->click();
    EXPECT_EQ(forms::loaded<FrmReimprimircta>(), nullptr);
    EXPECT_EQ(funciones_, QStringList{"funciones"});

    pantallaDe(1).cmdSalir->click();
    EXPECT_EQ(forms::loaded<FrmReimprimircta>(), nullptr);
    // Salir logs its exit with the form's name and opens the access screen.
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmReimprimircta"));
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(archivosDelSpool().isEmpty());
}
