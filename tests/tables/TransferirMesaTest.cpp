// The transfer chooser and the table dialog moving an order, on Ana's open
// tables (she may transfer and sees every table).

#include "tests/tables/MesasDePrueba.h"
#include "tests/core/Shots.h"

#include "platform/Settings.h"
#include "staff/frmAcceso.h"
#include "tables/FrmTransferirMesa.h"
#include "tables/FrmTransferirMesero.h"
#include "tables/frmTransferir.h"

#include <functional>

// Tests the transfer chooser and the table-move dialog opened from employee 1's open-tables screen
// on order 1001 (table 5). The helper transferir queues two modal handlers, one for the chooser
// button and one for the dialog it opens, then clicks Transferir. moverMesa narrows that to the
// table dialog, and aceptar picks an option, types digits and accepts a given number of message
// boxes. restoDe1001 snapshots the data a move must not change, and lineasYPagos gives the order a
// line and a payment to check against. The tests cover the chooser's layout and cancel, a
// successful move with its audit row, refused numbers, a failed update followed by a retry, cancel
// from either dialog, and an unload attempt that ends in sign-out.
class TransferirMesa : public MesasDePrueba {
protected:
    // "Transferir" on the row of table `mesa` of Ana's open tables, `boton` on
    // the chooser, then `pasos` on the dialog it opens.
    static void transferir(const QString& mesa, QPushButton* frmTransferir::*boton,
                           const std::function<void(QDialog&)>& pasos)
    {
        frmMesasAbiertas& pantalla = mesasDe(1);
        elegir(pantalla, mesa);
        answerNextModal([boton](QWidget* modal) {
            auto* selector = qobject_cast<frmTransferir*>(modal);
            // ASSERT_NE returns only from this handler, so the click is skipped when the modal is
            // not the chooser.
            ASSERT_NE(selector, nullptr);
            (selector->*boton)->click();
        });
        // The second modal can be either transfer dialog, so it is handed on as a plain QDialog.
        answerNextModal([pasos](QWidget* modal) { pasos(*static_cast<QDialog*>(modal)); });
        pantalla.cmdTransferir->click();
    }

    // Moves table `mesa` with `pasos` on the table dialog.
    static void moverMesa(const QString& mesa, const std::function<void(FrmTransferirMesa&)>& pasos)
    {
        transferir(mesa, &frmTransferir::CmdMesa, [pasos](QDialog& modal) {
            auto* dialogo = qobject_cast<FrmTransferirMesa*>(&modal);
            ASSERT_NE(dialogo, nullptr);
            pasos(*dialogo);
        });
    }

    // Chooses the option named, types on the keypad and presses "Aceptar",
    // accepting the `mensajes` message boxes that follow; gives their texts.
    static QStringList aceptar(FrmTransferirMesa& dialogo, const char* opcion, const QString& numero, int mensajes = 0)
    {
        // The option is found by object name, so `opcion` must match a widget's name in the
        // dialog.
        dialogo.findChild<QPushButton*>(opcion)->click();
        for (const QChar digito : numero)
            dialogo.cmdDigito[digito.digitValue()]->click();
        return mensajesAceptados(mensajes, [&dialogo] { dialogo.cmdAceptar->click(); });
    }

    // What a move must leave alone: the order's other columns, accounts, lines and payments.
    static QStringList restoDe1001()
    {
        // Taken before and after a move; any difference means the move touched more than Num_Mesa
        // and Tipo.
        return filas("SELECT ID_Empleado, EnUsoPor, Abierta, CantHuespedes, Fecha_Cierre, Control FROM Comanda "
                     "WHERE ID_Comanda=1001")
               + filas("SELECT * FROM Cuenta WHERE ID_Comanda=1001") + filas("SELECT * FROM ProductosXCuenta")
               + filas("SELECT * FROM Pago");
    }

    // Adds one line (product 10, price 100) and a payment of 50 on account 1 of order 1001, so
    // restoDe1001 has rows to compare.
    static void lineasYPagos()
    {
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Precio_Neto) VALUES (1, 1001, 1, 1, 10, 100)");
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago) VALUES (1001, 1, 1, 2, 50)");
    }
};

TEST_F(TransferirMesa, TheChooserOffersMesaAndVendedorAndCancelarClosesIt)
{
    frmMesasAbiertas& pantalla = mesasDe(1);
    elegir(pantalla, "5");
    answerNextModal([](QWidget* modal) {
        auto* selector = qobject_cast<frmTransferir*>(modal);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->lblTitulo->text(), "Transferir Mesa");
        EXPECT_EQ(selector->CmdMesa->text(), "Mesa");
        EXPECT_EQ(selector->CmdMesero->text(), "Vendedor");
        // Both the button frame and Cancelar must be centred within 1 pixel of half the chooser's
        // width.
        const int centro = selector->width() / 2;
        EXPECT_NEAR(selector->FraBotones->geometry().center().x(), centro, 1);
        EXPECT_NEAR(selector->cmdCancelar->geometry().center().x(), centro, 1);
        EXPECT_TRUE(selector->UsrInactividad->Enabled());
        // The open-tables screen's inactivity control is off while the chooser is shown and is
        // checked again after Cancelar.
        EXPECT_FALSE(forms::get<frmMesasAbiertas>().UsrInactivo->Enabled()) << "off while the chooser is up";
        saveShot(selector, "frmTransferir");
        selector->cmdCancelar->click();
    });
    pantalla.cmdTransferir->click();
    EXPECT_EQ(forms::loaded<frmTransferir>(), nullptr);
    EXPECT_TRUE(pantalla.UsrInactivo->Enabled());
    EXPECT_TRUE(pantalla.isVisible());
}

TEST_F(TransferirMesa, MovesTheOrderToAFreeNumberAndTypeAndAuditsTheMove)
{
    const struct {
        const char* opcion;
        QString numero;
        QString mesa;
        QString tipo;
    } casos[] = {
        {"OptNormal", "20", "20", "N"},
        {"optBar", "21", "21", "B"},
        {"optSinMesa", "", "-1", "O"},  // an empty number is table -1
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcion);
        nuevaSucursal();
        lineasYPagos();
        // Set to "5" so the check on MsMesa shows the move replaced it with the typed text; with
        // optSinMesa that text is empty, not "-1".
        kalvo.MsMesa = "5";
        // Reset to 0 so the check inside the dialog shows that opening it wrote 1.
        Settings::write("Mandar_Bitacora", "0");
        const QStringList resto = restoDe1001();
        // Lower bound for the audit row's time; the upper bound is read after the move.
        const QDateTime desde = ahora();
        moverMesa("5", [&caso](FrmTransferirMesa& dialogo) {
            EXPECT_TRUE(dialogo.OptNormal->isChecked());
            EXPECT_EQ(Settings::read("Mandar_Bitacora"), "1") << "its terminal link was created";
            saveShot(&dialogo, "FrmTransferirMesa");
            EXPECT_TRUE(aceptar(dialogo, caso.opcion, caso.numero).isEmpty());
        });
        EXPECT_EQ(filas("SELECT Num_Mesa, Tipo FROM Comanda WHERE ID_Comanda=1001"), QStringList{caso.mesa + "\t" + caso.tipo});
        EXPECT_EQ(restoDe1001(), resto);
        EXPECT_EQ(filas("SELECT ID_Empleado, Texto FROM Bitacora"), QStringList{"1\tComanda 1001 transferida a " + caso.mesa});
        const QDateTime anotada = ObtenerCampo("FechaHora", "Bitacora", "").toDateTime();
        EXPECT_TRUE(desde <= anotada && anotada <= ahora()) << anotada.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(kalvo.MsMesa, caso.numero);

        EXPECT_EQ(forms::loaded<FrmTransferirMesa>(), nullptr);
        EXPECT_EQ(forms::loaded<frmTransferir>(), nullptr);
        frmMesasAbiertas& pantalla = forms::get<frmMesasAbiertas>();
        EXPECT_TRUE(pantalla.isVisible());
        // The new number is in column 3 only if the list was read again after the move.
        EXPECT_TRUE(ColumnaDeGrid(pantalla.sprMesas, 3).contains(caso.mesa)) << "the list was read again";
        EXPECT_TRUE(pantalla.UsrInactivo->Enabled());
    }
}

TEST_F(TransferirMesa, AnOccupiedOrMissingNumberIsRefusedAndTheDialogStays)
{
    const struct {
        const char* opcion;
        QString numero;
        QString mensaje;
    } casos[] = {
        {"OptNormal", "8", "La mesa 8 está abierta por María Ruiz Peña"},
        {"optBar", "8", "La Mesa 8 està abierta por María Ruiz Peña"},
        {"optSinMesa", "12", "La Mesa 12 està abierta por Luis Gómez Ortiz"},
        {"OptNormal", "", "No se indico el número de mesa"},
    };
    // One snapshot for all cases, since every refusal must leave Comanda unchanged.
    const QStringList comandas = filas("SELECT * FROM Comanda");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcion);
        moverMesa("5", [&caso](FrmTransferirMesa& dialogo) {
            // Each refusal shows exactly one message box, and the typed number is then cleared
            // while the dialog stays open.
            EXPECT_EQ(aceptar(dialogo, caso.opcion, caso.numero, 1), QStringList{caso.mensaje});
            EXPECT_TRUE(dialogo.isVisible());
            EXPECT_TRUE(dialogo.txtMesa->text().isEmpty());
            dialogo.cmdCancelar->click();
            // After Cancelar the dialog reports itself cancelled and MnMesa is -1.
            EXPECT_EQ(dialogo.MnMesa, -1);
            EXPECT_TRUE(dialogo.Cancelado());
        });
        EXPECT_EQ(filas("SELECT * FROM Comanda"), comandas);
        EXPECT_EQ(ObtenerCampo("COUNT(*)", "Bitacora", "").toInt(), 0);
        EXPECT_EQ(forms::loaded<frmTransferir>(), nullptr);
        EXPECT_EQ(forms::loaded<FrmTransferirMesa>(), nullptr);
    }
}

TEST_F(TransferirMesa, AFailedMoveIsToldAndAnotherNumberCanBeTried)
{
    // Makes the update fail only when Num_Mesa becomes 20, so the first try fails and the retry
    // with 21 goes through.
    fallarCuando("BEFORE UPDATE OF Num_Mesa ON Comanda WHEN NEW.Num_Mesa = 20");
    moverMesa("5", [](FrmTransferirMesa& dialogo) {
        // Two boxes follow the failed move: the database error, then the station's own message.
        const QStringList mensajes = aceptar(dialogo, "OptNormal", "20", 2);
        ASSERT_EQ(mensajes.size(), 2);
        EXPECT_TRUE(mensajes[0].contains("Falla de prueba")) << mensajes[0].toStdString();
        EXPECT_EQ(mensajes[1], "La mesa 5 no pudo ser transferida a 20");
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_TRUE(dialogo.txtMesa->text().isEmpty());
        EXPECT_EQ(ObtenerCampo("COUNT(*)", "Bitacora", "").toInt(), 0) << "no audit row for a failed move";
        EXPECT_TRUE(aceptar(dialogo, "OptNormal", "21").isEmpty());
    });
    EXPECT_EQ(filas("SELECT Num_Mesa FROM Comanda WHERE ID_Comanda=1001"), QStringList{"21"});
    EXPECT_EQ(filas("SELECT Texto FROM Bitacora"), QStringList{"Comanda 1001 transferida a 21"});
}

TEST_F(TransferirMesa, CancelarWritesNothingAndTheListIsReadAgain)
{
    const struct {
        const char* caso;
        QPushButton* frmTransferir::*boton;
    } casos[] = {{"table", &frmTransferir::CmdMesa}, {"waiter", &frmTransferir::CmdMesero}};
    const QStringList comandas = filas("SELECT * FROM Comanda");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        transferir("5", caso.boton, [](QDialog& dialogo) {
            // Another order is renumbered while the dialog is open, so after Cancelar the reread
            // list must show 40.
            ejecutar("UPDATE Comanda SET Num_Mesa=40 WHERE ID_Comanda=1005");
            dialogo.findChild<QPushButton*>("cmdCancelar")->click();
        });
        // Restores table 14 so the Comanda snapshot comparison holds.
        ejecutar("UPDATE Comanda SET Num_Mesa=14 WHERE ID_Comanda=1005");
        EXPECT_EQ(filas("SELECT * FROM Comanda"), comandas);
        EXPECT_EQ(ObtenerCampo("COUNT(*)", "Bitacora", "").toInt(), 0);
        EXPECT_TRUE(ColumnaDeGrid(forms::get<frmMesasAbiertas>().sprMesas, 3).contains("40"));
        EXPECT_EQ(forms::loaded<frmTransferir>(), nullptr);
    }
}

TEST_F(TransferirMesa, ADialogUnloadedFromCodeWhileOpenStaysAndTheChooserThenSignsOut)
{
    const struct {
        const char* caso;
        QPushButton* frmTransferir::*boton;
    } casos[] = {{"table", &frmTransferir::CmdMesa}, {"waiter", &frmTransferir::CmdMesero}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Order 1001 is marked as used by employee 1, so the sign-out can be seen clearing it.
        ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=1001");
        // Counted before the call because earlier cases add their own sign-out entries.
        const qsizetype salidas = bitacora().count("SalirSistema-frmTransferir");
        transferir("5", caso.boton, [](QDialog& dialogo) {
            // The first Unload from code is refused and the dialog stays, flagged for sign-out;
            // the table dialog also sets MnMesa to -2.
            EXPECT_FALSE(Unload(&dialogo)) << "refused once";
            EXPECT_TRUE(IsLoaded(&dialogo));
            EXPECT_TRUE(dialogo.isVisible());
            if (auto* mesa = qobject_cast<FrmTransferirMesa*>(&dialogo)) {
                EXPECT_TRUE(mesa->bSalirSistema());
                EXPECT_EQ(mesa->MnMesa, -2);
            } else {
                EXPECT_TRUE(qobject_cast<FrmTransferirMesero*>(&dialogo)->bSalirSistema());
            }
            // Cancelar after the refused unload makes the chooser sign out: one more audit entry,
            // order 1001 freed and frmAcceso shown.
            dialogo.findChild<QPushButton*>("cmdCancelar")->click();
        });
        EXPECT_EQ(bitacora().count("SalirSistema-frmTransferir"), salidas + 1);
        EXPECT_EQ(enUsoPor(1001), 0) << "signed out";
        ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
        EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
        EXPECT_EQ(forms::loaded<frmTransferir>(), nullptr);
        EXPECT_EQ(forms::loaded<FrmTransferirMesa>(), nullptr);
    }
}
