/*
 * Draws the payment state onto two grids and keeps them in step with it. The constructor
 * subscribes mostrar to the model's change notices. Each notice redraws either everything (account
 * rows, new payments, sums) or only the new payments from the changed index, then refits the
 * amount column, the label width and the row heights. Rows follow a fixed layout: one row for the
 * amount due, then each recorded payment, then each new payment. A new payment takes a name row,
 * an amount row and an optional tip row; the last one is only a name row while its keypad is open.
 */
#include "payments/VistaDePagos.h"

#include "core/Variante.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <algorithm>

namespace {

constexpr int kAnchoMonto = 1800;  // twips
// Leaves one pixel under the text so that the row's grid line does not cover it.
constexpr int kLineaDeGrid = twips::kPerPixel;  // taken from the row's foot

const QColor kAzul(0, 0, 255);
const QColor kRojo(255, 0, 0);

const QString kMontoCuenta = QStringLiteral("MONTO CUENTA");
const QString kPropinaNueva = QStringLiteral("PROPINA");
const QString kPropinaRegistrada = QStringLiteral("Propina");

} // namespace

VistaDePagos::VistaDePagos(Grid* pagos, Grid* totales, PagosDeCaja& modelo)
    : pagos_(pagos), totales_(totales), modelo_(modelo), montos_(*pagos, kMonto)
{
    pagos_->setMaxCols(kReferencia);
    pagos_->setColHeadersVisible(false);
    pagos_->setRowHeadersVisible(false);
    pagos_->setSelectionKind(Grid::Selection::Row);
    for (int col : {kTipo, kClase, kReferencia})
        pagos_->setColHidden(col, true);
    pagos_->setCellKind(GridBlock::cols(kMonto, kMonto), GridCellKind::Text);
    // From here on every edit of the model redraws the grids, through a lambda that holds this
    // view.
    modelo_.alCambiar([this](const PagosDeCaja::Cambio& cambio) { mostrar(cambio); });
}

void VistaDePagos::mostrar()
{
    mostrar({.todo = true});
}

void VistaDePagos::mostrar(const PagosDeCaja::Cambio& cambio)
{
    // The scroll position is restored at the end, since deleting and adding rows would move it.
    const int arriba = pagos_->topRow();
    // After a full draw every row is new, so measuring and height fitting start at row 1.
    int desde = 1;
    if (cambio.todo) {
        dibujarCuenta();
        dibujarNuevos(0);
        dibujarSumas();
    } else {
        desde = dibujarNuevos(cambio.desde);
        if (cambio.sumas)
            dibujarSumas();
    }
    montos_.measureFrom(desde);
    acomodarColumnas(desde);
    pagos_->setTopRow(arriba);
}

int VistaDePagos::filasDe(const PagoNuevo& pago, bool abierto) const
{
    if (abierto)
        return 1;
    // A name row and an amount row, plus one more for the tip when there is one.
    return pago.propina != Currency() ? 3 : 2;
}

int VistaDePagos::primeraFila(int pago) const
{
    int fila = primeraNueva_;
    // Earlier payments are never the open one, which is always the last, so they are counted as
    // closed.
    for (int anterior = 0; anterior < pago; ++anterior)
        fila += filasDe(modelo_.nuevos()[anterior], false);
    return fila;
}

std::optional<VistaDePagos::Renglon> VistaDePagos::renglon(int fila) const
{
    const QList<PagoNuevo>& nuevos = modelo_.nuevos();
    int primera = primeraNueva_;
    for (int pago = 0; pago < nuevos.size(); ++pago) {
        const int filas = filasDe(nuevos[pago], modelo_.abierto() && pago == nuevos.size() - 1);
        if (fila >= primera && fila < primera + filas)
            return Renglon{pago, fila == primera + 2};
        primera += filas;
    }
    return std::nullopt;
}

int VistaDePagos::agregarFila(const QString& etiqueta, const QString& monto)
{
    // Rows are numbered from 1, so on an empty grid the first row added is 1.
    const int row = pagos_->maxRows() + 1;
    pagos_->setMaxRows(row);
    pagos_->setText(kEtiqueta, row, etiqueta);
    pagos_->setText(kMonto, row, monto);
    return row;
}

void VistaDePagos::dibujarCuenta()
{
    // Clears every row, so the account part is rebuilt from row 1: the amount due, then each
    // recorded payment.
    pagos_->setMaxRows(0);
    agregarFila(kMontoCuenta, TextoMiles(modelo_.resta()));
    for (const PagoRegistrado& pago : modelo_.registrados()) {
        const int nombre = agregarFila(pago.tipo, {});
        int ultima = agregarFila({}, TextoMoneda(pago.monto));
        if (pago.propina > Currency())
            ultima = agregarFila(kPropinaRegistrada, TextoMoneda(pago.propina));
        pagos_->setBlockForeColor(GridBlock::rows(nombre, ultima), kAzul);
    }
    // Everything after the recorded payments belongs to the new ones. For example, the due row
    // plus one recorded payment with a tip take rows 1 to 4, so new payments start at 5.
    primeraNueva_ = pagos_->maxRows() + 1;
    // Cell 3,2 holds the "Impuesto" label, shown red when the account lacks its tax.
    totales_->setBlockForeColor(GridBlock::cell(3, 2), modelo_.faltaImpuesto() ? kRojo : QColor(Qt::black));
}

// The amounts at their column's width, or wider when one needs it; the
// labels take the rest of the view, a longer name wrapped in a taller row.
void VistaDePagos::acomodarColumnas(int desde)
{
    pagos_->setColWidth(kMonto, std::max(kAnchoMonto, Grid::colWidthForText(montos_.widest())));
    int etiqueta = 0;
    do {  // once more when the taller rows bring the scroll bar
        // Setting the label width can make rows taller and bring up the vertical scroll bar, which
        // narrows the view. The loop then runs again until the width fits the view.
        etiqueta = pagos_->viewWidth() - pagos_->colWidth(kMonto);
        const int antes = pagos_->colWidth(kEtiqueta);
        pagos_->setColWidth(kEtiqueta, etiqueta);
        if (pagos_->colWidth(kEtiqueta) != antes)
            desde = 1;
        for (int row = desde; row <= pagos_->maxRows(); ++row)
            pagos_->setRowHeight(row, std::max(pagos_->rowHeight(row), pagos_->textRowHeight(row) + kLineaDeGrid));
    } while (etiqueta != pagos_->viewWidth() - pagos_->colWidth(kMonto));
}

// The rows from payment `desde` on are removed and written again.
int VistaDePagos::dibujarNuevos(int desde)
{
    const int primera = primeraFila(desde);
    // Everything from that payment's first row down is deleted, since the later payments shift
    // along with it.
    if (pagos_->maxRows() >= primera)
        pagos_->deleteRows(primera, pagos_->maxRows() - primera + 1);
    const QList<PagoNuevo>& nuevos = modelo_.nuevos();
    for (int indice = desde; indice < nuevos.size(); ++indice) {
        const PagoNuevo& pago = nuevos[indice];
        const int tipo = agregarFila(pago.nombre, {});
        pagos_->setText(kTipo, tipo, QString::number(pago.tipo));
        pagos_->setText(kClase, tipo, pago.clase);
        pagos_->setText(kReferencia, tipo, pago.referencia);
        // The open payment, always the last, shows only its name until the keypad returns.
        if (modelo_.abierto() && indice == nuevos.size() - 1)
            break;
        agregarFila({}, TextoMiles(pago.monto));
        if (pago.propina != Currency())
            agregarFila(kPropinaNueva, TextoMiles(pago.propina));
    }
    return primera;
}

// Until a payment is entered the panel shows the account's split and no sums.
void VistaDePagos::dibujarSumas()
{
    // The account's split is the default; once a payment has been entered or removed, the covered
    // part's split replaces it.
    Desglose desglose = modelo_.desgloseDeLaCuenta();
    if (modelo_.sumado()) {
        const TotalesCaja totales = modelo_.totales();
        // Column 2, rows 1 to 3, holds the tendered amount, the tips and the change; column 4
        // holds the split.
        totales_->setText(2, 1, modelo_.pagos().toShortString());
        totales_->setText(2, 2, modelo_.propinas().toShortString());
        totales_->setText(2, 3, totales.cambio.toShortString());
        desglose = totales.desglose;
    } else {
        for (int row = 1; row <= 3; ++row)
            totales_->setText(2, row, {});
    }
    totales_->setText(4, 1, desglose.subtotal.toShortString());
    totales_->setText(4, 2, desglose.impuesto.toShortString());
    totales_->setText(4, 3, desglose.total.toShortString());
    // An amount wider than its column takes smaller letters.
    for (int row = 1; row <= 3; ++row)
        for (int col : {2, 4}) {
            // The font is reset before fitting, so an amount that now fits gets the normal size
            // back.
            totales_->setBlockFont(GridBlock::cell(col, row), totales_->font());
            totales_->fitFontToWidth(col, row);
        }
}
