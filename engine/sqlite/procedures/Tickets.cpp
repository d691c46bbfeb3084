/*
 * Builds one account's bill rows. A single query joins the account's lines with
 * Vw_TotalesImpuestos and sums their modifiers. The loop then folds lines with the same product,
 * name and charge into one RenglonTicket, and the rows go back as the call's recordset. A map from
 * that key to a position in a vector keeps rows in the order their first line appears, which
 * iterating the map itself would not do.
 */
#include "engine/sqlite/procedures/Tickets.h"

#include "platform/Currency.h"

#include <map>
#include <tuple>
#include <vector>

namespace procedures {

namespace {

// Running totals of one bill row: nombre is its first line's name and cantidad is the number of
// lines folded in.
struct RenglonTicket {
    QVariant nombre;
    qint64 cantidad = 0;
    Currency precio;
    Currency impuesto;
    Currency lista;
    Currency impuestoLista;
};

// The taxes inside what a line charges: its taxes in the share of its list
// amount that is charged.
Currency impuestoCobrado(Currency impuestoLista, Currency precio, Currency lista)
{
    // A line with no list amount, or one charged in full, keeps its whole tax. Otherwise the tax
    // is scaled: a list of 116.00 with 16.00 of tax, charged 58.00, gives 8.00.
    if (lista == Currency() || precio == lista)
        return impuestoLista;
    return Currency::fromDouble(impuestoLista.toDouble() * precio.toDouble() / lista.toDouble());
}

} // namespace

Procedure ImprimirTicket()
{
    return {"ImprimirTicket",
            {{"@nComanda", db::ParamType::BigInt}, {"@nControl", db::ParamType::BigInt},
             {"@nCuenta", db::ParamType::BigInt}},
            [](ProcedureContext& call) {
                // A line's charge holds its modifiers' prices, and those hold their own taxes;
                // Vw_TotalesImpuestos takes its courtesies off, the list amount keeps them.
                const auto lineas = call.connection().query(
                    "SELECT p.ID_Producto, p.Nombre_Cuenta, t.Precio_Venta + t.Impuesto AS Precio, "
                    "t.Impuesto + ISNULL((SELECT SUM(m.Impuesto_Modificador) FROM Modificador m "
                    "WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Impuesto, "
                    "CASE WHEN p.ID_Paquete IS NOT NULL AND p.ID_Paquete <> p.ID_ProductosXCuenta THEN 1 ELSE 0 END "
                    "AS Articulo, "
                    "p.Precio_Neto + t.Impuesto + ISNULL((SELECT SUM(m.Precio_Modificador) FROM Modificador m "
                    "WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Lista "
                    "FROM ProductosXCuenta p, Vw_TotalesImpuestos t "
                    "WHERE t.ID_ProductosXCuenta = p.ID_ProductosXCuenta AND p.ID_Comanda = ? AND p.Control = ? "
                    "AND p.Num_Cuenta = ? ORDER BY p.ID_ProductosXCuenta",
                    {call.integer("@nComanda"), call.integer("@nControl"), call.integer("@nCuenta")});
                std::vector<RenglonTicket> renglones;
                std::map<std::tuple<qlonglong, QString, qint64>, size_t> porProducto;
                for (const auto& linea : lineas->rows()) {
                    const Currency precio = Currency::fromDouble(linea[2].toDouble());
                    const Currency lista = Currency::fromDouble(linea[5].toDouble());
                    // Articulo is 1 for a package line other than the head. Such an article with a
                    // zero list amount is left off the bill.
                    if (linea[4].toInt() == 1 && lista == Currency())
                        continue;
                    // The charge is compared in Currency units as part of the key, so one product
                    // at two charges makes two rows.
                    const auto clave = std::make_tuple(linea[0].toLongLong(), linea[1].toString(), precio.units());
                    const auto [lugar, nuevo] = porProducto.try_emplace(clave, renglones.size());
                    if (nuevo)
                        renglones.push_back({linea[1], 0, {}, {}, {}, {}});
                    RenglonTicket& renglon = renglones[lugar->second];
                    const Currency impuestoLista = Currency::fromDouble(linea[3].toDouble());
                    ++renglon.cantidad;
                    renglon.precio += precio;
                    renglon.impuesto += impuestoCobrado(impuestoLista, precio, lista);
                    renglon.lista += lista;
                    renglon.impuestoLista += impuestoLista;
                }
                std::vector<std::vector<QVariant>> filas;
                filas.reserve(renglones.size());
                // Precio_original is the list amount less its taxes. Both list columns are totals
                // before any courtesy, while Precio and Impuesto are what is charged.
                for (const RenglonTicket& r : renglones)
                    filas.push_back({r.nombre, r.cantidad, r.precio.toDouble(), r.impuesto.toDouble(),
                                     (r.lista - r.impuestoLista).toDouble(), r.impuestoLista.toDouble()});
                call.setRows(std::make_unique<db::Recordset>(
                    QStringList{"Nombre_Cuenta", "Cantidad", "Precio", "Impuesto", "Precio_original",
                                "impuesto_original"},
                    std::move(filas)));
            }};
}

} // namespace procedures
