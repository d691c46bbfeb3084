/*
 * Prints the totals section of an account's bill into an open print job. TotalesCuenta uses the
 * terminal's function flags to decide which Totales steps run and in what order. It computes the
 * total as the list sum less the discounts returned by the descuentos step. Totales holds the
 * spooler, the job and the account; every step appends lines through agregar, and each query
 * filters its rows by the account's condition. The column widths are taken from the ticket's width
 * when Totales is built.
 */
#include "tickets/TotalesCuenta.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Variante.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/MontoANombre.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kSalto = QStringLiteral("\r\n");

QString Estrellas(qsizetype cuantas)
{
    return QString(cuantas, u'*');
}

class Totales {
public:
    Totales(CtlSpooler& impresion, qint32 trabajo, const ClaveCuenta& cuenta)
        : impresion_(impresion), trabajo_(trabajo), cuenta_(cuenta)
    {
    }

    void agregar(const QString& texto) { impresion_.AgregarLinea(trabajo_, texto); }

    // The list sum and each discount; their sum.
    Currency descuentos(Currency lista)
    {
        // The subtotal line carries the list sum, followed by one line per discount with its
        // amount negated. The sum goes back so the caller can take it off the total.
        agregar("<N>" + EtiquetaEImporteEnTercios(QStringLiteral("Subtotal:"), Importe(lista)));
        const auto filas = AbrirRecordset("SELECT Nombre_Tipo_Cortesia, Monto FROM vw_descuentosxcuenta WHERE "
                                              + CondicionCuenta(cuenta_),
                                          CursorType::Static, LockType::BatchOptimistic);
        Currency suma;
        for (db::Recordset& fila = Abiertas(filas); !fila.eof(); fila.moveNext()) {
            const Currency monto = MonedaDeValor(fila.field("Monto"));
            agregar(EtiquetaEImporteEnTercios(TextoDeValor(fila.field("Nombre_Tipo_Cortesia")), "-" + Importe(monto)));
            suma += monto;
        }
        return suma;
    }

    void subtotalEIva(const SumasCuenta& sumas)
    {
        // Two label and amount pairs share one text, split by the <N> mark, each half H wide;
        // unlike the rest, the tax amount is not cut to its half.
        agregar("<N>" + Ajustado("Subtotal: ", H, Alineacion::Derecha)
                + Ajustado(Importe(sumas.subtotal), H, Alineacion::Derecha) + "<N>"
                + Ajustado("IVA: ", H, Alineacion::Derecha)
                + Ajustado(Importe(sumas.impuesto), H, Alineacion::Derecha, false));
    }

    void total(Currency total)
    {
        const QString importe = "$" + Importe(total);
        // The amount with its "$" fills ten characters after "Total ". "$999999.99" leaves no
        // blank, and from 1,000,000 on the count drops below zero and Blancos throws.
        agregar("<N><H><B>" + Blancos(8) + "Total " + Blancos(10 - importe.size()) + importe + "</H></B>" + kSalto);
    }

    // The total at the exchange rate "TC_US", in whole dollars.
    void dolares(Currency total)
    {
        const QVariant tipoDeCambio = ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                                                   QStringLiteral("Id_Parametro='TC_US'"));
        // An empty rate value fails as a type mismatch and a zero rate as a division by zero, both
        // before anything is printed for dollars.
        if (TextoDeValor(tipoDeCambio).isEmpty())
            throw FallaComanda(kErrorTipos, QStringLiteral("No coinciden los tipos"));
        const double tasa = tipoDeCambio.toDouble();
        if (tasa == 0)
            throw FallaComanda(kErrorDivisionPorCero, QStringLiteral("División por cero"));
        // The dollars are rounded to a whole number, halves to even, and printed with two
        // decimals: 1000 pesos at 18.5 gives 54.05, which becomes "54.00".
        const QString importe = Importe(Currency::fromDouble(std::nearbyint(total.toDouble() / tasa)));
        // The amount is padded on the left to seven characters; a longer one gets no padding.
        agregar(Blancos(8) + "<H><B>      " + Blancos(std::max<qsizetype>(7 - importe.size(), 0)) + importe
                + " U.S.</H></B>" + kSalto);
    }

    void lealtad(Currency lista)
    {
        agregar(Estrellas(W));
        const auto filas = AbrirRecordset("SELECT NuevoSaldoP, NuevoSaldo FROM Clientes INNER JOIN Cuenta "
                                          "ON Clientes.CveCliente = Cuenta.CveCliente WHERE "
                                          + CondicionCuenta(cuenta_));
        const db::Recordset& cliente = Abiertas(filas);
        // With no customer row for the account, the invitation prints the list sum as the
        // Velmo-Tantos not earned; otherwise the customer's two balances print.
        if (cliente.eof())
            invitacion(lista);
        else
            saldos(TextoNumero(cliente.field("NuevoSaldoP").toDouble()),
                   TextoNumero(cliente.field("NuevoSaldo").toDouble()));
        agregar("<N>" + Estrellas(W) + "<N>");
    }

    void cargos()
    {
        const auto filas = AbrirRecordset("SELECT nombrecliente AS nombre, total FROM vw_reportecortesiasespeciales "
                                          "WHERE "
                                          + CondicionCuenta(cuenta_));
        db::Recordset& cargo = Abiertas(filas);
        // If the account has no charges, nothing is printed, not even the title.
        if (cargo.eof())
            return;
        agregar(Estrellas(Q) + Ajustado("CARGOS A CUENTA", H, Alineacion::Centro) + Estrellas(Q));
        // The line is the ticket's width: the name takes what " $" and the amount leave.
        for (; !cargo.eof(); cargo.moveNext()) {
            const QString importe = Importe(MonedaDeValor(cargo.field("total")));
            const qint16 columna = ColumnaDeImporte(importe, C);
            // With width 40 the third C is 13, so a short amount leaves the name 40 - 2 - 13 = 25
            // characters, and a 15-character amount leaves it 23.
            agregar(Ajustado(TextoDeValor(cargo.field("nombre")), static_cast<qint16>(W - 2 - columna),
                             Alineacion::Izquierda)
                    + " $" + Ajustado(importe, columna, Alineacion::Derecha));
        }
    }

private:
    void invitacion(Currency lista)
    {
        agregar("<N><H><B>" + Ajustado("Usted ha dejado de ganar:", W, Alineacion::Izquierda, false));
        // The list sum prints in its short form, without trailing zeros.
        agregar(Ajustado(lista.toShortString() + " Velmo-Tantos", W, Alineacion::Izquierda, false) + "</H></B>");
        agregar("<N>" + Ajustado("Le invitamos a pertenecer alla", W, Alineacion::Centro));
        for (const char* texto : {"Casa Drevani, solicite su", "tarjeta y comience a disfrutar",
                                  "de los beneficios Morendalo"})
            agregar(Ajustado(QString::fromUtf8(texto), W, Alineacion::Centro));
    }

    void saldos(const QString& puntos, const QString& pesos)
    {
        agregar(Ajustado("Velmo-Tantos:", H, Alineacion::Izquierda) + Ajustado(puntos, H, Alineacion::Derecha, false));
        agregar(Ajustado("Saldo Pesos:", H, Alineacion::Izquierda) + Ajustado(pesos, H, Alineacion::Derecha, false));
        agregar("<N>" + Ajustado("* Si nos visita en los próximos 7 dias le otorgamos ", W, Alineacion::Izquierda, false));
        agregar("<H><B>TRIPLES</H> " + Ajustado("VELMO-TANTOS!", W - 14, Alineacion::Derecha) + "</B>");
        agregar(Ajustado("* Si nos visita en los próximos 15 dias le otorgamos ", W, Alineacion::Izquierda, false));
        agregar("<H><B>DOBLES</H> " + Ajustado("VELMO-TANTOS!", W - 12, Alineacion::Derecha) + "</B>");
        agregar("<N>" + Ajustado("Recuerde que entre mas pronto", W, Alineacion::Centro));
        agregar(Ajustado("nos visite, sus pesos generan", W, Alineacion::Centro));
        agregar("<H>" + Ajustado("MAS VELMO-TANTOS", H, Alineacion::Centro) + "</H>");
    }

    CtlSpooler& impresion_;
    qint32 trabajo_;
    ClaveCuenta cuenta_;
    // These default initializers run each time Totales is built, after the members above, so every
    // step of one bill uses the same width (W), third (C), half (H) and quarter (Q).
    const qint16 W = AnchoTicket();
    const qint16 C = ParteDelAncho(3);
    const qint16 H = ParteDelAncho(2);
    const qint16 Q = ParteDelAncho(4);
};

} // namespace

void TotalesCuenta(CtlSpooler& impresion, qint32 trabajo, const SumasCuenta& sumas, const ClaveCuenta& cuenta)
{
    Totales totales(impresion, trabajo, cuenta);
    Currency descuentos;
    // Discounts are looked up only with function 24 and only when the charges round to fewer whole
    // units than the list sum. Otherwise they stay zero and the total is the list sum.
    if (kalvo.MbFunciones[24] && EnteroPar(sumas.precio) < EnteroPar(sumas.lista))
        descuentos = totales.descuentos(sumas.lista);
    if (kalvo.MbFunciones[23])
        totales.subtotalEIva(sumas);
    const Currency total = sumas.lista - descuentos;
    totales.total(total);
    if (kalvo.MbFunciones[10])
        totales.dolares(total);
    // In words, the total as it prints: to the cent, on as many lines of the ticket as it takes.
    Currency impreso = total;
    // Reading back the two-decimal text makes the words name the same cents as the printed total.
    Currency::parse(Importe(total), impreso);
    const QString palabras = MontoANombre(impreso, QStringLiteral("ESPAÑOL"), QStringLiteral("pesos")) + " M.N. ";
    totales.agregar(EnRenglones(palabras, AnchoTicket()) + kSalto);
    if (kalvo.MbFunciones[19])
        totales.lealtad(sumas.lista);
    // The charges section is always tried, after the loyalty part.
    totales.cargos();
}
