#pragma once

#include "engine/Database.h"

#include <QString>

// What the daily log may show of a statement and of its failure. A statement
// that names a credential column (Num_Tarjeta, Contraseña, the loyalty card
// number Numtarjeta; in any case and spelling), or that inserts into a table
// holding one (Empleado, Clientes) without a column list, has every text
// literal of its logged copy shown as '***', and so is every quoted text of the errors
// logged for it. A number literal of 15 or more digits (a card number used as
// a key) is '***' in every statement, and such a run of digits in every
// error. The statement run and the journal keep the text unchanged.
QString OcultarCredenciales(const QString& sql);
db::DbError OcultarCredencialesEnError(const QString& sql, const db::DbError& error);
