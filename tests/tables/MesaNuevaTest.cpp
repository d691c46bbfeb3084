// The new-table dialog on the demo branch (open tables 5, 8, 12, 13 and 14,
// folios 1001 to 1005; table 12 belongs to Luis Gómez Ortiz). Juan (2) opens
// tables on terminal 1; the order screen is a stand-in.

#include "tests/core/BaseSucursal.h"
#include "tests/core/Shots.h"
#include "tests/core/ComandaDePrueba.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "core/frmTecladoNumerico.h"
#include "tables/PedirHuespedes.h"
#include "tables/frmMesaNueva.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>

// Fixture for the new-table dialog: employee 2 on terminal 1, with the order screen's requests
// recorded in comanda_.
class MesaNueva : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        ConfigurarPantalla(nullptr);
        // Terminal 1 is the Control value the tests expect on the new order, and employee 2 its
        // ID_Empleado.
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 2;
        // The order screen that the dialog hands the new order to is comanda_, so its pedidos list
        // shows each call made.
        pantallas::comanda.registrar([this]() -> PantallaComanda& { return comanda_; });
    }

    // Shows a fresh dialog modally, as "Abrir mesa" does, and runs `pasos` on it once it is up.
    static void abrir(const std::function<void(frmMesaNueva&)>& pasos)
    {
        // Unloading first makes each call start from a new dialog, with no number or option left
        // from the last one.
        forms::unload<frmMesaNueva>();
        frmMesaNueva& dialogo = forms::get<frmMesaNueva>();
        // The steps are queued to run when the next modal appears, which is the dialog exec shows.
        // The dialog is captured by reference and the steps by copy.
        answerNextModal([&dialogo, pasos](QWidget*) { pasos(dialogo); });
        // exec blocks until the queued steps have closed the dialog.
        dialogo.exec();
    }

    // Presses the keypad's keys for each character: a digit, "B" for "Borrar", "<" for "<---".
    static void teclear(frmMesaNueva& dialogo, const QString& teclas)
    {
        // Each character maps to a keypad index: 'B' to 10, '<' to 11 and a digit to itself.
        // "123<4B56" presses 1, 2, 3, 11, 4, 10, 5, 6.
        for (const QChar tecla : teclas)
            dialogo.cmdDigito[tecla == 'B' ? 10 : tecla == '<' ? 11 : tecla.digitValue()]->click();
    }

    // Answers the guest prompt with `huespedes` typed, or cancels it.
    static void contestarHuespedes(const QString& huespedes, bool cancelar = false)
    {
        // Queues an answer for the next modal, which must be the numeric keypad titled "Número de
        // Huéspedes" without its cmdDesc button.
        answerNextModal([huespedes, cancelar](QWidget* modal) {
            auto* teclado = qobject_cast<frmTecladoNumerico*>(modal);
            ASSERT_NE(teclado, nullptr);
            EXPECT_EQ(teclado->lblTituloForma->text(), "Número de Huéspedes");
            EXPECT_FALSE(teclado->cmdDesc->isVisible());
            for (const QChar digito : huespedes)
                teclado->cmdDigito[digito.digitValue()]->click();
            (cancelar ? teclado->cmdCancelar : teclado->cmdAceptar)->click();
        });
    }

    // The text goes through the clipboard and paste() into the box, the same path as Paste on the
    // box's own menu, so the box filters it like a paste.
    static void pegar(QLineEdit* caja, const QString& texto)
    {
        QApplication::clipboard()->setText(texto);
        caja->paste();
    }

    // Counts the open orders and returns the count as text, for comparing with strings such as
    // "7".
    static QString abiertas() { return ObtenerCampo("COUNT(*)", "Comanda", "Abierta=1").toString(); }
    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    ComandaDePrueba comanda_;
};

TEST_F(MesaNueva, OpensTheOrderOfTheKindChosenAndHandsItToTheOrderScreen)
{
    const struct {
        const char* caso;
        const char* preparar;
        const char* opcion;
        QString teclas;
        const char* huespedes;  // typed on the guest prompt; null: no prompt
        bool cancelaHuespedes;
        qint16 mesa;
        qint16 guardados;
        // Calls the order screen is expected to get for the customer, placed between setTipo and
        // mostrar.
        QStringList cliente;  // what the order screen is asked for the customer
    } casos[] = {
        {"dining room with its guests", "", "OptNormal", "20", "4", false, 20, 4, {}},
        {"guest prompt cancelled", "", "OptNormal", "20", "4", true, 20, 0, {}},
        {"dining room 0 takes the next number", "", "OptNormal", "0", "", false, 15, 0, {}},
        {"a number typed for take-away is not used", "", "optBar", "12", nullptr, false, 15, 0, {}},
        {"take-away with nothing open", "UPDATE Comanda SET Abierta=0", "optBar", "", nullptr, false, 1000, 0, {}},
        {"delivery asks for the customer", "", "optSinMesa", "", nullptr, false, 15, 0,
         {"getCliente 0", "DatosCliente"}},
    };
    // Cases: table 20 saves 4 guests, or 0 when the prompt is cancelled. Table 0 and take-away get
    // 15, one above the demo's highest open table 14. Take-away with nothing open gets 1000.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from a fresh branch, so folio 1006 is the new one in every case.
        nuevaSucursal();
        if (*caso.preparar)
            ejecutar(caso.preparar);
        comanda_.pedidos.clear();
        // MsMesa is cleared so the check below sees only what this case typed.
        kalvo.MsMesa.clear();
        abrir([&caso](frmMesaNueva& dialogo) {
            teclear(dialogo, caso.teclas);
            dialogo.findChild<QPushButton*>(caso.opcion)->click();
            if (caso.huespedes)
                contestarHuespedes(caso.huespedes, caso.cancelaHuespedes);
            dialogo.cmdAceptar->click();
        });
        // Zero answers left means every queued modal appeared, so a case that expects the guest
        // prompt fails if none came.
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(frmMesaNueva::MnMesa, caso.mesa);
        EXPECT_FALSE(frmMesaNueva::Cancelado());
        EXPECT_EQ(forms::loaded<frmMesaNueva>(), nullptr) << "it unloads itself";
        // MsMesa keeps the keys typed even when the number is not used, as with "12" for
        // take-away.
        EXPECT_EQ(kalvo.MsMesa, caso.teclas);

        // Sorted by folio from highest to lowest, so the first row read is the order just made.
        const auto orden = MoConexion().query("SELECT ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, "
                                              "CantHuespedes FROM Comanda ORDER BY ID_Comanda DESC");
        ASSERT_FALSE(orden->eof());
        const qint32 folio = orden->field(0).toInt();
        EXPECT_EQ(folio, 1006);
        EXPECT_EQ(orden->field("Control").toInt(), 1);
        EXPECT_EQ(orden->field("Num_Mesa").toInt(), caso.mesa);
        // The Tipo letter depends on the option: optBar gives "B", optSinMesa gives "O" and any
        // other gives "N".
        const QString tipo = QString(caso.opcion) == "optBar" ? "B" : QString(caso.opcion) == "optSinMesa" ? "O" : "N";
        EXPECT_EQ(orden->field("Tipo").toString(), tipo);
        EXPECT_EQ(orden->field("ID_Empleado").toInt(), 2);
        EXPECT_EQ(orden->field("EnUsoPor").toInt(), 0) << "a new order carries no lock";
        EXPECT_EQ(orden->field("CantHuespedes").toInt(), caso.guardados);
        // The order screen gets folio, control, account 1 and type, then any customer requests,
        // then mostrar, in that order.
        EXPECT_EQ(comanda_.pedidos, QStringList({"IDComanda 1006", "Control 1", "NumCuenta 1", "setTipo " + tipo})
                                        + caso.cliente + QStringList{"mostrar"});
    }
    // Over all the cases, the log must hold the dialog's Load and Unload entries.
    EXPECT_TRUE(bitacora().contains("frmMesaNueva.Load"));
    EXPECT_TRUE(bitacora().contains("frmMesaNueva.Unload"));
}

TEST_F(MesaNueva, RefusesADiningRoomTableWithoutNumberOrAlreadyOpenAndStaysOpen)
{
    const struct {
        QString teclas;
        QString mensaje;
    } casos[] = {
        {"", "No se indico el número de mesa"},
        {"12", "La mesa 12 está abierta por Luis Gómez Ortiz"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje.toStdString());
        // The dialog is left by Cancelar at the end of the steps, so exec returns and the next
        // case opens a fresh one.
        abrir([&caso](frmMesaNueva& dialogo) {
            teclear(dialogo, caso.teclas);
            // Exactly one message is accepted, and its text must match the case.
            EXPECT_EQ(mensajesAceptados(1, [&] { dialogo.cmdAceptar->click(); }), QStringList{caso.mensaje});
            EXPECT_TRUE(dialogo.isVisible());
            // After a refusal the box is emptied and both buttons stay usable, so the number can
            // be typed again.
            EXPECT_TRUE(dialogo.txtMesa->text().isEmpty());
            EXPECT_TRUE(dialogo.cmdAceptar->isEnabled());
            EXPECT_TRUE(dialogo.cmdCancelar->isEnabled());
            saveShot(&dialogo, "frmMesaNueva");
            dialogo.cmdCancelar->click();
        });
        // The demo's seven open orders are unchanged, so no order was opened.
        EXPECT_EQ(abiertas(), "7");
        EXPECT_TRUE(comanda_.pedidos.isEmpty());
    }
}

TEST_F(MesaNueva, CancelarOpensNothing)
{
    // MnMesa is set beforehand, so the check can show that Cancelar resets it to -1.
    frmMesaNueva::MnMesa = 8;
    abrir([](frmMesaNueva& dialogo) {
        teclear(dialogo, "3");
        dialogo.cmdCancelar->click();
    });
    EXPECT_EQ(frmMesaNueva::MnMesa, -1);
    EXPECT_TRUE(frmMesaNueva::Cancelado());
    // On Cancelar the dialog stays loaded; only Aceptar unloads it itself.
    EXPECT_NE(forms::loaded<frmMesaNueva>(), nullptr) << "the caller unloads it";

    // Closed from outside, it answers as Cancelar.
    frmMesaNueva::MnMesa = 8;
    // Closing the window without a button must leave the same result as Cancelar.
    abrir([](frmMesaNueva& dialogo) { dialogo.close(); });
    EXPECT_EQ(frmMesaNueva::MnMesa, -1);
    EXPECT_EQ(abiertas(), "7");
    EXPECT_TRUE(comanda_.pedidos.isEmpty());
}

TEST_F(MesaNueva, TheNumberTakesFourDigitsFromTheKeypadOrTheKeyboard)
{
    const struct {
        const char* caso;
        std::function<void(frmMesaNueva&)> pasos;
        QString numero;
    } casos[] = {
        {"a fifth digit is dropped", [](frmMesaNueva& d) { teclear(d, "12345"); }, "1234"},
        {"<--- on nothing", [](frmMesaNueva& d) { teclear(d, "<"); }, ""},
        {"<--- and Borrar", [](frmMesaNueva& d) { teclear(d, "123<4B56"); }, "56"},
        {"keyboard digits; letters change nothing",
         [](frmMesaNueva& d) { QTest::keyClicks(d.txtMesa, "7a8"); }, "78"},
        {"keyboard Backspace and Delete",
         [](frmMesaNueva& d) {
             QTest::keyClicks(d.txtMesa, "123");
             QTest::keyClick(d.txtMesa, Qt::Key_Backspace);
             QTest::keyClick(d.txtMesa, Qt::Key_Delete);
             QTest::keyClicks(d.txtMesa, "9");
         },
         "9"},
        // Pasted from the box's own menu: only what the keys could type.
        {"a pasted negative number", [](frmMesaNueva& d) { pegar(d.txtMesa, "-5"); }, ""},
        {"pasted letters", [](frmMesaNueva& d) { pegar(d.txtMesa, "abc"); }, ""},
        {"a pasted exponent", [](frmMesaNueva& d) { pegar(d.txtMesa, "1e3"); }, ""},
        {"pasted digits", [](frmMesaNueva& d) { pegar(d.txtMesa, "42"); }, "42"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        abrir([&caso](frmMesaNueva& dialogo) {
            // The dialog must be active and the box focused, or keyboard clicks and pastes would
            // not reach txtMesa.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
            ASSERT_EQ(QApplication::focusWidget(), dialogo.txtMesa);
            caso.pasos(dialogo);
            EXPECT_EQ(dialogo.txtMesa->text(), caso.numero);
            // Escape leaves the dialog, and the check after exec sees it as cancelled.
            QTest::keyClick(dialogo.txtMesa, Qt::Key_Escape);
        });
        EXPECT_TRUE(frmMesaNueva::Cancelado());
    }
}

TEST_F(MesaNueva, EnterIsAceptar)
{
    abrir([](frmMesaNueva& dialogo) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        dialogo.optBar->click();
        // Return in the box acts as Aceptar: take-away opens table 15, and the open orders go from
        // 7 to 8.
        QTest::keyClick(dialogo.txtMesa, Qt::Key_Return);
    });
    EXPECT_EQ(frmMesaNueva::MnMesa, 15);
    EXPECT_EQ(abiertas(), "8");
}

TEST_F(MesaNueva, AnOrderThatCannotBeOpenedIsReportedAndTheDialogStays)
{
    // The next folio's first account exists already: Abrir_Mesa fails as a whole.
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1006, 1, 1)");
    abrir([](frmMesaNueva& dialogo) {
        dialogo.optBar->click();
        // One message is shown when the opening fails.
        EXPECT_EQ(mensajesAceptados(1, [&] { dialogo.cmdAceptar->click(); }).size(), 1);
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_TRUE(dialogo.cmdAceptar->isEnabled());
        // The inactivity timer is turned back on, since the dialog stays open and waits for input
        // again.
        EXPECT_TRUE(dialogo.UsrInactividad->Enabled());
        dialogo.cmdCancelar->click();
    });
    // Nothing is left behind: the count stays 7 and the order screen gets no request.
    EXPECT_EQ(abiertas(), "7");
    EXPECT_TRUE(comanda_.pedidos.isEmpty());
}

TEST_F(MesaNueva, GuestsArePromptedOnTheWholeNumberKeypad)
{
    const struct {
        const char* teclas;
        bool cancelar;
        qint16 huespedes;
    } casos[] = {{"6", false, 6}, {"", false, 0}, {"6", true, 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.teclas);
        contestarHuespedes(caso.teclas, caso.cancelar);
        EXPECT_EQ(PedirHuespedes().value_or(0), caso.huespedes);
        // The keypad is unloaded after each prompt, whichever way it ended.
        EXPECT_EQ(forms::loaded<frmTecladoNumerico>(), nullptr);
    }
}
