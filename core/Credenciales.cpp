#include "core/Credenciales.h"

#include "platform/tsql/Tokenizer.h"

#include <QRegularExpression>

namespace {

const QString kMask = QStringLiteral("'***'");
constexpr qsizetype kCardDigits = 15;

bool isCredential(const tsql::Token& token)
{
    if (token.kind != tsql::TokenKind::Word && token.kind != tsql::TokenKind::QuotedName)
        return false;
    static const QStringList names{QStringLiteral("num_tarjeta"), QStringLiteral("contraseña"),
                                   QStringLiteral("numtarjeta")};
    return names.contains(token.text.toCaseFolded());
}

bool isCardNumber(const tsql::Token& token)
{
    if (token.kind != tsql::TokenKind::Number)
        return false;
    qsizetype digits = 0;
    for (QChar c : token.text)
        digits += c.isDigit() ? 1 : 0;
    return digits >= kCardDigits;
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
    return reading;
}

QString masked(const QString& sql, const Reading& reading)
{
    QString copy = sql;
    // From the end, so that earlier positions stay valid.
    for (auto token = reading.tokens.rbegin(); token != reading.tokens.rend(); ++token) {
        const bool text = token->kind == tsql::TokenKind::String && reading.namesCredential;
        if (text || isCardNumber(*token))
            copy.replace(token->begin, token->end - token->begin, kMask);
    }
    return copy;
}

QString maskedDescription(QString description, const QString& sql, const Reading& reading)
{
    static const QRegularExpression cardNumber(QStringLiteral("\\d{%1,}").arg(kCardDigits));
    description.replace(cardNumber, QStringLiteral("***"));
    if (!reading.namesCredential)
        return description;
    // The literals themselves, wherever the description repeats them, then
    // whatever it quotes.
    for (const tsql::Token& token : reading.tokens) {
        if (token.kind != tsql::TokenKind::String)
            continue;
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
