/*
 * Fills a printer list from any query and reads back the printer number in the first column of a
 * chosen row.
 */
#include "tickets/ListaDeImpresoras.h"

#include "core/BaseDatos.h"
#include "core/ScreenFrame.h"
#include "platform/Grid.h"

void MostrarImpresoras(Grid& lista, const QString& sql)
{
    const auto impresoras = AbrirRecordset(sql);
    // Cleared first, so a query that fails leaves the list empty.
    lista.setMaxRows(0);
    if (impresoras)
        lista.bind(*impresoras);
    lista.setGrayAreaBackColor(kTeal);
    if (lista.maxRows() > 0)
        lista.setActiveCell(1, 1);
}

std::optional<qint32> ImpresoraDelRenglon(const Grid& lista, int renglon)
{
    // Out-of-range rows and a first cell that is not a whole number both give no printer.
    if (renglon < 1 || renglon > lista.maxRows())
        return std::nullopt;
    bool numero = false;
    const qint32 impresora = lista.value(1, renglon).toInt(&numero);
    return numero ? std::optional<qint32>(impresora) : std::nullopt;
}
