#pragma once

// The payments of the account on the cashier screen: the recorded ones as
// loaded and the new ones as typed, with the sums the totals panel shows;
// the grids fpsComanda and sprTotal only show them (VistaDePagos).

#include "payments/CargaCaja.h"
#include "payments/TotalesCaja.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A new payment as typed on the keypad.
struct PagoNuevo {
    qint32 tipo = 0;  // ID_Tipo_Pago
    QString nombre;
    QString clase;    // "E" cash
    Currency monto;
    Currency propina;
    QString referencia;
};

class PagosDeCaja {
public:
    // The account as loaded: what it owes, its rate, its recorded payments;
    // no new payment.
    void cargar(const CuentaEnCaja& cuenta);

    Currency monto() const { return monto_; }  // the account's total rounded
    Currency resta() const { return resta_; }  // still due when loaded
    double porcentaje() const { return porcentaje_; }
    bool faltaImpuesto() const { return faltaImpuesto_; }
    const QList<PagoRegistrado>& registrados() const { return registrados_; }
    const QList<PagoNuevo>& nuevos() const { return nuevos_; }

    // A type touched: its payment shows, without amounts, while its keypad
    // is open; then it is completed with what the keypad took, or dropped.
    void abrir(qint32 tipo, const QString& nombre, const QString& clase);
    bool abierto() const { return abierto_; }
    void completar(Currency monto, Currency propina, const QString& referencia);
    void descartar();

    // A new payment taken off whole, or only its tip.
    void quitar(int pago);
    void quitarPropina(int pago);

    // What was tendered: the new amounts, tips excluded, the change taken
    // out of the cash still in them.
    Currency pagos() const;
    Currency propinas() const;
    // Whether a payment was entered or taken off since the load: until then
    // the panel shows the account's split and no sums.
    bool sumado() const { return sumado_; }
    // What the tendered amount covers, the change and the split of the covered part.
    TotalesCaja totales() const;
    // The account's whole total split, as shown when loaded.
    Desglose desgloseDeLaCuenta() const;

    // The new payments as they are recorded: the change out of the first
    // cash payment; none when change is due and no payment is cash.
    std::optional<QList<PagoNuevo>> aRegistrar() const;
    // Once recorded: the first cash payment shows what it kept.
    void tomarCambio();

    // What a change touched, for the view to draw only that.
    struct Cambio {
        bool todo = false;     // another load
        int desde = 0;         // the first new payment whose rows changed
        bool sumas = false;    // the panel's sums changed
    };
    void alCambiar(std::function<void(const Cambio&)> aviso) { aviso_ = std::move(aviso); }

private:
    // The first cash payment; -1 when there is none.
    int primerEfectivo() const;
    void avisar(const Cambio& cambio);

    Currency monto_;
    Currency resta_;
    double porcentaje_ = 0;
    bool faltaImpuesto_ = false;
    QList<PagoRegistrado> registrados_;
    QList<PagoNuevo> nuevos_;
    bool abierto_ = false;
    bool sumado_ = false;
    Currency cambioTomado_;
    std::function<void(const Cambio&)> aviso_;
};
