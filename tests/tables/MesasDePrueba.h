#pragma once

// The table screens on the demo branch: open folios 1001 (table 5, Juan,
// terminal 1), 1002 (table 8, María, terminal 2, two accounts), 1003
// (table 12, Luis, terminal 2, held by Luis), 1004 (table 13, take-away, Juan)
// and 1005 (table 14, delivery, María). Ana (1) holds every permission, María
// (3) sees every table as a cashier, Juan (2) and Luis (4) are waiters. The
// order screen and the utilities menu are stand-ins.

#include "tests/core/BaseSucursal.h"
#include "tests/core/ComandaDePrueba.h"
#include "tests/core/FallasDePrueba.h"
#include "tests/core/FilasDeConsulta.h"

#include "core/General.h"
#include "core/ListaMesas.h"
#include "core/Pantallas.h"
#include "tables/RegistrarPantallasMesas.h"
#include "tables/frmMesasAbiertas.h"
#include "TextosDeGrid.h"

class MesasDePrueba : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        ConfigurarPantalla(nullptr);
        RegistrarPantallasMesas();
        pantallas::comanda.registrar([this]() -> PantallaComanda& { return comanda_; });
        pantallas::funciones.registrar([this] { funciones_ << "funciones"; });
    }

    // The open-tables screen as sign-in and "Lista mesas" show it to `empleado`.
    static frmMesasAbiertas& mesasDe(qint16 empleado)
    {
        kalvo.MnIDEmpleado = empleado;
        ListaMesas();
        return forms::get<frmMesasAbiertas>();
    }

    // Touches the row of that table number.
    static void elegir(frmMesasAbiertas& pantalla, const QString& mesa)
    {
        const int row = pantalla.sprMesas->searchCol(3, mesa);
        ASSERT_GT(row, 0) << mesa.toStdString();
        pantalla.sprMesas->setActiveCell(1, row);
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // The rows of a query, each as its values joined by TAB.
    static QStringList filas(const QString& sql)
    {
        return FilasDeConsulta(MoConexion(), sql);
    }

    // Now, to the second, as the database keeps it.
    static QDateTime ahora()
    {
        QDateTime momento = QDateTime::currentDateTime();
        momento.setTime(QTime(momento.time().hour(), momento.time().minute(), momento.time().second()));
        return momento;
    }

    static qint64 enUsoPor(qint32 folio)
    {
        return qint64(NumeroDeCampo("EnUsoPor", "Comanda", QString("ID_Comanda=%1").arg(folio)));
    }

    ComandaDePrueba comanda_;
    QStringList funciones_;
};
