/*
 * Picks the table number a new order opens with from the open orders (vw_mesasabiertas), opens the
 * order through the stored procedure Abrir_Mesa, and finds an order's first account. The table
 * helpers read one number through NumeroDeCampo, so MAX over no open order gives an empty text,
 * which callers take as 0 and replace with the typed table or kMesaSinAbiertas.
 */
#include "core/AperturaComanda.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"

namespace {

qint16 siguienteMesa(const QString& condicion)
{
    // An empty condition leaves ObtenerCampo without a WHERE, so SiguienteMesa looks at every open
    // order.
    return static_cast<qint16>(
        NumeroDeCampo(QStringLiteral("MAX(Num_Mesa) + 1"), QStringLiteral("vw_mesasabiertas"), condicion));
}

} // namespace

qint16 SiguienteMesa()
{
    return siguienteMesa({});
}

qint16 SiguienteMesaDe(qint16 empleado)
{
    return siguienteMesa("id_empleado=" + NumeroSQL(empleado));
}

qint16 MesaDeComandaNueva(char tipo, qint16 tecleada)
{
    // A dining-room order keeps whatever number was typed; only a typed 0 falls back to the next
    // table.
    if (tipo == kTipoComedor)
        return tecleada != 0 ? tecleada : SiguienteMesa();
    const qint16 siguiente = SiguienteMesa();
    // With open tables 3 and 7 the next is 8; with none open it is 0 and the order goes to 1000.
    return siguiente != 0 ? siguiente : kMesaSinAbiertas;
}

qint16 MesaDeServicioRapido(qint16 empleado)
{
    const qint16 siguiente = SiguienteMesaDe(empleado);
    return siguiente != 0 ? siguiente : kMesaSinAbiertas;
}

qint32 AbrirMesa(qint16 mesa, qint16 control, qint16 empleado, char tipo, qint16 huespedes)
{
    using db::ParamDirection;
    using db::ParamType;
    // The output folio must stay the last entry: the result is read from parametros.last() once
    // the call has filled it.
    QList<db::Parameter> parametros{
        {"@nNumMesa", ParamType::BigInt, ParamDirection::Input, 0, qlonglong(mesa)},
        {"@nControl", ParamType::BigInt, ParamDirection::Input, 0, qlonglong(control)},
        {"@nIDEmpleado", ParamType::BigInt, ParamDirection::Input, 0, qlonglong(empleado)},
        {"@sTipo", ParamType::Char, ParamDirection::Input, 1, QString(QChar::fromLatin1(tipo))},
        {"@nHuespedes", ParamType::Integer, ParamDirection::Input, 0, int(huespedes)},
        {"@nFolio", ParamType::BigInt, ParamDirection::Output, 0, {}},
    };
    MoConexion().callProcedure(QStringLiteral("Abrir_Mesa"), parametros);
    return static_cast<qint32>(parametros.last().value.toLongLong());
}

qint16 PrimeraCuenta(const ClaveCuenta& clave)
{
    // top 1 with ORDER BY Num_Cuenta gives the lowest account number of the order.
    return static_cast<qint16>(NumeroDeCampo(QStringLiteral("top 1 num_cuenta"), QStringLiteral("cuenta"),
                                             CondicionDeComanda(clave) + " ORDER BY Num_Cuenta"));
}
