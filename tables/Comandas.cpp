/*
 * Reads and writes orders and their accounts for the table screens, with every statement limited
 * to one order by its folio and control. Taking an order works in two steps: a conditional update
 * that succeeds only while the order is open and free or already the employee's, then, if no row
 * changed, a read of why (ImpedimentoDeComanda). TomarComanda, ReservarComanda and
 * CambiarSiDisponible each follow that pattern, retrying up to kIntentosToma times when the read
 * finds nothing in the way. EnComandaReservada and the account routines run these inside
 * EnTransaccion, and show any refusal through AvisarRechazo only after the transaction has ended.
 */
#include "tables/Comandas.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Transaccion.h"
#include "core/Variante.h"

namespace {

// Takes of an order that read free after a refused take: on a server another
// terminal may free it between the two statements.
constexpr int kIntentosToma = 3;

// Each of the three name parts is kept even when empty, so it still takes its place in the
// space-separated join.
QString nombreCompleto(const db::Recordset& fila)
{
    QStringList partes;
    for (const char* columna : {"Nombre_Empleado", "Apellido_Paterno", "Apellido_Materno"})
        partes << TextoDeValor(fila.field(QLatin1String(columna)));
    return partes.join(' ');
}

} // namespace

bool ComandaCerrada(const ClaveCuenta& clave)
{
    // The count is over the order's rows that carry a closing date, so any positive count means
    // closed.
    return NumeroDeCampo(QStringLiteral("Count(*)"), QStringLiteral("Comanda"),
                         "Fecha_Cierre IS NOT NULL AND " + CondicionDeComanda(clave))
           > 0;
}

bool CuentaImpresa(const ClaveCuenta& clave)
{
    // The printed counts of all the order's accounts are summed, so a single print of any one
    // account is enough to make this true.
    return NumeroDeCampo(QStringLiteral("SUM(num_impresiones)"), QStringLiteral("Cuenta"), CondicionDeComanda(clave))
           != 0;
}

std::optional<TomaDeComanda> ImpedimentoDeComanda(const ClaveCuenta& clave, qint16 empleado)
{
    const auto fila = MoConexion().query(
        "SELECT Comanda.Abierta, Comanda.Fecha_Cierre, Comanda.EnUsoPor, Nombre_Empleado, Apellido_Paterno, "
        "Apellido_Materno FROM Comanda LEFT JOIN Empleado ON Comanda.EnUsoPor=Empleado.ID_Empleado WHERE "
        "Comanda.ID_Comanda="
        + NumeroSQL(clave.folio) + " AND Comanda.Control=" + NumeroSQL(clave.control));
    // A missing row, an Abierta that is false or unreadable, or a set Fecha_Cierre all answer
    // Cerrada; only an open row goes on to the holder check.
    if (fila->eof() || !BooleanoDeValor(fila->field(0)).value_or(false) || !fila->field(1).isNull())
        return TomaDeComanda{Toma::Cerrada, {}};
    const qint64 enUsoPor = fila->field(2).toLongLong();
    // The holder is read only after the row is known to be open. For example, with EnUsoPor=7 and
    // empleado=3 the answer is EnUso with employee 7's name, because the LEFT JOIN keeps the row
    // even if that employee is gone.
    if (enUsoPor == 0 || enUsoPor == empleado)
        return std::nullopt;
    return TomaDeComanda{Toma::EnUso, nombreCompleto(*fila)};
}

QString AbiertaYLibrePara(qint16 empleado)
{
    return "Abierta=1 AND Fecha_Cierre IS NULL AND EnUsoPor IN (0," + NumeroSQL(empleado) + ")";
}

void CambiarSiDisponible(const QString& asignaciones, const ClaveCuenta& clave, qint16 empleado,
                         std::optional<TomaDeComanda>& rechazo, const QString& reintentar)
{
    Exigir(ActualizarTabla(QStringLiteral("Comanda"), asignaciones,
                           CondicionDeComanda(clave) + " AND " + AbiertaYLibrePara(empleado)));
    // A changed row means the update matched the order, so the change is written and nothing is
    // refused.
    if (MoConexion().rowsChanged() > 0)
        return;
    // No row changed, so the reason is read inside the same transaction. An empty answer means the
    // order was free again by the time it was read, and the caller is asked to try again.
    rechazo = ImpedimentoDeComanda(clave, empleado);
    if (!rechazo)
        FallarTransaccion(reintentar);
    Exigir(false);
}

TomaDeComanda TomarComanda(const ClaveCuenta& clave, qint16 empleado)
{
    TomaDeComanda respuesta;
    const bool decidida = EnTransaccion([&] {
        // For example: on attempt 0 the update changes no row, but the read finds the order free
        // because another terminal released it in between. Attempt 1 then changes one row and the
        // answer is Tomada.
        for (int intento = 0; intento < kIntentosToma; ++intento) {
            Exigir(ActualizarTabla(QStringLiteral("Comanda"), "EnUsoPor=" + NumeroSQL(empleado),
                                   CondicionDeComanda(clave) + " AND " + AbiertaYLibrePara(empleado)));
            if (MoConexion().rowsChanged() > 0) {
                respuesta = {Toma::Tomada, {}};
                return;
            }
            if (const std::optional<TomaDeComanda> impedimento = ImpedimentoDeComanda(clave, empleado)) {
                respuesta = *impedimento;
                return;
            }
        }
        // Each attempt saw the order refuse the update and then read as free. The transaction is
        // failed with kNoSeTomo, and the lambda never sets respuesta.
        FallarTransaccion(kNoSeTomo);
    });
    // A failed transaction gives the default TomaDeComanda, which is SinDecidir.
    return decidida ? respuesta : TomaDeComanda{};
}

std::optional<TomaDeComanda> ReservarComanda(const ClaveCuenta& clave, qint16 empleado)
{
    for (int intento = 0; intento < kIntentosToma; ++intento) {
        // The assignment writes EnUsoPor back unchanged, so the in-use lock keeps its holder. The
        // write still makes the condition and the row hold together until the caller's transaction
        // ends.
        MoConexion().execute("UPDATE Comanda SET EnUsoPor=EnUsoPor WHERE " + CondicionDeComanda(clave) + " AND "
                             + AbiertaYLibrePara(empleado));
        if (MoConexion().rowsChanged() > 0)
            return std::nullopt;
        if (std::optional<TomaDeComanda> impedimento = ImpedimentoDeComanda(clave, empleado))
            return impedimento;
    }
    // Unlike TomarComanda, running out of attempts does not fail the transaction here; it is
    // returned to the caller as Disputada.
    return TomaDeComanda{Toma::Disputada, {}};
}

void ExigirComandaReservada(const ClaveCuenta& clave, qint16 empleado, std::optional<TomaDeComanda>& rechazo)
{
    rechazo = ReservarComanda(clave, empleado);
    Exigir(!rechazo);
}

std::optional<TomaDeComanda> EnComandaReservada(const ClaveCuenta& clave, qint16 empleado,
                                                const std::function<bool()>& pasos)
{
    std::optional<TomaDeComanda> rechazo;
    const bool hecho = EnTransaccion([&] {
        ExigirComandaReservada(clave, empleado, rechazo);
        Exigir(pasos());
    });
    // A failure that came with no recorded refusal (a throw, or a failed begin or commit) becomes
    // SinDecidir, so callers can tell it apart from success, which returns an empty answer.
    if (!hecho && !rechazo)
        return TomaDeComanda{Toma::SinDecidir, {}};  // failed, and told already
    return rechazo;
}

QString TextoDeRechazo(const TomaDeComanda& toma)
{
    switch (toma.toma) {
    case Toma::EnUso:
        return "Mesa en uso por " + toma.ocupante;
    case Toma::Cerrada:
        return QStringLiteral("La Mesa ya fue cerrada!");
    case Toma::Disputada:
        return kNoSeTomo;
    case Toma::Tomada:
    case Toma::SinDecidir:
        break;
    }
    return {};
}

bool AvisarRechazo(const TomaDeComanda& toma)
{
    const QString texto = TextoDeRechazo(toma);
    if (!texto.isEmpty())
        MostrarMensaje(texto, toma.toma == Toma::Disputada ? EstiloMsg::Critico : EstiloMsg::Aceptar);
    // SinDecidir shows nothing but still returns true, so callers treat it as not taken.
    return toma.toma != Toma::Tomada;
}

bool LiberarComanda(const ClaveCuenta& clave)
{
    // The condition names the signed-in employee, so when another employee holds the order no row
    // matches.
    return ActualizarTabla(QStringLiteral("Comanda"), QStringLiteral("EnUsoPor=0"),
                           CondicionDeComanda(clave) + " AND EnUsoPor=" + NumeroSQL(kalvo.MnIDEmpleado));
}

bool CambiarHuespedes(const ClaveCuenta& clave, qint16 huespedes, qint16 empleado)
{
    std::optional<TomaDeComanda> rechazo;
    const bool hecho = EnTransaccion([&] {
        // A refusal whose reason reads as free again ends the transaction with kNoSeTomo.
        CambiarSiDisponible("CantHuespedes=" + NumeroSQL(huespedes), clave, empleado, rechazo, kNoSeTomo);
    });
    // The refusal is shown only after EnTransaccion has returned, outside the transaction.
    if (rechazo)
        AvisarRechazo(*rechazo);
    return hecho;
}

int NumeroDeCuentas(const ClaveCuenta& clave)
{
    return static_cast<int>(
        NumeroDeCampo(QStringLiteral("COUNT(Num_Cuenta) AS Cuentas"), QStringLiteral("Cuenta"),
                      CondicionDeComanda(clave)));
}

std::optional<QString> MesaOcupadaPor(qint16 mesa)
{
    const auto filas = MoConexion().query(QStringLiteral("SELECT * FROM Vw_MesaOcupada WHERE Num_Mesa=?"), {int(mesa)});
    if (filas->eof())
        return std::nullopt;
    return TextoDeValor(filas->field(QStringLiteral("Nombre_Empleado")));
}

qint16 NuevaCuenta(const ClaveCuenta& clave)
{
    using db::ParamDirection;
    using db::ParamType;
    QList<db::Parameter> parametros{
        {"@nComanda", ParamType::BigInt, ParamDirection::Input, 0, qlonglong(clave.folio)},
        {"@nControl", ParamType::BigInt, ParamDirection::Input, 0, qlonglong(clave.control)},
        {"@nCuenta", ParamType::BigInt, ParamDirection::Output, 0, {}},
    };
    MoConexion().callProcedure(QStringLiteral("Nueva_Cuenta"), parametros);
    // The output @nCuenta is read back from the last entry of the list after the procedure has
    // run.
    return static_cast<qint16>(parametros.last().value.toLongLong());
}

bool TotalizarCuenta(const ClaveCuenta& clave)
{
    return EjecutarSQL("Totalizar_Cuenta " + NumeroSQL(clave.folio) + "," + NumeroSQL(clave.cuenta) + ","
                       + NumeroSQL(clave.control));
}
