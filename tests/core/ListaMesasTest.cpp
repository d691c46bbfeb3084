/*
 * Tests that ListaMesas shows the registered open-tables screen, and asks it for DatosEmpleado and
 * Llenar_Spread only when kalvo.MbMesasAbiertasCargada is set or showing the screen loaded it.
 * MesasAbiertasDePrueba records each request in `pedidos`.
 */
#include <gtest/gtest.h>

#include "EstadoGlobal.h"
#include "MesasAbiertasDePrueba.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Pantallas.h"

TEST(ListaMesas, ShowsTheOpenTablesAndRefreshesThemOnlyWhileTheyAreLoaded)
{
    const struct {
        bool cargada, cargaAlMostrarse;
        QStringList pedidos;
    } casos[] = {
        {false, false, {"mostrar"}},
        {true, false, {"mostrar", "DatosEmpleado", "Llenar_Spread"}},
        {false, true, {"mostrar", "DatosEmpleado", "Llenar_Spread"}},  // showing it loads it
    };
    for (const auto& caso : casos) {
        MesasAbiertasDePrueba mesas;
        mesas.cargaAlMostrarse = caso.cargaAlMostrarse;
        // The global state is reset before each registration, so every case starts from its own
        // loaded flag.
        ReiniciarEstadoGlobal();
        kalvo.MbMesasAbiertasCargada = caso.cargada;
        pantallas::mesasAbiertas.registrar([&mesas]() -> PantallaMesasAbiertas& { return mesas; });
        ListaMesas();
        EXPECT_EQ(mesas.pedidos, caso.pedidos);
    }
    ReiniciarEstadoGlobal();
    // After the final reset no screen is registered, and ListaMesas throws std::logic_error.
    EXPECT_THROW(ListaMesas(), std::logic_error);
}
