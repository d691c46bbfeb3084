#pragma once

// The customer screen "Alta y Busqueda de Clientes": a modal dialog that
// records or finds a customer. Its boxes are filled through on-screen
// keyboards and keypads; five of them search the customers (frmClientesList).
// "Aceptar" records the boxes: a correction of the customer shown, or a new
// customer when none is current. It only hides itself when left, so it keeps
// its customer for the next use until something clears it.

#include "core/Form.h"
#include "core/PantallaClientes.h"
#include "loyalty/clsCliente.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

class TextBox;

class frmClientes : public Form<QDialog>, public PantallaClientes {
    Q_OBJECT

public:
    explicit frmClientes(QWidget* parent = nullptr);

    // Empties the boxes and "Activo": no customer, no card.
    void limpiar() override;
    // Shows that customer and makes it the current one, with its card number.
    void setCveCliente(double clave) override;
    double getCveCliente() const override { return MdCveCliente; }
    double getNumTarjeta() const { return MdNumTarjeta; }
    void mostrarModal() override;
    // Fills the boxes with that customer's stored data; key 0 empties them.
    void LlenarForma(double numTarjeta, double clave);
    // The surnames typed on the keyboard, without handing it the box's text.
    void TecladoApellidos();

    TextBox* txttel;
    TextBox* txtnombre;
    TextBox* txtapellidos;
    TextBox* txtdir1;
    TextBox* txtdir2;
    TextBox* txtdir3;
    TextBox* txtcp;
    TextBox* txtrfc;
    TextBox* txtrazon;
    TextBox* txtcumple;
    TextBox* txtcorreo;
    QCheckBox* chkActivo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

private:
    enum class Entrada { Letras, Numeros };  // the keyboard, the numeric keypad
    TextBox* agregarCampo(int renglon, const QString& etiqueta, const char* caja, int largo, const char* boton,
                          Entrada entrada, const char* busqueda);
    void teclear(TextBox* caja, Entrada entrada, const QString& titulo, bool entregarTexto = true);
    void buscar(TextBox* caja);
    void cmdAceptar_Click();

    double MdCveCliente = 0;
    double MdNumTarjeta = 0;
    clsCliente MoCliente;  // the customer LlenarForma loaded last: what an update changes
};
