// Giving and cancelling courtesies (Ingresar_Cortesia, Anular_Cortesia) on
// the demo branch: table 12 (folio 1003, terminal 2, held by Luis, 4) has
// two beers of 46.40 and enchiladas of 139.20 (232); its beer line 100302
// gets a steak-priced test line 1 of 100 with modifiers 10 and 5.5 below.

#include <gtest/gtest.h>

#include "platform/Currency.h"
#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"
#include "tests/core/FilasDeConsulta.h"

namespace {

class Cortesias : public ::testing::Test {
protected:
    // Each test builds its own demo file and opens one connection to it.
    void SetUp() override
    {
        const QString file = environment_.path() + "/sucursal.db";
        sqlite_engine::createDemoDatabase(file);
        db_.openFile(file, false);
        db_.executeScript(
            "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
            "Nombre_Cuenta, Precio_Neto) VALUES (1, 1003, 2, 1, 1, 'Arrachera', 86.2069);"
            "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (1, 13.7931);"
            "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
            "VALUES (1, 7, 10), (1, 8, 5.5);");
        // Totalling once here gives every test the same starting total.
        db_.execute("Totalizar_Cuenta 1003,1,2");
    }

    QString campo(const QString& sql) { return db_.query(sql)->field(0).toString(); }
    // Money is read through Currency so that totals compare to the cent rather than as raw
    // doubles.
    Currency total() { return Currency::fromDouble(db_.query("SELECT Total FROM Cuenta WHERE ID_Comanda=1003")->field(0).toDouble()); }
    // Lists only courtesies with ids above 2, which leaves out the demo's own, as one '|'-joined
    // row each, separated by ';'.
    QString cortesias()
    {
        return FilasDeConsulta(db_,
                               "SELECT ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, ID_Empleado, Monto, "
                               "CveCliente FROM Cortesia WHERE ID_Cortesia > 2 ORDER BY ID_Cortesia",
                               u'|')
            .join(';');
    }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection db_;
};

TEST_F(Cortesias, FourValuesGiveTheTypesShareOfTheChargeToTheCentAndTotalTheAccountAgain)
{
    // 347.5 = the demo's 232 for the beers and enchiladas plus the 115.5 test line.
    ASSERT_EQ(total().toShortString(), "347.5");
    db_.execute("Ingresar_Cortesia 1,11,'Cumpleaños',4");  // 100 %
    // Type 12 takes half of the enchiladas' 139.20, which is 69.6.
    db_.execute("Ingresar_Cortesia 100303,12,'',4");        // 50 % of 139.20
    db_.execute("UPDATE Tipo_Cortesia SET Porcentaje=33.33 WHERE ID_Tipo_Cortesia=12");
    // At 33.33 %, 46.40 gives 15.4651..., stored as 15.47.
    db_.execute("Ingresar_Cortesia 100301,12,'',4");  // 15.465 rounds up
    EXPECT_EQ(cortesias(), "1|11|Cumpleaños|4|115.5|0;100303|12||4|69.6|0;100301|12||4|15.47|0");
    // Each Ingresar_Cortesia totals the account again with no separate Totalizar_Cuenta call.
    EXPECT_EQ(total().toShortString(), "146.93") << "347.5 - 115.5 - 69.6 - 15.47";
    // The courtesy row is given a time stamp.
    EXPECT_FALSE(campo("SELECT FechaHora FROM Cortesia WHERE ID_Cortesia=3").isEmpty());

    Currency ticket;
    // Column 2 of the ImprimirTicket rows is added up and must equal the account total, so the
    // bill reflects the courtesies.
    const auto renglones = db_.query("ImprimirTicket 1003,2,1");
    for (const auto& fila : renglones->rows())
        ticket += Currency::fromDouble(fila[2].toDouble());
    EXPECT_EQ(ticket, total()) << "the bill adds up to the account";
}

TEST_F(Cortesias, SixValuesKeepACardCustomersWholeKeyAndTakeNoMoreThanTheLineIsStillWorth)
{
    // Six arguments add an amount and a customer key. 500 is asked, but only the beer's 46.40
    // comes off, and the 15-digit key is kept whole.
    db_.execute("Ingresar_Cortesia 100302,14,'O''Brien',4,500,600012345678901");
    EXPECT_EQ(cortesias(), "100302|14|O'Brien|4|46.4|600012345678901") << "the beer's 46.40 came off, no more";
    EXPECT_EQ(total().toShortString(), "301.1") << "347.5 less the whole beer, 46.40, and no more";
    const auto filas = db_.query("ImprimirTicket 1003,2,1");
    QStringList cerveza;
    for (const auto& fila : filas->rows())
        if (fila[0].toString() == "Cerveza")
            cerveza << QString("%1 %2 %3 %4").arg(fila[1].toString(), Currency::fromDouble(fila[2].toDouble()).toShortString(),
                                                  Currency::fromDouble(fila[3].toDouble()).toShortString(),
                                                  Currency::fromDouble(fila[4].toDouble() + fila[5].toDouble()).toShortString());
    // The beer prints as two rows: the paid unit at 46.4 with 6.4 of tax, and the free unit at 0.
    // Both keep 46.4 as the sum of columns 4 and 5.
    EXPECT_EQ(cerveza, (QStringList{"1 46.4 6.4 46.4", "1 0 0 46.4"})) << "the free beer apart, its list amount kept";

    // The steak of 115.5 (modifiers in): part of it, then a percentage that
    // finds only the rest, then an amount past Currency's thousands of millions.
    db_.execute("Ingresar_Cortesia 1,14,'',4,100.5,0");
    // The 100 % type then finds only the 15 that is left.
    db_.execute("Ingresar_Cortesia 1,11,'',4");
    // An amount beyond what Currency holds still succeeds and records 0, since nothing of the line
    // remains.
    db_.execute("Ingresar_Cortesia 1,16,'',4,9999999999,0");
    EXPECT_EQ(cortesias().section(';', 1), "1|14||4|100.5|0;1|11||4|15|0;1|16||4|0|0");
    // 185.6 = 301.1 - 115.5: the steak is now wholly free.
    EXPECT_EQ(total().toShortString(), "185.6");
    // The courtesies add up to 46.4 + 100.5 + 15 + 0 = 161.9.
    EXPECT_EQ(Currency::fromDouble(db_.query("SELECT SUM(Monto) FROM Cortesia WHERE ID_Cortesia > 2")->field(0).toDouble())
                  .toShortString(),
              "161.9")
        << "347.5 - 185.6: what came off";
}

TEST_F(Cortesias, TheCourtesyScreensLinesNeverShowBelowZero)
{
    // A discount written before discounts were held to their line.
    db_.execute("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Monto) VALUES (1, 14, 500)");
    // Totalling again after a courtesy of 500 on a 115.5 line gives 232, the other three lines,
    // not less.
    db_.execute("Totalizar_Cuenta 1003,1,2");
    const auto filas = db_.query("SELECT ID_ProductosXCuenta, Precio FROM Vw_Comanda_cortesias WHERE ID_Comanda=1003 "
                                 "AND Control=2 AND Num_Cuenta=1 ORDER BY ID_ProductosXCuenta");
    QStringList precios;
    for (const auto& fila : filas->rows())
        precios << fila[0].toString() + " " + Currency::fromDouble(fila[1].toDouble()).toShortString();
    EXPECT_EQ(precios, (QStringList{"1 -15.5", "100301 46.4", "100302 46.4", "100303 139.2"}))
        << "the steak at 0 once the screen adds its modifiers of 15.5";
    EXPECT_EQ(total().toShortString(), "232");
}

TEST_F(Cortesias, RefusedCallsRecordNothingAndLeaveTheTotal)
{
    // Each case names itself for the trace, may run a setup statement, and then makes the call
    // that must be refused.
    const struct {
        const char* caso;
        const char* antes;
        const char* llamada;
    } casos[] = {
        {"an unknown line", "", "Ingresar_Cortesia 5,11,'',4"},
        {"a cancelled line", "", "Ingresar_Cortesia 100300,11,'',4"},
        {"an unknown type", "", "Ingresar_Cortesia 1,99,'',4"},
        {"an empty argument", "", "Ingresar_Cortesia 1,14,'',4,,0"},
        {"an amount that is no number", "", "Ingresar_Cortesia 1,14,'',4,.,0"},
        {"an amount in letters", "", "Ingresar_Cortesia 1,14,'',4,'diez',0"},
        {"a closed order", "UPDATE Comanda SET Abierta=0 WHERE ID_Comanda=1003", "Ingresar_Cortesia 1,11,'',4"},
        {"an order held by another", "", "Ingresar_Cortesia 1,11,'',1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each round reopens order 1003 first, which undoes the closed-order case, and then runs
        // that case's setup.
        db_.executeScript("UPDATE Comanda SET Abierta=1 WHERE ID_Comanda=1003;" + QString(caso.antes));
        // Every refusal is an error, records no courtesy and leaves the total at 347.5.
        EXPECT_THROW(db_.execute(caso.llamada), db::DbError);
        EXPECT_EQ(cortesias(), "");
        EXPECT_EQ(total().toShortString(), "347.5");
    }
}

TEST_F(Cortesias, AnularMovesTheCourtesyOutWithWhoAndWhenOnlyFromItsOwnAccount)
{
    // A second account on the same order, so the courtesy can be tried against the wrong account.
    db_.execute("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1003, 2, 2)");
    // This is the first courtesy added, id 3, which frees the whole steak and drops the total to
    // 232.
    db_.execute("Ingresar_Cortesia 1,11,'Cumpleaños',4");
    ASSERT_EQ(total().toShortString(), "232");
    // Arguments: courtesy, folio, control, account and employee. Each entry changes one of them
    // (account 2, control 1, folio 1001, courtesy 1, employee 1) and is refused.
    for (const char* ajena : {"Anular_Cortesia 3,1003,2,2,4", "Anular_Cortesia 3,1003,1,1,4",
                              "Anular_Cortesia 3,1001,2,1,4", "Anular_Cortesia 1,1003,2,1,4",
                              "Anular_Cortesia 3,1003,2,1,1"}) {
        SCOPED_TRACE(ajena);
        EXPECT_THROW(db_.execute(ajena), db::DbError);
        EXPECT_EQ(campo("SELECT COUNT(*) FROM Cortesia WHERE ID_Cortesia=3"), "1");
        EXPECT_EQ(campo("SELECT COUNT(*) FROM CortesiaAnulada"), "0");
    }
    // With the hold released, employee 7, who never held the order, may cancel the courtesy.
    db_.execute("UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1003");
    db_.execute("Anular_Cortesia 3,1003,2,1,7");
    EXPECT_EQ(campo("SELECT COUNT(*) FROM Cortesia WHERE ID_Cortesia=3"), "0");
    // The moved row keeps the courtesy's reason, amount and employee, and adds who cancelled it
    // and when.
    const auto anulada = db_.query("SELECT ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, ID_Empleado, Monto, "
                                   "ID_Empleado_Anulacion, FechaHora_Anulacion FROM CortesiaAnulada");
    ASSERT_FALSE(anulada->eof());
    EXPECT_EQ(anulada->field(2).toString(), "Cumpleaños");
    EXPECT_EQ(anulada->field(4).toDouble(), 115.5);
    EXPECT_EQ(anulada->field(5).toInt(), 7);
    EXPECT_FALSE(anulada->field(6).toString().isEmpty());
    EXPECT_EQ(total().toShortString(), "347.5");
    // The courtesy is gone, so a second cancellation is refused and no second CortesiaAnulada row
    // appears.
    EXPECT_THROW(db_.execute("Anular_Cortesia 3,1003,2,1,7"), db::DbError) << "once only";
    EXPECT_EQ(campo("SELECT COUNT(*) FROM CortesiaAnulada"), "1");
}

} // namespace

namespace {

TEST_F(Cortesias, TheDemoDaysCourtesiesByTypeTheTypesOfferedAndTable3sBill)
{
    QStringList totales;
    const auto filas = db_.query("SELECT Nombre_Tipo_Cortesia, SumaDeMonto FROM Vw_Cortesias_Totales "
                                 "ORDER BY Nombre_Tipo_Cortesia");
    for (const auto& fila : filas->rows())
        totales << fila[0].toString() + " " + Currency::fromDouble(fila[1].toDouble()).toShortString();
    // The fixture adds no courtesy, so these totals are the demo's: 14.5 of ALIMENTO EMPLEADO and
    // 4.5 of DESCUENTO.
    EXPECT_EQ(totales, (QStringList{"ALIMENTO EMPLEADO 14.5", "DESCUENTO 4.5"}));
    // Six active courtesy types.
    EXPECT_EQ(campo("SELECT COUNT(*) FROM Vw_Cortesias_Activas"), "6") << "the inactive type left out";
    EXPECT_EQ(campo("SELECT COUNT(*) FROM Vw_Anular_Cortesias"), "0") << "table 3 is closed";

    // Order 998's bill has a single row, coffee at 10, which matches its stored total.
    const auto ticket = db_.query("ImprimirTicket 998,1,1");
    ASSERT_EQ(ticket->recordCount(), 1);
    EXPECT_EQ(ticket->field(0).toString() + " " + Currency::fromDouble(ticket->field(2).toDouble()).toShortString(),
              "Café 10");
    EXPECT_EQ(campo("SELECT Total FROM Cuenta WHERE ID_Comanda=998"), "10");
    // Totalling again keeps 10, so the demo's stored total agrees with the engine's own sum.
    db_.execute("Totalizar_Cuenta 998,1,1");
    EXPECT_EQ(campo("SELECT Total FROM Cuenta WHERE ID_Comanda=998"), "10") << "the demo total is the engine's";
}

} // namespace
