/*
 * Produces copies of SQL statements and of their errors that are fit for the log. read tokenizes a
 * statement once, leniently, and decides whether it touches a credential. masked then replaces
 * literals in the statement by their positions. maskedDescription replaces by text, because error
 * descriptions repeat the values but carry no positions. OcultarCredencialesEnError masks the main
 * description and each provider error's description the same way.
 */
#include "core/Credenciales.h"

#include "engine/tsql/Tokenizer.h"

#include <QRegularExpression>

namespace {

const QString kMask = QStringLiteral("'***'");
constexpr qsizetype kCardDigits = 15;

// Only names count, compared case-folded, so a string literal that merely reads contraseña does
// not mark the statement.
bool isCredential(const tsql::Token& token)
{
    if (token.kind != tsql::TokenKind::Word && token.kind != tsql::TokenKind::QuotedName)
        return false;
    static const QStringList names{QStringLiteral("num_tarjeta"), QStringLiteral("contraseña"),
                                   QStringLiteral("numtarjeta")};
    return names.contains(token.text.toCaseFolded());
}

// Digits are counted, not characters, so a sign or a decimal point does not add to the count. A
// number with 16 digits is masked; one with 14 is not.
bool isCardNumber(const tsql::Token& token)
{
    if (token.kind != tsql::TokenKind::Number)
        return false;
    qsizetype digits = 0;
    for (QChar c : token.text)
        digits += c.isDigit() ? 1 : 0;
    return digits >= kCardDigits;
}

bool isName(const tsql::Token& token)
{
    return token.kind == tsql::TokenKind::Word || token.kind == tsql::TokenKind::QuotedName;
}

// The tables that hold a credential column.
bool holdsCredential(const tsql::Token& table)
{
    static const QStringList tables{QStringLiteral("empleado"), QStringLiteral("clientes")};
    return isName(table) && tables.contains(table.text.toCaseFolded());
}

// "INSERT [INTO] [owner.]table" with no column list after it: its values fill
// every column, the credential ones included.
bool insertsEveryColumnOfCredentialTable(const std::vector<tsql::Token>& tokens)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isWord("INSERT"))
            continue;
        size_t name = i + 1;
        if (name < tokens.size() && tokens[name].isWord("INTO"))
            ++name;
        // Skips owner qualifiers. In "INSERT INTO dbo.Clientes VALUES(...)", name moves from dbo
        // to Clientes, and because no parenthesis follows, the insert counts as filling every
        // column.
        while (name + 2 < tokens.size() && isName(tokens[name]) && tokens[name + 1].kind == tsql::TokenKind::Dot)
            name += 2;
        const bool columnList = name + 1 < tokens.size() && tokens[name + 1].kind == tsql::TokenKind::LeftParen;
        if (name < tokens.size() && holdsCredential(tokens[name]) && !columnList)
            return true;
    }
    return false;
}

struct Reading {
    std::vector<tsql::Token> tokens;
    bool namesCredential = false;
};

Reading read(const QString& sql)
{
    Reading reading{tsql::tokenizeLeniently(sql), false};
    for (const tsql::Token& token : reading.tokens)
        reading.namesCredential = reading.namesCredential || isCredential(token);
    // Checked after the token scan, because an insert without a column list names no credential
    // column but still fills one.
    reading.namesCredential = reading.namesCredential || insertsEveryColumnOfCredentialTable(reading.tokens);
    return reading;
}

QString masked(const QString& sql, const Reading& reading)
{
    QString copy = sql;
    // From the end, so that earlier positions stay valid.
    for (auto token = reading.tokens.rbegin(); token != reading.tokens.rend(); ++token) {
        // String literals are masked only when the statement touches a credential. Long digit runs
        // are masked in any statement.
        const bool text = token->kind == tsql::TokenKind::String && reading.namesCredential;
        if (text || isCardNumber(*token))
            copy.replace(token->begin, token->end - token->begin, kMask);
    }
    return copy;
}

QString maskedDescription(QString description, const QString& sql, const Reading& reading)
{
    // Runs first, whatever the statement names, in step with the card-number rule in masked.
    static const QRegularExpression cardNumber(QStringLiteral("\\d{%1,}").arg(kCardDigits));
    description.replace(cardNumber, QStringLiteral("***"));
    if (!reading.namesCredential)
        return description;
    // The literals themselves, wherever the description repeats them, then
    // whatever it quotes.
    for (const tsql::Token& token : reading.tokens) {
        if (token.kind != tsql::TokenKind::String)
            continue;
        // The lenient tokenizer can leave a literal unterminated, and then only the opening quote
        // is dropped. For 'abc' spanning 0 to 5, inner is abc.
        const bool closed = token.end - token.begin >= 2 && sql[token.end - 1] == u'\'';
        const QString inner = sql.mid(token.begin + 1, token.end - token.begin - (closed ? 2 : 1));
        if (!inner.isEmpty())
            description.replace(inner, QStringLiteral("***"));
    }
    static const QRegularExpression quoted(QStringLiteral("'[^']*'|\"[^\"]*\""));
    return description.replace(quoted, kMask);
}

} // namespace

QString OcultarCredenciales(const QString& sql)
{
    // The same statement is often logged twice in a row.
    static QString lastSql;
    static QString lastMasked;
    // The cache holds a single statement, so logging two statements in turn masks each of them
    // every time.
    if (sql != lastSql) {
        lastMasked = masked(sql, read(sql));
        lastSql = sql;
    }
    return lastMasked;
}

db::DbError OcultarCredencialesEnError(const QString& sql, const db::DbError& error)
{
    const Reading reading = read(sql);
    QList<db::ProviderError> providers = error.providerErrors();
    for (db::ProviderError& provider : providers)
        provider.description = maskedDescription(provider.description, sql, reading);
    return db::DbError(error.number(), maskedDescription(error.description(), sql, reading), providers);
}
