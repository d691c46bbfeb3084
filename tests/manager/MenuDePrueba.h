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
};
