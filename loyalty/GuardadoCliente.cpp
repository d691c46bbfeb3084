#include "loyalty/GuardadoCliente.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Transaccion.h"

namespace {

QString sinEspaciosAlInicio(const QString& texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == u' ')
        ++inicio;
    return texto.mid(inicio);
}

QString clavesDePantalla()
{
    return QStringLiteral("CveCliente<") + NumeroSQL(kPrimeraClaveDeTarjeta);
}

} // namespace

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
    const QString alta =
        QStringLiteral("INSERT INTO CLIENTES (CveCliente,nombrecliente,ApPaterno,ApMaterno,FechaNacimiento,dircalle,"
                       "dircol,dirdelmun,dircp,rfc,razon,tel,Numtarjeta,idtipocliente,Activo) SELECT "
                       "ISNULL(MAX(CveCliente),0)+1,")
        + QStringList{TextoSQL(ficha.nombre), TextoSQL(apellidos.paterno), TextoSQL(apellidos.materno),
                      TextoSQL(ficha.cumple), TextoSQL(ficha.dir1), TextoSQL(ficha.dir2), TextoSQL(ficha.dir3),
                      TextoSQL(ficha.cp), TextoSQL(ficha.rfc), TextoSQL(ficha.razon), TextoSQL(ficha.tel),
                      TextoSQL(NumeroSQL(numTarjeta))}
              .join(u',')
        + QStringLiteral(",2,1 FROM CLIENTES WHERE ") + clavesDePantalla();
    double clave = 0;
    // The key read back is the row just written: no other terminal writes
    // before the commit, and a key written twice fails on the table's key.
    const bool hecho = EnTransaccion([&] {
        Exigir(EjecutarSQL(alta));
        clave = NumeroDeCampo(QStringLiteral("MAX(cvecliente)"), QStringLiteral("CLIENTES"), clavesDePantalla());
        Exigir(clave > 0);
    });
    return hecho ? clave : 0;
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
    const QString fila = QStringLiteral("CveCliente=") + NumeroSQL(clave)
                         + QStringLiteral(" AND ISNULL(Numtarjeta,'0')=") + TextoSQL(NumeroSQL(numTarjeta));
    return ActualizarTabla(QStringLiteral("Clientes"), cambios, fila) && MoConexion().rowsChanged() > 0;
}
