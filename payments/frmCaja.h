#pragma once

// The cashier screen for one account of an order. Its three numbers are set
// one by one; the account loads once all three are set (not 0). Each
// payment type touched opens the payment keypad, whose payment joins the
// grid and the running totals; "Borrar" takes a new payment or tip off
// again. "Aceptar" records the new payments, may close the table (with
// nothing new too, once the order's payments cover it) and leaves through
// the order screen's "Lista mesas"; when the order no longer owes what the
// screen loaded, nothing is recorded or closed and the account loads again. "Cancelar" (also Esc) and the
// close box leave it with nothing written; only a change of the guest count
// is written at once.

#include "core/Form.h"
#include "payments/PagosCaja.h"
#include "payments/RevisionCierre.h"
#include "payments/VistaDePagos.h"
#include "platform/CtlSpooler.h"
#include "platform/Currency.h"
#include "platform/Grid.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class frmCaja : public Form<QDialog> {
    Q_OBJECT

public:
    // Loads the payment types: a failure (already reported) throws db::DbError.
    explicit frmCaja(QWidget* parent = nullptr);

    // Write-only properties: each stores its number and loads the account
    // when all three are set (none is 0). Loading failures (already
    // reported) are thrown to the caller as db::DbError; nothing partly
    // loaded is shown.
    void Numero_Comanda(qint32 comanda);
    void Numero_Control(qint16 control);
    void Numero_Cuenta(qint16 cuenta);

    // Disables (or enables again) what records or changes payments.
    void Bloquear(bool bloquear);
    // Shows the invoice screen for this account modally (frmCajaFactura.cpp);
    // nothing on the screen calls it.
    void AbrirFactura();

    // The account's amounts and payments, recorded and new; 0 due without a Cuenta row.
    const PagosDeCaja& Pagos() const { return pagos_; }

    // Payments: 1 label, 2 amount, 3 type key, 4 class, 5 reference (3 to 5 hidden).
    Grid* fpsComanda;
    // Totals: "Pago", "Propina", "Cambio" in column 1, values in 2;
    // "Subtotal", "Impuesto", "Total" in column 3, values in 4.
    Grid* sprTotal;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QWidget* frmBotonesAcciones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdBorrar;
    QWidget* fraFormasPago;
    // Three types to a row: a button cell with the name, then its key and class (hidden).
    Grid* sprBotones;
    QWidget* FraBotones;
    QPushButton* CmdMasBotones;
    QPushButton* CmdMenosBotones;
    QLabel* Label1;
    QLabel* lblHuespedes;
    CtlSpooler CtlSpooler1;  // the receipts

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CargarTipos();
    void CargarSiCompleta();
    void CargarCuenta();
    // Touching a cell of the type grid: a type's button opens the keypad for
    // the type its cells hold.
    void TocarTipo(int col, int row);
    void cmdAceptar_Click();
    // When the order's payments cover it: asks "¿Cerrar la mesa?" and on
    // "Si" prints the receipts and closes the order. False when the screen
    // stays: the account changed meanwhile (told, loaded again).
    bool PreguntarCierre(bool pagoNuevo);
    // The account changed since it was loaded: told, with what became of
    // this visit's payments, and loaded again.
    void CuentaCambiada(const QString& queQuedo);
    // Hidden, the order screen's "Lista mesas" pressed, unloaded.
    void Salir();
    void cmdBorrar_Click();
    void lblHuespedes_Click();
    // The guest label read again and the focus on "Aceptar", at every
    // activation and after each keypad closes.
    void Activar();

    qint32 comanda_ = 0;
    qint16 control_ = 0;
    qint16 cuenta_ = 0;
    PagosDeCaja pagos_;
    VistaDePagos vista_;
    DeudaDeComanda deuda_;     // what the order owed as loaded, or after this screen's recording
};
