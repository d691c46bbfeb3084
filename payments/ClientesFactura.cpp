/*
 * Finds, adds and corrects the invoice customers' rows in Clientes through the shared database
 * helpers. Every lookup goes through primeraFila, which turns the first row a query gives into
 * DatosFiscales. Every write quotes each text with TextoSQL before the statement is built.
 */
#include "payments/ClientesFactura.h"

#include "core/AltaCliente.h"
#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Variante.h"

namespace {

// Keys are read through their text, so a NULL or non-numeric value gives 0.
qint64 claveDeValor(const QVariant& valor)
{
    return TextoDeValor(valor).toLongLong();
}

// Only the first row counts. A recordset that failed to open and an empty result both give
// nullopt, so callers cannot tell them apart.
std::optional<DatosFiscales> primeraFila(const QString& sql)
{
    const auto filas = AbrirRecordset(sql);
    if (!filas || filas->eof())
        return std::nullopt;
    const auto texto = [&filas](const char* columna) { return TextoDeValor(filas->field(QLatin1String(columna))); };
    return DatosFiscales{claveDeValor(filas->field(QStringLiteral("CveCliente"))),
                         texto("RFC"),
                         texto("Razon"),
                         texto("DirCalle"),
                         texto("DirCol"),
                         texto("DirDelMun")};
}

// The five texts, each quoted, joined by commas in the order InsertarClienteFactura names the
// columns: RFC, Razon, DirCalle, DirCol, DirDelMun.
QString textos(const DatosFiscales& datos)
{
    return QStringList{TextoSQL(datos.rfc), TextoSQL(datos.razon), TextoSQL(datos.dir1), TextoSQL(datos.dir2),
                       TextoSQL(datos.dir3)}
        .join(u',');
}

} // namespace

std::optional<DatosFiscales> PrimerClienteFactura()
{
    return primeraFila(QStringLiteral("Clientes"));
}

std::optional<DatosFiscales> BuscarClienteFactura(qint64 clave, const QString& rfc)
{
    // A tax number takes precedence over the key. ContieneSQL builds the LIKE pattern, and TOP 1
    // with the descending order keeps the highest key among the matches.
    if (!rfc.isEmpty())
        return primeraFila(QStringLiteral("SELECT TOP 1 * FROM Clientes WHERE RFC LIKE ") + ContieneSQL(rfc)
                           + QStringLiteral(" ORDER BY CveCliente DESC"));
    return primeraFila(QStringLiteral("SELECT * FROM Clientes WHERE CveCliente=") + NumeroSQL(clave)
                       + QStringLiteral(" ORDER BY CVECLIENTE DESC"));
}

qint64 SiguienteClaveFactura()
{
    return claveDeValor(ObtenerCampo(QStringLiteral("ISNULL(MAX(cvecliente),0)+1"), QStringLiteral("Clientes"),
                                     ClavesDePantalla()));
}

qint64 InsertarClienteFactura(const DatosFiscales& datos)
{
    return InsertarConSiguienteClave(QStringLiteral("Clientes"), QStringLiteral("RFC,Razon,DirCalle,DirCol,DirDelMun"),
                                     textos(datos));
}

bool ActualizarClienteFactura(const DatosFiscales& datos)
{
    const QString cambios = QStringLiteral("RFC=") + TextoSQL(datos.rfc) + QStringLiteral(",Razon=")
                            + TextoSQL(datos.razon) + QStringLiteral(",DirCalle=") + TextoSQL(datos.dir1)
                            + QStringLiteral(",DirCol=") + TextoSQL(datos.dir2) + QStringLiteral(",DirDelMun=")
                            + TextoSQL(datos.dir3);
    // rowsChanged is read right after the update, so a statement that ran but matched no row still
    // gives false.
    return ActualizarTabla(QStringLiteral("Clientes"), cambios, QStringLiteral("cvecliente=") + NumeroSQL(datos.clave))
           && MoConexion().rowsChanged() > 0;
}
