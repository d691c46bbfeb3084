#include "EstadoGlobal.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Form.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Pantallas.h"
#include "platform/ApagadoDePrueba.h"
#include "platform/CardReader.h"
#include "platform/ProcesosDePrueba.h"
#include "platform/SocketTcp.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

void ReiniciarEstadoGlobal()
{
    kalvo = Kalvo_Term_Globales{};
    MoConexion().close();
    RanuraVaciable::vaciarTodas();
    CardReader::setFactory({});
    SocketTcp::setFactory({});
    if (auto* apagado = dynamic_cast<ApagadoDePrueba*>(&Apagado::actual()))
        apagado->solicitudes.clear();
    if (auto* procesos = dynamic_cast<ProcesosDePrueba*>(&Procesos::actual()))
        *procesos = ProcesosDePrueba{};
    PrefijoBitacora({});
    ActivarBitacora(false);
    // A form deleted here takes the dialogs it owns with it, which are windows too.
    QList<QPointer<QWidget>> compartidas;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (forms::isShared(widget))
            compartidas << widget;
    for (const QPointer<QWidget>& forma : compartidas)
        delete forma.data();
    // Forms unloaded earlier go once control is back in an event loop; tests may have none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
