#pragma once

// The kitchen and bar dispatch as the order screen drives it. The screen
// provides a table local to its connection, #Tmp_Imprimir (#Tmp_Imprimir_C
// for cancellations), whose rows the server's procedures or the screen
// itself fill, and then one call hands the rows to the server, which queues
// the kitchen and bar tickets; Mandar_Tiempo sends out a course and takes no
// table. The table is created, filled, handed over and dropped in that order,
// within one press of a button or one save (core/TablaTemporal.h). Every value enters the calls
// through the literal helpers.

#include "core/ClaveCuenta.h"

#include <QString>
#include <QtGlobal>

namespace despacho {

// The dispatch table as saving new lines creates it, and as "Preparar" does.
inline const QString kCrearParaGuardar = QStringLiteral(
    "CREATE TABLE #Tmp_Imprimir (ID Int IDENTITY (1, 1),Texto Varchar (500),ID_Impresora Int,Tipo Char(1), Tiempo Int)");
inline const QString kCrearParaPreparar = QStringLiteral(
    "CREATE TABLE #Tmp_Imprimir (ID Int IDENTITY (1, 1),Texto Varchar (255),ID_Impresora Int,Tipo Char(1), Tiempo Int)");
inline const QString kBorrar = QStringLiteral("DROP TABLE #Tmp_Imprimir");
// The cancellations' table: no course.
inline const QString kCrearCancelacion = QStringLiteral(
    "CREATE TABLE #Tmp_Imprimir_C (ID Int IDENTITY (1, 1),Texto Varchar (255),ID_Impresora Int,Tipo Char(1))");
inline const QString kBorrarCancelacion = QStringLiteral("DROP TABLE #Tmp_Imprimir_C");

// The marks around a line's text on a kitchen ticket: new line, large print, bold.
inline const QString kAbreRenglon = QStringLiteral("<N><H><B>");
inline const QString kCierraRenglon = QStringLiteral("</B></H>");

// Fills #Tmp_Imprimir with a row of `texto` for every existing printer of
// `grupo`: `tipo` "P" a line, "M" a text printed under it.
QString RenglonDeDespacho(const QString& texto, const QString& tipo, qint32 grupo, qint16 tiempo);

// The login of the order's waiter (Comanda joined with Empleado); empty
// when it cannot be read.
QString MeseroDeLaComanda(const ClaveCuenta& clave);

// Hands #Tmp_Imprimir to the server: table number, the order's waiter,
// order, guests.
QString MandarImpresion(qint32 mesa, const QString& mesero, qint32 comanda, qint16 huespedes);
// Hands #Tmp_Imprimir_C to the server, in the name of whoever cancels.
QString MandarImpresionC(qint32 mesa, const QString& usuario, qint32 comanda, qint16 huespedes);
// Sends out a course of an account, in the name of the signed-in employee.
QString MandarTiempo(const ClaveCuenta& clave, const QString& usuario, qint16 tiempo);

} // namespace despacho
