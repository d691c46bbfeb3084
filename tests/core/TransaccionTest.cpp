/*
 * Tests Transaccion as a scoped guard over the branch database. Leaving its scope without
 * Confirmar, or unwinding from a db::DbError, rolls back; a confirmed one keeps its changes. The
 * tests also cover a commit that fails on a deferred reference: it still ends the transaction.
 * EnTransaccion answers such a failure with false and one message, shown only after the rollback.
 * A failure reported while the transaction is open is held until it ends. sqlite3_get_autocommit,
 * which is nonzero when no transaction is open, is used to see whether one was left open.
 */
#include "BaseSucursal.h"

#include "core/Transaccion.h"
#include "engine/sqlite/SqliteConnection.h"

#include <sqlite3.h>

using TransaccionTest = BaseSucursal;

TEST_F(TransaccionTest, EndsOnEveryPath)
{
    {
        Transaccion transaccion;
        ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
    }  // left unconfirmed: rolled back
    // Reiniciar was 1 only inside the guard's scope; reading false shows the unconfirmed guard
    // rolled the update back when it was destroyed.
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
    try {
        Transaccion transaccion;
        ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
        // Table "Nada" makes this throw db::DbError, so Confirmar is skipped and unwinding
        // destroys the guard, which rolls the update back.
        BorrarDeTabla("Nada", "x=1");
        transaccion.Confirmar();
    } catch (const db::DbError&) {
    }
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
    {
        Transaccion transaccion;
        ASSERT_TRUE(BorrarDeTabla("Empleado", "ID_Empleado=4"));
        transaccion.Confirmar();
    }
    EXPECT_EQ(ObtenerCampo("Count(*)", "Empleado", "").toLongLong(), 3);
    EXPECT_EQ(ObtenerCampo("Count(*)", "Transacciones", "").toLongLong(), 1);

    // The log tells each rollback right after the statements it undid, and nothing after a commit.
    const QString cambio = "UPDATE Terminal SET Reiniciar=1 WHERE ID_Terminal=1";
    const QString borrado = "DELETE FROM Empleado WHERE ID_Empleado=4";
    // Each update appears twice before its kTransaccionDeshecha, and the confirmed delete closes
    // the log with no marker after it.
    EXPECT_EQ(bitacora(), (QStringList{cambio, cambio, kTransaccionDeshecha, cambio, cambio, kTransaccionDeshecha,
                                       borrado}));
}

namespace {

// A table whose reference is deferred: checked only when the transaction commits.
sqlite_engine::SqliteConnection& ConReferenciaDiferida()
{
    // The reference form of dynamic_cast throws std::bad_cast if the connection is not SQLite, so
    // the test cannot go on against another engine.
    auto& sqlite = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    // With the reference deferred, inserting a terminal with no Terminal row is accepted, and the
    // violation only appears when committing.
    sqlite.executeScript("CREATE TABLE Hija (ID_Terminal INTEGER REFERENCES Terminal(ID_Terminal) "
                         "DEFERRABLE INITIALLY DEFERRED)");
    return sqlite;
}

} // namespace

TEST_F(TransaccionTest, ACommitThatFailsIsRolledBack)
{
    auto& sqlite = ConReferenciaDiferida();
    {
        Transaccion transaccion;
        ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
        ASSERT_TRUE(InsertarEnTabla("Hija", "ID_Terminal", "99"));
        EXPECT_THROW(transaccion.Confirmar(), db::DbError);
    }
    // A nonzero autocommit means no transaction is left open after the commit threw.
    EXPECT_TRUE(sqlite3_get_autocommit(sqlite.handle()));
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
    EXPECT_EQ(ObtenerCampo("Count(*)", "Hija", "").toLongLong(), 0);
}

TEST_F(TransaccionTest, StepsWhoseCommitFailsAreAnsweredFalseToldOnceAndLeaveNothing)
{
    auto& sqlite = ConReferenciaDiferida();
    bool abiertaAlAvisar = true;
    answerNextModal([&](QWidget* caja) {
        // Recorded while the message box is up: true would mean the message appeared before the
        // rollback.
        abiertaAlAvisar = !sqlite3_get_autocommit(sqlite.handle());
        pressButton(caja, "Aceptar");
    });
    // Both steps succeed; only the deferred check at commit fails, so the false result comes from
    // the commit.
    const bool hecho = EnTransaccion([] {
        Exigir(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
        Exigir(InsertarEnTabla("Hija", "ID_Terminal", "99"));
    });
    EXPECT_FALSE(hecho);
    EXPECT_EQ(pendingModalAnswers(), 0) << "told; a second message would fail the test as unexpected";
    EXPECT_FALSE(abiertaAlAvisar) << "told after the rollback";
    EXPECT_TRUE(sqlite3_get_autocommit(sqlite.handle()));
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
    EXPECT_EQ(ObtenerCampo("Count(*)", "Hija", "").toLongLong(), 0);
}

TEST_F(TransaccionTest, AFailureReportedWhileOpenShowsOnceRolledBack)
{
    QVariant reiniciarAlAvisar;
    answerNextModal([&](QWidget* box) {
        // Read while the message is showing; false there proves the rollback already happened.
        reiniciarAlAvisar = ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1");
        pressButton(box, "Aceptar");
    });
    {
        Transaccion transaccion;
        ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
        // Clearing Usuario fails without throwing: the call answers false and its message is held
        // back.
        EXPECT_FALSE(ActualizarTabla("Empleado", "Usuario=NULL", "ID_Empleado=1"));
        EXPECT_EQ(pendingModalAnswers(), 1);  // not shown while open
    }
    // The guard rolled back when its scope ended, and only then was the held message shown and
    // answered.
    EXPECT_EQ(pendingModalAnswers(), 0);
    EXPECT_EQ(reiniciarAlAvisar, QVariant(false));
}
