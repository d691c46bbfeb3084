#pragma once

// Another terminal of the branch beside the station's own connection: a
// second connection on the same database file, which fails at once on a
// busy database, and a way to force how the two interleave. entre(texto,
// paso) runs `paso` as that terminal the moment the station's connection
// starts its next statement whose text holds `texto`: between that
// statement and the one before it, whatever the timing.

#include "tests/core/FilasDeConsulta.h"

#include "core/BaseDatos.h"
#include "engine/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <QString>

#include <functional>

class OtraTerminal {
public:
    OtraTerminal() { conexion.openFile(ConfiguracionConexion().sqliteFile, false, 0); }
    ~OtraTerminal() { sqlite3_trace_v2(estacion(), 0, nullptr, nullptr); }
    OtraTerminal(const OtraTerminal&) = delete;
    OtraTerminal& operator=(const OtraTerminal&) = delete;

    void entre(const QString& texto, std::function<void()> paso)
    {
        texto_ = texto;
        paso_ = std::move(paso);
        sqlite3_trace_v2(estacion(), SQLITE_TRACE_STMT, &OtraTerminal::traza, this);
    }

    // Whether the paused step has run.
    bool pasoDado() const { return !paso_; }

    // Runs a statement as this terminal; false when the database refused it (busy).
    bool ejecutar(const QString& sql)
    {
        try {
            conexion.execute(sql);
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    }

    // The rows of a query, each as its values joined by TAB.
    QStringList filas(const QString& sql)
    {
        return FilasDeConsulta(conexion, sql);
    }

    sqlite_engine::SqliteConnection conexion;

private:
    static sqlite3* estacion() { return dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).handle(); }

    static int traza(unsigned, void* contexto, void*, void* texto)
    {
        auto* otra = static_cast<OtraTerminal*>(contexto);
        if (otra->paso_ && QString::fromUtf8(static_cast<const char*>(texto)).contains(otra->texto_, Qt::CaseInsensitive)) {
            const std::function<void()> paso = std::move(otra->paso_);
            otra->paso_ = nullptr;
            paso();
        }
        return 0;
    }

    QString texto_;
    std::function<void()> paso_;
};
