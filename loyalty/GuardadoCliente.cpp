/*
 * Builds and runs the customer-table statements for the customer screen. InsertarCliente and
 * ActualizarCliente both split the typed surnames with SepararApellidos and quote every box
 * through TextoSQL. The insert lets InsertarConSiguienteClave choose the key. The update matches
 * the row by key and card number, and success counts only when a row actually changed.
 */
#include "loyalty/GuardadoCliente.h"

#include "core/AltaCliente.h"
#include "core/BaseDatos.h"
#include "core/Literales.h"

namespace {

QString sinEspaciosAlInicio(const QString& texto)
{
    // Only plain spaces are skipped; tabs and other whitespace stay.
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == u' ')
        ++inicio;
    return texto.mid(inicio);
}

} // namespace

// Example: "  Lopez Garcia Ruiz" gives "Lopez " (with its space) and "Garcia Ruiz". "Lopez" alone
// gives "Lopez" and an empty second surname.
Apellidos SepararApellidos(const QString& tecleados)
{
    const QString apellidos = sinEspaciosAlInicio(tecleados);
    const qsizetype espacio = apellidos.indexOf(u' ');
    if (espacio < 0)
        return {apellidos, QString()};
    return {apellidos.left(espacio + 1), apellidos.mid(espacio + 1)};
}

double InsertarCliente(const FichaCliente& ficha, double numTarjeta)
{
    const Apellidos apellidos = SepararApellidos(ficha.apellidos);
    // Values follow the column list's order. The card number is formatted as a number and then
    // quoted as text. The trailing 2 and 1 fill idtipocliente and Activo.
    const QString valores =
        QStringList{TextoSQL(ficha.nombre), TextoSQL(apellidos.paterno), TextoSQL(apellidos.materno),
                    TextoSQL(ficha.cumple), TextoSQL(ficha.dir1), TextoSQL(ficha.dir2), TextoSQL(ficha.dir3),
                    TextoSQL(ficha.cp), TextoSQL(ficha.rfc), TextoSQL(ficha.razon), TextoSQL(ficha.tel),
                    TextoSQL(NumeroSQL(numTarjeta))}
            .join(u',')
        + QStringLiteral(",2,1");
    // The key comes back as an integer and is widened to double, with 0 when nothing was recorded.
    return static_cast<double>(InsertarConSiguienteClave(
        QStringLiteral("CLIENTES"),
        QStringLiteral("nombrecliente,ApPaterno,ApMaterno,FechaNacimiento,dircalle,dircol,dirdelmun,dircp,rfc,razon,"
                       "tel,Numtarjeta,idtipocliente,Activo"),
        valores));
}

bool ActualizarCliente(const FichaCliente& ficha, double clave, double numTarjeta)
{
    const Apellidos apellidos = SepararApellidos(ficha.apellidos);
    const QString cambios = QStringLiteral("nombrecliente=") + TextoSQL(sinEspaciosAlInicio(ficha.nombre))
                            + QStringLiteral(",ApPaterno=") + TextoSQL(apellidos.paterno)
                            + QStringLiteral(",ApMaterno=") + TextoSQL(apellidos.materno)
                            + QStringLiteral(",FechaNacimiento=") + TextoSQL(ficha.cumple)
                            + QStringLiteral(",dircalle=") + TextoSQL(ficha.dir1)
                            + QStringLiteral(",dircol=") + TextoSQL(ficha.dir2)
                            + QStringLiteral(",dirdelmun=") + TextoSQL(ficha.dir3)
                            + QStringLiteral(",dircp=") + TextoSQL(ficha.cp)
                            + QStringLiteral(",rfc=") + TextoSQL(ficha.rfc)
                            + QStringLiteral(",razon=") + TextoSQL(ficha.razon)
                            + QStringLiteral(",tel=") + TextoSQL(ficha.tel) + QStringLiteral(",Activo=1");
    // The card number is compared as text, with a null card counting as '0'.
    const QString fila = QStringLiteral("CveCliente=") + NumeroSQL(clave)
                         + QStringLiteral(" AND ISNULL(Numtarjeta,'0')=") + TextoSQL(NumeroSQL(numTarjeta));
    // rowsChanged is read from the shared connection straight after the update, so it reflects
    // this statement.
    return ActualizarTabla(QStringLiteral("Clientes"), cambios, fila) && MoConexion().rowsChanged() > 0;
}
