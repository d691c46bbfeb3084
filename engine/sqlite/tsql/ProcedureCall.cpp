/*
 * Parses a procedure call written as text into a name and a list of literal values. CallReader
 * walks the token vector from `begin`: first a dotted name, of which only the last part is kept,
 * then comma-separated arguments until the tokens run out. Anything else raises a command-text
 * error naming the token at fault.
 */
#include "engine/sqlite/tsql/ProcedureCall.h"

#include "engine/Database.h"
#include "engine/tsql/Keywords.h"
#include "engine/tsql/StatementText.h"

namespace tsql {

namespace {

[[noreturn]] void syntaxErrorNear(const QString& text)
{
    throw db::DbError(db::kCommandTextError, QStringLiteral("Incorrect syntax near '%1'.").arg(text));
}

// The signed text is tried as a whole number first, then as a double: "-5" gives qlonglong -5,
// "1.5" gives 1.5.
QVariant numberValue(const QString& text, bool negative)
{
    const QString signedText = negative ? u'-' + text : text;
    bool whole = false;
    const qlonglong value = signedText.toLongLong(&whole);
    if (whole)
        return value;
    return signedText.toDouble();
}

class CallReader {
public:
    CallReader(const std::vector<Token>& tokens, size_t begin) : tokens_(tokens), pos_(begin) {}

    ProcedureCall read()
    {
        ProcedureCall call;
        call.name = name();
        // A name with no tokens after it is a call without arguments.
        if (atEnd())
            return call;
        while (true) {
            call.arguments.append(argument());
            if (atEnd())
                return call;
            // Only a comma may follow an argument, so "p 1 2" fails at the 2.
            if (tokens_[pos_].kind != TokenKind::Comma)
                syntaxErrorNear(tokens_[pos_].text);
            ++pos_;
        }
    }

private:
    bool atEnd() const { return pos_ >= tokens_.size(); }

    // dbo.proc gives proc. Each part must be a name, and a trailing dot is an error.
    QString name()
    {
        if (atEnd())
            throw db::DbError(db::kCommandTextError, QStringLiteral("Incorrect syntax: procedure name expected."));
        QString last;
        while (true) {
            const Token& token = tokens_[pos_++];
            if (!isName(token))
                syntaxErrorNear(token.text);
            last = token.text;
            if (atEnd() || tokens_[pos_].kind != TokenKind::Dot)
                return last;
            ++pos_;
            if (atEnd())
                syntaxErrorNear(QStringLiteral("."));
        }
    }

    // A literal, a bare word (read as text, as the server does) or NULL.
    // An empty argument (",," or a trailing ",") is a syntax error.
    QVariant argument()
    {
        if (atEnd())
            syntaxErrorNear(QStringLiteral(","));
        const Token& token = tokens_[pos_++];
        switch (token.kind) {
        case TokenKind::String:
            return stringValue(token);
        case TokenKind::Number:
            return numberValue(token.text, false);
        case TokenKind::Operator:
            // A sign counts only directly before a number, so -3 is one value and a lone "-" is an
            // error.
            if ((token.text == u'-' || token.text == u'+') && !atEnd() && tokens_[pos_].kind == TokenKind::Number)
                return numberValue(tokens_[pos_++].text, token.text == u'-');
            break;
        case TokenKind::Word:
            if (token.isWord("NULL"))
                return QVariant();
            // A reserved word cannot be a bare text argument.
            if (!isReserved(token))
                return token.text;
            break;
        case TokenKind::QuotedName:
            return token.text;
        default:
            break;
        }
        syntaxErrorNear(token.text);
    }

    const std::vector<Token>& tokens_;
    size_t pos_;
};

} // namespace

ProcedureCall readProcedureCall(const std::vector<Token>& tokens, size_t begin)
{
    return CallReader(tokens, begin).read();
}

} // namespace tsql
