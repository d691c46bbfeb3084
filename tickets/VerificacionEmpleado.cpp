/*
 * Prints an employee's verification report on the tickets printer. It has a header with the name
 * and work date, the day's sales and tip sums, a summary of payments by type, and the payments
 * made. ImprimirVerificacionEmpleado finds the printer, opens a job and calls the Verificacion
 * steps in that order before closing it. Verificacion keeps the spooler, the job and the employee
 * id already turned into SQL text. It takes its widths from the ticket's width when built.
 */
#include "tickets/VerificacionEmpleado.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Impresoras.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/FallaDeReporte.h"
#include "tickets/PiezasTicket.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Limits a view to rows of the current work date, which is read from the parameter inside the same
// query.
const QString kDelDiaDeTrabajo =
    QStringLiteral("Fecha_Trabajo=(SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO')");

// An amount as the ".00" format writes it: two decimals, no integer digit below 1 (".50", "-.25", "1234.50").
QString PuntoCeroCero(double monto)
{
    // Works on the absolute value so the minus can go before a point with no zero: 0.5 gives
    // ".50", -0.25 gives "-.25", and -0.001 rounds to ".00" with no minus.
    QString texto = QString::number(std::abs(monto), 'f', 2);
    if (texto.startsWith(QStringLiteral("0.")))
        texto.remove(0, 1);
    return (monto < 0 && texto != QStringLiteral(".00") ? "-" : "") + texto;
}

class Verificacion {
public:
    // The id is turned into SQL number text once and reused in every query.
    Verificacion(CtlSpooler& impresion, qint32 trabajo, qint16 idEmpleado)
        : impresion_(impresion), trabajo_(trabajo), empleado_(NumeroSQL(idEmpleado))
    {
    }

    void agregar(const QString& texto) { impresion_.AgregarLinea(trabajo_, texto); }

    void cabeza()
    {
        const QString nombre =
            TextoDeValor(ObtenerCampo(QStringLiteral("Nombre_Empleado + ' ' + Apellido_Paterno"),
                                      QStringLiteral("Empleado"), "ID_Empleado=" + empleado_));
        agregar("<H>" + Ajustado(QStringLiteral("Verificacion del Empleado"), mitad_, Alineacion::Centro) + "</H>");
        agregar("<N><B>" + Ajustado(nombre, ancho_, Alineacion::Centro) + "</b><N>");
        agregar(Ajustado(FechaDeTrabajo(), ancho_, Alineacion::Centro) + "<N>" + asteriscos() + "<N>");
    }

    void ventas()
    {
        const auto filas = AbrirRecordset(
            "SELECT SUM(Mesas) AS Mesas, SUM(Huespedes) AS Huespedes, SUM(Venta) AS Venta, "
            "SUM(Venta_neta) AS Venta_Neta, SUM(prop_rep) AS PROP_REP, SUM(PROPINA) AS Propina, "
            "SUM(prop_com) AS Prop_com, SUM(Balance) AS Balance, Nombre_empleado FROM Vw_ControlPropina WHERE "
            + kDelDiaDeTrabajo + " AND ID_Empleado=" + empleado_ + " GROUP BY Nombre_Empleado");
        const db::Recordset& suma = Abiertas(filas);
        // The tip percentage is the number NumeroAlInicio reads from PORPROPINA's value, times
        // 100, so 0.1 becomes 10 and the labels read "10% Venta:".
        const double p = NumeroAlInicio(TextoDeValor(ObtenerCampo(
                             QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                             QStringLiteral("Id_Parametro='PORPROPINA'"))))
                         * 100;
        const QString porcentaje = TextoNumero(p);
        // With no sales rows for the employee on the work date, the nine labels print with "0"
        // through the thirds layout and the step stops; the payment sections still follow.
        if (suma.eof()) {
            for (const QString& etiqueta :
                 {QStringLiteral("Mesas:"), QStringLiteral("Clientes:"), QStringLiteral("Venta:"),
                  QStringLiteral("Cons. Prom.:"), QStringLiteral("Ventas Netas:"), porcentaje + "% Venta:",
                  QStringLiteral("Propina:"), QStringLiteral("Propina-Com.:"), QStringLiteral("Balance:")})
                agregar(EtiquetaEImporteEnTercios(etiqueta, QStringLiteral("0")));
            return;
        }
        const auto cifra = [&suma](const char* columna) { return suma.field(QLatin1String(columna)).toDouble(); };
        const double huespedes = cifra("Huespedes");
        // The gross tip base is p percent of sales: p of 10 and sales of 1500 give 150, and
        // "Balance Brut." is the tips less that base.
        const double brutoDePropina = p * cifra("Venta") / 100;
        // Average consumption divides sales by guests, or by 1 when there are none, and is rounded
        // to a whole number with halves to even.
        const std::pair<QString, double> lineas[] = {
            {QStringLiteral("Mesas:"), cifra("Mesas")},
            {QStringLiteral("Clientes:"), huespedes},
            {QStringLiteral("Ventas:"), RedondeoPar(cifra("Venta"), 0)},
            {QStringLiteral("Cons. Prom.:"), RedondeoPar(cifra("Venta") / (huespedes == 0 ? 1 : huespedes), 0)},
            {QStringLiteral("Ventas Netas:"), cifra("Venta_Neta")},
            {porcentaje + "% Venta Neta:", cifra("PROP_REP")},
            {porcentaje + "% Venta Brut:", RedondeoPar(brutoDePropina, 2)},
            {QStringLiteral("Propina:"), cifra("Propina")},
            {QStringLiteral("Propina-Com.:"), cifra("Prop_com")},
            {QStringLiteral("Balance Neto.:"), cifra("Balance")},
            {QStringLiteral("Balance Brut.:"), cifra("Propina") - brutoDePropina},
        };
        // Money to the cent, in the general number form.
        for (const auto& [etiqueta, valor] : lineas)
            agregar(Ajustado(etiqueta, mitad_, Alineacion::Derecha)
                    + Ajustado(TextoNumero(RedondeoPar(valor, 2)), mitad_, Alineacion::Derecha));
    }

    void resumenDePagos()
    {
        agregar(asteriscos());
        agregar("<B>" + Ajustado(QStringLiteral("Resumen Pagos:"), mitad_, Alineacion::Izquierda) + "</B>");
        agregar(DuplicarApostrofes(QStringLiteral("[TIPO_PAGO] [MONTO] [PROPINA]")));
        const auto filas = AbrirRecordset(
            "SELECT Nombre_Tipo_Pago, Total, Propina FROM Vw_Resumen_Pagos WHERE ID_Empleado=" + empleado_);
        // Each payment type prints with its total and tip, both as their database text after "$",
        // laid out in thirds so a wide amount widens its column.
        for (db::Recordset& pago = Abiertas(filas); !pago.eof(); pago.moveNext())
            agregar(TextoEImportesEnTercios(TextoDeValor(pago.field(0)), "$" + TextoDeValor(pago.field(1)),
                                            "$" + TextoDeValor(pago.field(2))));
    }

    void pagosRealizados()
    {
        agregar("<b>" + Ajustado(QStringLiteral("Pagos Realizados:"), ancho_, Alineacion::Izquierda) + "</b>");
        agregar(Ajustado(QStringLiteral("[MESA]"), cuarto_, Alineacion::Izquierda)
                + Ajustado(QStringLiteral("[PAGOS]"), cuarto_, Alineacion::Izquierda)
                + Ajustado(QStringLiteral("[MONTO]"), cuarto_, Alineacion::Izquierda)
                + Ajustado(QStringLiteral("[PROP]"), cuarto_, Alineacion::Izquierda));
        const auto filas = AbrirRecordset("SELECT MESA, TIPO, PAGO, PROPINA FROM Vw_Ajuste_Pagos WHERE id_empleado="
                                          + empleado_ + " ORDER BY TIPO, MESA");
        for (db::Recordset& pago = Abiertas(filas); !pago.eof(); pago.moveNext()) {
            // Amounts wider than their quarters widen them, a blank kept between the two; the type gives way.
            const QString monto = PuntoCeroCero(pago.field(2).toDouble());
            const QString propina = PuntoCeroCero(pago.field(3).toDouble());
            // With width 40 each quarter is 10. Two short amounts leave the type 40 - 10 - 1 - 10
            // - 10 = 9 characters, with the blank after it taking the remaining one. An
            // 11-character amount cuts the type to 8.
            const qint16 columnaMonto = ColumnaDeImporte(monto, cuarto_);
            const qint16 columnaPropina = ColumnaDeImporte(propina, cuarto_, 1);
            const auto tipo = static_cast<qint16>(
                std::min(cuarto_ - 1, ancho_ - cuarto_ - 1 - columnaMonto - columnaPropina));
            // The whole line has its apostrophes doubled, the table and type included.
            agregar(DuplicarApostrofes(Ajustado(TextoDeValor(pago.field(0)), cuarto_, Alineacion::Izquierda)
                                       + Ajustado(TextoDeValor(pago.field(1)), tipo, Alineacion::Izquierda) + " "
                                       + Ajustado(monto, columnaMonto, Alineacion::Derecha)
                                       + Ajustado(propina, columnaPropina, Alineacion::Derecha)));
        }
        agregar(Ajustado(QStringLiteral("***** FIN DEL REPORTE *****"), ancho_, Alineacion::Centro));
    }

private:
    QString asteriscos() const { return QString(ancho_, u'*'); }

    CtlSpooler& impresion_;
    qint32 trabajo_;
    QString empleado_;
    // These are taken when Verificacion is built, so all sections of one report share the same
    // width, half and quarter.
    const qint16 ancho_ = AnchoTicket();
    const qint16 mitad_ = ParteDelAncho(2);
    const qint16 cuarto_ = ParteDelAncho(4);
};

} // namespace

void ImprimirVerificacionEmpleado(CtlSpooler& impresion, qint16 idEmpleado)
{
    // With no tickets printer, the report is skipped without opening a job.
    const std::optional<qint32> impresora = ImpresoraDeTickets(SinImpresoraDeTickets::NoExiste);
    if (!impresora)
        return;
    // The whole job runs inside AtraparReporte under this function's name. The job opens with type
    // "T", the printer and the current user, and it closes only after the four sections have run
    // in this order.
    AtraparReporte(QStringLiteral("ImprimirVerificacionEmpleado"), [&] {
        const qint32 trabajo = impresion.AbrirTrabajo(QStringLiteral("T"), *impresora, kalvo.MsUsuario);
        Verificacion verificacion(impresion, trabajo, idEmpleado);
        verificacion.cabeza();
        verificacion.ventas();
        verificacion.resumenDePagos();
        verificacion.pagosRealizados();
        impresion.CerrarTrabajo(trabajo);
    });
}
