/*
 * Loads, shows and leaves the order screen. The constructor builds the grid, the print queue and
 * the collaborators that share the screen's lines and menu state, then the controls, then runs
 * Load under Atrapar. Load colours the screen and sizes it from the terminal's dimensions in
 * twips; the property setters only store what other screens pass. Deactivation and unload save the
 * new lines when terminal function 21 is on. Atrapar turns an exception from a step into a told
 * database failure, a log entry and, for TrasFalla::Salir, leaving the system.
 */
#include "order/frmComanda.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "order/AltaProducto.h"
#include "order/DisenoComanda.h"
#include "order/MenuEmergente.h"
#include "order/MenuFijo.h"
#include "order/Modificadores.h"
#include "order/Ocupado.h"
#include "order/PanelPaquetes.h"
#include "order/PanelProductos.h"
#include "order/PresentacionCuenta.h"
#include "order/Repeticion.h"
#include "order/VistaDeLineas.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/Comandas.h"

namespace {

// Terminal function 21: leaving the order screen saves and sends its new lines.
constexpr int kGuardarAlSalir = 21;

} // namespace

// Members are built in declaration order, which this list follows: lineas_ and menus_ exist before
// the collaborators that hold them, and paquetes_ before menuFijo_.
frmComanda::frmComanda()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , fpsComanda(new Grid(this))
    , CtlSpooler1(kalvo.MnTerminal)
    , vista_(std::make_unique<VistaDeLineas>(fpsComanda, lineas_))
    , alta_(std::make_unique<AltaProducto>(*this, lineas_, menus_))
    , paquetes_(std::make_unique<PanelPaquetes>(*this, lineas_, menus_))
    , menu_(std::make_unique<MenuEmergente>(*this, menus_))
    , menuFijo_(std::make_unique<MenuFijo>(*this, menus_, *paquetes_))
    , repeticion_(std::make_unique<Repeticion>(*this, lineas_, menus_))
{
    // Controls come before Load, which colours, resizes and moves them.
    CrearControles();
    // A failed load leaves the system.
    Atrapar(QStringLiteral("Form.Load"), TrasFalla::Salir, [this] { Load(); });
}

frmComanda::~frmComanda() = default;

void frmComanda::Load()
{
    MbOcupado = false;
    EscribirBitacora(QStringLiteral("frmComanda.load"));
    for (QWidget* marco : {static_cast<QWidget*>(this), fraOpciones, static_cast<QWidget*>(fraProductos),
                           static_cast<QWidget*>(FraPaquetes), fraMenuFijo, fraModosPreparacion, frmNavegacion,
                           fraArriba, fraAbajo, static_cast<QWidget*>(fraModificadores), FraDespFunciones})
        SetBackColor(marco, kTeal);
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
    // A failed layout is told and logged, and the screen stays.
    Atrapar(QStringLiteral("AjustarTamaño"), TrasFalla::Quedarse, [this] { diseno_->AjustarTamaño(); });
    for (QLabel* label : {lblMesa, lblTiempo, lblHuespedes, lblEmpleado})
        SetBackColor(label, kTeal);
    // The employee label's right edge sits 100 twips inside the screen's; the guests label below
    // is centred.
    lblEmpleado->move(twips::toPixels(kalvo.MnAnchoPantalla - 100) - lblEmpleado->width(), lblEmpleado->y());
    lblHuespedes->move((twips::toPixels(kalvo.MnAnchoPantalla) - lblHuespedes->width()) / 2, lblHuespedes->y());
    MnNumCuenta = 1;
    lblSuma->clear();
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

void frmComanda::getCliente(qint16 cliente)
{
    MdCveCliente = cliente;
}

void frmComanda::setTipo(const QString& tipo)
{
    MsTipo = tipo;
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

void frmComanda::onActivate()
{
    // A barcode reader's input lands in the box.
    if (txtInsBarras->isVisible() && txtInsBarras->isEnabled())
        txtInsBarras->setFocus();
}

void frmComanda::onDeactivate()
{
    // While a message is up the busy flag holds, and losing focus to that message must neither
    // save nor empty the lines.
    if (MbOcupado)
        return;
    // A save that failed keeps its lines on the screen, for the waiter to try again.
    if (kalvo.MbFunciones[kGuardarAlSalir] && !GuardarYPrepararNuevos(clave()))
        return;
    // Emptied after a good save, or at once with function 21 off.
    lineas_.cargar({});
}

bool frmComanda::GuardarAntesDeSeguir(const ClaveCuenta& clave)
{
    // With function 21 off this always goes on, saving nothing.
    return !kalvo.MbFunciones[kGuardarAlSalir] || GuardarYPrepararNuevos(clave);
}

bool frmComanda::DejarLaComanda()
{
    if (!GuardarAntesDeSeguir(clave()))
        return false;
    LiberarComanda(clave());
    lineas_.cargar({});
    return true;
}

void frmComanda::onUnload()
{
    EscribirBitacora(QStringLiteral("frmComanda.unload"));
    // The save's result is not checked: the screen unloads either way.
    if (kalvo.MbFunciones[kGuardarAlSalir])
        GuardarYPrepararNuevos(clave());
    MbOcupado = false;
}

void frmComanda::Atrapar(const QString& procedimiento, TrasFalla tras, const std::function<void()>& pasos)
{
    try {
        pasos();
    } catch (...) {
        // Called inside the catch: it rethrows the exception being handled in order to tell it.
        AvisarFallaDeLaBase();
        RegistrarError(procedimiento, FallaComanda::actual());
        if (tras == TrasFalla::Salir)
            SalirSistema(this, false);
    }
}

// A statement run directly on the connection throws its failure untold (the
// statement routines report theirs, and ExigirComanda and FilasDe pass on
// what was reported): the person learns that what they did was not done.
// The busy flag holds while the message is up, so that the grid stays.
void frmComanda::AvisarFallaDeLaBase()
{
    try {
        // Rethrows the exception in flight so it can be sorted by type; outside a catch this would
        // call std::terminate.
        throw;
    } catch (const db::DbError& error) {
        const OcupadoMientras ocupado(MbOcupado);
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
    } catch (...) {
        // Not the database's: the log has it.
    }
}

void frmComanda::RegistrarError(const QString& procedimiento, const FallaComanda& falla)
{
    EscribirBitacora(QStringLiteral("**************ERROR***************"));
    EscribirBitacora(procedimiento + QString::number(falla.numero()) + falla.descripcion());
    // Cleared so a failure mid-step does not leave the screen busy, which would make onDeactivate
    // skip its save.
    MbOcupado = false;
}
