#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>

// The rows of a query on a connection, each as its values written by `texto`
// and joined by `separador`.
template <class Conexion, std::invocable<const QVariant&> Texto>
QStringList FilasDeConsulta(Conexion& conexion, const QString& sql, QChar separador, Texto texto)
{
    QStringList textos;
    const auto rows = conexion.query(sql);
    for (const auto& row : rows->rows()) {
        QStringList valores;
        for (const QVariant& valor : row)
            valores << texto(valor);
        textos << valores.join(separador);
    }
    return textos;
}

// The same with each value as QVariant::toString gives it, a NULL as `nulo`.
template <class Conexion>
QStringList FilasDeConsulta(Conexion& conexion, const QString& sql, QChar separador = u'\t', const QString& nulo = {})
{
    return FilasDeConsulta(conexion, sql, separador,
                           [&nulo](const QVariant& valor) { return valor.isNull() ? nulo : valor.toString(); });
}
