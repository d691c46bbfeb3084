/*
 * Reads single facts about a product from the database, each with one query built from its
 * numbers: its menu row for a terminal, its stock, its tax rate and its modifier group's automatic
 * flag.
 */
#include "order/ProductosDelMenu.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/Variante.h"

std::optional<ProductoDelMenu> ProductoEnMenu(qint32 producto, qint16 terminal)
{
    // The terminal's menu is found by a subquery, so a terminal with no menu matches no row and
    // yields nullopt. Only the first row is read.
    const auto fila = FilasDe(
        "SELECT Nombre_Cuenta, ID_Grupo_Impresoras, Abierto, Precio_Producto, Precio FROM Vw_ImpuestosXProducto "
        "WHERE ID_Producto=" + NumeroSQL(producto)
        + " AND Id_Menu = (SELECT Id_Menu FROM Terminal WHERE Id_Terminal=" + NumeroSQL(terminal) + ")");
    if (fila->eof())
        return std::nullopt;
    return ProductoDelMenu{TextoDeValor(fila->field(QStringLiteral("Nombre_Cuenta"))),
                           TextoDeValor(fila->field(QStringLiteral("ID_Grupo_Impresoras"))),
                           BooleanoDeValor(fila->field(QStringLiteral("Abierto"))).value_or(false),
                           fila->field(QStringLiteral("Precio_Producto")).toDouble(),
                           fila->field(QStringLiteral("Precio")).toDouble()};
}

bool ProductoAgotado(qint32 producto)
{
    const QString existencia = TextoDeValor(
        ObtenerCampo(QStringLiteral("Existencia"), QStringLiteral("Producto"), "Id_Producto=" + NumeroSQL(producto)));
    // Any stock that reads as a number other than 0, negative numbers included, is not sold out.
    return !existencia.isEmpty() && NumeroAlInicio(existencia) == 0;
}

double PorcentajeDeImpuestos(qint32 producto)
{
    return NumeroDeCampo(QStringLiteral("Porcentaje"), QStringLiteral("Vw_PorcentajeXProducto"),
                         "Id_Producto=" + NumeroSQL(producto));
}

bool ModificadoresAutomaticos(qint32 producto)
{
    const auto fila = FilasDe("SELECT Fluir_Automatico FROM Producto,Grupo_Modificadores "
                              "WHERE Producto.ID_Grupo_Modificadores=Grupo_Modificadores.ID_Grupo_Modificadores "
                              "AND ID_Producto=" + NumeroSQL(producto));
    // A product without a modifier group finds no row through the join and reads false, as does a
    // NULL flag.
    return !fila->eof() && BooleanoDeValor(fila->field(0)).value_or(false);
}
