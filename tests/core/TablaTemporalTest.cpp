// A table local to the connection for one run: a leftover is dropped before
// the creation, and the table is dropped on every way out of the run.

#include "BaseSucursal.h"
#include "FallasDePrueba.h"

#include "core/TablaTemporal.h"
#include "engine/Database.h"

namespace {

// The leading # makes this a temporary table of the session, visible only through the connection
// that created it.
const QString kCrear = QStringLiteral("CREATE TABLE #Tmp_Prueba (ID Int IDENTITY (1, 1),Texto Varchar (50))");
const QString kBorrar = QStringLiteral("DROP TABLE #Tmp_Prueba");

class TablaTemporalTest : public BaseSucursal {
protected:
    // Probes by counting rows: a DbError means the table does not exist on this connection.
    static bool existe()
    {
        try {
            MoConexion().query(QStringLiteral("SELECT COUNT(*) FROM #Tmp_Prueba"));
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    }

    static qint64 filas()
    {
        return MoConexion().query(QStringLiteral("SELECT COUNT(*) FROM #Tmp_Prueba"))->field(0).toLongLong();
    }
};

TEST_F(TablaTemporalTest, ALeftoverIsDroppedBeforeTheTableIsCreatedAnew)
{
    MoConexion().execute(kCrear);
    MoConexion().execute(QStringLiteral("INSERT INTO #Tmp_Prueba (Texto) VALUES ('Sobrante')"));
    // The leftover holds one row, so zero rows after construction shows it was dropped and created
    // anew.
    TablaTemporal tabla(kCrear, kBorrar);
    EXPECT_EQ(filas(), 0);
    tabla.Borrar();
    EXPECT_FALSE(existe());
}

TEST_F(TablaTemporalTest, AFailureBetweenCreationAndDropStillDropsTheTable)
{
    // fallarCuando arms a failure for the trigger-matching statement, so the UPDATE below throws.
    fallarCuando("BEFORE UPDATE ON Terminal");
    try {
        TablaTemporal tabla(kCrear, kBorrar);
        ASSERT_TRUE(existe());
        MoConexion().execute(QStringLiteral("UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=1"));
        FAIL() << "the injected failure did not stop the run";
    } catch (const db::DbError&) {
    }
    // The throw leaves the try block, so the table's destructor ran during unwinding and dropped
    // it.
    EXPECT_FALSE(existe());
}

TEST_F(TablaTemporalTest, ACreationThatFailsLeavesNothingToDrop)
{
    // The creation statement is cut short, so construction throws and no table is left behind.
    EXPECT_THROW(TablaTemporal(QStringLiteral("CREATE TABLE #Tmp_Prueba (ID Int"), kBorrar), db::DbError);
    EXPECT_FALSE(existe());
}

} // namespace
