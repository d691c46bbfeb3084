/*
 * Splits a statement text into tokens with a single left-to-right Scanner. run skips blanks and
 * comments, and next chooses a reader by the first character. Each token records its source span
 * and whether blanks or comments came before it. The strict form throws DbError for unclosed
 * strings or comments, an empty # or @ name and stray characters. The lenient form ends open
 * strings and comments at the text's end and reads unknown characters as operators.
 */
#include "engine/tsql/Tokenizer.h"

#include "engine/Database.h"

namespace tsql {

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'@' || c == u'#'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

[[noreturn]] void syntaxError(const QString& message)
{
    throw db::DbError(db::kCommandTextError, message);
}

class Scanner {
public:
    Scanner(const QString& text, bool lenient) : text_(text), lenient_(lenient) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        // The comma operator skips first and then tests the position, so trailing blanks never
        // yield a token.
        while (skipBlanksAndComments(), pos_ < text_.size()) {
            const qsizetype begin = pos_;
            Token token = next();
            token.spaceBefore = spaceBefore_;
            // For N'abc' at position 0, text and span both start at 1, the quote.
            token.begin = token.national ? begin + 1 : begin;
            token.end = pos_;
            spaceBefore_ = false;
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

private:
    // Reads past the end as a null QChar, so lookaheads need no bounds checks.
    QChar at(qsizetype i) const { return i < text_.size() ? text_[i] : QChar(); }

    void skipBlanksAndComments()
    {
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c.isSpace()) {
                ++pos_;
            } else if (c == u'-' && at(pos_ + 1) == u'-') {
                // A -- comment runs up to the newline, which the next pass skips as a blank.
                while (pos_ < text_.size() && text_[pos_] != u'\n')
                    ++pos_;
            } else if (c == u'/' && at(pos_ + 1) == u'*') {
                skipBlockComment();
            } else {
                return;
            }
            // Any blank or comment marks the next token as spaced.
            spaceBefore_ = true;
        }
    }

    // Block comments nest, as on the server.
    void skipBlockComment()
    {
        int depth = 0;
        while (pos_ < text_.size()) {
            if (text_[pos_] == u'/' && at(pos_ + 1) == u'*') {
                ++depth;
                pos_ += 2;
            } else if (text_[pos_] == u'*' && at(pos_ + 1) == u'/') {
                pos_ += 2;
                if (--depth == 0)
                    return;
            } else {
                ++pos_;
            }
        }
        // Reaching the end inside a comment is an error only when strict.
        if (!lenient_)
            syntaxError(QStringLiteral("Missing end comment mark '*/'."));
    }

    Token next()
    {
        const QChar c = text_[pos_];
        // An N or n directly before a quote marks a national string; the N is stepped over so the
        // literal starts at the quote.
        if ((c == u'N' || c == u'n') && at(pos_ + 1) == u'\'') {
            ++pos_;
            Token token = quoted(TokenKind::String, u'\'');
            token.national = true;
            return token;
        }
        if (c == u'\'')
            return quoted(TokenKind::String, u'\'');
        if (c == u'[')
            return quoted(TokenKind::QuotedName, u']');
        if (c == u'"')
            return quoted(TokenKind::QuotedName, u'"');
        // .5 reads as a number, but a lone dot is punctuation.
        if (isDigit(c) || (c == u'.' && isDigit(at(pos_ + 1))))
            return number();
        if (isNameStart(c))
            return name(TokenKind::Word, 0);
        if (c == u'#')
            return name(TokenKind::TempName, 1);
        if (c == u'@')
            return name(TokenKind::Variable, 1);
        return punctuation();
    }

    // A quoted literal or name; the closing character doubled stands for itself.
    Token quoted(TokenKind kind, QChar close)
    {
        const qsizetype start = pos_;
        ++pos_;
        QString bare;
        while (true) {
            if (pos_ >= text_.size()) {
                if (lenient_)
                    break;
                // A string's message quotes the text after its opening quote, while a name's
                // message quotes the text from its opening mark.
                if (kind == TokenKind::String)
                    syntaxError(QStringLiteral("Unclosed quotation mark after the character string '%1'.")
                                    .arg(text_.mid(start + 1)));
                syntaxError(QStringLiteral("Unclosed quotation mark before the character string '%1'.")
                                .arg(text_.mid(start)));
            }
            const QChar c = text_[pos_++];
            if (c == close) {
                if (at(pos_) != close)
                    break;
                ++pos_;
            }
            bare += c;
        }
        // A string keeps its quotes and doubled quotes as written, for stringValue to undo. A
        // quoted name keeps only its bare text: [a]]b] gives a]b.
        if (kind == TokenKind::String)
            return Token{kind, text_.mid(start, pos_ - start)};
        return Token{kind, bare};
    }

    // Digits, an optional fraction and exponent. Letters right after the
    // digits begin the next token: "123AND" reads as 123 AND.
    Token number()
    {
        const qsizetype start = pos_;
        // 1.5e+3 reads whole. In 2e the e has no digit after it, so the number stops at 2 and the
        // e starts a word.
        while (isDigit(at(pos_)))
            ++pos_;
        if (at(pos_) == u'.') {
            ++pos_;
            while (isDigit(at(pos_)))
                ++pos_;
        }
        if (at(pos_) == u'e' || at(pos_) == u'E') {
            qsizetype p = pos_ + 1;
            if (at(p) == u'+' || at(p) == u'-')
                ++p;
            if (isDigit(at(p))) {
                pos_ = p;
                while (isDigit(at(pos_)))
                    ++pos_;
            }
        }
        return Token{TokenKind::Number, text_.mid(start, pos_ - start)};
    }

    Token name(TokenKind kind, int prefixLength)
    {
        const qsizetype start = pos_;
        pos_ += prefixLength;
        // A second # is taken too, so ##t is one TempName.
        if (kind == TokenKind::TempName && at(pos_) == u'#')
            ++pos_;
        while (pos_ < text_.size() && isNamePart(text_[pos_]))
            ++pos_;
        // A lone # or @ with nothing after it is an error when strict; a Word always has its first
        // letter.
        if (pos_ - start == prefixLength && kind != TokenKind::Word && !lenient_)
            syntaxError(QStringLiteral("Incorrect syntax near '%1'.").arg(text_.mid(start, 1)));
        Token token{kind, text_.mid(start, pos_ - start)};
        // Only words get upper, which isWord and the keyword sets compare against.
        if (kind == TokenKind::Word)
            token.upper = token.text.toUpper();
        return token;
    }

    Token punctuation()
    {
        const QChar c = text_[pos_];
        const QChar d = at(pos_ + 1);
        auto single = [&](TokenKind kind) {
            ++pos_;
            return Token{kind, QString(c)};
        };
        switch (c.unicode()) {
        case u',': return single(TokenKind::Comma);
        case u'.': return single(TokenKind::Dot);
        case u'(': return single(TokenKind::LeftParen);
        case u')': return single(TokenKind::RightParen);
        case u';': return single(TokenKind::Semicolon);
        case u'?': return single(TokenKind::Parameter);
        case u'<':
        case u'>':
        case u'!':
            // Two-character operators are <=, >=, <>, !=, !< and !>; a lone ! is no operator.
            if (d == u'=' || (c == u'<' && d == u'>') || (c == u'!' && (d == u'<' || d == u'>'))) {
                pos_ += 2;
                return Token{TokenKind::Operator, text_.mid(pos_ - 2, 2)};
            }
            if (c == u'!')
                break;
            return single(TokenKind::Operator);
        case u'+': case u'-': case u'*': case u'/': case u'%':
        case u'=': case u'~': case u'&': case u'|': case u'^':
            return single(TokenKind::Operator);
        default:
            break;
        }
        // Leniently, any other character becomes a one-character operator so scanning can go on.
        if (lenient_)
            return single(TokenKind::Operator);
        syntaxError(QStringLiteral("Incorrect syntax near '%1'.").arg(c));
    }

    const QString& text_;
    const bool lenient_;
    qsizetype pos_ = 0;
    bool spaceBefore_ = false;
};

} // namespace

bool Token::isWord(const char* upperWord) const
{
    return kind == TokenKind::Word && upper == QLatin1String(upperWord);
}

std::vector<Token> tokenize(const QString& text)
{
    return Scanner(text, false).run();
}

std::vector<Token> tokenizeLeniently(const QString& text)
{
    return Scanner(text, true).run();
}

QString stringValue(const Token& token)
{
    // Drops the outer quotes and undoes the doubling: 'it''s' gives it's. A national string's text
    // already starts at the quote.
    QString bare = token.text.mid(1, token.text.size() - 2);
    bare.replace(QStringLiteral("''"), QStringLiteral("'"));
    return bare;
}

} // namespace tsql
