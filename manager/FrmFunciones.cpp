/*
 * Builds the utilities menu from one static table of function buttons. Each row gives the member
 * pointer that receives the button, its panel, its grid cell, the permissions that enable it and
 * what a click does. The constructor creates every button disabled from that table. onActivate
 * then asks the database which of the table's permissions the signed-in employee holds, and
 * enables the matching buttons. The right-hand column switches which of the three panels shows,
 * and most actions open another screen and unload the menu through abrir or mesasEnModo.
 */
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
#include "platform/WrappingButton.h"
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
#include <QStringList>

#include <algorithm>

namespace {

// The face color of every function button.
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
QPushButton* botonDeFuncion(QWidget* marco, const char* nombre, const QString& texto, int fila, int columna)
{
    auto* boton = new WrappingButton(texto, marco);
    boton->setObjectName(QString::fromUtf8(nombre));
    // Cells step 2160 twips across and 1320 down from the panel's corner. Row 2, column 3 lands at
    // (4320, 1320), 1995 by 1215 twips, which leaves gaps of 165 and 105 twips.
    boton->setGeometry(twips::rect((columna - 1) * kEntreColumnas, (fila - 1) * kEntreFilas, kAnchoCelda, kAltoCelda));
    boton->setFont(StationFont(QStringLiteral("Arial"), 9, true));
    MakeFlatButton(boton, kNaranja);
    // The button stays disabled until onActivate finds one of its permissions for the employee.
    boton->setEnabled(false);
    return boton;
}

QPushButton* principal(QWidget* marco, const char* nombre, const QString& texto, int orden)
{
    auto* boton = new QPushButton(texto, marco);
    boton->setObjectName(QLatin1String(nombre));
    // Buttons stack down the column from 450 twips, with the 150-twip margin on each side. The
    // fifth, "Salir" (orden 4), starts at 450 + 4 * 1320 = 5730 and is 2400 - 300 = 2100 wide.
    boton->setGeometry(twips::rect(kMargenPanel, kArribaPanel + orden * kEntreFilas, kAnchoPrincipales - 2 * kMargenPanel,
                                   kAltoCelda));
    boton->setFont(StationFont(QStringLiteral("Arial"), 9, true));
    return boton;
}

} // namespace

std::span<const FrmFunciones::Funcion> FrmFunciones::funciones()
{
    using F = FrmFunciones;
    // The table is a function-local static, so it is built once and lives for the whole program;
    // the click lambdas keep references to its rows.
    static const Funcion tabla[] = {
        // "Financieras"
        {&F::CmdCortesia, &F::fraArticulos, "CmdCortesia", "Asignar cortesía", 1, 1, {31},
         [](F& menu) { menu.mesasEnModo(&frmMesasAbiertas::AsignarCortesia); }},
        {&F::cmdRedGpo, &F::fraArticulos, "cmdRedGpo", "Anular cortesias", 1, 2, {32}, &F::abrir<FrmAnularCortesia>},
        {&F::cmdUnirMesas, &F::fraArticulos, "cmdUnirMesas", "Unir mesas", 1, 3, {54}, &F::abrir<frmUnirMesas>},
        {&F::CmdAbrirMesa, &F::fraArticulos, "CmdAbrirMesa", "Abrir mesa cerrada", 2, 1, {29},
         &F::abrir<FrmReabrirMesa>},
        {&F::Command1, &F::fraArticulos, "Command1", "Transferir mesas", 2, 2, {28},
         [](F& menu) { menu.mesasEnModo(&frmMesasAbiertas::TransferirMesero); }},
        {&F::cmdMesasEnCero, &F::fraArticulos, "cmdMesasEnCero", "Mesas en cero", 2, 3, {50}, &F::abrir<FrmMesasEnCero>,
         true},
        {&F::cmdArticulos, &F::fraArticulos, "cmdArticulos", "Artículos disponibles", 3, 1, {34},
         &F::abrir<FrmArtDisponibles>},
        {&F::CmdReimprimirCta, &F::fraArticulos, "CmdReimprimirCta", "Reimprimir cuenta", 3, 2, {44},
         &F::abrir<FrmReimprimircta>},
        {&F::CmdAjustarPropinas, &F::fraArticulos, "CmdAjustarPropinas", "Ajuste de Pagos", 3, 3, {30},
         &F::abrir<FrmAjustarPropinas>},
        {&F::CmdAriticulosAnulados, &F::fraArticulos, "CmdAriticulosAnulados", "Artículos anulados", 4, 1, {35},
         &F::abrir<FrmArtAnulados>},
        {&F::cmdCerrarDia, &F::fraArticulos, "cmdCerrarDia", "Cierre de Día", 4, 2, {}, [](F&) { CerrarDia(); }},
        // The ticket search opens over the menu, which stays loaded beneath it.
        {&F::cmdFactura, &F::fraArticulos, "cmdFactura", "", 4, 3, {}, &F::cmdFactura_Click},
        // "Sistemas"
        {&F::cmdContraseñaotro, &F::fraSistema, "cmdContraseñaotro", "Cambiar contraseña a otro usuario", 1, 1, {27},
         &F::abrir<FrmCambioPassword>},
        {&F::CmdActivar, &F::fraSistema, "CmdActivar", "Activar terminal", 1, 2, {43}, &F::CmdActivar_Click},
        // The configuration opens over the menu, which stays loaded beneath it.
        {&F::cmdSincroniza, &F::fraSistema, "cmdSincroniza", "Configurar Terminal", 1, 3, {53},
         [](F&) { forms::get<frmConfiguracion>().exec(); }},
        {&F::CmdMeserosFirmados, &F::fraSistema, "CmdMeserosFirmados", "Empleados firmados", 2, 1, {41},
         &F::abrir<FrmMeserosFirmados>},
        {&F::cmdRedirigir, &F::fraSistema, "cmdRedirigir", "Redirigir impresora", 2, 2, {33},
         &F::abrir<FrmRedirigirImpresora>},
        {&F::cmdApagarTerminal, &F::fraSistema, "cmdApagarTerminal", "Apagar Terminal", 2, 3, {43},
         [](F& menu) { ApagarTerminal(&menu, Apagado::Accion::Apagar); }},
        {&F::cmdPuertos, &F::fraSistema, "cmdPuertos", "Probar Puertos", 3, 1, {33},
         [](F&) { BuscarProceso(QStringLiteral("SPOOLER.EXE")); }, true},
        {&F::cmdImpresora, &F::fraSistema, "cmdImpresora", "Probar Impresoras", 3, 2, {33},
         [](F& menu) { ProbarImpresoras(menu.CtlSpooler1); }},
        {&F::cmdReiniciarTerminal, &F::fraSistema, "cmdReiniciarTerminal", "Reiniciar Terminal", 3, 3, {43},
         [](F& menu) { ApagarTerminal(&menu, Apagado::Accion::Reiniciar); }},
        {&F::cmdAltaCliente, &F::fraSistema, "cmdAltaCliente", "Activar Tarjeta Cliente", 4, 1, {68},
         [](F&) { ActivarTarjetaCliente(); }},
        {&F::cmdRegistrar, &F::fraSistema, "cmdRegistrar", "Registrar Cliente", 4, 2, {69}, &F::cmdRegistrar_Click},
        // "Reportes"
        {&F::cmdVentasTotal, &F::fraReportes, "cmdVentasTotal", "Ventas Totales", 1, 1, {52}, &F::abrir<FrmVentaTotal>},
        {&F::CmdResumenVentas, &F::fraReportes, "CmdResumenVentas", "Resumen de Ventas", 1, 2, {51},
         [](F& menu) {
             // The sales screen is set to the signed-in employee before it is shown.
             FrmVentas::Empleado(kalvo.MnIDEmpleado);
             menu.abrir<FrmVentas>();
         }},
        {&F::cmdResumen, &F::fraReportes, "cmdResumen", "Resumen Pagos", 1, 3, {47, 48},
         [](F& menu) {
             menu.UsrInactivo->setEnabled(false);
             menu.abrir<frmResumen>();
         }},
        {&F::cmdVerificacion, &F::fraReportes, "cmdVerificacion", "Verificación", 2, 1, {46}, &F::cmdVerificacion_Click},
        {&F::cmdVentasEmp, &F::fraReportes, "cmdVentasEmp", "Ventas X Empleado", 2, 2, {58},
         [](F& menu) {
             // The picker's title is set here, before the picker is shown.
             forms::get<FrmElegirMesero>().lblTitulo->setText(QStringLiteral("Elegir Mesero"));
             menu.abrir<FrmElegirMesero>();
         }},
        {&F::CmdRepHuespedes, &F::fraReportes, "CmdRepHuespedes", "Huespedes por empleado", 2, 3, {55},
         &F::abrir<FrmRepHuespedes>},
        // Shown, and enabled, by terminal function 15.
        {&F::cmdFirmar, &F::fraReportes, "cmdFirmar", "Fichar Salida", 3, 3, {}, &F::cmdFirmar_Click, true},
    };
    return tabla;
}

const QString& FrmFunciones::permisosDelMenu()
{
    // The list is built once, on first use, from the table, and the same text serves every later
    // query.
    static const QString lista = [] {
        std::vector<int> ids;
        for (const Funcion& funcion : funciones())
            ids.insert(ids.end(), funcion.permisos.begin(), funcion.permisos.end());
        // Sorting and then unique drop the repeats: 33 and 43 each appear in three rows and end up
        // once, giving "(27,28,29,...,68,69)" with 24 ids.
        std::ranges::sort(ids);
        const auto repetidos = std::ranges::unique(ids);
        ids.erase(repetidos.begin(), repetidos.end());
        QStringList textos;
        for (const int id : ids)
            textos << NumeroSQL(id);
        return QStringLiteral("(") + textos.join(u',') + QStringLiteral(")");
    }();
    return lista;
}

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
    // Only the "Reportes" panel gets a fixed size here; resizeEvent sizes the other two to the
    // frame.
    fraReportes->resize(twips::toPixels(6732), twips::toPixels(4512));
    for (QWidget* marco : {fraArticulos, fraSistema, fraReportes})
        marco->move(twips::toPixels(kMargenPanel), twips::toPixels(kArribaPanel));
    // "Reportes" starts as the visible panel, which matches the frame's starting title "Reportes".
    fraArticulos->hide();
    fraSistema->hide();
    for (const Funcion& funcion : funciones()) {
        // Each button is made on the panel its row names and stored through the row's member
        // pointer, so the named button fields stay null until this loop runs.
        QPushButton* boton = botonDeFuncion(this->*funcion.panel, funcion.nombre, QString::fromUtf8(funcion.texto),
                                            funcion.fila, funcion.columna);
        this->*funcion.boton = boton;
        // Hidden buttons can still be enabled by onActivate; only cmdFirmar is shown again, and
        // only there.
        if (funcion.oculto)
            boton->hide();
        // The row is captured by reference, which holds because the table is static.
        connect(boton, &QPushButton::clicked, this, [this, &funcion] { funcion.accion(*this); });
    }

    connect(CmdUsuarios, &QPushButton::clicked, this, [this] { mostrarPanel(fraArticulos, QStringLiteral("Financieras")); });
    connect(cmdImpresoras, &QPushButton::clicked, this, [this] { mostrarPanel(fraSistema, QStringLiteral("Sistemas")); });
    connect(cmdReportes, &QPushButton::clicked, this, [this] { mostrarPanel(fraReportes, QStringLiteral("Reportes")); });
    connect(cmdSeleccionarMesa, &QPushButton::clicked, this, [this] {
        // The table list is opened before the menu unloads itself.
        ListaMesas();
        Unload(this);
    });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { SalirSistema(this, true); });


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
    // Widths are in twips. On a 15360 by 11520 screen, the frame gets 15360 - 2400 - 200 = 12760
    // by 11220, and the right-hand column starts at x 12760, which leaves 200 at the right edge.
    const double anchoGeneral = kalvo.MnAnchoPantalla - kAnchoPrincipales - 200;
    const double altoGeneral = kalvo.MnAltoPantalla - kArribaGeneral;
    lblTitulo->setGeometry(twips::rect(0, 0, kalvo.MnAnchoPantalla, kArribaGeneral + 100));
    FraGeneral->setGeometry(twips::rect(0, kArribaGeneral, anchoGeneral, altoGeneral));
    // Placed inside the frame's margins, they end at them too.
    for (QWidget* panel : {fraArticulos, fraSistema})
        panel->resize(twips::toPixels(anchoGeneral - 2 * kMargenPanel),
                      twips::toPixels(altoGeneral - kArribaPanel - kMargenPanel));
    FraPrincipales->setGeometry(twips::rect(anchoGeneral, kArribaGeneral, kAnchoPrincipales, altoGeneral));
    // The title is 400 twips tall and the frame starts at 300, so they overlap by 100; raising the
    // title keeps it drawn on top.
    lblTitulo->raise();
}

void FrmFunciones::onActivate()
{
    // Only the table's permissions are asked for, through the IN list. With no recordset the loop
    // does nothing and every button stays disabled.
    const auto filas = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado="
                                      + NumeroSQL(kalvo.MnIDEmpleado) + " AND ID_Permiso IN " + permisosDelMenu());
    for (; filas && !filas->eof(); filas->moveNext()) {
        const int id = filas->field(0).toInt();
        // One permission can enable several buttons (43 enables three). A button with two
        // permissions, such as cmdResumen with 47 and 48, is enabled by either of them. Rows with
        // no permissions are never enabled here.
        for (const Funcion& funcion : funciones())
            if (std::ranges::find(funcion.permisos, id) != funcion.permisos.end())
                (this->*funcion.boton)->setEnabled(true);
    }
    // Terminal function 15 shows and enables the clock-out button, whatever permissions the
    // employee holds.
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
    // Hiding all three panels first leaves exactly one visible.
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
    // Any open table, one or more, blocks the print with a message.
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
    // exec waits for the clock-in screen to close, and only then is the Firmado field read.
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
        // The form is fetched and cleared on each pass, so every registration starts from empty
        // fields. The loop ends on any answer other than yes.
        frmClientes& clientes = forms::get<frmClientes>();
        clientes.limpiar();
        clientes.mostrarModal();
    } while (MostrarMensaje(QStringLiteral("Desea registrar otro cliente?"), EstiloMsg::SiNo) == RespuestaMsg::Si);
}

void FrmFunciones::cmdFactura_Click()
{
    frmFacturaTicket& busqueda = forms::get<frmFacturaTicket>();
    // exec waits for the search to close; the search is then unloaded, while the menu itself
    // stays.
    busqueda.exec();
    Unload(&busqueda);
}
