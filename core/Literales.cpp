/*
 * Builds statement literals: quoted text with apostrophes doubled, escaped LIKE patterns, and
 * numbers, money and timestamps in fixed forms.
 */
#include "core/Literales.h"

#include "core/BaseDatos.h"
#include "core/Variante.h"

QString TextoSQL(const QString& texto)
{
    return u'\'' + DuplicarApostrofes(texto) + u'\'';
}

QString ContieneSQL(const QString& texto)
{
    QString literal;
    for (const QChar c : texto) {
        // Under ESCAPE '\' each of these then matches itself: "a_b" becomes '%a\_b%'.
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            literal += u'\\';
        literal += c;
    }
    return TextoSQL(u'%' + literal + u'%') + QStringLiteral(" ESCAPE '\\'");
}

QString NumeroSQL(double valor)
{
    return TextoNumero(valor);
}

QString MonedaSQL(Currency monto)
{
    return monto.toShortString();
}

QString FechaHoraSQL(const QDateTime& momento)
{
    return u'\'' + momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'\'';
}
