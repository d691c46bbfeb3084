/*
 * Answers the message boxes shown while a test runs. Each scheduled answer matches only a frmMsg
 * or a QMessageBox, records its text and presses a button. mensajesAceptados queues all its
 * answers before it runs the action.
 */
#include "Mensajes.h"

#include "ModalAnswer.h"
#include "core/frmMsg.h"

#include <gtest/gtest.h>

#include <QMessageBox>

namespace {

bool esMensaje(const QWidget* caja)
{
    return qobject_cast<const frmMsg*>(caja) || qobject_cast<const QMessageBox*>(caja);
}

} // namespace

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
    // boton is copied because the answer runs later, when a default argument is gone; textos must
    // outlive the answer.
    answerNextModal(esMensaje, [&textos, boton](QWidget* caja) {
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
