/*
 * Reads the keypad's table number and type, finds which order already holds that number, then
 * either moves the open-tables screen's chosen order to it or joins the join screen's chosen
 * orders under it. cmdAceptar_Click sets MnMesa and looks up its occupant before passing to mover
 * or unir, and both of those read MnMesa. A success goes through cerrar, which hides the dialog,
 * unloads the transfer chooser and shows the open tables again. A failure either clears the number
 * for another try or falls to cmdCancelar_Click, which leaves MnMesa at -1 and the dialog marked
 * cancelled.
 */
#include "tables/FrmTransferirMesa.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "tables/Comandas.h"
#include "tables/Transferencias.h"
#include "tables/frmMesasAbiertas.h"
#include "tables/frmTransferir.h"
#include "tables/frmUnirMesas.h"

#include <algorithm>

FrmTransferirMesa::FrmTransferirMesa()
    : TecladoDeMesa(QStringLiteral("Transferir de Mesa"),
                    {QStringLiteral("Normal"), QStringLiteral("Bar"), QStringLiteral("Sin mesa")})
    , ctlComCliente(new ::ctlComCliente(this))
{
    setObjectName(QStringLiteral("FrmTransferirMesa"));

    // Load
    cargar();
}

// The close box cancels instead of unloading. An unload from code that descargaPermitida refuses
// sets MnMesa to -2, which differs from the -1 of a cancel.
bool FrmTransferirMesa::onQueryUnload(UnloadMode mode)
{
    if (mode == UnloadMode::CloseBox)
        return cancelInsteadOfUnload(mode);
    if (descargaPermitida())
        return true;
    MnMesa = -2;
    return false;
}

void FrmTransferirMesa::cmdAceptar_Click()
{
    const char tipo = tipoElegido();
    const QString numero = txtMesa->text();
    // An empty box passes only for the bar and no-table types, which then ask for table -1.
    if (numero.isEmpty() && tipo == kTipoComedor) {
        MostrarMensaje(QStringLiteral("No se indico el número de mesa"), EstiloMsg::Aceptar);
        return;
    }
    // The box holds at most four digits, so 9999 is the largest number cast to qint16.
    MnMesa = numero.isEmpty() ? qint16(-1) : static_cast<qint16>(numero.toInt());
    std::optional<QString> ocupante;
    // A database error during the occupancy lookup is reported, and the dialog stays open with the
    // number kept.
    try {
        ocupante = MesaOcupadaPor(MnMesa);
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        return;
    }
    if (unirMesas_)
        unir(ocupante);
    else
        mover(tipo, ocupante);
}

void FrmTransferirMesa::mover(char tipo, const std::optional<QString>& ocupante)
{
    const QString n = QString::number(MnMesa);
    // An occupied target refuses the move, and the box is emptied for another number.
    if (ocupante) {
        MostrarMensaje(tipo == kTipoComedor ? "La mesa " + n + " está abierta por " + *ocupante
                                            : "La Mesa " + n + " està abierta por " + *ocupante,
                       EstiloMsg::Exclamacion);
        txtMesa->clear();
        return;
    }
    // With no open-tables screen loaded, or no order chosen on it, there is nothing to move and
    // the dialog cancels.
    frmMesasAbiertas* mesas = forms::loaded<frmMesasAbiertas>();
    const std::optional<MesaAbierta> mesa = mesas ? mesas->mesaElegida() : std::nullopt;
    if (!mesa) {
        cmdCancelar_Click();  // no order to move
        return;
    }
    const Transferencia movida = MoverComanda({mesa->folio, mesa->control}, MnMesa, tipo, kalvo.MnIDEmpleado);
    if (movida.rechazo) {
        // Another screen has the order, or it closed: no other number would do.
        AvisarRechazo(*movida.rechazo);
        cmdCancelar_Click();
        return;
    }
    if (!movida.hecha) {
        MostrarMensaje("La mesa " + mesa->mesa + " no pudo ser transferida a " + n, EstiloMsg::Exclamacion);
        txtMesa->clear();
        return;
    }
    // The typed text becomes the current table, not MnMesa, so an empty box stores an empty
    // string.
    kalvo.MsMesa = txtMesa->text();
    cerrar();
}

void FrmTransferirMesa::unir(const std::optional<QString>& ocupante)
{
    frmUnirMesas* pantalla = forms::loaded<frmUnirMesas>();
    const QList<MesaAbierta> elegidas = pantalla ? pantalla->mesasElegidas() : QList<MesaAbierta>{};
    // A number held by one of the chosen orders does not block the join. For example, joining
    // tables 5 and 7 into 7 passes even though 7 is open.
    const bool esDeUnaElegida = std::any_of(elegidas.begin(), elegidas.end(),
                                            [this](const MesaAbierta& mesa) { return mesa.mesa.toInt() == MnMesa; });
    if (ocupante && !esDeUnaElegida) {
        MostrarMensaje("La Mesa " + QString::number(MnMesa) + " està abierta por " + *ocupante,
                       EstiloMsg::Exclamacion);
        txtMesa->clear();
        return;
    }
    // The selection is checked only after occupancy. An empty selection is critical and cancels
    // the dialog.
    if (elegidas.isEmpty()) {
        MostrarMensaje(QStringLiteral("Seleccione una mesa para unir"), EstiloMsg::Critico);
        cmdCancelar_Click();
        return;
    }
    // The first chosen order receives the others (mid(1)) under MnMesa. pantalla is non-null here
    // because a non-empty selection only comes from a loaded screen.
    const Transferencia hecha = UnirComandas(elegidas.first(), elegidas.mid(1), MnMesa, kalvo.MnIDEmpleado);
    // Done or refused, the join list is read again with nothing chosen.
    pantalla->Llenar_Spread();
    if (hecha.hecha) {
        cerrar();
        return;
    }
    // The refusal's own notice takes precedence over the generic failure message.
    if (hecha.rechazo)
        AvisarRechazo(*hecha.rechazo);
    else
        MostrarMensaje(QStringLiteral("No se pudieron unir las mesas"), EstiloMsg::Critico);
    cmdCancelar_Click();
}

// The open tables are always shown again, but their list is refilled only when
// kalvo.MbMesasAbiertasCargada is set.
void FrmTransferirMesa::cerrar()
{
    hide();
    forms::unload<frmTransferir>();
    frmMesasAbiertas& mesas = forms::get<frmMesasAbiertas>();
    mesas.mostrar();
    if (kalvo.MbMesasAbiertasCargada)
        mesas.Llenar_Spread();
}

// Hides without unloading. MnMesa -1 and Cancelado() report the cancel to the code that opened the
// dialog.
void FrmTransferirMesa::cmdCancelar_Click()
{
    MnMesa = -1;
    hide();
    cancelado_ = true;
}
