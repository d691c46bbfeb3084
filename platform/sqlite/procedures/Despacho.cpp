/*
 * Builds kitchen and bar print jobs from the connection's #Tmp_Imprimir. The order procedures call
 * despacharLinea and despacharBajoLinea, which copy one row per printer of a group into that
 * table. Mandar_Impresion then reads the table sorted by printer, course and ID, groups the rows
 * with trabajosDe into one job per printer, and writes each job through encolarTrabajo into
 * Cola_Cocina and Cola_Cocina_Texto. A 'P' row is stored with only its closing tags; the opening
 * ones are added when the job is built. exigirTablaDeDespacho lets a procedure fail early when the
 * temp table is missing.
 */
#include "platform/sqlite/procedures/Despacho.h"

#include <QDateTime>

namespace procedures {

namespace {

using db::ParamDirection;
using db::ParamType;

// Texto of the saving terminal's #Tmp_Imprimir.
constexpr qsizetype kAnchoDespacho = 500;
// Opening tags that trabajosDe puts before a 'P' row, and that despacharBajoLinea puts before an
// 'M' row's text.
const QString kAbreBajoLinea = QStringLiteral("<N><H><B>");
// Closing tags stored at the end of every 'P' and 'M' text.
const QString kCierra = QStringLiteral("</B></H>");

void despachar(db::Connection& db, const QString& texto, const QString& tipo, qlonglong grupo, qlonglong tiempo)
{
    // The INSERT ... SELECT writes one row for each printer that the join finds for the group, so
    // a group with no printers writes nothing and fails nothing.
    db.execute("INSERT INTO #Tmp_Imprimir (Texto, ID_Impresora, Tipo, Tiempo) "
               "SELECT ?, i.ID_Impresora, ?, ? FROM ImpresorasXGrupo x "
               "JOIN Impresora i ON i.ID_Impresora = x.ID_Impresora WHERE x.ID_Grupo_Impresoras = ?",
               {texto, tipo, tiempo, grupo});
}

// The title of a course on the ticket; course 0 works and goes out at once.
QString tituloDeTiempo(qlonglong tiempo)
{
    // Course 3 gives "<N><B>Tiempo 3</B>"; course 0, which is also what a NULL course is read as,
    // gives the "Trabaja y Sale" title.
    return "<N><B>" + (tiempo == 0 ? QStringLiteral("Trabaja y Sale") : "Tiempo " + QString::number(tiempo)) + "</B>";
}

// One printer's job while it is being built: the printer's ID and its lines in print order.
struct Trabajo {
    qlonglong impresora = 0;
    QStringList textos;
};

// The printers' jobs: the header, then each printer's rows by course and
// insertion, a course title wherever the course changes.
QList<Trabajo> trabajosDe(db::Recordset& renglones, const QStringList& encabezado)
{
    // The rows arrive sorted by printer first, so each printer's rows are contiguous and one pass
    // can build one job per printer.
    QList<Trabajo> trabajos;
    qlonglong tiempo = 0;
    for (renglones.moveFirst(); !renglones.eof(); renglones.moveNext()) {
        const qlonglong impresora = renglones.field(0).toLongLong();
        const qlonglong tiempoDelRenglon = renglones.field(1).toLongLong();
        // A new printer starts a job with its own copy of the header and always opens with the
        // title of its first course, even when that course matches the previous printer's last
        // one. Rows (5,0),(5,0),(5,2),(7,2) give printer 5: header, Trabaja y Sale, row, row,
        // Tiempo 2, row; and printer 7: header, Tiempo 2, row.
        if (trabajos.isEmpty() || trabajos.last().impresora != impresora) {
            trabajos.append({impresora, encabezado});
            trabajos.last().textos << tituloDeTiempo(tiempoDelRenglon);
        } else if (tiempoDelRenglon != tiempo) {
            trabajos.last().textos << tituloDeTiempo(tiempoDelRenglon);
        }
        tiempo = tiempoDelRenglon;
        const QString texto = renglones.field(3).toString();
        // Only a 'P' row, compared trimmed and ignoring case, gets the opening tags; any other
        // type is taken as written because it already holds both.
        const bool linea = renglones.field(2).toString().trimmed().compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
        trabajos.last().textos << (linea ? kAbreBajoLinea + texto : texto);
    }
    return trabajos;
}

} // namespace

QStringList encabezadoDeTrabajo(const ProcedureContext& call, const QString& titulo)
{
    // Four heading lines: the title, table and order, waiter and guests, then the current local
    // date and time to the minute.
    return {titulo,
            "Mesa: " + QString::number(call.integer("@nMesa")) + "  Comanda: " + QString::number(call.integer("@nComanda")),
            "Mesero: " + call.text("@sMesero") + "  Clientes: " + QString::number(call.integer("@nHuespedes")),
            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))};
}

void encolarTrabajo(const ProcedureContext& call, const QString& clase, qlonglong impresora, const QStringList& textos)
{
    // Table and guests become QVariant values, so this overload always passes them, while a
    // TrabajoDeCocina built elsewhere may leave them NULL.
    encolarTrabajo(call.connection(),
                   {impresora, clase, call.integer("@nComanda"), call.integer("@nMesa"), call.text("@sMesero"),
                    call.integer("@nHuespedes")},
                   textos);
}

void encolarTrabajo(db::Connection& db, const TrabajoDeCocina& trabajo, const QStringList& textos)
{
    // One statement reads the highest job and writes the next: terminals never share one.
    db.execute("INSERT INTO Cola_Cocina (ID_Trabajo, ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, Huespedes, "
               "FechaHora, Impreso) SELECT ISNULL(MAX(ID_Trabajo), 0) + 1, ?, ?, ?, ?, ?, ?, getdate(), 0 "
               "FROM Cola_Cocina",
               {trabajo.impresora, trabajo.clase, trabajo.comanda, trabajo.mesa, trabajo.usuario, trabajo.huespedes});
    // The number just written is read back as the table's maximum, and every text row is filed
    // under it.
    const qlonglong numero = db.query("SELECT MAX(ID_Trabajo) FROM Cola_Cocina")->field(0).toLongLong();
    // Text rows are numbered from 1 in list order; an empty list leaves the job with no texts.
    for (int renglon = 0; renglon < textos.size(); ++renglon)
        db.execute("INSERT INTO Cola_Cocina_Texto (ID_Trabajo, Renglon, Texto) VALUES (?, ?, ?)",
                   {numero, renglon + 1, textos[renglon]});
}

// The query's result is thrown away; it runs only so that a missing temp table fails before any
// work is done.
void exigirTablaDeDespacho(db::Connection& db)
{
    db.query("SELECT TOP 1 ID FROM #Tmp_Imprimir");
}

void despacharLinea(db::Connection& db, const QString& nombre, qlonglong grupo, qlonglong tiempo)
{
    // The name is stored unshortened with only the closing tags, and trabajosDe adds the opening
    // tags when the job is built.
    despachar(db, nombre + kCierra, QStringLiteral("P"), grupo, tiempo);
}

void despacharBajoLinea(db::Connection& db, const QString& texto, qlonglong grupo, qlonglong tiempo)
{
    // A long note is cut rather than failing the whole save.
    const QString cabe = texto.left(kAnchoDespacho - kAbreBajoLinea.size() - kCierra.size());
    // The cut leaves 500 − 9 − 8 = 483 characters of text, so with both tag strings the row fills
    // at most the 500 characters of Texto.
    despachar(db, kAbreBajoLinea + cabe + kCierra, QStringLiteral("M"), grupo, tiempo);
}

Procedure Mandar_Impresion()
{
    // The four arguments are matched by position in this order, so the order of this list is the
    // calling contract.
    return {"Mandar_Impresion",
            {{"@nMesa", ParamType::Integer},
             {"@sMesero", ParamType::VarChar, ParamDirection::Input, 20},
             {"@nComanda", ParamType::Integer},
             {"@nHuespedes", ParamType::Integer}},
            [](ProcedureContext& call) {
                db::Connection& db = call.connection();
                // ISNULL(Tiempo, 0) puts rows with no course together with course 0, and the final
                // sort by ID keeps each course's rows in insertion order.
                const auto renglones = db.query(
                    "SELECT ID_Impresora, ISNULL(Tiempo, 0), Tipo, Texto FROM #Tmp_Imprimir ORDER BY ID_Impresora, "
                    "ISNULL(Tiempo, 0), ID");
                // Each printer's job is queued with class 'O'. The call does not clear
                // #Tmp_Imprimir, so the rows stay for the terminal to handle.
                for (const Trabajo& trabajo :
                     trabajosDe(*renglones, encabezadoDeTrabajo(call, QStringLiteral("<H><B>COMANDA</B></H>"))))
                    encolarTrabajo(call, QStringLiteral("O"), trabajo.impresora, trabajo.textos);
            }};
}

} // namespace procedures
