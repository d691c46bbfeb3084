#pragma once

// The customer-card dialog: a small modal box that waits for a customer's
// loyalty card and hands back the customer the card stands for. The caller
// makes it (forms::get), may call setOnLine(false), shows it with exec(),
// reads the getters and unloads it; "Cancelar" unloads it itself, leaving
// the start values. A card comes from the reader, or from a keyboard-wedge
// reader typing its text into txtPassword as one line ended by Enter
// (cmdConvertir). A genuine card is accepted: off-line its number alone,
// on-line also its owner and balances from the loyalty service, recorded in
// Clientes; the dialog then hides. Anything else is answered and the
// dialog waits for the next card.

#include "core/Form.h"
#include "loyalty/ClienteDeTarjeta.h"
#include "platform/CardReader.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

class FrmValidaCliente : public Form<QDialog> {
    Q_OBJECT

public:
    explicit FrmValidaCliente(QWidget* parent = nullptr);

    void setTitle(const QString& texto) { txtMensaje->setText(texto); }
    // Off-line (card activation): the card number alone, nothing asked of the service.
    void setOnLine(bool enLinea) { MbOnLine = enLinea; }
    bool getOnLine() const { return MbOnLine; }
    bool getValido() const { return MbValido; }
    // The customer key: the card number as a number; 0 for none.
    double getCliente() const { return cliente_.clave; }
    double getSaldoPesos() const { return cliente_.saldoPesos; }
    double getSaldoPuntos() const { return cliente_.saldoPuntos; }
    QString getTipoTarjeta() const { return QString::number(cliente_.tipo); }
    QString getNombreCliente() const { return cliente_.nombre; }

    // Arms the reader: opened and claimed once per load.
    void ActivarLector();
    // Records the dialog's customer in Clientes.
    void GuardarCliente();

    QLabel* txtMensaje;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    TextBox* txtPassword;       // below the visible area, where a wedge reader types
    QPushButton* cmdConvertir;  // below the visible area, the default button (Enter)
    std::unique_ptr<CardReader> MSRLectorSerial;

protected:
    void onActivate() override;
    void onUnload() override;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdConvertir_Click();
    void esperarOtraTarjeta(const QString& aviso);

    bool MbValido = false;
    bool MbOnLine = true;
    ClienteDeTarjeta cliente_;
};
