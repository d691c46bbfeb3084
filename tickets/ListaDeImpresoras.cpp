#include "tickets/ListaDeImpresoras.h"

#include "core/BaseDatos.h"
#include "core/ScreenFrame.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <algorithm>

void MostrarImpresoras(Grid& lista, const QString& sql)
{
    const auto impresoras = AbrirRecordset(sql);
    lista.setMaxRows(0);
    if (impresoras)
        lista.bind(*impresoras);
    lista.setGrayAreaBackColor(kTeal);
    if (lista.maxRows() > 0)
        lista.setActiveCell(1, 1);
}

std::optional<qint32> ImpresoraDelRenglon(const Grid& lista, int renglon)
{
    if (renglon < 1 || renglon > lista.maxRows())
        return std::nullopt;
    bool numero = false;
    const qint32 impresora = lista.value(1, renglon).toInt(&numero);
    return numero ? std::optional<qint32>(impresora) : std::nullopt;
}

double RenglonesVisibles(const Grid& lista)
{
    if (lista.maxRows() < 1 || lista.rowHeight(1) < 1)
        return 0;
    return static_cast<double>(twips::fromPixels(lista.height())) / lista.rowHeight(1);
}

void SubirRenglon(Grid& lista)
{
    lista.setTopRow(std::max(lista.topRow() - 1, 1));
}

void BajarRenglon(Grid& lista)
{
    if (lista.topRow() - 1 + RenglonesVisibles(lista) < lista.maxRows())
        lista.setTopRow(lista.topRow() + 1);
}
