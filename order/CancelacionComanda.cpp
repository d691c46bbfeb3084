/*
 * Cancels the selected lines of the order on screen, in phases. planear turns the selection into
 * Pasos, each a row, an action and an optional menu count. For lines already sent, revisar checks
 * permission, payments and courtesies and asks for a reason and a printer, and abrirTicket starts
 * the cancellation ticket. terminar then applies every database change in one transaction after
 * reserving the order, writes the ticket, removes the rows from the grid and recalculates. The
 * members pasos_, cambiadas_, anuladas_, razon_ and trabajo_ carry the state from one phase to the
 * next.
 */
#include "order/CancelacionComanda.h"

#include "core/Auditoria.h"
#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/General.h"
#include "core/Impresoras.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/TablaTemporal.h"
#include "core/Transaccion.h"
#include "core/Variante.h"
#include "order/AnexoComanda.h"
#include "order/DespachoCocina.h"
#include "order/EstadoMenus.h"
#include "order/FrmAnulaciones.h"
#include "order/LineasComanda.h"
#include "order/Ocupado.h"
#include "order/PantallaDeLineas.h"
#include "platform/CtlSpooler.h"
#include "tables/Comandas.h"
#include "tickets/TicketCancelacion.h"

#include <QDateTime>

#include <algorithm>

using namespace lineas;

namespace {

// Checked only when the plan holds a sent line.
constexpr qint32 kPermisoCancelarEnviados = 39;
const QString kFormatoHora = QStringLiteral("dd/MM/yyyy HH:mm");

// These are the actions that touch the database. Deseleccionar and Quitar change only the screen,
// so a refused reservation matters only when one of these three is planned.
bool cambiaLaBase(CancelacionComanda::Accion accion)
{
    using Accion = CancelacionComanda::Accion;
    return accion == Accion::Anular || accion == Accion::BorrarProducto || accion == Accion::BorrarModificador;
}

} // namespace

CancelacionComanda::CancelacionComanda(PantallaDeLineas& pantalla, LineasDeComanda& lineas, EstadoMenus& menus,
                                       CtlSpooler& impresion, const ClaveCuenta& clave, qint16 huespedes,
                                       TablaTemporal& tabla)
    : pantalla_(pantalla)
    , lineas_(lineas)
    , menus_(menus)
    , impresion_(impresion)
    , clave_(clave)
    , huespedes_(huespedes)
    , tabla_(tabla)
{
}

void CancelacionComanda::Ejecutar()
{
    const Ocupado ocupado(pantalla_.BanderaOcupado());
    // Each message branch still reaches terminar. Only a failed revisar returns early, after
    // clearing the temporary table.
    if (lineas_.renglones() == 0) {
        MostrarMensaje(QStringLiteral("No hay productos en comanda"), EstiloMsg::Informacion);
    } else if (lineas_.bloques().isEmpty()) {
        MostrarMensaje(QStringLiteral("Primero seleccione el o los artículos a cancelar"), EstiloMsg::Informacion);
    } else if (!planear()) {
        MostrarMensaje(QStringLiteral("Seleccione un producto!"), EstiloMsg::Critico);
    } else if (hayAnulaciones()) {
        if (!revisar()) {
            tabla_.Borrar();
            return;
        }
        abrirTicket();
    }
    terminar();
}

// ---- reading the selection

bool CancelacionComanda::planear()
{
    QList<int> tomados;  // rows a package header takes with it
    // Rows are walked top to bottom, so pasos_ stays in row order, which aplicarAlGrid relies on
    // when it walks back up. One selected row with an empty type discards the whole plan.
    for (int renglon = 1; renglon <= lineas_.renglones(); ++renglon) {
        if (!lineas_.seleccionado(renglon) || tomados.contains(renglon))
            continue;
        if (lineas_.tipo(renglon).isEmpty()) {
            pasos_.clear();
            return false;
        }
        if (lineas_.linea(renglon).enviada())
            pasos_.append({renglon, Accion::Anular});
        else
            planearNoEnviado(renglon, tomados);
    }
    return true;
}

void CancelacionComanda::planearNoEnviado(int renglon, QList<int>& tomados)
{
    const QString tipo = lineas_.tipo(renglon);
    // A time header is never removed; it is only deselected.
    if (esTipo(tipo, kEncabezadoTiempo)) {
        pasos_.append({renglon, Accion::Deseleccionar});
    } else if (esTipo(tipo, kPaquete)) {
        // The package takes every row below it up to the next product that is no article.
        pasos_.append(quitarProducto(renglon, std::nullopt));
        // For example, a package at row 5 with an article at 6, a modifier at 7 and a product at 8
        // plans steps for rows 5, 6 and 7, stops at 8, and marks 6 and 7 so the outer loop skips
        // them.
        for (int siguiente = renglon + 1; siguiente <= lineas_.renglones(); ++siguiente) {
            const QString debajo = lineas_.tipo(siguiente);
            if (esTipo(debajo, kProducto) || esTipo(debajo, kProductoConNotas) || esTipo(debajo, kPaquete))
                break;
            pasos_.append(esProducto(debajo) ? quitarProducto(siguiente, std::nullopt) : Paso{siguiente, Accion::Quitar});
            tomados.append(siguiente);
        }
    } else if (esTipo(tipo, kArticulo)) {
        // The count flag matches the one AltaProducto passed to contarAgregado: true for an
        // article, false for other products. A package and its rows carry none, so their counts
        // stay.
        pasos_.append(quitarProducto(renglon, true));
    } else if (esProducto(tipo)) {
        pasos_.append(quitarProducto(renglon, false));
    } else if (esTipo(tipo, kModificador)) {
        // Saved with its line unless it was added on the screen since.
        const bool guardado = folio(renglon) != 0 && !lineas_.linea(renglon).modificadorNuevo;
        pasos_.append({renglon, guardado ? Accion::BorrarModificador : Accion::Quitar});
    } else if (esTipo(tipo, kNota)) {
        // A note kept in its line's comment cannot be deleted alone.
        const LineaComanda& nota = lineas_.linea(renglon);
        const bool guardada = nota.notaIncluida || (nota.folio != 0 && !nota.modificadorNuevo);
        pasos_.append({renglon, guardada ? Accion::Deseleccionar : Accion::Quitar});
    } else {
        pasos_.append({renglon, Accion::Quitar});
    }
}

// A line with folio 0 was never saved, so it only leaves the screen; a saved line is deleted from
// the database.
CancelacionComanda::Paso CancelacionComanda::quitarProducto(int renglon, std::optional<bool> cuenta) const
{
    return {renglon, folio(renglon) != 0 ? Accion::BorrarProducto : Accion::Quitar, cuenta};
}

bool CancelacionComanda::hayAnulaciones() const
{
    return std::ranges::any_of(pasos_, [](const Paso& paso) { return paso.accion == Accion::Anular; });
}

// ---- the checks of the sent lines

bool CancelacionComanda::revisar()
{
    const auto permiso = AbrirRecordset("SELECT ID_Empleado FROM Vw_Permisos WHERE ID_Empleado="
                                        + NumeroSQL(kalvo.MnIDEmpleado)
                                        + " AND ID_Permiso=" + NumeroSQL(kPermisoCancelarEnviados));
    // A missing recordset counts the same as no permission row.
    if (!permiso || permiso->eof()) {
        MostrarMensaje(QStringLiteral("No tiene privilegios para cancelar productos preparados"), EstiloMsg::Exclamacion);
        return false;
    }
    // Any payment on the account blocks the cancellation of sent lines.
    if (!TextoDeValor(ObtenerCampo(QStringLiteral("ID_Pago"), QStringLiteral("Pago"),
                                   CondicionCuenta(clave_)))
             .isEmpty()) {
        MostrarMensaje(QStringLiteral("Ya existen pagos para esta cuenta, para realizar la cancelación es necesario "
                                      "anular los pagos"));
        return false;
    }
    for (const Paso& paso : pasos_) {
        // Each line to be annulled is checked for a courtesy; the first one found stops
        // everything.
        if (paso.accion == Accion::Anular
            && NumeroDeCampo(QStringLiteral("Count(*)"), QStringLiteral("Cortesia"),
                             "ID_ProductosXCuenta=" + NumeroSQL(folio(paso.renglon)))
                   > 0) {
            MostrarMensaje(
                QStringLiteral("Existen una cortesia asignada a este producto, primero elimine la cortesia!"));
            return false;
        }
    }
    razon_ = &forms::get<FrmAnulaciones>();
    razon_->exec();
    // A Tipo_Anulacion of -1 is taken as no reason given. On success razon_ stays loaded, because
    // abrirTicket and anular read it later.
    if (razon_->Tipo_Anulacion() == -1) {
        Unload(razon_);
        return false;
    }
    const std::optional<qint32> impresora = ImpresoraDeTickets(SinImpresoraDeTickets::NoHayDefinidas);
    if (!impresora) {
        Unload(razon_);
        return false;
    }
    impresora_ = *impresora;
    return true;
}

// ---- the ticket

void CancelacionComanda::abrirTicket()
{
    // The job is opened before any change is made. Its header carries the time, the employee
    // cancelling, the waiter on the order, the table, the folio with its annex, and the reason.
    trabajo_ = impresion_.AbrirTrabajo(QStringLiteral("T"), impresora_, kalvo.MsUsuario);
    const QString mesero = TextoDeValor(
        ObtenerCampo(QStringLiteral("Nombre_Empleado"), QStringLiteral("Comanda,Empleado"),
                     "Comanda.ID_Empleado = Empleado.ID_Empleado AND Comanda.ID_Comanda=" + NumeroSQL(clave_.folio)
                         + " AND Comanda.Control=" + NumeroSQL(clave_.control)));
    impresion_.AgregarLinea(*trabajo_, TextoEncabezadoCancelacion(
                                          {QDateTime::currentDateTime().toString(kFormatoHora), kalvo.MsNombreEmpleado,
                                           mesero, kalvo.MsMesa,
                                           NumeroSQL(clave_.folio) + AnexoComanda(clave_),
                                           razon_->Nombre_Anulacion()},
                                          kalvo.MnAnchoTicket));
}

// The texts of the lines cancelled now, read before they leave the screen.
void CancelacionComanda::anotarLineasDelTicket()
{
    for (const Paso& paso : pasos_) {
        // Lines that another terminal changed and notes are left off the ticket; a line with no
        // price adds 0 to the total.
        if (paso.accion != Accion::Anular || cambiadas_.contains(paso.renglon)
            || esTipo(lineas_.tipo(paso.renglon), kNota))
            continue;
        const LineaComanda& linea = lineas_.linea(paso.renglon);
        const double monto = linea.precio.value_or(Currency()).toDouble();
        lineasDelTicket_ << TextoLineaCancelacion(linea.texto, monto, kalvo.MnAnchoTicket);
        total_ += monto;
    }
}

// Those lines, then the total. A job with none stays open: it never prints.
void CancelacionComanda::cerrarTicket()
{
    // trabajo_ is empty when no sent line was planned, since abrirTicket did not run.
    if (!trabajo_ || lineasDelTicket_.isEmpty())
        return;
    for (const QString& linea : lineasDelTicket_)
        impresion_.AgregarLinea(*trabajo_, linea);
    impresion_.AgregarLinea(*trabajo_, TextoTotalCancelacion(total_, kalvo.MnAnchoTicket));
    impresion_.CerrarTrabajo(*trabajo_);
}

// ---- the changes

void CancelacionComanda::terminar()
{
    std::optional<TomaDeComanda> rechazo;
    try {
        // Every statement below runs inside this transaction. A DbError is reported once here and
        // then passed on as a FallaComanda.
        Transaccion transaccion;
        // Nothing changes in an order that another terminal has closed, joined or taken meanwhile.
        rechazo = ReservarComanda(clave_, kalvo.MnIDEmpleado);
        // A refused reservation skips every database change, yet the transaction is still
        // confirmed.
        if (!rechazo)
            cambiar();
        transaccion.Confirmar();
    } catch (const db::DbError& error) {
        // The transaction's own statements report nothing themselves: reported here, then passed on as told.
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        throw FallaComanda(error.number(), error.description());
    }
    // When only screen steps were planned, a refusal does not stop them and they are applied
    // below.
    if (rechazo && std::ranges::any_of(pasos_, [](const Paso& paso) { return cambiaLaBase(paso.accion); })) {
        AvisarRechazo(*rechazo);
        tabla_.Borrar();
        return;
    }
    // Closed first thing after the commit: the shortest window in which a crash leaves a cancellation unprinted.
    anotarLineasDelTicket();
    cerrarTicket();
    aplicarAlGrid();
    pantalla_.CalculaTotal();
    tabla_.Borrar();
    if (!cambiadas_.isEmpty()) {
        MostrarMensaje(QStringLiteral("Otra terminal cambió uno o más de los productos elegidos: no se cancelaron. "
                                      "La cuenta se muestra como está ahora."),
                       EstiloMsg::Exclamacion);
        // The order is reloaded from the database only when the screen holds no new lines.
        if (!lineas_.hayNuevas())
            pantalla_.MostrarProductosComandaActual();
    }
    // Redrawn because descontarAgregado may have changed the counts on the submenu buttons.
    pantalla_.MostrarProductosSubMenu(QString::number(menus_.MnSubMenu));
}

void CancelacionComanda::cambiar()
{
    // Each step is checked against the database inside the transaction. A line that is no longer
    // live goes into cambiadas_ and is left unchanged, both here and on the screen.
    for (const Paso& paso : pasos_) {
        const QString tipo = lineas_.tipo(paso.renglon);
        const qint32 linea = folio(paso.renglon);
        if (paso.accion == Accion::Anular && esProducto(tipo)) {
            if (!anular(linea))
                cambiadas_.insert(paso.renglon);
        } else if (paso.accion == Accion::Anular && esTipo(tipo, kModificador)) {
            // Printed with its line: only while that line is live here or cancelled by this press.
            if (linea != 0 && !anuladas_.contains(linea) && !viva(linea))
                cambiadas_.insert(paso.renglon);
        } else if (paso.accion == Accion::BorrarProducto) {
            // Deleting requires the line to be live and still unprepared (Preparado=0).
            if (viva(linea, true))
                ExigirComanda(EjecutarSQL("Borrar_Producto " + NumeroSQL(linea)));
            else
                cambiadas_.insert(paso.renglon);
        } else if (paso.accion == Accion::BorrarModificador) {
            if (viva(linea))
                ExigirComanda(BorrarDeTabla(QStringLiteral("Modificador"),
                                     "ID_ProductosXCuenta=" + NumeroSQL(linea) + " AND ID_Tipo_Modificador="
                                         + NumeroSQL(lineas_.linea(paso.renglon).identificador.value_or(0))));
            else
                cambiadas_.insert(paso.renglon);
        }
    }
    // Both calls run after every step, even when each step landed in cambiadas_.
    ExigirComanda(TotalizarCuenta(clave_));
    ExigirComanda(EjecutarSQL(despacho::MandarImpresionC(static_cast<qint32>(NumeroAlInicio(kalvo.MsMesa)), kalvo.MsUsuario,
                                                  clave_.folio, huespedes_)));
}

QString CancelacionComanda::vivaEnLaCuenta(qint32 linea) const
{
    return "ID_ProductosXCuenta=" + NumeroSQL(linea) + " AND " + CondicionCuenta(clave_)
           + " AND ID_Tipo_Anulacion IS NULL";
}

bool CancelacionComanda::viva(qint32 linea, bool sinEnviar) const
{
    return NumeroDeCampo(QStringLiteral("COUNT(*)"), QStringLiteral("ProductosXCuenta"),
                         vivaEnLaCuenta(linea) + (sinEnviar ? QStringLiteral(" AND Preparado=0") : QString()))
           > 0;
}

// Cancelled once: the update changes the line only while it is live on the
// order and account shown; false when it no longer was, and nothing follows.
bool CancelacionComanda::anular(qint32 linea)
{
    const QString id = NumeroSQL(linea);
    // A line sent from the screen and never saved has no row: only its audit.
    const QString condicion = linea == 0 ? "ID_ProductosXCuenta=" + id : vivaEnLaCuenta(linea);
    ExigirComanda(ActualizarTabla(QStringLiteral("ProductosXCuenta"),
                           "ID_Tipo_Anulacion=" + NumeroSQL(razon_->Tipo_Anulacion()) + ",Empleado_Anulacion="
                               + NumeroSQL(kalvo.MnIDEmpleado)
                               + ",Hora_Anulacion=" + FechaHoraSQL(QDateTime::currentDateTime()),
                           condicion));
    // Zero rows changed means another terminal annulled the line or moved it first, so neither the
    // audit nor the cancellation record is written.
    if (linea != 0 && MoConexion().rowsChanged() == 0)
        return false;
    ExigirComanda(AuditarConHoraDelServidor("ID_ProdXCta " + id + " anulado"));
    ExigirComanda(EjecutarSQL("Agregar_Cancelacion " + id));
    // Recorded so that this line's modifiers pass the check in cambiar.
    anuladas_.insert(linea);
    return true;
}

// Done: the rows go from the bottom up, so the rows above keep their numbers.
void CancelacionComanda::aplicarAlGrid()
{
    // For example, with steps at rows 3 and 7, row 7 goes first and row 3 keeps its number.
    for (auto paso = pasos_.crbegin(); paso != pasos_.crend(); ++paso) {
        if (cambiadas_.contains(paso->renglon)) {
            // Changed on another terminal: the line leaves the screen with its modifiers and notes.
            lineas_.seleccionar(paso->renglon, paso->renglon, false);
            // A product changed elsewhere takes the rows of its group with it, through
            // finDelGrupo; any other line takes only its own row.
            const int hasta = esProducto(lineas_.tipo(paso->renglon)) ? lineas_.finDelGrupo(paso->renglon) : paso->renglon;
            lineas_.quitar(paso->renglon, hasta - paso->renglon + 1);
            continue;
        }
        // Steps without a count flag leave the menu counts as they are.
        if (paso->cuenta)
            menus_.descontarAgregado(lineas_.linea(paso->renglon).identificador.value_or(0), *paso->cuenta);
        if (paso->accion == Accion::Deseleccionar)
            lineas_.seleccionar(paso->renglon, paso->renglon, false);
        else
            lineas_.quitar(paso->renglon);
    }
}

qint32 CancelacionComanda::folio(int renglon) const
{
    // This is 0 for a line that exists only on the screen.
    return lineas_.linea(renglon).folio;
}
