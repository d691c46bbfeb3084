#pragma once

// The reports' fixture on the demo branch: terminal 1 (ticket printer 4),
// ticket width 32, the signed-in Ana García López (1, user ADMIN), no
// terminal function on, the server's clock stopped at 05/mar/2024 14:10:09
// and the work date 05032024. Orders and clock-in entries are the tests' own.

#include "tests/core/BaseSucursal.h"
#include "tests/core/HoraDelServidor.h"
#include "tests/tickets/TextoEnFallas.h"

#include "core/Literales.h"
#include "platform/CtlSpooler.h"
#include "Spool.h"

#include <QStringList>

#include <functional>

class ReporteDePrueba : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        prepararReporte();
    }

    static void prepararReporte()
    {
        kalvo.MbFunciones = {};
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        kalvo.MsUsuario = "ADMIN";
        kalvo.MsNombreEmpleado = "Ana García López";
        kalvo.MnAnchoTicket = 32;
        DetenerHoraDelServidor("2024-03-05T14:10:09");
        ejecutar("UPDATE Parametros SET Valor_Cad='05032024' WHERE Id_Parametro='FECHA_TRABAJO'");
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // Runs `imprimir` on a print queue of its own, every message answered
    // (their texts in mensajes_).
    void imprimirCon(const std::function<void(CtlSpooler&)>& imprimir)
    {
        CtlSpooler impresion(kalvo.MnTerminal);
        mensajes_ = mensajesDurante([&] { imprimir(impresion); });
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
