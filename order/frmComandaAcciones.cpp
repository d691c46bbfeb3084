// Actions on the account shown and the ways off the screen: splitting it,
// the account chooser, the open tables and the cashier.

#include "order/frmComanda.h"

#include "core/BaseDatos.h"
#include "core/ListaMesas.h"
#include "core/MostrarMensaje.h"
#include "core/Pantallas.h"
#include "core/General.h"
#include "core/Variante.h"
#include "order/Ocupado.h"
#include "tables/Comandas.h"
#include "tables/FrmDividir.h"
#include "tables/frmSelCuenta.h"

void frmComanda::Pagar()
{
    const Ocupado ocupado(MbOcupado);
    try {
        // The cashier would charge a total without the lines that were not saved.
        if (GuardarYPrepararNuevos())
            pantallas::abrirCaja(MnIDComanda, MnControl, MnNumCuenta);
    } catch (...) {
        // Not reported: the busy flag is cleared on the way out.
    }
}

void frmComanda::cmdListaMesas_Click()
{
    try {
        LiberarComanda(MnIDComanda, MnControl);
        ListaMesas();
        hide();
    } catch (...) {
        // Trapped without a word.
    }
    MbOcupado = false;
}

void frmComanda::cmdDividir_Click()
{
    const Ocupado ocupado(MbOcupado);
    if (!MbPuedeDividir) {
        MostrarMensaje(QStringLiteral("No cuenta con los privilegios necesarios!"), EstiloMsg::Critico);
        return;
    }
    // GAP: with terminal function 21 the new lines are saved and sent first (GuardarYPrepararNuevos).
    const QString pagos = TextoDeValor(ObtenerCampo(QStringLiteral("COUNT(*)"), QStringLiteral("Pago"), deLaComanda()));
    if (pagos.isEmpty())
        return;  // a count that cannot be read splits nothing
    if (NumeroAlInicio(pagos) != 0) {
        MostrarMensaje(QStringLiteral("Imposible dividir cuentas que contengan pagos!"), EstiloMsg::Critico);
        return;
    }
    FrmDividir& dividir = forms::get<FrmDividir>();
    dividir.Llenar_Cuenta(MnIDComanda, MnControl, MnNumCuenta);
    dividir.exec();
    MostrarProductosComandaActual();
    if (NumeroDeCuentas(MnIDComanda, MnControl) > 1)
        MbVariasCuentas = true;
}

void frmComanda::cmdOtrasCuentas_Click()
{
    const Ocupado ocupado(MbOcupado);
    if (!MbVariasCuentas) {
        MostrarMensaje(QStringLiteral("No Disponible!"), EstiloMsg::Aceptar);
        return;
    }
    // The order stays locked: the chooser puts the account chosen back on this screen.
    frmSelCuenta& cuentas = forms::get<frmSelCuenta>();
    cuentas.Control(MnControl);
    cuentas.Comanda(MnIDComanda);
    cuentas.mostrar();
    hide();
}
