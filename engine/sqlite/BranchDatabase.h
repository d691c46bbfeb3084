#pragma once

// The branch database of the embedded engine: its schema and the demo
// branch, kept as SQL files (engine/sqlite/branch/) built into the program.
// Files of each folder run in the order of their names.

#include <QString>

#include <functional>

namespace sqlite_engine {

class SqliteConnection;

// Creates the schema in an empty database.
void createSchema(SqliteConnection& connection);
// Fills a new database with the demo branch; its work date is today.
void loadDemo(SqliteConnection& connection);

// A new database file, readable by its owner only, with the schema, the demo
// branch and whatever `complete` adds, in one transaction. Whole or nothing:
// the file appears only once every step has succeeded. Throws db::DbError
// when the file exists already or cannot be written, and passes on whatever
// `complete` throws.
void createDemoDatabase(const QString& file, const std::function<void(SqliteConnection&)>& complete = {});

} // namespace sqlite_engine
