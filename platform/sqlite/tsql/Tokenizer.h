#pragma once

// Splits a T-SQL text into tokens as the branch server reads it.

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
    Operator,    // + - * / % = < > <= >= <> != !< !> ~ & | ^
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

    bool isWord(const char* upperWord) const;
    bool isOperator(const char* op) const { return kind == TokenKind::Operator && text == QLatin1String(op); }
};

// Throws db::DbError (kCommandTextError) for an unterminated string, name or comment.
std::vector<Token> tokenize(const QString& text);

// The bare text of a string literal: quotes dropped, doubled apostrophes made single.
QString stringValue(const Token& token);

} // namespace tsql
