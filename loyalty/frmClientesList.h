#pragma once

// "Clientes": the pick list behind the customer screen's searches. busqueda
// runs one pattern search chosen by the box it is given and keeps the
// result; each activation of the window shows the next 50 of its rows.
// "Aceptar" picks the touched row (row 1 when none was), "Cancelar" none.

#include "core/Form.h"
#include "engine/Database.h"

#include <QDialog>
#include <QPushButton>

#include <memory>

class Grid;
class TextBox;

// The search of the box named `caja` (txttel, txtnombre, txtapellidos,
// txtrfc, txtrazon) for `texto`, its wildcards kept; empty for another box.
QString SentenciaBusquedaClientes(const QString& caja, const QString& texto);

class frmClientesList : public Form<QDialog> {
    Q_OBJECT

public:
    explicit frmClientesList(QWidget* parent = nullptr);

    // Searches the box's text, clears the customer screen that holds the box
    // but for that text, and answers whether any customer matches.
    bool busqueda(TextBox* caja);
    double getCveCliente() const { return clave_; }
    double getNumTarjeta() const { return tarjeta_; }

    Grid* fpsClientes;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    void onActivate() override;

private:
    void llenar();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QString sentencia_;
    std::unique_ptr<db::Recordset> resultado_;
    double clave_ = 0;
    double tarjeta_ = 0;
};
