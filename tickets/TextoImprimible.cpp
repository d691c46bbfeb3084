/*
 * Turns each control character and line or paragraph separator into one blank, then removes the
 * print marks, repeating the removal until a pass leaves the length unchanged.
 */
#include "tickets/TextoImprimible.h"

#include <QRegularExpression>

QString TextoImprimible(const QString& texto)
{
    static const QRegularExpression marca(QStringLiteral("<N>|</?[BH]>"), QRegularExpression::CaseInsensitiveOption);
    QString limpio;
    limpio.reserve(texto.size());
    for (const QChar c : texto) {
        const QChar::Category clase = c.category();
        const bool salto = clase == QChar::Other_Control || clase == QChar::Separator_Line
                           || clase == QChar::Separator_Paragraph;
        limpio += salto ? QChar(u' ') : c;
    }
    // "<<N>N>" is "<N>" once the inner mark goes.
    for (qsizetype antes = -1; antes != limpio.size();) {
        antes = limpio.size();
        limpio.remove(marca);
    }
    return limpio;
}
