/*
 * Rebuilds the day sales report grid. LlenarVentaTotal runs every statement first, resets the grid
 * to two columns with column 2 as currency, then drives a Reporte that appends rows at the bottom.
 * Reporte keeps no row counter: each step reads maxRows and grows it, so the order of the calls is
 * the order of the rows. MontoDe and the checks in cantidad and seccion turn an unreadable
 * statement into 0 or into no rows.
 */
#include "manager/VentaTotal.h"

#include "core/BaseDatos.h"
#include "platform/Currency.h"
#include "platform/Grid.h"

#include <QColor>
#include <QFont>

#include <memory>

namespace {

constexpr int kNombre = 1;
constexpr int kMonto = 2;

using Filas = std::unique_ptr<db::Recordset>;

// Null or empty fields count 0.
Currency MontoDe(const Filas& filas, const QString& campo)
{
    // Reads only the current row; nothing is moved.
    if (!filas || filas->eof() || filas->field(campo).isNull())
        return {};
    return Currency::fromDouble(filas->field(campo).toDouble());
}

class Reporte {
public:
    // fecha is the text written into every date cell of the report.
    Reporte(Grid& grid, QString fecha) : grid_(grid), fecha_(std::move(fecha)) {}

    void encabezado()
    {
        // The heading always takes row 1, whatever rows the grid held before.
        grid_.setMaxRows(1);
        grid_.setText(kNombre, 1, QStringLiteral("           Resumen Ventas"));
        QFont fuente = grid_.cellFont(kNombre, 1);
        fuente.setPointSize(18);
        fuente.setBold(true);
        grid_.setBlockFont(GridBlock::cell(kNombre, 1), fuente);
        grid_.setBlockForeColor(GridBlock::cell(kNombre, 1), Qt::black);
        grid_.setBlockBackColor(GridBlock::cell(kNombre, 1), QColor(224, 224, 224));
        fecha(1);
    }

    // A blank row, then the label in bold; the new row's number.
    int total(const QString& etiqueta)
    {
        // For example, with 3 rows the label goes on row 5, and row 4 is left blank.
        const int renglon = grid_.maxRows() + 2;
        grid_.setMaxRows(renglon);
        grid_.setText(kNombre, renglon, etiqueta);
        negrita(GridBlock::cell(kNombre, renglon));
        return renglon;
    }

    void cantidad(const QString& etiqueta, const Filas& filas)
    {
        // Without a row the label is left out entirely. monto always adds its row, 0 included.
        if (!filas || filas->eof())
            return;
        const int renglon = total(etiqueta);
        grid_.setCellKind(GridBlock::cell(kMonto, renglon), GridCellKind::Number);
        const QVariant valor = filas->field(QStringLiteral("Cantidad"));
        // A null count shows as 0.
        grid_.setValue(kMonto, renglon, static_cast<qint32>(valor.isNull() ? 0 : valor.toInt()));
    }

    void monto(const QString& etiqueta, Currency valor)
    {
        grid_.setValue(kMonto, total(etiqueta), valor.toDouble());
    }

    void seccion(const QString& titulo, const QString& columna1, const QString& columna2, const Filas& filas,
                 const QString& campoNombre, const QString& campoMonto, bool montoComoMoneda)
    {
        // A blank row, then the title as a button cell with the date beside it, then the column
        // headings on the next row.
        const int renglonTitulo = grid_.maxRows() + 2;
        grid_.setMaxRows(renglonTitulo + 1);
        grid_.setButton(kNombre, renglonTitulo, titulo);
        fecha(renglonTitulo);
        const int renglonEncabezado = renglonTitulo + 1;
        grid_.setText(kNombre, renglonEncabezado, columna1);
        negrita(GridBlock::cell(kNombre, renglonEncabezado));
        // The heading cell is switched to text, because LlenarVentaTotal made all of column 2
        // currency.
        grid_.setCellKind(GridBlock::cell(kMonto, renglonEncabezado), GridCellKind::Text);
        grid_.setText(kMonto, renglonEncabezado, columna2);
        negrita(GridBlock::cell(kMonto, renglonEncabezado));
        int ultimo = renglonEncabezado;
        if (filas) {
            // moveFirst rewinds the rows, so the same ventas rows can fill both sales sections.
            for (filas->moveFirst(); !filas->eof(); filas->moveNext()) {
                grid_.setMaxRows(++ultimo);
                grid_.setText(kNombre, ultimo, filas->field(campoNombre).toString());
                if (montoComoMoneda)
                    grid_.setCurrencyCells(GridBlock::cell(kMonto, ultimo), kFormato);
                grid_.setValue(kMonto, ultimo, MontoDe(filas, campoMonto).toDouble());
            }
        }
        const int renglonTotal = ultimo + 1;
        grid_.setMaxRows(renglonTotal);
        grid_.setText(kNombre, renglonTotal, QStringLiteral("                                   TOTAL:"));
        negrita(GridBlock::cell(kNombre, renglonTotal));
        // For example, with the headings on row 10 and three rows, the total is on row 14 and sums
        // B10:B13. Without rows it sums B10:B10, the heading cell alone.
        grid_.setFormula(kMonto, renglonTotal,
                         QStringLiteral("SUM(B%1:B%2)").arg(renglonEncabezado).arg(ultimo));
    }

    // Shared with LlenarVentaTotal, which applies it to the whole of column 2.
    static inline const GridCurrency kFormato{.showSeparator = true};

private:
    void fecha(int renglon)
    {
        // The cell's kind is set to date before its text is written.
        grid_.setCellKind(GridBlock::cell(kMonto, renglon), GridCellKind::Date);
        grid_.setText(kMonto, renglon, fecha_);
    }

    void negrita(const GridBlock& celda)
    {
        QFont fuente = grid_.cellFont(celda.col, celda.row);
        fuente.setBold(true);
        grid_.setBlockFont(celda, fuente);
    }

    Grid& grid_;
    const QString fecha_;
};

} // namespace

QString FechaDeCeldas(const QString& fechaTrabajo)
{
    // Swaps the first two digit pairs and keeps the next four: "AABBYYYY" becomes "BBAAYYYY". A
    // shorter string keeps only the pieces it has, trimmed.
    return (fechaTrabajo.mid(2, 2) + fechaTrabajo.mid(0, 2) + fechaTrabajo.mid(4, 4)).trimmed();
}

void LlenarVentaTotal(Grid& grid)
{
    // All statements are read before the grid is touched.
    const Filas fecha = AbrirRecordset(
        QStringLiteral("SELECT Valor_Cad FROM parametros WHERE id_parametro='FECHA_TRABAJO'"));
    const Filas ventas = AbrirRecordset(
        QStringLiteral("SELECT Nombre_Categoria, Precio as Monto, Total FROM Vw_Total_Ventas"));
    const Filas pagos = AbrirRecordset(QStringLiteral(
        "SELECT Nombre_Tipo_Pago, ISNULL(Monto,0)+ISNULL(Propina,0) as Monto, isnull(Propina,0) as Propina "
        "FROM Vw_Total_Pagos"));
    const Filas totales = AbrirRecordset(QStringLiteral(
        "SELECT isnull(SUM(Total),0) as Monto, isnull(SUM(Impuestos),0) as impuesto FROM Vw_Total_Ventas"));
    const Filas tarjetas = AbrirRecordset(QStringLiteral(
        "SELECT SUM(Monto) as Total, SUM(propina) as Propinas FROM Vw_Total_Pagos WHERE Clase = 'T'"));
    const Filas efectivo = AbrirRecordset(QStringLiteral(
        "SELECT SUM(Monto) as Total, SUM(propina) as Propinas FROM Vw_Total_Pagos WHERE Clase = 'E'"));
    const Filas cortesias = AbrirRecordset(QStringLiteral("SELECT * FROM Vw_Cortesias_Totales"));
    const Filas huespedes = AbrirRecordset(QStringLiteral(
        "select Cantidad from Vw_HuespedesXDia where fecha_trabajo=(select valor_cad from parametros where "
        "id_parametro='fecha_trabajo')"));
    const Filas cubiertos = AbrirRecordset(QStringLiteral(
        "select Cantidad from Vw_CubiertosXDia where fecha_trabajo=(select valor_cad from parametros where "
        "id_parametro='fecha_trabajo')"));

    // A missing or null work date leaves every date cell empty.
    const bool conFecha = fecha && !fecha->eof() && !fecha->field(0).isNull();
    // No rows remain from an earlier fill. Row 0 takes the column captions.
    grid.setMaxRows(0);
    grid.setMaxCols(2);
    grid.setText(kNombre, 0, QStringLiteral("Resumen de Ventas"));
    grid.setText(kMonto, 0, QString());
    grid.setCurrencyCells(GridBlock::cols(kMonto, kMonto), Reporte::kFormato);
    Reporte reporte(grid, conFecha ? FechaDeCeldas(fecha->field(0).toString()) : QString());
    reporte.encabezado();
    reporte.cantidad(QStringLiteral("TOTAL CLIENTES"), huespedes);
    reporte.cantidad(QStringLiteral("TOTAL CUBIERTOS"), cubiertos);
    reporte.monto(QStringLiteral("TOTAL VENTAS"), MontoDe(totales, QStringLiteral("Monto")));
    reporte.monto(QStringLiteral("TOTAL IMPUESTO"), MontoDe(totales, QStringLiteral("impuesto")));
    // The card tips are used three times. For example, cards 5000 with tips 400 show 5400, the
    // tips row shows 400, and cash 3000 shows a balance of 2600.
    const Currency propinas = MontoDe(tarjetas, QStringLiteral("Propinas"));
    reporte.monto(QStringLiteral("TOTAL DE TARJETAS"), MontoDe(tarjetas, QStringLiteral("Total")) + propinas);
    reporte.monto(QStringLiteral("TOTAL DE PROPINAS"), propinas);
    reporte.monto(QStringLiteral("BALANCE DE EFECTIVO"), MontoDe(efectivo, QStringLiteral("Total")) - propinas);
    // Both sales sections read the same rows. Monto (Precio) gives the net section and Total gives
    // the sales section.
    reporte.seccion(QStringLiteral("Ventas Netas "), QStringLiteral("                     CATEGORIAS       "),
                    QStringLiteral("      TOTAL"), ventas, QStringLiteral("Nombre_Categoria"), QStringLiteral("Monto"),
                    false);
    reporte.seccion(QStringLiteral("Ventas"), QStringLiteral("            CATEGORIAS       "),
                    QStringLiteral("      TOTAL"), ventas, QStringLiteral("Nombre_Categoria"), QStringLiteral("Total"),
                    true);
    reporte.seccion(QStringLiteral("Total Pagos"), QStringLiteral("            TIPO PAGO       "),
                    QStringLiteral("                      MONTO"), pagos, QStringLiteral("Nombre_Tipo_Pago"),
                    QStringLiteral("Monto"), false);
    // Reads Nombre_Tipo_Cortesia and SumaDeMonto from the view's own columns.
    reporte.seccion(QStringLiteral("Cortesias"), QStringLiteral("            CORTESIA       "),
                    QStringLiteral("      MONTO"), cortesias, QStringLiteral("Nombre_Tipo_Cortesia"),
                    QStringLiteral("SumaDeMonto"), false);
}
