#include "core/Literales.h"

#include "core/BaseDatos.h"
#include "core/Variante.h"

QString TextoSQL(const QString& texto)
{
    return u'\'' + DuplicarApostrofes(texto) + u'\'';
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
