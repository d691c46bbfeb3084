#pragma once

// The branch schema as the translator needs it: every table and view with
// its columns and their declared SQL Server types, read from the database
// when a connection opens and again after a script or a change to one of
// them. A connection-local table (#name) is added and removed as its own
// CREATE and DROP run, without reading the database.

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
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
    bool operator==(const ColumnType&) const = default;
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

    bool operator==(const CatalogColumn&) const = default;
};

struct CatalogTable {
    QString name;
    std::vector<CatalogColumn> columns;  // in declaration order
    int identity = -1;                   // the IDENTITY (rowid) column, or -1

    const CatalogColumn* column(const QString& name) const;
    bool operator==(const CatalogTable&) const = default;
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

    // A connection-local table as its CREATE made it (one of its name is
    // replaced), and taken out at its DROP.
    void addTemporary(CatalogTable table);
    void removeTemporary(const QString& name);

    // What a translation read of one name (folded): the table it names and
    // its spelling. Two views of a name are equal when every lookup of that
    // name answers the same.
    struct View {
        std::shared_ptr<const CatalogTable> table;
        QString spelling;
        bool operator==(const View& other) const;
    };
    View view(const QString& foldedName) const;

    // While one lives, every name looked up in the catalog (found or not) is
    // noted, folded, in `names`.
    class Recording {
    public:
        Recording(const Catalog& catalog, QSet<QString>& names);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        const Catalog& catalog_;
    };

private:
    // The tables of one schema, the first of a name winning.
    struct Schema {
        std::vector<std::shared_ptr<const CatalogTable>> tables;
        QHash<QString, int> byName;         // folded name -> index in tables
        QHash<QString, QString> spellings;  // folded name -> spelling

        void add(CatalogTable table);
        void index();
        const CatalogTable* find(const QString& folded) const;
    };

    void note(const QString& folded) const;

    Schema temporary_;  // searched first: it hides the main schema
    Schema main_;
    mutable QSet<QString>* recording_ = nullptr;
};

// A name folded as the server's catalogue compares names: case ignored over
// the whole repertoire.
QString foldedName(const QString& name);

} // namespace tsql
