// The cashier's grids drawn change by change: after each change they show
// what a whole new drawing of the same payments shows, the payments' columns
// as wide and their rows as high.

#include "payments/PagosCaja.h"
#include "payments/VistaDePagos.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include "TextosDeGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

Currency pesos(double monto)
{
    return Currency::fromDouble(monto);
}

// A bill of 1000 with 300 recorded, so 700 due; faltaImpuesto is the one difference between the
// accounts loaded at the first and the last step of the change-by-change test.
CuentaEnCaja cuenta(bool faltaImpuesto)
{
    CuentaEnCaja cuenta;
    cuenta.monto = pesos(1000);
    cuenta.pagado = pesos(300);
    cuenta.porcentaje = 0.16;
    cuenta.faltaImpuesto = faltaImpuesto;
    cuenta.pagos = {{"Efectivo", pesos(200), Currency()}, {"Tarjeta", pesos(100), pesos(25.5)}};
    return cuenta;
}

// As large as the cashier's: a long name wraps, and a few payments bring the scroll bar.
struct Grids {
    std::unique_ptr<Grid> pagos = std::make_unique<Grid>();
    std::unique_ptr<Grid> totales = std::make_unique<Grid>();
    Grids()
    {
        // The payments grid gets the cashier's size, converted from twips, so long names wrap and
        // the scroll bar appears as on screen; the totals grid is fixed at four columns by three
        // rows.
        pagos->resize(twips::toPixels(4260), twips::toPixels(2880));
        totales->setMaxCols(4);
        totales->setMaxRows(3);
    }
};

// Where two grids differ, cell by cell; empty when they show the same.
QString diferencia(const char* cual, const Grid& dibujado, const Grid& entero)
{
    // Row counts are checked first because the cell loops run over the whole drawing's rows and
    // columns; only the first difference found is reported.
    if (dibujado.maxRows() != entero.maxRows())
        return QStringLiteral("%1: rows %2, drawn whole %3").arg(cual).arg(dibujado.maxRows()).arg(entero.maxRows());
    for (int columna = 1; columna <= entero.maxCols(); ++columna)
        if (dibujado.colWidth(columna) != entero.colWidth(columna))
            return QStringLiteral("%1 column %2: %3 twips wide, drawn whole %4")
                .arg(cual)
                .arg(columna)
                .arg(dibujado.colWidth(columna))
                .arg(entero.colWidth(columna));
    for (int renglon = 1; renglon <= entero.maxRows(); ++renglon) {
        if (dibujado.rowHeight(renglon) != entero.rowHeight(renglon))
            return QStringLiteral("%1 row %2: %3 twips high, drawn whole %4")
                .arg(cual)
                .arg(renglon)
                .arg(dibujado.rowHeight(renglon))
                .arg(entero.rowHeight(renglon));
        for (int columna = 1; columna <= entero.maxCols(); ++columna) {
            const QString celda = QStringLiteral("%1 %2,%3: ").arg(cual).arg(columna).arg(renglon);
            if (dibujado.text(columna, renglon) != entero.text(columna, renglon))
                return celda + QStringLiteral("\"%1\", drawn whole \"%2\"")
                                   .arg(dibujado.text(columna, renglon), entero.text(columna, renglon));
            if (dibujado.foreColor(columna, renglon) != entero.foreColor(columna, renglon))
                return celda + QStringLiteral("colour %1, drawn whole %2")
                                   .arg(dibujado.foreColor(columna, renglon).name(),
                                        entero.foreColor(columna, renglon).name());
        }
    }
    return {};
}

std::string comoDibujadoEntero(const Grids& dibujado, const PagosDeCaja& pagos)
{
    // The same payments drawn all at once on fresh grids of the same size are the reference that
    // the grids drawn change by change must match.
    PagosDeCaja copia = pagos;
    const Grids entero;
    VistaDePagos vista(entero.pagos.get(), entero.totales.get(), copia);
    vista.mostrar();
    return (diferencia("fpsComanda", *dibujado.pagos, *entero.pagos)
            + diferencia("sprTotal", *dibujado.totales, *entero.totales))
        .toStdString();
}

} // namespace

// The view follows each change made to pagos, and after every step the grids must equal a whole
// drawing. Traced: the account leaves 700 due; once the card is taken off, cash of 1250.5 and a
// cheque of 10 tender 1260.5, so taking the change leaves the cash at 690. The last steps add
// payments at indexes 1 and 2 and remove index 1 twice, so each one leaves in turn.
TEST(VistaDePagos, EachChangeDrawnAloneLeavesTheGridsAsADrawingOfEveryPayment)
{
    const Grids grids;
    PagosDeCaja pagos;
    VistaDePagos vista(grids.pagos.get(), grids.totales.get(), pagos);
    const struct {
        const char* caso;
        std::function<void()> cambio;
    } pasos[] = {
        {"an account loaded", [&] { pagos.cargar(cuenta(true)); }},
        {"a type touched", [&] { pagos.abrir(2, "Tarjeta", "T"); }},
        {"its keypad accepted with a tip", [&] { pagos.completar(pesos(300), pesos(20), "11"); }},
        {"a type touched again", [&] { pagos.abrir(3, "Vales", "V"); }},
        {"its keypad cancelled", [&] { pagos.descartar(); }},
        {"cash", [&] {
             pagos.abrir(1, "Efectivo", "E");
             pagos.completar(pesos(1250.5), Currency(), {});
         }},
        {"a cheque", [&] {
             pagos.abrir(7, "Cheque", "C");
             pagos.completar(pesos(10), pesos(1), "0");
         }},
        {"the first tip taken off", [&] { pagos.quitarPropina(0); }},
        {"the first payment taken off", [&] { pagos.quitar(0); }},
        {"the change taken", [&] { pagos.tomarCambio(); }},
        {"the last payment taken off", [&] { pagos.quitar(1); }},
        {"a long name, wrapped", [&] {
             pagos.abrir(4, "Transferencia bancaria internacional", "T");
             pagos.completar(pesos(10), Currency(), "1");
         }},
        {"an amount wider than its column, the names narrower", [&] {
             pagos.abrir(2, "Tarjeta", "T");
             // This amount is wider than its column while the name is short; removing it two steps
             // later must bring the widths back to a whole drawing's.
             pagos.completar(pesos(999999999999.99), pesos(1), "2");
         }},
        {"the long name taken off", [&] { pagos.quitar(1); }},
        {"the wide amount taken off", [&] { pagos.quitar(1); }},
        {"another account loaded", [&] { pagos.cargar(cuenta(false)); }},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.caso);
        paso.cambio();
        EXPECT_EQ(comoDibujadoEntero(grids, pagos), "");
    }
}

// Grid rows start at 1: row 1 shows the amount due, and rows 2 to 6 show the two recorded payments
// and the card's tip, none of which leads to a payment. Rows 7 to 9 are new payment 0, the card,
// with row 9 its tip; rows 10 and 11 are the cash. Row 0 and row 12, one past the end, give
// nothing.
TEST(VistaDePagos, EachRowOfANewPaymentLeadsToItAndItsTipRowToTheTip)
{
    const Grids grids;
    PagosDeCaja pagos;
    VistaDePagos vista(grids.pagos.get(), grids.totales.get(), pagos);
    pagos.cargar(cuenta(false));
    pagos.abrir(2, "Tarjeta", "T");
    pagos.completar(pesos(300), pesos(20), "11");
    pagos.abrir(1, "Efectivo", "E");
    pagos.completar(pesos(100), Currency(), {});
    // Amounts of new payments show no currency sign, and their name row carries the type id, class
    // and reference in columns 3 to 5.
    ASSERT_EQ(RenglonesDeGrid(grids.pagos.get()),
              (QStringList{"MONTO CUENTA|700.00|||", "Efectivo||||", "|$200.00|||", "Tarjeta||||",
                           "|$100.00|||", "Propina|$25.50|||", "Tarjeta||2|T|11", "|300.00|||",
                           "PROPINA|20.00|||", "Efectivo||1|E|", "|100.00|||"}));
    QStringList leidos;
    // Reads one row before the first and one past the last, so both ends are checked.
    for (int fila = 0; fila <= grids.pagos->maxRows() + 1; ++fila) {
        const std::optional<VistaDePagos::Renglon> renglon = vista.renglon(fila);
        leidos << (renglon ? QStringLiteral("%1%2").arg(renglon->pago).arg(renglon->propina ? "P" : "") : "-");
    }
    EXPECT_EQ(leidos, (QStringList{"-", "-", "-", "-", "-", "-", "-", "0", "0", "0P", "1", "1", "-"}));
}
