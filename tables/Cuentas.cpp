/*
 * Merges and splits the accounts of one order. Each operation first reserves the order with
 * ExigirComandaReservada, then rewrites the Pago, ProductosXCuenta and Cuenta rows, all inside one
 * EnTransaccion. Any Exigir or FallarTransaccion along the way rolls everything back. A refusal
 * recorded during the reservation is shown through AvisarRechazo once the transaction has ended.
 */
#include "tables/Cuentas.h"

#include "core/Auditoria.h"
#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Transaccion.h"
#include "core/Variante.h"
#include "tables/Comandas.h"

namespace {

// Paid: the flag of an account that exists; a missing one ends the merge.
bool pagada(const QString& cuenta, qint16 numero)
{
    // An account whose Pagada is missing or unreadable has no value here, and that fails the whole
    // transaction instead of counting as unpaid.
    const std::optional<bool> pagada =
        BooleanoDeValor(ObtenerCampo(QStringLiteral("Pagada"), QStringLiteral("Cuenta"), cuenta));
    if (!pagada)
        FallarTransaccion("No se encontró la cuenta " + QString::number(numero) + "!");
    return *pagada;
}

// Every account of the order from its live lines; those left without any at 0.
void totalizarCuentas(qint32 folio, qint16 control)
{
    const auto totales = AbrirRecordset(
        "SELECT Num_Cuenta,SUM(Precio_Venta+Impuesto) AS Total FROM ProductosXCuenta,Vw_TotalesImpuestos WHERE "
        "ProductosXCuenta.ID_ProductosXCuenta=Vw_TotalesImpuestos.ID_ProductosXCuenta AND ID_Comanda="
        + NumeroSQL(folio) + " AND Control= " + NumeroSQL(control) + " GROUP BY Num_Cuenta");
    Exigir(totales != nullptr);
    // Every account of the order is set to zero first, so an account absent from the grouped
    // totals keeps 0. For example, with accounts 1, 2 and 3 and lines only in 1 and 3, account 2
    // ends at 0.
    Exigir(ActualizarTabla(QStringLiteral("Cuenta"), QStringLiteral("Total=0"), CondicionDeComanda({folio, control})));
    for (; !totales->eof(); totales->moveNext())
        Exigir(ActualizarTabla(QStringLiteral("Cuenta"), "Total=" + MonedaSQL(MonedaDeValor(totales->field(1))),
                               CondicionDeComanda({folio, control}) + " AND Num_Cuenta="
                                   + NumeroSQL(totales->field(0).toLongLong())));
}

} // namespace

bool UnirCuentas(const ClaveCuenta& clave, qint16 a, qint16 b)
{
    const QString cuenta = CondicionDeComanda(clave) + " AND Num_Cuenta=";
    const QString haciaA = "Num_Cuenta=" + NumeroSQL(a);
    std::optional<TomaDeComanda> rechazo;
    const bool hecha = EnTransaccion([&] {
        ExigirComandaReservada(clave, kalvo.MnIDEmpleado, rechazo);
        // Payments and lines move from b to a before b's row is deleted.
        Exigir(ActualizarTabla(QStringLiteral("Pago"), haciaA, cuenta + NumeroSQL(b)));
        Exigir(ActualizarTabla(QStringLiteral("ProductosXCuenta"), haciaA, cuenta + NumeroSQL(b)));
        const bool aPagada = pagada(cuenta + NumeroSQL(a), a);
        // Both flags are read while b's row still exists. Read after the delete, b would be
        // missing and would fail the merge.
        const bool bPagada = pagada(cuenta + NumeroSQL(b), b);
        Exigir(ActualizarTabla(QStringLiteral("Cuenta"), aPagada && bPagada ? "Pagada=1" : "Pagada=0",
                               cuenta + NumeroSQL(a)));
        BorrarDeTabla(QStringLiteral("Cuenta"), cuenta + NumeroSQL(b));
        // Account a's total is recomputed last, once it holds all of b's lines.
        Exigir(TotalizarCuenta({clave.folio, clave.control, a}));
    });
    if (rechazo)
        AvisarRechazo(*rechazo);
    return hecha;
}

std::optional<qint16> DividirCuenta(const ClaveCuenta& clave, const QList<LineaDeCuenta>& lineas)
{
    qint16 nueva = 0;
    std::optional<TomaDeComanda> rechazo;
    const bool hecha = EnTransaccion([&] {
        ExigirComandaReservada(clave, kalvo.MnIDEmpleado, rechazo);
        // A payment recorded since the order screen looked.
        const auto pagos = MoConexion().query("SELECT COUNT(*) FROM Pago WHERE " + CondicionDeComanda(clave));
        // The check covers the whole order, not just the account being split, so a payment on any
        // account refuses the split.
        if (pagos->field(0).toLongLong() != 0)
            FallarTransaccion(QStringLiteral("Imposible dividir cuentas que contengan pagos!"));
        nueva = NuevaCuenta(clave);
        if (nueva <= 0)
            FallarTransaccion(QStringLiteral("No se pudo crear la nueva cuenta!"));
        const QString haciaNueva = "Num_Cuenta=" + NumeroSQL(nueva);
        Exigir(Auditar("Dividir mesa " + kalvo.MsMesa + " nueva cuenta " + QString::number(nueva)));
        for (const LineaDeCuenta& linea : lineas) {
            Exigir(ActualizarTabla(QStringLiteral("ProductosXCuenta"), haciaNueva,
                                   "ID_ProductosXCuenta=" + NumeroSQL(linea.folio)));
            Exigir(ActualizarTabla(QStringLiteral("ProductosXCuenta"), haciaNueva, "ID_Paquete=" + NumeroSQL(linea.folio)));
            Exigir(Auditar("Se paso producto " + linea.nombre + " a nueva cuenta " + QString::number(nueva)));
        }
        // Every account of the order is totalled again, because lines left both the old account
        // and any account their package articles were in.
        totalizarCuentas(clave.folio, clave.control);
    });
    if (rechazo)
        AvisarRechazo(*rechazo);
    // On any failure or refusal, the number from NuevaCuenta was rolled back with the transaction,
    // so nothing is returned.
    if (!hecha)
        return std::nullopt;
    return nueva;
}
