// The order screen losing the focus, and its procedures failing: two log
// lines, the busy flag cleared, then the waiter is signed out.

#include "CuentaEnPantalla.h"
#include "PerderElFoco.h"

#include "staff/frmAcceso.h"

TEST_F(CuentaEnPantalla, LosingTheFocusEmptiesTheGridUnlessAHandlerHoldsItsDialogOpen)
{
    frmComanda& pantalla = cuenta(996, 1);
    Grid* grid = pantalla.fpsComanda;
    ASSERT_EQ(grid->maxRows(), 17);

    int durante = -1;
    answerNextModal([&](QWidget* dialogo) {
        perderElFoco(&pantalla);
        durante = grid->maxRows();
        pressButton(dialogo, "cmdCancelar");
    });
    // While the split dialog is open the screen counts as busy, so the focus loss that the modal
    // handler causes must not touch the grid.
    pantalla.cmdDividir->click();  // busy while the split is open
    // `durante` stays -1 if the handler never ran, so this check also proves the split dialog was
    // opened.
    EXPECT_EQ(durante, 17);

    // A line not saved yet is dropped (function 21 off).
    pantalla.lineas().agregar(lineaDeTipo(lineas::kProducto));
    // The split dialog has closed and the busy flag is clear, so this focus loss empties the grid,
    // unsaved line included, down to 0 rows.
    perderElFoco(&pantalla);
    EXPECT_EQ(grid->maxRows(), 0);
    // Refilling reads the account again, so the 17 saved rows come back and the dropped unsaved
    // line does not.
    pantalla.MostrarProductosComandaActual();
    EXPECT_EQ(grid->maxRows(), 17) << "the caller that shows it again refills it";
}

TEST_F(CuentaEnPantalla, AnAccountThatCannotBeShownSignsTheWaiterOut)
{
    // Each case breaks the account in its own way before the display runs. The expected log line
    // is the procedure's name joined to the error's number and text.
    const struct {
        const char* caso;
        QStringList preparar;
        QString error;
    } casos[] = {
        {"the lines cannot be read", {"DROP VIEW Vw_Comanda"},
         "MostrarProductosComandaActual91Variable de objeto no establecida"},
        {"a price beyond the currency range",
         {"UPDATE ProductosXCuenta SET Precio_Neto=900000000000000 WHERE ID_ProductosXCuenta=99604",
          "UPDATE ImpuestosXCuenta SET Monto_ImpuestosXCuenta=900000000000000 WHERE ID_ProductosXCuenta=99604"},
         "MostrarProductosComandaActual6Desbordamiento"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A fresh branch for each case keeps the dropped view or the oversized price of one case
        // from reaching the next.
        nuevaSucursal();
        // The order is locked to employee 1, so the later check for 0 proves that signing out
        // released it.
        ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=996");
        frmComanda& pantalla = cuenta(996, 1);
        pantalla.mostrar();
        for (const QString& sql : caso.preparar)
            ejecutar(sql);
        // The failure must raise no message box. It only leaves log lines and the sign-out.
        EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.MostrarProductosComandaActual(); }), QStringList{});
        const QStringList log = bitacora();
        // `lastIndexOf` takes the newest marker, so an earlier error in the log cannot match. The
        // two lines after it are the failing procedure, then the sign-out from this screen.
        const qsizetype error = log.lastIndexOf("**************ERROR***************");
        ASSERT_GE(error, 0);
        EXPECT_EQ(log.value(error + 1), caso.error);
        EXPECT_EQ(log.value(error + 2), "SalirSistema-frmComanda");
        EXPECT_FALSE(pantalla.isVisible());
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=996"), 0);
        ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
        EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
    }
}
