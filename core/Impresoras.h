#pragma once

// The printers that the printing screens choose, in table Impresora: this
// terminal's ticket printer and invoice printer, and the active printers.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// What a terminal without a ticket printer tells: the account ticket, the
// report grids and the cancellation ticket say the first; the waiter's
// verification and exit reports the second.
enum class SinImpresoraDeTickets {
    NoHayDefinidas,  // "No hay definidas impresoras locales en esta terminal"
    NoExiste         // "No existe la impresora local de tickets"
};

// This terminal's ticket printer (EsDeCheques = 1, ID_Terminal = MnTerminal,
// the lowest number when there are several). Without one, shows the message
// `aviso` names (style 0) and gives nullopt.
std::optional<qint32> ImpresoraDeTickets(SinImpresoraDeTickets aviso);

// This terminal's invoice printer (Fiscal = 1). Without one, or when its
// number is 0 or no number, shows "No hay impresoras fiscales en esta
// terminal!" (style 16) and gives nullopt.
std::optional<qint32> ImpresoraFiscal();

struct ImpresoraActiva {
    qint32 id = 0;
    QString nombre;  // empty for NULL
    bool operator==(const ImpresoraActiva&) const = default;
};

// Every printer in state 'A', of every terminal, in the order the rows come;
// none when they cannot be read (reported).
QList<ImpresoraActiva> ImpresorasActivas();
