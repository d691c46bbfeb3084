/*
 * Drives the access screen frmAcceso through the AccesoDePrueba fixture to check employee sign-in.
 * Cards can arrive from the reader or as typed wedge lines, and keys are typed on the on-screen
 * keyboard. Each test checks the screen's visibility, the requests reaching the tables or order
 * screen, the log written through bitacora, and rows read back from the database. Refusals and
 * failures are covered, along with putting back a terminal already written, quick service opening
 * a new table, and the supervisor login shortcut. Loops reset the database rows they depend on and
 * sign out or unload the screen between cases.
 */
#include "AccesoDePrueba.h"

#include "core/AperturaComanda.h"
#include "engine/sqlite/SqliteConnection.h"

#include <QApplication>
#include "staff/SalirSistema.h"

using Firma = AccesoDePrueba;

TEST_F(Firma, AReaderSwipeAndAWedgeSwipeSignTheSameEmployeeIn)
{
    // The same card arrives four ways. The reader passes both tracks at once. The wedge cases type
    // them as keystrokes: track one after a percent sign and track two after an ñ, each line
    // closed by an underscore.
    const QList<std::pair<const char*, std::function<void(frmAcceso&)>>> entradas{
        {"reader", [this](frmAcceso&) { ASSERT_TRUE(lector_->swipe(pista1(), kPista2)); }},
        {"wedge, two lines",
         [](frmAcceso& pantalla) {
             teclear(pantalla, "%" + pista1().toLower() + "_");
             // The first track typed in lower case is still taken; the screen waits with it until
             // the second line comes.
             EXPECT_TRUE(pantalla.isVisible()) << "the first line waits for the second";
             teclear(pantalla, QStringLiteral("ñ") + kPista2 + "_");
         }},
        {"wedge, one line", [](frmAcceso& pantalla) { teclear(pantalla, "%" + pista1() + QStringLiteral("_ñ") + kPista2 + "_"); }},
        {"a pending line dropped by a new swipe",
         [](frmAcceso& pantalla) {
             // This line has no closing underscore, and the next percent sign starts a new swipe
             // that discards it.
             teclear(pantalla, QStringLiteral("%BASURA"));
             teclear(pantalla, "%" + pista1() + "_");
             teclear(pantalla, QStringLiteral("ñ") + kPista2 + "_");
         }},
    };
    int firmas = 0;
    for (const auto& [caso, entrada] : entradas) {
        SCOPED_TRACE(caso);
        // Order 1004 is marked as in use by employee 2 before each case, so each sign-in must free
        // it again.
        ASSERT_TRUE(ActualizarTabla("Comanda", "EnUsoPor=2", "ID_Comanda=1004"));
        mesas_.pedidos.clear();
        frmAcceso& pantalla = acceso();
        entrada(pantalla);
        EXPECT_EQ(kalvo.MnIDEmpleado, 2);
        EXPECT_EQ(kalvo.MsNombreEmpleado, "Juan Pérez Soto");
        EXPECT_EQ(kalvo.MsUsuario, "JPEREZ");
        EXPECT_FALSE(pantalla.isVisible());
        EXPECT_TRUE(pantalla.tmrMoverLogo->isActive()) << "the watch runs while the screen is hidden";
        EXPECT_EQ(mesas_.pedidos, QStringList{"mostrar"});
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 1);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1004"), 0) << "sign-in frees his orders";
        // The log keeps growing across cases, so the expected count rises by one per sign-in.
        EXPECT_EQ(bitacora().filter("Entrando al sistema").size(), ++firmas);
        // Signing out and unloading gives the next case nobody signed in and a freshly built
        // screen.
        SalirSistema(nullptr, false);
        forms::unload<frmAcceso>();
    }
}

TEST_F(Firma, RefusalsLeaveTheScreenUpAndWriteNothing)
{
    // Employee 4 is on terminal 2 in the fixture data, and his order 1001 must survive every
    // refusal.
    ASSERT_TRUE(ActualizarTabla("Comanda", "EnUsoPor=4", "ID_Comanda=1001"));
    // A sentinel in the key field: it selects cancelling the keyboard instead of typing a key.
    const QString noCancelado = QStringLiteral("(cancelado)");
    const struct {
        const char* caso;
        QString clave;        // typed on the keyboard, or noCancelado
        QStringList lineas;   // typed by a wedge reader otherwise
        bool fichar;
        QString mensaje;
    } casos[] = {
        {"unknown key", "9999", {}, false, "Tarjeta inválida"},
        {"cancelled keyboard", noCancelado, {}, false, "Tarjeta inválida"},
        {"card that fails its check", {}, {"%" + QString(32, 'A') + "_Ñ" + kPista2 + "_"}, false, "Tarjeta inválida"},
        {"two lines without a swipe's marks", {}, {"abc", "def"}, false, "Tarjeta inválida"},
        {"signed in on another terminal", "4444", {}, false, "Está firmado en la terminal MESERO 2"},
        {"not clocked in, no departments", "1111", {}, true, "No tiene departamentos asignados!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Function 15 is set only for the last case, where it leads to the departments check and
        // its message.
        kalvo.MbFunciones[15] = caso.fichar;
        frmAcceso& pantalla = acceso();
        // The UPDATE lines already logged form a baseline, so a refusal is shown to write nothing.
        const int escritas = bitacora().filter("UPDATE").size();
        QStringList mensajes;
        // Keyboard cases queue the keyboard's answer and the message box's answer first; the
        // double click then opens the keyboard.
        if (caso.lineas.isEmpty()) {
            if (caso.clave == noCancelado)
                answerNextModal("cmdCancelar");
            else
                teclearEnElTeclado(caso.clave);
            responderMensaje(mensajes, "Aceptar");
            QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40));
        } else {
            // The refusal box appears while a wedge line is typed, so its answer is queued before
            // typing.
            responderMensaje(mensajes, "Aceptar");
            for (const QString& linea : caso.lineas)
                teclear(pantalla, linea);
        }
        EXPECT_EQ(mensajes, QStringList{caso.mensaje});
        EXPECT_TRUE(pantalla.isVisible());
        EXPECT_TRUE(pantalla.txtPassword->text().isEmpty());
        EXPECT_TRUE(pantalla.tmrMoverLogo->isActive());
        EXPECT_FALSE(pantalla.lblIngresando->isVisible());
        EXPECT_TRUE(mesas_.pedidos.isEmpty());
        EXPECT_TRUE(bitacora().filter("Entrando al sistema").isEmpty());
        EXPECT_EQ(bitacora().filter("UPDATE").size(), escritas) << "nothing written";
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=4"), 2);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1001"), 4);
        // Nobody may end up on terminal 1 after a refusal.
        EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Empleado", "ID_Terminal=1"), 0);
    }
}

TEST_F(Firma, AnEmployeeSignedInOnThisTerminalSignsInAgain)
{
    // Employee 2 already on this terminal is not a conflict, unlike another terminal in the
    // refusal cases.
    ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=1", "ID_Empleado=2"));
    frmAcceso& pantalla = acceso();
    teclearClave(pantalla, "2222");
    EXPECT_EQ(mesas_.pedidos, QStringList{"mostrar"});
    EXPECT_FALSE(pantalla.isVisible());
    EXPECT_EQ(bitacora().filter("Entrando al sistema").size(), 1);
}

TEST_F(Firma, ASignInThatFailsAfterWritingTheTerminalPutsBackWhatItFound)
{
    // The cast reaches the SQLite connection's executeScript, which the test uses to drop and
    // rebuild the view.
    auto& sqlite = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    // The view's SQL is saved from sqlite_schema so it can be recreated right after the failed
    // attempt. This keeps the next iteration and later tests working.
    const QString vista = ObtenerCampo("sql", "sqlite_schema", "name='Vw_Permisos'").toString();
    // Hallada is the terminal value the sign-in finds before writing its own.
    for (const int hallada : {0, 7}) {  // none, or a terminal the branch no longer has
        SCOPED_TRACE(hallada);
        ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=" + QString::number(hallada), "ID_Empleado=2"));
        sqlite.executeScript("DROP VIEW Vw_Permisos");  // the permissions cannot be read
        frmAcceso& pantalla = acceso();
        teclearClave(pantalla, "2222");
        sqlite.executeScript(vista);
        EXPECT_TRUE(pantalla.isVisible());
        EXPECT_TRUE(mesas_.pedidos.isEmpty());
        EXPECT_TRUE(bitacora().filter("Entrando al sistema").isEmpty());
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), hallada);
        // The restoring UPDATE carries AND ID_Terminal=1, so it only undoes a value this terminal
        // wrote.
        EXPECT_TRUE(bitacora().contains(
            QString("UPDATE Empleado SET ID_Terminal=%1 WHERE ID_Empleado=2 AND ID_Terminal=1").arg(hallada)));
    }
}

TEST_F(Firma, OneNotClockedInWithDepartmentsIsSentToTheClockInScreenAndSignsInLater)
{
    // With function 15 set, employee 2, who has departments, is sent to the clock-in screen
    // instead of being refused.
    kalvo.MbFunciones[15] = true;
    frmAcceso& pantalla = acceso();
    const int escritas = bitacora().filter("UPDATE").size();
    teclearEnElTeclado("2222");
    // The queued answer checks which dialog opened and cancels it.
    answerNextModal([](QWidget* reloj) {
        EXPECT_EQ(reloj->objectName(), "FrmFirmarEntrada");
        pressButton(reloj, "Cancelar");
    });
    QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(pantalla.isVisible());
    EXPECT_TRUE(pantalla.tmrMoverLogo->isActive());
    EXPECT_TRUE(mesas_.pedidos.isEmpty());
    EXPECT_EQ(bitacora().filter("UPDATE").size(), escritas) << "nothing written by the sign-in";
    // Cancelling the clock-in leaves his terminal at 0.
    EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 0);
}

TEST_F(Firma, WithoutItsDatabaseTheScreenSaysSoAndTakesNoCredential)
{
    // With no connection the screen is fetched and shown directly.
    kalvo.MbConectado = false;
    frmAcceso& pantalla = forms::get<frmAcceso>();
    pantalla.mostrar();
    EXPECT_TRUE(pantalla.lblDesconectada->isVisible());
    EXPECT_EQ(pantalla.lblDesconectada->text(), "ESTA TERMINAL NO SE ENCUENTRA ACTIVA");
    teclear(pantalla, "%" + pista1() + QStringLiteral("_ñ") + kPista2 + "_");
    QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(kalvo.MnIDEmpleado, 0);
    EXPECT_TRUE(pantalla.isVisible());
    // No modal is left up: neither the swipe nor the double click opened anything.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Firma, QuickServiceOpensTheEmployeesNextTableOnTheOrderScreen)
{
    const struct {
        const char* caso;
        QStringList preparar;
        qint16 mesa;
    } casos[] = {
        {"no open table of her own", {"UPDATE Comanda SET ID_Empleado=2 WHERE ID_Empleado=3"}, kMesaSinAbiertas},
        {"her highest 1004, another waiter's 2000",
         {"UPDATE Comanda SET ID_Empleado=3, Num_Mesa=1004 WHERE ID_Comanda=1001",
          "UPDATE Comanda SET Num_Mesa=2000 WHERE ID_Comanda=1002"},
         1005},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Statements run in case order on one database, so the second case starts from the first
        // one's changes.
        for (const QString& sentencia : caso.preparar)
            ASSERT_TRUE(EjecutarSQL(sentencia));
        comanda_.pedidos.clear();
        frmAcceso& pantalla = acceso();
        // The new order is expected to take the next ID after the highest one present.
        const qint32 anterior = static_cast<qint32>(NumeroDeCampo("MAX(ID_Comanda)", "Comanda", ""));
        QStringList pregunta;
        teclearEnElTeclado("3333");
        responderMensaje(pregunta, "Si");
        QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40));
        EXPECT_EQ(pregunta, QStringList{"Desea Abrir nueva mesa ?"});
        const qint32 folio = anterior + 1;
        // Worked example: her highest open table is 1004, so the new one is 1005; another waiter's
        // 2000 is not counted.
        EXPECT_EQ(NumeroDeCampo("Num_Mesa", "Comanda", "ID_Comanda=" + QString::number(folio)), caso.mesa);
        EXPECT_EQ(ObtenerCampo("Tipo", "Comanda", "ID_Comanda=" + QString::number(folio)), QVariant("O"));
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=" + QString::number(folio)), 0);
        // The order screen receives these requests in this order: the account, order ID, control
        // and type, then the loads and the display.
        EXPECT_EQ(comanda_.pedidos,
                  (QStringList{"NumCuenta 1", "IDComanda " + QString::number(folio), "Control 1", "Tipo O",
                               "DatosEmpleado", "DatosCliente", "MostrarProductosComandaActual", "mostrar"}));
        EXPECT_EQ(kalvo.MsMesa, QString::number(caso.mesa));
        EXPECT_TRUE(mesas_.pedidos.isEmpty());
        EXPECT_FALSE(pantalla.isVisible());
        SalirSistema(nullptr, false);
    }
    // Each of the two cases is expected to unload the customers once.
    EXPECT_EQ(clientesDescargados_, 2);
}

// The new order's header cannot be read: told once, and the employee gets in
// on the order all the same, so that it is not left open with nobody on it.
TEST_F(Firma, QuickServiceWhoseOrderCannotBeReadSignsInOnItAllTheSame)
{
    // Exactly one DatosEmpleado request fails, and it yields the message below.
    comanda_.fallasDeDatosEmpleado = 1;
    frmAcceso& pantalla = acceso();
    const qint32 folio = static_cast<qint32>(NumeroDeCampo("MAX(ID_Comanda)", "Comanda", "")) + 1;
    QStringList mensajes;
    teclearEnElTeclado("3333");
    responderMensaje(mensajes, "Si");
    responderMensaje(mensajes, "Aceptar");
    QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(mensajes, (QStringList{"Desea Abrir nueva mesa ?", "BDME-2147467259 Sin permisos SQLSTATE "}));
    // From the fifth request on, the sequence is the usual one; the ID request is checked on its
    // own.
    EXPECT_EQ(comanda_.pedidos.mid(4), (QStringList{"DatosEmpleado", "DatosCliente", "MostrarProductosComandaActual",
                                                   "mostrar"}));
    EXPECT_EQ(comanda_.pedidos.value(1), "IDComanda " + QString::number(folio));
    EXPECT_FALSE(pantalla.isVisible());
    EXPECT_EQ(bitacora().filter("Entrando al sistema").size(), 1);
    EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=3"), 1);
    // Counting IDs from the expected folio up shows that exactly one order was opened.
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Comanda", "ID_Comanda>=" + QString::number(folio)), 1) << "one order opened";
}

TEST_F(Firma, DecliningQuickServiceLeadsToTheOpenTables)
{
    frmAcceso& pantalla = acceso();
    // The order count is taken before the sign-in to show that declining opens no order.
    const double comandas = NumeroDeCampo("COUNT(*)", "Comanda", "");
    QStringList pregunta;
    teclearEnElTeclado("3333");
    responderMensaje(pregunta, "No");
    QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Comanda", ""), comandas);
    EXPECT_TRUE(comanda_.pedidos.isEmpty());
    EXPECT_EQ(mesas_.pedidos, QStringList{"mostrar"});
    EXPECT_FALSE(pantalla.isVisible());
}

TEST_F(Firma, TerminalFunction20IsClearedBeforeQuickServiceIsDecided)
{
    // Function 20 is set before a sign-in by employee 2; afterwards it is false and he reaches the
    // tables, not the order screen.
    kalvo.MbFunciones[20] = true;
    frmAcceso& pantalla = acceso();
    teclearClave(pantalla, "2222");
    EXPECT_FALSE(kalvo.MbFunciones[20]);
    EXPECT_TRUE(comanda_.pedidos.isEmpty());
    EXPECT_EQ(mesas_.pedidos, QStringList{"mostrar"});
}

TEST_F(Firma, ANamePartThatIsNullIsJoinedEmpty)
{
    // With the maternal surname NULL it joins as empty text, which leaves the trailing space.
    ASSERT_TRUE(ActualizarTabla("Empleado", "Apellido_Materno=NULL", "ID_Empleado=2"));
    teclearClave(acceso(), "2222");
    EXPECT_EQ(kalvo.MsNombreEmpleado, "Juan Pérez ");
}

TEST_F(Firma, ReaderEventsAreLogged)
{
    acceso();
    lector_->raiseDirectIO(1, 2, "hola");
    // The log line below shows the last argument, 12, as the error.
    lector_->raiseError(111, 0, 2, 12);
    EXPECT_TRUE(bitacora().contains(">>>>>>>>>>>>>>>>>>>>>> TARJETA: hola"));
    EXPECT_TRUE(bitacora().contains(">>>>>>>>>>>>>>>>>>TARJETA ERR:12"));
}

TEST_F(Firma, CtrlAOrTheLogoOpenTheSupervisorLoginOnlyWhileSomeEmployeeHasNoCard)
{
    frmAcceso& pantalla = acceso();
    // The screen must be the active window for Ctrl+A to reach the password field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pantalla));
    const QList<std::pair<const char*, std::function<void()>>> maneras{
        {"Ctrl+A", [&] { QTest::keyClick(pantalla.txtPassword, Qt::Key_A, Qt::ControlModifier); }},
        {"the logo", [&] { QTest::mouseClick(pantalla.PicLogo, Qt::LeftButton); }},
    };
    for (const auto& [manera, abrir] : maneras) {
        SCOPED_TRACE(manera);
        QString abierta;
        // The answer is queued before each attempt and records which dialog opened before
        // cancelling it.
        answerNextModal([&abierta](QWidget* login) {
            abierta = login->objectName();
            pressButton(login, "cmdCancelar");
        });
        abrir();
        EXPECT_EQ(abierta, "FrmLogin");
    }
    // This fills every missing card number, leaving no employee without a card.
    ASSERT_TRUE(EjecutarSQL("UPDATE Empleado SET Num_Tarjeta='T' + Usuario WHERE Num_Tarjeta IS NULL"));
    for (const auto& [manera, abrir] : maneras) {
        SCOPED_TRACE(manera);
        abrir();  // every employee has a card: nothing opens (an unanswered dialog fails the test)
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(Firma, AfterAMessageBoxTheScreenHasTheKeyboardAgain)
{
    const struct {
        const char* caso;
        bool conTeclado;
        std::function<void(frmAcceso&)> rechazar;
    } rechazos[] = {
        {"a wedge swipe refused", false,
         [](frmAcceso& pantalla) {
             teclear(pantalla, "abc");
             teclear(pantalla, "def");
         }},
        {"a typed key refused", true,
         [](frmAcceso& pantalla) { QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40)); }},
    };
    for (const auto& rechazo : rechazos) {
        SCOPED_TRACE(rechazo.caso);
        // Each case gets its own screen and waits until it is active before anything is typed.
        frmAcceso& pantalla = acceso();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pantalla));
        // Only the typed-key case queues a key; the wedge case types its two unmarked lines
        // directly.
        if (rechazo.conTeclado)
            teclearEnElTeclado("9999");
        // Without a window manager the keyboard goes elsewhere when a box closes.
        QWidget otraParte;
        otraParte.show();
        answerNextModal([&otraParte](QWidget* caja) {
            pressButton(caja, "Aceptar");
            // Right after the box is answered, another window takes activation, as the existing
            // comment describes.
            otraParte.activateWindow();
        });
        rechazo.rechazar(pantalla);
        // The screen must take activation back and put focus on the password field once the box
        // closes.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pantalla));
        EXPECT_EQ(QApplication::focusWidget(), pantalla.txtPassword);

        // Ctrl+A, typed where the keyboard now goes, opens the supervisor login.
        QString abierta;
        answerNextModal([&abierta](QWidget* login) {
            abierta = login->objectName();
            pressButton(login, "cmdCancelar");
        });
        // Ctrl+A goes to whatever widget holds focus; it can only open the login if focus returned
        // to the screen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(abierta, "FrmLogin");
    }
}
