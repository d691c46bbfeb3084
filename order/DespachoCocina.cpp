/*
 * Each function only builds SQL text and runs nothing, except MeseroDeLaComanda, which reads one
 * field. The caller executes the INSERT that fills the dispatch table before the Mandar_Impresion
 * call that hands it over.
 */
#include "order/DespachoCocina.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Variante.h"

namespace despacho {

QString RenglonDeDespacho(const QString& texto, const QString& tipo, qint32 grupo, qint16 tiempo)
{
    // One INSERT…SELECT adds a row for each printer joined to the group; a group whose printers
    // have no Impresora row adds none.
    return "INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) SELECT " + TextoSQL(texto)
           + ",ImpresorasXGrupo.ID_Impresora," + TextoSQL(tipo) + "," + NumeroSQL(tiempo)
           + " FROM ImpresorasXGrupo INNER JOIN Impresora ON ImpresorasXGrupo.ID_Impresora = Impresora.ID_Impresora"
             " WHERE ImpresorasXGrupo.ID_Grupo_Impresoras=" + NumeroSQL(grupo);
}

QString MeseroDeLaComanda(const ClaveCuenta& clave)
{
    // The waiter is the Usuario of the employee on the order row chosen by CondicionDeComanda.
    return TextoDeValor(ObtenerCampo(QStringLiteral("Usuario"),
                                     QStringLiteral("Comanda INNER JOIN Empleado ON Comanda.ID_Empleado = Empleado.ID_Empleado"),
                                     CondicionDeComanda(clave)));
}

QString MandarImpresion(qint32 mesa, const QString& mesero, qint32 comanda, qint16 huespedes)
{
    // The order number is formatted as a number and then quoted as text.
    return "Mandar_Impresion " + NumeroSQL(mesa) + "," + TextoSQL(mesero) + "," + TextoSQL(NumeroSQL(comanda)) + ","
           + NumeroSQL(huespedes);
}

QString MandarImpresionC(qint32 mesa, const QString& usuario, qint32 comanda, qint16 huespedes)
{
    // The same call shape, with a fixed final argument of 1.
    return "Mandar_Impresion_C " + NumeroSQL(mesa) + "," + TextoSQL(usuario) + "," + TextoSQL(NumeroSQL(comanda))
           + "," + NumeroSQL(huespedes) + ",1";
}

QString MandarTiempo(const ClaveCuenta& clave, const QString& usuario, qint16 tiempo)
{
    return "Mandar_Tiempo " + NumeroSQL(clave.folio) + "," + NumeroSQL(clave.cuenta) + "," + TextoSQL(usuario) + ","
           + NumeroSQL(tiempo);
}

} // namespace despacho
