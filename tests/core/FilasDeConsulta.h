#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of a query on a connection, each as its values joined by `separador`.
template <class Conexion>
QStringList FilasDeConsulta(Conexion& conexion, const QString& sql, QChar separador = u'\t')
{
    QStringList textos;
    const auto rows = conexion.query(sql);
    for (const auto& row : rows->rows()) {
        QStringList valores;
        for (const QVariant& valor : row)
            valores << valor.toString();
        textos << valores.join(separador);
    }
    return textos;
}
