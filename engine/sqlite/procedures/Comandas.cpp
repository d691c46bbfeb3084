/*
 * Opens orders, adds accounts to them and recomputes an account's total, each as a Procedure whose
 * body runs statements on the caller's connection. Abrir_Mesa writes the Comanda row and then its
 * first Cuenta, number 1, unpaid and at a zero total. Nueva_Cuenta appends the next Cuenta to an
 * existing order. Totalizar_Cuenta sums one account's amounts from Vw_TotalesImpuestos and writes
 * the sum into Cuenta.Total. An order and its accounts are always keyed by folio and control
 * together.
 */
#include "engine/sqlite/procedures/Comandas.h"

#include "platform/Currency.h"

namespace procedures {

using db::ParamDirection;
using db::ParamType;

Procedure Abrir_Mesa()
{
    return {"Abrir_Mesa",
            {{"@nNumMesa", ParamType::BigInt},
             {"@nControl", ParamType::BigInt},
             {"@nIDEmpleado", ParamType::BigInt},
             {"@sTipo", ParamType::Char, ParamDirection::Input, 1},
             {"@nHuespedes", ParamType::Integer},
             {"@nFolio", ParamType::BigInt, ParamDirection::Output}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                // One statement reads the highest folio and writes the next, holding the
                // database's write lock from its start: two terminals never share a folio.
                db.execute("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, Abierta, "
                           "Fecha_apertura, Fecha_Cierre, CantHuespedes, fecha_trabajo) "
                           "SELECT ISNULL(MAX(ID_Comanda), 0) + 1, ?, ?, ?, ?, 0, 1, getdate(), NULL, ?, "
                           "(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO') FROM Comanda",
                           {call.integer("@nControl"), call.integer("@nNumMesa"), call.text("@sTipo"),
                            call.integer("@nIDEmpleado"), call.integer("@nHuespedes")});
                // Reads the folio back as the highest one, which is the row just written; both the
                // first account and the @nFolio output use it.
                const qlonglong folio = db.query("SELECT MAX(ID_Comanda) FROM Comanda")->field(0).toLongLong();
                db.execute("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Pagada, Num_Impresiones, Total, "
                           "Ultimo_Tiempo, CveCliente) VALUES (?, ?, 1, 0, 0, 0, 0, 0)",
                           {folio, call.integer("@nControl")});
                call.setValue("@nFolio", folio);
            }};
}

Procedure Nueva_Cuenta()
{
    return {"Nueva_Cuenta",
            {{"@nComanda", ParamType::BigInt},
             {"@nControl", ParamType::BigInt},
             {"@nCuenta", ParamType::BigInt, ParamDirection::Output}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                // Folio then control, the order both statements' placeholders expect.
                const QVariantList orden{call.integer("@nComanda"), call.integer("@nControl")};
                // Selecting from Comanda means a missing order inserts nothing. The new number is
                // one more than the order's highest account, or 1 for an order without accounts:
                // accounts 1 and 2 give 3.
                const int agregadas = db.execute(
                    "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Pagada, Num_Impresiones, Total, "
                    "Ultimo_Tiempo, CveCliente) "
                    "SELECT c.ID_Comanda, c.Control, ISNULL((SELECT MAX(a.Num_Cuenta) FROM Cuenta a "
                    "WHERE a.ID_Comanda = c.ID_Comanda AND a.Control = c.Control), 0) + 1, 0, 0, 0, 0, 0 "
                    "FROM Comanda c WHERE c.ID_Comanda = ? AND c.Control = ?",
                    orden);
                // fail throws and the call's changes are rolled back, so @nCuenta is set only when
                // a row was added.
                if (agregadas == 0)
                    call.fail(QStringLiteral("La comanda %1 de la terminal %2 no existe.")
                                  .arg(call.integer("@nComanda"))
                                  .arg(call.integer("@nControl")));
                // Read after the insert, so it is the number just added.
                call.setValue("@nCuenta",
                              db.query("SELECT MAX(Num_Cuenta) FROM Cuenta WHERE ID_Comanda = ? AND Control = ?", orden)
                                  ->field(0));
            }};
}

Procedure Totalizar_Cuenta()
{
    return {"Totalizar_Cuenta",
            {{"@nComanda", ParamType::BigInt}, {"@nCuenta", ParamType::BigInt}, {"@nControl", ParamType::BigInt}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                const QVariantList cuenta{call.integer("@nComanda"), call.integer("@nControl"),
                                          call.integer("@nCuenta")};
                // What each live line adds, as the account split also reads it.
                const auto importes = db.query(
                    "SELECT t.Precio_Venta, t.Impuesto FROM ProductosXCuenta p, Vw_TotalesImpuestos t "
                    "WHERE t.ID_ProductosXCuenta = p.ID_ProductosXCuenta AND p.ID_Comanda = ? AND p.Control = ? "
                    "AND p.Num_Cuenta = ?",
                    cuenta);
                // Each row's sale price and its tax are both added, summed as Currency rather than
                // as doubles; a null amount reads as 0.
                Currency total;
                for (const auto& fila : importes->rows())
                    for (const QVariant& importe : fila)
                        total += Currency::fromDouble(importe.toDouble());
                // The total comes first, ahead of folio, control and account, to match the
                // placeholders.
                db.execute("UPDATE Cuenta SET Total = ? WHERE ID_Comanda = ? AND Control = ? AND Num_Cuenta = ?",
                           QVariantList{total.toDouble()} + cuenta);
            }};
}

} // namespace procedures
