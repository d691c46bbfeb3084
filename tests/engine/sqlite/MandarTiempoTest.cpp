// Mandar_Tiempo on the demo branch: a course job for each printer that
// serves a live line of the course on the account. Table 2 (folio 996,
// account 1) is in course 2: the hot kitchen (printer 2) prepares its mains,
// the bar (printer 3) the set meal's drink; the set meal prints on both.
// Table 10 (folio 997, terminal 2) has two accounts in course 1.

#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"

#include <QDateTime>

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Filas = std::vector<std::string>;

// Each test starts on a fresh demo branch. nuevaSucursal can also be called again mid-test to
// start over on a new file.
class MandarTiempo : public ::testing::Test {
protected:
    void SetUp() override { nuevaSucursal(); }

    void nuevaSucursal()
    {
        // The counter gives every branch its own file name (sucursal1.db, sucursal2.db, ...), so
        // jobs queued on an earlier branch never show up on the next one.
        archivo_ = environment_.path() + "/sucursal" + QString::number(++sucursales_) + ".db";
        sqlite_engine::createDemoDatabase(archivo_);
        terminal_.openFile(archivo_, false);
    }

    // Each job as printer|class|order|table|login|guests, then its texts after " / ", without the time.
    Filas trabajos()
    {
        Filas textos;
        // Field 0, the job number, is only used to fetch the job's texts. Fields 1 to 6 form the
        // "printer / class / order / table / login / guests" prefix.
        const auto trabajos = terminal_.query("SELECT ID_Trabajo, ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, "
                                              "Huespedes FROM Cola_Cocina ORDER BY ID_Trabajo");
        for (const auto& trabajo : trabajos->rows()) {
            QStringList partes;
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

    // The jobs as the other terminal reads them: number, class and order.
    static Filas colaVistaDesde(sqlite_engine::SqliteConnection& otra)
    {
        Filas filas;
        const auto cola = otra.query("SELECT ID_Trabajo, Clase, ID_Comanda FROM Cola_Cocina ORDER BY ID_Trabajo");
        for (const auto& fila : cola->rows())
            filas.push_back((fila[0].toString() + " " + fila[1].toString() + " " + fila[2].toString()).toStdString());
        return filas;
    }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection terminal_;
    QString archivo_;
    int sucursales_ = 0;
};

// Another terminal saving: it holds the write lock and has queued a job of its own.
const char* const kGuardadoDeOtraTerminal =
    "INSERT INTO Cola_Cocina (ID_Trabajo, ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, Huespedes, FechaHora, "
    "Impreso) VALUES (1, 2, 'O', 997, 10, 'otra', 2, getdate(), 0)";

TEST_F(MandarTiempo, WaitsWhileAnotherTerminalSavesAndThenSucceeds)
{
    sqlite_engine::SqliteConnection otra;
    otra.openFile(archivo_, false);
    // From here until commitTrans, the other connection holds the write lock that Mandar_Tiempo
    // will need.
    otra.beginTrans();
    otra.execute(kGuardadoDeOtraTerminal);
    // The other terminal commits once this one's call has begun: between its
    // first read and its first write, had the call not taken the lock first.
    std::promise<void> empezo;
    // The flag records whether the promise has been fulfilled. The trace fires for every
    // statement, and fulfilling a promise twice would throw std::future_error.
    std::pair<std::promise<void>*, bool> aviso{&empezo, false};
    // With SQLITE_TRACE_STMT the callback runs as each statement starts, so the first statement of
    // the Mandar_Tiempo call wakes the thread that will commit.
    sqlite3_trace_v2(
        terminal_.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* contexto, void*, void*) {
            auto* aviso = static_cast<std::pair<std::promise<void>*, bool>*>(contexto);
            if (!std::exchange(aviso->second, true))
                aviso->first->set_value();
            return 0;
        },
        &aviso);
    // The commit is delayed 200 ms after the call begins, so the call has to wait for the lock
    // rather than finding it already free.
    std::thread guardado([&] {
        empezo.get_future().wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        otra.commitTrans();
    });
    // The arguments are folio 996, account 1, login 'ADMIN' and course 2.
    EXPECT_NO_THROW(terminal_.execute("Mandar_Tiempo 996,1,'ADMIN',2"));
    guardado.join();
    // The hook is removed before the promise and pair, which are locals whose address the callback
    // holds, go out of scope.
    sqlite3_trace_v2(terminal_.handle(), 0, nullptr, nullptr);
    // The course jobs are numbered 2 and 3 after the other terminal's committed job 1, which shows
    // the call read the queue only after that commit.
    EXPECT_EQ(colaVistaDesde(otra), (Filas{"1 O 997", "2 T 996", "3 T 996"}));
}

// This connection waits at most one second for the lock, while the other terminal keeps the lock
// for the whole call.
TEST_F(MandarTiempo, HeldPastTheWaitItIsToldAsTheTimeout)
{
    db::ConnectionSettings ajustes;
    ajustes.sqliteFile = archivo_;
    ajustes.lockWaitSeconds = 1;
    sqlite_engine::SqliteConnection paciente;
    paciente.open(ajustes);
    sqlite_engine::SqliteConnection otra;
    otra.openFile(archivo_, false);
    otra.beginTrans();
    otra.execute(kGuardadoDeOtraTerminal);
    try {
        paciente.execute("Mandar_Tiempo 996,1,'ADMIN',2");
        ADD_FAILURE() << "no failure";
    } catch (const db::DbError& error) {
        // The error is reported as a command timeout, with ODBC's timeout state HYT00 in the
        // connection's error list.
        EXPECT_EQ(error.number(), db::kCommandTimeout);
        EXPECT_EQ(error.description(), "Se agotó el tiempo de espera: otra terminal tiene ocupada la base de datos");
        ASSERT_FALSE(paciente.errors().isEmpty());
        EXPECT_EQ(paciente.errors().first().sqlState, "HYT00");
    }
    // Once the other terminal commits, the queue holds only its own job, so the failed call left
    // no partial jobs behind.
    otra.commitTrans();
    EXPECT_EQ(colaVistaDesde(otra), (Filas{"1 O 997"}));
    // Nothing is left open: the next call goes through.
    paciente.execute("Mandar_Tiempo 996,1,'ADMIN',2");
    EXPECT_EQ(colaVistaDesde(otra), (Filas{"1 O 997", "2 T 996", "3 T 996"}));
}

// The time is printed only to the minute, so a time taken this minute can read earlier than now.
// Starting the window 60 seconds back allows for that.
TEST_F(MandarTiempo, WritesACourseJobForEachPrinterServingTheCourse)
{
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-60);
    // The doubled quote in 'lo''gin' is the T-SQL escape, and the stored login reads lo'gin.
    terminal_.execute("Mandar_Tiempo 996,1,'lo''gin',2");
    const std::string encabezado = " / <H><B>SALE TIEMPO 2</B></H> / Mesa: 2  Comanda: 996 / Mesero: lo'gin";
    // Course 2 of table 2 is served by printers 2 and 3, so there is one class-T job each, with no
    // guest count.
    EXPECT_EQ(trabajos(), (Filas{"2 / T / 996 / 2 / lo'gin / NULL" + encabezado,
                                 "3 / T / 996 / 2 / lo'gin / NULL" + encabezado}));
    const QDateTime hora = QDateTime::fromString(
        terminal_.query("SELECT Texto FROM Cola_Cocina_Texto WHERE ID_Trabajo = 1 AND Renglon = 4")->field(0).toString(),
        "dd/MM/yyyy hh:mm");
    EXPECT_GE(hora, antes);
    EXPECT_LE(hora, QDateTime::currentDateTime());
    // Two jobs with four text lines each give 8 text rows.
    EXPECT_EQ(terminal_.query("SELECT COUNT(*) FROM Cola_Cocina_Texto")->field(0), QVariant(8LL));
}

// Each case runs on a new branch, so the preparing update of one case cannot change the next.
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
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        // An empty preparation string is skipped by testing its first character.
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
