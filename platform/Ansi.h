#pragma once

#include <QByteArray>
#include <QString>

// The system's ANSI code page, Windows-1252: one byte per character.
// The five codes the code page leaves undefined (81, 8D, 8F, 90, 9D hex) stand
// for the control characters of the same number, so every byte value comes
// back unchanged from a round trip through text.
namespace Ansi {

// One byte per character; a character outside the code page (a surrogate
// pair counts as one character) becomes '?'.
QByteArray fromUnicode(const QString& text);

// One character per byte.
QString toUnicode(const QByteArray& bytes);

} // namespace Ansi
