#include "tables/PedirHuespedes.h"

#include "core/frmTecladoNumerico.h"

qint16 PedirHuespedes()
{
    frmTecladoNumerico& teclado = forms::get<frmTecladoNumerico>();
    teclado.cmdDesc->hide();
    teclado.MsTituloForma = QStringLiteral("Número de Huéspedes");
    teclado.exec();
    const qint16 huespedes = teclado.Cancelado() ? 0 : static_cast<qint16>(teclado.MnDato);
    forms::unload<frmTecladoNumerico>();
    return huespedes;
}
