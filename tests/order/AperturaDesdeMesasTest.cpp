// The order screen as the open-tables screen and the new-table dialog open
// it, on the demo branch (see tests/tables/ComandasTest.cpp for its orders).
// The customer screen is a stand-in that chooses a customer.

#include "tests/core/BaseSucursal.h"
#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"

#include "core/General.h"
#include "core/ListaMesas.h"
#include "core/PantallaClientes.h"
#include "core/Pantallas.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "tables/RegistrarPantallasMesas.h"
#include "tables/frmMesaNueva.h"
#include "tables/frmMesasAbiertas.h"

#include <functional>

namespace {

// Customer screen registered for these tests. It always answers customer 77, and when shown
// modally it records how often it was shown and whether the order screen was visible at that
// moment.
class ClienteElegido : public PantallaClientes {
public:
    void limpiar() override {}
    void setCveCliente(double) override {}
    double getCveCliente() const override { return 77; }
    void mostrarModal() override
    {
        const frmComanda* comanda = forms::loaded<frmComanda>();
        // forms::loaded gives null when no order screen was ever created, so comandaVisible stays
        // false then.
        comandaVisible = comanda && comanda->isVisible();
        ++mostrado;
        // The hook runs last, so a test can act (hold the database, arm a failure) exactly while
        // the customer is being chosen.
        alMostrarse();
    }

    int mostrado = 0;
    bool comandaVisible = false;
    // Does nothing by default, so tests that don't set it see only the counters change.
    std::function<void()> alMostrarse = [] {};
};

} // namespace

class AperturaDesdeMesas : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        // Terminal 1 and employee 1 are set before the screens are registered.
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        ConfigurarPantalla(nullptr);
        RegistrarPantallasComanda();
        RegistrarPantallasMesas();
        // The registration returns this fixture's member, so every request for the customer screen
        // reaches clientes_.
        pantallas::clientes.registrar([this]() -> PantallaClientes& { return clientes_; });
    }

    ClienteElegido clientes_;
};

TEST_F(AperturaDesdeMesas, VerMesaShowsTheOrderOnTheOrderScreen)
{
    ListaMesas();
    frmMesasAbiertas& mesas = forms::get<frmMesasAbiertas>();
    // The row for table 5 is found by searching column 3 and made active before Ver is pressed.
    mesas.sprMesas->setActiveCell(1, mesas.sprMesas->searchCol(3, "5"));
    mesas.cmdVer[0]->click();
    const frmComanda* comanda = forms::loaded<frmComanda>();
    ASSERT_NE(comanda, nullptr);
    EXPECT_TRUE(comanda->isVisible());
    EXPECT_FALSE(mesas.isVisible());
    EXPECT_EQ(comanda->lblEmpleado->text(), "ADMIN");
    EXPECT_EQ(comanda->lblMesa->text(), "Mesa: 5");
    EXPECT_EQ(comanda->lblHuespedes->text(), "4 huéspedes");
    // Opening the order marks it in use by 1, the terminal set in SetUp.
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1001"), 1);
}

TEST_F(AperturaDesdeMesas, ADeliveryRecordsItsCustomerOnTheNewOrdersFirstAccountBeforeTheOrderScreenShows)
{
    // The order screen showed the second account of another order last.
    frmComanda& comanda = forms::get<frmComanda>();
    // The screen is left on order 1002, control 2, account 2. This shows that opening the new
    // delivery writes to account 1 of the new order, not to the account left over.
    comanda.IDComanda(1002);
    comanda.Control(2);
    comanda.DatosEmpleado();
    comanda.NumCuenta(2);

    ListaMesas();
    // The new-table dialog is answered by choosing no table, a delivery, and accepting.
    answerNextModal([](QWidget* dialogo) {
        auto* mesaNueva = static_cast<frmMesaNueva*>(dialogo);
        mesaNueva->optSinMesa->click();
        mesaNueva->cmdAceptar->click();
    });
    forms::get<frmMesasAbiertas>().cmdAbrir->click();
    // The customer screen comes up once and before the order screen is visible.
    EXPECT_EQ(clientes_.mostrado, 1);
    EXPECT_FALSE(clientes_.comandaVisible);
    EXPECT_TRUE(comanda.isVisible());
    // Customer 77 lands only on the first account of the new order 1006; the sum over every other
    // order stays 0.
    EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1006 AND Control=1 AND Num_Cuenta=1"), 77);
    EXPECT_EQ(NumeroDeCampo("SUM(CveCliente)", "Cuenta", "ID_Comanda<>1006"), 0);
    EXPECT_EQ(comanda.lblMesa->text(), "Mesa: 15");
}

// The database is busy with another terminal, or refuses the statement, as
// the customer chosen for a new delivery is recorded: the failure is told
// once, the order (open already) is shown without a customer, and nothing of
// him is written.
TEST_F(AperturaDesdeMesas, ADeliveryWhoseCustomerCannotBeRecordedIsToldOnceAndShownWithoutHim)
{
    Settings::write("ESPERA_BD", "0");  // a busy database answers at once
    // Each case arms its trouble from inside the customer screen's hook and names the single
    // message expected.
    const struct {
        const char* caso;
        std::function<void(OtraTerminal&)> alElegir;
        QString mensaje;
    } casos[] = {
        {"busy",
         [](OtraTerminal& otra) {
             // A transaction with a write in it on the other connection holds the database, so
             // this terminal's write times out at once under the zero wait.
             otra.conexion.beginTrans();
             ASSERT_TRUE(otra.ejecutar("UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=2"));
         },
         "-2147217871 BDME Se agotó el tiempo de espera: otra terminal tiene ocupada la base de datos"},
        {"a statement fails", [](OtraTerminal&) { fallarCuando("BEFORE UPDATE ON Comanda"); },
         "BDME-2147467259 Falla de prueba SQLSTATE 23000"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts on a fresh branch with no order screen loaded, so the new order is 1006
        // every time.
        nuevaSucursal();
        forms::unload<frmComanda>();
        OtraTerminal otra;
        clientes_.alMostrarse = [&] { caso.alElegir(otra); };
        ListaMesas();
        QStringList mensajes;
        answerNextModal([&mensajes](QWidget* dialogo) {
            auto* mesaNueva = static_cast<frmMesaNueva*>(dialogo);
            mesaNueva->optSinMesa->click();
            // The message is accepted inside Aceptar's click, because the failure surfaces while
            // that click is still running.
            mensajes = mensajesAceptados(1, [&] { mesaNueva->cmdAceptar->click(); });
        });
        forms::get<frmMesasAbiertas>().cmdAbrir->click();
        // sqlite3_get_autocommit is zero only inside an open transaction. The other connection
        // rolls back only then, and the armed failure is cleared before the checks read the
        // database.
        if (!sqlite3_get_autocommit(otra.conexion.handle()))
            otra.conexion.rollbackTrans();
        fallarCuando({});

        EXPECT_EQ(mensajes, QStringList{caso.mensaje});
        EXPECT_EQ(forms::loaded<frmMesaNueva>(), nullptr);
        const frmComanda* comanda = forms::loaded<frmComanda>();
        ASSERT_NE(comanda, nullptr);
        EXPECT_TRUE(comanda->isVisible());
        EXPECT_EQ(comanda->lblMesa->text(), "Mesa: 15");
        // Read through the other connection: order 1006 stays open as a delivery with EnUsoPor 0,
        // and no customer is stored on any account.
        EXPECT_EQ(otra.filas("SELECT Abierta, Tipo, EnUsoPor FROM Comanda WHERE ID_Comanda=1006"),
                  QStringList{"true\tO\t0"});
        EXPECT_EQ(otra.filas("SELECT SUM(CveCliente) FROM Cuenta"), QStringList{"0"});
        // Nothing may be left open on this terminal's connection after the failure.
        EXPECT_FALSE(transaccionAbierta());
    }
}
