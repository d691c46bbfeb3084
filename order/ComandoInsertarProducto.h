#pragma once

// The command object that creates an order line: the stored procedure
// Insertar_Producto with its 15 parameters appended in the order the
// procedure declares them, the values travelling by position. The order's
// values are set once; every line's are all set again for each line, so
// nothing carries over from the line before.

#include "core/ClaveCuenta.h"
#include "platform/Currency.h"
#include "engine/Database.h"

#include <QList>
#include <QVariant>

class ComandoInsertarProducto {
public:
    // What one line passes; a null QVariant passes NULL.
    struct Linea {
        qint32 producto = 0;
        QString nombre;
        QString tipo;        // "P", "PM", "PP" or "PA"
        qint32 tiempo = 0;   // the course
        Currency precio;     // the net price
        qint32 preparado = 0;  // 0 not sent, 1 sent from the screen, 2 held
        qint32 grupo = 0;      // printer group
        QVariant comentario;   // notes or comments
        QVariant paquete;      // a package article's package line
        QVariant seccion;      // a package article's section
    };

    ComandoInsertarProducto(const ClaveCuenta& clave);

    // Creates the line and gives its folio. Throws db::DbError.
    qint32 Ejecutar(const Linea& linea);

private:
    QList<db::Parameter> parametros_;
};
