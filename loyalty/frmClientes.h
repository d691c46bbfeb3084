#pragma once

// The customer screen "Alta y Busqueda de Clientes": a modal dialog that
// records or finds a customer. It only hides itself when left, so it keeps
// its customer for the next use until something clears it.

#include "core/Form.h"
#include "core/PantallaClientes.h"

#include <QDialog>
#include <QPushButton>

class frmClientes : public Form<QDialog>, public PantallaClientes {
    Q_OBJECT

public:
    explicit frmClientes(QWidget* parent = nullptr);

    void limpiar() override;
    // Shows that customer, who stays the chosen one unless the screen records
    // or finds another.
    void setCveCliente(double clave) override;
    double getCveCliente() const override { return MdCveCliente; }
    void mostrarModal() override;

    QPushButton* cmdCancelar;

private:
    double MdCveCliente = 0;
};
