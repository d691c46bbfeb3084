#pragma once

// A stored-procedure call written as text: [EXEC[UTE]] name [argument, ...]
// with literal arguments.

#include "engine/tsql/Tokenizer.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace tsql {

struct ProcedureCall {
    QString name;            // schema dropped: dbo.Fin_Dia gives Fin_Dia
    QVariantList arguments;  // qlonglong, double, QString or null
};

// Reads the call from tokens[begin]; throws db::DbError (kCommandTextError)
// for anything but a name and literal arguments, an empty argument included.
ProcedureCall readProcedureCall(const std::vector<Token>& tokens, size_t begin);

} // namespace tsql
