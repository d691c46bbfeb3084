/*
 * Completes an employee's sales grid. HuespedesDelDia sums the guests of his orders on the stored
 * work date. CompletarResumenVentas rounds column 2 and appends the total and guest rows. The
 * caller reads the count first and passes it in.
 */
#include "manager/ResumenVentas.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "platform/Grid.h"

#include <QFont>

namespace {

constexpr int kColumnaNombre = 1;
constexpr int kColumnaMonto = 2;

} // namespace

qint32 HuespedesDelDia(qint16 empleado)
{
    const auto filas = AbrirRecordset(
        "SELECT SUM(CantHuespedes) HUESPEDES FROM Comanda WHERE Fecha_Trabajo=(SELECT Valor_Cad FROM parametros "
        "WHERE Id_parametro='FECHA_TRABAJO') AND ID_Empleado="
        + NumeroSQL(empleado));
    // No row, or a null SUM when he has no orders that day, gives 0.
    if (!filas || filas->eof() || filas->field(0).isNull())
        return 0;
    return filas->field(0).toInt();
}

void CompletarResumenVentas(Grid& ventas, qint32 huespedes)
{
    const int renglones = ventas.maxRows();
    for (int renglon = 1; renglon <= renglones; ++renglon) {
        // Blank amounts stay blank rather than becoming 0.
        if (ventas.text(kColumnaMonto, renglon).isEmpty())
            continue;
        ventas.setValue(kColumnaMonto, renglon, Redondear(ventas.value(kColumnaMonto, renglon).toDouble()));
    }
    // For example, with 5 rows TOTAL goes on row 7, the guests on row 9, and maxRows becomes 9.
    const int filaTotal = renglones + 2;
    const int filaHuespedes = renglones + 4;
    ventas.setMaxRows(filaHuespedes);
    ventas.setText(kColumnaNombre, filaTotal, QStringLiteral("TOTAL:"));
    // The sum of the rounded amounts, to the ten-thousandth; 0 without rows.
    ventas.setFormula(kColumnaMonto, filaTotal, "SUM(B1:B" + QString::number(renglones) + ")");
    ventas.setText(kColumnaNombre, filaHuespedes, QStringLiteral("TOTAL HUESPEDES: "));
    QFont negrita = ventas.cellFont(kColumnaNombre, filaHuespedes);
    negrita.setBold(true);
    ventas.setBlockFont(GridBlock::cell(kColumnaNombre, filaHuespedes), negrita);
    // The guest cell is made a plain number, apart from the format of the amounts above it.
    ventas.setCellKind(GridBlock::cell(kColumnaMonto, filaHuespedes), GridCellKind::Number);
    ventas.setValue(kColumnaMonto, filaHuespedes, huespedes);
}
