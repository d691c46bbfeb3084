// The account split on the demo branch: table 5 (folio 1001, terminal 1)
// has one account of 638.00: two arracheras (232 each), a soda (34.80), a
// children's package (139.20) with a burger and a juice as its articles, and
// a cancelled flan.

#include "tests/core/OtraTerminal.h"
#include "tests/core/Shots.h"
#include "tests/tables/MesasDePrueba.h"

#include "tables/FrmDividir.h"

class Dividir : public MesasDePrueba {
protected:
    // Employee 2 is signed in and working on table 5.
    void SetUp() override
    {
        MesasDePrueba::SetUp();
        kalvo.MnIDEmpleado = 2;
        kalvo.MsMesa = "5";
    }

    // The split of table 5's account, shown as the order screen shows it (without waiting here).
    static FrmDividir& dividir()
    {
        FrmDividir& dialogo = forms::get<FrmDividir>();
        // Fills the dialog with folio 1001, control 1, account 1.
        dialogo.Llenar_Cuenta({1001, 1, 1});
        // `show` rather than a modal run, so the test can keep driving the dialog.
        dialogo.show();
        return dialogo;
    }

    static QStringList nombres(const Grid* grid)
    {
        QStringList textos;
        // Grid rows are numbered from 1, and column 2 holds each line's name.
        for (int row = 1; row <= grid->maxRows(); ++row)
            textos << grid->text(2, row);
        return textos;
    }

    // Touches rows of a grid, in this order.
    static void elegir(Grid* grid, const QList<int>& renglones)
    {
        // One selection block per row, so the touch order is kept. Moved rows arrive in that
        // order, as in the soda-then-arrachera case.
        for (int row : renglones)
            grid->addSelection(GridBlock::rows(row, row));
    }

    static QStringList cuentas()
    {
        return filas("SELECT Num_Cuenta, Total FROM Cuenta WHERE ID_Comanda=1001 ORDER BY Num_Cuenta");
    }

    static QStringList lineasEn(int cuenta)
    {
        return filas(QString("SELECT ID_ProductosXCuenta FROM ProductosXCuenta WHERE ID_Comanda=1001 AND Num_Cuenta=%1 "
                             "ORDER BY ID_ProductosXCuenta")
                         .arg(cuenta));
    }

    static QStringList auditoria() { return filas("SELECT ID_Empleado, Texto FROM Bitacora ORDER BY ID_Bitacora"); }
};

TEST_F(Dividir, ListsTheLiveLinesAPackageByItsOwnLineAndMovesRowsBothWaysWritingNothing)
{
    FrmDividir& dialogo = dividir();
    EXPECT_EQ(dialogo.windowTitle(), "Dividir cuenta");
    // The cancelled flan and the package's own articles are not listed.
    EXPECT_EQ(nombres(dialogo.sprCuenta), (QStringList{"Arrachera", "Arrachera", "Refresco", "Paquete Infantil"}));
    EXPECT_EQ(dialogo.sprCuenta1->maxRows(), 0);
    saveShot(&dialogo, "FrmDividir");

    // Several rows at once, in the order they were touched.
    elegir(dialogo.sprCuenta, {3, 1});
    dialogo.cmdAgregar->click();
    EXPECT_EQ(nombres(dialogo.sprCuenta), (QStringList{"Arrachera", "Paquete Infantil"}));
    EXPECT_EQ(nombres(dialogo.sprCuenta1), (QStringList{"Refresco", "Arrachera"}));
    // Column 1 keeps the line's `ID_ProductosXCuenta`, here the soda's.
    EXPECT_EQ(dialogo.sprCuenta1->value(1, 1), QVariant(100103LL));
    // Clicking again with no selection moves nothing.
    dialogo.cmdAgregar->click();
    EXPECT_EQ(dialogo.sprCuenta1->maxRows(), 2) << "nothing selected moves nothing";
    elegir(dialogo.sprCuenta1, {1});
    dialogo.cmdQuitar->click();
    EXPECT_EQ(nombres(dialogo.sprCuenta), (QStringList{"Arrachera", "Paquete Infantil", "Refresco"}));
    EXPECT_EQ(nombres(dialogo.sprCuenta1), QStringList{"Arrachera"});

    // Snapshot of lines and totals, to prove that cancelling writes nothing.
    const QStringList antes = filas("SELECT * FROM ProductosXCuenta ORDER BY ID_ProductosXCuenta") + cuentas();
    dialogo.cmdCancelar->click();
    EXPECT_EQ(forms::loaded<FrmDividir>(), nullptr);
    EXPECT_EQ(filas("SELECT * FROM ProductosXCuenta ORDER BY ID_ProductosXCuenta") + cuentas(), antes);
    EXPECT_TRUE(auditoria().isEmpty());
}

TEST_F(Dividir, ListsOnlyTheLinesOfTheAccountItSplits)
{
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1001, 1, 2)");
    // Moves the soda to account 2, so account 1 lists only the rest.
    ejecutar("UPDATE ProductosXCuenta SET Num_Cuenta=2 WHERE ID_Comanda=1001 AND Nombre_Cuenta='Refresco'");
    // The folio under another terminal's control is another order.
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Nombre_Cuenta) VALUES (900, 1001, 2, 1, 1, 'Ajena')");
    FrmDividir& dialogo = dividir();
    EXPECT_EQ(nombres(dialogo.sprCuenta), (QStringList{"Arrachera", "Arrachera", "Paquete Infantil"}));
    dialogo.Llenar_Cuenta({1001, 1, 2});
    EXPECT_EQ(nombres(dialogo.sprCuenta), QStringList{"Refresco"});
}

TEST_F(Dividir, AceptarMovesTheChosenLinesWithThePackagesArticlesAndTotalsEveryAccount)
{
    // A name with a single quote checks that the audit text keeps it intact.
    ejecutar("UPDATE ProductosXCuenta SET Nombre_Cuenta='Refresco D''Oro' WHERE ID_ProductosXCuenta=100103");
    FrmDividir& dialogo = dividir();
    elegir(dialogo.sprCuenta, {3, 4});
    dialogo.cmdAgregar->click();
    dialogo.cmdAceptar->click();
    EXPECT_EQ(forms::loaded<FrmDividir>(), nullptr);
    // Account 1 keeps the two arracheras, 232 + 232 = 464. Account 2 gets the soda and the
    // package, 34.80 + 139.20 = 174. The cancelled flan counts for nothing.
    EXPECT_EQ(cuentas(), (QStringList{"1\t464", "2\t174"}));
    // The package's two articles move with its line, though only the package was chosen.
    EXPECT_EQ(lineasEn(2), (QStringList{"100103", "100104", "100105", "100106"}));
    EXPECT_EQ(lineasEn(1), (QStringList{"100101", "100102", "100107"})) << "the cancelled flan stays";
    EXPECT_EQ(auditoria(), (QStringList{"2\tDividir mesa 5 nueva cuenta 2", "2\tSe paso producto Refresco D'Oro a nueva cuenta 2",
                                        "2\tSe paso producto Paquete Infantil a nueva cuenta 2"}));
    EXPECT_FALSE(transaccionAbierta());
}

TEST_F(Dividir, AnAccountLeftWithoutLinesTotalsZeroAndNoLinesStillMakeAnAccount)
{
    // Every line moved leaves account 1 at 0 with five audit rows: the split itself and one per
    // moved line. Nothing moved still creates account 2, at 0, with only the split's row.
    const struct {
        const char* caso;
        QList<int> elegidos;
        QStringList cuentas;
        int auditadas;
    } casos[] = {
        {"every line moves", {1, 2, 3, 4}, {"1\t0", "2\t638"}, 5},
        {"none moves", {}, {"1\t638", "2\t0"}, 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A fresh branch each case, so account 2 from the previous case does not exist yet.
        nuevaSucursal();
        FrmDividir& dialogo = dividir();
        elegir(dialogo.sprCuenta, caso.elegidos);
        dialogo.cmdAgregar->click();
        dialogo.cmdAceptar->click();
        EXPECT_EQ(cuentas(), caso.cuentas);
        EXPECT_EQ(auditoria().size(), caso.auditadas);
        EXPECT_EQ(auditoria().value(0), "2\tDividir mesa 5 nueva cuenta 2");
    }
}

TEST_F(Dividir, ASplitThatFailsKeepsNothingAndTheDialogStays)
{
    // Each trigger point makes a different step of the split fail.
    const char* const fallas[] = {
        "BEFORE INSERT ON Cuenta",            // the new account
        "BEFORE INSERT ON Bitacora",          // an audit row
        "BEFORE UPDATE ON ProductosXCuenta",  // a line's move
        "BEFORE UPDATE OF Total ON Cuenta",   // the totals
    };
    for (const char* falla : fallas) {
        SCOPED_TRACE(falla);
        nuevaSucursal();
        const QStringList antes = filas("SELECT * FROM ProductosXCuenta ORDER BY ID_ProductosXCuenta") + cuentas();
        // Makes the given trigger fail from now on in this branch.
        fallarCuando(falla);
        FrmDividir& dialogo = dividir();
        elegir(dialogo.sprCuenta, {3});
        dialogo.cmdAgregar->click();
        // Exactly one message, the failure's, is shown and accepted.
        EXPECT_EQ(mensajesAceptados(1, [&] { dialogo.cmdAceptar->click(); }).size(), 1);
        EXPECT_EQ(filas("SELECT * FROM ProductosXCuenta ORDER BY ID_ProductosXCuenta") + cuentas(), antes);
        EXPECT_TRUE(auditoria().isEmpty());
        EXPECT_FALSE(transaccionAbierta());
        EXPECT_TRUE(dialogo.isVisible());
        // The dialog keeps the move that was pending, so the user can try again.
        EXPECT_EQ(nombres(dialogo.sprCuenta1), QStringList{"Refresco"});
        Unload(&dialogo);
    }
}

// What another terminal did to the order just before "Aceptar" begins its
// transaction, after the order screen checked for payments: the split
// changes nothing, says why and stays.
TEST_F(Dividir, ASplitOfAnOrderClosedHeldOrPaidMeanwhileIsRefusedWhole)
{
    // Each case's statement runs on another terminal's connection. The message is the refusal the
    // split must then show.
    const struct {
        const char* caso;
        const char* otra;
        const char* mensaje;
    } casos[] = {
        {"the cashier closed it", "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1001",
         "La Mesa ya fue cerrada!"},
        {"the cashier holds it", "UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=1001",
         "Mesa en uso por María Ruiz Peña"},
        {"a payment recorded", "INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago, ID_Tipo_Pago) "
                               "VALUES (1001, 1, 1, 100, 1)",
         "Imposible dividir cuentas que contengan pagos!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        const QStringList antes = filas("SELECT * FROM ProductosXCuenta ORDER BY ID_ProductosXCuenta") + cuentas();
        FrmDividir& dialogo = dividir();
        elegir(dialogo.sprCuenta, {3});
        dialogo.cmdAgregar->click();
        OtraTerminal otra;
        // The other terminal's statement runs when this connection issues `BEGIN`.
        otra.entre("BEGIN", [&] { ASSERT_TRUE(otra.ejecutar(caso.otra)); });
        EXPECT_EQ(mensajesAceptados(1, [&] { dialogo.cmdAceptar->click(); }), QStringList{caso.mensaje});
        // Confirms that the other terminal's step really ran, so the refusal came from its change.
        EXPECT_TRUE(otra.pasoDado());
        EXPECT_EQ(filas("SELECT * FROM ProductosXCuenta ORDER BY ID_ProductosXCuenta") + cuentas(), antes);
        EXPECT_TRUE(auditoria().isEmpty());
        EXPECT_FALSE(transaccionAbierta());
        EXPECT_TRUE(dialogo.isVisible());
        Unload(&dialogo);
    }
}
