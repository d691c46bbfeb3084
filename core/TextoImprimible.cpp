/*
 * Makes text safe for a ticket by blanking control and separator characters in place, then
 * deleting queue marks until none remain.
 */
#include "core/TextoImprimible.h"

#include <QRegularExpression>

QString TextoImprimible(const QString& texto)
{
    static const QRegularExpression marca(QStringLiteral("<N>|</?[BH]>"), QRegularExpression::CaseInsensitiveOption);
    QString limpio = texto;
    for (QChar& letra : limpio)
        if (letra.category() == QChar::Other_Control || letra.category() == QChar::Separator_Line
            || letra.category() == QChar::Separator_Paragraph)
            letra = u' ';
    // Repeats because a removal can join its neighbours into a new mark: "<<N>N>" loses "<N>" and
    // becomes "<N>".
    while (limpio.contains(marca))
        limpio.remove(marca);
    return limpio;
}
