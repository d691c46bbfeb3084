#pragma once

// "Convertir en Servidor?": makes this terminal the branch's database server
// once a card with permission 57 is swiped. It records this computer's name
// (kalvo.MsServidor, set by its opener) as the server, stops the access
// screen's watch and tells every other terminal over the terminal link to
// take this server and restart. Its one opener is the access screen's
// server-search timer, which nothing switches on: the station never shows it.

#include "core/Form.h"
#include "core/ctlComCliente.h"
#include "platform/CardReader.h"
#include "platform/TextBox.h"
#include "staff/LineasTarjeta.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

class FrmBuscaServidor : public Form<QDialog> {
    Q_OBJECT

public:
    explicit FrmBuscaServidor(QWidget* parent = nullptr);

    QLabel* txtMensaje;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    ctlComCliente* enviar;
    std::unique_ptr<CardReader> MSRLectorSerial;
    // Out of sight: the card text arrives here, and Enter presses "SERV".
    TextBox* txtPassword;
    QPushButton* cmdConvertir;

protected:
    void onUnload() override;

private:
    void lecturaTarjeta();
    void cmdAceptar_Click();
    void cmdConvertir_Click();
    // The steps after a whole swipe; false once the screen has closed.
    bool convertir(const QString& tarjeta);
    bool avisarTerminales();
    void vaciarEntrada();

    LineasTarjeta lineas_;
};
