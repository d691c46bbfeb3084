// Mandar_Tiempo on the demo branch: a course job for each printer that
// serves a live line of the course on the account. Table 2 (folio 996,
// account 1) is in course 2: the hot kitchen (printer 2) prepares its mains,
// the bar (printer 3) the set meal's drink; the set meal prints on both.
// Table 10 (folio 997, terminal 2) has two accounts in course 1.

#include <gtest/gtest.h>

#include "platform/sqlite/BranchDatabase.h"
#include "platform/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"

#include <QDateTime>

#include <string>
#include <vector>

namespace {

using Filas = std::vector<std::string>;

// Each test starts on a new copy of the demo database. A further nuevaSucursal call within a test
// opens another file, so nothing left by an earlier case is seen.
class MandarTiempo : public ::testing::Test {
protected:
    void SetUp() override { nuevaSucursal(); }

    void nuevaSucursal()
    {
        // The counter names the files sucursal1.db, sucursal2.db and so on, inside the
        // environment's folder.
        const QString archivo = environment_.path() + "/sucursal" + QString::number(++sucursales_) + ".db";
        sqlite_engine::createDemoDatabase(archivo);
        terminal_.openFile(archivo, false);
    }

    // Each job as printer|class|order|table|login|guests, then its texts after " / ", without the time.
    Filas trabajos()
    {
        Filas textos;
        const auto trabajos = terminal_.query("SELECT ID_Trabajo, ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, "
                                              "Huespedes FROM Cola_Cocina ORDER BY ID_Trabajo");
        for (const auto& trabajo : trabajos->rows()) {
            QStringList partes;
            // Column 0, the job id, is left out of the text and used only to fetch the job's
            // lines; NULL is written out so a missing guest count still shows.
            for (std::size_t campo = 1; campo < trabajo.size(); ++campo)
                partes << (trabajo[campo].isNull() ? "NULL" : trabajo[campo].toString());
            const auto renglones = terminal_.query(
                "SELECT Texto FROM Cola_Cocina_Texto WHERE ID_Trabajo = ? AND Renglon < 4 ORDER BY Renglon", {trabajo[0]});
            for (const auto& renglon : renglones->rows())
                partes << renglon[0].toString();
            textos.push_back(partes.join(" / ").toStdString());
        }
        return textos;
    }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection terminal_;
    int sucursales_ = 0;
};

TEST_F(MandarTiempo, WritesACourseJobForEachPrinterServingTheCourse)
{
    // A minute of slack, since the time text stops at minutes.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-60);
    // The doubled quote is SQL's escape, so the login arrives as lo'gin.
    terminal_.execute("Mandar_Tiempo 996,1,'lo''gin',2");
    const std::string encabezado = " / <H><B>SALE TIEMPO 2</B></H> / Mesa: 2  Comanda: 996 / Mesero: lo'gin";
    EXPECT_EQ(trabajos(), (Filas{"2 / T / 996 / 2 / lo'gin / NULL" + encabezado,
                                 "3 / T / 996 / 2 / lo'gin / NULL" + encabezado}));
    const QDateTime hora = QDateTime::fromString(
        terminal_.query("SELECT Texto FROM Cola_Cocina_Texto WHERE ID_Trabajo = 1 AND Renglon = 4")->field(0).toString(),
        "dd/MM/yyyy hh:mm");
    EXPECT_GE(hora, antes);
    EXPECT_LE(hora, QDateTime::currentDateTime());
    // Two jobs of four rows each: three header lines and the time.
    EXPECT_EQ(terminal_.query("SELECT COUNT(*) FROM Cola_Cocina_Texto")->field(0), QVariant(8LL));
}

TEST_F(MandarTiempo, OnlyLiveLinesOfTheCourseOnTheAccountCount)
{
    const struct {
        const char* caso;
        const char* preparar;
        const char* llamada;
        Filas impresoras;
    } casos[] = {
        {"the bar's lines cancelled",
         "UPDATE ProductosXCuenta SET ID_Tipo_Anulacion = 1 WHERE ID_ProductosXCuenta IN (99606, 99609)",
         "Mandar_Tiempo 996,1,'ADMIN',2", {"2 / 2"}},
        {"a course without lines", "", "Mandar_Tiempo 996,1,'ADMIN',3", {}},
        {"lines without a printer group", "UPDATE ProductosXCuenta SET Grupo_Impresoras = -1 WHERE ID_Comanda = 996",
         "Mandar_Tiempo 996,1,'ADMIN',2", {}},
        {"the second account", "", "Mandar_Tiempo 997,2,'ADMIN',1", {"2 / 10", "3 / 10"}},
        {"an account without lines", "", "Mandar_Tiempo 997,3,'ADMIN',1", {}},
        {"no such order", "", "Mandar_Tiempo 12345,1,'ADMIN',1", {}},
    };
    // A new database for each case, so one case's updates and jobs never reach the next.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        // An empty preparation skips the update.
        if (*caso.preparar)
            terminal_.execute(caso.preparar);
        terminal_.execute(caso.llamada);
        Filas impresoras;
        const auto trabajos = terminal_.query("SELECT ID_Impresora, Mesa FROM Cola_Cocina ORDER BY ID_Trabajo");
        for (const auto& fila : trabajos->rows())
            impresoras.push_back((fila[0].toString() + " / " + fila[1].toString()).toStdString());
        EXPECT_EQ(impresoras, caso.impresoras);
    }
}

} // namespace
