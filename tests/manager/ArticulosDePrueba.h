#pragma once

// The stock and cancelled-items screens on the demo branch, terminal 1,
// Ana (1) signed in. The open-tables screen and the utilities menu are
// stand-ins that note what was asked of them.

#include "tests/core/BaseSucursal.h"
#include "tests/core/MesasAbiertasDePrueba.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "platform/Grid.h"
#include "TextosDeGrid.h"

#include <QTest>

class ArticulosDePrueba : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        ConfigurarPantalla(nullptr);
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        pantallas::funciones.registrar([this] { funciones_ << "funciones"; });
    }

    // The screen as the utilities menu shows it.
    template <class Pantalla>
    static Pantalla& pantalla()
    {
        Pantalla& forma = forms::get<Pantalla>();
        forma.mostrar();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&forma));
        return forma;
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    MesasAbiertasDePrueba mesas_;
    QStringList funciones_;
};
