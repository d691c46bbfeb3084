/*
 * Activates a permanent loyalty card against a provisional card's folio. The folio is typed twice
 * on the free keyboard, at most 7 characters each time, and the two entries must match. Only then
 * is the card read off-line on the customer-card dialog and handed, with the folio, to
 * clsLealtad::Activar.
 */
#include "manager/ActivacionTarjeta.h"

#include "core/MostrarMensaje.h"
#include "core/Variante.h"
#include "core/frmTecladoLibre.h"
#include "loyalty/FrmValidaCliente.h"
#include "loyalty/clsLealtad.h"
#include "platform/TextBox.h"

namespace {

constexpr int kLargoFolio = 7;

// The folio typed after `aviso`; empty when the keyboard was cancelled.
QString teclearFolio(const QString& aviso)
{
    MostrarMensaje(aviso, EstiloMsg::Aceptar);
    return TextoDelTecladoLibre(QString(), kLargoFolio);
}

// The card swiped on the customer-card dialog, off-line; 0 when cancelled.
double leerTarjeta()
{
    FrmValidaCliente& dialogo = forms::get<FrmValidaCliente>();
    dialogo.setOnLine(false);
    dialogo.exec();
    // The card is read before the dialog is unloaded.
    const double tarjeta = dialogo.getCliente();
    forms::unload<FrmValidaCliente>();
    return tarjeta;
}

} // namespace

void ActivarTarjetaCliente()
{
    const QString folio = teclearFolio(QStringLiteral("Inserta el Folio de la Tarjeta provisional"));
    if (folio != teclearFolio(QStringLiteral("Inserta de nuevo el Folio de la Tarjeta provisional"))) {
        MostrarMensaje(QStringLiteral("El folio no corresponde, intenta nuevamente!"), EstiloMsg::Aceptar);
        return;
    }
    clsLealtad lealtad;
    // The card arrives as a number and goes into the loyalty request as text.
    lealtad.cardnumber = TextoNumero(leerTarjeta());
    lealtad.tempcard = folio;
    if (lealtad.Activar())
        MostrarMensaje(QStringLiteral("Activación correcta!"), EstiloMsg::Aceptar);
    else
        MostrarMensaje(QStringLiteral("Error: ") + lealtad.responsemessage, EstiloMsg::Aceptar);
}
