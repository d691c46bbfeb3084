// The header of the order shown: who works it, its table, course, type,
// customer and accounts, the rights of the employee on it, and the account
// shown (PresentacionCuenta).

#include "order/frmComanda.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/PantallaClientes.h"
#include "core/Pantallas.h"
#include "core/Variante.h"
#include "order/PresentacionCuenta.h"
#include "tables/Comandas.h"

namespace {

constexpr int kPermisoAbrirMesa = 36;
constexpr int kPermisoDividir = 40;
constexpr int kPermisoTiempos = 63;

} // namespace

void frmComanda::DatosEmpleado()
{
    const QString empleado = NumeroSQL(kalvo.MnIDEmpleado);
    kalvo.MsNombreEmpleado =
        TextoDeValor(ObtenerCampo(QStringLiteral("Usuario"), QStringLiteral("Empleado"), "ID_Empleado=" + empleado));
    lblEmpleado->setText(kalvo.MsNombreEmpleado);
    lblMesa->setText(" Mesa " + kalvo.MsMesa + " ");
    MnNumCuenta = PrimeraCuenta(clave());
    menus_.primerasPaginas();
    LeerDatosDeLaComanda();
    lblTiempo->setText(" Tiempo: " + QString::number(MnTiempoActual));

    cmdAbrirMesa->setEnabled(false);
    cmdVerTiempos->setEnabled(false);
    MbPuedeDividir = false;
    // Unreported: the caller tells the failure once.
    const auto permisos = MoConexion().query("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado=" + empleado
                                             + " AND ID_Permiso IN (36,40,63)");
    for (; !permisos->eof(); permisos->moveNext()) {
        switch (permisos->field(0).toInt()) {
        case kPermisoAbrirMesa:
            cmdAbrirMesa->setEnabled(true);
            break;
        case kPermisoDividir:
            MbPuedeDividir = true;
            break;
        case kPermisoTiempos:
            cmdVerTiempos->setEnabled(true);
            break;
        }
    }

    menus_.sinAgregados();
    FraPaquetes->hide();
    // The terminal's first default submenu; 0 (no products) on a terminal without one. The blank
    // keeps a submenu 0 from reading as "no submenu".
    menus_.MnSubMenu =
        static_cast<qint16>(NumeroDeCampo(QStringLiteral("Id_submenu"), QStringLiteral("Vw_SubMenu_Default"),
                                          "Id_Terminal=" + NumeroSQL(kalvo.MnTerminal) + " ORDER BY orden"));
    MostrarProductosSubMenu(" " + QString::number(menus_.MnSubMenu));
    fraModificadores->hide();
    claveDelEncabezado_ = clave();
}

// The course of the account held, the order's type and customer (of its
// first account) and whether it has several accounts.
void frmComanda::LeerDatosDeLaComanda()
{
    MnTiempoActual = static_cast<qint16>(NumeroDeCampo(QStringLiteral("Ultimo_Tiempo"), QStringLiteral("Cuenta"),
                                                       CondicionCuenta(clave())));
    if (MnTiempoActual == 0)
        MnTiempoActual = 1;
    const QString deLaComanda = CondicionDeComanda(clave());
    MsTipo = TextoDeValor(ObtenerCampo(QStringLiteral("tipo"), QStringLiteral("comanda"), deLaComanda));
    MdCveCliente =
        NumeroDeCampo(QStringLiteral("CveCliente"), QStringLiteral("Cuenta"), deLaComanda + " ORDER BY Num_Cuenta");
    MbVariasCuentas = NumeroDeCampo(QStringLiteral("MAX(num_cuenta)"), QStringLiteral("Cuenta"), deLaComanda) > 1;
}

// The account shown: PresentacionCuenta.
void frmComanda::MostrarProductosComandaActual()
{
    Atrapar(QStringLiteral("MostrarProductosComandaActual"), TrasFalla::Salir, [this] {
        RefrescarEncabezado();
        MnHuespedes = cuenta_->Mostrar(clave());
    });
}

void frmComanda::CalculaTotal()
{
    Atrapar(QStringLiteral("CalculaTotal"), TrasFalla::Salir, [this] { cuenta_->CalculaTotal(); });
}

// The order arrows and the account chooser change the key without
// DatosEmpleado: the header then follows the account now shown, so that new
// lines never take another order's course, and so do the product buttons'
// counts (another order starts its visit's counts anew).
void frmComanda::RefrescarEncabezado()
{
    if (clave() == claveDelEncabezado_)
        return;
    LeerDatosDeLaComanda();
    kalvo.MsMesa =
        TextoDeValor(ObtenerCampo(QStringLiteral("Num_Mesa"), QStringLiteral("comanda"), CondicionDeComanda(clave())));
    if (MnIDComanda != claveDelEncabezado_.folio || MnControl != claveDelEncabezado_.control)
        menus_.sinAgregados();
    claveDelEncabezado_ = clave();
    MostrarProductosSubMenu(QString());
}

void frmComanda::DatosCliente()
{
    if (MsTipo.compare(QLatin1String("O"), Qt::CaseInsensitive) != 0)
        return;
    PantallaClientes& clientes = pantallas::clientes();
    if (MdCveCliente != 0)
        clientes.setCveCliente(MdCveCliente);
    else
        clientes.limpiar();
    clientes.mostrarModal();
    // A customer screen closed by its close box is gone: a fresh one answers 0.
    AsignarCliente(pantallas::clientes().getCveCliente());
}
