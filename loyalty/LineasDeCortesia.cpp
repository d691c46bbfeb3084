/*
 * Reads an account's live lines for the courtesy screen, each priced with its modifiers, and
 * spreads a courtesy amount over lines. Two statements fetch the lines and the per-line sums of
 * modifiers. ArmarLineasDeCortesia joins them by line id, and RepartirMonto hands out an amount
 * line by line.
 */
#include "loyalty/LineasDeCortesia.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Variante.h"

#include <QHash>

#include <algorithm>

namespace {

QString deLaCuenta(const ClaveCuenta& cuenta)
{
    // Every statement limits itself to one account by its number, order folio and control.
    return "Num_Cuenta=" + NumeroSQL(cuenta.cuenta) + " AND ID_Comanda=" + NumeroSQL(cuenta.folio)
           + " AND Control=" + NumeroSQL(cuenta.control);
}

Currency moneda(const QVariant& valor)
{
    return Currency::fromDouble(valor.toDouble());
}

} // namespace

QString SentenciaLineasDeCortesia(const ClaveCuenta& cuenta)
{
    return "SELECT ID_Producto,Nombre_Cuenta,Precio,ID_ProductosXCuenta,Precio_Venta FROM Vw_Comanda_cortesias WHERE "
           + deLaCuenta(cuenta);
}

QString SentenciaModificadoresDeCortesia(const ClaveCuenta& cuenta)
{
    // Only modifiers whose ID_Tipo_Anulacion is null are summed, one total per line id.
    return "SELECT Modificador.ID_ProductosXCuenta,SUM(Precio_Modificador) AS TotalMod FROM Modificador,ProductosXCuenta "
           "WHERE Modificador.ID_ProductosXCuenta=ProductosXCuenta.ID_ProductosXCuenta AND ID_Tipo_Anulacion IS NULL AND "
           + deLaCuenta(cuenta) + " GROUP BY Modificador.ID_ProductosXCuenta";
}

std::optional<QList<LineaDeCortesia>> LeerLineasDeCortesia(const ClaveCuenta& cuenta)
{
    const auto filas = AbrirRecordset(SentenciaLineasDeCortesia(cuenta));
    const auto modificadores = AbrirRecordset(SentenciaModificadoresDeCortesia(cuenta));
    if (!filas || !modificadores)
        return std::nullopt;
    return ArmarLineasDeCortesia(*filas, *modificadores);
}

QList<LineaDeCortesia> ArmarLineasDeCortesia(const db::Recordset& filas, const db::Recordset& modificadores)
{
    QHash<qint32, Currency> deModificadores;
    // Keyed by line id. A line without modifiers takes the hash's default Currency.
    for (const auto& fila : modificadores.rows())
        deModificadores.insert(fila[0].toInt(), moneda(fila[1]));
    QList<LineaDeCortesia> lineas;
    for (const auto& fila : filas.rows()) {
        const qint32 linea = fila[3].toInt();
        // Each line keeps its id, its name, its price plus its modifiers' total, and its product
        // id.
        lineas.append({linea, TextoDeValor(fila[1]), moneda(fila[2]) + deModificadores.value(linea), fila[0].toInt()});
    }
    return lineas;
}

// The amount is spent greedily in list order, each line taking at most its value. Lines with no
// positive share are skipped, so once the amount is used up, the rest get nothing. Example: values
// 100, 50 and 80 with an amount of 120 give 100 and 20.
QList<ParteDeCortesia> RepartirMonto(const QList<LineaDeCortesia>& lineas, Currency monto)
{
    QList<ParteDeCortesia> partes;
    Currency resta = monto;
    for (const LineaDeCortesia& linea : lineas) {
        const Currency parte = std::min(resta, linea.valor);
        if (parte <= Currency())
            continue;
        partes.append({linea.linea, parte});
        resta -= parte;
    }
    return partes;
}
