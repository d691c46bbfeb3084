/*
 * Keeps the cashier's payment state. cargar takes an account's amount, its still-due balance, its
 * rate and its recorded payments. abrir, completar, descartar, quitar and quitarPropina edit the
 * list of new payments. Each edit goes out through avisar, saying from which payment the rows
 * changed and whether the sums did, so a listener redraws only that part. Sums and totals are
 * worked out on demand from that list plus cambioTomado_, the change that tomarCambio took out of
 * the first cash payment after recording.
 */
#include "payments/PagosCaja.h"

void PagosDeCaja::cargar(const CuentaEnCaja& cuenta)
{
    monto_ = cuenta.monto;
    // This is what the account still owed when loaded: an amount of 500 with 200 already paid
    // gives 300.
    resta_ = cuenta.monto - cuenta.pagado;
    porcentaje_ = cuenta.porcentaje;
    faltaImpuesto_ = cuenta.faltaImpuesto;
    registrados_ = cuenta.pagos;
    nuevos_.clear();
    abierto_ = false;
    sumado_ = false;
    // Reset so that pagos() and the change start from the new list alone.
    cambioTomado_ = Currency();
    avisar({.todo = true});
}

void PagosDeCaja::abrir(qint32 tipo, const QString& nombre, const QString& clase)
{
    PagoNuevo pago;
    pago.tipo = tipo;
    pago.nombre = nombre;
    pago.clase = clase;
    nuevos_.append(pago);
    abierto_ = true;
    avisar({.desde = int(nuevos_.size()) - 1});
}

void PagosDeCaja::completar(Currency monto, Currency propina, const QString& referencia)
{
    // Expects abrir to have appended the payment being completed as the last one.
    PagoNuevo& pago = nuevos_.last();
    pago.monto = monto;
    pago.propina = propina;
    pago.referencia = referencia;
    abierto_ = false;
    sumado_ = true;
    avisar({.desde = int(nuevos_.size()) - 1, .sumas = true});
}

void PagosDeCaja::descartar()
{
    nuevos_.removeLast();
    abierto_ = false;
    // After the removal the size equals the dropped payment's index, so rows are redrawn from
    // there.
    avisar({.desde = int(nuevos_.size())});
}

void PagosDeCaja::quitar(int pago)
{
    nuevos_.removeAt(pago);
    sumado_ = true;
    avisar({.desde = pago, .sumas = true});
}

void PagosDeCaja::quitarPropina(int pago)
{
    nuevos_[pago].propina = Currency();
    sumado_ = true;
    avisar({.desde = pago, .sumas = true});
}

Currency PagosDeCaja::pagos() const
{
    // Starting from the change already taken keeps the tendered sum the same after tomarCambio
    // lowers a cash amount by it. For example, 350 in cash against 300 due becomes 300 plus 50
    // taken, still 350.
    Currency suma = cambioTomado_;
    for (const PagoNuevo& pago : nuevos_)
        suma += pago.monto;
    return suma;
}

Currency PagosDeCaja::propinas() const
{
    Currency suma;
    for (const PagoNuevo& pago : nuevos_)
        suma += pago.propina;
    return suma;
}

TotalesCaja PagosDeCaja::totales() const
{
    return TotalesDePagos(monto_, resta_, pagos(), porcentaje_);
}

Desglose PagosDeCaja::desgloseDeLaCuenta() const
{
    return DesgloseDe(monto_, porcentaje_);
}

int PagosDeCaja::primerEfectivo() const
{
    for (int pago = 0; pago < nuevos_.size(); ++pago)
        if (nuevos_[pago].clase == QLatin1String("E"))
            return pago;
    return -1;
}

std::optional<QList<PagoNuevo>> PagosDeCaja::aRegistrar() const
{
    QList<PagoNuevo> pagos = nuevos_;
    // Only change not yet taken counts here; after tomarCambio this is zero and the copy is
    // returned as it stands.
    const Currency cambio = totales().cambio - cambioTomado_;
    if (cambio > Currency()) {
        const int efectivo = primerEfectivo();
        if (efectivo < 0)
            return std::nullopt;
        pagos[efectivo].monto -= cambio;
    }
    return pagos;
}

void PagosDeCaja::tomarCambio()
{
    // A second call finds the change already taken and returns without touching anything.
    const Currency cambio = totales().cambio - cambioTomado_;
    const int efectivo = primerEfectivo();
    if (cambio <= Currency() || efectivo < 0)
        return;
    nuevos_[efectivo].monto -= cambio;
    cambioTomado_ += cambio;
    avisar({.desde = efectivo});
}

void PagosDeCaja::avisar(const Cambio& cambio)
{
    if (aviso_)
        aviso_(cambio);
}
