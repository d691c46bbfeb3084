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

QStringList mensajesAceptados(int cuantos, const std::function<void()>& accion)
{
    QStringList textos;
    for (int i = 0; i < cuantos; ++i)
        responderMensaje(textos);
    accion();
    if (const int sobrantes = discardModalAnswers())
        ADD_FAILURE() << sobrantes << " message boxes fewer than the " << cuantos << " expected";
    return textos;
}
