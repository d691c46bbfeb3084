/*
 * Checks that the system's process list holds this test program by pid and file name, has more
 * than one entry, and gives every entry a positive id and a non-empty executable name.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/Procesos.h"

TEST(Procesos, TheSystemsListHoldsThisProgramByItsFileName)
{
    const std::optional<QList<Procesos::Entrada>> procesos = Procesos::delSistema()->enEjecucion();
    ASSERT_TRUE(procesos.has_value());
    const Procesos::Entrada este{static_cast<qint32>(QCoreApplication::applicationPid()),
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName()};
    EXPECT_TRUE(procesos->contains(este));
    EXPECT_GT(procesos->size(), 1);
    for (const Procesos::Entrada& proceso : *procesos) {
        EXPECT_GT(proceso.id, 0);
        EXPECT_FALSE(proceso.ejecutable.isEmpty());
    }
}
