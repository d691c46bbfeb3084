#pragma once

// The texts of the cancellation ticket, as the order screen hands them to
// its print queue: one header, a text per printed line and the total, each
// with its apostrophes doubled. Lines and the total end at the ticket's
// width: a line's name gives way to its amount, which prints whole; a total
// wider than the width is one blank after its label. The header's fields
// break at blanks into lines of the width.

#include <QString>

struct EncabezadoCancelacion {
    QString hora;      // the cancellation time, "dd/mm/yyyy hh:mm"
    QString gerente;   // who cancels
    QString empleado;  // the order's waiter
    QString mesa;
    QString comanda;   // the order number with its annex
    QString razon;
};

QString TextoEncabezadoCancelacion(const EncabezadoCancelacion& encabezado, int ancho);
// A line's name (cut to 25 characters, or what the amount leaves) and its amount as "#,0.00".
QString TextoLineaCancelacion(const QString& nombre, double monto, int ancho);
// "<N>* Anulación Total * " and the total as "$#,##0.00".
QString TextoTotalCancelacion(double total, int ancho);
