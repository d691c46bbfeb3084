#include "core/Auditoria.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"

#include <QDateTime>

bool Auditar(const QString& texto)
{
    return InsertarEnTabla(QStringLiteral("Bitacora"), QStringLiteral("FechaHora,ID_Empleado,Texto"),
                           FechaHoraSQL(QDateTime::currentDateTime()) + "," + NumeroSQL(kalvo.MnIDEmpleado) + ","
                               + TextoSQL(texto));
}
