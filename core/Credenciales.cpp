#include "core/Credenciales.h"

#include <QStringList>

#include <set>
#include <vector>

namespace {

enum class Kind { Word, Literal, Operator, Open, Close, Comma, Other };

struct Token {
    Kind kind;
    qsizetype start;
    qsizetype length;
};

const QString kMask = QStringLiteral("'***'");

bool isCredential(QString word)
{
    word.remove('[').remove(']');
    word = word.mid(word.lastIndexOf('.') + 1);
    for (const char* name : {"Num_Tarjeta", "Contraseña", "Numtarjeta"})
        if (word.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '@' || c == '#' || c == '$';
}

// Words (dotted and bracketed names included), literals, operators and punctuation;
// blanks and comments are dropped.
std::vector<Token> tokenize(const QString& sql)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && sql[i + 1] == '\'')) {
            i += c == '\'' ? 1 : 2;
            while (i < n) {
                if (sql[i] == '\'') {
                    if (i + 1 < n && sql[i + 1] == '\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tokens.push_back({Kind::Literal, start, i - start});
        } else if (c.isDigit() || (c == '.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == '.'))
                ++i;
            tokens.push_back({Kind::Literal, start, i - start});
        } else if (isWordChar(c) || c == '[') {
            while (i < n && (isWordChar(sql[i]) || sql[i] == '[' || sql[i] == '.')) {
                if (sql[i] == '[') {
                    const qsizetype end = sql.indexOf(']', i);
                    i = end < 0 ? n : end + 1;
                } else {
                    ++i;
                }
            }
            tokens.push_back({Kind::Word, start, i - start});
        } else if (c == '=' || c == '<' || c == '>' || c == '!') {
            while (i < n && (sql[i] == '=' || sql[i] == '<' || sql[i] == '>' || sql[i] == '!'))
                ++i;
            tokens.push_back({Kind::Operator, start, i - start});
        } else {
            ++i;
            const Kind kind = c == '(' ? Kind::Open : c == ')' ? Kind::Close : c == ',' ? Kind::Comma : Kind::Other;
            tokens.push_back({kind, start, 1});
        }
    }
    return tokens;
}

class Masker {
public:
    explicit Masker(const QString& sql) : sql_(sql), tokens_(tokenize(sql)) {}

    QString result()
    {
        for (size_t i = 0; i < tokens_.size(); ++i)
            if (tokens_[i].kind == Kind::Word && isCredential(text(i)))
                maskAround(i);
        maskInsertValues();
        QString masked = sql_;
        // Replace from the end so earlier positions stay valid.
        for (auto it = hidden_.rbegin(); it != hidden_.rend(); ++it)
            masked.replace(tokens_[*it].start, tokens_[*it].length, kMask);
        return masked;
    }

private:
    QString text(size_t i) const { return sql_.mid(tokens_[i].start, tokens_[i].length); }
    bool is(size_t i, Kind kind) const { return i < tokens_.size() && tokens_[i].kind == kind; }
    bool isWord(size_t i, const char* word) const
    {
        return is(i, Kind::Word) && text(i).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    void hide(size_t i)
    {
        if (is(i, Kind::Literal))
            hidden_.insert(i);
    }

    // name = 'x', name LIKE 'x', name NOT LIKE 'x', name IN ('x', ...), 'x' = name
    void maskAround(size_t i)
    {
        size_t next = i + 1;
        if (isWord(next, "NOT"))
            ++next;
        if (is(next, Kind::Operator) || isWord(next, "LIKE")) {
            hide(next + 1);
        } else if (isWord(next, "IN") && is(next + 1, Kind::Open)) {
            for (size_t j = next + 2; j < tokens_.size() && !is(j, Kind::Close); ++j)
                hide(j);
        }
        if (i >= 2 && is(i - 1, Kind::Operator))
            hide(i - 2);
    }

    // INSERT INTO table(columns) VALUES(values): the values of credential columns.
    void maskInsertValues()
    {
        for (size_t i = 0; i + 3 < tokens_.size(); ++i) {
            if (!isWord(i, "INSERT"))
                continue;
            size_t j = i + 1;
            if (isWord(j, "INTO"))
                ++j;
            if (!is(j, Kind::Word) || !is(j + 1, Kind::Open))
                continue;
            std::vector<bool> credential;
            for (j += 2; j < tokens_.size() && !is(j, Kind::Close); ++j)
                if (is(j, Kind::Word))
                    credential.push_back(isCredential(text(j)));
            if (!isWord(j + 1, "VALUES") || !is(j + 2, Kind::Open))
                continue;
            size_t column = 0;
            int depth = 0;
            for (j += 3; j < tokens_.size(); ++j) {
                if (is(j, Kind::Open)) {
                    ++depth;
                } else if (is(j, Kind::Close)) {
                    if (depth-- == 0)
                        break;
                } else if (is(j, Kind::Comma) && depth == 0) {
                    ++column;
                } else if (column < credential.size() && credential[column]) {
                    hide(j);
                }
            }
        }
    }

    const QString& sql_;
    std::vector<Token> tokens_;
    std::set<size_t> hidden_;  // literal tokens to mask
};

} // namespace

QString OcultarCredenciales(const QString& sql)
{
    return Masker(sql).result();
}
