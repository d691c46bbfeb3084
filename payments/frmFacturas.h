#pragma once

// The invoice screen "Factura": a modal dialog for one account of an order
// that shows a customer's tax data (key, tax number, business name, three
// address lines), finds a customer by key or tax number, edits the texts on
// the on-screen keyboard, records them as a new customer or as corrections
// of the one shown, and prints the account's invoice with them on the
// terminal's invoice printer. The opener sets the account, then exec()s it.

#include "core/Form.h"
#include "payments/ClientesFactura.h"
#include "platform/CtlSpooler.h"

#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

class TextBox;

class frmFacturas : public Form<QDialog> {
    Q_OBJECT

public:
    explicit frmFacturas(QWidget* parent = nullptr);

    // The account to invoice.
    void Id_Comanda(qint32 comanda) { comanda_ = comanda; }
    void Control(qint16 control) { control_ = control; }
    void Num_Cuenta(qint16 cuenta) { cuenta_ = cuenta; }
    // Whether "Guardar Cambios" was pressed since the screen loaded (or since "Cancelar").
    bool getCancelado() const { return MbGuardado; }

    // Shows the customer whose tax number holds `rfc` (the highest key of
    // several), or with an empty text the customer of key `clave`; a search
    // that finds nobody changes nothing and says nothing.
    void BuscarCliente(qint64 clave, const QString& rfc);

    QGroupBox* frmDatos;  // "Datos del Cliente:"
    TextBox* txtCliente;
    TextBox* txtRFC;
    QPlainTextEdit* txtRazon;
    TextBox* txtDir1;
    TextBox* txtDir2;
    TextBox* txtDir3;
    QPushButton* cmdFindCliente;
    QPushButton* cmdFindRFC;
    QPushButton* cmdEditRFC;
    QPushButton* cmdEditRazon;
    QPushButton* cmdEditDir1;
    QPushButton* cmdEditDir2;
    QPushButton* cmdEditDir3;
    QWidget* frmBotonesAcciones;
    QPushButton* cmdNuevo;
    QPushButton* cmdAceptar;
    QPushButton* cmdPrint;
    QPushButton* cmdCancelar;
    ::CtlSpooler CtlSpooler;

private:
    void mostrar(const DatosFiscales& cliente);
    DatosFiscales enPantalla() const;
    // The keyboard's text, at most `largo` characters; empty when cancelled.
    static QString teclear(const QString& titulo, int largo);
    void cmdFindCliente_Click();
    void cmdFindRFC_Click();
    void cmdNuevo_Click();
    void cmdAceptar_Click();
    void cmdPrint_Click();

    qint32 comanda_ = 0;
    qint16 control_ = 0;
    qint16 cuenta_ = 0;
    bool MbGuardado = false;
    bool MbNuevo = false;  // "Nuevo Cliente" pressed: the next save records a new customer
};
