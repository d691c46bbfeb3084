#include <gtest/gtest.h>

#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/PantallaMesasAbiertas.h"
#include "core/Pantallas.h"

#include <QStringList>

namespace {

// The open-tables screen as "Lista mesas" sees it: what was asked of it, in order.
class MesasAbiertas : public PantallaMesasAbiertas {
public:
    void mostrar() override
    {
        pedidos << "mostrar";
        kalvo.MbMesasAbiertasCargada = kalvo.MbMesasAbiertasCargada || cargaAlMostrarse;
    }
    void DatosEmpleado() override { pedidos << "DatosEmpleado"; }
    void Llenar_Spread() override { pedidos << "Llenar_Spread"; }

    bool cargaAlMostrarse = false;
    QStringList pedidos;
};

} // namespace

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
        MesasAbiertas mesas;
        mesas.cargaAlMostrarse = caso.cargaAlMostrarse;
        kalvo = Kalvo_Term_Globales{};
        kalvo.MbMesasAbiertasCargada = caso.cargada;
        pantallas::mesasAbiertas.registrar([&mesas]() -> PantallaMesasAbiertas& { return mesas; });
        ListaMesas();
        EXPECT_EQ(mesas.pedidos, caso.pedidos);
    }
    pantallas::mesasAbiertas.registrar({});
    EXPECT_THROW(ListaMesas(), std::logic_error);
}
