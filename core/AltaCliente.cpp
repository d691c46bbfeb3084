#include "core/AltaCliente.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Transaccion.h"
#include "core/Variante.h"

QString ClavesDePantalla()
{
    return QStringLiteral("CveCliente<") + NumeroSQL(kPrimeraClaveDeTarjeta);
}

qint64 InsertarConSiguienteClave(const QString& tabla, const QString& columnas, const QString& valores)
{
    const QString alta = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (CveCliente,") + columnas
                         + QStringLiteral(") SELECT ISNULL(MAX(CveCliente),0)+1,") + valores
                         + QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") + ClavesDePantalla();
    qint64 clave = 0;
    // The key read back is the row just written: another terminal's next
    // customer waits for the commit, and a key written twice fails on the
    // table's key.
    const bool hecho = EnTransaccion([&] {
        Exigir(EjecutarSQL(alta));
        clave = TextoDeValor(ObtenerCampo(QStringLiteral("MAX(cvecliente)"), tabla, ClavesDePantalla())).toLongLong();
        Exigir(clave > 0);
    });
    return hecho ? clave : 0;
}
