#include "core/MostrarMensaje.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/frmMsg.h"

quint8 MostrarMensaje(const QString& texto, qint32 botones)
{
    const RegresoDeActivacion regreso;
    auto* dialog = new frmMsg;
    dialog->MsTexto = texto;
    dialog->MnBotones = botones;
    dialog->exec();
    Unload(dialog);  // a box hidden some other way goes too
    return kalvo.MnRespuestaMsg;
}
