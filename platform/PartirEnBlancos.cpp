/*
 * Repeatedly cuts at the last blank in reach, or hard at the width, and trims what is left.
 */
#include "platform/PartirEnBlancos.h"

#include <algorithm>

QStringList PartirEnBlancos(QString texto, qsizetype ancho)
{
    ancho = std::max<qsizetype>(ancho, 1);
    QStringList lineas;
    while (texto.size() > ancho) {
        // The search starts at index ancho, so a blank just past the last character that fits
        // still counts. A blank at index 0 forces a hard cut.
        const qsizetype blanco = texto.lastIndexOf(u' ', ancho);
        const qsizetype corte = blanco > 0 ? blanco : ancho;
        if (const QString linea = texto.left(corte).trimmed(); !linea.isEmpty())
            lineas << linea;
        texto = texto.mid(corte).trimmed();
    }
    // Empty or all-blank input still yields one (empty) line.
    if (!texto.isEmpty() || lineas.isEmpty())
        lineas << texto;
    return lineas;
}
