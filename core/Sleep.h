#pragma once

#include "core/Form.h"
#include "core/ctlComCliente.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QTimer>

// The wait box: a dark-red box that shows a message with moving dots while
// it sends one command (followed by CR LF) to another terminal and reads the
// reply. The caller loads it, calls Comand (and setText), shows it with
// exec(), reads getRespuesta() when exec() returns and unloads it at once:
// while loaded the box sends the command again every 200 ms.
class Sleep : public Form<QDialog> {
    Q_OBJECT
public:
    explicit Sleep(QWidget* parent = nullptr);

    void Comand(const QString& IpServidor, const QString& Comando);
    void setText(const QString& text);
    // The command's reply, or "0" when none came.
    QString getRespuesta() const { return respuesta_; }

    QFrame* fraMsg;
    QLabel* lblMsg;
    ctlComCliente* connRemo;
    QTimer Timer1;  // the dots, every 500 ms
    QTimer Timer2;  // the command, every 200 ms

    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void onUnload() override;

private:
    QString ipServidor_;
    QString comando_;
    QString mensaje_;
    QString respuesta_;
    int puntos_ = 0;
};
