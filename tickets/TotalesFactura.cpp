/*
 * Finishes an invoice. TotalesFactura runs the ImprimirTicket procedure for the account and sums
 * the tax as returned along with each price rounded to the cent by EnCentavos. From those sums it
 * derives the consumption and a whole tax rate. It then adds the three amount lines and the
 * wrapped words, and closes the job.
 */
#include "tickets/TotalesFactura.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/MontoANombre.h"
#include "tickets/PiezasTicket.h"

#include <cmath>

namespace {

// To the cent, halves to the even cent.
Currency EnCentavos(Currency monto)
{
    // One cent in Currency units. Halves go to the even cent, so 0.125 gives 0.12 and 0.135 gives
    // 0.14; negative amounts are mirrored by the second branch.
    constexpr qint64 kCentavo = Currency::kScale / 100;
    qint64 centavos = monto.units() / kCentavo;
    const qint64 resto = monto.units() % kCentavo;
    if (2 * resto > kCentavo || (2 * resto == kCentavo && centavos % 2 != 0))
        ++centavos;
    else if (2 * resto < -kCentavo || (2 * resto == -kCentavo && centavos % 2 != 0))
        --centavos;
    return Currency::fromUnits(centavos * kCentavo);
}

} // namespace

void TotalesFactura(qint32 trabajo, CtlSpooler& impresion, const ClaveCuenta& clave)
{
    const auto articulos = MoConexion().query("ImprimirTicket " + NumeroSQL(clave.folio) + ","
                                              + NumeroSQL(clave.control) + "," + NumeroSQL(clave.cuenta));
    Currency impuesto;
    Currency total;
    for (; !articulos->eof(); articulos->moveNext()) {
        impuesto += MonedaDeValor(articulos->field("Impuesto"));
        total += EnCentavos(MonedaDeValor(articulos->field("Precio")));
    }
    const Currency consumo = total - impuesto;
    // A zero consumption divides by 1 instead, so the rate becomes the tax itself times 100.
    const double base = consumo == Currency() ? 1 : consumo.toDouble();
    // The rate is a whole percentage: a tax of 16 on a consumption of 100 prints "16".
    const QString tasa = QString::number(static_cast<qint64>(std::nearbyint(impuesto.toDouble() / base * 100)));

    const auto renglon = [](const QString& titulo, Currency monto) {
        return EtiquetaEImporteEnTercios(titulo, Importe(monto));
    };
    impresion.AgregarLinea(trabajo, "<N>" + renglon(QStringLiteral("Consumo :"), consumo));
    impresion.AgregarLinea(trabajo, renglon(tasa + "% IVA :", impuesto));
    impresion.AgregarLinea(trabajo, renglon(QStringLiteral("Total :"), total));
    // In words on as many lines of the ticket as it takes, broken at blanks, each padded to the width.
    QStringList palabras = PartirEnBlancos(
        "<N>(" + MontoANombre(total, QStringLiteral("ESPAÑOL"), QStringLiteral("pesos")) + " M.N.)", AnchoTicket());
    // Each broken line is padded to the full width before all of them are joined with CR LF into a
    // single job line.
    for (QString& linea : palabras)
        linea = Ajustado(linea, AnchoTicket(), Alineacion::Izquierda);
    impresion.AgregarLinea(trabajo, palabras.join(QStringLiteral("\r\n")));
    // The job is closed only after every line has been added.
    impresion.CerrarTrabajo(trabajo);
}
