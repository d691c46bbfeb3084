#pragma once

// The payment keypad: one payment's amount, tip and reference, typed into
// an entry and put into each field by its key. The cashier screen sets what
// is still to pay, shows it with exec() and, when it was accepted, reads the
// amount, tip and reference texts. Esc and the close box press "Cancelar".

#include "core/RelojInactividad.h"
#include "core/Teclado.h"
#include "platform/Currency.h"
#include "platform/TextBox.h"

#include <QPushButton>

#include <map>

class FrmTecladoPago : public Teclado {
    Q_OBJECT
public:
    explicit FrmTecladoPago(QWidget* parent = nullptr);

    // Input: what is still to pay ("POR PAGAR"); the amount and total start
    // at it, or at 0.00 when it is negative.
    void PorPagar(Currency resta);

    // Results: the amounts of txtCuenta and txtPropina; the reference is the text of txtReferencia.
    Currency Monto() const;
    Currency Propina() const;

    TextBox* txtPantalla;    // the entry: digits and at most one point, 10 characters at most
    TextBox* txtXPagar;
    TextBox* txtCuenta;
    TextBox* txtPropina;
    TextBox* txtTotal;
    TextBox* txtReferencia;  // empty until "Referencia" is pressed
    std::map<int, QPushButton*> cmdDigito;  // 0-9 the digits, 10 "Borrar", 11 "<---", 12 "."
    QPushButton* cmdCuenta;
    QPushButton* cmdPropina;
    QPushButton* cmdReferencia;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    void onActivate() override;
    bool onQueryUnload(UnloadMode mode) override;

private:
    void pulsar(int tecla);
    // The entry as an amount ("0.00" when empty) into `campo`, the total
    // redrawn and the entry emptied.
    void ponerMonto(TextBox* campo);
    void ponerReferencia();
};
