/*
 * Checks BuscarProceso against a test process list that is installed as Procesos::actual(), and
 * once against the system's real list. The name given is a pattern using ?, #, *, [set] and
 * [!set]. The process's executable name is upper-cased before matching but the pattern is not, and
 * the pattern may match anywhere in the name. The id of the first matching entry comes back, or 0
 * when nothing matches or no list could be taken.
 */
#include <gtest/gtest.h>

#include "core/CallDlls.h"
#include "platform/ProcesosDePrueba.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

ProcesosDePrueba& procesos()
{
    // Throws std::bad_cast if the current list is not the test one.
    return dynamic_cast<ProcesosDePrueba&>(Procesos::actual());
}

} // namespace

TEST(BuscarProceso, MatchesTheUpperCasedNameAnywhereByThePattern)
{
    const struct {
        const char* nombre;
        const char* ejecutable;
        qint32 id;
    } casos[] = {
        {"SPOOLER.EXE", "SPOOLER.EXE", 40},
        {"SPOOLER.EXE", "spooler.exe", 40},
        {"SPOOLER.EXE", "NewSpooler.exe.bak", 40},
        {"spooler.exe", "spooler.exe", 0},
        {"SPOOLER.EXE", "SPOOLER.EX", 0},
        {"SPOOL?R", "spool3r", 40},
        {"SPOOL#R", "spool3r", 40},
        {"SPOOL#R", "spooler", 0},
        {"S*R.EXE", "spooler.exe", 40},
        {"[RST]POOLER", "spooler", 40},
        {"[A-R]POOLER", "spooler", 0},
        {"[!A-R]POOLER", "spooler", 40},
        {"SPOOLER[", "spooler[", 0},
        {"", "cualquiera", 7},  // the first process of all
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.nombre) + " in " + caso.ejecutable);
        // Two entries share the executable, so the one listed first, id 40, must be returned.
        procesos().lista = QList<Procesos::Entrada>{{7, "bash"}, {40, caso.ejecutable}, {41, caso.ejecutable}};
        EXPECT_EQ(BuscarProceso(caso.nombre), caso.id);
    }
}

TEST(BuscarProceso, GivesZeroWhenTheListCannotBeTakenOrIsEmpty)
{
    for (const bool tomada : {false, true}) {
        SCOPED_TRACE(tomada);
        // nullopt stands for a list that could not be taken, and an empty list for one taken with
        // no processes in it.
        procesos().lista = tomada ? std::optional(QList<Procesos::Entrada>{}) : std::nullopt;
        EXPECT_EQ(BuscarProceso("SPOOLER.EXE"), 0);
    }
}

TEST(BuscarProceso, FindsThisProgramAmongTheSystemsProcesses)
{
    // The system list goes in and the test list is kept aside, to be put back before the checks
    // run.
    std::unique_ptr<Procesos> prueba = Procesos::reemplazar(Procesos::delSistema());
    const QString propio = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper();
    const qint32 id = BuscarProceso(propio);
    const qint32 ninguno = BuscarProceso(propio + "-QUE-NADIE-CORRE");
    Procesos::reemplazar(std::move(prueba));
    EXPECT_GT(id, 0);
    EXPECT_EQ(ninguno, 0);
}
