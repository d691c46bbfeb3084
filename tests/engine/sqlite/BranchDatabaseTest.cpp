/*
 * Checks that createDemoDatabase builds a branch file whole or not at all. When a step passed to
 * it throws, the exception reaches the caller and the folder is left with no files, hidden ones
 * included. A later plain call to the same path then creates only the named file. When a file
 * already stands at the path, the call throws db::DbError and leaves both that file's bytes and
 * the folder as they were.
 */
#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

// A new branch database is whole or nothing.
TEST(BranchDatabase, AStepThatFailsLeavesNoFileBehind)
{
    TempEnvironment environment;
    const QString folder = environment.path() + "/sucursal";
    const QString file = folder + "/DIVUDUZ.db";
    bool completed = false;
    // The step runs on the new database's connection. Its UPDATE on Terminal succeeds before the
    // throw, so the failure comes from the last step and not from a missing table; the step's own
    // exception type reaches the caller.
    EXPECT_THROW(sqlite_engine::createDemoDatabase(file,
                                                   [&completed](sqlite_engine::SqliteConnection& connection) {
                                                       connection.execute("UPDATE Terminal SET Reiniciar=1");
                                                       completed = true;
                                                       throw std::runtime_error("the last step fails");
                                                   }),
                 std::runtime_error);
    EXPECT_TRUE(completed);
    // QDir::Hidden is included so that even a hidden leftover would fail this check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{});

    // The failed attempt must not block a second one at the same path.
    sqlite_engine::createDemoDatabase(file);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"DIVUDUZ.db"});
}

TEST(BranchDatabase, AnExistingFileIsNeverReplaced)
{
    TempEnvironment environment;
    const QString file = environment.path() + "/DIVUDUZ.db";
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("ventas del dia");
    }
    // The existing bytes are not a database, and the call must refuse them rather than overwrite
    // or open them.
    EXPECT_THROW(sqlite_engine::createDemoDatabase(file), db::DbError);
    QFile existing(file);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "ventas del dia");
    EXPECT_EQ(QDir(environment.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"DIVUDUZ.db"});
}
