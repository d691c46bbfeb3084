#pragma once

// Fitting a text into a column of a ticket line, the width counted in
// characters (markup such as "<N>" counts like any other character).

#include "platform/PartirEnBlancos.h"

#include <QString>
#include <QtGlobal>

namespace Alineacion {
constexpr qint32 Izquierda = 0;  // blanks after the text
constexpr qint32 Derecha = 1;    // blanks before it
constexpr qint32 Centro = 2;     // any other value centres too
} // namespace Alineacion

// A text no longer than `ancho` comes back padded: on the right, on the
// left, or centred with half the difference in blanks on each side, rounded
// to even, those behind never taking it past the width (so w - 1 long when
// half an odd difference rounds down). A longer one is cut to `ancho` when `truncar`; otherwise
// every "<N>" is removed from it, also in the caller's `texto`, and it is
// broken into n + 1 pieces of `ancho`, each followed by CR LF, where n is
// length / ancho + 1 rounded to even (the length before the removal), so
// the result ends with one or more empty pieces. A width below 1 gives an
// empty text.
QString AjustarTexto(QString& texto, qint16 ancho, qint32 alineacion, bool truncar);

// `texto` on lines of at most `ancho` characters, broken at blanks as
// PartirEnBlancos breaks it, joined by CR LF.
QString EnRenglones(const QString& texto, qsizetype ancho);
