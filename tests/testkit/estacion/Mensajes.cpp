#include "Mensajes.h"

#include "ModalAnswer.h"
#include "core/frmMsg.h"

#include <gtest/gtest.h>

#include <QMessageBox>

QString textoDelMensaje(QWidget* caja)
{
    if (auto* mensaje = qobject_cast<frmMsg*>(caja))
        return mensaje->MsTexto;
    if (auto* aviso = qobject_cast<QMessageBox*>(caja))
        return aviso->text();
    ADD_FAILURE() << caja->metaObject()->className() << " is no message box";
    return {};
}

void responderMensaje(QStringList& textos, const QString& boton)
{
    answerNextModal([&textos, boton](QWidget* caja) {
        textos << textoDelMensaje(caja);
        pressButton(caja, boton);
    });
}
