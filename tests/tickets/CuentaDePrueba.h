#pragma once

// The bills' fixture on the demo branch: terminal 1 (ticket printer 4),
// the demo company "Restaurante Demo SA de CV" (25 characters), series "A",
// store 12, no terminal function on, and the server's clock stopped at
// 05/mar/2024 14:10. Order 4567, control 1, account 1: table 12, waiter 17,
// two guests, opened at that moment, with no lines until a test adds them.

#include "tests/core/BaseSucursal.h"
#include "tests/core/HoraDelServidor.h"
#include "tests/tickets/TextoEnFallas.h"

#include "core/Literales.h"
#include "platform/CtlSpooler.h"
#include "tickets/ImprimirCuenta.h"
#include "Spool.h"

#include <QStringList>


class CuentaDePrueba : public BaseSucursal {
protected:
    static constexpr qint32 kFolio = 4567;

    void SetUp() override
    {
        BaseSucursal::SetUp();
        prepararCuenta();
    }

    // The fixture's settings and order on the branch the station is connected to.
    static void prepararCuenta()
    {
        kalvo.MbFunciones = {};
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        kalvo.MsNombreEmpleado = "Ana García López";
        kalvo.MnAnchoTicket = 32;
        kalvo.MsStore = "12";
        DetenerHoraDelServidor("2024-03-05T14:10:00");
        ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado) VALUES (17, 'PRAMOS', 'Pedro')");
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Fecha_apertura, CantHuespedes, "
                 "fecha_trabajo) VALUES (4567, 1, 12, 17, '2024-03-05T14:10:00', 2, '05032024')");
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (4567, 1, 1)");
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // A line of account 1 of `folio` with its tax; its charge is neto + impuesto.
    static void linea(const QString& nombre, const QString& neto, const QString& impuesto, int producto = 1,
                      qint32 folio = kFolio, qint16 control = 1, qint16 cuenta = 1)
    {
        static int siguiente = 900000;
        const int id = ++siguiente;
        ejecutar(QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                         "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                     .arg(id)
                     .arg(folio)
                     .arg(control)
                     .arg(cuenta)
                     .arg(producto)
                     .arg(TextoSQL(nombre), neto));
        ejecutar(QString("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (%1, %2)")
                     .arg(id)
                     .arg(impuesto));
    }

    // ImprimirCuenta on a print queue of its own, every message answered
    // (their texts in mensajes_); its result.
    bool imprimir(bool conPagos = false, qint32 folio = kFolio, qint16 control = 1, qint16 cuenta = 1)
    {
        CtlSpooler impresion(kalvo.MnTerminal);
        bool impresa = false;
        mensajes_ = mensajesDurante([&] { impresa = ImprimirCuenta(impresion, {folio, control, cuenta}, conPagos); });
        return impresa;
    }

    // The texts of the last job printed.
    static QStringList textos()
    {
        const QList<TrabajoImpreso> trabajos = trabajosImpresos();
        EXPECT_FALSE(trabajos.isEmpty());
        return trabajos.isEmpty() ? QStringList() : trabajos.last().textos;
    }

    static QString b(int blancos) { return QString(blancos, u' '); }

    QStringList mensajes_;
};
