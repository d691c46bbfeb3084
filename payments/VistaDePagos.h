#pragma once

// The cashier's grids as the view of its payments: fpsComanda shows the
// amount due, each recorded payment (its name, amount and "Propina" rows,
// blue) and each new one (its name row with the hidden type, class and
// reference, its amount row, its "PROPINA" row); sprTotal the sums. After
// each change only the new payments from the one changed are drawn again.

#include "payments/PagosCaja.h"
#include "platform/GridTextWidths.h"

#include <optional>

class Grid;

class VistaDePagos {
public:
    // Payments: 1 label, 2 amount, 3 type key, 4 class, 5 reference (3 to 5 hidden).
    enum Columna : int { kEtiqueta = 1, kMonto, kTipo, kClase, kReferencia };

    // Gives fpsComanda its columns; sprTotal keeps its own design, its
    // amounts in smaller letters where they would not read whole.
    VistaDePagos(Grid* pagos, Grid* totales, PagosDeCaja& modelo);

    // Draws everything anew.
    void mostrar();

    // The new payment a row shows, and whether the row is its tip; none
    // outside the new payments.
    struct Renglon {
        int pago = 0;
        bool propina = false;
    };
    std::optional<Renglon> renglon(int fila) const;

private:
    void mostrar(const PagosDeCaja::Cambio& cambio);
    // The first row of new payment `pago` (or past the last).
    int primeraFila(int pago) const;
    int filasDe(const PagoNuevo& pago, bool abierto) const;
    int agregarFila(const QString& etiqueta, const QString& monto);
    // Fits the columns; the rows from `desde` on, written anew, take the
    // height their texts need, every row does when the labels' width changes.
    void acomodarColumnas(int desde);
    void dibujarCuenta();
    // Writes the rows of the new payments from `desde` on; their first row.
    int dibujarNuevos(int desde);
    void dibujarSumas();

    Grid* pagos_;
    Grid* totales_;
    PagosDeCaja& modelo_;
    GridTextWidths montos_;  // the amounts' widths, row by row
    int primeraNueva_ = 1;   // the row of the first new payment
};
