#pragma once

// What the screens of tables, accounts and sign-in do with the order screen,
// which a library above theirs owns. The members keep the screen's names;
// callers set the properties in the order their steps give.

#include <QString>
#include <QtGlobal>

class PantallaComanda {
public:
    virtual void NumCuenta(qint32 cuenta) = 0;  // kept as a 16-bit number
    virtual void IDComanda(qint32 comanda) = 0;
    virtual void Control(qint16 control) = 0;
    virtual void Tipo(const QString& tipo) = 0;
    virtual void setTipo(const QString& tipo) = 0;
    virtual void getCliente(qint16 cliente) = 0;  // despite its name, sets the customer key
    virtual void DatosEmpleado() = 0;
    virtual void DatosCliente() = 0;
    virtual void MostrarProductosComandaActual() = 0;
    virtual void Pagar() = 0;
    // Shows the screen without waiting and brings it to the front.
    virtual void mostrar() = 0;
    // Enables its "Ver cuentas" button.
    virtual void HabilitarOtrasCuentas() = 0;

protected:
    ~PantallaComanda() = default;
};
