// The customer-card dialog: the card check, the balance query, what it
// records and hands back, its reader, and the order screen's "Cliente"
// reaching it through its slot.

#include "TarjetaClienteDePrueba.h"
#include "tests/core/Dialogos.h"

#include "core/Bitacora.h"
#include "core/MostrarMensaje.h"
#include "core/Pantallas.h"

#include <QTest>

#include <stdexcept>

using Peticion = ServicioLealtadDePrueba::Peticion;

namespace {

// The balance query of a card, as the service receives it.
QString consultaDe(const QString& tarjeta)
{
    // The query puts each key and its value inside a single quoted string. Only the card number
    // changes; the transaction type is B and ticket, bill and seller are 1.
    return "{\"CardNumber:" + tarjeta
           + R"(","BranchID:","AuthorizationCode:","Description:","Hash:","MonetaryAmount:","TransactionDate:",)"
             R"("TransactionType:B","Ticket:1","Bill:1","IdSeller:1"})";
}

class LectorQueFalla : public TestCardReader {
public:
    // Reading track 1 throws, so every swipe through this reader fails inside the dialog's own
    // handling.
    QString Track1Data() const override { throw std::runtime_error("lectura perdida"); }
};

} // namespace

class ValidaCliente : public Dialogos {
protected:
    void SetUp() override
    {
        Dialogos::SetUp();
        // The loyalty screens are registered so that pantallas::validaCliente can find
        // FrmValidaCliente.
        RegistrarPantallasLealtad();
    }
};

TEST_F(ValidaCliente, ShowsItsPromptModallyAndCancelledGivesNoCustomer)
{
    answerNextModal([](QWidget* ventana) {
        auto* dialogo = qobject_cast<FrmValidaCliente*>(ventana);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->txtMensaje->text(), "Desplace la Tajeta");
        EXPECT_EQ(dialogo->focusWidget(), dialogo->txtPassword);
        // "%A1" fails the card check. Accepting it disables cmdAceptar, shows "Pase su tarjeta!",
        // empties the box and keeps the focus in it.
        dialogo->txtPassword->setText("%A1");
        dialogo->cmdAceptar->click();
        EXPECT_FALSE(dialogo->cmdAceptar->isEnabled());
        EXPECT_EQ(dialogo->txtMensaje->text(), "Pase su tarjeta!");
        EXPECT_EQ(dialogo->txtPassword->text(), "");
        EXPECT_EQ(dialogo->focusWidget(), dialogo->txtPassword);
        // Return on an empty box shows no message but enables cmdAceptar again, and the dialog
        // stays open.
        QTest::keyClick(dialogo->txtPassword, Qt::Key_Return);  // an empty line: no message
        EXPECT_TRUE(dialogo->cmdAceptar->isEnabled());
        EXPECT_TRUE(dialogo->isVisible());
        pressButton(dialogo, "Cancelar");
    });
    // Cancelling gives customer 0 and unloads the dialog.
    EXPECT_EQ(pantallas::validaCliente(), 0);
    EXPECT_EQ(forms::loaded<FrmValidaCliente>(), nullptr);
}

class TarjetaCliente : public TarjetaClienteDePrueba {};

TEST_F(TarjetaCliente, ASwipeAndTheSameTextTypedGiveTheCardsCustomerFromTheService)
{
    // Both cases feed the same card, one through the reader's swipe and one as typed text. Each
    // must reach the same customer.
    const struct {
        const char* caso;
        std::function<void(FrmValidaCliente&)> pasar;
    } casos[] = {
        {"reader", [this](FrmValidaCliente&) { EXPECT_TRUE(lector_->swipe(digesto(kTarjeta), kTarjeta)); }},
        {"wedge", [](FrmValidaCliente& d) { teclear(d.txtPassword, textoDe(kTarjeta)); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // validar's first argument matches the count of messages the case expects, here none.
        const Resultado resultado = validar(0, caso.pasar);
        EXPECT_TRUE(resultado.valido);
        EXPECT_FALSE(resultado.quedoAbierto);
        EXPECT_EQ(resultado.mensajes, QStringList{});
        EXPECT_EQ(resultado.cliente, 123456789012345.0);
        EXPECT_EQ(resultado.nombre, "JUAN PEREZ");
        EXPECT_EQ(resultado.pesos, 500);
        EXPECT_EQ(resultado.puntos, 1200);
        EXPECT_EQ(resultado.tipo, "1");
        EXPECT_EQ(servicio().peticiones().last(), (Peticion{"Process", consultaDe(kTarjeta)}));
        // The card gets one Clientes row holding the card twice, then name, type, points 1200 and
        // pesos 500.
        EXPECT_EQ(filasConLaTarjeta(kTarjeta), 1);
        EXPECT_EQ(filaDe(kTarjeta), "123456789012345|123456789012345|JUAN PEREZ|1|1200|500");
    }
    // Each of the two cases sent exactly one request.
    EXPECT_EQ(servicio().peticiones().size(), 2);
}

TEST_F(TarjetaCliente, ATextThatFailsTheCheckIsRefusedNothingAskedNorWrittenAndTheDialogWaits)
{
    // Each of the six texts breaks the card's format in a different way. The case notes name the
    // broken part.
    const QString casos[] = {
        "%" + digesto(kTarjeta) + QStringLiteral("_Ñ123456789012346_"),               // one digit changed
        "%" + digesto(kTarjeta).toLower() + QStringLiteral("_Ñ") + kTarjeta + "_",  // lower-case digest
        "%" + digesto("12345678901234") + QStringLiteral("_Ñ12345678901234_"),        // 14 digits
        "%" + digesto(kTarjeta) + QStringLiteral("_Ñ") + kTarjeta,                   // no closing "_"
        QStringLiteral("Ñ") + kTarjeta + "_",                                        // no first track
        kTarjeta,
    };
    const Resultado resultado = validar(std::size(casos), [&](FrmValidaCliente& dialogo) {
        for (const QString& texto : casos) {
            dialogo.cmdAceptar->click();
            teclear(dialogo.txtPassword, texto);
            EXPECT_TRUE(dialogo.isVisible()) << texto.toStdString();
            EXPECT_EQ(dialogo.txtPassword->text(), "") << texto.toStdString();
            EXPECT_TRUE(dialogo.cmdAceptar->isEnabled()) << texto.toStdString();
        }
        pressButton(&dialogo, "Cancelar");
    });
    // Each refused text gives one "Tarjeta inválida", six in all, and none of them reaches the
    // service.
    EXPECT_EQ(resultado.mensajes, QStringList(std::size(casos), "Tarjeta inválida"));
    EXPECT_FALSE(resultado.valido);
    EXPECT_EQ(resultado.cliente, 0);
    EXPECT_EQ(servicio().peticiones(), QList<Peticion>{});
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Clientes", "CveCliente>62 AND CveCliente<600000000000000"), 0);
}

TEST_F(TarjetaCliente, OffLineTheCardNumberAloneIsTheCustomerNothingAskedNorWritten)
{
    // With the final false, the card number alone becomes the customer: no name, no balances, no
    // request and no row.
    const Resultado resultado = validar(
        0, [](FrmValidaCliente& dialogo) { teclear(dialogo.txtPassword, textoDe(kTarjeta)); }, false);
    EXPECT_TRUE(resultado.valido);
    EXPECT_FALSE(resultado.quedoAbierto);
    EXPECT_EQ(resultado.cliente, 123456789012345.0);
    EXPECT_EQ(resultado.nombre, "");
    EXPECT_EQ(resultado.pesos, 0);
    EXPECT_EQ(resultado.puntos, 0);
    EXPECT_EQ(servicio().peticiones(), QList<Peticion>{});
    EXPECT_EQ(filasConLaTarjeta(kTarjeta), 0);
}

TEST_F(TarjetaCliente, AServiceThatRefusesOrCannotBeReadIsShownNothingWrittenThenCancelarGivesNoCustomer)
{
    const QString kDesconocida = QStringLiteral("123456789012399");
    const struct {
        const char* caso;
        QString tarjeta;
        std::function<void()> preparar;
        QString mensaje;
    } casos[] = {
        {"unknown card", kDesconocida, [] {}, "Error: Tarjeta no registrada"},
        {"pesos that are no number", kTarjeta,
         [this] {
             // The Pesos field holds "0,Activo=0", which is not a number. The reply is refused
             // even though its Result and Message read as a success, and its message is shown as
             // the error.
             servicio().responderTalCual(
                 R"({"Result:1","Message:Consulta exitosa","Owner:X","Pesos:0,Activo=0","Points:1","Folio:0"})");
         },
         "Error: Consulta exitosa"},
        {"unreachable", kTarjeta, [this] { servicio().detener(); }, "Error: La respuesta no tiene estructura JSON."},
    };
    // Logging is on, so the check at the end proves that no statement on Clientes ran in any case.
    ActivarBitacora(true);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        caso.preparar();
        const Resultado resultado = validar(1, [&](FrmValidaCliente& dialogo) {
            dialogo.cmdAceptar->click();
            teclear(dialogo.txtPassword, textoDe(caso.tarjeta));
            EXPECT_TRUE(dialogo.isVisible());
            EXPECT_EQ(dialogo.txtPassword->text(), "");
            EXPECT_TRUE(dialogo.cmdAceptar->isEnabled());
            pressButton(&dialogo, "Cancelar");
        });
        EXPECT_EQ(resultado.mensajes, QStringList{caso.mensaje});
        EXPECT_FALSE(resultado.valido);
        EXPECT_EQ(resultado.cliente, 0);
        EXPECT_EQ(resultado.pesos, 0);
        EXPECT_EQ(resultado.puntos, 0);
        EXPECT_EQ(resultado.nombre, "");
        EXPECT_EQ(filasConLaTarjeta(caso.tarjeta), 0);
    }
    EXPECT_EQ(bitacora().filter("Clientes"), QStringList{}) << "no statement was written";
}

TEST_F(TarjetaCliente, APointBalanceBeyondSixteenBitsIsGivenExactly)
{
    // 40000 points is more than a signed 16-bit value can hold (32767). The result and
    // SaldoAnteriorP must both keep it exactly.
    servicio().tarjetas().agregar({kTarjeta, QStringLiteral("JUAN PEREZ"), 0, 40000, {}});
    const Resultado resultado =
        validar(0, [](FrmValidaCliente& dialogo) { teclear(dialogo.txtPassword, textoDe(kTarjeta)); });
    EXPECT_EQ(resultado.puntos, 40000);
    EXPECT_EQ(NumeroDeCampo("SaldoAnteriorP", "Clientes", "CveCliente=123456789012345"), 40000);
}

TEST_F(TarjetaCliente, ComingBackFromAMessageEmptiesTheBoxAndKeepsTheReaderWithoutOpeningItAgain)
{
    const Resultado resultado = validar(2, [&](FrmValidaCliente& dialogo) {
        // Any message over the dialog.
        dialogo.txtPassword->setText("%A1");
        // A message shown over the dialog must leave the box empty once the dialog is active
        // again.
        MostrarMensaje("Otra ventana");
        // The window system makes the dialog active again once the message has gone (the test
        // platform not always: it is asked to here).
        dialogo.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.txtPassword->text().isEmpty(); }))
            << dialogo.txtPassword->text().toStdString();
        // A swipe of a different card number is refused and empties the box. Focus and reader data
        // events are kept, so the next swipe still arrives.
        EXPECT_TRUE(lector_->swipe(digesto(kTarjeta), "123456789012346"));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogo.txtPassword->text(), "");
        EXPECT_EQ(dialogo.focusWidget(), dialogo.txtPassword);
        EXPECT_TRUE(lector_->isDataEventEnabled());
        // The second card replaces the first.
        EXPECT_TRUE(lector_->swipe(digesto(kTarjeta), kTarjeta));
    });
    EXPECT_EQ(resultado.mensajes, (QStringList{"Otra ventana", "Tarjeta inválida"}));
    EXPECT_TRUE(resultado.valido);
    EXPECT_EQ(resultado.cliente, 123456789012345.0);
    // Across the message and both swipes, the reader was opened once and claimed once. The first
    // five reader calls show the order it was set up in.
    EXPECT_EQ(resultado.llamadasLector.filter("Open"), QStringList{"Open MCRST"});
    EXPECT_EQ(resultado.llamadasLector.filter("Claim"), QStringList{"Claim 100"});
    EXPECT_EQ(resultado.llamadasLector.mid(0, 5), (QStringList{"DeviceEnabled true", "Open MCRST", "Claim 100",
                                                      "DataEventEnabled true", "DeviceEnabled true"}));
}

TEST_F(TarjetaCliente, AReaderThatCannotBeOpenedSaysNothingAndATypedCardStillWorks)
{
    // An Open that fails with kNoSuchDevice gives no message, no Claim and no data events, but a
    // typed card still validates.
    abre_ = CardReader::kNoSuchDevice;
    const Resultado resultado =
        validar(0, [](FrmValidaCliente& dialogo) { teclear(dialogo.txtPassword, textoDe(kTarjeta)); });
    EXPECT_EQ(resultado.mensajes, QStringList{});
    EXPECT_TRUE(resultado.valido);
    EXPECT_EQ(resultado.llamadasLector.filter("Claim"), QStringList{});
    EXPECT_EQ(resultado.llamadasLector.filter("DataEventEnabled"), QStringList{});
}

class TarjetaClienteLectorQueFalla : public TarjetaClienteDePrueba {
protected:
    // While falla_ is true the dialog gets the throwing reader; otherwise it gets the fixture's
    // usual reader.
    std::unique_ptr<TestCardReader> nuevoLector() override
    {
        if (falla_)
            return std::make_unique<LectorQueFalla>();
        return TarjetaClienteDePrueba::nuevoLector();
    }
    bool falla_ = true;
};

TEST_F(TarjetaClienteLectorQueFalla, AnErrorInTheSwipeEmptiesTheBoxIsLoggedAndSilencesTheReaderUntilTheNextLoad)
{
    ActivarBitacora(true);
    const Resultado resultado = validar(1, [&](FrmValidaCliente& dialogo) {
        dialogo.txtPassword->setText("%A1");
        // The swipe is taken, but reading it throws. The box is emptied and the log gets
        // "ErrorMSR" plus the exception text.
        EXPECT_TRUE(lector_->swipe(digesto(kTarjeta), kTarjeta));
        EXPECT_EQ(dialogo.txtPassword->text(), "");
        // After the failure, data events stay off, so this swipe is not accepted.
        EXPECT_FALSE(lector_->swipe(digesto(kTarjeta), kTarjeta)) << "data events stay off";
        // Back from a message: still off.
        teclear(dialogo.txtPassword, "%0");
        EXPECT_FALSE(lector_->swipe(digesto(kTarjeta), kTarjeta));
        // The wedge path still works.
        teclear(dialogo.txtPassword, textoDe(kTarjeta));
    });
    EXPECT_EQ(resultado.mensajes, QStringList{"Tarjeta inválida"});
    EXPECT_TRUE(resultado.valido);
    EXPECT_EQ(bitacora().filter("ErrorMSR"), QStringList{"ErrorMSR lectura perdida"});

    // A new load with a working reader takes swipes again, so the silencing lasts only for the
    // load where the error happened.
    falla_ = false;
    const Resultado otraCarga = validar(
        0, [&](FrmValidaCliente&) { EXPECT_TRUE(lector_->swipe(digesto(kTarjeta), kTarjeta)); });
    EXPECT_TRUE(otraCarga.valido);
}

TEST_F(TarjetaCliente, ClienteOnTheOrderScreenRecordsTheSwipedCardOnTheAccountShown)
{
    frmComanda& pantalla = cuenta(1002, 2);
    const auto clienteDe = [](int cuenta) {
        // The customer key of each account on folio 1002, control 2, read back as text.
        return ObtenerCampo("CveCliente", "Cuenta", "ID_Comanda=1002 AND Control=2 AND Num_Cuenta=" + QString::number(cuenta))
            .toString();
    };
    answerNextModal([this](QWidget* modal) {
        ASSERT_NE(qobject_cast<FrmValidaCliente*>(modal), nullptr);
        EXPECT_TRUE(lector_->swipe(digesto(kTarjeta), kTarjeta));
    });
    // The swiped card is written to account 1, the account on screen, and account 2 keeps 0.
    EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.cmdAsignarCliente->click(); }), QStringList{});
    EXPECT_EQ(clienteDe(1), "123456789012345");
    EXPECT_EQ(clienteDe(2), "0");
    EXPECT_EQ(filasConLaTarjeta(kTarjeta), 1);

    answerNextModal("Cancelar");
    // Cancelling the second time shows "Cliente no valido!" and leaves account 1 with the customer
    // it already had.
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdAsignarCliente->click(); }), QStringList{"Cliente no valido!"});
    EXPECT_EQ(clienteDe(1), "123456789012345") << "the account keeps its customer";
}
