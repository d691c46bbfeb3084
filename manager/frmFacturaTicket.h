#pragma once

// "Busqueda de Ticket para facturar": a modal search for a ticket to invoice
// by folio or code, of which only the entry of the two values works, each on
// the decimal keypad. The search buttons and the four invoice buttons do
// nothing, the date and amount stay empty, and it touches neither the
// database nor a printer. Only its close box closes it.

#include "core/Form.h"

#include <QDialog>
#include <QPushButton>

class TextBox;

class frmFacturaTicket : public Form<QDialog> {
    Q_OBJECT

public:
    explicit frmFacturaTicket(QWidget* parent = nullptr);

    TextBox* txtFolio;
    TextBox* txtCodigo;
    TextBox* Text1;  // "Fecha:", disabled and locked
    TextBox* Text2;  // "Monto:", disabled
    QPushButton* cmdKeytel;
    QPushButton* cmdBuscaFolio;
    QPushButton* Command1;
    QPushButton* cmdBuscaCodigo;
    QPushButton* cmdUnaFactura;
    QPushButton* cmdVariasFacturas;
    QPushButton* cmdImprimirFactura;
    QPushButton* cmdCancelaFactura;
};
