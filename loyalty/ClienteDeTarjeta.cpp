#include "loyalty/ClienteDeTarjeta.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/Variante.h"

namespace {

QString deLaClave(double clave)
{
    return QStringLiteral("CveCliente=") + NumeroSQL(clave);
}

enum class Escritura { Hecha, SinFila, Fallo };

Escritura resultado(bool ejecutada)
{
    if (!ejecutada)
        return Escritura::Fallo;
    return MoConexion().rowsChanged() > 0 ? Escritura::Hecha : Escritura::SinFila;
}

// The row of the key, when there is one.
Escritura actualizar(const ClienteDeTarjeta& c)
{
    const QString cambios = QStringLiteral("nombrecliente=") + TextoSQL(c.nombre) + QStringLiteral(",idtipocliente=")
                            + NumeroSQL(c.tipo) + QStringLiteral(",Activo=1,saldoanteriorp=") + NumeroSQL(c.saldoPuntos)
                            + QStringLiteral(",saldoanterior=") + NumeroSQL(c.saldoPesos)
                            + QStringLiteral(",Numtarjeta=") + TextoSQL(NumeroSQL(c.clave));
    return resultado(ActualizarTabla(QStringLiteral("Clientes"), cambios, deLaClave(c.clave)));
}

// A new row under the key, unless one holds it already (then SinFila).
Escritura insertar(const ClienteDeTarjeta& c)
{
    const QString valores = QStringList{NumeroSQL(c.clave), TextoSQL(c.nombre), TextoSQL(NumeroSQL(c.clave)),
                                        NumeroSQL(c.tipo), NumeroSQL(c.saldoPuntos), NumeroSQL(c.saldoPesos)}
                                .join(u',');
    return resultado(EjecutarSQL(
        QStringLiteral("INSERT INTO Clientes(cvecliente,nombrecliente,numtarjeta,idtipocliente,saldoanteriorp,"
                       "saldoanterior) SELECT ")
        + valores + QStringLiteral(" WHERE NOT EXISTS (SELECT * FROM Clientes WHERE ") + deLaClave(c.clave) + u')'));
}

} // namespace

void GuardarCliente(const ClienteDeTarjeta& cliente)
{
    // The card number as text, as the text column holds it.
    const QString tarjeta = TextoDeValor(ObtenerCampo(QStringLiteral("Numtarjeta"), QStringLiteral("Clientes"),
                                                      QStringLiteral("Numtarjeta=")
                                                          + TextoSQL(NumeroSQL(cliente.clave))));
    // A card held by a row under another key (typed on the customer screen)
    // still gets its own row.
    if (NumeroAlInicio(tarjeta) > 0 && actualizar(cliente) != Escritura::SinFila)
        return;
    if (insertar(cliente) == Escritura::SinFila)
        actualizar(cliente);
}
