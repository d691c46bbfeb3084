// The order screen as the open-tables screen and the new-table dialog open
// it, on the demo branch (see tests/tables/ComandasTest.cpp for its orders).
// The customer screen is a stand-in that chooses a customer.

#include "tests/core/BaseSucursal.h"

#include "core/General.h"
#include "core/ListaMesas.h"
#include "core/PantallaClientes.h"
#include "core/Pantallas.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "tables/RegistrarPantallasMesas.h"
#include "tables/frmMesaNueva.h"
#include "tables/frmMesasAbiertas.h"

namespace {

class ClienteElegido : public PantallaClientes {
public:
    void limpiar() override {}
    void setCveCliente(double) override {}
    double getCveCliente() const override { return 77; }
    void mostrarModal() override
    {
        const frmComanda* comanda = forms::loaded<frmComanda>();
        comandaVisible = comanda && comanda->isVisible();
        ++mostrado;
    }

    int mostrado = 0;
    bool comandaVisible = false;
};

} // namespace

class AperturaDesdeMesas : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        ConfigurarPantalla(nullptr);
        RegistrarPantallasComanda();
        RegistrarPantallasMesas();
        pantallas::clientes.registrar([this]() -> PantallaClientes& { return clientes_; });
    }

    ClienteElegido clientes_;
};

TEST_F(AperturaDesdeMesas, VerMesaShowsTheOrderOnTheOrderScreen)
{
    ListaMesas();
    frmMesasAbiertas& mesas = forms::get<frmMesasAbiertas>();
    mesas.sprMesas->setActiveCell(1, mesas.sprMesas->searchCol(3, "5"));
    mesas.cmdVer[0]->click();
    const frmComanda* comanda = forms::loaded<frmComanda>();
    ASSERT_NE(comanda, nullptr);
    EXPECT_TRUE(comanda->isVisible());
    EXPECT_FALSE(mesas.isVisible());
    EXPECT_EQ(comanda->lblEmpleado->text(), "ADMIN");
    EXPECT_EQ(comanda->lblMesa->text(), "Mesa: 5");
    EXPECT_EQ(comanda->lblHuespedes->text(), "4 huéspedes");
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1001"), 1);
}

TEST_F(AperturaDesdeMesas, ADeliveryRecordsItsCustomerOnTheNewOrdersFirstAccountBeforeTheOrderScreenShows)
{
    // The order screen showed the second account of another order last.
    frmComanda& comanda = forms::get<frmComanda>();
    comanda.IDComanda(1002);
    comanda.Control(2);
    comanda.DatosEmpleado();
    comanda.NumCuenta(2);

    ListaMesas();
    answerNextModal([](QWidget* dialogo) {
        auto* mesaNueva = static_cast<frmMesaNueva*>(dialogo);
        mesaNueva->optSinMesa->click();
        mesaNueva->cmdAceptar->click();
    });
    forms::get<frmMesasAbiertas>().cmdAbrir->click();
    EXPECT_EQ(clientes_.mostrado, 1);
    EXPECT_FALSE(clientes_.comandaVisible);
    EXPECT_TRUE(comanda.isVisible());
    EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1006 AND Control=1 AND Num_Cuenta=1"), 77);
    EXPECT_EQ(NumeroDeCampo("SUM(CveCliente)", "Cuenta", "ID_Comanda<>1006"), 0);
    EXPECT_EQ(comanda.lblMesa->text(), "Mesa: 15");
}
