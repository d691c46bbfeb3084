// The annex of an order number shared by several controls: handed out in the
// order the orders ask, kept afterwards, never the same twice, also when
// another terminal asks at the same moment.

#include "tests/core/BaseSucursal.h"
#include "tests/core/OtraTerminal.h"

#include "core/FallaComanda.h"
#include "order/AnexoComanda.h"

// Fixture on the test branch: comandas inserts rows of order number 4567, and anexos reads them
// back so each test can check what AnexoComanda stored.
class Anexo : public BaseSucursal {
protected:
    static void comandas(std::initializer_list<int> controles)
    {
        // Each control gets its own row of number 4567 with Num_Anexo left NULL, meaning no annex
        // has been asked for yet.
        for (int control : controles)
            MoConexion().execute(QString("INSERT INTO Comanda (ID_Comanda, Control) VALUES (4567, %1)").arg(control));
    }

    static QStringList anexos()
    {
        QStringList valores;
        // Rows are ordered by control so the comparison does not depend on insert order.
        const auto filas = MoConexion().query("SELECT Control, Num_Anexo FROM Comanda WHERE ID_Comanda=4567 ORDER BY Control");
        for (const auto& fila : filas->rows())
            valores << fila[0].toString() + ":" + (fila[1].isNull() ? QStringLiteral("NULL") : fila[1].toString());
        return valores;
    }
};

TEST_F(Anexo, AnOrderNumberUsedOnceHasNoAnnexAndGetsNone)
{
    comandas({1});
    // With only one control on the number, the call returns an empty suffix and writes nothing.
    EXPECT_EQ(AnexoComanda({4567, 1}), "");
    EXPECT_EQ(anexos(), QStringList{"1:NULL"});
}

TEST_F(Anexo, OrdersSharingANumberAreNumberedInTheOrderTheyAskAndKeepIt)
{
    comandas({1, 3});
    // Control 3 asks first and gets annex 0, whose suffix is empty. Control 1 then gets 1, shown
    // as -1, and asking again returns the stored value.
    EXPECT_EQ(AnexoComanda({4567, 3}), "");
    EXPECT_EQ(AnexoComanda({4567, 1}), "-1");
    EXPECT_EQ(AnexoComanda({4567, 1}), "-1");
    EXPECT_EQ(AnexoComanda({4567, 3}), "");
    comandas({2});
    // A control added later takes the next annex, 2.
    EXPECT_EQ(AnexoComanda({4567, 2}), "-2");
    EXPECT_EQ(anexos(), (QStringList{"1:1", "2:2", "3:0"}));
}

TEST_F(Anexo, AControlWithoutItsOrderIsAFailure)
{
    comandas({1, 3});
    // Control 2 has no row, so the call throws and numbers no other row.
    EXPECT_THROW(AnexoComanda({4567, 2}), FallaComanda);
    EXPECT_EQ(anexos(), (QStringList{"1:NULL", "3:NULL"}));
}

TEST_F(Anexo, TwoTerminalsAskingAtOnceNeverShareANumber)
{
    comandas({1, 2, 3});
    // Control 1 already holds 0, so the next free annex is 1.
    MoConexion().execute("UPDATE Comanda SET Num_Anexo=0 WHERE ID_Comanda=4567 AND Control=1");
    OtraTerminal otra;
    // The other terminal numbers control 3 after this one has read the rows, before it writes.
    otra.entre("UPDATE Comanda", [&otra] {
        // In between, the other terminal takes MAX+1 = 1 for control 3. This terminal read only 0,
        // yet must still end on 2 for control 2.
        EXPECT_TRUE(otra.ejecutar("UPDATE Comanda SET Num_Anexo=(SELECT MAX(Num_Anexo)+1 FROM Comanda "
                                  "WHERE ID_Comanda=4567) WHERE ID_Comanda=4567 AND Control=3 AND Num_Anexo IS NULL"));
    });
    EXPECT_EQ(AnexoComanda({4567, 2}), "-2");
    // Confirms that the interleaved statement really ran, so the race was actually exercised.
    EXPECT_TRUE(otra.pasoDado());
    EXPECT_EQ(anexos(), (QStringList{"1:0", "2:2", "3:1"}));
}

TEST_F(Anexo, TheDatabaseRefusesTwoOrdersOfANumberWithOneAnnex)
{
    comandas({1, 2, 3});
    MoConexion().execute("UPDATE Comanda SET Num_Anexo=1 WHERE ID_Comanda=4567 AND Control=1");
    // The refusal comes from the database itself, and the failed update leaves control 2 NULL.
    EXPECT_THROW(MoConexion().execute("UPDATE Comanda SET Num_Anexo=1 WHERE ID_Comanda=4567 AND Control=2"),
                 db::DbError);
    EXPECT_EQ(anexos(), (QStringList{"1:1", "2:NULL", "3:NULL"}));
}
