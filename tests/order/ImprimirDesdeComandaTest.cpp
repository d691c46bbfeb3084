// "Imprimir cuenta" on the order screen with the bill of tickets/: the
// job it leaves in the spool folder is the bill ImprimirCuenta makes of the
// account, and a terminal without a ticket printer prints, counts and signs
// out nothing. Fixture: tests/tickets/CuentaDePrueba.h.

#include "tests/tickets/CuentaDePrueba.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "tickets/RegistrarPantallasTickets.h"

class ImprimirDesdeComanda : public CuentaDePrueba {
protected:
    // Runs the base fixture's setup first, then configures the screen and registers the order and
    // ticket screens so that forms::get can build an frmComanda; the two lines added through the
    // fixture's linea make up the account that both tests print.
    void SetUp() override
    {
        CuentaDePrueba::SetUp();
        ConfigurarPantalla(nullptr);
        RegistrarPantallasComanda();
        RegistrarPantallasTickets();
        linea("Agua mineral", "30.1724", "4.8276", 1);
        linea("Taco al pastor", "38.7931", "6.2069", 2);
    }

    // Points the shared order screen at account 1 of kFolio and loads its employee data and
    // current lines before showing it, so the grid holds the account when cmdOperaciones is
    // clicked.
    static frmComanda& pantalla()
    {
        frmComanda& comanda = forms::get<frmComanda>();
        comanda.NumCuenta(1);
        comanda.IDComanda(kFolio);
        comanda.Control(1);
        comanda.DatosEmpleado();
        comanda.MostrarProductosComandaActual();
        comanda.mostrar();
        return comanda;
    }

    // The print counter stored on the Cuenta row with ID_Comanda 4567, read after each print
    // attempt.
    static double impresiones() { return NumeroDeCampo("Num_Impresiones", "Cuenta", "ID_Comanda=4567"); }
};

// The bill is first printed directly with function 16 on and its texts are kept; printing from the
// screen must then add a second job of type "T" on printer 4 with the same texts, and the counter
// must read 1.
TEST_F(ImprimirDesdeComanda, TheSpoolHoldsTheBillOfTheAccountShown)
{
    kalvo.MbFunciones[16] = true;
    ASSERT_TRUE(imprimir());
    const QStringList directa = textos();

    frmComanda& comanda = pantalla();
    EXPECT_EQ(mensajesDurante([&] { comanda.cmdOperaciones->click(); }), QStringList{});
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 2);
    EXPECT_EQ(trabajos[1].tipo, "T");
    EXPECT_EQ(trabajos[1].impresora, 4);
    EXPECT_EQ(trabajos[1].textos, directa);
    EXPECT_EQ(impresiones(), 1);
}

TEST_F(ImprimirDesdeComanda, WithoutATicketPrinterNothingIsCountedNorIsTheWaiterSignedOut)
{
    // With function 13 on and no printer of terminal 1 flagged EsDeCheques, the click must only
    // show the warning: no job, a counter of 0, the screen still visible and no sign-out entry in
    // the log.
    kalvo.MbFunciones[13] = true;
    ejecutar("UPDATE Impresora SET EsDeCheques=0 WHERE ID_Terminal=1");
    frmComanda& comanda = pantalla();
    EXPECT_EQ(mensajesDurante([&] { comanda.cmdOperaciones->click(); }),
              QStringList{"No hay definidas impresoras locales en esta terminal"});
    EXPECT_TRUE(trabajosImpresos().isEmpty());
    EXPECT_EQ(impresiones(), 0);
    EXPECT_TRUE(comanda.isVisible());
    EXPECT_FALSE(bitacora().contains("SalirSistema-frmComanda"));
}
