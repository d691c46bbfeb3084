/*
 * Builds the loyalty service's request texts and reads its replies back into values by position.
 * Both sides use the same quote-comma-quote separator, so a value holding that sequence would
 * split a reply into extra pieces.
 */
#include "loyalty/MensajeLealtad.h"

#include "core/General.h"

namespace {

const QString kSeparador = QStringLiteral("\",\"");

QString limpio(const QString& texto)
{
    return SinEspaciosExtremos(texto).remove(u'"');
}

} // namespace

QString mensaje_lealtad::Construir(const QList<Par>& pares)
{
    QStringList escritos;
    for (const Par& par : pares)
        escritos << par.clave + QString(par.valor).replace(u'"', u'\'');
    return "{\"" + escritos.join(kSeparador) + "\"}";
}

mensaje_lealtad::Respuesta mensaje_lealtad::Leer(const QString& respuesta, int filas)
{
    Respuesta leida;
    const QString recortada = SinEspaciosExtremos(respuesta);
    if (!recortada.startsWith(QLatin1String("{\"")) || !recortada.endsWith(QLatin1String("\"}")))
        return leida;
    leida.lectura = Lectura::Fallida;
    if (respuesta.size() < 4)
        return leida;
    const QString contenido = respuesta.mid(2, respuesta.size() - 4);
    const QStringList piezas = contenido.isEmpty() ? QStringList() : contenido.split(kSeparador);
    if (piezas.size() > filas)
        return leida;
    for (const QString& pieza : piezas) {
        if (!pieza.contains(u':'))
            return leida;
        // Only the text between the first and second colon is kept, trimmed and without quotes:
        // {"Code:1","Msg:ok"} read into 3 rows gives "1", "ok" and an empty third value.
        leida.valores << limpio(pieza.section(u':', 1, 1));
    }
    while (leida.valores.size() < filas)
        leida.valores << QString();
    leida.lectura = Lectura::Leida;
    return leida;
}
