#pragma once

// The branch database of the embedded engine: its schema and the demo
// branch, kept as SQL files (platform/sqlite/branch/) built into the program.
// Files of each folder run in the order of their names.

#include <QString>

namespace sqlite_engine {

class SqliteConnection;

// Creates the schema in an empty database.
void createSchema(SqliteConnection& connection);
// Fills a new database with the demo branch; its work date is today.
void loadDemo(SqliteConnection& connection);

// A new database file with the schema and the demo branch; throws db::DbError
// when the file exists already or cannot be written.
void createDemoDatabase(const QString& file);

} // namespace sqlite_engine
