#pragma once

// The customers' tax data as the invoice screen finds, records and corrects
// it in Clientes: the key, tax number, business name and three address lines.

#include <QString>
#include <QtGlobal>

#include <optional>

struct DatosFiscales {
    qint64 clave = 0;
    QString rfc, razon, dir1, dir2, dir3;  // NULL reads as empty
    bool operator==(const DatosFiscales&) const = default;
};

// The first row the whole table gives, in no asked-for order; nullopt for an
// empty table or one that cannot be read (reported).
std::optional<DatosFiscales> PrimerClienteFactura();

// With a tax-number text, the customer of highest key whose tax number holds
// it as typed; with an empty one, the customer of key `clave`. nullopt when
// there is none (or the search failed, reported).
std::optional<DatosFiscales> BuscarClienteFactura(qint64 clave, const QString& rfc);

// The key a new customer is proposed: one more than the highest key below
// the card customers', 1 when there is none; 0 when it cannot be read.
qint64 SiguienteClaveFactura();

// Records a new customer with these texts (its `clave` is not read) under
// the next key, decided as the row is written, so two terminals never take
// one key; gives that key, or 0 when nothing was recorded (reported).
qint64 InsertarClienteFactura(const DatosFiscales& datos);

// Writes the five texts into the customer of key `datos.clave`; false when
// the statement failed (reported) or no such customer is there any more.
bool ActualizarClienteFactura(const DatosFiscales& datos);
