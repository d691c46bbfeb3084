#include "manager/FrmFunciones.h"

#include "core/BaseDatos.h"
#include "core/CallDlls.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/ListaMesas.h"
#include "core/MostrarMensaje.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "core/frmConfiguracion.h"
#include "loyalty/FrmAnularCortesia.h"
#include "loyalty/frmClientes.h"
#include "manager/ActivacionTarjeta.h"
#include "manager/ApagadoTerminal.h"
#include "manager/BotonFuncion.h"
#include "manager/CierreDia.h"
#include "manager/FrmArtAnulados.h"
#include "manager/FrmArtDisponibles.h"
#include "manager/FrmElegirMesero.h"
#include "manager/FrmRepHuespedes.h"
#include "manager/FrmVentaTotal.h"
#include "manager/FrmVentas.h"
#include "manager/frmFacturaTicket.h"
#include "manager/PruebaImpresoras.h"
#include "manager/frmResumen.h"
#include "payments/FrmAjustarPropinas.h"
#include "platform/Twips.h"
#include "staff/FrmCambioPassword.h"
#include "staff/FrmFirmarEntrada.h"
#include "staff/FrmMeserosFirmados.h"
#include "staff/SalirSistema.h"
#include "tables/FrmMesasEnCero.h"
#include "tables/FrmReabrirMesa.h"
#include "tables/frmMesasAbiertas.h"
#include "tables/frmUnirMesas.h"
#include "tickets/FrmRedirigirImpresora.h"
#include "tickets/FrmReimprimircta.h"
#include "tickets/VerificacionEmpleado.h"
#include "tickets/VerificacionSalida.h"

#include <QScreen>

namespace {

// Every permission that enables a button of the menu.
const char* const kPermisosDelMenu = "(27,28,29,30,31,32,33,34,35,41,43,44,46,47,48,50,51,52,53,54,55,58,68,69)";

const QColor kNaranja(255, 128, 0);

// Sizes of the design (twips).
constexpr int kAnchoCelda = 1995;
constexpr int kAltoCelda = 1215;
constexpr int kEntreColumnas = 2160;
constexpr int kEntreFilas = 1320;
constexpr int kMargenPanel = 150;
constexpr int kArribaPanel = 450;
constexpr int kAnchoPrincipales = 2400;
constexpr int kArribaGeneral = 300;

QWidget* panel(QWidget* padre, const char* nombre)
{
    auto* marco = new QWidget(padre);
    marco->setObjectName(QLatin1String(nombre));
    return marco;
}

// A function button at its row and column (from 1) of a panel, created disabled.
QPushButton* funcion(QWidget* marco, const char* nombre, const QString& texto, int fila, int columna)
{
    auto* boton = new BotonFuncion(texto, marco);
    boton->setObjectName(QString::fromUtf8(nombre));
    boton->setGeometry(twips::rect((columna - 1) * kEntreColumnas, (fila - 1) * kEntreFilas, kAnchoCelda, kAltoCelda));
    boton->setFont(StationFont(QStringLiteral("Arial"), 9, true));
    MakeFlatButton(boton, kNaranja);
    boton->setEnabled(false);
    return boton;
}

QPushButton* principal(QWidget* marco, const char* nombre, const QString& texto, int orden)
{
    auto* boton = new QPushButton(texto, marco);
    boton->setObjectName(QLatin1String(nombre));
    boton->setGeometry(twips::rect(kMargenPanel, kArribaPanel + orden * kEntreFilas, kAnchoPrincipales - 2 * kMargenPanel,
                                   kAltoCelda));
    boton->setFont(StationFont(QStringLiteral("Arial"), 9, true));
    return boton;
}

} // namespace

FrmFunciones::FrmFunciones()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("UTILERIAS"), this))
    , FraPrincipales(panel(this, "FraPrincipales"))
    , CmdUsuarios(principal(FraPrincipales, "CmdUsuarios", QStringLiteral("Financieras"), 0))
    , cmdImpresoras(principal(FraPrincipales, "cmdImpresoras", QStringLiteral("Sistema"), 1))
    , cmdReportes(principal(FraPrincipales, "cmdReportes", QStringLiteral("Reportes"), 2))
    , cmdSeleccionarMesa(principal(FraPrincipales, "cmdSeleccionarMesa", QStringLiteral("Lista de mesas"), 3))
    , cmdSalir(principal(FraPrincipales, "cmdSalir", QStringLiteral("Salir"), 4))
    , FraGeneral(new QGroupBox(QStringLiteral("Reportes"), this))
    , fraArticulos(panel(FraGeneral, "fraArticulos"))
    , fraSistema(panel(FraGeneral, "fraSistema"))
    , fraReportes(panel(FraGeneral, "fraReportes"))
    , CmdCortesia(funcion(fraArticulos, "CmdCortesia", QStringLiteral("Asignar cortesía"), 1, 1))
    , cmdRedGpo(funcion(fraArticulos, "cmdRedGpo", QStringLiteral("Anular cortesias"), 1, 2))
    , cmdUnirMesas(funcion(fraArticulos, "cmdUnirMesas", QStringLiteral("Unir mesas"), 1, 3))
    , CmdAbrirMesa(funcion(fraArticulos, "CmdAbrirMesa", QStringLiteral("Abrir mesa cerrada"), 2, 1))
    , Command1(funcion(fraArticulos, "Command1", QStringLiteral("Transferir mesas"), 2, 2))
    , cmdMesasEnCero(funcion(fraArticulos, "cmdMesasEnCero", QStringLiteral("Mesas en cero"), 2, 3))
    , cmdArticulos(funcion(fraArticulos, "cmdArticulos", QStringLiteral("Artículos disponibles"), 3, 1))
    , CmdReimprimirCta(funcion(fraArticulos, "CmdReimprimirCta", QStringLiteral("Reimprimir cuenta"), 3, 2))
    , CmdAjustarPropinas(funcion(fraArticulos, "CmdAjustarPropinas", QStringLiteral("Ajuste de Pagos"), 3, 3))
    , CmdAriticulosAnulados(funcion(fraArticulos, "CmdAriticulosAnulados", QStringLiteral("Artículos anulados"), 4, 1))
    , cmdCerrarDia(funcion(fraArticulos, "cmdCerrarDia", QStringLiteral("Cierre de Día"), 4, 2))
    , cmdFactura(funcion(fraArticulos, "cmdFactura", {}, 4, 3))
    , cmdContraseñaotro(funcion(fraSistema, "cmdContraseñaotro", QStringLiteral("Cambiar contraseña a otro usuario"), 1, 1))
    , CmdActivar(funcion(fraSistema, "CmdActivar", QStringLiteral("Activar terminal"), 1, 2))
    , cmdSincroniza(funcion(fraSistema, "cmdSincroniza", QStringLiteral("Configurar Terminal"), 1, 3))
    , CmdMeserosFirmados(funcion(fraSistema, "CmdMeserosFirmados", QStringLiteral("Empleados firmados"), 2, 1))
    , cmdRedirigir(funcion(fraSistema, "cmdRedirigir", QStringLiteral("Redirigir impresora"), 2, 2))
    , cmdApagarTerminal(funcion(fraSistema, "cmdApagarTerminal", QStringLiteral("Apagar Terminal"), 2, 3))
    , cmdPuertos(funcion(fraSistema, "cmdPuertos", QStringLiteral("Probar Puertos"), 3, 1))
    , cmdImpresora(funcion(fraSistema, "cmdImpresora", QStringLiteral("Probar Impresoras"), 3, 2))
    , cmdReiniciarTerminal(funcion(fraSistema, "cmdReiniciarTerminal", QStringLiteral("Reiniciar Terminal"), 3, 3))
    , cmdAltaCliente(funcion(fraSistema, "cmdAltaCliente", QStringLiteral("Activar Tarjeta Cliente"), 4, 1))
    , cmdRegistrar(funcion(fraSistema, "cmdRegistrar", QStringLiteral("Registrar Cliente"), 4, 2))
    , cmdVentasTotal(funcion(fraReportes, "cmdVentasTotal", QStringLiteral("Ventas Totales"), 1, 1))
    , CmdResumenVentas(funcion(fraReportes, "CmdResumenVentas", QStringLiteral("Resumen de Ventas"), 1, 2))
    , cmdResumen(funcion(fraReportes, "cmdResumen", QStringLiteral("Resumen Pagos"), 1, 3))
    , cmdVerificacion(funcion(fraReportes, "cmdVerificacion", QStringLiteral("Verificación"), 2, 1))
    , cmdVentasEmp(funcion(fraReportes, "cmdVentasEmp", QStringLiteral("Ventas X Empleado"), 2, 2))
    , CmdRepHuespedes(funcion(fraReportes, "CmdRepHuespedes", QStringLiteral("Huespedes por empleado"), 2, 3))
    , cmdFirmar(funcion(fraReportes, "cmdFirmar", QStringLiteral("Fichar Salida"), 3, 3))
    , UsrInactivo(new RelojInactividad(this))
    , CtlSpooler1(kalvo.MnTerminal)
{
    setActivateOnReturn(true);
    setObjectName(QStringLiteral("FrmFunciones"));
    setWindowTitle(QStringLiteral("Utilerias"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    SetForeColor(lblTitulo, Qt::white);
    FraGeneral->setObjectName(QStringLiteral("FraGeneral"));
    FraGeneral->setFont(StationFont(QStringLiteral("Arial"), 10, true));
    SetForeColor(FraGeneral, Qt::white);
    fraReportes->resize(twips::toPixels(6732), twips::toPixels(4512));
    for (QWidget* marco : {fraArticulos, fraSistema, fraReportes})
        marco->move(twips::toPixels(kMargenPanel), twips::toPixels(kArribaPanel));
    fraArticulos->hide();
    fraSistema->hide();
    cmdPuertos->hide();
    cmdMesasEnCero->hide();
    cmdFirmar->hide();

    connect(CmdUsuarios, &QPushButton::clicked, this, [this] { mostrarPanel(fraArticulos, QStringLiteral("Financieras")); });
    connect(cmdImpresoras, &QPushButton::clicked, this, [this] { mostrarPanel(fraSistema, QStringLiteral("Sistemas")); });
    connect(cmdReportes, &QPushButton::clicked, this, [this] { mostrarPanel(fraReportes, QStringLiteral("Reportes")); });
    connect(cmdSeleccionarMesa, &QPushButton::clicked, this, [this] {
        ListaMesas();
        Unload(this);
    });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { SalirSistema(this, true); });

    permisos_ = {
        {27, cmdContraseñaotro},
        {28, Command1},
        {29, CmdAbrirMesa},
        {30, CmdAjustarPropinas},
        {31, CmdCortesia},
        {33, cmdImpresora},
        {32, cmdRedGpo},
        {33, cmdPuertos},
        {33, cmdRedirigir},
        {34, cmdArticulos},
        {35, CmdAriticulosAnulados},
        {41, CmdMeserosFirmados},
        {43, CmdActivar},
        {43, cmdApagarTerminal},
        {43, cmdReiniciarTerminal},
        {44, CmdReimprimirCta},
        {46, cmdVerificacion},
        {47, cmdResumen},
        {48, cmdResumen},
        {50, cmdMesasEnCero},
        {51, CmdResumenVentas},
        {52, cmdVentasTotal},
        {53, cmdSincroniza},
        {54, cmdUnirMesas},
        {55, CmdRepHuespedes},
        {58, cmdVentasEmp},
        {68, cmdAltaCliente},
        {69, cmdRegistrar},
    };
    // cmdCerrarDia and cmdFactura are never enabled.
    connect(Command1, &QPushButton::clicked, this, [this] { mesasEnModo(&frmMesasAbiertas::TransferirMesero); });
    connect(CmdCortesia, &QPushButton::clicked, this, [this] { mesasEnModo(&frmMesasAbiertas::AsignarCortesia); });
    connect(cmdContraseñaotro, &QPushButton::clicked, this, [this] { abrir<FrmCambioPassword>(); });
    connect(CmdMeserosFirmados, &QPushButton::clicked, this, [this] { abrir<FrmMeserosFirmados>(); });
    connect(cmdVerificacion, &QPushButton::clicked, this, &FrmFunciones::cmdVerificacion_Click);
    connect(cmdFirmar, &QPushButton::clicked, this, &FrmFunciones::cmdFirmar_Click);
    connect(cmdUnirMesas, &QPushButton::clicked, this, [this] { abrir<frmUnirMesas>(); });
    connect(CmdAbrirMesa, &QPushButton::clicked, this, [this] { abrir<FrmReabrirMesa>(); });
    connect(cmdMesasEnCero, &QPushButton::clicked, this, [this] { abrir<FrmMesasEnCero>(); });
    connect(cmdRedirigir, &QPushButton::clicked, this, [this] { abrir<FrmRedirigirImpresora>(); });
    connect(CmdReimprimirCta, &QPushButton::clicked, this, [this] { abrir<FrmReimprimircta>(); });
    connect(cmdArticulos, &QPushButton::clicked, this, [this] { abrir<FrmArtDisponibles>(); });
    connect(CmdAriticulosAnulados, &QPushButton::clicked, this, [this] { abrir<FrmArtAnulados>(); });
    connect(CmdResumenVentas, &QPushButton::clicked, this, [this] {
        FrmVentas::Empleado(kalvo.MnIDEmpleado);
        abrir<FrmVentas>();
    });
    connect(CmdRepHuespedes, &QPushButton::clicked, this, [this] { abrir<FrmRepHuespedes>(); });
    connect(cmdVentasTotal, &QPushButton::clicked, this, [this] { abrir<FrmVentaTotal>(); });
    connect(cmdVentasEmp, &QPushButton::clicked, this, [this] {
        forms::get<FrmElegirMesero>().lblTitulo->setText(QStringLiteral("Elegir Mesero"));
        abrir<FrmElegirMesero>();
    });
    connect(cmdRedGpo, &QPushButton::clicked, this, [this] { abrir<FrmAnularCortesia>(); });
    connect(CmdAjustarPropinas, &QPushButton::clicked, this, [this] { abrir<FrmAjustarPropinas>(); });
    connect(cmdResumen, &QPushButton::clicked, this, [this] {
        UsrInactivo->setEnabled(false);
        abrir<frmResumen>();
    });
    connect(CmdActivar, &QPushButton::clicked, this, &FrmFunciones::CmdActivar_Click);
    connect(cmdRegistrar, &QPushButton::clicked, this, &FrmFunciones::cmdRegistrar_Click);
    connect(cmdFactura, &QPushButton::clicked, this, &FrmFunciones::cmdFactura_Click);
    connect(cmdAltaCliente, &QPushButton::clicked, this, [] { ActivarTarjetaCliente(); });
    connect(cmdImpresora, &QPushButton::clicked, this, [this] { ProbarImpresoras(CtlSpooler1); });
    connect(cmdApagarTerminal, &QPushButton::clicked, this, [this] { ApagarTerminal(this, Apagado::Accion::Apagar); });
    connect(cmdReiniciarTerminal, &QPushButton::clicked, this,
            [this] { ApagarTerminal(this, Apagado::Accion::Reiniciar); });
    connect(cmdCerrarDia, &QPushButton::clicked, this, [] { CerrarDia(); });
    // The configuration opens over the menu, which stays loaded beneath it.
    connect(cmdSincroniza, &QPushButton::clicked, this, [] { forms::get<frmConfiguracion>().exec(); });
    connect(cmdPuertos, &QPushButton::clicked, this, [] { BuscarProceso(QStringLiteral("SPOOLER.EXE")); });

    // Load
    for (QWidget* marco : {static_cast<QWidget*>(this), FraPrincipales, static_cast<QWidget*>(FraGeneral), fraArticulos,
                           fraSistema, fraReportes})
        SetBackColor(marco, kTeal);
    JoinClock(*UsrInactivo, this);
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmFunciones::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void FrmFunciones::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const double anchoGeneral = kalvo.MnAnchoPantalla - kAnchoPrincipales - 200;
    const double altoGeneral = kalvo.MnAltoPantalla - kArribaGeneral;
    lblTitulo->setGeometry(twips::rect(0, 0, kalvo.MnAnchoPantalla, kArribaGeneral + 100));
    FraGeneral->setGeometry(twips::rect(0, kArribaGeneral, anchoGeneral, altoGeneral));
    fraArticulos->resize(twips::toPixels(anchoGeneral), twips::toPixels(altoGeneral));
    fraSistema->resize(twips::toPixels(anchoGeneral), twips::toPixels(altoGeneral));
    FraPrincipales->setGeometry(twips::rect(anchoGeneral, kArribaGeneral, kAnchoPrincipales, altoGeneral));
    lblTitulo->raise();
}

void FrmFunciones::onActivate()
{
    const auto filas = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado="
                                      + NumeroSQL(kalvo.MnIDEmpleado) + " AND ID_Permiso IN " + kPermisosDelMenu);
    for (; filas && !filas->eof(); filas->moveNext()) {
        const int id = filas->field(0).toInt();
        for (const Permiso& permiso : permisos_)
            if (permiso.id == id)
                permiso.boton->setEnabled(true);
    }
    if (kalvo.MbFunciones[15]) {
        cmdFirmar->setEnabled(true);
        cmdFirmar->show();
    }
}

void FrmFunciones::ocultarPaneles()
{
    for (QWidget* marco : {fraArticulos, fraSistema, fraReportes})
        marco->hide();
}

void FrmFunciones::mostrarPanel(QWidget* panel, const QString& titulo)
{
    ocultarPaneles();
    panel->show();
    FraGeneral->setTitle(titulo);
}

void FrmFunciones::mesasEnModo(void (frmMesasAbiertas::*modo)(bool))
{
    frmMesasAbiertas& mesas = forms::get<frmMesasAbiertas>();
    (mesas.*modo)(true);
    mesas.mostrar();
    if (kalvo.MbMesasAbiertasCargada)
        mesas.Llenar_Spread();
    Unload(this);
}

// The employee's verification, once he has no open table. A count that
// cannot be read (already reported) prints nothing.
void FrmFunciones::cmdVerificacion_Click()
{
    const auto abiertas = AbrirRecordset("SELECT count(*) FROM Vw_MesasAbiertas WHERE id_empleado="
                                         + NumeroSQL(kalvo.MnIDEmpleado));
    if (!abiertas || abiertas->eof())
        return;
    if (abiertas->field(0).toInt() != 0) {
        MostrarMensaje(QStringLiteral("Tiene mesas abiertas, cierre todas sus mesas!"));
        return;
    }
    ImprimirVerificacionEmpleado(CtlSpooler1, kalvo.MnIDEmpleado);
}

// Clock-out: once the employee is read clocked out his exit verification
// prints and he is signed out; still clocked in (or unreadable), the menu stays.
void FrmFunciones::cmdFirmar_Click()
{
    forms::get<FrmFirmarEntrada>().exec();
    const std::optional<bool> firmado = BooleanoDeValor(ObtenerCampo(
        QStringLiteral("Firmado"), QStringLiteral("Empleado"), "Id_empleado=" + NumeroSQL(kalvo.MnIDEmpleado)));
    if (firmado.value_or(true))
        return;
    ImprimirVerificacionSalida(CtlSpooler1, kalvo.MnIDEmpleado);
    SalirSistema(this, true);
}

void FrmFunciones::CmdActivar_Click()
{
    CmdActivar->setEnabled(false);
    UsrInactivo->setEnabled(false);
    CmdActivar->setEnabled(true);
    UsrInactivo->setEnabled(true);
}

void FrmFunciones::cmdRegistrar_Click()
{
    do {
        frmClientes& clientes = forms::get<frmClientes>();
        clientes.limpiar();
        clientes.mostrarModal();
    } while (MostrarMensaje(QStringLiteral("Desea registrar otro cliente?"), EstiloMsg::SiNo) == RespuestaMsg::Si);
}

// The ticket search opens over the menu, which stays loaded beneath it.
void FrmFunciones::cmdFactura_Click()
{
    frmFacturaTicket& busqueda = forms::get<frmFacturaTicket>();
    busqueda.exec();
    Unload(&busqueda);
}
