/*
 * Writes the cashier's new payments. RegistrarPagos claims the order and compares a fresh reading
 * of its debt with the one the cashier loaded. Only if they match does Registrar insert one Pago
 * row and one audit row per payment. All of this runs inside a single EnTransaccion, so any
 * failure rolls back everything.
 */
#include "payments/RegistroPagos.h"

#include "core/Auditoria.h"
#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/Transaccion.h"
#include "core/Variante.h"

namespace {

void Registrar(const ClaveCuenta& cuenta, const PagoNuevo& pago, qint16 empleado)
{
    // The commission is read per payment inside the transaction, so each row carries the type's
    // current value.
    const QVariant comision = ObtenerCampo(QStringLiteral("Comision"), QStringLiteral("Tipo_Pago"),
                                           "ID_Tipo_Pago=" + NumeroSQL(pago.tipo));
    bool esNumero = false;
    const double valor = comision.toDouble(&esNumero);
    // A NULL, empty or non-numeric Comision aborts the transaction, so no payment of the batch is
    // kept.
    if (TextoDeValor(comision).isEmpty() || !esNumero)
        FallarTransaccion("El tipo de pago " + QString::number(pago.tipo) + " no tiene comisión");
    // Exigir fails the transaction when the insert does not succeed, giving the same
    // all-or-nothing result.
    Exigir(InsertarEnTabla(QStringLiteral("Pago"),
                           QStringLiteral("ID_Comanda,Control,Num_Cuenta,ID_Tipo_Pago,Monto_Pago,Propina,Referencia,"
                                          "Id_Empleado,comision"),
                           NumeroSQL(cuenta.folio) + "," + NumeroSQL(cuenta.control) + "," + NumeroSQL(cuenta.cuenta)
                               + "," + NumeroSQL(pago.tipo) + "," + MonedaSQL(pago.monto) + ","
                               + MonedaSQL(pago.propina) + "," + TextoSQL(pago.referencia) + ","
                               + NumeroSQL(empleado) + "," + NumeroSQL(valor)));
    Exigir(AuditarConHoraDelServidor("Pago Com " + QString::number(cuenta.folio) + " cta "
                                     + QString::number(cuenta.cuenta) + " monto " + pago.monto.toShortString()
                                     + " prop " + pago.propina.toShortString()));
}

} // namespace

RegistroDePagos RegistrarPagos(const ClaveCuenta& cuenta, const QList<PagoNuevo>& pagos, qint16 empleado,
                               const DeudaDeComanda& cargada)
{
    RegistroDePagos registro;
    registro.hecho = EnTransaccion([&] {
        // First the order, so that no other terminal closes or joins it meanwhile.
        CambiarSiDisponible("EnUsoPor=" + NumeroSQL(empleado), cuenta, empleado,
                            registro.rechazo, QStringLiteral("No se pudieron registrar los pagos, intente de nuevo"));
        // Set in the result before Exigir aborts, so the caller can tell a changed debt apart from
        // any other failure.
        registro.cambio = ReleerDeuda(cuenta) != cargada;
        Exigir(!registro.cambio);
        for (const PagoNuevo& pago : pagos)
            Registrar(cuenta, pago, empleado);
        // Read again after the inserts, so the caller holds the debt including these payments for
        // its later closing check.
        registro.deuda = ReleerDeuda(cuenta);
    });
    return registro;
}
