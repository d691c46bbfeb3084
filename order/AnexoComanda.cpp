/*
 * Gives each control under a shared order number its annex. It reads every row of that number,
 * highest annex first, and when the control's row has no annex it assigns the next one in a single
 * update.
 */
#include "order/AnexoComanda.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "engine/Database.h"

namespace {

constexpr qint32 kErrorSinRegistro = 3021;  // read past the last row

QString ComoSufijo(const QVariant& anexo)
{
    const qlonglong numero = anexo.toLongLong();
    return numero == 0 ? QString() : "-" + QString::number(numero);
}

} // namespace

QString AnexoComanda(const ClaveCuenta& clave)
{
    const QString delNumero = "ID_Comanda=" + NumeroSQL(clave.folio);
    const auto filas = FilasDe("SELECT ID_Comanda, Control, Num_Anexo FROM Comanda WHERE " + delNumero
                               + " ORDER BY Num_Anexo DESC");
    // With one row or none, the number is not shared, so there is no suffix.
    if (filas->recordCount() <= 1)
        return {};
    for (; !filas->eof(); filas->moveNext())
        if (filas->field(1).toLongLong() == clave.control)
            break;
    if (filas->eof())
        throw FallaComanda(kErrorSinRegistro, QStringLiteral("No hay registro actual"));
    if (!filas->field(2).isNull())
        return ComoSufijo(filas->field(2));
    const QString deLaComanda = CondicionDeComanda(clave);
    // The first annex given is 0, which ComoSufijo turns into an empty suffix. The IS NULL
    // condition leaves alone an annex that another terminal wrote first, and the read below
    // returns whichever value stands.
    ActualizarTabla(QStringLiteral("Comanda"),
                    "Num_Anexo=(SELECT ISNULL(MAX(Num_Anexo) + 1, 0) FROM Comanda WHERE " + delNumero + ")",
                    deLaComanda + " AND Num_Anexo IS NULL");
    return ComoSufijo(ObtenerCampo(QStringLiteral("Num_Anexo"), QStringLiteral("Comanda"), deLaComanda));
}
