#pragma once

// A table local to the connection for one run (a dispatch table, say): the
// constructor drops a leftover of a run that stopped halfway and creates the
// table; Borrar drops it at the run's end and reports a failure; a run that
// leaves any other way drops it on the way out, quietly. Statements run
// unlogged.

#include <QString>

class TablaTemporal {
public:
    // Throws db::DbError when the leftover cannot be dropped or the table not created.
    TablaTemporal(const QString& crear, const QString& borrar);
    ~TablaTemporal();
    TablaTemporal(const TablaTemporal&) = delete;
    TablaTemporal& operator=(const TablaTemporal&) = delete;

    // Throws db::DbError; the table stays for the destructor then.
    void Borrar();

private:
    QString borrar_;
    bool creada_ = false;
};
