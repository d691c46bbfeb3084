/*
 * Classifies word tokens against fixed sets of upper-case T-SQL keywords. Each test compares the
 * token's upper-cased text and applies only to plain words, so a quoted [SELECT] never matches.
 * The sets are function-local statics, built on first use.
 */
#include "engine/tsql/Keywords.h"

#include <QSet>

namespace tsql {

namespace {

bool inSet(const Token& token, const QSet<QString>& words)
{
    return token.kind == TokenKind::Word && words.contains(token.upper);
}

const QSet<QString>& statementWords()
{
    static const QSet<QString> words{
        "SELECT", "INSERT", "UPDATE", "DELETE", "CREATE", "DROP", "ALTER", "WITH", "TRUNCATE",
        "SAVEPOINT", "RELEASE", "ROLLBACK", "BEGIN", "COMMIT", "DECLARE", "SET", "IF", "WHILE",
        "PRINT", "RAISERROR", "USE", "GRANT", "REVOKE", "MERGE", "VALUES", "EXEC", "EXECUTE",
    };
    return words;
}

const QSet<QString>& reservedWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> all{
            "FROM", "WHERE", "AND", "OR", "NOT", "IN", "IS", "NULL", "LIKE", "BETWEEN", "EXISTS",
            "CASE", "WHEN", "THEN", "ELSE", "END", "AS", "ON", "JOIN", "INNER", "LEFT", "RIGHT",
            "OUTER", "FULL", "CROSS", "GROUP", "BY", "ORDER", "HAVING", "UNION", "ALL", "DISTINCT",
            "TOP", "INTO", "TABLE", "ASC", "DESC", "COLLATE", "ESCAPE", "PERCENT", "ANY", "SOME",
            "IDENTITY", "PRIMARY", "KEY", "DEFAULT", "CONVERT", "CAST", "COALESCE", "NULLIF",
            "UNIQUE", "REFERENCES", "FOREIGN", "CHECK", "CONSTRAINT", "OVER", "EXCEPT",
            "INTERSECT", "PROCEDURE", "PROC", "VIEW", "INDEX", "TRAN", "TRANSACTION", "OUTPUT",
        };
        // Statement words are reserved too, so SELECT or EXEC can never pass as a name.
        all.unite(statementWords());
        return all;
    }();
    return words;
}

} // namespace

bool beginsStatement(const Token& token)
{
    return inSet(token, statementWords());
}

bool isReserved(const Token& token)
{
    return inSet(token, reservedWords());
}

bool isFunctionKeyword(const Token& token)
{
    // Every word here is also reserved; this set only tells which of them may be followed by a
    // call's "(".
    static const QSet<QString> words{"LEFT", "RIGHT", "CONVERT", "CAST", "COALESCE", "NULLIF"};
    return inSet(token, words);
}

bool isTextType(const Token& token)
{
    // Only the bare type word is matched; a length such as (20) follows as separate tokens.
    static const QSet<QString> words{"CHAR", "VARCHAR", "NCHAR", "NVARCHAR", "TEXT", "NTEXT"};
    return inSet(token, words);
}

bool isIntegerType(const Token& token)
{
    static const QSet<QString> words{"INT", "INTEGER", "BIGINT", "SMALLINT", "TINYINT"};
    return inSet(token, words);
}

} // namespace tsql
