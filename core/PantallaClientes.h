#pragma once

// What the order screen does with the customer screen, which a library above
// it owns: preset it, show it modally, read the chosen customer back.
class PantallaClientes {
public:
    // Empties the screen: no customer.
    virtual void limpiar() = 0;
    // Shows that customer.
    virtual void setCveCliente(double clave) = 0;
    // The customer chosen; 0 for none.
    virtual double getCveCliente() const = 0;
    // Shows the screen and returns when it hides itself.
    virtual void mostrarModal() = 0;

protected:
    ~PantallaClientes() = default;
};
