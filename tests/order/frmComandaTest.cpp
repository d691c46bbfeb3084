// The order screen's members that the table and sign-in screens use, on the
// demo branch (see tests/tables/ComandasTest.cpp for its open orders). The
// cashier, the customer screen and the open-tables screen are stand-ins that
// note what was asked of them.

#include "tests/core/BaseSucursal.h"
#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/Shots.h"
#include "PerderElFoco.h"

#include "core/General.h"
#include "core/PantallaClientes.h"
#include "core/Pantallas.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "staff/frmAcceso.h"

namespace {

// What the cashier handler registered in SetUp was last asked for; -1 means it was never called.
struct Caja {
    qint32 comanda = -1;
    qint16 control = -1, cuenta = -1;
    // When set, the handler records the request and then throws a database error.
    bool falla = false;
};

// The customer screen the order screen is given; each call is recorded in pedidos, and the
// customer key it returns is elegido.
class Clientes : public PantallaClientes {
public:
    void limpiar() override { pedidos << "limpiar"; }
    void setCveCliente(double clave) override { pedidos << "setCveCliente " + QString::number(clave); }
    double getCveCliente() const override { return elegido; }
    void mostrarModal() override { pedidos << "mostrarModal"; }

    // A double holds the test's 15-digit key 123456789012345 exactly, since that is below 2^53.
    double elegido = 0;
    QStringList pedidos;
};


} // namespace

class Comanda : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        // Terminal 2 and employee 3 unless a test sets another employee.
        kalvo.MnTerminal = 2;
        kalvo.MnIDEmpleado = 3;
        ConfigurarPantalla(nullptr);
        pantallas::abrirCaja.registrar([this](qint32 comanda, qint16 control, qint16 cuenta) {
            // falla is carried over from the current state, so a test that sets it before the call
            // keeps it for every call.
            caja_ = {comanda, control, cuenta, caja_.falla};
            if (caja_.falla)
                throw db::DbError(db::kGeneralFailure, "No se pudo cargar la cuenta");
        });
        // The customer and open-tables screens asked for by the order screen are the fixture's
        // recording members.
        pantallas::clientes.registrar([this]() -> PantallaClientes& { return clientes_; });
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
    }

    // The order screen with an order on it, as the open-tables screen puts it there.
    static frmComanda& comanda(qint32 folio, qint16 control, qint32 cuenta = 1)
    {
        // NumCuenta, IDComanda and Control are set before DatosEmpleado, because the header it
        // fills comes from them; the products are shown last.
        frmComanda& pantalla = forms::get<frmComanda>();
        pantalla.NumCuenta(cuenta);
        pantalla.IDComanda(folio);
        pantalla.Control(control);
        pantalla.DatosEmpleado();
        pantalla.MostrarProductosComandaActual();
        return pantalla;
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    Caja caja_;
    Clientes clientes_;
    MesasAbiertasDePrueba mesas_;
};

// Registering must make pantallas::comanda() return the frmComanda screen itself, and the same one
// on each call.
TEST_F(Comanda, LoadsOnceWithAccountOneAndAnEmptyTotal)
{
    RegistrarPantallasComanda();
    PantallaComanda& registrada = pantallas::comanda();
    frmComanda& pantalla = forms::get<frmComanda>();
    EXPECT_EQ(&registrada, static_cast<PantallaComanda*>(&pantalla));
    EXPECT_EQ(&pantallas::comanda(), &registrada);
    EXPECT_TRUE(bitacora().contains("frmComanda.load"));
    // No order has been shown yet, so the total label is still empty.
    EXPECT_TRUE(pantalla.lblSuma->text().isEmpty());
    pantalla.Pagar();
    // With no account set, Pagar asks the cashier for account 1.
    EXPECT_EQ(caja_.cuenta, 1);
}

TEST_F(Comanda, DatosEmpleadoFillsTheHeaderFromTheOrderAndTheEmployee)
{
    // Table 8's first account is now 2, in course 0; the caller's account 7 gives way to it.
    ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=1002 AND Num_Cuenta=1");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Ultimo_Tiempo) VALUES (1002, 2, 3, 4)");
    kalvo.MsMesa = "8";
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(7);
    pantalla.IDComanda(1002);
    pantalla.Control(2);
    pantalla.DatosEmpleado();
    EXPECT_EQ(pantalla.lblEmpleado->text(), "MRUIZ");
    EXPECT_EQ(kalvo.MsNombreEmpleado, "MRUIZ");
    // DatosEmpleado alone writes " Mesa 8 " and " Tiempo: 1"; after MostrarProductosComandaActual
    // the labels read "Mesa: 8" and "Tiempo: 1" instead.
    EXPECT_EQ(pantalla.lblMesa->text(), " Mesa 8 ");
    EXPECT_EQ(pantalla.lblTiempo->text(), " Tiempo: 1");
    EXPECT_FALSE(pantalla.FraPaquetes->isVisibleTo(&pantalla));
    EXPECT_FALSE(pantalla.fraModificadores->isVisibleTo(&pantalla));
    pantalla.Pagar();
    EXPECT_EQ(caja_.comanda, 1002);
    EXPECT_EQ(caja_.control, 2);
    EXPECT_EQ(caja_.cuenta, 2);

    // Account 2's course 0 shows as 1 and course 3 shows as 3.
    ejecutar("UPDATE Cuenta SET Ultimo_Tiempo=3 WHERE ID_Comanda=1002 AND Num_Cuenta=2");
    pantalla.DatosEmpleado();
    EXPECT_EQ(pantalla.lblTiempo->text(), " Tiempo: 3");
}

TEST_F(Comanda, PermissionsEnableOpeningPrepTimesAndSplitting)
{
    // Group 4 has permission 36 only; employee 5 belongs to it, and employee 6 belongs to no
    // group.
    ejecutar("INSERT INTO Grupo_Trabajo VALUES (4, 'Solo abrir')");
    ejecutar("INSERT INTO PermisosXGrupo_Trabajo VALUES (4, 36)");
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (5, 'ABRE')");
    ejecutar("INSERT INTO EmpleadosXGrupo VALUES (5, 4)");
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (6, 'NADIE')");
    // Employee 1 can open, see times and split; employee 5 can only open; employee 6 can do none
    // of these, and both 5 and 6 get the privileges message on splitting.
    const struct {
        qint16 empleado;
        bool abrir, tiempos;
        QStringList alDividir;
    } casos[] = {
        {1, true, true, {}},
        {5, true, false, {"No cuenta con los privilegios necesarios!"}},
        {6, false, false, {"No cuenta con los privilegios necesarios!"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        kalvo.MnIDEmpleado = caso.empleado;
        frmComanda& pantalla = comanda(1001, 1);
        EXPECT_EQ(pantalla.cmdAbrirMesa->isEnabled(), caso.abrir);
        EXPECT_EQ(pantalla.cmdVerTiempos->isEnabled(), caso.tiempos);
        if (caso.alDividir.isEmpty())
            answerNextModal("cmdCancelar");  // the split opens
        EXPECT_EQ(mensajesAceptados(caso.alDividir.size(), [&] { pantalla.cmdDividir->click(); }), caso.alDividir);
    }
}

TEST_F(Comanda, SplittingIsRefusedForAnOrderWithPaymentsAndMarksTheAccountsItMakes)
{
    kalvo.MnIDEmpleado = 1;
    frmComanda& pantalla = comanda(1001, 1);
    // Order 1001 has a single account, so other accounts are not available.
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdOtrasCuentas->click(); }), QStringList{"No Disponible!"});

    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago) VALUES (1001, 1, 1, 50)");
    // A payment on the order's own folio, control and account makes the split refused.
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdDividir->click(); }),
              QStringList{"Imposible dividir cuentas que contengan pagos!"});
    ASSERT_GT(pantalla.fpsComanda->maxRows(), 0);
    // After the refusal, losing the focus must still empty the grid, which it does only with the
    // busy flag cleared.
    perderElFoco(&pantalla);
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0) << "the busy flag is clear: losing the focus empties the grid";

    // A payment of the same folio under another terminal's control belongs to another order.
    ejecutar("UPDATE Pago SET Control=2");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1001, 1, 2)");
    answerNextModal("cmdCancelar");
    EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.cmdDividir->click(); }), QStringList{});
    EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.cmdOtrasCuentas->click(); }), QStringList{});
}

TEST_F(Comanda, SeveralAccountsAreThoseOfTheOrderNotOfItsFolioElsewhere)
{
    // Folio 1001 on control 2 has its own account 3, which must not count as a second account of
    // 1001 on control 1.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa) VALUES (1001, 2, 40)");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1001, 2, 3)");
    frmComanda& pantalla = comanda(1001, 1);
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdOtrasCuentas->click(); }), QStringList{"No Disponible!"});
    // pantalla is the screen comanda fills, so it now shows 1002 on control 2, whose accounts open
    // other accounts without a message.
    comanda(1002, 2);
    EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.cmdOtrasCuentas->click(); }), QStringList{});
}

TEST_F(Comanda, TheCustomerIsAskedOnlyForOrdersWithoutATable)
{
    // Folio 1005 also exists on terminal 2: its account must stay as it is.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo) VALUES (1005, 2, 40, 'O')");
    // Control 2's account of folio 1005 must keep a zero key through every case, as checked at the
    // end of each pass.
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1005, 2, 1)");
    const struct {
        const char* caso;
        qint32 folio;
        QString tipo;
        qint16 presente;
        double elegido;
        QStringList pedidos;
        QStringList mensajes;
        double guardado;
    } casos[] = {
        {"dining room", 1001, "N", 0, 5, {}, {}, 0},
        {"take-away", 1004, "B", 0, 5, {}, {}, 0},
        {"no table, new customer", 1005, "O", 0, 15, {"limpiar", "mostrarModal"}, {}, 15},
        {"lower case, known customer", 1005, "o", 7, 7, {"setCveCliente 7", "mostrarModal"}, {}, 7},
        {"no customer chosen", 1005, "O", 0, 0, {"limpiar", "mostrarModal"}, {"Cliente no valido!"}, 0},
        {"a 15-digit card", 1005, "O", 0, 123456789012345, {"limpiar", "mostrarModal"}, {}, 123456789012345},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Every account's key is reset so that each case starts from zero.
        ejecutar("UPDATE Cuenta SET CveCliente=0");
        clientes_.pedidos.clear();
        clientes_.elegido = caso.elegido;
        frmComanda& pantalla = forms::get<frmComanda>();
        pantalla.IDComanda(caso.folio);
        pantalla.Control(1);
        pantalla.NumCuenta(1);
        pantalla.setTipo(caso.tipo);
        pantalla.getCliente(caso.presente);
        EXPECT_EQ(mensajesAceptados(caso.mensajes.size(), [&] { pantalla.DatosCliente(); }), caso.mensajes);
        EXPECT_EQ(clientes_.pedidos, caso.pedidos);
        EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", QString("ID_Comanda=%1 AND Control=1").arg(caso.folio)),
                  caso.guardado);
        // The sum over control 2 stays 0, so the customer is written only to the order on control
        // 1.
        EXPECT_EQ(NumeroDeCampo("SUM(CveCliente)", "Cuenta", "Control=2"), 0);
    }
}

TEST_F(Comanda, TheAccountShownGivesGuestsTableCourseAndTotal)
{
    const struct {
        const char* huespedes;
        QString texto;
    } casos[] = {{"1", "Un huésped"}, {"0", "0 huéspedes"}, {"2", "2 huéspedes"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.huespedes);
        ejecutar(QString("UPDATE Comanda SET CantHuespedes=%1 WHERE ID_Comanda=1002").arg(caso.huespedes));
        frmComanda& pantalla = comanda(1002, 2);
        EXPECT_EQ(pantalla.lblHuespedes->text(), caso.texto);
        EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 8");
        EXPECT_EQ(pantalla.lblTiempo->text(), "Tiempo: 1");
        EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0);
        // An order without products shows no rows and a total of $0.00 M.N.; the dollar total
        // stays hidden here.
        EXPECT_EQ(pantalla.lblSuma->text(), "$0.00 M.N.");
        EXPECT_FALSE(pantalla.lblTotalUS->isVisibleTo(&pantalla));
    }
}

TEST_F(Comanda, TheDollarTotalNeedsTheExchangeRateOrSignsTheWaiterOut)
{
    // Turns on the dollar total, which then shows beside the pesos total.
    kalvo.MbFunciones[1] = true;
    kalvo.MnIDEmpleado = 4;
    frmComanda& pantalla = comanda(1003, 2);
    pantalla.mostrar();
    EXPECT_TRUE(pantalla.lblTotalUS->isVisible());
    EXPECT_EQ(pantalla.lblSuma->text(), "$232.00 M.N.");
    // 232 / 17.25 = 13.449..., shown rounded as $13.45.
    EXPECT_EQ(pantalla.lblTotalUS->text(), "$13.45 U.S.") << "232 at 17.25";
    saveShot(&pantalla, "frmComanda");

    // Without an exchange rate the total cannot be worked out: an error is logged, with the line
    // after the marker starting "CalculaTotal94", and the waiter is signed out.
    ejecutar("UPDATE Parametros SET Valor_Num=NULL WHERE Id_Parametro='TC_US'");
    pantalla.MostrarProductosComandaActual();
    const QStringList log = bitacora();
    const qsizetype error = log.indexOf("**************ERROR***************");
    ASSERT_GE(error, 0);
    EXPECT_TRUE(log.value(error + 1).startsWith("CalculaTotal94"));
    EXPECT_TRUE(log.contains("SalirSistema-frmComanda"));
    // Signing out clears the order's EnUsoPor, hides the order screen while leaving it loaded, and
    // shows the sign-in screen.
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003"), 0);
    EXPECT_FALSE(pantalla.isVisible());
    EXPECT_TRUE(IsLoaded(&pantalla));
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(Comanda, ListaMesasFreesTheOrderAndGoesBackToTheOpenTables)
{
    // Folio 1003 is also held by Luis on terminal 1.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, EnUsoPor) VALUES (1003, 1, 40, 4)");
    kalvo.MnIDEmpleado = 4;
    // With the open-tables screen already loaded it is refreshed with DatosEmpleado and
    // Llenar_Spread after mostrar; without it, mostrar alone is asked.
    for (const bool cargada : {false, true}) {
        SCOPED_TRACE(cargada);
        ejecutar("UPDATE Comanda SET EnUsoPor=4 WHERE ID_Comanda=1003");
        kalvo.MbMesasAbiertasCargada = cargada;
        mesas_.pedidos.clear();
        frmComanda& pantalla = comanda(1003, 2);
        pantalla.mostrar();
        pantalla.cmdListaMesas->click();
        // Only the shown order, on control 2, is freed; the same folio on control 1 keeps employee
        // 4's lock.
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003 AND Control=2"), 0);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003 AND Control=1"), 4);
        const QStringList pedidos =
            cargada ? QStringList{"mostrar", "DatosEmpleado", "Llenar_Spread"} : QStringList{"mostrar"};
        EXPECT_EQ(mesas_.pedidos, pedidos);
        EXPECT_FALSE(pantalla.isVisible());
    }

    // A lock another employee took meanwhile stays his.
    ejecutar("UPDATE Comanda SET EnUsoPor=4 WHERE ID_Comanda=1003");
    frmComanda& pantalla = comanda(1003, 2);
    pantalla.mostrar();
    // Another employee's lock on the shown order, taken after it was opened, survives the return
    // to the open tables.
    ejecutar("UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1003 AND Control=2");
    pantalla.cmdListaMesas->click();
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003 AND Control=2"), 2);
}

TEST_F(Comanda, ACashierThatFailsToOpenLeavesTheScreenAsItWas)
{
    caja_.falla = true;
    frmComanda& pantalla = comanda(1002, 2);
    // The handler's exception does not leave Pagar, and the handler was still called with the
    // order's folio.
    EXPECT_NO_THROW(pantalla.Pagar());
    EXPECT_EQ(caja_.comanda, 1002);
}
