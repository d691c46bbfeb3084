/*
 * Reads the tables and views of an SQLite connection's temp and main schemas into a Catalog and
 * answers lookups by case-folded name, with temp shadowing main. Each Schema keeps its tables as
 * shared const values. index() rebuilds two hashes: folded table name to position, and folded
 * table or column name to its first spelling. While a Recording is alive, each folded name looked
 * up goes into its set.
 */
#include "engine/sqlite/tsql/Catalog.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace tsql {

namespace {

QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Rows of a query with text parameters; none when it cannot run.
template <typename Row>
void eachRow(sqlite3* handle, const char* sql, const QStringList& parameters, Row row)
{
    sqlite3_stmt* statement = nullptr;
    // A query that fails to prepare yields no rows and raises no error.
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return;
    }
    for (int i = 0; i < parameters.size(); ++i) {
        const QByteArray utf8 = parameters[i].toUtf8();
        // Parameters bind from 1. SQLITE_TRANSIENT makes SQLite copy the text, because utf8 is
        // gone after each pass.
        sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        row(statement);
    sqlite3_finalize(statement);
}

QString asciiLower(const QString& name)
{
    QString lower = name;
    // Only A to Z change, so letters outside ASCII keep their case, unlike with toLower.
    for (QChar& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return lower;
}

struct ParsedType {
    QString name;  // lower case, blanks dropped
    QString base;  // before "("
    QList<int> sizes;
};

ParsedType parse(const QString& declared)
{
    ParsedType parsed;
    parsed.name = declared.toLower().remove(u' ').remove(u'\t');
    // Matches one word with an optional size or size pair. "NVARCHAR ( 30 )" gives name
    // "nvarchar(30)", base "nvarchar" and sizes [30]. "varchar(max)" does not match, so base and
    // sizes stay empty.
    static const QRegularExpression form(QStringLiteral("^([a-z]+)(?:\\((\\d+)(?:,(\\d+))?\\))?$"));
    const QRegularExpressionMatch match = form.match(parsed.name);
    if (!match.hasMatch())
        return parsed;
    parsed.base = match.captured(1);
    for (int k = 2; k <= 3; ++k)
        if (match.hasCaptured(k))
            parsed.sizes << match.captured(k).toInt();
    return parsed;
}

} // namespace

ColumnType readDeclaredType(const QString& declared)
{
    using Kind = ColumnType::Kind;
    const ParsedType type = parse(declared);
    const QString& base = type.base;
    // A char type without a size has length 1. The third value is 4 for money types and the second
    // size for decimal, so "decimal(10,2)" gives 2 and "decimal(10)" gives 0.
    if (base == u"char" || base == u"varchar" || base == u"nchar" || base == u"nvarchar")
        return {Kind::Text, type.sizes.value(0, 1), 0};
    if (base == u"text" || base == u"ntext")
        return {Kind::Text, 0, 0};
    if (base == u"datetime")
        return {Kind::DateTime, 0, 0};
    if (base == u"smalldatetime")
        return {Kind::SmallDateTime, 0, 0};
    if (base == u"money" || base == u"smallmoney")
        return {Kind::Money, 0, 4};
    if (base == u"decimal" || base == u"numeric")
        return {Kind::Money, 0, type.sizes.value(1, 0)};
    return {};
}

QString serverTypeName(const QString& declared)
{
    const ParsedType type = parse(declared);
    static const QStringList plain{"int", "smallint", "bigint", "tinyint", "bit", "money", "smallmoney", "float",
                                   "real", "datetime", "smalldatetime", "text"};
    static const QStringList sized{"char", "varchar", "nvarchar"};
    // Plain types count only without sizes, and "integer" is reported as "int". "VarChar(30)"
    // keeps its normalized "varchar(30)". Decimal needs both sizes with the scale not above the
    // precision. Anything else gives an empty name, including nchar, numeric and "decimal(10)".
    if (type.sizes.isEmpty() && (plain.contains(type.base) || type.base == u"integer"))
        return type.base == u"integer" ? QStringLiteral("int") : type.base;
    if (type.sizes.size() == 1 && sized.contains(type.base) && type.sizes[0] > 0)
        return type.name;
    if (type.sizes.size() == 2 && type.base == u"decimal" && type.sizes[0] > 0 && type.sizes[1] <= type.sizes[0])
        return type.name;
    return {};
}

QString foldedName(const QString& name)
{
    return name.toCaseFolded();
}

const CatalogColumn* CatalogTable::column(const QString& wanted) const
{
    const QString folded = foldedName(wanted);
    for (const CatalogColumn& c : columns)
        if (foldedName(c.name) == folded)
            return &c;
    return nullptr;
}

Catalog Catalog::read(sqlite3* handle)
{
    Catalog catalog;
    // Temp is read before main. Names starting "sqlite_" are SQLite's own and are skipped.
    for (const char* schema : {"temp", "main"}) {
        const QString schemaName = QString::fromLatin1(schema);
        const QByteArray list = QByteArray("SELECT name, sql FROM ") + schema
                                + ".sqlite_schema WHERE type IN ('table', 'view') AND substr(name, 1, 7) <> 'sqlite_'";
        std::vector<std::pair<QString, QString>> names;
        eachRow(handle, list.constData(), {}, [&](sqlite3_stmt* row) {
            names.emplace_back(columnText(row, 0), columnText(row, 1));
        });
        Schema& into = schemaName == u"temp" ? catalog.temporary_ : catalog.main_;
        for (const auto& [name, sql] : names) {
            CatalogTable table;
            table.name = name;
            // Any mention of AUTOINCREMENT in the SQL counts. The identity is then the position of
            // the primary key's first column, if it is declared exactly INTEGER.
            const bool autoincrement = sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
            eachRow(handle, "SELECT name, type, pk FROM pragma_table_info(?1, ?2)", {name, schemaName},
                    [&](sqlite3_stmt* row) {
                        const QString declared = columnText(row, 1);
                        if (autoincrement && sqlite3_column_int(row, 2) == 1
                            && declared.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                            table.identity = int(table.columns.size());
                        table.columns.push_back({columnText(row, 0), readDeclaredType(declared)});
                    });
            into.add(std::move(table));
        }
        into.index();
    }
    return catalog;
}

void Catalog::Schema::add(CatalogTable table)
{
    // Shared and const, so a View can keep a table alive and unchanged after the schema replaces
    // or drops it.
    tables.push_back(std::make_shared<const CatalogTable>(std::move(table)));
}

void Catalog::Schema::index()
{
    byName.clear();
    spellings.clear();
    auto addSpelling = [this](const QString& name) { spellings.insert(foldedName(name), name); };
    // Backwards, so that the first table of a name, and the first spelling, win.
    for (int k = int(tables.size()) - 1; k >= 0; --k) {
        const CatalogTable& table = *tables[k];
        // Columns go in reverse before the table's own name. Since insert overwrites, the table
        // name's spelling beats its columns' spellings, and an earlier column beats a later one.
        for (auto column = table.columns.rbegin(); column != table.columns.rend(); ++column)
            addSpelling(column->name);
        addSpelling(table.name);
        byName.insert(foldedName(table.name), k);
    }
}

const CatalogTable* Catalog::Schema::find(const QString& folded) const
{
    const auto found = byName.constFind(folded);
    return found == byName.constEnd() ? nullptr : tables[*found].get();
}

void Catalog::addTemporary(CatalogTable table)
{
    // index() lets the first table of a name win, so without this removal the new table would stay
    // hidden behind the old one.
    removeTemporary(table.name);
    temporary_.add(std::move(table));
    temporary_.index();
}

void Catalog::removeTemporary(const QString& name)
{
    const QString folded = foldedName(name);
    std::erase_if(temporary_.tables, [&](const auto& table) { return foldedName(table->name) == folded; });
    temporary_.index();
}

void Catalog::note(const QString& folded) const
{
    if (recording_)
        recording_->insert(folded);
}

const CatalogTable* Catalog::table(const QString& name) const
{
    const QString folded = foldedName(name);
    // Noted even when no table has the name.
    note(folded);
    if (const CatalogTable* found = temporary_.find(folded))
        return found;
    return main_.find(folded);
}

const QString* Catalog::spelling(const QString& name) const
{
    const QString folded = foldedName(name);
    note(folded);
    for (const Schema* schema : {&temporary_, &main_}) {
        const auto found = schema->spellings.constFind(folded);
        if (found != schema->spellings.constEnd())
            return asciiLower(*found) == asciiLower(name) ? nullptr : &*found;
    }
    return nullptr;
}

Catalog::View Catalog::view(const QString& folded) const
{
    View seen;
    for (const Schema* schema : {&temporary_, &main_}) {
        // Table and spelling are each taken from the first schema that has them, so they may come
        // from different schemas. A missing spelling stays a null string.
        if (!seen.table) {
            const auto found = schema->byName.constFind(folded);
            if (found != schema->byName.constEnd())
                seen.table = schema->tables[*found];
        }
        if (seen.spelling.isNull())
            seen.spelling = schema->spellings.value(folded);
    }
    return seen;
}

bool Catalog::View::operator==(const View& other) const
{
    // Two missing tables are equal, and two present ones compare by value, so rereading an
    // unchanged catalog gives equal views.
    const bool sameTable = table == other.table || (table && other.table && *table == *other.table);
    return sameTable && spelling == other.spelling;
}

Catalog::Recording::Recording(const Catalog& catalog, QSet<QString>& names) : catalog_(catalog)
{
    // One set at a time: a second Recording takes over, and the end of either stops all recording.
    catalog_.recording_ = &names;
}

Catalog::Recording::~Recording()
{
    catalog_.recording_ = nullptr;
}

} // namespace tsql
