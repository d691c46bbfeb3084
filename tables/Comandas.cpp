#include "tables/Comandas.h"

#include "core/Literales.h"
#include "core/BaseDatos.h"
#include "core/Variante.h"

namespace {

// The condition that picks one order out of Comanda or its accounts.
QString deLaComanda(qint32 folio, qint16 control)
{
    return "ID_Comanda=" + NumeroSQL(folio) + " AND Control=" + NumeroSQL(control);
}

QString nombreCompleto(const db::Recordset& fila)
{
    QStringList partes;
    for (const char* columna : {"Nombre_Empleado", "Apellido_Paterno", "Apellido_Materno"})
        partes << TextoDeValor(fila.field(QLatin1String(columna)));
    return partes.join(' ');
}

} // namespace

bool ComandaCerrada(qint32 folio, qint16 control)
{
    return NumeroDeCampo(QStringLiteral("Count(*)"), QStringLiteral("Comanda"),
                         "Fecha_Cierre IS NOT NULL AND " + deLaComanda(folio, control))
           > 0;
}

bool CuentaImpresa(qint32 folio, qint16 control)
{
    return NumeroDeCampo(QStringLiteral("SUM(num_impresiones)"), QStringLiteral("Cuenta"), deLaComanda(folio, control))
           != 0;
}

std::optional<QString> Ocupante(qint32 folio, qint16 control, qint16 empleado)
{
    const auto fila = AbrirRecordset(
        "SELECT Comanda.EnUsoPor, Nombre_Empleado, Apellido_Paterno, Apellido_Materno FROM Comanda LEFT JOIN Empleado "
        "ON Comanda.EnUsoPor=Empleado.ID_Empleado WHERE Comanda.ID_Comanda="
        + NumeroSQL(folio) + " AND Comanda.Control=" + NumeroSQL(control));
    if (!fila || fila->eof())
        return std::nullopt;
    const qint64 enUsoPor = fila->field(0).toLongLong();
    if (enUsoPor == 0 || enUsoPor == empleado)
        return std::nullopt;
    return nombreCompleto(*fila);
}

std::optional<QString> TomarComanda(qint32 folio, qint16 control, qint16 empleado)
{
    const QString yo = NumeroSQL(empleado);
    if (!ActualizarTabla(QStringLiteral("Comanda"), "EnUsoPor=" + yo,
                         deLaComanda(folio, control) + " AND EnUsoPor IN (0," + yo + ")"))
        return std::nullopt;
    if (MoConexion().rowsChanged() > 0)
        return std::nullopt;
    return Ocupante(folio, control, empleado);
}

bool LiberarComanda(qint32 folio, qint16 control)
{
    return ActualizarTabla(QStringLiteral("Comanda"), QStringLiteral("EnUsoPor=0"), deLaComanda(folio, control));
}

int NumeroDeCuentas(qint32 folio, qint16 control)
{
    return static_cast<int>(
        NumeroDeCampo(QStringLiteral("COUNT(Num_Cuenta) AS Cuentas"), QStringLiteral("Cuenta"), deLaComanda(folio, control)));
}

std::optional<QString> MesaOcupadaPor(qint16 mesa)
{
    const auto filas = MoConexion().query(QStringLiteral("SELECT * FROM Vw_MesaOcupada WHERE Num_Mesa=?"), {int(mesa)});
    if (filas->eof())
        return std::nullopt;
    return TextoDeValor(filas->field(QStringLiteral("Nombre_Empleado")));
}

qint16 NuevaCuenta(qint32 folio, qint16 control)
{
    using db::ParamDirection;
    using db::ParamType;
    QList<db::Parameter> parametros{
        {"@nComanda", ParamType::BigInt, ParamDirection::Input, 0, qlonglong(folio)},
        {"@nControl", ParamType::BigInt, ParamDirection::Input, 0, qlonglong(control)},
        {"@nCuenta", ParamType::BigInt, ParamDirection::Output, 0, {}},
    };
    MoConexion().callProcedure(QStringLiteral("Nueva_Cuenta"), parametros);
    return static_cast<qint16>(parametros.last().value.toLongLong());
}

bool TotalizarCuenta(qint32 folio, qint16 cuenta, qint16 control)
{
    return EjecutarSQL("Totalizar_Cuenta " + NumeroSQL(folio) + "," + NumeroSQL(cuenta) + "," + NumeroSQL(control));
}
