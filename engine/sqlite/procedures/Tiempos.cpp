/*
 * Queues a course-out job on every printer that serves a course's lines on one account. A query
 * finds the printers through the lines' printer groups. The same four lines of text then go to
 * each printer through encolarTrabajo, in printer ID order.
 */
#include "engine/sqlite/procedures/Tiempos.h"

#include "engine/sqlite/procedures/Despacho.h"

#include <QDateTime>

namespace procedures {

using db::ParamDirection;
using db::ParamType;

Procedure Mandar_Tiempo()
{
    return {"Mandar_Tiempo",
            {{"@nComanda", ParamType::Integer},
             {"@nCuenta", ParamType::Integer},
             {"@sMesero", ParamType::VarChar, ParamDirection::Input, 20},
             {"@nTiempo", ParamType::Integer}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                const qlonglong comanda = call.integer("@nComanda");
                const qlonglong tiempo = call.integer("@nTiempo");
                // Annulled lines (with an ID_Tipo_Anulacion) do not count. DISTINCT gives a
                // printer one job however many of the lines it serves.
                const auto impresoras = db.query(
                    "SELECT DISTINCT i.ID_Impresora FROM ProductosXCuenta p "
                    "JOIN ImpresorasXGrupo x ON x.ID_Grupo_Impresoras = p.Grupo_Impresoras "
                    "JOIN Impresora i ON i.ID_Impresora = x.ID_Impresora "
                    "WHERE p.ID_Comanda = ? AND p.Num_Cuenta = ? AND p.Tiempo_requerido = ? "
                    "AND p.ID_Tipo_Anulacion IS NULL ORDER BY i.ID_Impresora",
                    {comanda, call.integer("@nCuenta"), tiempo});
                // With no printer, no job is queued and the order's table is not read.
                if (impresoras->eof())
                    return;
                const QVariant mesa = db.query("SELECT Num_Mesa FROM Comanda WHERE ID_Comanda = ?", {comanda})->field(0);
                const QString mesero = call.text("@sMesero");
                // Built once, so every printer's copy shows the same time to the minute.
                const QStringList textos{tituloDeTrabajo("SALE TIEMPO " + QString::number(tiempo)),
                                         "Mesa: " + mesa.toString() + "  Comanda: " + QString::number(comanda),
                                         "Mesero: " + mesero,
                                         QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))};
                for (; !impresoras->eof(); impresoras->moveNext())
                    encolarTrabajo(db, {impresoras->field(0).toLongLong(), QStringLiteral("T"), comanda, mesa, mesero, {}},
                                   textos);
            }};
}

} // namespace procedures
