/*
 * Gives and cancels courtesies, the amounts taken off a line. Both procedures test the order's
 * state inside the statement that writes, through kAbiertaYLibre, whose placeholder takes the
 * employee. Zero rows written therefore means the order was closed or held by someone else, and
 * the call fails. Each procedure ends by running Totalizar_Cuenta through run, so Cuenta.Total
 * follows the change. A failure there propagates out of this body, and the courtesy is rolled back
 * with it.
 */
#include "engine/sqlite/procedures/Cortesias.h"

#include "platform/Currency.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"

#include <algorithm>

namespace procedures {

using db::ParamDirection;
using db::ParamType;

namespace {

// The condition, on the order k, that it is open and free or the employee's.
const char* const kAbiertaYLibre = "k.Abierta = 1 AND k.Fecha_Cierre IS NULL AND k.EnUsoPor IN (0, ?)";

// `porcentaje` percent of `cargo`, to the cent, halves away from zero.
Currency porcentajeAlCentavo(Currency cargo, Currency porcentaje)
{
    // Multiplying the units of both values gives cargo units × percent × kScale. Dividing by 100 ×
    // kScale × 100 leaves the result's units divided by 100, so the quotient counts hundreds of
    // units and multiplying by 100 turns it back into units. For 15 percent of 12.34, the exact
    // 1.851 becomes 1.85.
    constexpr std::int64_t kDivisor = 100 * Currency::kScale * 100;  // percent, scale, cents in units
    const std::int64_t producto = cargo.units() * porcentaje.units();
    // Integer division truncates toward zero, so adding half the divisor with the product's sign
    // rounds halves away from zero: 0.125 gives 0.13 and -0.125 gives -0.13.
    const std::int64_t mitad = producto < 0 ? -kDivisor / 2 : kDivisor / 2;
    return Currency::fromUnits((producto + mitad) / kDivisor * 100);
}

void totalizar(db::Connection& db, const QVariant& folio, const QVariant& cuenta, const QVariant& control)
{
    // Unnamed arguments fill Totalizar_Cuenta's parameters by position: folio, account, control.
    QList<db::Parameter> argumentos{{{}, ParamType::BigInt, ParamDirection::Input, 0, folio},
                                    {{}, ParamType::BigInt, ParamDirection::Input, 0, cuenta},
                                    {{}, ParamType::BigInt, ParamDirection::Input, 0, control}};
    run(db, QStringLiteral("Totalizar_Cuenta"), argumentos);
}

} // namespace

Procedure Ingresar_Cortesia()
{
    return {"Ingresar_Cortesia",
            {{"@nIDProductosXCuenta", ParamType::BigInt},
             {"@nIDTipoCortesia", ParamType::BigInt},
             {"@sMotivo", ParamType::VarChar, ParamDirection::Input, 255},
             {"@nIDEmpleado", ParamType::BigInt},
             {"@nMonto", ParamType::Currency, ParamDirection::Input, 0, true},
             {"@nCveCliente", ParamType::BigInt, ParamDirection::Input, 0, true, 0}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                const qlonglong linea = call.integer("@nIDProductosXCuenta");
                const qlonglong tipo = call.integer("@nIDTipoCortesia");
                // Gives one row with the line's order keys, its charge and the type's Porcentaje.
                // The charge is the net price plus the sums of the line's modifiers and taxes,
                // each 0 where it has none. The last field is the courtesies the line already has.
                // A cancelled or missing line gives no row, and an unknown type leaves the
                // percentage null.
                const auto datos = db.query(
                    "SELECT p.ID_Comanda, p.Num_Cuenta, p.Control, "
                    "p.Precio_Neto + ISNULL((SELECT SUM(m.Precio_Modificador) FROM Modificador m "
                    "WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) "
                    "+ ISNULL((SELECT SUM(i.Monto_ImpuestosXCuenta) FROM ImpuestosXCuenta i "
                    "WHERE i.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0), "
                    "(SELECT t.Porcentaje FROM Tipo_Cortesia t WHERE t.ID_Tipo_Cortesia = ?), "
                    "ISNULL((SELECT SUM(c.Monto) FROM Cortesia c WHERE c.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) "
                    "FROM ProductosXCuenta p WHERE p.ID_ProductosXCuenta = ? AND p.ID_Tipo_Anulacion IS NULL",
                    {tipo, linea});
                if (datos->eof())
                    call.fail(QStringLiteral("La línea %1 no existe o está anulada.").arg(linea));
                if (datos->field(4).isNull())
                    call.fail(QStringLiteral("El tipo de cortesía %1 no existe.").arg(tipo));
                const Currency cargo = Currency::fromDouble(datos->field(3).toDouble());
                // Without @nMonto the type's percentage is taken from the charge; for example, a
                // 100.00 charge and a 10 percent type ask for 10.00.
                const Currency pedido = call.isNull("@nMonto")
                                            ? porcentajeAlCentavo(cargo, Currency::fromDouble(datos->field(4).toDouble()))
                                            : call.currency("@nMonto");
                // No more than what the line is still worth: the row says what came off.
                const Currency queda = std::max(cargo - Currency::fromDouble(datos->field(5).toDouble()), Currency());
                // A charge of 100.00 with 95.00 already given leaves 5.00, so a request for 10.00
                // records 5.00. A line already given more than its charge leaves 0, and 0 is
                // recorded.
                const Currency monto = std::min(pedido, queda);
                // The line still live and its order open and free or his, decided as it is written.
                const int escritas = db.execute(
                    QStringLiteral("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, ID_Empleado, "
                                   "Monto, CveCliente, FechaHora) "
                                   "SELECT p.ID_ProductosXCuenta, ?, ?, ?, ?, ?, getdate() "
                                   "FROM ProductosXCuenta p JOIN Comanda k ON k.ID_Comanda = p.ID_Comanda "
                                   "AND k.Control = p.Control "
                                   "WHERE p.ID_ProductosXCuenta = ? AND p.ID_Tipo_Anulacion IS NULL AND ")
                        + QLatin1String(kAbiertaYLibre),
                    {tipo, call.text("@sMotivo"), call.integer("@nIDEmpleado"), monto.toDouble(),
                     call.integer("@nCveCliente"), linea, call.integer("@nIDEmpleado")});
                if (escritas == 0)
                    call.fail(QStringLiteral("La comanda de la línea %1 está cerrada o en uso por otro empleado.")
                                  .arg(linea));
                // Totals the account found by the first read, after the insert so the new courtesy
                // counts.
                totalizar(db, datos->field(0), datos->field(1), datos->field(2));
            }};
}

Procedure Anular_Cortesia()
{
    return {"Anular_Cortesia",
            {{"@nIDCortesia", ParamType::BigInt},
             {"@nComanda", ParamType::BigInt},
             {"@nControl", ParamType::BigInt},
             {"@nCuenta", ParamType::BigInt},
             {"@nIDEmpleado", ParamType::BigInt}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                const qlonglong cortesia = call.integer("@nIDCortesia");
                const QVariantList cuenta{call.integer("@nComanda"), call.integer("@nControl"),
                                          call.integer("@nCuenta")};
                // On a line of that account, its order open and free or his: checked as it moves.
                const int movidas = db.execute(
                    QStringLiteral("INSERT INTO CortesiaAnulada (ID_Cortesia, ID_ProductosXCuenta, ID_Tipo_Cortesia, "
                                   "Motivo, ID_Empleado, Monto, CveCliente, FechaHora, ID_Empleado_Anulacion, "
                                   "FechaHora_Anulacion) "
                                   "SELECT c.ID_Cortesia, c.ID_ProductosXCuenta, c.ID_Tipo_Cortesia, c.Motivo, "
                                   "c.ID_Empleado, c.Monto, c.CveCliente, c.FechaHora, ?, getdate() "
                                   "FROM Cortesia c JOIN ProductosXCuenta p ON p.ID_ProductosXCuenta = "
                                   "c.ID_ProductosXCuenta JOIN Comanda k ON k.ID_Comanda = p.ID_Comanda "
                                   "AND k.Control = p.Control "
                                   "WHERE c.ID_Cortesia = ? AND p.ID_Comanda = ? AND p.Control = ? "
                                   "AND p.Num_Cuenta = ? AND ")
                        + QLatin1String(kAbiertaYLibre),
                    QVariantList{call.integer("@nIDEmpleado"), cortesia} + cuenta
                        + QVariantList{call.integer("@nIDEmpleado")});
                if (movidas == 0)
                    call.fail(QStringLiteral("La cortesía %1 no está en la cuenta %2 de la comanda %3-%4, abierta y "
                                             "libre.")
                                  .arg(cortesia)
                                  .arg(call.integer("@nCuenta"))
                                  .arg(call.integer("@nComanda"))
                                  .arg(call.integer("@nControl")));
                // Reached only when the copy wrote a row, since a zero count has already failed
                // the call.
                db.execute(QStringLiteral("DELETE FROM Cortesia WHERE ID_Cortesia = ?"), {cortesia});
                // cuenta holds folio, control and account, so indices 0, 2 and 1 give
                // Totalizar_Cuenta's order of folio, account, control.
                totalizar(db, cuenta[0], cuenta[2], cuenta[1]);
            }};
}

} // namespace procedures
