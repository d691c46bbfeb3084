#pragma once

// Small shared routines: the layout sizes of the touch screen, this
// computer's name, amount parsing and rounding, and the server's clock.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

class QWidget;

// Writes the layout sizes into the shared state: the full set on the first
// call (screen still 0 wide), the smaller buttons and list font on later ones.
// The screen passed changes nothing.
void ConfigurarPantalla(QWidget* pantalla);

// This computer's network name; empty when the system cannot tell.
QString NombreEquipo();

// The setting Terminal as this terminal's number; 0 when it is missing or
// not a whole number that a terminal can have.
qint16 TerminalConfigurada();

// The number written in a formatted amount ("$1,234.50" gives 1234.5): only
// digits and points count, reading stops at a second point, never negative.
double ValorNumerico(const QString& texto);
// The same number as money, read straight from its digits ("1,250.50" gives
// 1250.5 exactly); 0 when it holds none or the currency cannot hold it.
Currency MontoNumerico(const QString& texto);

// The number at the start of a text, as parameters and keypad displays are
// read: leading blanks, a sign, digits, a point and digits ("18.5 MXN" gives
// 18.5); 0 when the text does not start with a number.
double NumeroAlInicio(const QString& texto);

// The station's amount rounding, on the amount's decimal value to four
// places: a fraction above .9 gives the next whole number, below .1 the whole
// number, otherwise two decimals with halves to the even hundredth. Throws
// CurrencyRangeError for an amount beyond the currency range, infinity or NaN.
double Redondear(double valor);

// Without the spaces at either end; other blanks and line breaks stay.
QString SinEspaciosExtremos(const QString& texto);

// The database's current date and time ("SELECT getdate() as Hora"); the
// local clock when the query returns no row. Throws db::DbError when the
// query cannot be run (already reported).
QDateTime FechaHoraServidor();

namespace db {
class Recordset;
}

// The time that query's rows give: column Hora of the first row, the local
// clock when there is none.
QDateTime HoraDeFilas(db::Recordset& filas);
