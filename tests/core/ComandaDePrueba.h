#pragma once

// The order screen as the access and table screens see it: it notes what
// was asked of it, in order, with the values given. Its DatosEmpleado can be
// made to fail a number of times.

#include "core/PantallaComanda.h"
#include "engine/Database.h"

#include <QStringList>

class ComandaDePrueba : public PantallaComanda {
public:
    void NumCuenta(qint32 cuenta) override { pedidos << "NumCuenta " + QString::number(cuenta); }
    void IDComanda(qint32 comanda) override { pedidos << "IDComanda " + QString::number(comanda); }
    void Control(qint16 control) override { pedidos << "Control " + QString::number(control); }
    void Tipo(const QString& tipo) override { pedidos << "Tipo " + tipo; }
    void setTipo(const QString& tipo) override { pedidos << "setTipo " + tipo; }
    void getCliente(qint16 cliente) override { pedidos << "getCliente " + QString::number(cliente); }
    void DatosEmpleado() override
    {
        pedidos << "DatosEmpleado";
        if (fallasDeDatosEmpleado > 0) {
            --fallasDeDatosEmpleado;
            throw db::DbError(db::kGeneralFailure, "Sin permisos");
        }
    }
    void DatosCliente() override { pedidos << "DatosCliente"; }
    void MostrarProductosComandaActual() override { pedidos << "MostrarProductosComandaActual"; }
    void Pagar() override { pedidos << "Pagar"; }
    void mostrar() override { pedidos << "mostrar"; }
    void HabilitarOtrasCuentas() override { pedidos << "HabilitarOtrasCuentas"; }

    int fallasDeDatosEmpleado = 0;
    QStringList pedidos;
};
