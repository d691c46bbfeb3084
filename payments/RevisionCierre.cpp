#include "payments/RevisionCierre.h"

#include "core/BaseDatos.h"
#include "core/ClaveCuenta.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/Variante.h"

std::optional<bool> ComandaCubierta(qint32 comanda, qint16 control)
{
    const QString deLaComanda = CondicionDeComanda({comanda, control});
    const auto sumas = AbrirRecordset("SELECT (SELECT SUM(Monto_Pago) FROM Pago WHERE " + deLaComanda
                                      + ") AS Pagos, (SELECT SUM(Total) FROM Cuenta WHERE " + deLaComanda
                                      + ") AS TotalComanda");
    if (!sumas || sumas->eof())
        return std::nullopt;
    const QVariant total = sumas->field(QStringLiteral("TotalComanda"));
    if (total.isNull())
        return false;
    const double pagos = MonedaDeValor(sumas->field(QStringLiteral("Pagos"))).toDouble();
    return Redondear(MonedaDeValor(total).toDouble()) <= Redondear(pagos);
}
