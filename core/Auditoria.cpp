/*
 * Writes audit rows into Bitacora for the signed-in employee (kalvo.MnIDEmpleado) through
 * InsertarEnTabla, stamped with the terminal's clock or the server's.
 */
#include "core/Auditoria.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"

#include <QDateTime>

namespace {

bool AuditarA(const QString& fechaHora, const QString& texto)
{
    return InsertarEnTabla(QStringLiteral("Bitacora"), QStringLiteral("FechaHora,ID_Empleado,Texto"),
                           fechaHora + "," + NumeroSQL(kalvo.MnIDEmpleado) + "," + TextoSQL(texto));
}

} // namespace

bool Auditar(const QString& texto)
{
    return AuditarA(FechaHoraSQL(QDateTime::currentDateTime()), texto);
}

bool AuditarConHoraDelServidor(const QString& texto)
{
    // GETDATE() goes in as SQL text, so the server evaluates it when the row is inserted.
    return AuditarA(QStringLiteral("GETDATE()"), texto);
}
