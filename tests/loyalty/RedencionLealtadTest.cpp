// Spending a loyalty card's balance on the courtesy screen's account, with
// the courtesy type 15 "MONEDERO" (kind "V"), against the test loyalty
// service on 127.0.0.1 (card 123456789012345: 500 pesos, 1200 points).

#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"
#include "CortesiaEnPantalla.h"
#include "ServicioLealtadEnPrueba.h"

#include "core/Bitacora.h"
#include "engine/sqlite/SqliteConnection.h"
#include "core/FrmTecladoNum.h"
#include "core/frmTecladoLibre.h"
#include "loyalty/FrmValidaCliente.h"
#include "loyalty/LineasDeCortesia.h"
#include "loyalty/RedencionLealtad.h"
#include "platform/TestCardReader.h"
#include "staff/crypto/MD5.h"

#include <memory>

namespace {

using Peticion = ServicioLealtadDePrueba::Peticion;

// Same parser as elsewhere: a text that fails to parse fails the test, and the default Currency is
// returned.
Currency pesos(const char* texto)
{
    Currency monto;
    EXPECT_TRUE(Currency::parse(QString::fromLatin1(texto), monto)) << texto;
    return monto;
}

} // namespace

TEST(ElegirMonto, OptionsInTheirOrderEachStrictAgainstTheBalances)
{
    const QString sinPesos = QStringLiteral("Saldo insuficiente, su saldo es de $500");
    // ElegirMonto gets the options, the typed number, the account total, a peso balance of 500 and
    // 30 points. Pesos are capped at the total (400 against 300 gives 300), and a request equal to
    // the balance is refused. When pesos are refused, points are tried and both messages
    // accumulate. The whole account ignores the typed number. A percentage is not rounded: 15% of
    // 123.45 is 18.5175. With no option the amount is 0 and there is no message. A ten-digit entry
    // is refused by both balances.
    const struct {
        const char* caso;
        OpcionesDeMonto opciones;  // pesos, points, the whole account, percentage
        qint64 tecleado;
        const char* total;
        const char* monto;
        QStringList mensajes;
    } casos[] = {
        {"pesos within the balance", {true, false, false, false}, 200, "300", "200", {}},
        {"pesos beyond the account", {true, false, false, false}, 400, "300", "300", {}},
        {"pesos beyond the balance", {true, false, false, false}, 600, "300", "0", {sinPesos}},
        {"exactly the balance", {true, false, false, false}, 500, "900", "0", {sinPesos}},
        {"points alone", {false, true, false, false}, 10, "300", "20.8", {}},
        {"points beyond their balance", {false, true, false, false}, 15, "300", "0",
         {"Saldo insuficiente, su saldo es de 30 puntos"}},
        {"pesos decide before points", {true, true, false, false}, 200, "300", "200", {}},
        {"refused pesos, then points", {true, true, false, false}, 600, "300", "0",
         {sinPesos, "Saldo insuficiente, su saldo es de 30 puntos"}},
        {"the whole account", {false, false, true, false}, 0, "300", "300", {}},
        {"the whole account, pesos at 0", {true, false, true, false}, 0, "300", "300", {}},
        {"the whole account beyond the balance", {false, false, true, false}, 0, "500", "0", {sinPesos}},
        {"a percentage, not rounded", {false, false, false, true}, 15, "123.45", "18.5175", {}},
        {"no option", {false, false, false, false}, 200, "300", "0", {}},
        {"a long entry", {true, true, false, false}, 9999999999, "300", "0",
         {sinPesos, "Saldo insuficiente, su saldo es de 30 puntos"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const EleccionDeMonto eleccion = ElegirMonto(caso.opciones, caso.tecleado, pesos(caso.total), pesos("500"), 30);
        EXPECT_EQ(eleccion.monto, pesos(caso.monto));
        EXPECT_EQ(eleccion.mensajes, caso.mensajes);
    }
    // The refusal shows the balance as $123.4, with no trailing zero added.
    EXPECT_EQ(ElegirMonto({true, false, false, false}, 200, pesos("1"), pesos("123.4"), 0).mensajes,
              QStringList{"Saldo insuficiente, su saldo es de $123.4"});
}

TEST(MontoTecleado, WholePesosHalvesToEven)
{
    const struct {
        const char* texto;
        qint64 monto;
    } casos[] = {{"12.5", 12}, {"13.5", 14}, {"12.51", 13}, {"7", 7}, {"", 0}, {".", 0}, {"9999999999", 9999999999}};
    for (const auto& caso : casos)
        EXPECT_EQ(MontoTecleado(QString::fromLatin1(caso.texto)), caso.monto) << caso.texto;
}

class RedencionLealtad : public CortesiaEnPantalla {
protected:
    void SetUp() override
    {
        // The fixture starts the test loyalty service and swaps in a card-reader factory that
        // builds TestCardReader objects. It also sets the branch whose name appears in each
        // recorded reason as "Consumo Sucursal Centro/<reason>".
        CortesiaEnPantalla::SetUp();
        lealtad_ = std::make_unique<ServicioLealtadEnPrueba>();
        lealtad_->iniciar();
        // setFactory returns the factory it replaces; keeping it in fabrica_ lets TearDown put it
        // back.
        fabrica_ = CardReader::setFactory([this]() -> std::unique_ptr<CardReader> {
            auto lector = std::make_unique<TestCardReader>();
            // The reader is owned by whoever called the factory, so lector_ is only usable while
            // that reader lives, as it does during the card dialog.
            lector_ = lector.get();
            return lector;
        });
        kalvo.MnConcepto = 12;
        kalvo.MnSucursal = 7;
        kalvo.MsSucursal = QStringLiteral("Sucursal Centro");
    }

    void TearDown() override
    {
        // The previous factory is restored before the service is reset and before the base
        // teardown runs.
        CardReader::setFactory(fabrica_);
        lealtad_.reset();
        CortesiaEnPantalla::TearDown();
    }

    ServicioLealtadDePrueba& servicio() { return lealtad_->servicio(); }

    // The card swiped on the card dialog, or the dialog cancelled.
    void pasarTarjeta(bool cancelar = false)
    {
        // Answers the next modal, which must be the card dialog. The swiped track is the MD5 hex
        // digest of the service's prefix, the card number and "_", with the card number as the
        // second argument.
        answerNextModal([this, cancelar](QWidget* ventana) {
            ASSERT_NE(qobject_cast<FrmValidaCliente*>(ventana), nullptr);
            if (cancelar) {
                pressButton(ventana, "cmdCancelar");
                return;
            }
            const QString tarjeta = ServicioLealtadEnPrueba::kTarjeta;
            EXPECT_TRUE(lector_->swipe(MD5().DigestStrToHexStr(ServicioLealtadEnPrueba::kPrefijo + tarjeta + "_"),
                                       tarjeta));
        });
    }

    // The keypad with options 0..3 ("Agotar Puntos", "Monto Puntos", "Monto $",
    // "% de la Cuenta") set as `opciones`, then `texto` typed (kept when null).
    static void teclear(const QString& texto, std::array<bool, 4> opciones = {false, false, true, false})
    {
        answerNextModal([texto, opciones](QWidget* ventana) {
            auto* teclado = qobject_cast<FrmTecladoNum*>(ventana);
            ASSERT_NE(teclado, nullptr);
            EXPECT_EQ(teclado->windowTitle(), "Ingrese el monto de la cortesia");
            EXPECT_EQ(teclado->txtPantalla->text(), "");
            // Each of the four options must be visible, with only "Monto $" checked at first. The
            // requested options are then applied, and the display is overwritten only when texto
            // is not null.
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(teclado->chkMonto[i]->isVisible());
                EXPECT_EQ(teclado->chkMonto[i]->isChecked(), i == 2) << "only \"Monto $\" at first";
                teclado->chkMonto[i]->setChecked(opciones[i]);
            }
            if (!texto.isNull())
                teclado->txtPantalla->setText(texto);
            pressButton(ventana, "cmdAceptar");
        });
    }

    static void motivo(const QString& texto)
    {
        answerNextModal([texto](QWidget* ventana) {
            auto* teclado = qobject_cast<frmTecladoLibre*>(ventana);
            ASSERT_NE(teclado, nullptr);
            teclado->txtTexto->setText(texto);
            pressButton(ventana, "cmdAceptar");
        });
    }

    // Presses "MONEDERO" on the account shown, confirms, then `dialogos`
    // queue the answers to the dialogs; the messages shown meanwhile.
    QStringList redimir(FrmVerComandaC& pantalla, const std::function<void()>& dialogos)
    {
        // Answers are used in the order queued: this "Si" confirms, then dialogos queues the card,
        // keypad and reason answers.
        answerNextModal(QStringLiteral("Si"));
        dialogos();
        const QStringList mensajes =
            mensajesDurante([&] { boton(pantalla, QStringLiteral("MONEDERO"))->click(); }, false);
        // A leftover answer means the flow stopped before reaching one of the dialogs.
        EXPECT_EQ(discardModalAnswers(), 0) << "dialogs fewer than expected";
        return mensajes;
    }

    // The "D" transactions the service received.
    int transacciones() const
    {
        // Only requests carrying TransactionType:D are counted, so card balance queries do not add
        // to the count.
        int cuantas = 0;
        for (const Peticion& peticion : lealtad_->servicio().peticiones())
            cuantas += peticion.texto.contains(QStringLiteral("TransactionType:D")) ? 1 : 0;
        return cuantas;
    }

    // The fields of the last request to the service from "CardNumber:" on, as sent.
    QString ultimaPeticion() const
    {
        // Returns an empty QString when the service has received no request yet.
        return lealtad_->servicio().peticiones().isEmpty() ? QString()
                                                           : lealtad_->servicio().peticiones().last().texto;
    }

    static QString saldos()
    {
        // Reads the stored points and pesos of the test card's customer as "points|pesos", or a
        // null QString when there is no row.
        const auto rs = MoConexion().query("SELECT NuevoSaldoP, NuevoSaldo FROM Clientes WHERE CveCliente=123456789012345");
        return rs->eof() ? QString() : rs->field(0).toString() + "|" + rs->field(1).toString();
    }

    static sqlite_engine::SqliteConnection& sqlite()
    {
        // The dynamic_cast to a reference throws std::bad_cast if the connection is not SQLite.
        return dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    }

    // Every statement of that event refused, until the trigger Falla is dropped.
    static void inyectarFalla(const char* evento)
    {
        // The trigger aborts each statement of that event with the text 'inyectada'. Its fixed
        // name Falla lets each case drop it before the next one.
        sqlite().executeScript(QString("CREATE TRIGGER Falla %1 BEGIN SELECT RAISE(ABORT, 'inyectada'); END").arg(evento));
    }

    std::unique_ptr<ServicioLealtadEnPrueba> lealtad_;
    CardReader::Factory fabrica_;
    TestCardReader* lector_ = nullptr;
};

TEST_F(RedencionLealtad, AnAcceptedRedemptionStoresTheBalancesAndDiscountsTheFirstLine)
{
    // Account 1 starts at 208.30, that is 115.50 + 58 + 34.80.
    ASSERT_EQ(total(1), 208.3);
    FrmVerComandaC& pantalla = abrir();
    EXPECT_EQ(redimir(pantalla,
                      [this] {
                          pasarTarjeta();
                          teclear("100");
                          motivo(QStringLiteral("Cliente \"frecuente\" O'Hara"));
                      }),
              QStringList{});

    const QString peticion = ultimaPeticion();
    // The 100 pesos go as 10000 in MonetaryAmount. The double quotes of the reason are sent as
    // single quotes, while the recorded reason keeps them.
    for (const char* campo : {"CardNumber:123456789012345", "BranchID:127", "MonetaryAmount:10000", "Ticket:1002",
                              "Bill:1", "IdSeller:1", "TransactionType:D",
                              "Description:Cliente 'frecuente' O'Hara"})
        EXPECT_TRUE(peticion.contains(QString::fromUtf8(campo))) << campo << " in " << peticion.toStdString();
    // The pesos fall from 500 to 400; the points stay at 1200.
    EXPECT_EQ(saldos(), "1200|400");
    EXPECT_EQ(dadas(), QStringList{"1|15|Consumo Sucursal Centro/Cliente \"frecuente\" O'Hara|1|100|123456789012345"});
    EXPECT_NEAR(total(1), 108.3, 1e-9);
    EXPECT_NEAR(NumeroDeCampo("sum(precio)", "vw_productosticket", "id_comanda=1002 and num_cuenta=1 and Control=2"),
                108.3, 1e-9);
    // Row 1 of the grid shows 15.50 (115.50 − 100), so the grid was read again after recording.
    EXPECT_EQ(pantalla.sprCuenta->value(3, 1).toDouble(), 15.5) << "the grid filled again";
}

TEST_F(RedencionLealtad, TheCardTheOptionsAndTheAccountDecideTheAmountSent)
{
    // The same folio under terminal 1: its line does not belong to the account shown.
    ejecutar({"INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Abierta) VALUES (1002, 1, 30, 1)",
              "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1002, 1, 1)",
              "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
              "Nombre_Cuenta, Precio_Neto) VALUES (9, 1002, 1, 1, 1, 'Arrachera', 200)"});
    // Each case clears the earlier courtesies and opens the screen anew. The line of control 1
    // under folio 1002 (200) must not count toward account 1's total.
    const struct {
        const char* caso;
        bool tarjeta;
        QString tecleado;  // null: the display left as the options set it
        std::array<bool, 4> opciones;
        QString monto;     // the amount sent; null: nothing sent
        QStringList mensajes;
    } casos[] = {
        {"card dialog cancelled", false, "100", {false, false, true, false}, QString(), {}},
        {"beyond the peso balance", true, "600", {false, false, true, false}, "0",
         {"Saldo insuficiente, su saldo es de $500"}},
        {"the whole account, \"Monto $\" left selected", true, QString(), {true, false, true, false}, "20830", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const qsizetype antes = servicio().peticiones().size();
        // Only the demo lines (ids below 9) get courtesies. Clearing them keeps an earlier case's
        // type 15 from making this one a refused second courtesy.
        ejecutar({"DELETE FROM Cortesia WHERE ID_ProductosXCuenta < 9"});
        FrmVerComandaC& pantalla = abrir();
        const QStringList mensajes = redimir(pantalla, [&] {
            pasarTarjeta(!caso.tarjeta);
            teclear(caso.tecleado, caso.opciones);
            if (!caso.monto.isNull())
                motivo(QStringLiteral("Visita"));
        });
        EXPECT_EQ(mensajes, caso.mensajes);
        const qsizetype transacciones = caso.monto.isNull() ? 0 : 1;
        // A swiped card brings one balance query, and a transaction follows only when an amount
        // goes. With the dialog cancelled, nothing reaches the service.
        EXPECT_EQ(servicio().peticiones().size() - antes, (caso.tarjeta ? 1 : 0) + transacciones)
            << "the card's balance query, then the transaction";
        if (transacciones) {
            // With the whole account chosen and "Monto $" left checked, 208.30 goes as 20830. That
            // is this account's total, not counting the other control's 200.
            EXPECT_TRUE(ultimaPeticion().contains("\"MonetaryAmount:" + caso.monto + "\""))
                << ultimaPeticion().toStdString();
        }
        Unload(&pantalla);
    }
    const QString motivo = "|15|Consumo Sucursal Centro/Visita|1|";
    EXPECT_EQ(dadas(), (QStringList{"1" + motivo + "115.5|123456789012345", "2" + motivo + "58|123456789012345",
                                    "3" + motivo + "34.8|123456789012345"}))
        << "the account total, 208.30, over its lines, without the other terminal's line";
}

TEST_F(RedencionLealtad, WhatTheServiceAnswersDecidesWhatIsWritten)
{
    // Starting balances of 5|5 show whether a case overwrote them.
    ejecutar({"INSERT INTO Clientes (CveCliente, Numtarjeta, NuevoSaldoP, NuevoSaldo) "
              "VALUES (123456789012345, '123456789012345', 5, 5)"});
    // The Pesos field of this reply is not a number. Its text "Activo=0" must never reach the log,
    // which is checked for every case.
    const QString respuesta = QStringLiteral(R"({"Result:1","Message:Transaccion aplicada","Owner:JUAN PEREZ",)"
                                             R"("Pesos:0,Activo=0","Points:7","Folio:9"})");
    const struct {
        const char* caso;
        std::function<void(ServicioLealtadDePrueba&)> preparar;
        const char* monto;
        bool aceptada;
        QStringList mensajes;
        QString saldos;
        bool cortesia;
        QString enBitacora;  // a line the log gets
    } casos[] = {
        {"refused", [](auto&) {}, "600", false, {"Error al realizar transacción, Saldo insuficiente"}, "5|5", false, {}},
        {"no digest key", [](auto&) { ASSERT_TRUE(Settings::write("LlaveLealtad", "")); }, "100", false,
         {"Error al realizar transacción, Falta la llave de lealtad: la configuración LlaveLealtad está vacía"}, "5|5", false, {}},
        {"balances that are not numbers", [&](auto& s) { s.responderTalCual(respuesta); }, "100", true,
         {}, "5|5", true, "los saldos de la respuesta no son números"},
        {"the courtesy call failing",
         [](auto&) {
             // The service accepts but the Cortesia insert aborts: the balances are stored as
             // 1200|400, no courtesy is left, the manager is warned, and the log shows the card
             // masked as '***'.
             inyectarFalla("BEFORE INSERT ON Cortesia");
         },
         "100", true, {"BDME-2147467259 inyectada SQLSTATE 23000", "El servicio de lealtad aceptó la redención pero no se registró la cortesía. Avise al gerente."},
         "1200|400", false, "Redención sin cortesía registrada: folio 1002, control 2, cuenta 1, monto 100, tarjeta '***'"},
        {"the balance update failing",
         [](auto&) {
             // The balance update aborts, yet the courtesy is still recorded and the balances stay
             // at 5|5.
             inyectarFalla("BEFORE UPDATE ON Clientes");
         },
         "100", true, {"BDME-2147467259 inyectada SQLSTATE 23000"}, "5|5", true, {}},
        {"more than the account's lines hold", [](auto&) {}, "250", true,
         {"La cuenta 1 ya no vale los $250.00 redimidos",
          "El servicio de lealtad aceptó la redención pero no se registró la cortesía. Avise al gerente."},
         "1200|50", false, "Redención sin cortesía registrada: folio 1002, control 2, cuenta 1, monto 250"},
        {"unreachable", [](auto& s) { s.detener(); }, "100", false,
         {"Error al realizar transacción, La respuesta no tiene estructura JSON."}, "5|5", false, {}},
    };
    // The "more than the account's lines hold" case charges 250 against 208.30: the balances
    // become 1200|50 (500 − 250) and no courtesy is recorded.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The trigger must be dropped first; left in place from the balance case, it would also
        // abort the UPDATE on Clientes just below.
        sqlite().executeScript("DROP TRIGGER IF EXISTS Falla");
        ejecutar({"DELETE FROM Cortesia WHERE ID_ProductosXCuenta < 9", "UPDATE Clientes SET NuevoSaldoP=5, NuevoSaldo=5"});
        // Restores the key that the "no digest key" case blanks.
        ASSERT_TRUE(Settings::write("LlaveLealtad", ServicioLealtadEnPrueba::kLlave));
        caso.preparar(servicio());
        // Calls EnviarRedencion directly, without the screen, card or keypad.
        Redencion redencion;
        redencion.cuenta = {1002, 2, 1};
        redencion.tipo = 15;
        redencion.cliente = 123456789012345;
        redencion.monto = pesos(caso.monto);
        redencion.motivo = QStringLiteral("Visita");
        bool aceptada = false;
        const QStringList mensajes = mensajesDurante([&] { aceptada = EnviarRedencion(redencion); });
        EXPECT_EQ(aceptada, caso.aceptada);
        EXPECT_EQ(mensajes, caso.mensajes);
        EXPECT_EQ(saldos(), caso.saldos);
        EXPECT_EQ(dadas().size(), caso.cortesia ? 1 : 0);
        if (!caso.enBitacora.isEmpty()) {
            EXPECT_TRUE(bitacora().join('\n').contains(caso.enBitacora)) << bitacora().join('\n').toStdString();
        }
        EXPECT_FALSE(bitacora().join('\n').contains("Activo=0"));
    }
}

// 200 of the card on account 1 (a steak of 115.50 with its modifiers, a flan
// of 58, a soda of 34.80): the lines in order, each down to 0 at most, so
// that the account falls by what the card was charged.
TEST_F(RedencionLealtad, ARedemptionOverSeveralLinesTakesThemInOrderEachDownToZero)
{
    FrmVerComandaC& pantalla = abrir();
    EXPECT_EQ(redimir(pantalla,
                      [this] {
                          pasarTarjeta();
                          teclear("200");
                          motivo(QStringLiteral("Visita"));
                      }),
              QStringList{});
    EXPECT_TRUE(ultimaPeticion().contains("MonetaryAmount:20000")) << ultimaPeticion().toStdString();
    const QString motivo = "|15|Consumo Sucursal Centro/Visita|1|";
    EXPECT_EQ(dadas(), (QStringList{"1" + motivo + "115.5|123456789012345", "2" + motivo + "58|123456789012345",
                                    "3" + motivo + "26.5|123456789012345"}));
    EXPECT_NEAR(total(1), 8.3, 1e-9) << "208.30 less the 200 charged";
    QList<double> precios;
    for (int renglon = 1; renglon <= pantalla.sprCuenta->maxRows(); ++renglon)
        precios << pantalla.sprCuenta->value(3, renglon).toDouble();
    // The grid shows the first two lines at 0 and the third at 8.30.
    EXPECT_EQ(precios, (QList<double>{0, 0, 8.3}));
    // The courtesies of type 15 add up to exactly the 200 charged.
    EXPECT_NEAR(NumeroDeCampo("SUM(Monto)", "Cortesia", "ID_Tipo_Cortesia=15"), 200, 1e-9);
}

// Another terminal frees the flan after the account's total was read and
// before the redemption is recorded: the lines no longer hold the 208.30
// charged, nothing is recorded and the manager is told.
TEST_F(RedencionLealtad, TheLinesAreReadAgainWhereTheRedemptionIsRecorded)
{
    OtraTerminal otra;
    bool laOtraEscribio = false;
    otra.entre("BEGIN", [&] { laOtraEscribio = otra.ejecutar("Ingresar_Cortesia 2,11,'OTRA',1"); });
    Redencion redencion;
    redencion.cuenta = {1002, 2, 1};
    redencion.tipo = 15;
    redencion.cliente = 123456789012345;
    redencion.monto = pesos("208.3");
    redencion.motivo = QStringLiteral("Visita");
    bool aceptada = false;
    const QStringList mensajes = mensajesDurante([&] { aceptada = EnviarRedencion(redencion); });
    EXPECT_TRUE(laOtraEscribio);
    EXPECT_TRUE(aceptada);
    EXPECT_EQ(mensajes, (QStringList{"La cuenta 1 ya no vale los $208.30 redimidos",
                                     "El servicio de lealtad aceptó la redención pero no se registró la cortesía. "
                                     "Avise al gerente."}));
    // Only the other terminal's courtesy is left, and the total drops by its 58 to 150.30.
    EXPECT_EQ(dadas(), QStringList{"2|11|OTRA|1|58|0"});
    EXPECT_NEAR(total(1), 150.3, 1e-9);
    // The count is read through the other terminal's connection: no type 15 courtesy was recorded.
    EXPECT_EQ(otra.filas("SELECT COUNT(*) FROM Cortesia WHERE ID_Tipo_Cortesia=15"), QStringList{"0"});
}

// 600 typed against a balance of 500: no option sets an amount, the reason
// and the transaction of 0 still go, and no courtesy of 0 is left on the
// account, so that the retry with 100 is not refused as a second one.
TEST_F(RedencionLealtad, ARefusedAmountLeavesNoCourtesyAndTheRetryIsRecorded)
{
    FrmVerComandaC& pantalla = abrir();
    // 600 exceeds the 500 balance, so the amount is 0; the reason is still asked and a transaction
    // still goes.
    EXPECT_EQ(redimir(pantalla,
                      [this] {
                          pasarTarjeta();
                          teclear("600");
                          motivo(QStringLiteral("Visita"));
                      }),
              QStringList{"Saldo insuficiente, su saldo es de $500"});
    EXPECT_EQ(transacciones(), 1);
    // The closing quote shows the amount sent is exactly 0, not just a number starting with 0.
    EXPECT_TRUE(ultimaPeticion().contains("MonetaryAmount:0\"")) << ultimaPeticion().toStdString();
    EXPECT_EQ(dadas(), QStringList{});
    EXPECT_EQ(total(1), 208.3);

    // The retry on the same screen is accepted, because the refused attempt left no type 15
    // courtesy.
    EXPECT_EQ(redimir(pantalla,
                      [this] {
                          pasarTarjeta();
                          teclear("100");
                          motivo(QStringLiteral("Visita"));
                      }),
              QStringList{});
    EXPECT_EQ(transacciones(), 2);
    EXPECT_EQ(dadas(), QStringList{"1|15|Consumo Sucursal Centro/Visita|1|100|123456789012345"});
    EXPECT_NEAR(total(1), 108.3, 1e-9);
}

// Another terminal takes or closes the order while the card and the amount
// are asked: the redemption is refused with the reason before the service is
// called, and the card is not charged.
TEST_F(RedencionLealtad, AnOrderHeldElsewhereOrClosedIsRefusedBeforeTheCardIsCharged)
{
    // The customer row starts at 1200|500, so it can be checked that the balances did not change.
    ejecutar({"INSERT INTO Clientes (CveCliente, Numtarjeta, NuevoSaldoP, NuevoSaldo) "
              "VALUES (123456789012345, '123456789012345', 1200, 500)"});
    const struct {
        const char* caso;
        const char* otra;
        const char* mensaje;
        const char* comanda;  // EnUsoPor and Abierta, as the other terminal left them
    } casos[] = {
        {"held by Juan", "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1002", "Mesa en uso por Juan Pérez Soto",
         "2\ttrue"},
        {"closed", "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1002",
         "La Mesa ya fue cerrada!", "0\tfalse"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Resets the order to open and free, since the previous case left it held or closed.
        ejecutar({"UPDATE Comanda SET EnUsoPor=0, Abierta=1, Fecha_Cierre=NULL WHERE ID_Comanda=1002"});
        FrmVerComandaC& pantalla = abrir();
        OtraTerminal otra;
        bool laOtraEscribio = false;
        // The other terminal writes when its hook on "vw_productosticket" fires, while the
        // account's lines are read.
        otra.entre("vw_productosticket", [&] { laOtraEscribio = otra.ejecutar(caso.otra); });
        EXPECT_EQ(redimir(pantalla,
                          [this] {
                              pasarTarjeta();
                              teclear("100");
                              motivo(QStringLiteral("Visita"));
                          }),
                  QStringList{caso.mensaje});
        EXPECT_TRUE(laOtraEscribio);
        EXPECT_EQ(transacciones(), 0) << "the card not charged";
        EXPECT_EQ(otra.filas("SELECT COUNT(*) FROM Cortesia WHERE ID_ProductosXCuenta < 9"), QStringList{"0"});
        EXPECT_EQ(otra.filas("SELECT NuevoSaldoP, NuevoSaldo FROM Clientes WHERE CveCliente=123456789012345"),
                  QStringList{"1200\t500"});
        // Reading through the other terminal shows the order exactly as it was left: 2 and true,
        // or 0 and false.
        EXPECT_EQ(otra.filas("SELECT EnUsoPor, Abierta FROM Comanda WHERE ID_Comanda=1002 AND Control=2"),
                  QStringList{caso.comanda});
        // The refusal leaves no transaction open on this connection.
        EXPECT_FALSE(transaccionAbierta());
        Unload(&pantalla);
    }
}

TEST(RepartirMonto, TheLinesInOrderEachUpToItsWorth)
{
    const QList<LineaDeCortesia> lineas{{7, "Arrachera", pesos("115.5")}, {8, "Flan", pesos("0")},
                                        {9, "Refresco", pesos("34.8")}};
    const struct {
        const char* monto;
        QList<ParteDeCortesia> partes;
    } casos[] = {
        {"100", {{7, pesos("100")}}},
        {"120", {{7, pesos("115.5")}, {9, pesos("4.5")}}},
        {"150.3", {{7, pesos("115.5")}, {9, pesos("34.8")}}},
        {"500", {{7, pesos("115.5")}, {9, pesos("34.8")}}},  // what no line takes is left out
        {"0", {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(RepartirMonto(lineas, pesos(caso.monto)), caso.partes) << caso.monto;
    EXPECT_TRUE(RepartirMonto({}, pesos("10")).isEmpty());
}
