#pragma once

// Answers the modal dialogs that come up while a test drives a screen, nested
// ones included: station messages and message boxes are recorded and
// accepted; any other dialog gets the next action scheduled for its object
// name, once per showing. An action runs after the watcher's own turn, so a
// dialog it opens is answered too.

#include "core/frmMsg.h"
#include "ModalAnswer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>

class GuionModal {
public:
    GuionModal()
    {
        watcher_.setInterval(5);
        QObject::connect(&watcher_, &QTimer::timeout, [this] { mirar(); });
        watcher_.start();
    }

    ~GuionModal()
    {
        for (const auto& [dialogo, acciones] : acciones_)
            EXPECT_TRUE(acciones.empty()) << dialogo.toStdString() << " was never shown";
    }

    // The next showing of the dialog named `dialogo` gets `accion`.
    void al(const QString& dialogo, std::function<void(QWidget*)> accion)
    {
        acciones_[dialogo].push_back(std::move(accion));
    }

    // The texts of the messages answered so far, and the dialogs answered, in order.
    QStringList mensajes;
    QStringList dialogos;

private:
    void mirar()
    {
        // A dialog answered once counts as new again after it has been hidden.
        atendidos_.removeIf([](const QPointer<QWidget>& dialogo) { return !dialogo || !dialogo->isVisible(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || atendidos_.contains(modal))
            return;
        if (auto* mensaje = qobject_cast<frmMsg*>(modal)) {
            mensajes << mensaje->MsTexto;
            pressButton(mensaje, "Aceptar");
            return;
        }
        if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
            mensajes << caja->text();
            pressButton(caja, "Aceptar");
            return;
        }
        atendidos_ << modal;
        dialogos << modal->objectName();
        auto& pendientes = acciones_[modal->objectName()];
        if (pendientes.empty()) {
            ADD_FAILURE() << "no action for " << modal->objectName().toStdString();
            modal->hide();
            return;
        }
        std::function<void(QWidget*)> accion = std::move(pendientes.front());
        pendientes.pop_front();
        QPointer<QWidget> dialogo = modal;
        QTimer::singleShot(0, qApp, [accion, dialogo] {
            if (dialogo)
                accion(dialogo);
        });
    }

    QTimer watcher_;
    QList<QPointer<QWidget>> atendidos_;
    std::map<QString, std::deque<std::function<void(QWidget*)>>> acciones_;
};
