// The actions on the account shown: "Imprimir cuenta", "Dividir" after a
// save, "Cliente", "Reparto" and the guest count. The bill printer, the
// card dialog and the customer screen are stand-ins that note their calls.
// Juan (2) holds no permission 44; Ana (1) holds 44 and 64; NUM_IMPRESIONES
// is 1 on the demo branch.

#include "ClientesDePrueba.h"
#include "GuardadoDePrueba.h"

#include "tests/core/OtraTerminal.h"
#include "PerderElFoco.h"

#include "core/frmTecladoNumerico.h"
#include "staff/frmAcceso.h"
#include "tables/FrmDividir.h"

#include <QTest>

namespace {

// Answers the whole-number keypad with these digits, then "Aceptar" or "Cancelar".
void contestarTeclado(const QString& digitos, bool cancelar)
{
    // Answers the guest-count keypad and checks its title. digitValue picks the button, so "3"
    // presses cmdDigito[3]. It must be queued before the click that opens the keypad.
    answerNextModal([digitos, cancelar](QWidget* modal) {
        auto* teclado = qobject_cast<frmTecladoNumerico*>(modal);
        ASSERT_NE(teclado, nullptr);
        EXPECT_EQ(teclado->lblTituloForma->text(), "Número de Huéspedes");
        for (const QChar digito : digitos)
            teclado->cmdDigito[digito.digitValue()]->click();
        (cancelar ? teclado->cmdCancelar : teclado->cmdAceptar)->click();
    });
}

} // namespace

// Fixture that registers lambdas in place of bill printing, card validation and the customer
// screen. Its fields steer what those lambdas return and record what they were asked.
class AccionesCuenta : public GuardadoDePrueba {
protected:
    void SetUp() override
    {
        GuardadoDePrueba::SetUp();
        // Each print call appends "folio/account/control/payments", so order 1001, account 1,
        // control 1, without payments, becomes "1001/1/1/0". When fallaAlImprimir_ is set, a
        // DbError is thrown before any count changes. Otherwise the count rises only when both
        // imprime_ and contar are true.
        pantallas::imprimirCuenta.registrar([this](CtlSpooler&, const ClaveCuenta& clave, bool pagos, bool contar) {
            const auto [folio, control, cuenta] = clave;
            impresas_ << QString("%1/%2/%3/%4").arg(folio).arg(cuenta).arg(control).arg(pagos);
            if (fallaAlImprimir_)
                throw db::DbError(db::kGeneralFailure, "Impresora perdida");
            // The bill counts its print as its job closes.
            if (imprime_ && contar)
                MoConexion().execute(QString("UPDATE Cuenta SET Num_Impresiones=Num_Impresiones+1 WHERE ID_Comanda=%1 "
                                             "AND Control=%2 AND Num_Cuenta=%3")
                                         .arg(folio)
                                         .arg(control)
                                         .arg(cuenta));
            return imprime_;
        });
        // Runs alPedirTarjeta_ first, so a test can act while the dialog would be up, then returns
        // tarjeta_ as the card number.
        pantallas::validaCliente.registrar([this] {
            alPedirTarjeta_();
            return tarjeta_;
        });
        // The customer screen is clientes_, so tests set its answer and read what it was shown.
        pantallas::clientes.registrar([this]() -> PantallaClientes& { return clientes_; });
    }

    // Reads Num_Impresiones of the matching account as a double, which is why the expectations
    // compare it with plain numbers.
    static double impresiones(const QString& condicion)
    {
        return NumeroDeCampo("Num_Impresiones", "Cuenta", condicion);
    }

    QStringList impresas_;
    bool imprime_ = true;
    bool fallaAlImprimir_ = false;
    // A double keeps a 15-digit card exact: 123456789012345 is below 2^53.
    double tarjeta_ = 0;
    std::function<void()> alPedirTarjeta_ = [] {};
    ClientesDePrueba clientes_;
};

TEST_F(AccionesCuenta, TheBillIsFreeUpToOneMoreThanTheLimitThenNeedsPermission44)
{
    // NUM_IMPRESIONES is 1, so the first two prints need no permission. On the third, the waiter
    // gets the message and the count stays 2, while the manager's count reaches 3.
    const struct {
        const char* caso;
        qint16 empleado;
        QStringList alTercero;
        double impresas;
    } casos[] = {
        {"a waiter", 2, {"No tiene privilegios para reimprimir cuentas!"}, 2},
        {"a manager", 1, {}, 3},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        impresas_.clear();
        kalvo.MnIDEmpleado = caso.empleado;
        frmComanda& pantalla = cuenta(1001, 1);
        // Each of the first two clicks adds one print and shows no message.
        for (int vez = 1; vez <= 2; ++vez) {
            EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.cmdOperaciones->click(); }), QStringList{});
            EXPECT_EQ(impresiones("ID_Comanda=1001"), vez);
        }
        EXPECT_EQ(mensajesAceptados(caso.alTercero.size(), [&] { pantalla.cmdOperaciones->click(); }), caso.alTercero);
        EXPECT_EQ(impresiones("ID_Comanda=1001"), caso.impresas);
        // The recorded calls match the stored count, so a refused third print never reached the
        // printer.
        EXPECT_EQ(static_cast<double>(impresas_.size()), caso.impresas);
        EXPECT_EQ(impresas_.value(0), "1001/1/1/0") << "order, account, control, without payments";
        EXPECT_TRUE(pantalla.cmdOperaciones->isEnabled());
    }
}

TEST_F(AccionesCuenta, AnOrderWithoutGuestsIsAskedForThemFirstAndPrintsEvenWhenCancelled)
{
    const struct {
        const char* caso;
        bool cancelar;
        double guardados;
    } casos[] = {{"typed", false, 3}, {"cancelled", true, 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        impresas_.clear();
        frmComanda& pantalla = cuenta(1004, 1);
        // Order 1004 has no guests. Typing 3 and accepting stores 3, cancelling stores 0, and the
        // bill prints once either way.
        contestarTeclado("3", caso.cancelar);
        pantalla.cmdOperaciones->click();
        // No answer is left queued, so the keypad did open.
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(NumeroDeCampo("CantHuespedes", "Comanda", "ID_Comanda=1004"), caso.guardados);
        EXPECT_EQ(pantalla.lblHuespedes->text(), "0 huéspedes") << "the label waits for the next display";
        EXPECT_EQ(impresas_, QStringList{"1004/1/1/0"});
        EXPECT_EQ(impresiones("ID_Comanda=1004"), 1);
    }
}

TEST_F(AccionesCuenta, WithFunction13APrintedBillSignsTheWaiterOutAndAFailedOneDoesNot)
{
    funciones({13});
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime);
        // With imprime_ false, the printer reports failure and the count is left alone.
        imprime_ = imprime;
        // The order is marked in use by employee 1, so a sign-out shows as EnUsoPor going back to
        // 0.
        ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=996");
        frmComanda& pantalla = cuenta(996, 1);
        pantalla.mostrar();
        pantalla.cmdOperaciones->click();
        // The order was already printed once, so a successful print makes 2.
        EXPECT_EQ(impresiones("ID_Comanda=996"), imprime ? 2 : 1) << "printed once in the demo";
        EXPECT_EQ(bitacora().contains("SalirSistema-frmComanda"), imprime);
        EXPECT_EQ(pantalla.isVisible(), !imprime);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=996"), imprime ? 0 : 1);
        EXPECT_TRUE(pantalla.cmdOperaciones->isEnabled());
    }
    // After the loop, the access screen left by the printing case's sign-out is loaded and shown.
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(AccionesCuenta, AFailedSaveStopsTheBillAndTheSplitWithTheGridAsItWas)
{
    funciones({21});
    frmComanda& pantalla = cuenta(1004, 1);
    agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
    const QStringList antes = filasDe(pantalla);
    // Inserts into ProductosXCuenta now fail, so the save that both buttons run first fails.
    fallarCuando("BEFORE INSERT ON ProductosXCuenta");
    // For either button, the only message is kNoSeGuardo, no FrmDividir opens, the grid stays as
    // it was and nothing is printed.
    for (QPushButton* accion : {pantalla.cmdOperaciones, pantalla.cmdDividir}) {
        SCOPED_TRACE(accion->text().toStdString());
        const QStringList mostrados = mensajesDurante([&] { accion->click(); });
        EXPECT_EQ(mostrados, QStringList{kNoSeGuardo}) << comoTexto(mostrados);
        EXPECT_FALSE(mostrados.contains("FrmDividir")) << comoTexto(mostrados);
        EXPECT_EQ(filasDe(pantalla), antes) << "nothing reloaded";
        EXPECT_TRUE(impresas_.isEmpty());
        EXPECT_EQ(impresiones("ID_Comanda=1004"), 0);
        EXPECT_TRUE(pantalla.cmdOperaciones->isEnabled());
    }

    // Saved first, the new line is there to be split.
    fallarCuando("");
    QStringList enLaDivision;
    // With the failure cleared the save succeeds and FrmDividir opens. The handler collects column
    // 2 of every row of its grid, then cancels.
    answerNextModal([&](QWidget* dialogo) {
        auto* dividir = qobject_cast<FrmDividir*>(dialogo);
        ASSERT_NE(dividir, nullptr);
        for (int r = 1; r <= dividir->sprCuenta->maxRows(); ++r)
            enLaDivision << dividir->sprCuenta->text(2, r);
        dividir->cmdCancelar->click();
    });
    pantalla.cmdDividir->click();
    EXPECT_EQ(enLaDivision, QStringList{"Corona"});
    // The line added above is now saved, so exactly one row exists for order 1004.
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "ProductosXCuenta", "ID_Comanda=1004"), 1);
}

// The failure, which nothing reported, is told too, the grid kept while the message is up.
TEST_F(AccionesCuenta, AFailureInsideTheBillIsLoggedAndLeavesItsButtonEnabled)
{
    // Makes the print lambda throw.
    fallaAlImprimir_ = true;
    frmComanda& pantalla = cuenta(996, 1);
    const int renglones = pantalla.fpsComanda->maxRows();
    QStringList mensajes;
    int renglonesDurante = -1;
    // The handler moves the focus away while the message is up and reads the row count. An
    // unchanged count shows that the busy screen did not reload on losing focus.
    answerNextModal([&](QWidget* caja) {
        mensajes << textoDelMensaje(caja);
        perderElFoco(&pantalla);
        renglonesDurante = pantalla.fpsComanda->maxRows();
        pressButton(caja, "Aceptar");
    });
    pantalla.cmdOperaciones->click();
    EXPECT_EQ(mensajes, QStringList{"BDME-2147467259 Impresora perdida SQLSTATE "});
    EXPECT_EQ(renglonesDurante, renglones) << "busy while the message is up";
    const QStringList log = bitacora();
    // The log line after the last error banner starts with the button's name and ends with the
    // thrown text.
    const qsizetype error = log.lastIndexOf("**************ERROR***************");
    ASSERT_GE(error, 0);
    EXPECT_TRUE(log.value(error + 1).startsWith("cmdOperaciones")) << log.value(error + 1).toStdString();
    EXPECT_TRUE(log.value(error + 1).endsWith("Impresora perdida")) << log.value(error + 1).toStdString();
    EXPECT_TRUE(pantalla.cmdOperaciones->isEnabled());
    // The throw comes before the update, so the count stays at the demo's 1.
    EXPECT_EQ(impresiones("ID_Comanda=996"), 1) << "as the demo printed it";
    perderElFoco(&pantalla);
    // Once the message is gone, losing the focus empties the grid, so the busy flag was cleared.
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0) << "the busy flag is clear";
}

TEST_F(AccionesCuenta, ClienteRecordsTheCardsCustomerOnTheAccountShownOnly)
{
    // Folio 1002 also exists on terminal 1; its account stays as it is.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa) VALUES (1002, 1, 40)");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, CveCliente) VALUES (1002, 1, 1, 4)");
    const struct {
        const char* caso;
        double tarjeta;
        QStringList mensajes;
        double guardado;
    } casos[] = {
        {"no card", 0, {"Cliente no valido!"}, 0},
        {"a 15-digit card", 123456789012345, {}, 123456789012345},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Resets control 2's customers before each case.
        ejecutar("UPDATE Cuenta SET CveCliente=0 WHERE ID_Comanda=1002 AND Control=2");
        tarjeta_ = caso.tarjeta;
        frmComanda& pantalla = cuenta(1002, 2);
        int renglonesDurante = -1;
        // Runs inside the card dialog, where losing the focus must not reload the grid.
        alPedirTarjeta_ = [&] {
            perderElFoco(&pantalla);
            renglonesDurante = pantalla.fpsComanda->maxRows();
        };
        const int renglones = pantalla.fpsComanda->maxRows();
        // No card (0) gives one message and stores 0. The 15-digit card lands on account 1 of
        // control 2 only, and account 2 stays 0.
        EXPECT_EQ(mensajesAceptados(caso.mensajes.size(), [&] { pantalla.cmdAsignarCliente->click(); }), caso.mensajes);
        EXPECT_EQ(renglonesDurante, renglones) << "busy while the dialog is up";
        EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1002 AND Control=2 AND Num_Cuenta=1"), caso.guardado);
        EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1002 AND Control=2 AND Num_Cuenta=2"), 0);
        EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1002 AND Control=1"), 4);
    }
}

// Another terminal takes or closes the order while the card dialog is up:
// the customer is not written on the account, the waiter is told why, and
// the screen keeps the account's customer ("Reparto" opens on him).
TEST_F(AccionesCuenta, ClienteWritesNothingOnAnOrderAnotherTerminalTookOrClosed)
{
    const struct {
        const char* caso;
        const char* otra;
        const char* mensaje;
    } casos[] = {
        {"taken by Juan", "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1002", "Mesa en uso por Juan Pérez Soto"},
        {"closed", "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1002",
         "La Mesa ya fue cerrada!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Reopens the order in use by employee 1 as type O, with customer 4 only on account 1.
        ejecutar("UPDATE Comanda SET EnUsoPor=1, Abierta=1, Fecha_Cierre=NULL, Tipo='O' WHERE ID_Comanda=1002");
        ejecutar("UPDATE Cuenta SET CveCliente=0 WHERE ID_Comanda=1002");
        ejecutar("UPDATE Cuenta SET CveCliente=4 WHERE ID_Comanda=1002 AND Num_Cuenta=1");
        tarjeta_ = 123456789012345;
        frmComanda& pantalla = cuenta(1002, 2);
        OtraTerminal otra;
        // The other terminal's change happens while the card dialog is up.
        alPedirTarjeta_ = [&] { ASSERT_TRUE(otra.ejecutar(caso.otra)); };
        EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdAsignarCliente->click(); }), QStringList{caso.mensaje});
        // A sum of 4 means only the preset customer remains, so the card was written nowhere.
        EXPECT_EQ(otra.filas("SELECT SUM(CveCliente) FROM Cuenta WHERE ID_Comanda=1002"), QStringList{"4"});
        // No transaction is left open after the refusal.
        EXPECT_FALSE(transaccionAbierta());

        // -1 is a value the screen cannot be handed, so reading 4 afterwards shows that Reparto
        // passed the account's customer.
        clientes_.presentado = -1;
        EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdDomicilio->click(); }), QStringList{"Cliente no valido!"});
        EXPECT_EQ(clientes_.presentado, 4) << "the screen's customer is the account's";
    }
}

TEST_F(AccionesCuenta, RepartoAsksAnOrderWithoutATableForItsCustomer)
{
    // The customer screen answers 9 when shown.
    clientes_.elegido = 9;
    int mostrada = 0;
    clientes_.alMostrarse = [&] { ++mostrada; };
    // Only order 1005 is type O. The screen is shown once and 9 is stored there, while 1001 stays
    // 0.
    for (const qint32 folio : {1001, 1005}) {
        SCOPED_TRACE(folio);
        frmComanda& pantalla = cuenta(folio, 1);
        pantalla.cmdDomicilio->click();
    }
    EXPECT_EQ(mostrada, 1) << "only order 1005 is of type O";
    EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1005"), 9);
    EXPECT_EQ(NumeroDeCampo("CveCliente", "Cuenta", "ID_Comanda=1001"), 0);
}

TEST_F(AccionesCuenta, ATouchOnTheGuestsChangesTheCountOnlyWhenTypedAndAccepted)
{
    // Folio 996 also exists on terminal 2 with 7 guests.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, CantHuespedes) VALUES (996, 2, 40, 7)");
    // Employee 6 is the case without permission 64.
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (6, 'NADIE')");
    const struct {
        const char* caso;
        qint16 empleado;
        const char* teclas;  // null: no keypad
        bool cancelar;
        QStringList mensajes;
        QString etiqueta;
        double guardados;
    } casos[] = {
        {"without permission 64", 6, nullptr, false, {"No cuentas con privilegios suficientes"}, "3 huéspedes", 3},
        {"five", 1, "5", false, {}, "5 huéspedes", 5},
        {"one, until the next display", 1, "1", false, {}, "1 huéspedes", 1},
        {"typed, then cancelled", 1, "5", true, {}, "3 huéspedes", 3},
        {"nothing typed", 1, "", false, {}, "3 huéspedes", 3},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from 3 guests on control 1.
        ejecutar("UPDATE Comanda SET CantHuespedes=3 WHERE ID_Comanda=996 AND Control=1");
        kalvo.MnIDEmpleado = caso.empleado;
        frmComanda& pantalla = cuenta(996, 1);
        pantalla.mostrar();
        // A keypad is queued only when one should open. The no-permission case leaves `teclas`
        // null.
        if (caso.teclas)
            contestarTeclado(caso.teclas, caso.cancelar);
        EXPECT_EQ(mensajesAceptados(caso.mensajes.size(),
                                    [&] { QTest::mouseClick(pantalla.lblHuespedes, Qt::LeftButton); }),
                  caso.mensajes);
        // The label does not change the word for one guest: "1 huéspedes".
        EXPECT_EQ(pantalla.lblHuespedes->text(), caso.etiqueta);
        EXPECT_EQ(NumeroDeCampo("CantHuespedes", "Comanda", "ID_Comanda=996 AND Control=1"), caso.guardados);
        // The same folio on control 2 keeps its 7 guests.
        EXPECT_EQ(NumeroDeCampo("CantHuespedes", "Comanda", "ID_Comanda=996 AND Control=2"), 7);
        EXPECT_EQ(pantalla.fpsComanda->maxRows(), 17) << "the grid stays under the keypad";
    }
}
