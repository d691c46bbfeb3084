#pragma once

// Screens that a library opens but a library above it owns.
//
// A library never includes a header of one above it, yet the access screen
// opens the open-tables screen, the open-tables screen opens the order screen,
// and most screens open the utilities menu. Such a call goes through a slot
// declared here, in namespace `pantallas`:
//
//   - an action with arguments: Ranura<void(qint32, qint16)> abrirCaja;
//   - a screen handled member by member: Ranura<PantallaComanda&()> comanda,
//     where PantallaComanda (declared in this folder) lists the members that
//     the lower screens use, and the owner's form implements it.
//
// The owning library fills its slots in one function of its own,
// Registrar<Library>() (for example RegistrarPantallasComanda() in order/),
// which main() calls at program start; tests of a lower library fill a slot
// with a stand-in of their own, tests of the owner call its Registrar.

#include <QtGlobal>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

// What every slot shares: the list of them all, to empty them at once.
class RanuraVaciable {
public:
    // Empties every slot, as a process has them before any Registrar.
    static void vaciarTodas()
    {
        for (RanuraVaciable* ranura : todas())
            ranura->vaciar();
    }

protected:
    RanuraVaciable() { todas().push_back(this); }
    ~RanuraVaciable() { std::erase(todas(), this); }
    RanuraVaciable(const RanuraVaciable&) = delete;
    RanuraVaciable& operator=(const RanuraVaciable&) = delete;
    virtual void vaciar() = 0;

private:
    static std::vector<RanuraVaciable*>& todas()
    {
        static std::vector<RanuraVaciable*> lista;
        return lista;
    }
};

template <class Signature>
class Ranura;

template <class R, class... Args>
class Ranura<R(Args...)> : public RanuraVaciable {
public:
    void registrar(std::function<R(Args...)> destino) { destino_ = std::move(destino); }
    bool registrada() const { return static_cast<bool>(destino_); }

    // Calling a slot that nobody filled is a fault of the program's wiring.
    R operator()(Args... args) const
    {
        if (!destino_)
            throw std::logic_error("Pantalla sin registrar");
        return destino_(std::forward<Args>(args)...);
    }

private:
    void vaciar() override { destino_ = nullptr; }

    std::function<R(Args...)> destino_;
};

class CtlSpooler;
struct ClaveCuenta;
class PantallaClientes;
class PantallaComanda;
class PantallaMesasAbiertas;
class PantallaVerComandaC;

namespace pantallas {

// Slots, one line each, grouped by the library that owns the screen. A slot
// that gives a screen loads it when it is not loaded.

// tables/
inline Ranura<PantallaMesasAbiertas&()> mesasAbiertas;

// order/
inline Ranura<PantallaComanda&()> comanda;

// tickets/: the bill of an account on this terminal's ticket printer, through
// the screen's print queue (the account, with payments, counted in the
// account's prints); true once printed.
inline Ranura<bool(CtlSpooler&, const ClaveCuenta&, bool, bool)> imprimirCuenta;

// payments/: the cashier for one account (order, control, account), modal.
inline Ranura<void(qint32, qint16, qint16)> abrirCaja;

// loyalty/
inline Ranura<PantallaClientes&()> clientes;
inline Ranura<void()> descargarClientes;  // unloads the customer screen when it is loaded
inline Ranura<PantallaVerComandaC&()> verComandaC;
// The customer-card dialog, modal: the key of the card's customer, 0 for none.
inline Ranura<double()> validaCliente;

// manager/: shows the utilities menu without waiting.
inline Ranura<void()> funciones;

} // namespace pantallas
