#pragma once

// The branch schema as the translator needs it: every table and view with
// its columns and their declared SQL Server types, read from the database
// when a connection opens and again after it changes its schema.

#include <QHash>
#include <QString>

#include <vector>

struct sqlite3;

namespace tsql {

// What the engine enforces of a declared type when a value is written.
struct ColumnType {
    enum class Kind {
        Other,          // int, bigint, smallint, tinyint, bit, float, real, and what it does not know
        Text,           // char(n), varchar(n), nchar(n), nvarchar(n): `length` n; text, ntext: length 0
        DateTime,       // datetime
        SmallDateTime,  // smalldatetime: to the minute
        Money,          // money, smallmoney, decimal(p,s), numeric(p,s): `scale` decimals
    };
    Kind kind = Kind::Other;
    int length = 0;
    int scale = 0;

    bool isDate() const { return kind == Kind::DateTime || kind == Kind::SmallDateTime; }
};

// A declared type ("varchar (30)", "money", "DATETIME") as the engine reads it.
ColumnType readDeclaredType(const QString& declared);

// SQL Server's names for a declared type, lower case and without blanks:
// "int", "varchar(30)", "decimal(9,2)"... `integer`, the spelling SQLite
// needs for an IDENTITY key, counts as its synonym `int`. Empty when the
// declared type is none of SQL Server's.
QString serverTypeName(const QString& declared);

struct CatalogColumn {
    QString name;
    ColumnType type;
};

struct CatalogTable {
    QString name;
    std::vector<CatalogColumn> columns;  // in declaration order
    int identity = -1;                   // the IDENTITY (rowid) column, or -1

    const CatalogColumn* column(const QString& name) const;
};

class Catalog {
public:
    // The tables and views of the connection-local and main schemas; a
    // connection-local table hides a main one of its name, as in SQLite.
    static Catalog read(sqlite3* handle);

    const CatalogTable* table(const QString& name) const;
    // The schema's own spelling of a table, view or column name that differs
    // from `name` in more than the case of ASCII letters (which SQLite
    // ignores by itself): "CONTRASEÑA" gives "Contraseña". Null otherwise.
    const QString* spelling(const QString& name) const;

private:
    void add(CatalogTable table);
    void addSpelling(const QString& name);

    std::vector<CatalogTable> tables_;
    QHash<QString, int> byName_;         // folded name -> index in tables_
    QHash<QString, QString> spellings_;  // folded name -> spelling
};

// A name folded as the server's catalogue compares names: case ignored over
// the whole repertoire.
QString foldedName(const QString& name);

} // namespace tsql
