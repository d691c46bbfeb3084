/*
 * Implements DbError's stored fields and Recordset's cursor and field lookup. Field reads throw
 * DbError with the numbers the station sorts on.
 */
#include "engine/Database.h"

#include <algorithm>

namespace db {

DbError::DbError(qint32 number, const QString& description, QList<ProviderError> providerErrors)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(description),
      providerErrors_(std::move(providerErrors))
{
}

Recordset::Recordset(QStringList fieldNames, std::vector<std::vector<QVariant>> rows)
    : names_(std::move(fieldNames)), rows_(std::move(rows))
{
}

void Recordset::move(int n)
{
    // The position stays within 0 to recordCount, where recordCount means EOF. With 3 rows at
    // position 1, move(5) gives 3 (EOF) and move(-9) gives 0.
    position_ = std::clamp(position_ + n, 0, recordCount());
}

int Recordset::indexOf(const QString& name) const
{
    // Names match without regard to case, and the first match wins when two fields share a name.
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::field(int index) const
{
    // EOF is checked first, so an empty recordset reports no current record even for a bad index.
    if (eof())
        throw DbError(kNoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (index < 0 || index >= fieldCount())
        throw DbError(kItemNotFound, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return rows_[position_][index];
}

QVariant Recordset::field(const QString& name) const
{
    const int index = indexOf(name);
    if (index < 0)
        throw DbError(kItemNotFound, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: ") + name);
    return field(index);
}

} // namespace db
