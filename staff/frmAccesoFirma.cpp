// The access screen's sign-in: the lines of a swipe or a typed key turned
// into an employee, the refusals, clock-in, and the way in: his terminal
// written, his orders freed, his permissions, quick service or the open
// tables.

#include "staff/frmAcceso.h"

#include "core/AperturaComanda.h"
#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/PantallaComanda.h"
#include "core/Pantallas.h"
#include "core/Variante.h"
#include "core/frmTecladoLibre.h"
#include "staff/FrmFirmarEntrada.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/SalirSistema.h"
#include "staff/clsEmpleado.h"

namespace {

constexpr int kFuncionFichar = 15;
constexpr int kFuncionServicioRapido = 20;
constexpr int kPermisoServicioRapido = 68;

} // namespace

void frmAcceso::cmdAccesar_Click()
{
    const QString linea = txtPassword->text();
    if (linea.isEmpty())
        return;
    const std::optional<QString> tarjeta = lineas_.agregar(linea);
    txtPassword->clear();
    if (!tarjeta)
        return;
    tmrMoverLogo->stop();
    kalvo.MnIDEmpleado = IdentificarEmpleado(*tarjeta, true);
    EntrarSistema(kalvo.MnIDEmpleado);
    tmrMoverLogo->start();
}

void frmAcceso::firmarConTecla()
{
    if (!kalvo.MbConectado)
        return;
    frmTecladoLibre& teclado = forms::get<frmTecladoLibre>();
    teclado.exec();
    kalvo.MnIDEmpleado = IdentificarEmpleado(teclado.getTexto().toUpper(), false);
    EntrarSistema(kalvo.MnIDEmpleado);
}

void frmAcceso::vaciarEntrada()
{
    txtPassword->clear();
    lineas_.vaciar();
}

void frmAcceso::EntrarSistema(qint16& idEmpleado)
{
    tmrMoverLogo->stop();
    bool dentro = false;
    if (idEmpleado < 1) {
        vaciarEntrada();
        MostrarMensaje(QStringLiteral("Tarjeta inválida"), EstiloMsg::Aceptar);
        txtPassword->setFocus();
    } else {
        lblIngresando->show();
        try {
            dentro = firmar(idEmpleado);
        } catch (const db::DbError& error) {
            ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        } catch (const std::exception& error) {
            EscribirBitacora(QStringLiteral("EntrarSistema ") + QString::fromLocal8Bit(error.what()));
        }
        lblIngresando->hide();
        vaciarEntrada();
        txtPassword->setFocus();
    }
    txtPassword->setFocus();
    MSRLectorSerial->Release();
    if (dentro) {
        tmrBuscaServidor->stop();
        hide();
    } else {
        // Back in front of whatever the attempt showed, so the next swipe reaches the box.
        activateWindow();
    }
    tmrMoverLogo->start();
}

// Steps of the sign-in from reading the employee on; true when he is in.
bool frmAcceso::firmar(qint16 idEmpleado)
{
    const QString id = NumeroSQL(idEmpleado);
    const std::unique_ptr<db::Recordset> empleado = MoConexion().query(
        "SELECT Usuario, Nombre_Empleado, Apellido_Paterno, Apellido_Materno, Admin_Usuarios, ID_Terminal FROM "
        "Empleado WHERE Id_Empleado = " + id);
    if (empleado->eof())
        return false;
    kalvo.MsNombreEmpleado = QStringList{TextoDeValor(empleado->field(QStringLiteral("Nombre_Empleado"))),
                                         TextoDeValor(empleado->field(QStringLiteral("Apellido_Paterno"))),
                                         TextoDeValor(empleado->field(QStringLiteral("Apellido_Materno")))}
                                 .join(' ');
    kalvo.MsUsuario = TextoDeValor(empleado->field(QStringLiteral("Usuario")));
    kalvo.MbAdminUsuarios = BooleanoDeValor(empleado->field(QStringLiteral("Admin_Usuarios"))).value_or(false);

    const QString otraTerminal = TextoDeValor(ObtenerCampo(
        QStringLiteral("Nombre_Terminal"), QStringLiteral("Empleado,Terminal"),
        "Empleado.ID_Terminal=Terminal.ID_Terminal AND ID_Empleado=" + id
            + " AND Empleado.ID_Terminal<>" + NumeroSQL(kalvo.MnTerminal)));
    if (!otraTerminal.isEmpty()) {
        MostrarMensaje(QStringLiteral("Está firmado en la terminal ") + otraTerminal, EstiloMsg::Aceptar);
        return false;
    }

    const bool firmado =
        BooleanoDeValor(ObtenerCampo(QStringLiteral("Firmado"), QStringLiteral("Empleado"), "Id_Empleado=" + id))
            .value_or(false);
    if (!firmado && kalvo.MbFunciones[kFuncionFichar]) {
        // The employee then presents his credential again.
        if (NumeroDeCampo(QStringLiteral("COUNT(*)"), QStringLiteral("costosxempleado"), "Id_Empleado=" + id) == 0)
            MostrarMensaje(QStringLiteral("No tiene departamentos asignados!"), EstiloMsg::Exclamacion);
        else
            forms::get<FrmFirmarEntrada>().exec();
        return false;
    }

    if (!ActualizarTabla(QStringLiteral("Empleado"), "ID_Terminal=" + NumeroSQL(kalvo.MnTerminal),
                         "ID_Empleado=" + id))
        return false;
    // A sign-in that fails from here on puts back the terminal it found, so
    // that other terminals do not take the employee for signed in here.
    const QString terminalHallada = NumeroSQL(empleado->field(QStringLiteral("ID_Terminal")).toLongLong());
    auto devolverTerminal = [&] {
        ActualizarTabla(QStringLiteral("Empleado"), "ID_Terminal=" + terminalHallada,
                        "ID_Empleado=" + id + " AND ID_Terminal=" + NumeroSQL(kalvo.MnTerminal));
    };
    bool dentro = false;
    try {
        dentro = entrar(idEmpleado);
    } catch (...) {
        devolverTerminal();
        throw;
    }
    if (!dentro)
        devolverTerminal();
    return dentro;
}

// The sign-in once the employee's terminal is written: his orders freed, his
// permissions, quick service or the open tables; true when he is in.
bool frmAcceso::entrar(qint16 idEmpleado)
{
    LiberarComandasDe(idEmpleado);
    clsEmpleado permisos;
    permisos.setEmpleado(idEmpleado);
    if (!permisos.getPermisos())
        return false;

    const bool rapido = kalvo.MbFunciones[kFuncionServicioRapido] || kalvo.MbPermisos[kPermisoServicioRapido];
    if (!rapido || !servicioRapido(idEmpleado))
        ListaMesas();
    tmrMoverLogo->stop();
    EscribirBitacora(QStringLiteral("Entrando al sistema"));
    return true;
}

// Quick service: a new order without a table, straight on the order screen;
// false when the employee declines it or it cannot be opened (reported).
bool frmAcceso::servicioRapido(qint16 idEmpleado)
{
    if (pantallas::descargarClientes.registrada())
        pantallas::descargarClientes();
    const qint16 mesa = MesaDeServicioRapido(idEmpleado);
    if (MostrarMensaje(QStringLiteral("Desea Abrir nueva mesa ?"), EstiloMsg::SiNo) == RespuestaMsg::No)
        return false;
    qint32 folio = 0;
    try {
        folio = AbrirMesa(mesa, kalvo.MnTerminal, idEmpleado, kTipoSinMesa, 0);
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        return false;
    }
    // The order was opened under this terminal's control: its first account is read by both.
    PantallaComanda& comanda = pantallas::comanda();
    comanda.NumCuenta(PrimeraCuenta({folio, kalvo.MnTerminal}));
    comanda.IDComanda(folio);
    comanda.Control(kalvo.MnTerminal);
    kalvo.MsMesa = QString::number(mesa);
    comanda.Tipo(QString(QChar::fromLatin1(kTipoSinMesa)));
    // The order is open: the employee gets in on it even when its header cannot be read (told),
    // so that it is not left open with nobody on it.
    try {
        comanda.DatosEmpleado();
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
    }
    comanda.DatosCliente();
    comanda.MostrarProductosComandaActual();
    comanda.mostrar();
    return true;
}
