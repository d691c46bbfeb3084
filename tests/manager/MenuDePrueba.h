#pragma once

// The utilities menu on the demo branch as a "Utilerias" button shows it:
// Ana (1) holds every permission but 68, Juan (2) is a waiter whose one
// button of the menu is "Verificación".

#include "tests/core/BaseSucursal.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "manager/FrmFunciones.h"
#include "manager/RegistrarPantallasFunciones.h"
#include "tables/RegistrarPantallasMesas.h"

class Funciones : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        ConfigurarPantalla(nullptr);
        RegistrarPantallasMesas();
        RegistrarPantallasFunciones();
        RegistrarPantallasLealtad();
    }

    // The menu as a "Utilerias" button shows it to `empleado`.
    static FrmFunciones& menuDe(qint16 empleado)
    {
        kalvo.MnIDEmpleado = empleado;
        pantallas::funciones();
        FrmFunciones* menu = forms::loaded<FrmFunciones>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // The names of the enabled function buttons of the three panels.
    static QStringList habilitadas(const FrmFunciones& menu)
    {
        QStringList nombres;
        for (const QWidget* panel : {menu.fraArticulos, menu.fraSistema, menu.fraReportes})
            for (const QPushButton* boton : panel->findChildren<QPushButton*>())
                if (boton->isEnabled())
                    nombres << boton->objectName();
        nombres.sort();
        return nombres;
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // An employee whose one work group gives exactly these permissions.
    static void empleadoCon(qint16 empleado, const QList<int>& permisos)
    {
        ejecutar(QString("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (%1, 'E%1')").arg(empleado));
        ejecutar(QString("INSERT INTO Grupo_Trabajo VALUES (%1, 'G%1')").arg(empleado + 10));
        ejecutar(QString("INSERT INTO EmpleadosXGrupo VALUES (%1, %2)").arg(empleado).arg(empleado + 10));
        for (int permiso : permisos)
            ejecutar(QString("INSERT INTO PermisosXGrupo_Trabajo VALUES (%1, %2)").arg(empleado + 10).arg(permiso));
    }
};
