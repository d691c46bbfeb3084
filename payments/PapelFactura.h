#pragma once

// The invoice paper: the date and account, the customer's business name,
// address and tax number, then the totals block of the account, as one job
// "F" for the terminal's invoice printer in the name "System".

#include "payments/ClientesFactura.h"

#include <QDate>
#include <QStringList>
#include <QtGlobal>

class CtlSpooler;

// The six customer lines at the ticket's width, as the queue takes them
// (apostrophes doubled): the long date and " Cuenta:" folio ("-" and the
// account unless it is 1), centred and cut; "<N>" and the business name,
// centred; the three address lines and "R.F.C. " with the tax number, on the
// left; none of those cut: each breaks at blanks into lines of the width. The customer's texts print as data: no print
// marks nor line breaks of theirs. The key is not printed.
QStringList LineasClienteFactura(const QDate& fecha, qint32 comanda, qint16 cuenta, const DatosFiscales& cliente);

// Prints the invoice of that account with these customer texts on the
// terminal's invoice printer, today's date on it. Without one, tells "No hay
// impresoras fiscales en esta terminal!" and opens no job; a failure on the
// way is told as the reports tell theirs, the job left unclosed. True when
// the job was closed.
bool ImprimirFactura(CtlSpooler& impresion, qint32 comanda, qint16 control, qint16 cuenta,
                     const DatosFiscales& cliente);
