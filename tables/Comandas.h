#pragma once

// Orders and accounts as the table screens read and write them, each named
// by its key (core/ClaveCuenta.h): every statement names the folio and the
// control, and only those that work on one account read its number.

#include "core/AperturaComanda.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// Closed: the order has its closing date.
bool ComandaCerrada(const ClaveCuenta& clave);
// Some bill of the order was printed.
bool CuentaImpresa(const ClaveCuenta& clave);

// Told when another terminal kept changing the order: to try again.
inline const QString kNoSeTomo = QStringLiteral("No se pudo tomar la mesa, intente de nuevo");

// The answer to taking an order's in-use lock.
enum class Toma {
    Tomada,      // the lock is this employee's: the order is his to show
    EnUso,       // another employee holds it open on a screen
    Cerrada,     // no longer open (closed, joined, closed at zero) or gone
    SinDecidir,  // the database could not answer (told to the person)
    Disputada,   // another terminal kept changing it: to be tried again
};
struct TomaDeComanda {
    Toma toma = Toma::SinDecidir;
    QString ocupante;  // EnUso: the holder's full name; a name with empty parts is a name all the same

    bool operator==(const TomaDeComanda&) const = default;
};

// What keeps `empleado` from working on the order now: EnUso (with the
// holder's name) or Cerrada; nothing when it is open (Abierta, no closing
// date) and free or his. Throws db::DbError.
std::optional<TomaDeComanda> ImpedimentoDeComanda(const ClaveCuenta& clave, qint16 empleado);
// The condition that an order is open and free or already `empleado`'s,
// for the statements that change it only then.
QString AbiertaYLibrePara(qint16 empleado);
// Inside EnTransaccion: sets `asignaciones` on the order in one statement,
// only while it is open and free or already `empleado`'s. Otherwise the
// transaction ends: with the reason in `rechazo`, or with `reintentar` told
// when the order changed again before the reason could be read.
void CambiarSiDisponible(const QString& asignaciones, const ClaveCuenta& clave, qint16 empleado,
                         std::optional<TomaDeComanda>& rechazo, const QString& reintentar);
// Takes the order's in-use lock for `empleado`. One statement takes it, and
// only on an order that is open and free or already his: two terminals never
// both hold it. Refused, the same transaction reads why.
TomaDeComanda TomarComanda(const ClaveCuenta& clave, qint16 empleado);
// Inside a transaction, before it writes into the order: holds the order's
// row until the transaction ends (one statement that checks and writes it,
// so no other terminal closes, joins, moves or takes the order meanwhile)
// while it is open and free or already `empleado`'s; the lock itself stays
// as it was. Otherwise nothing is held and the answer says why (EnUso with
// the holder's name, Cerrada, or Disputada when another terminal kept
// changing it). Throws db::DbError.
std::optional<TomaDeComanda> ReservarComanda(const ClaveCuenta& clave, qint16 empleado);
// Inside EnTransaccion, before it writes into the order: ReservarComanda;
// refused, the transaction ends with the reason in `rechazo`, not told.
void ExigirComandaReservada(const ClaveCuenta& clave, qint16 empleado, std::optional<TomaDeComanda>& rechazo);
// One transaction that writes into the order: ReservarComanda, then `pasos`,
// committed when they return true (false: a failure their statement routine
// reported). Refused, `pasos` does not run and the answer says why, to be
// told (AvisarRechazo) once the transaction has ended. A failure (a statement
// that throws, the begin or the commit) is told here, after the rollback,
// and answered SinDecidir: AvisarRechazo then tells nothing more. Nothing
// is written unless the answer is empty.
std::optional<TomaDeComanda> EnComandaReservada(const ClaveCuenta& clave, qint16 empleado,
                                                const std::function<bool()>& pasos);
// Why the order was refused: "Mesa en uso por " and the holder's name, "La
// Mesa ya fue cerrada!", or to try again; empty once it was taken.
QString TextoDeRechazo(const TomaDeComanda& toma);
// Tells the person TextoDeRechazo. False once it was taken.
bool AvisarRechazo(const TomaDeComanda& toma);
// Frees the order's in-use lock when the signed-in employee holds it; another
// employee's lock stays.
bool LiberarComanda(const ClaveCuenta& clave);
// Writes the order's guest count while it is open and free or `empleado`'s,
// in the statement that writes it; otherwise tells why (AvisarRechazo).
// False when nothing was written (a failure reported).
bool CambiarHuespedes(const ClaveCuenta& clave, qint16 huespedes, qint16 empleado);
// How many accounts the order has.
int NumeroDeCuentas(const ClaveCuenta& clave);
// The name of the waiter whose open order has that table number; nothing
// when the table is free. Throws db::DbError when the query fails.
std::optional<QString> MesaOcupadaPor(qint16 mesa);

// Adds the next account to the order (Nueva_Cuenta) and gives its number.
// Throws db::DbError.
qint16 NuevaCuenta(const ClaveCuenta& clave);
// Recomputes an account's total from its lines (Totalizar_Cuenta).
bool TotalizarCuenta(const ClaveCuenta& clave);
