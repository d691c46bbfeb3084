/*
 * Closes orders and fills the fiscal payment fields of their accounts. CerrarComanda runs one
 * transaction that marks the order closed at the server's minute, rereads the debt and stops when
 * it differs from what the caller read or is not covered, then marks the account paid and audits
 * the close. ComprobantesDeLaComanda walks each account of the order, writes cfdi_formapago and
 * SATMetodosDePago built by CamposDeLosPagos from its grouped payments, and prints it.
 */
#include "payments/CierreComanda.h"

#include "core/Auditoria.h"
#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/Transaccion.h"
#include "core/Variante.h"
#include "payments/RevisionCierre.h"
#include "tickets/ImprimirCuenta.h"

namespace {

// The account's payment groups, largest first; nothing when they cannot be read (reported).
std::optional<QList<GrupoDePago>> GruposDePago(qint32 comanda, qint16 control, qint16 cuenta)
{
    const auto filas = AbrirRecordset(
        "SELECT tp.SATMetodoDePago, tp.Nombre_Tipo_Pago, p.Referencia, SUM(p.Monto_Pago) AS Monto FROM Pago p "
        "INNER JOIN Tipo_Pago tp ON tp.ID_Tipo_Pago=p.ID_Tipo_Pago WHERE p.ID_Comanda="
        + NumeroSQL(comanda) + " AND p.Control=" + NumeroSQL(control) + " AND p.Num_Cuenta=" + NumeroSQL(cuenta)
        + " GROUP BY tp.SATMetodoDePago, tp.Nombre_Tipo_Pago, p.Referencia ORDER BY SUM(p.Monto_Pago) DESC");
    // No recordset means the read failed, which the caller tells apart from an account with no
    // payments.
    if (!filas)
        return std::nullopt;
    QList<GrupoDePago> grupos;
    for (; !filas->eof(); filas->moveNext())
        grupos.append({TextoDeValor(filas->field(0)), TextoDeValor(filas->field(1)), TextoDeValor(filas->field(2))});
    return grupos;
}

} // namespace

CamposFiscales CamposDeLosPagos(const QList<GrupoDePago>& grupos)
{
    // The method is the largest group's; example: card 300 with reference 1234 and cash 200
    // without one give the card's SATMetodoDePago and "Pago en una sola exhibicion, " followed by
    // the card's name, ":1234".
    CamposFiscales campos{QStringLiteral("Pago en una sola exhibicion"),
                          grupos.isEmpty() ? QStringLiteral("99") : grupos.first().metodo};
    for (const GrupoDePago& grupo : grupos)
        if (!grupo.referencia.isEmpty())
            campos.formaPago += ", " + grupo.nombre + ":" + grupo.referencia;
    return campos;
}

void ComprobantesDeLaComanda(CtlSpooler& impresion, qint32 comanda, qint16 control)
{
    const auto cuentas = AbrirRecordset("SELECT Num_Cuenta FROM Cuenta WHERE " + CondicionDeComanda({comanda, control}));
    // Without the account list nothing is updated or printed.
    if (!cuentas)
        return;
    for (; !cuentas->eof(); cuentas->moveNext()) {
        const auto cuenta = static_cast<qint16>(cuentas->field(0).toInt());
        const QString condicion = CondicionCuenta({comanda, control, cuenta});
        // When the groups cannot be read the fiscal fields stay as they were, but the account is
        // still printed.
        if (const auto grupos = GruposDePago(comanda, control, cuenta)) {
            const CamposFiscales campos = CamposDeLosPagos(*grupos);
            ActualizarTabla(QStringLiteral("Cuenta"),
                            "cfdi_formapago=" + TextoSQL(campos.formaPago) + ", SATMetodosDePago="
                                + TextoSQL(campos.metodos),
                            condicion);
        }
        ImprimirCuenta(impresion, {comanda, control, cuenta}, true, true);
    }
}

CierreDeComanda CerrarComanda(const ClaveCuenta& cuenta, qint16 empleado, const DeudaDeComanda& esperada)
{
    CierreDeComanda cierre;
    cierre.hecho = EnTransaccion([&] {
        QDateTime cierreHora = FechaHoraServidor();
        // Seconds and below are dropped: 14:05:37 is stored as 14:05.
        cierreHora.setTime(QTime(cierreHora.time().hour(), cierreHora.time().minute()));
        CambiarSiDisponible("Abierta=0, Fecha_Cierre=" + FechaHoraSQL(cierreHora), cuenta,
                            empleado, cierre.rechazo, QStringLiteral("No se pudo cerrar la mesa, intente de nuevo"));
        const DeudaDeComanda deuda = ReleerDeuda(cuenta);
        // Any change of the debt since the caller read it, or a debt not covered, fails the
        // transaction, undoing the close written above.
        cierre.cambio = deuda != esperada || !deuda.Cubierta();
        Exigir(!cierre.cambio);
        Exigir(ActualizarTabla(QStringLiteral("Cuenta"), QStringLiteral("Pagada=1"),
                               CondicionCuenta(cuenta)));
        Exigir(AuditarConHoraDelServidor("Comanda " + QString::number(cuenta.folio) + " cerrada"));
    });
    return cierre;
}
