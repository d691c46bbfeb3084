#pragma once

// Splits a T-SQL text into tokens as the branch server reads it: the one
// reading of a statement text shared by both engines and the log.

#include <QString>

#include <vector>

namespace tsql {

enum class TokenKind {
    Word,        // name or keyword: SELECT, Comanda, Contraseña
    QuotedName,  // [name] or "name"; text holds the bare name
    TempName,    // #name or ##name, connection-local table
    Variable,    // @name
    String,      // 'text' or N'text'; text holds the literal as written, quotes included
    Number,      // 12, 1.5, .5, 2E3
    Parameter,   // ?
    Operator,    // + - * / % = < > <= >= <> != !< !> ~ & | ^ (and, read leniently, any other character)
    Comma,
    Dot,
    LeftParen,
    RightParen,
    Semicolon,
};

struct Token {
    Token(TokenKind kind, QString text) : kind(kind), text(std::move(text)) {}

    TokenKind kind;
    QString text;
    QString upper;             // a word's text in capitals, for keyword tests
    bool spaceBefore = false;  // white space or a comment stood before it
    bool national = false;     // N'...'
    qsizetype begin = 0;       // where it stands in the text (after the N of N'...')
    qsizetype end = 0;

    bool isWord(const char* upperWord) const;
    bool isOperator(const char* op) const { return kind == TokenKind::Operator && text == QLatin1String(op); }
};

// Throws db::DbError (kCommandTextError) for an unterminated string, name or
// comment, or a character no token begins with.
std::vector<Token> tokenize(const QString& text);

// Never fails: an unterminated string, name or comment runs to the end of the
// text, and a stray character is an operator of its own. For reading texts
// that may not run, such as a failed statement in the log.
std::vector<Token> tokenizeLeniently(const QString& text);

// The bare text of a string literal: quotes dropped, doubled apostrophes made single.
QString stringValue(const Token& token);

} // namespace tsql
