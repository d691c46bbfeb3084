/*
 * Implements the bill-line cancellation procedures. Agregar_Cancelacion sends an already-annulled
 * line and its modifiers to the cancellation dispatch and may return its stock. Borrar_Producto
 * deletes a line that was neither prepared nor annulled, along with its package counts, modifiers
 * and taxes. Mandar_Impresion_C queues the cancellation dispatch. Each factory pairs a name and
 * its declared parameters with one of the file-local functions.
 */
#include "engine/sqlite/procedures/Cancelaciones.h"

#include "engine/sqlite/procedures/Despacho.h"

namespace procedures {

namespace {

using db::ParamDirection;
using db::ParamType;

// One unit back to a product whose stock is counted (-1 is no limit).
void devolverExistencia(db::Connection& db, const QVariant& producto)
{
    // The Existencia >= 0 condition leaves an unlimited product (-1) untouched; an unknown product
    // changes no row.
    db.execute("UPDATE Producto SET Existencia = Existencia + 1 WHERE ID_Producto = ? AND Existencia >= 0", {producto});
}

void agregarCancelacion(ProcedureContext& call)
{
    db::Connection& db = call.connection();
    const qlonglong folio = call.integer("@nIDProductosXCuenta");
    // Only a line that already has an annulment type is found. The LEFT JOIN keeps it even when
    // the type has no Tipos_Anulacion row, leaving Regresa_Existencia NULL.
    const auto linea = db.query("SELECT p.Nombre_Cuenta, p.Grupo_Impresoras, p.ID_Producto, t.Regresa_Existencia "
                                "FROM ProductosXCuenta p LEFT JOIN Tipos_Anulacion t "
                                "ON t.ID_Tipo_Anulacion = p.ID_Tipo_Anulacion "
                                "WHERE p.ID_ProductosXCuenta = ? AND p.ID_Tipo_Anulacion IS NOT NULL",
                                {folio});
    // A missing or not-annulled line makes the procedure return without doing anything and without
    // failing.
    if (linea->eof())
        return;
    const QVariant grupo = linea->field(1);
    despacharLinea(db, kDespachoCancelacion, linea->field(0).toString(), grupo);
    // Each modifier is sent under its line in ID_Modificador order, using the type's name when it
    // has one and its free text otherwise.
    const auto modificadores = db.query("SELECT ISNULL(t.Nombre_Tipo_Modificador, m.Texto_Modificador) "
                                        "FROM Modificador m LEFT JOIN Tipo_Modificador t "
                                        "ON t.ID_Tipo_Modificador = m.ID_Tipo_Modificador "
                                        "WHERE m.ID_ProductosXCuenta = ? ORDER BY m.ID_Modificador",
                                        {folio});
    for (; !modificadores->eof(); modificadores->moveNext())
        despacharBajoLinea(db, kDespachoCancelacion, modificadores->field(0).toString().trimmed(), grupo);
    // A NULL or 0 Regresa_Existencia reads as 0 here, so no stock is returned.
    if (linea->field(3).toLongLong() != 0)
        devolverExistencia(db, linea->field(2));
}

void borrarProducto(ProcedureContext& call)
{
    db::Connection& db = call.connection();
    const qlonglong folio = call.integer("@nIDProductosXCuenta");
    const auto linea = db.query("SELECT ID_Producto, Tipo_Linea, ID_Paquete, ID_Seccion, Preparado, "
                                "ID_Tipo_Anulacion FROM ProductosXCuenta WHERE ID_ProductosXCuenta = ?",
                                {folio});
    if (linea->eof())
        return;
    // A line with a nonzero Preparado, or one already given an annulment type, is refused. Only a
    // line with Preparado 0 and no annulment type is deleted.
    if (linea->field(4).toLongLong() != 0 || !linea->field(5).isNull())
        call.fail(QStringLiteral("La línea %1 ya fue enviada o cancelada.").arg(folio));
    const QString tipo = linea->field(1).toString().trimmed().toUpper();
    // A PA line takes one off its package section's Ordenados and removes that row once the count
    // reaches 0 or below. A PP line drops every Control_Paquetes row keyed by its own folio.
    if (tipo == QLatin1String("PA")) {
        const QVariantList seccion{linea->field(2), linea->field(3)};
        db.execute("UPDATE Control_Paquetes SET Ordenados = Ordenados - 1 "
                   "WHERE ID_ProductosXCuenta = ? AND ID_Seccion_Paquete = ?",
                   seccion);
        db.execute("DELETE FROM Control_Paquetes WHERE ID_ProductosXCuenta = ? AND ID_Seccion_Paquete = ? "
                   "AND Ordenados <= 0",
                   seccion);
    } else if (tipo == QLatin1String("PP")) {
        db.execute("DELETE FROM Control_Paquetes WHERE ID_ProductosXCuenta = ?", {folio});
    }
    // Dependent rows are deleted before the line itself. The table names are fixed literals and
    // only the folio is bound.
    for (const char* tabla : {"Modificador", "ImpuestosXCuenta", "ProductosXCuenta"})
        db.execute(QStringLiteral("DELETE FROM %1 WHERE ID_ProductosXCuenta = ?").arg(QLatin1String(tabla)), {folio});
    // Unlike a cancellation, a deletion returns one unit whatever the line's type, under the same
    // unlimited-stock rule.
    devolverExistencia(db, linea->field(0));
}

void mandarImpresionC(ProcedureContext& call)
{
    // The queueing is done by encolarDespacho with the cancellation dispatch kind, the code C and
    // the label CANCELACION.
    encolarDespacho(call, kDespachoCancelacion, QStringLiteral("C"), QStringLiteral("CANCELACION"));
}

} // namespace

Procedure Agregar_Cancelacion()
{
    return {"Agregar_Cancelacion", {{"@nIDProductosXCuenta", ParamType::Integer}}, agregarCancelacion};
}

Procedure Borrar_Producto()
{
    return {"Borrar_Producto", {{"@nIDProductosXCuenta", ParamType::Integer}}, borrarProducto};
}

Procedure Mandar_Impresion_C()
{
    // Only @sMesero is text, limited to 20 characters; the other four parameters are integers, and
    // all five are inputs.
    return {"Mandar_Impresion_C",
            {{"@nMesa", ParamType::Integer},
             {"@sMesero", ParamType::VarChar, ParamDirection::Input, 20},
             {"@nComanda", ParamType::Integer},
             {"@nHuespedes", ParamType::Integer},
             {"@bCancelacion", ParamType::Integer}},
            mandarImpresionC};
}

} // namespace procedures
