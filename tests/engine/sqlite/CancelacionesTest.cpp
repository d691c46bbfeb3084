// The embedded engine's procedures of cancelling lines on the demo branch:
// Agregar_Cancelacion with the rows it puts into the connection's
// #Tmp_Imprimir_C, Mandar_Impresion_C, which queues them as cancellation jobs,
// and Borrar_Producto. Demo table 2 (folio 996): a sent arrachera (99604,
// hot kitchen, printer 2) with three modifiers, a sent set meal (99606,
// kitchen and bar, printers 2 and 3) with its articles 99607 to 99609, and
// a held fish (99610). Reason 4 returns no stock.

#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"
#include "tests/core/FilasDeConsulta.h"

#include <string>
#include <vector>

namespace {

using Filas = std::vector<std::string>;

// Each test gets its own demo branch file in a fresh temporary folder and one connection to it, so
// no change carries from one test to the next.
class Cancelaciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString archivo = environment_.path() + "/sucursal.db";
        sqlite_engine::createDemoDatabase(archivo);
        db_.openFile(archivo, false);
        // The procedures write into #Tmp_Imprimir_C on the connection that calls them, so the
        // table is made on db_ before any Agregar_Cancelacion. The IDENTITY column records the
        // order in which rows were added, and despacho sorts by it.
        db_.execute("CREATE TABLE #Tmp_Imprimir_C (ID Int IDENTITY (1, 1),Texto Varchar (255),ID_Impresora Int,"
                    "Tipo Char(1))");
    }

    // Turns each row of the query into one string with fields joined by '|' and NULL written out
    // as the word NULL, so whole results compare as vectors of strings.
    Filas filas(const QString& sql)
    {
        Filas textos;
        for (const QString& fila : FilasDeConsulta(db_, sql, u'|', QStringLiteral("NULL")))
            textos.push_back(fila.toStdString());
        return textos;
    }
    // Tipo, printer and text of each queued row, in the order they were added. In the expected
    // values, the rows with M carry the modifiers' texts.
    Filas despacho() { return filas("SELECT Tipo, ID_Impresora, Texto FROM #Tmp_Imprimir_C ORDER BY ID"); }
    qlonglong existencia(int producto)
    {
        // Stock of one product as a number, used to see what a cancellation gives back.
        return db_.query(QString("SELECT Existencia FROM Producto WHERE ID_Producto=%1").arg(producto))->field(0).toLongLong();
    }
    void anulada(int linea, int razon)
    {
        // Marking a line cancelled is only an update of ID_Tipo_Anulacion with the reason.
        // Agregar_Cancelacion acts only on lines that carry one, as ALiveOrMissingLineAddsNothing
        // shows.
        db_.execute(QString("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=%1 WHERE ID_ProductosXCuenta=%2").arg(razon).arg(linea));
    }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection db_;
};

} // namespace

TEST_F(Cancelaciones, ACancelledLineGivesItsPrintersItsNameAndModifiers)
{
    anulada(99604, 1);
    anulada(99606, 1);
    db_.execute("Agregar_Cancelacion 99604");
    db_.execute("Agregar_Cancelacion 99606");
    // 99604 yields one product row for printer 2, followed by its three modifiers. The set meal
    // 99606 yields one product row for each of its printers, 2 and 3, and no modifier rows.
    EXPECT_EQ(despacho(), (Filas{"P|2|Arrachera</B></H>", "M|2|<N><H><B>Término medio</B></H>",
                                 "M|2|<N><H><B>Sin cebolla</B></H>", "M|2|<N><H><B>Salsa aparte</B></H>",
                                 "P|2|Comida corrida</B></H>", "P|3|Comida corrida</B></H>"}));
}

TEST_F(Cancelaciones, ALiveOrMissingLineAddsNothing)
{
    db_.execute("Agregar_Cancelacion 99604");
    db_.execute("Agregar_Cancelacion 0");
    EXPECT_EQ(despacho(), Filas{});
}

TEST_F(Cancelaciones, OnlyAReasonThatSaysSoGivesAUnitBackToALimitedStock)
{
    struct Caso {
        int razon;
        int antes;
        int despues;
    };
    // Traced cases: reason 1 on stock 3 gives 4, and reason 4 on stock 3 leaves 3. Reason 1 on
    // stock 0 gives 1, so zero still counts as a limited stock. A stock of -1 is not changed.
    for (const Caso caso : {Caso{1, 3, 4}, Caso{4, 3, 3}, Caso{1, 0, 1}, Caso{1, -1, -1}}) {
        db_.execute(QString("UPDATE Producto SET Existencia=%1 WHERE ID_Producto=1").arg(caso.antes));
        // Each round first clears the reason left by the previous round, so the first call sees
        // the line as live again.
        db_.execute("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=NULL WHERE ID_ProductosXCuenta=99604");
        db_.execute("Agregar_Cancelacion 99604");  // live: nothing back
        anulada(99604, caso.razon);
        db_.execute("Agregar_Cancelacion 99604");
        // The streamed reason and starting stock name the case that failed.
        EXPECT_EQ(existencia(1), caso.despues) << caso.razon << " " << caso.antes;
    }
}

TEST_F(Cancelaciones, TheNoticeIsOneCancellationJobPerPrinterWithoutCourses)
{
    anulada(99604, 1);
    anulada(99606, 1);
    db_.execute("Agregar_Cancelacion 99604");
    db_.execute("Agregar_Cancelacion 99606");
    // From the rows it writes: table 2, waiter O'Neil (the doubled quote is SQL escaping), folio
    // '996' and 3 guests. The name is stored unescaped.
    db_.execute("Mandar_Impresion_C 2,'O''Neil','996',3,1");
    // One job per printer that had rows, 2 then 3, each of class C and not yet printed. Job 1
    // carries the header lines, then the steak, its three modifiers and the set meal. Job 2
    // carries only the set meal. Item texts gain a leading <N><H><B> that the temporary rows
    // lacked.
    EXPECT_EQ(filas("SELECT ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, Huespedes, Impreso FROM Cola_Cocina "
                    "ORDER BY ID_Trabajo"),
              (Filas{"2|C|996|2|O'Neil|3|false", "3|C|996|2|O'Neil|3|false"}));
    // The fourth text of each job is the date and time.
    EXPECT_EQ(filas("SELECT ID_Trabajo, Renglon, Texto FROM Cola_Cocina_Texto WHERE Renglon <> 4 "
                    "ORDER BY ID_Trabajo, Renglon"),
              (Filas{"1|1|<H><B>CANCELACION</B></H>", "1|2|Mesa: 2  Comanda: 996", "1|3|Mesero: O'Neil  Clientes: 3",
                     "1|5|<N><H><B>Arrachera</B></H>", "1|6|<N><H><B>Término medio</B></H>",
                     "1|7|<N><H><B>Sin cebolla</B></H>", "1|8|<N><H><B>Salsa aparte</B></H>",
                     "1|9|<N><H><B>Comida corrida</B></H>", "2|1|<H><B>CANCELACION</B></H>",
                     "2|2|Mesa: 2  Comanda: 996", "2|3|Mesero: O'Neil  Clientes: 3",
                     "2|5|<N><H><B>Comida corrida</B></H>"}));
}

TEST_F(Cancelaciones, AnEmptyNoticeQueuesNothing)
{
    // With no rows in #Tmp_Imprimir_C nothing is queued at all, not even a job holding only the
    // header.
    db_.execute("Mandar_Impresion_C 2,'ADMIN','996',3,1");
    EXPECT_EQ(filas("SELECT * FROM Cola_Cocina"), Filas{});
}

TEST_F(Cancelaciones, BorrarProductoDeletesASavedLineNotSentWithWhatHangsFromIt)
{
    // Product 23 is set to a known stock of 5, so the return of one unit shows as 6.
    db_.execute("UPDATE Producto SET Existencia=5 WHERE ID_Producto=23");
    // A modifier is hung on the line so that the deletion of dependent rows is checked in
    // Modificador as well as in ImpuestosXCuenta.
    db_.execute("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Texto_Modificador) "
                "VALUES (99610, 5, 'Sin cebolla')");
    db_.execute("Borrar_Producto 99610");
    for (const char* tabla : {"ProductosXCuenta", "Modificador", "ImpuestosXCuenta"})
        EXPECT_EQ(filas(QString("SELECT * FROM %1 WHERE ID_ProductosXCuenta=99610").arg(tabla)), Filas{}) << tabla;
    EXPECT_EQ(existencia(23), 6);
    // Only that line goes: folio 996 keeps 9 lines, one fewer than the 10 that remain when every
    // deletion is refused.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=996"), Filas{"9"});
}

TEST_F(Cancelaciones, BorrarProductoOfAnArticleLowersItsSectionAndRemovesItAtZero)
{
    // Clearing Preparado on the meal's articles lets Borrar_Producto take them.
    db_.execute("UPDATE ProductosXCuenta SET Preparado=0 WHERE ID_Paquete=99606");
    // Section 3 starts at two ordered, so one deletion in it leaves 1 and the row stays.
    db_.execute("UPDATE Control_Paquetes SET Ordenados=2 WHERE ID_ProductosXCuenta=99606 AND ID_Seccion_Paquete=3");
    db_.execute("Borrar_Producto 99607");
    db_.execute("Borrar_Producto 99608");
    // After the two deletions, sections 3 and 6 each count 1 ordered.
    EXPECT_EQ(filas("SELECT ID_Seccion_Paquete, Ordenados FROM Control_Paquetes WHERE ID_ProductosXCuenta=99606 "
                    "ORDER BY ID_Seccion_Paquete"),
              (Filas{"3|1", "6|1"}));
    // Deleting the meal itself removes all of its Control_Paquetes rows. Its remaining article
    // 99609 stays in place.
    db_.execute("Borrar_Producto 99606");
    EXPECT_EQ(filas("SELECT * FROM Control_Paquetes WHERE ID_ProductosXCuenta=99606"), Filas{});
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta FROM ProductosXCuenta WHERE ID_Paquete=99606"), Filas{"99609"});
}

TEST_F(Cancelaciones, BorrarProductoRefusesASentOrCancelledLineAndLeavesAMissingOne)
{
    EXPECT_THROW(db_.execute("Borrar_Producto 99604"), db::DbError);
    db_.execute("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=4 WHERE ID_ProductosXCuenta=99610");
    EXPECT_THROW(db_.execute("Borrar_Producto 99610"), db::DbError);
    // An id with no line is not an error and changes nothing.
    db_.execute("Borrar_Producto 12345");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=996"), Filas{"10"});
    // The refused calls also left the sent line's three modifiers untouched.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Modificador WHERE ID_ProductosXCuenta=99604"), Filas{"3"});
}
