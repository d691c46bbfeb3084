// Actions on the account shown: the bill, splitting it, the account
// chooser, the cashier, its customer and the order's guests.

#include "order/frmComanda.h"

#include "core/AlTocar.h"
#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Pantallas.h"
#include "core/General.h"
#include "core/Variante.h"
#include "order/Ocupado.h"
#include "platform/TextBox.h"
#include "staff/SalirSistema.h"
#include "tables/Comandas.h"
#include "tables/FrmDividir.h"
#include "tables/PedirHuespedes.h"
#include "tables/frmSelCuenta.h"


#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr int kSalirAlImprimir = 13;  // terminal function: a printed bill signs the waiter out
constexpr int kPermisoReimprimir = 44;
constexpr int kPermisoHuespedes = 64;

bool TienePermiso(int permiso)
{
    return NumeroDeCampo(QStringLiteral("COUNT(*)"), QStringLiteral("Vw_Permisos"),
                         "ID_Empleado=" + NumeroSQL(kalvo.MnIDEmpleado) + " AND ID_Permiso=" + NumeroSQL(permiso))
           != 0;
}

} // namespace

void frmComanda::ConectarAcciones()
{
    connect(cmdOperaciones, &QPushButton::clicked, this, &frmComanda::cmdOperaciones_Click);
    connect(cmdDividir, &QPushButton::clicked, this, &frmComanda::cmdDividir_Click);
    connect(cmdOtrasCuentas, &QPushButton::clicked, this, &frmComanda::cmdOtrasCuentas_Click);
    connect(cmdAsignarCliente, &QPushButton::clicked, this, &frmComanda::cmdAsignarCliente_Click);
    connect(cmdDomicilio, &QPushButton::clicked, this, &frmComanda::cmdDomicilio_Click);
    new AlTocar(lblHuespedes, [this] { lblHuespedes_Click(); });
}

// "Imprimir cuenta": the bill of the account shown, counted; beyond the
// parameter NUM_IMPRESIONES only with permission 44.
void frmComanda::cmdOperaciones_Click()
{
    Atrapar(QStringLiteral("cmdOperaciones"), TrasFalla::Quedarse, [this] {
        const Ocupado ocupado(MbOcupado);
        // A bill without the lines that failed to save would be wrong.
        if (!GuardarAntesDeSeguir(clave()))
            return;
        MostrarProductosComandaActual();
        if (NumeroDeCampo(QStringLiteral("CantHuespedes"), QStringLiteral("Comanda"), CondicionDeComanda(clave()))
            == 0) {
            const qint16 huespedes = PedirHuespedes().value_or(0);
            if (huespedes != 0 && !CambiarHuespedes(clave(), huespedes, kalvo.MnIDEmpleado))
                return;  // the order is no longer this screen's to bill
        }
        cmdOperaciones->setEnabled(false);
        const QString deLaCuenta = CondicionCuenta(clave());
        const double impresiones = NumeroDeCampo(QStringLiteral("Num_Impresiones"), QStringLiteral("Cuenta"), deLaCuenta);
        const double limite = NumeroDeCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                                            QStringLiteral("Id_Parametro='NUM_IMPRESIONES'"));
        if (impresiones > limite && !TienePermiso(kPermisoReimprimir)) {
            MostrarMensaje(QStringLiteral("No tiene privilegios para reimprimir cuentas!"), EstiloMsg::Critico);
            return;
        }
        // Counted as its job closes: a crash cannot leave a printed bill uncounted.
        if (!pantallas::imprimirCuenta(CtlSpooler1, clave(), false, true))
            return;
        if (kalvo.MbFunciones[kSalirAlImprimir])
            SalirSistema(this, false);
    });
    cmdOperaciones->setEnabled(true);
}

void frmComanda::Pagar()
{
    const Ocupado ocupado(MbOcupado);
    try {
        // The cashier would charge a total without the lines that were not saved.
        if (GuardarYPrepararNuevos(clave()))
            pantallas::abrirCaja(MnIDComanda, MnControl, MnNumCuenta);
    } catch (...) {
        // Not reported: the busy flag is cleared on the way out.
    }
}

void frmComanda::cmdDividir_Click()
{
    const Ocupado ocupado(MbOcupado);
    try {
        if (!MbPuedeDividir) {
            MostrarMensaje(QStringLiteral("No cuenta con los privilegios necesarios!"), EstiloMsg::Critico);
            return;
        }
        // The split screen lists the saved lines only.
        if (!GuardarAntesDeSeguir(clave()))
            return;
        const QString pagos =
            TextoDeValor(ObtenerCampo(QStringLiteral("COUNT(*)"), QStringLiteral("Pago"), CondicionDeComanda(clave())));
        if (pagos.isEmpty())
            return;  // a count that cannot be read splits nothing
        if (NumeroAlInicio(pagos) != 0) {
            MostrarMensaje(QStringLiteral("Imposible dividir cuentas que contengan pagos!"), EstiloMsg::Critico);
            return;
        }
        FrmDividir& dividir = forms::get<FrmDividir>();
        dividir.Llenar_Cuenta(clave());
        dividir.exec();
        MostrarProductosComandaActual();
        if (NumeroDeCuentas(clave()) > 1)
            MbVariasCuentas = true;
    } catch (...) {
        // Trapped without a word.
    }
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

// "Cliente": the customer of a loyalty card, on the account shown.
void frmComanda::cmdAsignarCliente_Click()
{
    Atrapar(QStringLiteral("cmdAsignarCliente"), TrasFalla::Quedarse, [this] {
        const Ocupado ocupado(MbOcupado);
        AsignarCliente(pantallas::validaCliente());
    });
}

// "Reparto": the customer of an order without a table, from the customer records.
void frmComanda::cmdDomicilio_Click()
{
    Atrapar(QStringLiteral("cmdDomicilio"), TrasFalla::Quedarse, [this] {
        const Ocupado ocupado(MbOcupado);
        DatosCliente();
    });
}

void frmComanda::AsignarCliente(double cliente)
{
    if (cliente <= 0) {
        MdCveCliente = cliente;
        MostrarMensaje(QStringLiteral("Cliente no valido!"), EstiloMsg::Critico);
        return;
    }
    // Only while the order is still open and this screen's; refused, the screen keeps its customer.
    const std::optional<TomaDeComanda> rechazo = EnComandaReservada(clave(), kalvo.MnIDEmpleado, [&] {
        return ActualizarTabla(QStringLiteral("Cuenta"), "CveCliente=" + TextoNumero(cliente), CondicionCuenta(clave()));
    });
    if (rechazo) {
        AvisarRechazo(*rechazo);
        return;
    }
    MdCveCliente = cliente;
}

// A touch on the guest label: the order's guest count, with permission 64.
void frmComanda::lblHuespedes_Click()
{
    const Ocupado ocupado(MbOcupado);
    try {
        if (!TienePermiso(kPermisoHuespedes)) {
            MostrarMensaje(QStringLiteral("No cuentas con privilegios suficientes"), EstiloMsg::Critico);
            return;
        }
        const std::optional<qint16> huespedes = PedirHuespedes();
        if (!huespedes)
            return;
        if (!CambiarHuespedes(clave(), *huespedes, kalvo.MnIDEmpleado))
            return;
        lblHuespedes->setText(QString::number(*huespedes) + " huéspedes");
    } catch (...) {
        // Trapped without a word.
    }
}
