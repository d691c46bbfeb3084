#pragma once

// What the order screen's procedures, and the bills and screens they reach,
// do when they fail: each writes two log lines and clears the busy flag, then signs the employee out or stays
// (frmComanda::Atrapar). A database error that reaches the convention was
// told to nobody, and is told first; a failure already told, or one that is
// no database error, reaches it as a FallaComanda with the error's number.

#include <QString>
#include <QtGlobal>

#include <memory>
#include <stdexcept>

namespace db {
class Recordset;
}

enum class TrasFalla { Salir, Quedarse };

class FallaComanda : public std::runtime_error {
public:
    FallaComanda(qint32 numero, const QString& descripcion);
    qint32 numero() const { return numero_; }
    const QString& descripcion() const { return descripcion_; }

    // The failure being handled (inside a catch block), whatever was thrown.
    static FallaComanda actual();

private:
    qint32 numero_;
    QString descripcion_;
};

// The run-time errors the screen raises itself.
inline constexpr qint32 kErrorLlamada = 5;         // any other failure of a call
inline constexpr qint32 kErrorDesbordamiento = 6;  // an amount beyond the currency range
inline constexpr qint32 kErrorSinObjeto = 91;      // rows that could not be read
inline constexpr qint32 kErrorNulo = 94;           // a value that is missing

// A statement routine's result inside an order-screen procedure: its
// failure, reported by the routine, goes on as the FallaComanda of the
// provider's error the connection still holds.
void ExigirComanda(bool hecho);

// The rows of a query that a procedure cannot go on without
// (AbrirRecordset, which reports a failure); rows that cannot be read are
// the failure kErrorSinObjeto.
std::unique_ptr<db::Recordset> FilasDe(const QString& sql);
