// The customer screen as the order screen's "Reparto" opens it for an order
// without a table (demo folio 1005): the customer chosen reaches the account.

#include "tests/order/CuentaEnPantalla.h"

#include "loyalty/RegistrarPantallasLealtad.h"
#include "loyalty/frmClientes.h"
#include "platform/TextBox.h"

// Each test opens an account on screen and registers the loyalty screens. TearDown unloads the
// customer screen first, so text left in frmClientes does not carry into the next test that loads
// it.
class RepartoCliente : public CuentaEnPantalla {
protected:
    void SetUp() override
    {
        CuentaEnPantalla::SetUp();
        RegistrarPantallasLealtad();
    }

    void TearDown() override
    {
        forms::unload<frmClientes>();
        descargar();
        CuentaEnPantalla::TearDown();
    }

    // Reads the customer key stored on account 1 of order 1005. It comes back as a number, so it
    // can be compared directly with the key the new customer receives.
    static double clienteDeLaCuenta()
    {
        return NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1005 AND Num_Cuenta=1");
    }
};

TEST_F(RepartoCliente, ANewCustomerOrTheOneShownBecomesTheAccountsCustomer)
{
    frmComanda& comanda = cuenta(1005, 1);
    // Text is left in the loaded screen on purpose. The first handler expects an empty name, which
    // proves the screen is cleared for an order that has no customer yet.
    forms::get<frmClientes>().txtnombre->setText("DE OTRA VEZ");
    // Handlers answer modals in the order they are queued: first the customer screen, then the
    // "Aceptar" of the stored-data message. Both must be queued before the click that opens them.
    answerNextModal([](QWidget* modal) {
        auto& clientes = dynamic_cast<frmClientes&>(*modal);
        EXPECT_EQ(clientes.txtnombre->text(), "") << "without a customer: a cleared screen";
        clientes.txtnombre->setText("NUEVA");
        clientes.txttel->setText("5511112222");
        clientes.cmdAceptar->click();
    });
    answerNextModal("Aceptar");  // "Datos Almacenados correctamente!"
    comanda.cmdDomicilio->click();
    EXPECT_EQ(clienteDeLaCuenta(), 61);

    answerNextModal([](QWidget* modal) {
        auto& clientes = dynamic_cast<frmClientes&>(*modal);
        EXPECT_EQ(clientes.txtnombre->text(), "NUEVA") << "the account's customer shown";
        EXPECT_EQ(clientes.txttel->text(), "5511112222");
        clientes.txtdir1->setText("AV. JUÁREZ 10");
        clientes.cmdAceptar->click();
    });
    answerNextModal("Aceptar");
    comanda.cmdDomicilio->click();
    // The second pass only changes the address. The key stays 61, and exactly one NUEVA row
    // exists, so accepting a customer already shown updates that row rather than inserting
    // another.
    EXPECT_EQ(clienteDeLaCuenta(), 61) << "corrected, the same customer";
    EXPECT_EQ(ObtenerCampo("DirCalle", "Clientes", "CveCliente=61").toString(), "AV. JUÁREZ 10");
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Clientes", "NombreCliente='NUEVA'"), 1);
}
