/*
 * Writes one account's bill as a spooler job. ImprimirCuenta opens the job, runs the
 * ImprimirTicket query, writes the head, hands the item rows to a TicketDeCuenta, writes the
 * totals, then adds either the payments or the footer texts, and the invoice notice last.
 * TicketDeCuenta keeps the spooler, the job number, the account key and the ticket width read once
 * at construction, and sends every line of its own to that one job. Only after all lines are
 * written is the print counted and the job closed; any exception on the way lands in one catch
 * that shows and logs it.
 */
#include "tickets/ImprimirCuenta.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/FallaComanda.h"
#include "core/General.h"
#include "core/Impresoras.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Variante.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/EncabezadoCuenta.h"
#include "tickets/TotalesCuenta.h"

#include <cmath>

namespace {

// The name's column of an item line; the amount takes the rest of the width.
constexpr qint16 kAnchoNombre = 25;

class TicketDeCuenta {
public:
    TicketDeCuenta(CtlSpooler& impresion, qint32 trabajo, const ClaveCuenta& cuenta)
        : impresion_(impresion), trabajo_(trabajo), cuenta_(cuenta)
    {
    }

    void agregar(const QString& texto) { impresion_.AgregarLinea(trabajo_, texto); }
    // Item lines, payment lines and the payments heading pass through here with their apostrophes
    // doubled; parameter texts, the visit code and the asterisk rule go through agregar as they
    // are.
    void agregarDuplicando(const QString& texto) { agregar(DuplicarApostrofes(texto)); }

    // One line per item row; what they add up to.
    SumasCuenta articulos(db::Recordset& filas)
    {
        // Terminal function 24 prices each line at list value, the original price plus its
        // original tax, instead of the price charged.
        const bool deLista = kalvo.MbFunciones[24];
        SumasCuenta sumas;
        for (; !filas.eof(); filas.moveNext()) {
            const double cantidad = filas.field("Cantidad").toDouble();
            const Currency precio = MonedaDeValor(filas.field("Precio"));
            const Currency original =
                MonedaDeValor(filas.field("Precio_original")) + MonedaDeValor(filas.field("impuesto_original"));
            // Checked before dividing: a row with quantity 0 ends the ticket with a FallaComanda.
            if (cantidad == 0)
                throw FallaComanda(kErrorDivisionPorCero, QStringLiteral("División por cero"));
            // The unit price is rounded to a whole number by std::nearbyint, in the default mode
            // to the nearest and a tie to the even one: 105 over 2 gives 52.5, shown as 52.
            const double unitario = std::nearbyint((deLista ? original : precio).toDouble() / cantidad);
            const Currency importe = deLista ? Currency::fromUnits(EnteroPar(original) * Currency::kScale)
                                             : Currency::fromDouble(Redondear(precio.toDouble()));
            QString texto = TextoDeValor(filas.field("Nombre_Cuenta"));
            if (cantidad > 1)
                texto += "(" + TextoNumero(cantidad) + "X" + TextoNumero(unitario) + ")";
            // A ticket no wider than the name's column, 25 characters, goes to FallaDeArgumento,
            // leaving no room for the amount.
            if (ancho_ <= kAnchoNombre)
                FallaDeArgumento();
            // The amount prints whole: a longer one widens its column, and the name gives way.
            const QString monto = Importe(importe);
            // On a ticket 40 wide the amount's column is at least 40 − 25 = 15 characters; the
            // name is fitted into what the amount's column leaves.
            const qint16 columna = ColumnaDeImporte(monto, static_cast<qint16>(ancho_ - kAnchoNombre));
            agregarDuplicando(Ajustado(texto, static_cast<qint16>(ancho_ - columna), Alineacion::Izquierda)
                              + Ajustado(monto, columna, Alineacion::Derecha));
            // The charged prices and their taxes are summed whatever is printed; `lista` sums the
            // amounts as printed.
            sumas.precio += precio;
            sumas.impuesto += MonedaDeValor(filas.field("Impuesto"));
            sumas.lista += deLista ? importe : precio;
        }
        // The prices include their tax, so the subtotal is their sum less the taxes.
        sumas.subtotal = sumas.precio - sumas.impuesto;
        return sumas;
    }

    void pagos()
    {
        const auto filas = AbrirRecordset("SELECT nombre_tipo_pago AS TIPO_PAGO, monto, propina FROM Vw_PagosXCuenta "
                                          "WHERE "
                                          + CondicionCuenta(cuenta_));
        db::Recordset& pago = Abiertas(filas);
        agregarDuplicando(QStringLiteral("<N><N>Pagos Realizados:<N>"));
        agregarDuplicando(TextoEImportesEnTercios(QStringLiteral("[PAGOS]"), QStringLiteral("[MONTO]"),
                                                  QStringLiteral("[PROPINA]")));
        // One line per payment: its kind, its amount and its tip, both with "$".
        for (; !pago.eof(); pago.moveNext())
            agregarDuplicando(TextoEImportesEnTercios(TextoDeValor(pago.field("TIPO_PAGO")),
                                       "$" + Importe(MonedaDeValor(pago.field("monto"))),
                                       "$" + Importe(MonedaDeValor(pago.field("propina")))));
    }

    void textosDeParametros(const QString& prefijo)
    {
        for (const QString& texto : TextosDeParametros(prefijo))
            agregar(texto);
    }

    // The store, the order's opening (month, day, hour) and the last five
    // characters of the folio joined with the account.
    void codigoDeVisita()
    {
        const QDateTime apertura =
            ObtenerCampo(QStringLiteral("Fecha_apertura"), QStringLiteral("Comanda"),
                         CondicionDeComanda(cuenta_))
                .toDateTime();
        // Folio 12345 and account 2 give "123452", whose last five characters are "23452"; with
        // store "7" and an opening on 5 March at 14 h the code reads "0000703051423452".
        const QString folio = QString::number(cuenta_.folio) + QString::number(cuenta_.cuenta);
        agregar("<H><B>" + CodigoDeTienda(kalvo.MsStore) + apertura.toString(QStringLiteral("MMddhh")).trimmed()
                + folio.right(5) + "</B></H><N>");
    }

    // Shown only when the account was invoiced electronically; the code itself is not printed.
    void factura()
    {
        const QString codigo = TextoDeValor(
            ObtenerCampo(QStringLiteral("cfdi_codigo_unico"), QStringLiteral("Cuenta"), CondicionCuenta(cuenta_)));
        if (codigo.isEmpty())
            return;
        // A rule of 50 asterisks centred on the ticket's width, then the texts of the parameters
        // matched by that prefix.
        agregar(Ajustado(QString(50, u'*'), ancho_, Alineacion::Centro));
        textosDeParametros(QStringLiteral("CFDI[_]TICKET"));
    }

private:
    // The store's number written with five digits at least; a store that is no number, as it is.
    static QString CodigoDeTienda(const QString& tienda)
    {
        // "42" gives "00042", "-3" gives "-00003", "3.6" is rounded to "00004", and "A1" stays
        // "A1".
        bool numero = false;
        const double valor = tienda.trimmed().toDouble(&numero);
        if (!numero)
            return tienda.trimmed();
        const qint64 entero = std::llround(valor);
        return (entero < 0 ? "-" : "") + QString::number(std::llabs(entero)).rightJustified(5, u'0');
    }

    CtlSpooler& impresion_;
    qint32 trabajo_;
    ClaveCuenta cuenta_;
    const qint16 ancho_ = AnchoTicket();
};

} // namespace

bool ImprimirCuenta(CtlSpooler& impresion, const ClaveCuenta& clave, bool conPagos, bool contar)
{
    // Checked before the printer is looked up, so order 0 shows nothing at all.
    if (clave.folio == 0)
        return false;
    const std::optional<qint32> impresora = ImpresoraDeTickets(SinImpresoraDeTickets::NoHayDefinidas);
    if (!impresora)
        return false;
    try {
        // Opened in the signed-in employee's name; everything that follows goes into this one job.
        const qint32 trabajo = impresion.AbrirTrabajo(QStringLiteral("T"), *impresora, kalvo.MsNombreEmpleado);
        TicketDeCuenta ticket(impresion, trabajo, clave);
        // Run as it is on the connection, so it is not logged.
        const auto articulos = MoConexion().query("ImprimirTicket " + NumeroSQL(clave.folio) + ","
                                                  + NumeroSQL(clave.control) + "," + NumeroSQL(clave.cuenta));
        // Head, items and totals in this order; the sums of the items feed the totals.
        EncabezadoCuenta(impresion, trabajo, clave);
        const SumasCuenta sumas = ticket.articulos(*articulos);
        TotalesCuenta(impresion, trabajo, sumas, clave);
        if (conPagos) {
            ticket.pagos();
        } else {
            if (kalvo.MbFunciones[16])
                ticket.textosDeParametros(QStringLiteral("TXTTICKET"));
            if (kalvo.MbFunciones[26]) {
                ticket.textosDeParametros(QStringLiteral("QOR[_]MORENDALO"));
                ticket.codigoDeVisita();
            }
        }
        // The invoice notice comes last on receipts and bills alike.
        ticket.factura();
        const QString deLaCuenta = CondicionCuenta(clave);
        if (contar && !ActualizarTabla(QStringLiteral("Cuenta"), QStringLiteral("Num_Impresiones=Num_Impresiones+1"),
                                       deLaCuenta))
            return false;  // reported; the job stays open, so nothing is printed uncounted
        try {
            impresion.CerrarTrabajo(trabajo);
        } catch (...) {
            // The count written a moment ago is taken back before the failure goes on to the outer
            // catch.
            if (contar)
                ActualizarTabla(QStringLiteral("Cuenta"), QStringLiteral("Num_Impresiones=Num_Impresiones-1"),
                                deLaCuenta);
            throw;
        }
        return true;
    } catch (...) {
        // The failure being handled, whatever was thrown, is read as a number and a description.
        const FallaComanda falla = FallaComanda::actual();
        MostrarMensaje("Error al imprimir el ticket: " + falla.descripcion(), EstiloMsg::Critico);
        EscribirBitacora("Imprimir ticket " + QString::number(falla.numero()) + falla.descripcion());
        return false;
    }
}
