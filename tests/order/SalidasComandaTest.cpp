// Leaving the order screen and switching orders on it: "Utilerias" and
// "Salir" (beside "Lista mesas", frmComandaTest.cpp), "Abrir mesa" and the
// arrows to the waiter's next and previous open order. Open orders on the
// demo branch: Ana (1) 996 (table 2, course 2) and 997 (table 10, terminal
// 2); Juan (2) 1001 (table 5) and 1004 (table 13); María (3) 1002 and
// 1005; Luis (4) 1003, which he holds. The open tables and the utilities
// menu are stand-ins.

#include "GuardadoDePrueba.h"
#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/OtraTerminal.h"

#include "core/frmTecladoNumerico.h"
#include "staff/frmAcceso.h"
#include "tables/frmMesaNueva.h"

#include <functional>

// Fixture for the ways out of the order screen and the moves between orders, built on a database
// that holds several open orders of several employees.
class SalidasComanda : public GuardadoDePrueba {
protected:
    void SetUp() override
    {
        GuardadoDePrueba::SetUp();
        // The open-tables screen is replaced by `mesas_`, which records what is asked of it, and
        // the utilities screen by a counter in `utilerias_`.
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        pantallas::funciones.registrar([this] { ++utilerias_; });
    }

    // The order as the open-tables screen puts it on the screen, locked by the employee signed in.
    static frmComanda& tomada(qint32 folio, qint16 control)
    {
        // The lock is taken in the database before the order is loaded, so every case starts as if
        // the signed-in employee had just opened it from the open tables.
        ejecutar(QString("UPDATE Comanda SET EnUsoPor=%1 WHERE ID_Comanda=%2 AND Control=%3")
                     .arg(kalvo.MnIDEmpleado)
                     .arg(folio)
                     .arg(control));
        frmComanda& pantalla = cuenta(folio, control);
        pantalla.mostrar();
        return pantalla;
    }

    static double enUsoPor(qint32 folio, qint16 control)
    {
        // A value of 0 means the order is free; any other value is the number of the employee who
        // holds it.
        return NumeroDeCampo("EnUsoPor", "Comanda", QString("ID_Comanda=%1 AND Control=%2").arg(folio).arg(control));
    }

    static qint64 contar(const QString& sql) { return escalar(sql).toLongLong(); }

    static void nuevaCerveza(frmComanda& pantalla)
    {
        // A new, unsaved line of product 41, so a case can tell whether the way out saved it.
        agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
    }

    // "Abrir mesa" for table 42 with 5 guests; `durante` runs while the dialog is up.
    static void abrirMesa42(frmComanda& pantalla, const std::function<void()>& durante = [] {})
    {
        // The answer is queued before the click, because the dialog is modal and the click does
        // not return until it closes.
        answerNextModal([durante](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMesaNueva*>(modal);
            // `durante` runs with the dialog up and before any digit is typed.
            ASSERT_NE(dialogo, nullptr);
            durante();
            // Typing 4 and then 2 gives table 42.
            for (const int digito : {4, 2})
                dialogo->cmdDigito[digito]->click();
            // The guest keypad opens only when the dialog is accepted, so its answer has to be
            // queued before cmdAceptar is clicked; it enters 5 guests.
            answerNextModal([](QWidget* teclado) {
                auto* huespedes = static_cast<frmTecladoNumerico*>(teclado);
                huespedes->cmdDigito[5]->click();
                huespedes->cmdAceptar->click();
            });
            dialogo->cmdAceptar->click();
        });
        pantalla.cmdAbrirMesa->click();
    }

    MesasAbiertasDePrueba mesas_;
    // How many times the utilities screen was requested since the last reset.
    int utilerias_ = 0;
};

TEST_F(SalidasComanda, UtileriasAndSalirFreeThisOrdersLockOnlyWhenItIsTheEmployees)
{
    // Folio 1003 is also open on terminal 1, held by Juan.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, EnUsoPor, Abierta) VALUES (1003, 1, 40, 2, 1)");
    // Row 1003/1, held by employee 2, must keep its lock whatever happens to 1003/2, which
    // employee 4 holds.
    kalvo.MnIDEmpleado = 4;
    const struct {
        const char* caso;
        std::function<QPushButton*(frmComanda&)> boton;
        int utilerias;
        bool acceso;
    } salidas[] = {
        {"Utilerias", [](frmComanda& p) { return p.cmdUtilierias; }, 1, false},
        {"Salir", [](frmComanda& p) { return p.cmdSalir; }, 0, true},
    };
    for (const auto& salida : salidas) {
        for (const bool otroLaTomo : {false, true}) {
            SCOPED_TRACE(std::string(salida.caso) + (otroLaTomo ? ", another took it meanwhile" : ""));
            utilerias_ = 0;
            // Unloaded on every pass, so that `loaded` shows only what this press opened.
            forms::unload<frmAcceso>();
            frmComanda& pantalla = tomada(1003, 2);
            if (otroLaTomo)
                ejecutar("UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=1003 AND Control=2");
            salida.boton(pantalla)->click();
            EXPECT_EQ(enUsoPor(1003, 2), otroLaTomo ? 3 : 0);
            EXPECT_EQ(enUsoPor(1003, 1), 2);
            EXPECT_FALSE(pantalla.isVisible());
            EXPECT_EQ(utilerias_, salida.utilerias);
            // Only Salir goes back to the sign-in screen, and only Utilerias asks for the
            // utilities screen, once.
            EXPECT_EQ(forms::loaded<frmAcceso>() != nullptr, salida.acceso);
        }
    }
    EXPECT_TRUE(bitacora().contains("SalirSistema-frmComanda"));
}

TEST_F(SalidasComanda, ArrowsStepThroughTheWaitersOwnOpenOrdersMovingTheLock)
{
    kalvo.MnIDEmpleado = 2;
    frmComanda& pantalla = tomada(1001, 1);
    pantalla.imgTodoArriba->click();
    // Starting from 1001 on table 5, the up arrow skips 1002 and 1003, which belong to other
    // employees, and reaches 1004 on table 13, moving the lock of employee 2 there.
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 13") << "1002 and 1003 are other waiters'";
    EXPECT_EQ(kalvo.MsMesa, "13");
    EXPECT_EQ(enUsoPor(1004, 1), 2);
    EXPECT_EQ(enUsoPor(1001, 1), 0);
    // The down arrow goes back to 1001, and the lock moves with it.
    pantalla.imgTodoAbajo->click();
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 5");
    EXPECT_EQ(enUsoPor(1001, 1), 2);
    EXPECT_EQ(enUsoPor(1004, 1), 0);
}

TEST_F(SalidasComanda, ThePreviousArrowAmongThreeOwnOrdersReachesTheOneJustBefore)
{
    kalvo.MnIDEmpleado = 2;
    // Employee 2 now has 1001, 1002 and 1004, so a step down from 1004 shows whether the arrow
    // picks the nearest order or the lowest.
    ejecutar("UPDATE Comanda SET ID_Empleado=2 WHERE ID_Comanda=1002");  // Juan's 1001, 1002 and 1004
    frmComanda& pantalla = tomada(1004, 1);
    pantalla.imgTodoAbajo->click();
    EXPECT_EQ(enUsoPor(1002, 2), 2) << "the one just before, not the lowest";
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 8");
    EXPECT_EQ(enUsoPor(1001, 1), 0);
    EXPECT_EQ(enUsoPor(1004, 1), 0);
    pantalla.imgTodoAbajo->click();
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 5");
    EXPECT_EQ(enUsoPor(1001, 1), 2);
}

TEST_F(SalidasComanda, AnArrowPastTheLastOwnOrderChangesAndSavesNothing)
{
    // Function 21 is on here, yet an arrow with no order to reach must neither save nor send.
    funciones({21});
    kalvo.MnIDEmpleado = 2;
    const struct {
        qint32 folio;
        std::function<QPushButton*(frmComanda&)> flecha;
    } casos[] = {
        {1004, [](frmComanda& p) { return p.imgTodoArriba; }},
        {1001, [](frmComanda& p) { return p.imgTodoAbajo; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.folio);
        frmComanda& pantalla = tomada(caso.folio, 1);
        nuevaCerveza(pantalla);
        const QStringList antes = filasDe(pantalla);
        caso.flecha(pantalla)->click();
        EXPECT_EQ(filasDe(pantalla), antes);
        // 100303 is the bound these cases use for new line folios: any row above it would be a
        // save.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta>100303"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 0);
        EXPECT_EQ(enUsoPor(caso.folio, 1), 2);
    }
}

TEST_F(SalidasComanda, AnArrowOntoAnOrderHeldByAnotherLeavesTheScreenOnItsOwn)
{
    kalvo.MnIDEmpleado = 2;
    // Employee 3 holds 1004, so the up arrow is refused with a message naming that employee, and
    // the screen stays on table 5.
    ejecutar("UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=1004");
    frmComanda& pantalla = tomada(1001, 1);
    nuevaCerveza(pantalla);
    const QStringList antes = filasDe(pantalla);
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.imgTodoArriba->click(); }),
              QStringList{"Mesa en uso por María Ruiz Peña"});
    EXPECT_EQ(filasDe(pantalla), antes) << "function 21 off: nothing saved, nothing reloaded";
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 5");
    EXPECT_EQ(enUsoPor(1001, 1), 2);
    EXPECT_EQ(enUsoPor(1004, 1), 3);
}

TEST_F(SalidasComanda, AnotherTerminalTakingTheOrderFoundFirstWinsIt)
{
    // A busy database answers at once, and reconnecting applies the setting; the other terminal's
    // step is then placed by the station's BEGIN, not by time.
    Settings::write("ESPERA_BD", "0");
    ASSERT_TRUE(ConectarBaseDatos());
    kalvo.MnIDEmpleado = 2;
    frmComanda& pantalla = tomada(1001, 1);
    OtraTerminal otra;
    otra.entre("BEGIN", [&otra] {
        // The other terminal takes 1004 only while it is free, in the moment between the station
        // finding 1004 and the station taking it.
        EXPECT_TRUE(otra.ejecutar("UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=1004 AND EnUsoPor=0"));
    });
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.imgTodoArriba->click(); }),
              QStringList{"Mesa en uso por María Ruiz Peña"});
    EXPECT_TRUE(otra.pasoDado());
    // The station keeps 1001 under employee 2, and 1004 goes to employee 3.
    EXPECT_EQ(otra.filas("SELECT EnUsoPor FROM Comanda WHERE ID_Comanda IN (1001, 1004) ORDER BY ID_Comanda"),
              (QStringList{"2", "3"}));
}

TEST_F(SalidasComanda, AfterAnArrowNewLinesGoToTheKitchenWithTheNewTableAndCourse)
{
    // Ana's 997 (table 10, course 1), then back to 996 (table 2, course 2).
    frmComanda& pantalla = tomada(997, 2);
    // Order 997 is in course 1 and 996 in course 2; the course shown follows the order the arrow
    // reaches.
    ASSERT_EQ(pantalla.getTiempoActual(), 1);
    pantalla.imgTodoAbajo->click();
    ASSERT_EQ(pantalla.lblMesa->text(), "Mesa: 2");
    // The move itself sends nothing to the kitchen.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 0);
    EXPECT_EQ(pantalla.getTiempoActual(), 2);
    pantalla.AñadirProductoAComanda(41, lineas::kProducto, 0, 0, false);
    guardar(pantalla);
    EXPECT_EQ(filas("SELECT ID_Comanda, Tiempo_requerido FROM ProductosXCuenta WHERE ID_ProductosXCuenta>100303"),
              Filas{"996|2"});
    EXPECT_EQ(filas("SELECT ID_Comanda, Mesa FROM Cola_Cocina"), Filas{"996|2"});

    // The next arrow saves once more on the order it reached: nothing new, nothing queued.
    pantalla.imgTodoArriba->click();
    ASSERT_EQ(pantalla.lblMesa->text(), "Mesa: 10");
    // Going back up saves once more, but with no new lines the queue stays at one row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 1);
}

TEST_F(SalidasComanda, AbrirMesaCancelledTakesTheOrderShownAgain)
{
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=996");
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.mostrar();
    const QString caption = pantalla.cmdProductos[0]->text();
    // The product button adds an unsaved line: from 17 rows to 18, and the caption's count
    // changes.
    pantalla.cmdProductos[0]->click();
    ASSERT_EQ(pantalla.fpsComanda->maxRows(), 18);
    ASSERT_NE(pantalla.cmdProductos[0]->text(), caption);

    double duranteElDialogo = -1;
    answerNextModal([&](QWidget* dialogo) {
        // The lock is read while the dialog is up, to show that the order is freed before the
        // dialog shows.
        duranteElDialogo = enUsoPor(996, 1);
        pressButton(dialogo, "cmdCancelar");
    });
    pantalla.cmdAbrirMesa->click();
    EXPECT_EQ(duranteElDialogo, 0) << "free while the dialog is up";
    EXPECT_EQ(enUsoPor(996, 1), 1);
    // Cancelling takes the order back for employee 1, drops the unsaved line and restores the
    // caption.
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 17) << "function 21 off: the unsaved line is gone";
    EXPECT_EQ(pantalla.cmdProductos[0]->text(), caption) << "nothing counted as added";
    EXPECT_TRUE(pantalla.isVisible());
    EXPECT_EQ(forms::loaded<frmMesaNueva>(), nullptr);
}

TEST_F(SalidasComanda, AbrirMesaCancelledAfterAnotherTookTheOrderGoesToTheOpenTables)
{
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=996");
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.mostrar();
    QStringList mensajes;
    answerNextModal([&](QWidget* dialogo) {
        // Employee 4 takes 996 while the dialog is up, so on cancel the station cannot take it
        // back: it shows the message, asks for the open tables and hides itself.
        ejecutar("UPDATE Comanda SET EnUsoPor=4 WHERE ID_Comanda=996");
        responderMensaje(mensajes);
        pressButton(dialogo, "cmdCancelar");
    });
    pantalla.cmdAbrirMesa->click();
    EXPECT_EQ(mensajes, QStringList{"Mesa en uso por Luis Gómez Ortiz"});
    EXPECT_EQ(enUsoPor(996, 1), 4);
    EXPECT_EQ(mesas_.pedidos, QStringList{"mostrar"});
    EXPECT_FALSE(pantalla.isVisible());
}

TEST_F(SalidasComanda, AbrirMesaAcceptedPutsTheNewOrderWithItsOwnHeaderOnTheScreen)
{
    funciones({21});
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=996");
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.mostrar();
    nuevaCerveza(pantalla);
    abrirMesa42(pantalla);
    // With function 21 on, the pending line is saved into 996/1 before the new order is opened,
    // and 996's lock is released.
    EXPECT_EQ(filas("SELECT ID_Comanda, Control FROM ProductosXCuenta WHERE ID_ProductosXCuenta>100303"),
              Filas{"996|1"})
        << "the new lines of the order shown are saved first";
    EXPECT_EQ(enUsoPor(996, 1), 0);
    EXPECT_EQ(kalvo.MsMesa, "42");
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 42");
    EXPECT_EQ(pantalla.lblHuespedes->text(), "5 huéspedes");
    // The new order starts in course 1 with an empty grid and a zero total, and does not keep
    // 996's course 2.
    EXPECT_EQ(pantalla.lblTiempo->text(), "Tiempo: 1") << "996 is in course 2";
    EXPECT_EQ(pantalla.lblSuma->text(), "$0.00 M.N.");
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0);

    // New lines belong to the new order.
    nuevaCerveza(pantalla);
    guardar(pantalla);
    // The later save writes into the new table 42, after the earlier line of table 2.
    EXPECT_EQ(filas("SELECT c.Num_Mesa FROM ProductosXCuenta p JOIN Comanda c ON c.ID_Comanda=p.ID_Comanda "
                    "AND c.Control=p.Control WHERE p.ID_ProductosXCuenta>100303 ORDER BY p.ID_ProductosXCuenta"),
              (Filas{"2", "42"}));
}

// The dialog puts the new order on the screen before the save that follows
// it: that save still writes into the order that was shown.
TEST_F(SalidasComanda, AbrirMesaSavesWhatTheGridHoldsIntoTheOrderShownNotTheNewOne)
{
    funciones({21});
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=996");
    frmComanda& pantalla = cuenta(996, 1);
    pantalla.mostrar();
    // The line added while the dialog is up is still written to table 2, account 1, and the grid
    // is empty once table 42 shows.
    abrirMesa42(pantalla, [&pantalla] { nuevaCerveza(pantalla); });
    EXPECT_EQ(filas("SELECT c.Num_Mesa, p.Num_Cuenta FROM ProductosXCuenta p JOIN Comanda c ON "
                    "c.ID_Comanda=p.ID_Comanda AND c.Control=p.Control WHERE p.ID_ProductosXCuenta>100303"),
              Filas{"2|1"});
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 42");
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0);
}

TEST_F(SalidasComanda, AfterAnArrowTheProductButtonsCountTheOrderShown)
{
    // Ana's table 2 holds a guacamole; her table 10 none.
    frmComanda& pantalla = tomada(996, 1);
    QPushButton* guacamole = pantalla.cmdProductos[0];
    // Table 2 holds one saved guacamole; the click adds a second, unsaved one.
    ASSERT_EQ(guacamole->text(), "Guacamole\n(1)");
    guacamole->click();
    ASSERT_EQ(guacamole->text(), "Guacamole\n(2)");
    pantalla.imgTodoArriba->click();
    ASSERT_EQ(pantalla.lblMesa->text(), "Mesa: 10");
    // On table 10 the caption counts only that order's lines.
    EXPECT_EQ(guacamole->text(), "Guacamole\n(0)") << "not table 2's, nor this visit's there";
    pantalla.imgTodoAbajo->click();
    ASSERT_EQ(pantalla.lblMesa->text(), "Mesa: 2");
    // Function 21 is off, so the unsaved guacamole was lost on the way out and the count is back
    // to 1.
    EXPECT_EQ(guacamole->text(), "Guacamole\n(1)") << "function 21 off: the new one was not saved";
}

TEST_F(SalidasComanda, TheCountsOfOneVisitAreNotCountedAgainInTheNext)
{
    funciones({21});
    frmComanda& pantalla = tomada(996, 1);
    QPushButton* guacamole = pantalla.cmdProductos[0];
    guacamole->click();
    ASSERT_EQ(guacamole->text(), "Guacamole\n(2)");
    pantalla.cmdListaMesas->click();
    // Lista mesas saves with function 21 on: the order now holds two guacamole lines.
    ASSERT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=996 AND ID_Producto=10"), 2);
    tomada(996, 1);  // back from the open tables
    // On coming back the count reads the two saved lines and does not add the earlier visit's
    // click again.
    EXPECT_EQ(guacamole->text(), "Guacamole\n(2)") << "the two saved, the last visit's one not again";

    guacamole->click();
    abrirMesa42(pantalla);
    ASSERT_EQ(pantalla.lblMesa->text(), "Mesa: 42");
    // On the new table 42 the count starts at 0 and counts only its own click.
    EXPECT_EQ(guacamole->text(), "Guacamole\n(0)");
    guacamole->click();
    EXPECT_EQ(guacamole->text(), "Guacamole\n(1)");
}
