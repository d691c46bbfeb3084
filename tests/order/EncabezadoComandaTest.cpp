// The header follows the order shown: the callers' ways of putting an order
// on the screen, a key changed without DatosEmpleado (as the account chooser
// and the order arrows do), and an order without accounts.

#include "CuentaEnPantalla.h"

#include "core/PantallaClientes.h"
#include "core/Pantallas.h"

namespace {

// Customer screen whose getCveCliente always answers 5 and whose other calls do nothing, so the
// quick-service case can check that a value from the customer screen reaches order 1005's account.
class ClienteSinCambio : public PantallaClientes {
public:
    void limpiar() override {}
    void setCveCliente(double) override {}
    double getCveCliente() const override { return 5; }
    void mostrarModal() override {}
};

} // namespace

class EncabezadoComanda : public CuentaEnPantalla {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the two registrations below replace whatever handlers it
        // installed for the cashier and the customer screen.
        CuentaEnPantalla::SetUp();
        // Records where Pagar sends the cashier as "folio-control cuenta number", for example
        // "996-1 cuenta 1", so each case can compare it as one string.
        pantallas::abrirCaja.registrar([this](qint32 folio, qint16 control, qint16 numero) {
            cobrada_ = QString("%1-%2 cuenta %3").arg(folio).arg(control).arg(numero);
        });
        // The screen asks this factory for its customer screen and gets the fixture's stub, which
        // lives as long as the fixture.
        pantallas::clientes.registrar([this]() -> PantallaClientes& { return clientes_; });
    }

    QString cobrada_;
    ClienteSinCambio clientes_;
};

TEST_F(EncabezadoComanda, EachCallersWayLeavesKeyHeaderAndGridOfTheOrderItPuts)
{
    // Gives order 997's second account course 3, so the chooser case's "Tiempo: 3" can only come
    // from the account it selects.
    ejecutar("UPDATE Cuenta SET Ultimo_Tiempo=3 WHERE ID_Comanda=997 AND Num_Cuenta=2");
    frmComanda& pantalla = forms::get<frmComanda>();
    // Each case holds a caller's sequence of calls, the header labels and grid row count it should
    // leave, and the cashier target Pagar should reach.
    const struct {
        const char* caso;
        std::function<void()> poner;
        QString mesa, tiempo, suma, cobrada;
        int renglones;
    } casos[] = {
        {"open tables, Ver mesa",
         [&] {
             pantalla.NumCuenta(1);
             pantalla.IDComanda(996);
             pantalla.Control(1);
             pantalla.DatosEmpleado();
             pantalla.MostrarProductosComandaActual();
         },
         "Mesa: 2", "Tiempo: 2", "$1,050.00 M.N.", "996-1 cuenta 1", 17},
        {"account chooser, its second account",
         [&] {
             // Unlike the first case, the account number is set after DatosEmpleado, so this case
             // checks that an account set late is the one shown and paid.
             pantalla.IDComanda(997);
             pantalla.Control(2);
             pantalla.DatosEmpleado();
             pantalla.NumCuenta(2);
             pantalla.MostrarProductosComandaActual();
         },
         "Mesa: 10", "Tiempo: 3", "$255.00 M.N.", "997-2 cuenta 2", 3},
        {"quick service",
         [&] {
             pantalla.NumCuenta(1);
             pantalla.IDComanda(1005);
             pantalla.Control(1);
             // Type "O" with DatosCliente is the quick-service path; the stub answers the customer
             // key 5 checked after the loop.
             pantalla.Tipo("O");
             pantalla.DatosEmpleado();
             pantalla.DatosCliente();
             pantalla.MostrarProductosComandaActual();
         },
         "Mesa: 14", "Tiempo: 1", "$0.00 M.N.", "1005-1 cuenta 1", 0},
    };
    // All cases run in turn on the same loaded form, so each must replace every label and row the
    // previous case left.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        caso.poner();
        EXPECT_EQ(pantalla.lblMesa->text(), caso.mesa);
        EXPECT_EQ(pantalla.lblTiempo->text(), caso.tiempo);
        EXPECT_EQ(pantalla.lblSuma->text(), caso.suma);
        EXPECT_EQ(pantalla.fpsComanda->maxRows(), caso.renglones);
        // Paying right after showing proves the cashier gets the key the caller set, not one left
        // over from an earlier case.
        pantalla.Pagar();
        EXPECT_EQ(cobrada_, caso.cobrada);
    }
    // Checked once after the loop because only the quick-service case calls DatosCliente.
    EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1005"), 5) << "the delivery's customer";
}

TEST_F(EncabezadoComanda, AnOrderReachedWithoutDatosEmpleadoBringsItsOwnCourseTableAndAccounts)
{
    // Opens order 1001, account 1, without DatosEmpleado; it has one account, so the
    // other-accounts button answers with a single message.
    frmComanda& pantalla = cuenta(1001, 1);
    ASSERT_EQ(pantalla.getTiempoActual(), 1);
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdOtrasCuentas->click(); }), QStringList{"No Disponible!"});

    // As the order arrows do: the key alone changes.
    pantalla.IDComanda(996);
    pantalla.Control(1);
    pantalla.NumCuenta(1);
    pantalla.MostrarProductosComandaActual();
    // The course follows the newly shown order without any DatosEmpleado call: 2 here, and 1 for
    // order 997 below.
    EXPECT_EQ(pantalla.getTiempoActual(), 2) << "new lines take this order's course";
    EXPECT_EQ(pantalla.lblTiempo->text(), "Tiempo: 2");
    EXPECT_EQ(kalvo.MsMesa, "2");
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 17);

    pantalla.IDComanda(997);
    pantalla.Control(2);
    pantalla.NumCuenta(2);
    pantalla.MostrarProductosComandaActual();
    EXPECT_EQ(pantalla.getTiempoActual(), 1);
    EXPECT_EQ(kalvo.MsMesa, "10");
    // Account 2 was set before showing, and the total shown is that account's, not the first
    // one's.
    EXPECT_EQ(pantalla.lblSuma->text(), "$255.00 M.N.") << "the account the caller set stays";
    pantalla.cmdOtrasCuentas->click();
    // The screen hides once the chooser opens, since order 997 has more than one account.
    EXPECT_FALSE(pantalla.isVisible()) << "its several accounts open the chooser";
}

TEST_F(EncabezadoComanda, AnOrderWithoutAccountsIsShownOnAccountZero)
{
    // With no Cuenta rows left for order 1002, the requested account 2 cannot be found, and the
    // screen falls back to account 0.
    ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=1002");
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(2);
    pantalla.IDComanda(1002);
    pantalla.Control(2);
    pantalla.DatosEmpleado();
    pantalla.MostrarProductosComandaActual();
    pantalla.Pagar();
    EXPECT_EQ(cobrada_, "1002-2 cuenta 0");
    EXPECT_EQ(pantalla.lblTiempo->text(), "Tiempo: 1");
}
