// Leaving the order screen, and putting another order on it: the open
// tables, the utilities menu, sign-out, a new table and the arrows to the
// waiter's next and previous open order. Every way out saves the new lines
// first (function 21) and then frees the order's lock when this employee
// holds it; a save that fails keeps the screen, its lines and the lock. An
// arrow moves only onto a free order.

#include "order/frmComanda.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Literales.h"
#include "core/Pantallas.h"
#include "order/Ocupado.h"
#include "staff/SalirSistema.h"
#include "tables/Comandas.h"
#include "tables/frmMesaNueva.h"

#include <optional>

namespace {

// The employee's own open order after (or before) the one given, in folio
// order; the control breaks a tie between equal folios. Its account is left 0.
std::optional<ClaveCuenta> OtraComandaDe(qint16 empleado, const ClaveCuenta& desde, bool siguiente)
{
    const QString folio = NumeroSQL(desde.folio);
    const QString mayor = siguiente ? QStringLiteral(">") : QStringLiteral("<");
    const QString orden = siguiente ? QString() : QStringLiteral(" DESC");
    const auto filas = FilasDe("SELECT TOP 1 id_comanda, Control FROM Vw_MesasAbiertas WHERE ID_Empleado="
                               + NumeroSQL(empleado) + " AND (id_comanda" + mayor + folio
                               + " OR (id_comanda=" + folio + " AND Control" + mayor + NumeroSQL(desde.control)
                               + ")) ORDER BY id_comanda" + orden + ", Control" + orden);
    if (filas->eof())
        return std::nullopt;
    return ClaveCuenta{filas->field(0).toInt(), static_cast<qint16>(filas->field(1).toInt())};
}

} // namespace

void frmComanda::ConectarSalidas()
{
    connect(cmdListaMesas, &QPushButton::clicked, this, &frmComanda::cmdListaMesas_Click);
    connect(cmdUtilierias, &QPushButton::clicked, this, &frmComanda::cmdUtilierias_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmComanda::cmdSalir_Click);
    connect(cmdAbrirMesa, &QPushButton::clicked, this, &frmComanda::cmdAbrirMesa_Click);
    connect(imgTodoArriba, &QPushButton::clicked, this, &frmComanda::imgTodoArriba_Click);
    connect(imgTodoAbajo, &QPushButton::clicked, this, &frmComanda::imgTodoAbajo_Click);
}

void frmComanda::cmdListaMesas_Click()
{
    try {
        if (DejarLaComanda()) {
            ListaMesas();
            hide();
        }
    } catch (...) {
        // Trapped without a word.
    }
    MbOcupado = false;
}

void frmComanda::cmdUtilierias_Click()
{
    Atrapar(QStringLiteral("cmdUtilierias"), TrasFalla::Quedarse, [this] {
        if (!DejarLaComanda())
            return;
        pantallas::funciones();
        hide();
    });
}

void frmComanda::cmdSalir_Click()
{
    if (!DejarLaComanda())
        return;
    SalirSistema(this, false);
}

// "Abrir mesa": the new-table dialog over the order shown, which it frees
// meanwhile. Opened, the new order takes the screen; cancelled, the order
// shown is taken again, or left for the open tables when someone took it.
void frmComanda::cmdAbrirMesa_Click()
{
    Atrapar(QStringLiteral("cmdAbrirMesa"), TrasFalla::Salir, [this] {
        const Ocupado ocupado(MbOcupado);
        if (!GuardarAntesDeSeguir(clave()))
            return;  // leaving now would drop the lines that failed to save
        LiberarComanda(clave());
        const ClaveCuenta mostrada = clave();
        DatosEmpleado();
        MostrarProductosComandaActual();

        forms::get<frmMesaNueva>().exec();
        if (!frmMesaNueva::Cancelado()) {
            GuardarAntesDeSeguir(mostrada);
            if (frmMesaNueva::MnMesa != 0)
                kalvo.MsMesa = QString::number(frmMesaNueva::MnMesa);
            DatosEmpleado();
            MostrarProductosComandaActual();
        } else if (AvisarRechazo(TomarComanda(clave(), kalvo.MnIDEmpleado))) {
            ListaMesas();
            hide();
        }
        forms::unload<frmMesaNueva>();
        menus_.sinAgregados();
    });
}

void frmComanda::imgTodoArriba_Click()
{
    Atrapar(QStringLiteral("imgTodoArriba"), TrasFalla::Quedarse, [this] { IrAOtraComanda(true); });
    EnfocarCodigoBarras();
}

void frmComanda::imgTodoAbajo_Click()
{
    Atrapar(QStringLiteral("imgTodoAbajo"), TrasFalla::Quedarse, [this] { IrAOtraComanda(false); });
    EnfocarCodigoBarras();
}

// The order saved first, so that a refused or failed step never leaves the
// order found locked by this screen. Busy: a refusal's message must not
// empty the grid of the order that stays.
void frmComanda::IrAOtraComanda(bool siguiente)
{
    const Ocupado ocupado(MbOcupado);
    const std::optional<ClaveCuenta> hallada = OtraComandaDe(kalvo.MnIDEmpleado, clave(), siguiente);
    if (!hallada || !GuardarAntesDeSeguir(clave()))
        return;
    if (AvisarRechazo(TomarComanda(*hallada, kalvo.MnIDEmpleado)))
        return;
    LiberarComanda(clave());
    MnIDComanda = hallada->folio;
    MnControl = hallada->control;
    MnNumCuenta = PrimeraCuenta(clave());
    MostrarProductosComandaActual();
    if (siguiente)
        GuardarYPrepararNuevos(clave());
}
