/*
 * Builds kitchen tickets in two stages. The despachar helpers copy a line, or a text printed under
 * it, into a connection-local dispatch table, one row per printer of the line's group.
 * encolarDespacho then reads that table sorted by printer, course and insertion, and trabajosDe
 * groups the rows into one Trabajo per printer. encolarTrabajo writes each job's queue row and its
 * numbered paper lines. A 'P' row stores the name with only the closing mark, and trabajosDe adds
 * the opening one.
 */
#include "engine/sqlite/procedures/Despacho.h"

#include "platform/PartirEnBlancos.h"

#include <QDateTime>

namespace procedures {

namespace {

using db::ParamDirection;
using db::ParamType;

void despachar(db::Connection& db, const TablaDeDespacho& tabla, const QString& texto, const QString& tipo,
               const QVariant& grupo, qlonglong tiempo)
{
    // The table name is concatenated into the text because a placeholder cannot stand for a table.
    const QString destino = QLatin1String(tabla.nombre);
    const QString deLasImpresoras = QStringLiteral(" FROM ImpresorasXGrupo x JOIN Impresora i "
                                                   "ON i.ID_Impresora = x.ID_Impresora WHERE x.ID_Grupo_Impresoras = ?");
    // Printers come from the join, so a group with no printer rows, or one naming a missing
    // printer, inserts nothing.
    if (tabla.conTiempo)
        db.execute("INSERT INTO " + destino + " (Texto, ID_Impresora, Tipo, Tiempo) SELECT ?, i.ID_Impresora, ?, ?"
                       + deLasImpresoras,
                   {texto, tipo, tiempo, grupo});
    else
        db.execute("INSERT INTO " + destino + " (Texto, ID_Impresora, Tipo) SELECT ?, i.ID_Impresora, ?"
                       + deLasImpresoras,
                   {texto, tipo, grupo});
}

// The title of a course on the ticket; course 0 works and goes out at once.
QString tituloDeTiempo(qlonglong tiempo)
{
    return "<N><B>" + (tiempo == 0 ? QStringLiteral("Trabaja y Sale") : "Tiempo " + QString::number(tiempo)) + "</B>";
}

// A text on lines of the paper: the words of a text in a line's marks, or
// of one without them, broken at blanks, each piece in the same marks.
QStringList renglonesDeCocina(const QString& texto)
{
    // Marks are removed only when the text both starts and ends with them; otherwise the whole
    // text is split and the pieces stay bare.
    const bool enMarcas = texto.startsWith(kAbreRenglon) && texto.endsWith(kCierraRenglon);
    const QString abre = enMarcas ? kAbreRenglon : QString();
    const QString cierra = enMarcas ? kCierraRenglon : QString();
    QStringList renglones;
    // Each piece PartirEnBlancos returns for width kAnchoCocina is wrapped again in the marks, so
    // every paper line of a marked text prints large and bold.
    for (const QString& pieza :
         PartirEnBlancos(texto.mid(abre.size(), texto.size() - abre.size() - cierra.size()), kAnchoCocina))
        renglones << abre + pieza + cierra;
    return renglones;
}

struct Trabajo {
    qlonglong impresora = 0;
    QStringList textos;
};

// The printers' jobs from rows (printer, course, type, text) in print order:
// the heading, then each printer's rows, a course title wherever the course
// changes when `conTiempo`.
QList<Trabajo> trabajosDe(db::Recordset& renglones, const QStringList& encabezado, bool conTiempo)
{
    QList<Trabajo> trabajos;
    // The previous row's course; it matters only while the printer stays the same, because a new
    // job always gets a title.
    qlonglong tiempo = 0;
    for (renglones.moveFirst(); !renglones.eof(); renglones.moveNext()) {
        const qlonglong impresora = renglones.field(0).toLongLong();
        const qlonglong tiempoDelRenglon = renglones.field(1).toLongLong();
        // Rows arrive sorted by printer, so a change of printer starts a new job, which begins
        // with a copy of the heading.
        const bool nuevo = trabajos.isEmpty() || trabajos.last().impresora != impresora;
        if (nuevo)
            trabajos.append({impresora, encabezado});
        if (conTiempo && (nuevo || tiempoDelRenglon != tiempo))
            trabajos.last().textos << tituloDeTiempo(tiempoDelRenglon);
        tiempo = tiempoDelRenglon;
        const QString texto = renglones.field(3).toString();
        // The type is compared trimmed and without regard to case, so a padded "p " still counts
        // as a line.
        const bool linea = renglones.field(2).toString().trimmed().compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
        // A 'P' row holds the name plus the closing mark, and the opening mark completes the pair.
        // 'M' rows already carry both marks.
        trabajos.last().textos << (linea ? kAbreRenglon + texto : texto);
    }
    return trabajos;
}

} // namespace

QString tituloDeTrabajo(const QString& titulo)
{
    return "<H><B>" + titulo + "</B></H>";
}

void despacharLinea(db::Connection& db, const TablaDeDespacho& tabla, const QString& nombre, const QVariant& grupo,
                    qlonglong tiempo)
{
    despachar(db, tabla, nombre + kCierraRenglon, QStringLiteral("P"), grupo, tiempo);
}

void despacharBajoLinea(db::Connection& db, const TablaDeDespacho& tabla, const QString& texto,
                        const QVariant& grupo, qlonglong tiempo)
{
    // The cut leaves room for both marks: with corte 500 and marks of 9 and 8 characters, at most
    // 483 characters of text remain.
    const QString cabe =
        tabla.corte > 0 ? texto.left(tabla.corte - kAbreRenglon.size() - kCierraRenglon.size()) : texto;
    despachar(db, tabla, kAbreRenglon + cabe + kCierraRenglon, QStringLiteral("M"), grupo, tiempo);
}

void exigirTablaDeDespacho(db::Connection& db)
{
    // Run only for the error it raises when the table is missing; its rows are not used.
    db.query("SELECT TOP 1 ID FROM #Tmp_Imprimir");
}

void encolarTrabajo(db::Connection& db, const TrabajoDeCocina& trabajo, const QStringList& textos)
{
    // One statement reads the highest job and writes the next: terminals never share one.
    db.execute("INSERT INTO Cola_Cocina (ID_Trabajo, ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, Huespedes, "
               "FechaHora, Impreso) SELECT ISNULL(MAX(ID_Trabajo), 0) + 1, ?, ?, ?, ?, ?, ?, getdate(), 0 "
               "FROM Cola_Cocina",
               {trabajo.impresora, trabajo.clase, trabajo.comanda, trabajo.mesa, trabajo.usuario, trabajo.huespedes});
    // Read back as the highest job, which is the one just written; the job's texts are stored
    // under this number.
    const qlonglong numero = db.query("SELECT MAX(ID_Trabajo) FROM Cola_Cocina")->field(0).toLongLong();
    QStringList renglones;
    for (const QString& texto : textos)
        renglones << renglonesDeCocina(texto);
    // Paper lines are numbered from 1 in print order.
    for (int renglon = 0; renglon < renglones.size(); ++renglon)
        db.execute("INSERT INTO Cola_Cocina_Texto (ID_Trabajo, Renglon, Texto) VALUES (?, ?, ?)",
                   {numero, renglon + 1, renglones[renglon]});
}

void encolarDespacho(const ProcedureContext& call, const TablaDeDespacho& tabla, const QString& clase,
                     const QString& titulo)
{
    db::Connection& db = call.connection();
    // A table without courses selects 0 as the course, so trabajosDe always reads the same four
    // columns. ID keeps insertion order within a printer and course.
    const auto renglones =
        db.query(tabla.conTiempo ? "SELECT ID_Impresora, ISNULL(Tiempo, 0), Tipo, Texto FROM " + QLatin1String(tabla.nombre)
                                       + " ORDER BY ID_Impresora, ISNULL(Tiempo, 0), ID"
                                 : "SELECT ID_Impresora, 0, Tipo, Texto FROM " + QLatin1String(tabla.nombre)
                                       + " ORDER BY ID_Impresora, ID");
    // Four heading lines: the title, the table and order, the waiter and guests, and the local
    // date and time of queuing.
    const QStringList encabezado{
        tituloDeTrabajo(titulo),
        "Mesa: " + QString::number(call.integer("@nMesa")) + "  Comanda: " + QString::number(call.integer("@nComanda")),
        "Mesero: " + call.text("@sMesero") + "  Clientes: " + QString::number(call.integer("@nHuespedes")),
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))};
    // Every job gets the same heading and the call's order, table, login and guests.
    for (const Trabajo& trabajo : trabajosDe(*renglones, encabezado, tabla.conTiempo))
        encolarTrabajo(db,
                       {trabajo.impresora, clase, call.integer("@nComanda"), call.integer("@nMesa"),
                        call.text("@sMesero"), call.integer("@nHuespedes")},
                       trabajo.textos);
}

Procedure Mandar_Impresion()
{
    return {"Mandar_Impresion",
            {{"@nMesa", ParamType::Integer},
             {"@sMesero", ParamType::VarChar, ParamDirection::Input, 20},
             {"@nComanda", ParamType::Integer},
             {"@nHuespedes", ParamType::Integer}},
            [](ProcedureContext& call) {
                encolarDespacho(call, kDespachoGuardado, QStringLiteral("O"), QStringLiteral("COMANDA"));
            }};
}

} // namespace procedures
