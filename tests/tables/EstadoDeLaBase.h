#pragma once

// Looking at the branch database from a test: rows as text to compare whole
// states, a statement that the engine is made to refuse, and whether a
// transaction was left open.

#include "core/BaseDatos.h"
#include "core/Variante.h"
#include "platform/sqlite/SqliteConnection.h"

#include <QStringList>

#include <sqlite3.h>

// One "value|value|..." per row of `sql`.
inline QStringList filas(const QString& sql)
{
    QStringList textos;
    const auto recordset = MoConexion().query(sql);
    for (const auto& fila : recordset->rows()) {
        QStringList valores;
        for (const QVariant& valor : fila)
            valores << TextoDeValor(valor);
        textos << valores.join('|');
    }
    return textos;
}

// Makes the engine refuse every statement that sets off `evento`, as
// "BEFORE DELETE ON Cuenta" or "BEFORE UPDATE OF Total ON Cuenta".
inline void hacerFallar(const QString& evento)
{
    dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion())
        .executeScript("CREATE TRIGGER falla " + evento + " BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END;");
}

inline bool transaccionAbierta()
{
    return !sqlite3_get_autocommit(dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).handle());
}
