// Orders and accounts on the demo branch: open folios 1001 (table 5, Juan,
// terminal 1), 1002 (table 8, María, terminal 2, two accounts), 1003
// (table 12, Luis, terminal 2, held by Luis), 1004 (table 13, take-away) and
// 1005 (table 14, delivery).

#include "tests/core/BaseSucursal.h"

#include "engine/sqlite/SqliteConnection.h"
#include "tables/Comandas.h"

// Gives googletest a readable form of a `TomaDeComanda` for failure messages, as `{toma,
// ocupante}`.
static void PrintTo(const TomaDeComanda& toma, std::ostream* os)
{
    *os << "{" << static_cast<int>(toma.toma) << ", " << toma.ocupante.toStdString() << "}";
}

class Comandas : public BaseSucursal {
protected:
    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }
    // Lock holder of one order, identified by folio and control; 0 means free.
    static qint64 enUsoPor(qint32 folio, qint16 control)
    {
        return qint64(NumeroDeCampo("EnUsoPor", "Comanda",
                                    QString("ID_Comanda=%1 AND Control=%2").arg(folio).arg(control)));
    }
};

TEST_F(Comandas, TableNumbersCountEveryOpenOrderAndQuickServiceOnlyTheEmployeesOwn)
{
    // The open tables of the demo branch are 5, 8, 12, 13 and 14, so the next table is 15. Setting
    // folio 1003 to 17 makes it 18. María's own tables are 8 and 14, giving 15. With those from 13
    // up closed, hers give 9 and everyone's give 13. With nothing open the result is 1000, except
    // in the dining room.
    const struct {
        const char* caso;
        QStringList preparar;
        char tipo;
        qint16 tecleada;
        qint16 mesa;
        qint16 servicioRapidoDe3;  // quick service of María
    } casos[] = {
        {"nothing open", {"UPDATE Comanda SET Abierta=0"}, kTipoParaLlevar, 0, 1000, 1000},
        {"nothing open, delivery", {"UPDATE Comanda SET Abierta=0"}, kTipoSinMesa, 0, 1000, 1000},
        {"nothing open, dining room at 0", {"UPDATE Comanda SET Abierta=0"}, kTipoComedor, 0, 0, 1000},
        {"open up to 17 of any waiter", {"UPDATE Comanda SET Num_Mesa=17 WHERE ID_Comanda=1003"}, kTipoParaLlevar, 0,
         18, 15},
        {"a typed number stands", {}, kTipoComedor, 3, 3, 15},
        {"a typed 0 takes the next", {}, kTipoComedor, 0, 15, 15},
        {"a number typed for take-away is not used", {}, kTipoParaLlevar, 3, 15, 15},
        {"closed orders do not count", {"UPDATE Comanda SET Abierta=0 WHERE Num_Mesa>=13"}, kTipoSinMesa, 0, 13, 9},
        {"the employee has none open", {"UPDATE Comanda SET Abierta=0 WHERE ID_Empleado=3"}, kTipoSinMesa, 0, 14, 1000},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Rebuilds the demo branch for each case so one case's updates do not leak into the next.
        nuevaSucursal();
        for (const QString& sql : caso.preparar)
            ejecutar(sql);
        EXPECT_EQ(MesaDeComandaNueva(caso.tipo, caso.tecleada), caso.mesa);
        EXPECT_EQ(MesaDeServicioRapido(3), caso.servicioRapidoDe3);
    }
}

TEST_F(Comandas, TheLockIsTakenOnlyOnAnOpenOrderFreeOrOwnAndRefusedNamingTheHolder)
{
    const TomaDeComanda tomada{Toma::Tomada, {}};
    const TomaDeComanda cerrada{Toma::Cerrada, {}};
    // Employee 2 takes the free folio 1001 and becomes its holder.
    EXPECT_EQ(TomarComanda({1001, 1}, 2), tomada) << "free";
    EXPECT_EQ(enUsoPor(1001, 1), 2);
    EXPECT_EQ(TomarComanda({1001, 1}, 2), tomada) << "already his";
    // A refusal leaves the holder in place and returns his full name.
    EXPECT_EQ(TomarComanda({1001, 1}, 3), (TomaDeComanda{Toma::EnUso, "Juan Pérez Soto"})) << "held by another";
    EXPECT_EQ(enUsoPor(1001, 1), 2);
    EXPECT_EQ(TomarComanda({1003, 2}, 2), (TomaDeComanda{Toma::EnUso, "Luis Gómez Ortiz"}));
    EXPECT_EQ(TomarComanda({1003, 2}, 4), tomada) << "Luis's own";

    // Not open: joined or paid (a closing date), closed at zero (none), or gone. Nothing is locked.
    ejecutar("UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1004");
    // Closed by setting guests to zero, with no closing date.
    ejecutar("UPDATE Comanda SET Abierta=0, CantHuespedes=0 WHERE ID_Comanda=1005");
    EXPECT_EQ(TomarComanda({1004, 1}, 2), cerrada);
    EXPECT_EQ(TomarComanda({1005, 1}, 2), cerrada);
    // A folio that does not exist is also reported as closed.
    EXPECT_EQ(TomarComanda({9999, 1}, 2), cerrada);
    EXPECT_EQ(enUsoPor(1004, 1), 0);
    EXPECT_EQ(enUsoPor(1005, 1), 0);

    // Only the refusals are told.
    EXPECT_EQ(mensajesAceptados(2, [&] {
                  EXPECT_FALSE(AvisarRechazo(tomada));
                  EXPECT_TRUE(AvisarRechazo({Toma::EnUso, "Luis Gómez Ortiz"}));
                  EXPECT_TRUE(AvisarRechazo(cerrada));
                  EXPECT_TRUE(AvisarRechazo({}));
              }),
              (QStringList{"Mesa en uso por Luis Gómez Ortiz", "La Mesa ya fue cerrada!"}));
}

TEST_F(Comandas, ReleasingFreesOnlyTheSignedInEmployeesOwnLock)
{
    kalvo.MnIDEmpleado = 2;
    ASSERT_EQ(TomarComanda({1001, 1}, 2).toma, Toma::Tomada);
    // Returns `true` even though the statement, which requires `EnUsoPor` to be the signed-in
    // employee 2, frees nothing here.
    EXPECT_TRUE(LiberarComanda({1003, 2}));
    EXPECT_EQ(enUsoPor(1003, 2), 4) << "Luis keeps table 12";
    EXPECT_TRUE(LiberarComanda({1001, 1}));
    EXPECT_EQ(enUsoPor(1001, 1), 0);
    EXPECT_TRUE(bitacora().contains("UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1003 AND Control=2 AND EnUsoPor=2"));
}

TEST_F(Comandas, AHolderWithoutAFullNameIsStillAHolder)
{
    // An employee table whose name parts may be NULL, and a holder who has no row at all.
    sqlite_engine::SqliteConnection directa;
    // A second connection straight to the same SQLite file, used to replace the schema underneath
    // the application's connection.
    directa.openFile(ConfiguracionConexion().sqliteFile, false);
    directa.executeScript("DROP TABLE Empleado;"
                          "CREATE TABLE Empleado (ID_Empleado smallint PRIMARY KEY, Usuario varchar(20),"
                          " Nombre_Empleado varchar(30), Apellido_Paterno varchar(30), Apellido_Materno varchar(30));"
                          "INSERT INTO Empleado VALUES (4, 'LGOMEZ', 'Luis', 'Gómez', NULL);");
    // Reconnects so the application's connection works on the new `Empleado` table.
    MoConexion().close();
    ASSERT_TRUE(ConectarBaseDatos());
    // A NULL surname becomes empty text, leaving a trailing space after the joined name parts.
    EXPECT_EQ(TomarComanda({1003, 2}, 2), (TomaDeComanda{Toma::EnUso, "Luis Gómez "}));
    EXPECT_EQ(enUsoPor(1003, 2), 4);
    ejecutar("UPDATE Comanda SET EnUsoPor=9 WHERE ID_Comanda=1001");
    // Holder 9 has no employee row. His name comes out as the two separating spaces, and the order
    // stays his.
    EXPECT_EQ(TomarComanda({1001, 1}, 2), (TomaDeComanda{Toma::EnUso, "  "}));
    EXPECT_EQ(enUsoPor(1001, 1), 9);
}

TEST_F(Comandas, EveryStatementKeepsToItsOwnControlWhenAFolioRecurs)
{
    // Folio 1001 also on terminal 2: closed, printed, held by Luis, with three accounts.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, Abierta, Fecha_Cierre) "
             "VALUES (1001, 2, 40, 'N', 4, 4, 0, getdate())");
    // Accounts 2, 3 and 4 of control 2, each printed once.
    for (int cuenta : {2, 3, 4})
        ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Num_Impresiones) VALUES (1001, 2, %1, 1)")
                     .arg(cuenta));

    EXPECT_FALSE(ComandaCerrada({1001, 1}));
    EXPECT_TRUE(ComandaCerrada({1001, 2}));
    EXPECT_FALSE(CuentaImpresa({1001, 1}));
    EXPECT_TRUE(CuentaImpresa({1001, 2}));
    // Folio 1001's control 2 is held by employee 4, yet control 1 is still free to take.
    EXPECT_EQ(TomarComanda({1001, 1}, 2).toma, Toma::Tomada);
    EXPECT_EQ(NumeroDeCuentas({1001, 1}), 1);
    EXPECT_EQ(NumeroDeCuentas({1001, 2}), 3);
    EXPECT_EQ(PrimeraCuenta({1001, 1}), 1);
    EXPECT_EQ(PrimeraCuenta({1001, 2}), 2);
    kalvo.MnIDEmpleado = 4;
    // Employee 4 now holds both controls, so only the control given to `LiberarComanda` may be
    // freed.
    ejecutar("UPDATE Comanda SET EnUsoPor=4 WHERE ID_Comanda=1001 AND Control=1");
    LiberarComanda({1001, 1});
    EXPECT_EQ(enUsoPor(1001, 1), 0);
    EXPECT_EQ(enUsoPor(1001, 2), 4);
}

TEST_F(Comandas, ClosedPrintedAndAccountsReadTheOrder)
{
    EXPECT_FALSE(ComandaCerrada({1002, 2}));
    EXPECT_FALSE(CuentaImpresa({1002, 2}));
    EXPECT_EQ(NumeroDeCuentas({1002, 2}), 2);
    // An unknown folio has no accounts, and its first account is 0.
    EXPECT_EQ(NumeroDeCuentas({9999, 1}), 0);
    EXPECT_EQ(PrimeraCuenta({9999, 1}), 0);

    ejecutar("UPDATE Cuenta SET Num_Impresiones=1 WHERE ID_Comanda=1002 AND Num_Cuenta=2");
    // With account 1 gone, the lowest remaining account number, 2, is the first.
    ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=1002 AND Num_Cuenta=1");
    EXPECT_TRUE(CuentaImpresa({1002, 2}));
    EXPECT_EQ(PrimeraCuenta({1002, 2}), 2);

    // Tables at zero close an order without a closing date: not "closed", yet no longer open.
    ejecutar("UPDATE Comanda SET Abierta=0,CantHuespedes=0 WHERE ID_Comanda =1002 AND Control=2");
    EXPECT_FALSE(ComandaCerrada({1002, 2}));
    // The order is gone from the open-tables view, so table 8 has no waiter.
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Vw_MesasAbiertas", "ID_Comanda=1002"), 0);
    EXPECT_EQ(MesaOcupadaPor(8), std::nullopt);

    ejecutar("UPDATE Comanda SET Abierta=0, Fecha_Cierre = getdate() WHERE ID_Comanda=1001 AND Control=1");
    EXPECT_TRUE(ComandaCerrada({1001, 1}));
}

TEST_F(Comandas, OccupiedTablesNameTheirWaiter)
{
    EXPECT_EQ(MesaOcupadaPor(12), QString("Luis Gómez Ortiz"));
    EXPECT_EQ(MesaOcupadaPor(14), QString("María Ruiz Peña"));
    EXPECT_EQ(MesaOcupadaPor(99), std::nullopt);
}

TEST_F(Comandas, OrdersOpenWithTheirFirstAccountAndGrowAccounts)
{
    kalvo.MnTerminal = 2;
    // `MesaDeComandaNueva` gives table 15, and the next folio after 1005 is 1006.
    const qint32 folio = AbrirMesa(MesaDeComandaNueva(kTipoSinMesa, 0), kalvo.MnTerminal, 3, kTipoSinMesa, 0);
    EXPECT_EQ(folio, 1006);
    const auto fila = MoConexion().query(
        "SELECT Num_Mesa, Control, ID_Empleado, Tipo, EnUsoPor FROM Comanda WHERE ID_Comanda=1006");
    // Integers come back as 64-bit values. The delivery type is stored as `O` and the new order is
    // unlocked.
    EXPECT_EQ(fila->rows()[0], (std::vector<QVariant>{15LL, 2LL, 3LL, "O", 0LL}));
    EXPECT_EQ(PrimeraCuenta({folio, 2}), 1);
    EXPECT_EQ(NuevaCuenta({folio, 2}), 2);
    EXPECT_EQ(NumeroDeCuentas({folio, 2}), 2);
    // Folio 1006 exists only under control 2, so adding an account under control 1 throws.
    EXPECT_THROW(NuevaCuenta({folio, 1}), db::DbError);

    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (1, 1006, 2, 2, 40, 'Arrachera', 100, NULL, NULL)");
    ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
             "VALUES (1, 16)");
    // The line's 100 plus its tax of 16 gives the account total of 116.
    EXPECT_TRUE(TotalizarCuenta({folio, 2, 2}));
    EXPECT_EQ(NumeroDeCampo("Total", "Cuenta", "ID_Comanda=1006 AND Control=2 AND Num_Cuenta=2"), 116);
    EXPECT_TRUE(bitacora().contains("Totalizar_Cuenta 1006,2,2"));
}
