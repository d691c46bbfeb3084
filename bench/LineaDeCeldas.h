/*
 * Turns one grid row, given as its 11 column texts, into a LineaComanda, reading each column at
 * its lineas constant minus one; c needs an entry for every column.
 */
#pragma once

// An order line written as the texts of the grid's 11 columns.

#include "order/LineasComanda.h"

#include <QStringList>

inline LineaComanda LineaDeCeldas(const QStringList& c)
{
    using namespace lineas;
    // Empty or unparsable text yields no amount rather than zero.
    const auto importe = [](const QString& texto) -> std::optional<Currency> {
        Currency valor;
        if (!Currency::parse(texto, valor))
            return std::nullopt;
        return valor;
    };
    LineaComanda linea;
    linea.folio = c[kFolio - 1].toInt();
    linea.tipo = c[kTipo - 1];
    linea.identificador = c[kIdentificador - 1].toInt();
    linea.texto = c[kTexto - 1];
    linea.precio = importe(c[kPrecio - 1]);
    linea.estado = c[kEstado - 1];
    linea.neto = importe(c[kNetoOHora - 1]);
    linea.seccion = c[kSeccion - 1].toInt();
    // Any non-empty text sets it, "0" included.
    linea.modificadorNuevo = !c[kModificadorNuevo - 1].isEmpty();
    // Empty or non-numeric text gives 0.
    linea.tiempo = static_cast<qint16>(c[kTiempo - 1].toInt());
    // With an empty column, grupo keeps whatever LineaComanda starts it with.
    if (!c[kGrupo - 1].isEmpty())
        linea.grupo = c[kGrupo - 1].toInt();
    return linea;
}
