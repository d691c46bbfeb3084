#include "tables/PedirHuespedes.h"

#include "core/frmTecladoNumerico.h"

#include <algorithm>

qint16 PedirHuespedes()
{
    frmTecladoNumerico& teclado = forms::get<frmTecladoNumerico>();
    teclado.cmdDesc->hide();
    teclado.MsTituloForma = QStringLiteral("Número de Huéspedes");
    teclado.exec();
    const qint16 huespedes = teclado.Cancelado() ? 0 : static_cast<qint16>(std::max(teclado.MnDato, 0));
    forms::unload<frmTecladoNumerico>();
    return huespedes;
}
