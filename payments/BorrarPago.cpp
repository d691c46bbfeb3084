#include "payments/AjustePagos.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Transaccion.h"

// The order is read inside the transaction, so that another terminal
// cannot change the payment between the read and the two changes; a
// payment without its order (or gone already) is "not found".
BorradoDePago BorrarPago(qint32 pago)
{
    const QString condicion = "ID_Pago=" + NumeroSQL(pago);
    bool encontrada = true;
    const bool hecho = EnTransaccion([&] {
        const auto comanda = AbrirRecordset("SELECT c.ID_Comanda, c.Control FROM Pago g JOIN Comanda c"
                                            " ON c.ID_Comanda = g.ID_Comanda AND c.Control = g.Control WHERE g."
                                            + condicion);
        Exigir(comanda != nullptr);
        if (comanda->eof()) {
            encontrada = false;
            return;
        }
        Exigir(ActualizarTabla(QStringLiteral("Comanda"), QStringLiteral("Abierta=1, Fecha_Cierre = NULL"),
                               "ID_Comanda=" + NumeroSQL(comanda->field(0).toLongLong())
                                   + " AND Control=" + NumeroSQL(comanda->field(1).toLongLong())));
        BorrarDeTabla(QStringLiteral("Pago"), condicion);
    });
    if (!hecho)
        return BorradoDePago::Fallido;
    if (!encontrada) {
        MostrarMensaje(QStringLiteral("No se encontró la comanda del pago"), EstiloMsg::Exclamacion);
        return BorradoDePago::SinComanda;
    }
    return BorradoDePago::Hecho;
}
