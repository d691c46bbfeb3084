/*
 * Runs two order-screen procedures: Insertar_Producto writes one account line with its tax rows
 * and stock change, and Inserta_Modificador adds a modifier to an existing line. Each Procedure
 * pairs a declared parameter list with a body that reads the bound values through
 * ProcedureContext. Unnamed arguments bind in the order of that list. Both bodies can put kitchen
 * rows into the connection's dispatch table through Despacho.h, and they do it after their own
 * rows are written.
 */
#include "engine/sqlite/procedures/Productos.h"

#include "engine/sqlite/procedures/Despacho.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace procedures {

namespace {

using db::ParamDirection;
using db::ParamType;

// The @bPreparado value of a held line. Preparado is stored as "flag differs from this", so 0 and
// 1 store true and 2 stores false.
constexpr qlonglong kRetenido = 2;

// The pieces of a line's notes ("<N>" between them) or of a package
// article's comments (one a line), without blanks around them.
QStringList piezas(const QString& comentario)
{
    // Case-insensitive, so "<n>" splits too, and "\r?\n" takes both line ends. Example: "sin
    // sal<n> \r\n\r\nbien cocido" splits into "sin sal", " ", "" and "bien cocido", and trimming
    // drops the two blank pieces.
    static const QRegularExpression separador(QStringLiteral("<N>|\\r?\\n"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList piezas;
    for (const QString& pieza : comentario.split(separador)) {
        const QString limpia = pieza.trimmed();
        if (!limpia.isEmpty())
            piezas << limpia;
    }
    return piezas;
}

// The line's tax rows at its product's rates. A price holds its taxes and
// the net price was worked out from it: the last row takes what brings the
// net and its taxes back to that price, a whole number of cents.
void agregarImpuestos(db::Connection& db, qlonglong folio, qlonglong producto, Currency neto)
{
    // Rates come in tax ID order, so the rounding remainder lands on the tax with the highest ID.
    const auto tasas = db.query("SELECT i.ID_Impuesto, i.Porcentaje FROM ImpuestosXProducto x "
                                "JOIN Impuesto i ON i.ID_Impuesto = x.ID_Impuesto WHERE x.ID_Producto = ? "
                                "ORDER BY i.ID_Impuesto",
                                {producto});
    QList<std::pair<qlonglong, Currency>> impuestos;
    // Gathers the net plus every unrounded tax, which is the total the rounding below works from.
    Currency conImpuestos = neto;
    for (; !tasas->eof(); tasas->moveNext()) {
        const Currency monto = Currency::fromDouble(neto.toDouble() * tasas->field(1).toDouble());
        impuestos.append({tasas->field(0).toLongLong(), monto});
        conImpuestos += monto;
    }
    // A product with no taxes gets no rows at all.
    if (impuestos.isEmpty())
        return;
    // kCentavo is the number of Currency units in one cent, and llround takes halves away from
    // zero. Example: a net of 86.21 at 0.16 gives 13.7936 and a total of 100.0036. That total
    // rounds to 100.00, so the last tax becomes 13.79, and net plus taxes come back to the whole
    // price.
    constexpr std::int64_t kCentavo = Currency::kScale / 100;
    const std::int64_t alCentavo = std::llround(double(conImpuestos.units()) / kCentavo) * kCentavo;
    impuestos.last().second += Currency::fromUnits(alCentavo - conImpuestos.units());
    for (const auto& [impuesto, monto] : impuestos)
        db.execute("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta, ID_Impuesto) "
                   "VALUES (?, ?, ?)",
                   {folio, monto.toDouble(), impuesto});
}

// The sum of the product's tax rates, as a fraction.
double tasaDeImpuestos(db::Connection& db, qlonglong producto)
{
    // ISNULL turns a product without taxes into a rate of 0 rather than a null sum.
    return db.query("SELECT ISNULL(SUM(i.Porcentaje), 0) FROM ImpuestosXProducto x "
                    "JOIN Impuesto i ON i.ID_Impuesto = x.ID_Impuesto WHERE x.ID_Producto = ?",
                    {producto})
        ->field(0)
        .toDouble();
}

void insertarProducto(ProcedureContext& call)
{
    db::Connection& db = call.connection();
    // Comes first, so a missing dispatch table fails the call before any row is written.
    exigirTablaDeDespacho(db);
    const QString tipo = call.text("@sTipo").toUpper();
    const qlonglong producto = call.integer("@nIDProducto");
    const qlonglong preparado = call.integer("@bPreparado");
    const qlonglong grupo = call.integer("@nIDGrupoImpresoras");
    const qlonglong tiempo = call.integer("@nTiempo");
    // Only a package article ("PA") keeps the caller's package ID, and every other kind stores
    // null. A package head ("PP") gets its own folio below.
    const QVariant paquete = tipo == QLatin1String("PA") ? call.value("@nIDPaquete") : QVariant();
    // As a server's constraint would: no line goes into an order that is closed or gone.
    if (db.query("SELECT COUNT(*) FROM Comanda WHERE ID_Comanda = ? AND Control = ? AND Abierta = 1 "
                 "AND Fecha_Cierre IS NULL",
                 {call.integer("@nIDComanda"), call.integer("@nControl")})
            ->field(0)
            .toLongLong()
        == 0)
        call.fail(QStringLiteral("La comanda %1 no está abierta.").arg(call.integer("@nIDComanda")));
    // One statement reads the highest folio and writes the next, holding the
    // database's write lock from its start: two terminals never share a folio.
    db.execute("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
               "Nombre_Cuenta, Precio_Neto, ID_Paquete, Tipo_Linea, Comentario, ID_Seccion, Grupo_Impresoras, "
               "Tiempo_requerido, Preparado, Hora_Preparacion) "
               "SELECT ISNULL(MAX(ID_ProductosXCuenta), 0) + 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, getdate() "
               "FROM ProductosXCuenta",
               {call.integer("@nIDComanda"), call.integer("@nControl"), call.integer("@nNumCta"), producto,
                call.value("@sProducto"), call.currency("@nPrecio").toDouble(), paquete, tipo,
                call.value("@nComentario"), call.value("@nIDSeccion"), grupo, tiempo, preparado != kRetenido});
    // Reads back the row just inserted, whose folio is the highest.
    const qlonglong folio = db.query("SELECT MAX(ID_ProductosXCuenta) FROM ProductosXCuenta")->field(0).toLongLong();
    // A package head points at itself. ImprimirTicket relies on this to tell heads from their
    // articles, which carry another line's folio.
    if (tipo == QLatin1String("PP"))
        db.execute("UPDATE ProductosXCuenta SET ID_Paquete = ID_ProductosXCuenta WHERE ID_ProductosXCuenta = ?", {folio});
    // @nPrecio is stored as Precio_Neto and is the net the tax rows are worked from.
    agregarImpuestos(db, folio, producto, call.currency("@nPrecio"));
    // The Existencia > 0 test never takes a stock below zero. A product at zero stays as it is.
    db.execute("UPDATE Producto SET Existencia = Existencia - 1 WHERE ID_Producto = ? AND Existencia > 0", {producto});
    // Only a line not yet sent (0) gets kitchen rows. The line's name comes first, then each note
    // piece under it, all with the line's printer group and course.
    if (preparado == 0) {
        despacharLinea(db, kDespachoGuardado, call.text("@sProducto"), grupo, tiempo);
        for (const QString& pieza : piezas(call.text("@nComentario")))
            despacharBajoLinea(db, kDespachoGuardado, pieza, grupo, tiempo);
    }
    call.setValue("@nFolio", folio);
}

void insertarModificador(ProcedureContext& call)
{
    db::Connection& db = call.connection();
    const qlonglong folio = call.integer("@nIDProductosXCuenta");
    const auto linea =
        db.query("SELECT ID_Producto, Tiempo_requerido FROM ProductosXCuenta WHERE ID_ProductosXCuenta = ?", {folio});
    // An unknown folio fails the call before any modifier row is written.
    if (linea->eof())
        call.fail(QStringLiteral("La línea %1 no existe.").arg(folio));
    // The price holds its taxes at the line's product's rates.
    const double tasa = tasaDeImpuestos(db, linea->field(0).toLongLong());
    const Currency precio = call.currency("@nPrecio");
    const bool imprimir = call.integer("@bImprimir") != 0;
    // The tax inside a price at rate t is price·t/(1+t). For example, 11.60 at 0.16 stores 1.60 as
    // Impuesto_Modificador beside the full 11.60.
    db.execute("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, "
               "Impuesto_Modificador, Imprimir_Modificador, Texto_Modificador, Grupo_Impresion) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               {folio, call.integer("@nIDTipoModificador"), precio.toDouble(),
                Currency::fromDouble(precio.toDouble() * tasa / (1 + tasa)).toDouble(), imprimir,
                call.value("@sTexto"), call.integer("@nGrupo")});
    // A printed modifier goes under its line with the caller's printer group but the line's own
    // course.
    if (imprimir)
        despacharBajoLinea(db, kDespachoGuardado, call.text("@sTexto"), call.integer("@nGrupo"),
                           linea->field(1).toLongLong());
}

} // namespace

// Unnamed arguments bind in this order. The numbers are the declared lengths of the text
// parameters, and @nFolio is the one output.
Procedure Insertar_Producto()
{
    return {"Insertar_Producto",
            {{"@nIDComanda", ParamType::Integer},
             {"@nControl", ParamType::Integer},
             {"@nIDProducto", ParamType::Integer},
             {"@nNumCta", ParamType::Integer},
             {"@nComentario", ParamType::VarChar, ParamDirection::Input, 2000},
             {"@bPreparado", ParamType::Integer},
             {"@nIDPaquete", ParamType::Integer},
             {"@sTipo", ParamType::Char, ParamDirection::Input, 2},
             {"@nIDSeccion", ParamType::Integer},
             {"@nIDGrupoImpresoras", ParamType::Integer},
             {"@sProducto", ParamType::VarChar, ParamDirection::Input, 30},
             {"@nTiempo", ParamType::Integer},
             {"@nPrecio", ParamType::Currency},
             {"@nPromocion", ParamType::Integer},
             {"@nFolio", ParamType::Integer, ParamDirection::Output}},
            insertarProducto};
}

// Same layout with no output parameter and no rows, so the caller gets nothing back.
Procedure Inserta_Modificador()
{
    return {"Inserta_Modificador",
            {{"@nIDProductosXCuenta", ParamType::Integer},
             {"@nIDTipoModificador", ParamType::Integer},
             {"@nPrecio", ParamType::Currency},
             {"@bImprimir", ParamType::Integer},
             {"@sTexto", ParamType::VarChar, ParamDirection::Input, 50},
             {"@nGrupo", ParamType::Integer}},
            insertarModificador};
}

} // namespace procedures
