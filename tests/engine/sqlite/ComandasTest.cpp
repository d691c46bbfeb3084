// The order procedures and views of the branch database, on the demo branch
// (open folios 1001 to 1005): opening orders from two terminals, adding
// accounts, account totals, the open-tables views and the permissions view.

#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"

#include <QDate>

namespace {

using db::ParamDirection;
using db::ParamType;

// Each test builds a demo branch file and opens terminal1_ on it. file_ is kept so a test can open
// a second connection to the same file, acting as another terminal.
class Comandas : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = environment_.path() + "/sucursal.db";
        sqlite_engine::createDemoDatabase(file_);
        terminal1_.openFile(file_, false);
    }

    // First column of the first row, used for counts and single values.
    QVariant scalar(const QString& sql) { return terminal1_.query(sql)->field(0); }

    // Abrir_Mesa as a command object calls it; the folio it gives.
    static qlonglong abrirMesa(db::Connection& connection, qlonglong mesa, qlonglong control, qlonglong empleado,
                               const QString& tipo, int huespedes = 0)
    {
        // Parameters go by name with type and direction. Only @sTipo has a size (1), and the
        // output @nFolio starts empty.
        QList<db::Parameter> parameters{
            {"@nNumMesa", ParamType::BigInt, ParamDirection::Input, 0, mesa},
            {"@nControl", ParamType::BigInt, ParamDirection::Input, 0, control},
            {"@nIDEmpleado", ParamType::BigInt, ParamDirection::Input, 0, empleado},
            {"@sTipo", ParamType::Char, ParamDirection::Input, 1, tipo},
            {"@nHuespedes", ParamType::Integer, ParamDirection::Input, 0, huespedes},
            {"@nFolio", ParamType::BigInt, ParamDirection::Output, 0, {}},
        };
        connection.callProcedure("Abrir_Mesa", parameters);
        // The folio is read from the list after the call, so callProcedure fills the output entry
        // in place.
        return parameters.last().value.toLongLong();
    }

    // Same pattern for Nueva_Cuenta. The new account number comes back in @nCuenta and is returned
    // as a QVariant so tests compare it with a typed value.
    QVariant nuevaCuenta(qlonglong folio, qlonglong control)
    {
        QList<db::Parameter> parameters{
            {"@nComanda", ParamType::BigInt, ParamDirection::Input, 0, folio},
            {"@nControl", ParamType::BigInt, ParamDirection::Input, 0, control},
            {"@nCuenta", ParamType::BigInt, ParamDirection::Output, 0, {}},
        };
        terminal1_.callProcedure("Nueva_Cuenta", parameters);
        return parameters.last().value;
    }

    TempEnvironment environment_;
    QString file_;
    sqlite_engine::SqliteConnection terminal1_;
};

TEST_F(Comandas, AbrirMesaOpensTheOrderUnlockedOnTheWorkDateWithItsFirstAccount)
{
    // FECHA_TRABAJO is ddMMyyyy text. Setting a known day shows that the order takes the
    // parameter, not the clock.
    terminal1_.execute("UPDATE Parametros SET Valor_Cad='01022026' WHERE Id_Parametro='FECHA_TRABAJO'");
    // The stored opening time must fall between this moment, moved one second back, and the moment
    // after the call.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const qlonglong folio = abrirMesa(terminal1_, 21, 1, 3, "N", 4);
    // Demo folios run up to 1005, so the next folio is 1006.
    EXPECT_EQ(folio, 1006);

    const auto comanda = terminal1_.query(
        "SELECT Num_Mesa, Control, ID_Empleado, Tipo, CantHuespedes, EnUsoPor, Abierta, Fecha_Cierre, fecha_trabajo, "
        "Fecha_apertura FROM Comanda WHERE ID_Comanda=1006");
    ASSERT_EQ(comanda->recordCount(), 1);
    const std::vector<QVariant> fila = comanda->rows()[0];
    // Every column except the last, Fecha_apertura, compares exactly: EnUsoPor is 0, Abierta is
    // true, Fecha_Cierre is null and the work date is the parameter's.
    EXPECT_EQ((std::vector<QVariant>(fila.begin(), fila.end() - 1)),
              (std::vector<QVariant>{21LL, 1LL, 3LL, "N", 4LL, 0LL, true, QVariant(), "01022026"}));
    const QDateTime apertura = fila.back().toDateTime();
    EXPECT_GE(apertura, antes);
    EXPECT_LE(apertura, QDateTime::currentDateTime());

    const auto cuenta = terminal1_.query(
        "SELECT Num_Cuenta, Pagada, Num_Impresiones, Total, CveCliente, Ultimo_Tiempo FROM Cuenta WHERE ID_Comanda=1006");
    ASSERT_EQ(cuenta->recordCount(), 1);
    // The first account is number 1, unpaid and never printed, with Total, CveCliente and
    // Ultimo_Tiempo all zero.
    EXPECT_EQ(cuenta->rows()[0], (std::vector<QVariant>{1LL, false, 0LL, 0LL, 0LL, 0LL}));
}

TEST_F(Comandas, FolioIsOneCounterForEveryTerminal)
{
    sqlite_engine::SqliteConnection terminal2;
    terminal2.openFile(file_, false);
    // Folios come from one counter in the file, not one per connection. Calls alternating between
    // the terminals get 1006, 1007 and 1008, and the 'B' order draws from the same counter.
    EXPECT_EQ(abrirMesa(terminal1_, 30, 1, 2, "N"), 1006);
    EXPECT_EQ(abrirMesa(terminal2, 31, 2, 3, "N"), 1007);
    EXPECT_EQ(abrirMesa(terminal1_, 32, 1, 2, "B"), 1008);
    // Three distinct orders, so no folio was handed out twice.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT ID_Comanda) FROM Comanda WHERE ID_Comanda>=1006"), QVariant(3LL));
}

TEST_F(Comandas, AnOrderBeingOpenedKeepsItsFolioFromAnotherTerminal)
{
    sqlite_engine::SqliteConnection terminal2;
    terminal2.openFile(file_, false, 0);  // a busy database fails at once
    // terminal1_ holds its transaction open across Abrir_Mesa, so its write lock stays on the
    // file.
    terminal1_.beginTrans();
    EXPECT_EQ(abrirMesa(terminal1_, 30, 1, 2, "N"), 1006);
    // With no busy wait, terminal2 gets an error at once instead of a folio.
    EXPECT_THROW(abrirMesa(terminal2, 31, 2, 3, "N"), db::DbError);
    terminal1_.commitTrans();
    // After terminal 1 commits, terminal 2 gets the next folio, not a repeat of 1006.
    EXPECT_EQ(abrirMesa(terminal2, 31, 2, 3, "N"), 1007);
    // The failed call left no second row under 1006.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Comanda WHERE ID_Comanda=1006"), QVariant(1LL));
}

TEST_F(Comandas, NuevaCuentaAddsTheNextAccountOfThatOrderOnly)
{
    // 1002 under control 2 already has accounts 1 and 2, so the new one is 3. 1001 under control 1
    // has only account 1, so it gets 2.
    EXPECT_EQ(nuevaCuenta(1002, 2), QVariant(3LL));
    EXPECT_EQ(nuevaCuenta(1001, 1), QVariant(2LL));
    const auto nueva = terminal1_.query(
        "SELECT Pagada, Num_Impresiones, Total, CveCliente FROM Cuenta WHERE ID_Comanda=1002 AND Control=2 AND "
        "Num_Cuenta=3");
    ASSERT_EQ(nueva->recordCount(), 1);
    EXPECT_EQ(nueva->rows()[0], (std::vector<QVariant>{false, 0LL, 0LL, 0LL}));

    // The same folio under another control, with accounts 2 to 4, is another order.
    terminal1_.execute("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa) VALUES (1005, 2, 40)");
    // The ? placeholder binds each number in turn.
    for (int cuenta : {2, 3, 4})
        terminal1_.execute("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1005, 2, ?)", {cuenta});
    // Control 1's order 1005 still gets 2. Control 2's 1005, holding 2 to 4, gets 5, one past its
    // highest account; a count of its rows plus one would give 4.
    EXPECT_EQ(nuevaCuenta(1005, 1), QVariant(2LL));
    EXPECT_EQ(nuevaCuenta(1005, 2), QVariant(5LL));

    // Folio 1001 is terminal 1's: under another control there is no such order.
    EXPECT_THROW(nuevaCuenta(1001, 2), db::DbError);
    // An unknown folio is refused as well. Neither refusal leaves an account row behind.
    EXPECT_THROW(nuevaCuenta(9999, 1), db::DbError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Cuenta WHERE Control=2 AND ID_Comanda IN (1001, 9999)"), QVariant(0LL));
}

TEST_F(Comandas, TotalizarCuentaAddsLiveLinesWithTheirTaxesAndModifiers)
{
    // All rows are inserted directly, so the total depends only on these lines.
    for (const char* sql : {
             // Table 8, account 1: 86.2069 + 13.7931 tax, with modifiers of 10 and 5.5.
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (1, 1002, 2, 1, 40, 'Arrachera', 86.2069, NULL, NULL)",
             "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
             "VALUES (1, 13.7931)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (1, 7, 10)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (1, 8, 5.5)",
             // A line without taxes.
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (2, 1002, 2, 1, 41, 'Refresco', 25, NULL, NULL)",
             // Two taxes on one line.
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (3, 1002, 2, 1, 42, 'Cerveza', 40, NULL, NULL)",
             "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
             "VALUES (3, 6.4)",
             "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
             "VALUES (3, 10.6)",
             // A cancelled line and its modifier count nothing.
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (4, 1002, 2, 1, 43, 'Flan', 50, 2, NULL)",
             "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
             "VALUES (4, 8)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (4, 9, 12)",
             // Lines of the second account and of the same folio under another control.
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (5, 1002, 2, 2, 40, 'Arrachera', 100, NULL, NULL)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (6, 1002, 1, 1, 40, 'Arrachera', 100, NULL, NULL)",
             "UPDATE Cuenta SET Total=999 WHERE ID_Comanda=1002 AND Num_Cuenta=2",
         })
        terminal1_.execute(sql);

    // Arguments are folio, account number and control, as the checks on Num_Cuenta 1 under Control
    // 2 show.
    terminal1_.execute("Totalizar_Cuenta 1002,1,2");
    // 197.5 = 86.2069 + 13.7931 + 10 + 5.5 (the steak) + 25 (the drink) + 40 + 6.4 + 10.6 (the
    // beer). The flan, account 2 and control 1 add nothing.
    EXPECT_EQ(scalar("SELECT Total FROM Cuenta WHERE ID_Comanda=1002 AND Control=2 AND Num_Cuenta=1").toDouble(), 197.5);
    // Account 2 keeps the 999 planted above, so the call totals one account only.
    EXPECT_EQ(scalar("SELECT Total FROM Cuenta WHERE ID_Comanda=1002 AND Control=2 AND Num_Cuenta=2").toDouble(), 999);

    // An account whose lines were all cancelled comes back to 0.
    terminal1_.execute("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=1 WHERE Num_Cuenta=1");
    // The EXEC prefix is accepted as well as the bare procedure name.
    terminal1_.execute("EXEC Totalizar_Cuenta 1002,1,2");
    EXPECT_EQ(scalar("SELECT Total FROM Cuenta WHERE ID_Comanda=1002 AND Control=2 AND Num_Cuenta=1").toDouble(), 0);
}

TEST_F(Comandas, OpenTablesViewsListOpenOrdersWithTheirWaiterAndPrints)
{
    // Folio 1004 is closed, so it drops out of the open-tables list.
    terminal1_.execute("UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1004");
    // Account 2 of table 8's order gets two prints and a total of 150.5, which are read back
    // through the view below.
    terminal1_.execute("UPDATE Cuenta SET Num_Impresiones=2, Total=150.5 WHERE ID_Comanda=1002 AND Num_Cuenta=2");
    const auto mesas = terminal1_.query("SELECT * FROM Vw_MesasAbiertas ORDER BY Num_Mesa");
    // Only the leading columns and the presence of ID_Empleado are fixed, so the view may carry
    // more columns.
    ASSERT_GE(mesas->fieldCount(), 8);
    EXPECT_EQ(mesas->fieldNames().mid(0, 3), (QStringList{"ID_Comanda", "Control", "Num_Mesa"}));
    EXPECT_TRUE(mesas->hasField("ID_Empleado"));
    QList<qlonglong> folios;
    for (; !mesas->eof(); mesas->moveNext())
        folios << mesas->field(0).toLongLong();
    // Sorted by table number rather than folio, so 997 comes after 1002, and the closed 1004 is
    // absent.
    EXPECT_EQ(folios, (QList<qlonglong>{996, 1001, 1002, 997, 1003, 1005}));

    const auto mesa8 = terminal1_.query("SELECT * FROM Vw_MesasAbiertas WHERE Num_Mesa=8");
    EXPECT_EQ(mesa8->field(6), QVariant(2LL));  // the seventh column: bills printed
    // The view carries the waiter's name and id together with the order.
    EXPECT_EQ(mesa8->field("Nombre_Empleado"), QVariant("María Ruiz Peña"));
    EXPECT_EQ(mesa8->field("ID_Empleado"), QVariant(3LL));
    EXPECT_EQ(mesa8->field("Total").toDouble(), 150.5);
    // Table 5's order has never printed a bill, so the column reads 0.
    EXPECT_EQ(terminal1_.query("SELECT * FROM Vw_MesasAbiertas WHERE Num_Mesa=5")->field(6), QVariant(0LL));

    // Vw_MesaOcupada is filtered by a bound table number. Table 12 has an open order; table 13 has
    // none.
    const auto ocupada = terminal1_.query("SELECT * FROM Vw_MesaOcupada WHERE Num_Mesa=?", {12});
    ASSERT_EQ(ocupada->recordCount(), 1);
    EXPECT_EQ(ocupada->field("Nombre_Empleado"), QVariant("Luis Gómez Ortiz"));
    EXPECT_EQ(terminal1_.query("SELECT * FROM Vw_MesaOcupada WHERE Num_Mesa=?", {13})->recordCount(), 0);
}

TEST_F(Comandas, PermissionsComeFromEveryGroupOfTheEmployeeOnce)
{
    terminal1_.execute("INSERT INTO PermisosXGrupo_Trabajo VALUES (3, 36)");  // also the waiters'
    // Employee 3 gets permission 36 once, even though two of the employee's groups now grant it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Vw_Permisos WHERE ID_Empleado=3 AND ID_Permiso=36"), QVariant(1LL));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Vw_Permisos WHERE ID_Empleado=3 AND ID_Permiso=49"), QVariant(1LL));
    // Permission 49 reaches employee 3 but not employee 2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Vw_Permisos WHERE ID_Empleado=2 AND ID_Permiso=49"), QVariant(0LL));
    EXPECT_EQ(scalar("SELECT ID_Empleado FROM Vw_Permisos WHERE ID_Permiso=68"), QVariant(3LL));

    // A group that no longer exists gives nothing.
    terminal1_.execute("DELETE FROM Grupo_Trabajo WHERE ID_Grupo_Trabajo=3");
    // With group 3 deleted, permission 49 no longer reaches employee 3, so the view depends on the
    // group row itself and not only on the link table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Vw_Permisos WHERE ID_Empleado=3 AND ID_Permiso=49"), QVariant(0LL));
}

} // namespace

TEST_F(Comandas, FinDiaMovesTheWorkDateToTodayOnceAndLeavesTheOrdersAlone)
{
    // The expected work date, in the same ddMMyyyy form the parameter holds.
    const QString hoy = QDate::currentDate().toString("ddMMyyyy");
    terminal1_.execute("UPDATE Parametros SET Valor_Cad='01012026' WHERE Id_Parametro='FECHA_TRABAJO'");
    const QVariant abiertas = scalar("SELECT COUNT(*) FROM Comanda WHERE Abierta=1");
    // Two runs. The second finds the date already set to today and must leave it, and the open
    // orders, unchanged.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        terminal1_.execute("Fin_Dia");
        // The work date is read back through Vw_FechaTrabajo.
        EXPECT_EQ(scalar("SELECT Valor_Cad FROM Vw_FechaTrabajo"), QVariant(hoy));
        // Fin_Dia closes no order: the count of open orders matches the count taken before the
        // first run.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Comanda WHERE Abierta=1"), abiertas);
    }
}
