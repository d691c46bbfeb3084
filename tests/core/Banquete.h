#pragma once

// A banquet on the demo branch, for the screens that must read whole with the
// largest amounts and with lists longer than their height: staff of a long
// name, open tables whose accounts come near the most an account holds
// (999,999.99) and lines near the most a line costs (99,999.99).

#include "core/BaseDatos.h"

#include <QString>

namespace banquete {

inline constexpr int kPrimerEmpleado = 50;
inline constexpr int kPrimerFolio = 2001;
inline constexpr int kPrimeraMesa = 101;

// `cuantos` employees from number 50, each "María Guadalupe Hernández
// Castañeda" with the login name of 20 letters, signed in on terminal 1 and
// clocked in at the Salón.
inline void Personal(int cuantos)
{
    for (int i = 0; i < cuantos; ++i) {
        const int empleado = kPrimerEmpleado + i;
        MoConexion().execute(QString("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, "
                                     "Apellido_Materno, ID_Terminal, Firmado) VALUES (%1, 'MGUADALUPEHERNANDEZC', "
                                     "'María Guadalupe', 'Hernández', 'Castañeda', 1, 1)")
                                 .arg(empleado));
        MoConexion().execute(QString("INSERT INTO HorasxEmpleado (Id_Entrada, Id_Empleado, Id_Departamento, "
                                     "Hora_Inicio) VALUES (%1, %2, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', "
                                     "'localtime'))")
                                 .arg(1000 + i)
                                 .arg(empleado));
    }
}

// `cuantas` open tables of employee 50 (folios from 2001, table numbers from
// 101), opened on the work date with 999 guests, each of one account of
// $999,999.99.
inline void Mesas(int cuantas)
{
    for (int i = 0; i < cuantas; ++i) {
        MoConexion().execute(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, CantHuespedes, "
                                     "fecha_trabajo) SELECT %1, 1, %2, %3, 999, Valor_Cad FROM Parametros WHERE "
                                     "Id_Parametro='FECHA_TRABAJO'")
                                 .arg(kPrimerFolio + i)
                                 .arg(kPrimeraMesa + i)
                                 .arg(kPrimerEmpleado));
        MoConexion().execute(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total) VALUES (%1, 1, 1, "
                                     "999999.99)")
                                 .arg(kPrimerFolio + i));
    }
}

// `cuantas` lines in the account, each of the product of 30 letters
// "Parrillada mar y tierra grande" at $99,999.99.
inline void Lineas(qint32 folio, qint16 control, qint16 cuenta, int cuantas)
{
    MoConexion().execute("INSERT INTO Producto (ID_Producto, Nombre_Boton) SELECT 900, 'Parrillada mar y tierra grande' "
                         "WHERE NOT EXISTS (SELECT 1 FROM Producto WHERE ID_Producto=900)");
    for (int i = 0; i < cuantas; ++i)
        MoConexion().execute(QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, "
                                     "Num_Cuenta, ID_Producto, Nombre_Cuenta, Precio_Neto) SELECT "
                                     "IFNULL(MAX(ID_ProductosXCuenta), 0) + 1, %1, %2, %3, 900, "
                                     "'Parrillada mar y tierra grande', 99999.99 FROM ProductosXCuenta")
                                 .arg(folio)
                                 .arg(control)
                                 .arg(cuenta));
}

} // namespace banquete
