#include "order/frmComanda.h"

#include "core/Literales.h"
#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/MostrarMensaje.h"
#include "core/PantallaClientes.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/Comandas.h"
#include "tables/FrmDividir.h"
#include "tables/frmSelCuenta.h"

#include <QScreen>

#include <cmath>

namespace {

// Form design sizes the layout keeps (twips).
constexpr int kIzquierdaGrid = 120;
constexpr int kAnchoGrid = 3975;
constexpr int kArribaGrid = 1740;         // below the fixed menu bar
constexpr int kAltoNavegacion = 1215;
constexpr int kAltoOpciones = 1035;
constexpr int kIzquierdaPaneles = 5520;
constexpr int kAltoFlechaProductos = 570;
constexpr int kAltoFlechaLateral = 675;
constexpr int kAnchoLateral = 1125;
constexpr int kAltoLateral = 975;
constexpr int kIzquierdaSuma = 1320;
constexpr int kAltoTotal = 375;

// The grid's columns: 11, of which the text (4), the price (5) and the course (11) show.
constexpr int kColumnas = 11;
constexpr int kUnidadColumna = 120;  // twips per unit of the design's column widths

QLabel* etiqueta(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* label = new QLabel(texto, padre);
    label->setObjectName(QLatin1String(nombre));
    return label;
}

QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    return button;
}

// Holds the screen's busy flag set for the life of one handler, whatever way it leaves.
class Ocupado {
public:
    explicit Ocupado(bool& bandera) : bandera_(bandera) { bandera_ = true; }
    ~Ocupado() { bandera_ = false; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    bool& bandera_;
};

} // namespace

frmComanda::frmComanda()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblMesa(etiqueta({}, this, "lblMesa"))
    , lblTiempo(etiqueta({}, this, "lblTiempo"))
    , lblHuespedes(etiqueta({}, this, "lblHuespedes"))
    , lblEmpleado(etiqueta({}, this, "lblEmpleado"))
    , fpsComanda(new Grid(this))
    , lblTotal(etiqueta(QStringLiteral("TOTAL:"), this, "lblTotal"))
    , lblSuma(etiqueta({}, this, "lblSuma"))
    , lblTotalUS(etiqueta({}, this, "lblTotalUS"))
    , FraPaquetes(new QGroupBox(QStringLiteral("   Paquetes "), this))
    , fraModificadores(new QGroupBox(QStringLiteral("   Modificadores   "), this))
    , fraModosPreparacion(new QWidget(this))
    , FraDespFunciones(new QWidget(fraModosPreparacion))
    , cmdVerTiempos(boton(QStringLiteral("Prep. Time"), FraDespFunciones, "cmdVerTiempos"))
    , fraOpciones(new QWidget(this))
    , cmdAbrirMesa(boton(QStringLiteral("Abrir mesa"), fraOpciones, "cmdAbrirMesa"))
    , cmdDividir(boton(QStringLiteral("Dividir"), fraOpciones, "cmdDividir"))
    , cmdListaMesas(boton(QStringLiteral("Lista mesas"), fraOpciones, "cmdListaMesas"))
    , cmdOtrasCuentas(boton(QStringLiteral("Ver cuentas"), fraOpciones, "cmdOtrasCuentas"))
{
    setObjectName(QStringLiteral("frmComanda"));
    fpsComanda->setObjectName(QStringLiteral("fpsComanda"));
    FraPaquetes->setObjectName(QStringLiteral("FraPaquetes"));
    fraModificadores->setObjectName(QStringLiteral("fraModificadores"));
    fraModosPreparacion->setObjectName(QStringLiteral("fraModosPreparacion"));
    FraDespFunciones->setObjectName(QStringLiteral("FraDespFunciones"));
    fraOpciones->setObjectName(QStringLiteral("fraOpciones"));
    lblEmpleado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHuespedes->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {lblMesa, lblTiempo, lblHuespedes, lblEmpleado, lblTotal, lblSuma, lblTotalUS}) {
        SetForeColor(label, Qt::white);
        label->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    }
    connect(cmdListaMesas, &QPushButton::clicked, this, &frmComanda::cmdListaMesas_Click);
    connect(cmdDividir, &QPushButton::clicked, this, &frmComanda::cmdDividir_Click);
    connect(cmdOtrasCuentas, &QPushButton::clicked, this, &frmComanda::cmdOtrasCuentas_Click);

    // Load
    MbOcupado = false;
    EscribirBitacora(QStringLiteral("frmComanda.load"));
    for (QWidget* marco : {static_cast<QWidget*>(this), fraOpciones, static_cast<QWidget*>(FraPaquetes),
                           fraModosPreparacion, static_cast<QWidget*>(fraModificadores), FraDespFunciones})
        SetBackColor(marco, kTeal);
    AjustarTamaño();
    for (QLabel* label : {lblMesa, lblTiempo, lblHuespedes, lblEmpleado})
        SetBackColor(label, kTeal);
    lblEmpleado->move(twips::toPixels(kalvo.MnAnchoPantalla - 100) - lblEmpleado->width(), lblEmpleado->y());
    lblHuespedes->move((twips::toPixels(kalvo.MnAnchoPantalla) - lblHuespedes->width()) / 2, lblHuespedes->y());
    MnNumCuenta = 1;
    lblSuma->clear();
}

void frmComanda::AjustarTamaño()
{
    const double ancho = kalvo.MnAnchoPantalla;
    const double alto = kalvo.MnAltoPantalla;
    resize(twips::toPixels(ancho), twips::toPixels(alto));

    // Header.
    lblMesa->setGeometry(twips::rect(kIzquierdaGrid, 60, 3000, 400));
    lblTiempo->setGeometry(twips::rect(3300, 60, 3000, 400));
    lblHuespedes->setGeometry(twips::rect(0, 60, 4000, 400));
    lblEmpleado->setGeometry(twips::rect(0, 60, 6000, 400));

    // The order-line grid.
    fpsComanda->setMaxCols(kColumnas);
    fpsComanda->setColHeadersVisible(false);
    fpsComanda->setRowHeadersVisible(false);
    for (int columna = 1; columna <= kColumnas; ++columna)
        fpsComanda->setColHidden(columna, columna != 4 && columna != 5 && columna != 11);
    fpsComanda->setColWidth(4, 21 * kUnidadColumna);
    fpsComanda->setColWidth(5, static_cast<int>(8.12 * kUnidadColumna));
    fpsComanda->setColWidth(11, 3 * kUnidadColumna);
    fpsComanda->setFont(StationFont(QStringLiteral("Arial"), 12));
    const double altoGrid = alto - 2 * kAltoNavegacion - kAltoOpciones - kArribaGrid;
    fpsComanda->setGeometry(twips::rect(kIzquierdaGrid, kArribaGrid, kAnchoGrid, altoGrid));

    // The product panel's place, shared by the package and modifier panels.
    const double altoPaneles = altoGrid + kAltoOpciones + kAltoNavegacion - kAltoFlechaProductos;
    const QRect paneles = twips::rect(kIzquierdaPaneles, kArribaGrid, ancho - kIzquierdaPaneles - 230, altoPaneles);
    FraPaquetes->setGeometry(paneles);
    fraModificadores->setGeometry(paneles);

    // Side panel: as many side buttons high as fit beside the product panel;
    // the buttons of the functions on stack from its top.
    double caben = (altoPaneles - kAltoFlechaLateral) / kAltoLateral;
    if (std::nearbyint(caben) > caben)
        caben -= 1;
    const int n = static_cast<int>(std::nearbyint(caben));
    fraModosPreparacion->setGeometry(twips::rect(kIzquierdaGrid + kAnchoGrid, kArribaGrid + kAltoFlechaLateral - 100,
                                                 kAnchoLateral + 20, n * kAltoLateral + 50));
    int k = 0;
    const struct {
        int funcion;
        QPushButton* boton;
    } laterales[] = {{7, cmdVerTiempos}};
    for (const auto& lateral : laterales) {
        lateral.boton->resize(twips::toPixels(kAnchoLateral), twips::toPixels(kAltoLateral));
        lateral.boton->setVisible(kalvo.MbFunciones[lateral.funcion]);
        if (kalvo.MbFunciones[lateral.funcion])
            lateral.boton->move(0, twips::toPixels(k++ * kAltoLateral));
    }
    FraDespFunciones->setGeometry(twips::rect(0, 100, kAnchoLateral, k * kAltoLateral));

    // Bottom bar of seven equal slots; "Abrir mesa" keeps its design left of 25.
    const double anchoOpciones = ancho - 250;
    const double arribaOpciones = alto - kAltoOpciones - 70;
    fraOpciones->setGeometry(twips::rect(ancho / 2 - anchoOpciones / 2, arribaOpciones, anchoOpciones, kAltoOpciones));
    const double w = anchoOpciones / 7;
    cmdAbrirMesa->setGeometry(twips::rect(25, 0, w, kAltoOpciones));
    cmdDividir->setGeometry(twips::rect(w, 0, w, kAltoOpciones));
    cmdListaMesas->setGeometry(twips::rect(2 * w, 0, w, kAltoOpciones));
    cmdOtrasCuentas->setGeometry(twips::rect(4 * w, 0, w, kAltoOpciones));

    // Totals above the bar.
    const double arribaUS = arribaOpciones - kAltoTotal - 200;
    const double arribaTotal = arribaUS - kAltoTotal;
    lblTotal->setGeometry(twips::rect(kIzquierdaGrid, arribaTotal, kIzquierdaSuma - kIzquierdaGrid, kAltoTotal));
    lblSuma->setGeometry(twips::rect(kIzquierdaSuma, arribaTotal, 4000, kAltoTotal));
    lblTotalUS->setGeometry(twips::rect(kIzquierdaSuma, arribaUS, 4000, kAltoTotal));
    lblTotalUS->setVisible(kalvo.MbFunciones[1]);
}

void frmComanda::NumCuenta(qint32 cuenta)
{
    MnNumCuenta = static_cast<qint16>(cuenta);
}

void frmComanda::IDComanda(qint32 comanda)
{
    MnIDComanda = comanda;
}

void frmComanda::Control(qint16 control)
{
    MnControl = control;
}

void frmComanda::Tipo(const QString& tipo)
{
    MsTipo = tipo;
}

void frmComanda::setTipo(const QString& tipo)
{
    MsTipo = tipo;
}

void frmComanda::getCliente(qint16 cliente)
{
    MdCveCliente = cliente;
}

QString frmComanda::deLaComanda() const
{
    return "ID_Comanda=" + NumeroSQL(MnIDComanda) + " AND Control=" + NumeroSQL(MnControl);
}

void frmComanda::DatosEmpleado()
{
    const QString empleado = NumeroSQL(kalvo.MnIDEmpleado);
    kalvo.MsNombreEmpleado =
        TextoDeValor(ObtenerCampo(QStringLiteral("Usuario"), QStringLiteral("Empleado"), "ID_Empleado=" + empleado));
    lblEmpleado->setText(kalvo.MsNombreEmpleado);
    lblMesa->setText(" Mesa " + kalvo.MsMesa + " ");

    MnNumCuenta = PrimeraCuenta(MnIDComanda, MnControl);
    MnTiempoActual = static_cast<qint16>(NumeroDeCampo(QStringLiteral("Ultimo_Tiempo"), QStringLiteral("Cuenta"),
                                                       deLaComanda() + " AND Num_Cuenta=" + NumeroSQL(MnNumCuenta)));
    if (MnTiempoActual == 0)
        MnTiempoActual = 1;
    lblTiempo->setText(" Tiempo: " + QString::number(MnTiempoActual));
    MsTipo = TextoDeValor(ObtenerCampo(QStringLiteral("tipo"), QStringLiteral("comanda"), deLaComanda()));
    MdCveCliente = NumeroDeCampo(QStringLiteral("CveCliente"), QStringLiteral("Cuenta"), deLaComanda() + " ORDER BY Num_Cuenta");
    MbVariasCuentas = NumeroDeCampo(QStringLiteral("MAX(num_cuenta)"), QStringLiteral("Cuenta"), deLaComanda()) > 1;

    cmdAbrirMesa->setEnabled(false);
    cmdVerTiempos->setEnabled(false);
    MbPuedeDividir = false;
    const auto permisos = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado=" + empleado
                                         + " AND ID_Permiso IN (36,40,63)");
    if (!permisos)
        throw db::DbError(db::kGeneralFailure, QStringLiteral("No se pudieron leer los permisos"));
    for (; !permisos->eof(); permisos->moveNext()) {
        switch (permisos->field(0).toInt()) {
        case 36:
            cmdAbrirMesa->setEnabled(true);
            break;
        case 40:
            MbPuedeDividir = true;
            break;
        case 63:
            cmdVerTiempos->setEnabled(true);
            break;
        }
    }

    // GAP: the menu panels' state (their pages and the products added since the last
    // fill) and the terminal's first default submenu come with the menu panels.
    FraPaquetes->hide();
    fraModificadores->hide();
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
    MdCveCliente = pantallas::clientes().getCveCliente();
    if (MdCveCliente > 0)
        ActualizarTabla(QStringLiteral("Cuenta"), "CveCliente=" + TextoNumero(MdCveCliente),
                        deLaComanda() + " AND Num_Cuenta=" + NumeroSQL(MnNumCuenta));
    else
        MostrarMensaje(QStringLiteral("Cliente no valido!"), EstiloMsg::Critico);
}

void frmComanda::MostrarProductosComandaActual()
{
    try {
        fpsComanda->setMaxRows(0);
        // GAP: the account's saved lines (Vw_Comanda) fill the grid with the order lines.
        const QString huespedes = TextoDeValor(ObtenerCampo(QStringLiteral("ISNULL(CantHuespedes,0)"),
                                                            QStringLiteral("Comanda"), deLaComanda()));
        MnHuespedes = static_cast<qint16>(NumeroAlInicio(huespedes));
        lblHuespedes->setText(huespedes == QLatin1String("1") ? QStringLiteral("Un huésped") : huespedes + " huéspedes");
        lblMesa->setText("Mesa: " + TextoDeValor(ObtenerCampo(QStringLiteral("Num_Mesa"), QStringLiteral("comanda"), deLaComanda())));
        lblTiempo->setText("Tiempo: " + QString::number(MnTiempoActual));
        CalculaTotal();
    } catch (const db::DbError& error) {
        RegistrarError(QStringLiteral("MostrarProductosComandaActual"), error.number(), error.description());
        SalirSistema(this, false);
    }
}

void frmComanda::CalculaTotal()
{
    double suma = 0;
    for (int renglon = 1; renglon <= fpsComanda->maxRows(); ++renglon)
        suma += fpsComanda->value(5, renglon).toDouble();
    lblSuma->setText(TextoMoneda(suma) + " M.N.");
    if (!kalvo.MbFunciones[1])
        return;
    const QString tipoCambio = TextoDeValor(
        ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"), QStringLiteral("ID_Parametro='TC_US'")));
    if (tipoCambio.isEmpty()) {
        RegistrarError(QStringLiteral("CalculaTotal"), 94, QStringLiteral("Uso no válido de Null"));
        SalirSistema(this, false);
        return;
    }
    const double tasa = NumeroAlInicio(tipoCambio) != 0 ? NumeroAlInicio(tipoCambio) : 1;
    lblTotalUS->setText(TextoMoneda(suma / tasa) + " U.S.");
}

void frmComanda::Pagar()
{
    const Ocupado ocupado(MbOcupado);
    try {
        // GAP: the new lines are saved and sent first (GuardarYPrepararNuevos), with the order lines.
        pantallas::abrirCaja(MnIDComanda, MnControl, MnNumCuenta);
    } catch (...) {
        // Not reported: the busy flag is cleared on the way out.
    }
}

void frmComanda::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void frmComanda::HabilitarOtrasCuentas()
{
    cmdOtrasCuentas->setEnabled(true);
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
    // GAP: with terminal function 21 the new lines are saved and sent first, with the order lines.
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

void frmComanda::onDeactivate()
{
    if (MbOcupado)
        return;
    // GAP: with terminal function 21 the new lines are saved and sent here, with the order lines.
    fpsComanda->setMaxRows(0);
}

void frmComanda::onUnload()
{
    EscribirBitacora(QStringLiteral("frmComanda.unload"));
    // GAP: with terminal function 21 the new lines are saved and sent here, with the order lines.
    MbOcupado = false;
}

void frmComanda::RegistrarError(const QString& procedimiento, qint32 numero, const QString& descripcion)
{
    EscribirBitacora(QStringLiteral("**************ERROR***************"));
    EscribirBitacora(procedimiento + QString::number(numero) + descripcion);
    MbOcupado = false;
}
