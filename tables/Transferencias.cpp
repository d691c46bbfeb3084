/*
 * Moves an order to another table, gives it to another waiter, or joins several orders into one.
 * Each public function runs its statements through EnTransaccion and reports the outcome in a
 * Transferencia. The lambdas capture resultado by reference, so CambiarSiDisponible can record a
 * refusal in rechazo, and EnTransaccion's bool becomes hecha. In a join the order of steps
 * matters. The target's table number is set first. Then, for each source, its accounts are copied
 * before its lines are moved. Its unpaid accounts are counted before they are marked paid. Every
 * account of the target is totalled last.
 */
#include "tables/Transferencias.h"

#include "core/Auditoria.h"
#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Transaccion.h"

#include <optional>

namespace {

// Builds the condition on Id_Comanda and Control from NumeroSQL's rendering of the two numbers.
// The other helpers append it after WHERE or AND.
QString deLaComanda(qint32 folio, qint16 control)
{
    return "Id_Comanda = " + NumeroSQL(folio) + " AND Control = " + NumeroSQL(control);
}

// The second number is a table for a move and a waiter for a waiter transfer. Callers pass the
// returned bool to Exigir.
bool auditarTransferencia(qint32 folio, qint16 destino)
{
    return Auditar("Comanda " + NumeroSQL(folio) + " transferida a " + NumeroSQL(destino));
}

// The source's accounts whose numbers the target lacks, copied to it with their
// paid flags, empty and never printed.
void copiarCuentas(const MesaAbierta& destino, const MesaAbierta& fuente)
{
    const QString T = NumeroSQL(destino.folio);
    const QString TC = NumeroSQL(destino.control);
    // Each new row takes the target's folio and control, and its printing count and total start at
    // 0. Because of the NOT IN subquery, an account number present on both orders keeps the
    // target's row and paid flag untouched.
    MoConexion().execute("insert into cuenta (ID_Comanda,Num_Cuenta,Pagada,Num_Impresiones,Total,Control,Num_Tiempo,"
                         "Ultimo_Tiempo,Facturada,CveCliente) select "
                         + T + ", Num_Cuenta,Pagada,0,0," + TC
                         + ",Num_Tiempo,Ultimo_Tiempo,Facturada,cvecliente from cuenta where id_comanda = "
                         + NumeroSQL(fuente.folio) + " and control=" + NumeroSQL(fuente.control)
                         + " and Num_Cuenta not in (Select Num_cuenta from cuenta where id_comanda = " + T
                         + " and control=" + TC + ")");
}

// How many accounts of the order are unpaid; nothing when it cannot be read (reported).
std::optional<qint64> cuentasSinPagar(const QString& condicion)
{
    const auto cuentas = AbrirRecordset("SELECT COUNT(*) FROM Cuenta WHERE " + condicion + " AND Pagada=0");
    // A failed query gives no recordset. A COUNT(*) always returns one row, so eof here also means
    // the read went wrong.
    if (!cuentas || cuentas->eof())
        return std::nullopt;
    return cuentas->field(0).toLongLong();
}

bool totalizarCuentas(const MesaAbierta& destino)
{
    const auto cuentas =
        AbrirRecordset("SELECT Num_Cuenta FROM Cuenta WHERE " + deLaComanda(destino.folio, destino.control));
    if (!cuentas)
        return false;
    // Calls Totalizar_Cuenta with folio, account and control for each account in turn. The first
    // call that fails stops the loop and returns false, and later accounts are not totalled.
    for (; !cuentas->eof(); cuentas->moveNext())
        if (!EjecutarSQL("EXEC Totalizar_Cuenta " + NumeroSQL(destino.folio) + ","
                         + NumeroSQL(cuentas->field(0).toLongLong()) + "," + NumeroSQL(destino.control)))
            return false;
    return true;
}

const QString kReintentarUnion = QStringLiteral("No se pudieron unir las mesas, intente de nuevo");

// The statements of a join, inside its transaction.
void unir(const MesaAbierta& destino, const QList<MesaAbierta>& fuentes, qint16 mesa, qint16 empleado,
          std::optional<TomaDeComanda>& rechazo)
{
    const QString T = NumeroSQL(destino.folio);
    const QString TC = NumeroSQL(destino.control);
    const QString alDestino = "Id_Comanda=" + T + ", Control =" + TC;
    // The target's change is issued before any source's.
    CambiarSiDisponible("Num_Mesa=" + NumeroSQL(mesa), {destino.folio, destino.control}, empleado, rechazo,
                        kReintentarUnion);
    // Accumulates over all sources. One source with 2 unpaid accounts and another with none still
    // yields true.
    bool sinPagar = false;
    for (const MesaAbierta& fuente : fuentes) {
        // Closed first: nothing moves out of an order that is closed or that another screen works on.
        CambiarSiDisponible(QStringLiteral("Abierta=0, Fecha_Cierre = getdate()"), {fuente.folio, fuente.control},
                            empleado, rechazo, kReintentarUnion);
        const QString condicion = deLaComanda(fuente.folio, fuente.control);
        copiarCuentas(destino, fuente);
        // Lines keep their Num_Cuenta. copiarCuentas has just run, so each moved line's account
        // number exists on the target.
        Exigir(ActualizarTabla(QStringLiteral("ProductosXCuenta"), alDestino, condicion));
        // Counted before the update below marks the source's accounts paid, since a count taken
        // after it would always be 0.
        const std::optional<qint64> impagas = cuentasSinPagar(condicion);
        Exigir(impagas.has_value());
        sinPagar = sinPagar || *impagas > 0;
        Exigir(ActualizarTabla(QStringLiteral("Cuenta"), QStringLiteral("Total=0, Pagada = 1"), condicion));
        Exigir(ActualizarTabla(QStringLiteral("Pago"), alDestino, condicion));
    }
    // Every account of the target becomes unpaid, including accounts it already had that were
    // paid.
    if (sinPagar)
        Exigir(ActualizarTabla(QStringLiteral("Cuenta"), QStringLiteral("pagada=0"),
                               "id_comanda = " + T + " and control=" + TC));
    // Runs after all lines have moved, so the totals include them.
    Exigir(totalizarCuentas(destino));
}

} // namespace

Transferencia MoverComanda(const ClaveCuenta& clave, qint16 mesa, char tipo, qint16 empleado)
{
    Transferencia resultado;
    resultado.hecha = EnTransaccion([&] {
        // The one-byte type code becomes one character of text for TextoSQL.
        CambiarSiDisponible("Num_Mesa=" + NumeroSQL(mesa) + ", Tipo=" + TextoSQL(QString(QChar::fromLatin1(tipo))),
                            clave, empleado, resultado.rechazo, kNoSeTomo);
        Exigir(auditarTransferencia(clave.folio, mesa));
    });
    return resultado;
}

Transferencia DarComandaA(const ClaveCuenta& clave, qint16 mesero, qint16 empleado)
{
    Transferencia resultado;
    resultado.hecha = EnTransaccion([&] {
        CambiarSiDisponible("ID_Empleado=" + NumeroSQL(mesero), clave, empleado, resultado.rechazo, kNoSeTomo);
        Exigir(auditarTransferencia(clave.folio, mesero));
    });
    return resultado;
}

Transferencia UnirComandas(const MesaAbierta& destino, const QList<MesaAbierta>& fuentes, qint16 mesa, qint16 empleado)
{
    Transferencia resultado;
    resultado.hecha = EnTransaccion([&] { unir(destino, fuentes, mesa, empleado, resultado.rechazo); });
    return resultado;
}
