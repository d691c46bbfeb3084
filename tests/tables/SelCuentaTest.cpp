// The account chooser on the demo branch: table 8 (folio 1002, terminal 2)
// has accounts 1 and 2, here with an arrachera and a cancelled flan on 1, a
// soda and a beer on 2 and a payment on each. Ana (1) holds permission 62,
// Juan (2) does not. The order screen is a stand-in.

#include "tests/core/OtraTerminal.h"
#include "tests/core/Shots.h"
#include "tests/tables/MesasDePrueba.h"

#include "tables/frmSelCuenta.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QTest>

// Fixture for the account chooser: each test starts with Ana (1) signed in, table 8 as the current
// table, and table 8's lines, taxes and payments inserted by mesa8 on top of the base branch.
class SelCuenta : public MesasDePrueba {
protected:
    void SetUp() override
    {
        MesasDePrueba::SetUp();
        kalvo.MnIDEmpleado = 1;
        kalvo.MsMesa = "8";
        // Runs after the base setup, which leaves table 8's two accounts without lines; the merge
        // and list checks below rely on these rows.
        mesa8();
    }

    // Table 8's lines and payments on the branch.
    static void mesa8()
    {
        // With taxes, account 1's live lines come to 200 + 32 = 232 and account 2's to 30 + 4.8 +
        // 40 + 6.4 = 81.2; the flan carries ID_Tipo_Anulacion 1 and no tax row, so it stays out of
        // every list and total checked below. Payments are 100 on account 1 and 50 on account 2.
        for (const char* sql : {
                 "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion) VALUES (1, 1002, 2, 1, 1, 'Arrachera', 200, NULL), "
                 "(2, 1002, 2, 1, 5, 'Flan', 50, 1), (3, 1002, 2, 2, 3, 'Refresco', 30, NULL), "
                 "(4, 1002, 2, 2, 4, 'Cerveza', 40, NULL)",
                 "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
                 "VALUES (1, 32), (3, 4.8), (4, 6.4)",
                 "INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago) VALUES (1002, 2, 1, 100), "
                 "(1002, 2, 2, 50)",
                 "UPDATE Cuenta SET Num_Impresiones=1 WHERE ID_Comanda=1002",
             })
            ejecutar(sql);
    }

    // The chooser as a caller opens it on an order.
    static frmSelCuenta& chooser(qint32 folio = 1002, qint16 control = 2)
    {
        // Sets the control, then the folio, and only then shows the form, in the order a caller
        // uses.
        frmSelCuenta& pantalla = forms::get<frmSelCuenta>();
        pantalla.Control(control);
        pantalla.Comanda(folio);
        pantalla.mostrar();
        return pantalla;
    }

    // The account buttons' captions, row by row.
    static QList<QStringList> botones(const frmSelCuenta& pantalla)
    {
        QList<QStringList> renglones;
        // Grid cells are 1-based; a cell with no account gives an empty caption, which is how the
        // tests see unused buttons.
        for (int row = 1; row <= pantalla.sprCuentas->maxRows(); ++row) {
            QStringList renglon;
            for (int col = 1; col <= pantalla.sprCuentas->maxCols(); ++col)
                renglon << pantalla.sprCuentas->buttonText(col, row);
            renglones << renglon;
        }
        return renglones;
    }

    static void pulsar(const frmSelCuenta& pantalla, const QString& cuenta)
    {
        // Looks buttons up by caption, not by cell, so a press fails the test, without stopping
        // it, when no button shows that account.
        for (QPushButton* boton : pantalla.sprCuentas->findChildren<QPushButton*>())
            if (boton->text() == cuenta) {
                boton->click();
                return;
            }
        ADD_FAILURE() << "no button of account " << cuenta.toStdString();
    }

    static QStringList productos(const frmSelCuenta& pantalla)
    {
        QStringList nombres;
        for (int row = 1; row <= pantalla.sprDatos->maxRows(); ++row)
            nombres << pantalla.sprDatos->text(1, row);
        return nombres;
    }

    // What a merge may change, of table 8 and the journal.
    static QStringList estado()
    {
        // Joins accounts with paid flag and total, lines by account, payments and the journal
        // count, so a single comparison shows whether a merge changed anything.
        return filas("SELECT Num_Cuenta, Pagada, Total FROM Cuenta WHERE ID_Comanda=1002 ORDER BY Num_Cuenta")
               + filas("SELECT ID_ProductosXCuenta, Num_Cuenta FROM ProductosXCuenta WHERE ID_Comanda=1002 "
                       "ORDER BY ID_ProductosXCuenta")
               + filas("SELECT Num_Cuenta, Monto_Pago FROM Pago WHERE ID_Comanda=1002 ORDER BY Monto_Pago")
               + filas("SELECT COUNT(*) FROM Transacciones");
    }
};

TEST_F(SelCuenta, TheAccountsFillTheButtonRowsAsManyAsFitARow)
{
    // Each case gives an account count, a screen width and the captions expected row by row: at
    // 750 pixels four buttons fit a row, at 1600 nine.
    const struct {
        int cuentas;
        int ancho;  // pixels of the screen
        QList<QStringList> botones;
    } casos[] = {
        {3, 750, {{"1", "2", "3", ""}, {"", "", "", ""}}},
        {4, 750, {{"1", "2", "3", "4"}, {"", "", "", ""}}},
        {10, 750, {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "", ""}, {"", "", "", ""}}},
        {2, 1600, {{"1", "2", "", "", "", "", "", "", ""}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cuentas);
        // Brings the order back to accounts 1 and 2 before the case adds accounts 3 up to its
        // count.
        ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=1002 AND Num_Cuenta>2");
        for (int cuenta = 3; cuenta <= caso.cuentas; ++cuenta)
            ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1002, 2, %1)")
                                     .arg(cuenta));
        frmSelCuenta& pantalla = chooser();
        // Takes the window out of any maximized state so the resize to the case's width takes
        // effect before the buttons are read.
        pantalla.setWindowState(Qt::WindowNoState);
        pantalla.resize(caso.ancho, 900);
        EXPECT_EQ(botones(pantalla), caso.botones);
        if (caso.cuentas == 3)
            saveShot(&pantalla, "frmSelCuenta");
        // Unloads the chooser before the next case sets up its accounts.
        Unload(&pantalla);
    }
}

TEST_F(SelCuenta, OpensShowingTheFirstAccountsLiveProductsAndVerCuentaOpensTheAccountOnView)
{
    // The first account is 2 now: whatever its number, the first button's account is on view.
    ejecutar("UPDATE Cuenta SET Num_Cuenta=5 WHERE ID_Comanda=1002 AND Num_Cuenta=1");
    // Moves account 1's lines with it, so account 5 still shows the arrachera and the first
    // button, account 2, comes before it.
    ejecutar("UPDATE ProductosXCuenta SET Num_Cuenta=5 WHERE ID_Comanda=1002 AND Num_Cuenta=1");
    // The view with the columns a branch server promises, and no more.
    auto& sqlite = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    // The view keeps only the button name, folio and account number and leaves out cancelled
    // lines, so the chooser must manage with those three columns.
    sqlite.executeScript("DROP VIEW Vw_SeleccionarCta; CREATE VIEW Vw_SeleccionarCta AS SELECT pr.Nombre_Boton, "
                         "p.ID_Comanda, p.Num_Cuenta FROM ProductosXCuenta p JOIN Producto pr "
                         "ON pr.ID_Producto = p.ID_Producto WHERE p.ID_Tipo_Anulacion IS NULL");
    frmSelCuenta& pantalla = chooser();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    EXPECT_EQ(pantalla.lblTitulo->text(), "SELECCIONAR CUENTA");
    EXPECT_EQ(botones(pantalla).value(0).mid(0, 3), (QStringList{"2", "5", ""}));
    EXPECT_EQ(productos(pantalla), (QStringList{"Refresco", "Cerveza"}));
    pulsar(pantalla, "5");
    EXPECT_EQ(productos(pantalla), QStringList{"Arrachera"}) << "the cancelled flan is not on the account";
    // What a person sees: the one column across the grid, under its header.
    const Grid* datos = pantalla.sprDatos;
    EXPECT_EQ(datos->text(1, 0), "Productos");
    EXPECT_FALSE(datos->isColHidden(1));
    // The product column must span the whole visible width and be wider than 3000.
    EXPECT_EQ(datos->colWidth(1), datos->viewWidth());
    EXPECT_GT(datos->colWidth(1), 3000);

    pantalla.cmdVer->click();
    // The calls the order screen receives, in order, when Ver Cuenta opens the account on view
    // (5).
    EXPECT_EQ(comanda_.pedidos, (QStringList{"IDComanda 1002", "Control 2", "DatosEmpleado", "NumCuenta 5",
                                             "MostrarProductosComandaActual", "mostrar", "HabilitarOtrasCuentas"}));
    EXPECT_EQ(forms::loaded<frmSelCuenta>(), nullptr);
    // Opening an account is journaled once, with the employee and the table and account seen.
    EXPECT_EQ(filas("SELECT ID_Empleado, Texto FROM Bitacora"), QStringList{"1\tVer mesa 8 cuenta 5"});
}

TEST_F(SelCuenta, AFailingOrderScreenKeepsTheChooserToTryAgain)
{
    // DatosEmpleado is set to fail once: the first Ver click yields one message, keeps the
    // chooser, shows nothing and journals nothing; the second click goes through.
    comanda_.fallasDeDatosEmpleado = 1;
    frmSelCuenta& pantalla = chooser();
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdVer->click(); }).size(), 1);
    EXPECT_TRUE(pantalla.isVisible());
    EXPECT_FALSE(comanda_.pedidos.contains("mostrar"));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Bitacora"), QStringList{"0"});
    pantalla.cmdVer->click();
    EXPECT_TRUE(comanda_.pedidos.contains("mostrar"));
}

TEST_F(SelCuenta, MergingNeedsPermission62AndAnAnsweredQuestion)
{
    kalvo.MnIDEmpleado = 2;
    // Juan (2) lacks permission 62, so the merge button is disabled.
    EXPECT_FALSE(chooser().cmdUnir->isEnabled());
    // Unloads so the next chooser is built for Ana rather than reusing Juan's.
    forms::unload<frmSelCuenta>();

    kalvo.MnIDEmpleado = 1;
    frmSelCuenta& pantalla = chooser();
    ASSERT_TRUE(pantalla.cmdUnir->isEnabled());
    const QStringList antes = estado();

    // The account on view again: no question, the merge is abandoned.
    pantalla.cmdUnir->click();
    // lblSel showing means the chooser waits for the second account of a merge.
    EXPECT_TRUE(pantalla.lblSel->isVisible());
    pulsar(pantalla, "1");
    EXPECT_FALSE(pantalla.lblSel->isVisible());

    // "No": nothing written, the account pressed is on view and is the one Ver Cuenta opens.
    pantalla.cmdUnir->click();
    QStringList preguntas;
    // Answers the next question with "No" and records its text in preguntas.
    responderMensaje(preguntas, "No");
    pulsar(pantalla, "2");
    EXPECT_EQ(preguntas, QStringList{"¿Unir cuentas 1 y 2?"});
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(productos(pantalla), (QStringList{"Refresco", "Cerveza"}));
    EXPECT_FALSE(pantalla.lblSel->isVisible());
    pantalla.cmdVer->click();
    EXPECT_TRUE(comanda_.pedidos.contains("NumCuenta 2"));
}

TEST_F(SelCuenta, AMergeMovesPaymentsAndEveryLineDeletesTheOtherAccountAndTotalsTheKeptOne)
{
    const struct {
        bool pagada1, pagada2;
        const char* pagada;
    } casos[] = {{true, true, "true"}, {true, false, "false"}, {false, true, "false"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(caso.pagada1).arg(caso.pagada2).toStdString());
        ejecutar(QString("UPDATE Cuenta SET Pagada=%1 WHERE ID_Comanda=1002 AND Num_Cuenta=1").arg(caso.pagada1));
        ejecutar(QString("UPDATE Cuenta SET Pagada=%1 WHERE ID_Comanda=1002 AND Num_Cuenta=2").arg(caso.pagada2));
        frmSelCuenta& pantalla = chooser();
        pantalla.cmdUnir->click();
        // Answers the confirmation that the press of account 2 brings up.
        answerNextModal("Si");
        pulsar(pantalla, "2");

        EXPECT_EQ(filas("SELECT Num_Cuenta, Pagada, Total FROM Cuenta WHERE ID_Comanda=1002"),
                  QStringList{QString("1\t%1\t313.2").arg(caso.pagada)});
        EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, Num_Cuenta FROM ProductosXCuenta WHERE ID_Comanda=1002 "
                        "ORDER BY ID_ProductosXCuenta"),
                  (QStringList{"1\t1", "2\t1", "3\t1", "4\t1"}));
        EXPECT_EQ(filas("SELECT Num_Cuenta FROM Pago WHERE ID_Comanda=1002"), (QStringList{"1", "1"}));
        // The journal holds only the delete of account 2, while the transaction that made it is
        // closed.
        EXPECT_EQ(filas("SELECT Transaccion FROM Transacciones"),
                  QStringList{"DELETE FROM Cuenta WHERE ID_Comanda=1002 AND Control=2 AND Num_Cuenta=2"});
        EXPECT_FALSE(transaccionAbierta());
        EXPECT_EQ(filas("SELECT COUNT(*) FROM Bitacora"), QStringList{"0"}) << "a merge is not audited";

        // The pressed button is blank; the list still shows the kept account; a blank does nothing.
        EXPECT_EQ(botones(pantalla).value(0).mid(0, 2), (QStringList{"1", ""}));
        EXPECT_EQ(productos(pantalla), QStringList{"Arrachera"});
        pantalla.cmdUnir->click();
        // Pressing the blank button left by the merge ends merge mode without changing the account
        // on view.
        pantalla.sprCuentas->findChildren<QPushButton*>().value(1)->click();
        EXPECT_FALSE(pantalla.lblSel->isVisible());
        EXPECT_EQ(productos(pantalla), QStringList{"Arrachera"});

        Unload(&pantalla);
        // Rebuilds the branch and table 8, since every case merges the two accounts.
        nuevaSucursal();
        mesa8();
    }
}

TEST_F(SelCuenta, AMergeThatFailsAtAnyStepKeepsBothAccountsAsTheyWereAndSaysSoOnce)
{
    const struct {
        const char* paso;
        // falla is either a trigger clause that makes that statement fail, or, when null, account
        // 2 is deleted after the chooser is up, so its button remains while the row is gone.
        const char* falla;  // the statement refused, or a SQL run once the chooser is up
    } casos[] = {
        {"payments", "BEFORE UPDATE ON Pago"},
        {"lines", "BEFORE UPDATE ON ProductosXCuenta"},
        {"paid flag", "BEFORE UPDATE OF Pagada ON Cuenta"},
        {"delete", "BEFORE DELETE ON Cuenta"},
        {"journal", "BEFORE INSERT ON Transacciones"},
        {"total", "BEFORE UPDATE OF Total ON Cuenta"},
        {"the other account is gone", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.paso);
        frmSelCuenta& pantalla = chooser();
        QStringList antes;
        if (caso.falla) {
            fallarCuando(caso.falla);
            // Snapshot taken after the failure is set up, so only the merge's own effects could
            // make a difference.
            antes = estado();
        } else {
            ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=1002 AND Num_Cuenta=2");
            antes = estado();
        }
        pantalla.cmdUnir->click();
        answerNextModal("Si");
        QStringList mensajes;
        // Registered after the "Si" answer, so it collects the single message that follows the
        // confirmation.
        responderMensaje(mensajes);  // one, and only one, once rolled back
        pulsar(pantalla, "2");
        // Both queued answers, the confirmation and the message, must have been used.
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(mensajes.size(), 1);
        if (!caso.falla) {
            EXPECT_EQ(mensajes.value(0), "No se encontró la cuenta 2!");
        }
        EXPECT_EQ(estado(), antes);
        EXPECT_FALSE(transaccionAbierta());
        // Both buttons remain because nothing was merged.
        EXPECT_EQ(botones(pantalla).value(0).mid(0, 2), (QStringList{"1", "2"}));

        Unload(&pantalla);
        nuevaSucursal();
        mesa8();
    }
}

// What another terminal did to the order just before the merge begins its
// transaction: a closed or held order is refused whole and says why; a
// payment recorded meanwhile moves with its account.
TEST_F(SelCuenta, AMergeOfAnOrderClosedOrHeldMeanwhileIsRefusedWholeAPaymentMovesWithItsAccount)
{
    const struct {
        const char* caso;
        const char* otra;
        QStringList mensajes;
    } casos[] = {
        {"the cashier closed it", "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1002",
         {"La Mesa ya fue cerrada!"}},
        {"another waiter holds it", "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1002",
         {"Mesa en uso por Juan Pérez Soto"}},
        {"account 2 paid", "INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago) VALUES (1002, 2, 2, 63.2)",
         {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        frmSelCuenta& pantalla = chooser();
        const QStringList antes = estado();
        pantalla.cmdUnir->click();
        OtraTerminal otra;
        // The other terminal's statement runs at the merge's BEGIN, as the comment above
        // describes, and must succeed.
        otra.entre("BEGIN", [&] { ASSERT_TRUE(otra.ejecutar(caso.otra)); });
        answerNextModal("Si");
        // Expects exactly as many messages as the case lists; the payment case expects none.
        const QStringList mensajes = mensajesAceptados(int(caso.mensajes.size()), [&] { pulsar(pantalla, "2"); });
        EXPECT_TRUE(otra.pasoDado());
        EXPECT_EQ(mensajes, caso.mensajes);
        EXPECT_FALSE(transaccionAbierta());
        if (caso.mensajes.isEmpty()) {
            // Read through the other connection: payments of 100, 50 and 63.2 all end on account
            // 1, 213.2 in all.
            EXPECT_EQ(otra.filas("SELECT Num_Cuenta, SUM(Monto_Pago) FROM Pago WHERE ID_Comanda=1002 GROUP BY "
                                 "Num_Cuenta"),
                      QStringList{"1\t213.2"});
            EXPECT_EQ(botones(pantalla).value(0).mid(0, 2), (QStringList{"1", ""}));
        } else {
            // A refused merge leaves everything as it was before the attempt.
            EXPECT_EQ(estado(), antes);
            EXPECT_EQ(botones(pantalla).value(0).mid(0, 2), (QStringList{"1", "2"}));
        }
        Unload(&pantalla);
        nuevaSucursal();
        mesa8();
    }
}
