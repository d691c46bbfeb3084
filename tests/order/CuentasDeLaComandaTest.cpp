// The order screen with the account screens of the tables, on the demo
// branch: table 5 (folio 1001, terminal 1) has one account with two
// arracheras, a soda and a children's package. The cashier is a stand-in
// that notes the account it is opened on.

#include "tests/core/BaseSucursal.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "tables/FrmDividir.h"
#include "tables/frmSelCuenta.h"

// Sets terminal 1, employee 1 and table "5". Registers the cashier so that it records only the
// account number it is opened on.
class CuentasDeLaComanda : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        kalvo.MsMesa = "5";
        ConfigurarPantalla(nullptr);
        RegistrarPantallasComanda();
        pantallas::abrirCaja.registrar([this](qint32, qint16, qint16 cuenta) { cuentaCobrada_ = cuenta; });
    }

    // Stays 0 until something opens the cashier, so the final check shows that `Pagar` reached it.
    qint16 cuentaCobrada_ = 0;
};

TEST_F(CuentasDeLaComanda, DividirSplitsTheAccountShownAndThenVerCuentasOpensTheAccountChosen)
{
    // Locks order 1001 to employee 1, as the tables screen does. The calls that follow load
    // account 1 the same way the account chooser would.
    MoConexion().execute("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=1001");
    frmComanda& comanda = forms::get<frmComanda>();
    comanda.NumCuenta(1);
    comanda.IDComanda(1001);
    comanda.Control(1);
    comanda.DatosEmpleado();
    comanda.MostrarProductosComandaActual();
    comanda.mostrar();
    // With a single account, "other accounts" answers with one "No Disponible!" message and opens
    // no chooser.
    EXPECT_EQ(mensajesAceptados(1, [&] { comanda.cmdOtrasCuentas->click(); }), QStringList{"No Disponible!"});

    // Row 3, column 2 of the split grid is the soda. The handler selects that row, adds it to the
    // new account and accepts.
    answerNextModal([](QWidget* dialogo) {
        ASSERT_EQ(dialogo->objectName(), "FrmDividir");
        auto* dividir = static_cast<FrmDividir*>(dialogo);
        ASSERT_EQ(dividir->sprCuenta->text(2, 3), "Refresco");
        dividir->sprCuenta->addSelection(GridBlock::rows(3, 3));
        dividir->cmdAgregar->click();
        dividir->cmdAceptar->click();
    });
    comanda.cmdDividir->click();
    EXPECT_EQ(NumeroDeCampo("Num_Cuenta", "ProductosXCuenta", "ID_ProductosXCuenta=100103"), 2);
    EXPECT_TRUE(comanda.isVisible());

    // With two accounts the chooser opens and hides the order screen, but the order's lock is left
    // as it was.
    comanda.cmdOtrasCuentas->click();
    frmSelCuenta* cuentas = forms::loaded<frmSelCuenta>();
    ASSERT_NE(cuentas, nullptr);
    EXPECT_TRUE(cuentas->isVisible());
    EXPECT_FALSE(comanda.isVisible());
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1001"), 1) << "the order stays locked";

    // The second button of the chooser picks account 2, and "Ver" closes the chooser and shows the
    // order screen on that account.
    cuentas->sprCuentas->findChildren<QPushButton*>().value(1)->click();
    cuentas->cmdVer->click();
    EXPECT_EQ(forms::loaded<frmSelCuenta>(), nullptr);
    EXPECT_TRUE(comanda.isVisible());
    EXPECT_TRUE(comanda.cmdOtrasCuentas->isEnabled());
    // `Pagar` opens the cashier on the account shown, which is now 2.
    comanda.Pagar();
    EXPECT_EQ(cuentaCobrada_, 2);
}
