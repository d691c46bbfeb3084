/*
 * Reads what an order owes and decides whether it is paid. LeerDeuda collects each account's total
 * and the payments grouped by account number. ReleerDeuda does the same inside a transaction.
 * Cubierta compares the two sums.
 */
#include "payments/RevisionCierre.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Transaccion.h"
#include "core/Variante.h"

bool DeudaDeComanda::Cubierta() const
{
    // Stays empty when every total is NULL or there are no accounts, which Cubierta reports as not
    // covered.
    std::optional<Currency> total;
    for (const std::optional<Currency>& deCuenta : totales)
        if (deCuenta)
            total = total.value_or(Currency()) + *deCuenta;
    if (!total)
        return false;
    Currency pagado;
    for (const Pagos& deCuenta : pagos)
        pagado += deCuenta.suma;
    // Both sides are rounded before comparing, so totals of 150 and 200 against 350 in payments
    // give true.
    return Redondear(total->toDouble()) <= Redondear(pagado.toDouble());
}

std::optional<DeudaDeComanda> LeerDeuda(const ClaveCuenta& comanda)
{
    const QString deLaComanda = CondicionDeComanda(comanda);
    // One UNION ALL statement returns totals and payments from the same reading. Column 0 tells
    // the kind of row, and 'C' rows carry 0 in the count column.
    const auto filas = AbrirRecordset("SELECT 'C' AS Fila, Num_Cuenta, Total, 0 AS Pagos FROM Cuenta WHERE "
                                      + deLaComanda
                                      + " UNION ALL SELECT 'P', Num_Cuenta, SUM(Monto_Pago), COUNT(*) FROM Pago "
                                        "WHERE "
                                      + deLaComanda + " GROUP BY Num_Cuenta");
    if (!filas)
        return std::nullopt;
    DeudaDeComanda deuda;
    for (; !filas->eof(); filas->moveNext()) {
        const auto cuenta = static_cast<qint16>(filas->field(1).toInt());
        const QVariant monto = filas->field(2);
        // A NULL Total is kept as an empty value, not as zero.
        if (TextoDeValor(filas->field(0)) == u"C")
            deuda.totales[cuenta] = monto.isNull() ? std::nullopt : std::optional(MonedaDeValor(monto));
        else
            deuda.pagos[cuenta] = {filas->field(3).toLongLong(), MonedaDeValor(monto)};
    }
    return deuda;
}

DeudaDeComanda ReleerDeuda(const ClaveCuenta& comanda)
{
    std::optional<DeudaDeComanda> deuda = LeerDeuda(comanda);
    Exigir(deuda.has_value());
    return *deuda;
}
