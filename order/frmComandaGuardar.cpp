// Saving and sending the new lines (the run is GuardadoComanda's), and the
// line folio a terminal would number itself.

#include "order/frmComanda.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "order/GuardadoComanda.h"

#include <limits>

namespace {

// The terminal's number followed by its counter: one more than in its
// highest folio, or the parameter FOLIOPRODUCTOSX when it has none.
qint32 SiguienteFolioDeLinea(qint16 terminal)
{
    const QString prefijo = QString::number(terminal);
    const QString ultimo = TextoDeValor(ObtenerCampo(QStringLiteral("MAX(ID_ProductosXCuenta)"),
                                                     QStringLiteral("ProductosXCuenta"),
                                                     "ID_ProductosXCuenta LIKE " + TextoSQL(prefijo + "%")));
    auto contador = static_cast<qint64>(NumeroAlInicio(ultimo.mid(prefijo.size())));
    if (contador != 0)
        ++contador;
    else
        contador = static_cast<qint64>(NumeroDeCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                                                      QStringLiteral("Id_Parametro='FOLIOPRODUCTOSX'")));
    bool cabe = false;
    const qint64 folio = (prefijo + QString::number(contador)).toLongLong(&cabe);
    if (!cabe || folio > std::numeric_limits<qint32>::max())
        throw FallaComanda(kErrorDesbordamiento, QStringLiteral("Desbordamiento"));
    return static_cast<qint32>(folio);
}

} // namespace

bool frmComanda::GuardarYPrepararNuevos(const ClaveCuenta& clave)
{
    return GuardadoComanda(lineas_, clave, MnHuespedes, MbOcupado).Ejecutar();
}

qint32 frmComanda::FolioProductoXCuenta()
{
    qint32 folio = 0;
    Atrapar(QStringLiteral("FolioProductoXCuenta"), TrasFalla::Salir,
            [&folio] { folio = SiguienteFolioDeLinea(kalvo.MnTerminal); });
    return folio;
}
