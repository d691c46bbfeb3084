/*
 * Chooses the payments summary statement from the employee's permissions and finishes the grid it
 * filled. ConsultaDelResumen returns the SQL and whether tips are deducted. The caller loads the
 * rows. AgregarRenglonesDeResumen then relabels the cash rows and appends the sum rows. Columns 1
 * to 4 are type, amount, tip and class, and the formulas name the amount and tip columns B and C.
 */
#include "manager/ResumenPagos.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "platform/Currency.h"
#include "platform/Grid.h"

namespace {

constexpr int kTipo = 1;
constexpr int kTotal = 2;
constexpr int kPropina = 3;
constexpr int kClase = 4;
constexpr int kPermisoResumenPropio = 47;
constexpr int kPermisoResumenGeneral = 65;

// A cell's number from its text: its leading number, 0 without one.
Currency MontoDeCelda(const Grid& grid, int col, int row)
{
    try {
        // A value beyond Currency's range counts as 0, so the summary is still completed.
        return Currency::fromDouble(NumeroAlInicio(grid.value(col, row).toString()));
    } catch (const CurrencyRangeError&) {
        return {};
    }
}

QString SumaDeColumna(QChar columna, int renglones)
{
    // For example, column 'B' with 5 rows gives SUM(B1:B5).
    return QStringLiteral("SUM(%1%2:%1%3)").arg(columna).arg(1).arg(renglones);
}

} // namespace

ConsultaResumen ConsultaDelResumen(qint32 empleado)
{
    const QString deEmpleado = "ID_Empleado=" + NumeroSQL(empleado);
    // The default when neither permission is found: the employee's own rows by type, with the tip
    // deduction.
    ConsultaResumen consulta{"SELECT Nombre_Tipo_Pago,Total,Propina,Clase FROM Vw_Resumen_Pagos_Emp WHERE " + deEmpleado,
                             true};
    const auto permisos = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE " + deEmpleado + " AND ID_Permiso in ("
                                         + NumeroSQL(kPermisoResumenPropio) + ","
                                         + NumeroSQL(kPermisoResumenGeneral) + ")");
    // Every row is scanned because the order is not fixed. 65 returns at once, while 47 only
    // replaces the default and a later 65 still wins.
    for (; permisos && !permisos->eof(); permisos->moveNext()) {
        if (permisos->field(0).toInt() == kPermisoResumenGeneral)
            return {QStringLiteral("SELECT Nombre_Tipo_Pago,sum(Total),sum(Propina),Clase FROM Vw_Resumen_Pagos_Emp ")
                        + QStringLiteral(" group by Nombre_Tipo_Pago,Clase"),
                    true};
        if (permisos->field(0).toInt() == kPermisoResumenPropio)
            consulta = {"SELECT * FROM Vw_Resumen_Pagos WHERE " + deEmpleado, false};
    }
    return consulta;
}

void AgregarRenglonesDeResumen(Grid& grid, bool descontarPropinas)
{
    const int renglones = grid.maxRows();
    Currency pagos;
    Currency propinasNoEfectivo;
    int primerEfectivo = 0;
    for (int renglon = 1; renglon <= renglones; ++renglon) {
        // Every row's amount, cash included, counts toward the total without tips, and it is taken
        // before any deduction.
        pagos += MontoDeCelda(grid, kTotal, renglon);
        // Any class other than E adds its tip to the deduction and keeps its label.
        if (grid.text(kClase, renglon) != QLatin1String("E")) {
            propinasNoEfectivo += MontoDeCelda(grid, kPropina, renglon);
            continue;
        }
        grid.setText(kTipo, renglon, "BALANCE " + grid.text(kTipo, renglon));
        // Only the first cash row takes the deduction.
        if (primerEfectivo == 0)
            primerEfectivo = renglon;
    }
    // An empty grid gets neither relabels nor sum rows.
    if (renglones == 0)
        return;
    // For example, cash 1000 with card tips of 80 and 20 becomes 900. With no cash row the tips
    // are not deducted anywhere.
    if (descontarPropinas && primerEfectivo > 0)
        grid.setValue(kTotal, primerEfectivo,
                      (MontoDeCelda(grid, kTotal, primerEfectivo) - propinasNoEfectivo).toDouble());
    // One blank row follows the data. With 5 rows, SUMA goes on row 7, the total on row 8, and
    // maxRows becomes 8.
    const int suma = renglones + 2;
    grid.setMaxRows(suma + 1);
    grid.setText(kTipo, suma, QStringLiteral("SUMA:"));
    // The formula sums the rows as shown, so it includes the reduced cash amount.
    grid.setFormula(kTotal, suma, SumaDeColumna(u'B', renglones));
    grid.setFormula(kPropina, suma, SumaDeColumna(u'C', renglones));
    grid.setText(kTipo, suma + 1, QStringLiteral("TOTAL PAGOS SIN PROPINA:"));
    // This total was added up before the deduction, so it holds the amounts as delivered.
    grid.setValue(kTotal, suma + 1, pagos.toDouble());
}
