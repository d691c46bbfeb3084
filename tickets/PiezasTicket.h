#pragma once

// What the bill's builders share: the account they print, the ticket's
// width and its thirds, the amounts as they print, blanks that a builder
// counts itself, the branch texts of a group of parameter keys, and the
// run-time errors a ticket raises (core/FallaComanda.h carries them).

#include "core/ClaveCuenta.h"
#include "platform/Currency.h"
#include "engine/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// The ticket's width in characters (MnAnchoTicket).
qint16 AnchoTicket();
// The width over `divisor`, times `veces`, to the nearest whole number, halves to the even one.
qint16 ParteDelAncho(double divisor, double veces = 1);

// The nearest whole number of an amount, halves to the even one.
qint64 EnteroPar(Currency monto);
// A number rounded to `decimales`, halves to the even digit.
double RedondeoPar(double valor, int decimales);
// An amount with two decimals, as "0.00" writes it.
QString Importe(Currency monto);

// The width of an amount's column: `columna`, or the amount's length and
// `blancos` more when that is wider, so that no amount prints short.
qint16 ColumnaDeImporte(const QString& importe, qint16 columna, qsizetype blancos = 0);
// A label and an amount right-aligned in the last two thirds of the
// ticket; an amount wider than its third widens it, and the blanks before
// the label give way so that the line never passes the width.
QString EtiquetaEImporteEnTercios(const QString& etiqueta, const QString& importe);
// A text and two amounts on the left of the ticket's thirds: an amount
// wider than its third widens it, a blank kept before what follows, and the
// text's column takes what the width leaves, its third at most.
QString TextoEImportesEnTercios(const QString& texto, const QString& importe, const QString& otro);

// `cuantos` blanks; a count below 0 fails as the ticket's run-time error 5.
QString Blancos(qsizetype cuantos);
// Fails as the ticket's run-time error 5: a width or a count it cannot take.
[[noreturn]] void FallaDeArgumento();

// AjustarTexto on a copy of `texto`, cutting unless told otherwise.
QString Ajustado(QString texto, qint16 ancho, qint32 alineacion, bool truncar = true);

// The work date (parameter FECHA_TRABAJO, "ddmmyyyy") as "dd/mm/yyyy".
QString FechaDeTrabajo();

// The Valor_Cad of every parameter whose key begins with `prefijo` (a LIKE
// pattern, "_" written "[_]"), in key order; NULL reads as empty. Throws
// when they cannot be read (already reported).
QStringList TextosDeParametros(const QString& prefijo);

// The run-time errors the ticket raises itself, besides those of core/FallaComanda.h.
inline constexpr qint32 kErrorDivisionPorCero = 11;
inline constexpr qint32 kErrorTipos = 13;

// The rows AbrirRecordset opened; no rows object (a failure it reported)
// fails as the ticket's run-time error 91.
db::Recordset& Abiertas(const std::unique_ptr<db::Recordset>& filas);
