/*
 * Loads the cashier's account in four reads: the order's debt through LeerDeuda, the modifiers'
 * tax, the lines' tax with a count of rows that lack it, and the payment list. The amount, the
 * paid sum and the tax rate are derived from the first three, and every later read goes through
 * Leer, so an unreadable statement throws instead of yielding an empty result.
 */
#include "payments/CargaCaja.h"

#include "core/BaseDatos.h"
#include "core/ClaveCuenta.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/Variante.h"

namespace {

std::unique_ptr<db::Recordset> Leer(const QString& sql)
{
    auto filas = AbrirRecordset(sql);
    // A null recordset becomes a DbError here, so callers always dereference a real recordset.
    if (!filas)
        throw db::DbError(db::kGeneralFailure, QStringLiteral("No se pudo cargar la cuenta"));
    return filas;
}

Currency Moneda(const db::Recordset& filas, const char* campo)
{
    // A result with no row reads as 0.
    return filas.eof() ? Currency() : MonedaDeValor(filas.field(QString::fromLatin1(campo)));
}

} // namespace

CuentaEnCaja CargarCuentaEnCaja(qint32 comanda, qint16 control, qint16 cuenta)
{
    // Only this account's lines without an ID_Tipo_Anulacion; both tax sums share this filter.
    const QString lineasVivas = "p.ID_Comanda=" + NumeroSQL(comanda) + " AND p.Control=" + NumeroSQL(control)
                                + " AND p.Num_Cuenta=" + NumeroSQL(cuenta) + " AND p.ID_Tipo_Anulacion IS NULL";
    CuentaEnCaja leida;

    // Read before the rest: a change after it shows at "Aceptar" as a change of what the order owes.
    const std::optional<DeudaDeComanda> deuda = LeerDeuda({comanda, control});
    if (!deuda)
        throw db::DbError(db::kGeneralFailure, QStringLiteral("No se pudo cargar la cuenta"));
    leida.deuda = *deuda;
    // An account missing from the debt's totals counts as 0.
    const Currency total = deuda->totales.value(cuenta).value_or(Currency());
    // Only the shown amount is rounded; the unrounded total feeds the tax rate below.
    leida.monto = Currency::fromDouble(Redondear(total.toDouble()));

    const Currency modificadores = Moneda(
        *Leer("SELECT SUM(m.Impuesto_Modificador) AS Impuesto FROM Modificador m INNER JOIN ProductosXCuenta p "
              "ON p.ID_ProductosXCuenta=m.ID_ProductosXCuenta WHERE "
              + lineasVivas),
        "Impuesto");

    const auto impuestos = Leer(
        "SELECT SUM(i.Monto_ImpuestosXCuenta) AS Impuesto, COUNT(*) AS Filas, SUM(CASE WHEN "
        "i.Monto_ImpuestosXCuenta IS NULL OR i.Monto_ImpuestosXCuenta=0 THEN 1 ELSE 0 END) AS SinImpuesto "
        "FROM ImpuestosXCuenta i INNER JOIN ProductosXCuenta p ON p.ID_ProductosXCuenta=i.ID_ProductosXCuenta WHERE "
        + lineasVivas);
    const Currency lineas = Moneda(*impuestos, "Impuesto");
    // COUNT(*) with no matching rows gives 0, so an account without tax rows is flagged as missing
    // tax.
    const bool sinFilas = impuestos->eof() || impuestos->field(QStringLiteral("Filas")).toLongLong() == 0;
    leida.faltaImpuesto = sinFilas || impuestos->field(QStringLiteral("SinImpuesto")).toLongLong() > 0;

    const Currency conImpuestos = lineas + modificadores;
    const Currency antesDeImpuestos = total - conImpuestos;
    // Example: total 116, line taxes 16, modifier taxes 0 gives 100 before taxes and a rate of
    // 0.16; a zero base gives 0 instead of dividing by it.
    leida.porcentaje = antesDeImpuestos == Currency() ? 0 : conImpuestos.toDouble() / antesDeImpuestos.toDouble();

    // The paid sum comes from the debt read at the start, not from the payment list below, which
    // is read later.
    leida.pagado = deuda->pagos.value(cuenta).suma;

    const auto pagos = Leer("SELECT t.Nombre_Tipo_Pago, p.Monto_Pago, p.Propina FROM Pago p INNER JOIN Tipo_Pago t "
                            "ON t.ID_Tipo_Pago=p.ID_Tipo_Pago WHERE p.ID_Comanda="
                            + NumeroSQL(comanda) + " AND p.Control=" + NumeroSQL(control)
                            + " AND p.Num_Cuenta=" + NumeroSQL(cuenta));
    for (; !pagos->eof(); pagos->moveNext())
        leida.pagos.append({TextoDeValor(pagos->field(QStringLiteral("Nombre_Tipo_Pago"))),
                            MonedaDeValor(pagos->field(QStringLiteral("Monto_Pago"))),
                            MonedaDeValor(pagos->field(QStringLiteral("Propina")))});
    return leida;
}

QList<TipoDePago> TiposDePago()
{
    QList<TipoDePago> tipos;
    // Only IDs above 0, all three fields kept as text.
    const auto filas = Leer(QStringLiteral("SELECT * FROM Tipo_Pago WHERE ID_Tipo_Pago>0"));
    for (; !filas->eof(); filas->moveNext())
        tipos.append({TextoDeValor(filas->field(QStringLiteral("ID_Tipo_Pago"))),
                      TextoDeValor(filas->field(QStringLiteral("Nombre_Tipo_Pago"))),
                      TextoDeValor(filas->field(QStringLiteral("Clase")))});
    return tipos;
}
