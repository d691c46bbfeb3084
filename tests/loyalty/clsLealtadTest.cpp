// The loyalty client against the test loyalty service: what the service
// receives, the field checks, the reading of replies, the digest and the
// card check.

#include "LealtadDePrueba.h"

#include "core/Bitacora.h"
#include "loyalty/clsLealtad.h"
#include "platform/clsHashLealtad.h"
#include "staff/crypto/MD5.h"

using Peticion = ServicioLealtadDePrueba::Peticion;
using Falla = ServicioLealtadDePrueba::Falla;
using namespace std::chrono_literals;

namespace {

// The courtesy screen's redemption of 200.00 pesos.
void redencion(clsLealtad& cliente)
{
    // The amount is in hundredths, so "20000" is 200.00 pesos. Taken from the service's 500.00, it
    // leaves the "300" the tests read back. The empty authorization is still sent, as
    // "AuthorizationCode:".
    cliente.cardnumber = QStringLiteral("123456789012345");
    cliente.branchid = QStringLiteral("127");
    cliente.authorization = QString();
    cliente.Description = QStringLiteral("Cumple");
    cliente.amount = QStringLiteral("20000");
    cliente.ticket = QStringLiteral("512");
    cliente.bill = QStringLiteral("2");
    cliente.seller = QStringLiteral("7");
    cliente.transactiontype = QStringLiteral("D");
}

// Results that a request which fails before reading a reply leaves as they were.
void resultadosPrevios(clsLealtad& cliente)
{
    // These values are ones no reply carries, so a test can tell whether a request overwrote each
    // field or left it as it was.
    cliente.responsemessage = QStringLiteral("previo");
    cliente.cardownername = QStringLiteral("dueño previo");
    cliente.pesos = QStringLiteral("9");
    cliente.points = QStringLiteral("8");
}

} // namespace

class Lealtad : public LealtadDePrueba {};

TEST_F(Lealtad, TheServiceReceivesTheThreeRequestsByteForByteAndNothingReachesTheLog)
{
    // The log is switched on so the check at the end would catch any secret written to it during
    // the three requests.
    ActivarBitacora(true);
    clsLealtad activacion;
    activacion.cardnumber = kTarjeta;
    activacion.tempcard = QStringLiteral("AB12345");
    EXPECT_TRUE(activacion.Activar());
    EXPECT_EQ(activacion.responsemessage, "Tarjeta activada");

    clsLealtad transaccion;
    redencion(transaccion);
    // A fixed clock makes the date part known: 5 December 2026 is sent as "05122026", and the
    // digest below is built from the same text.
    transaccion.reloj = [] { return QDate(2026, 12, 5); };
    EXPECT_TRUE(transaccion.Transaccion());
    EXPECT_EQ(transaccion.responsemessage, "Transaccion aplicada");
    EXPECT_EQ(transaccion.cardownername, "JUAN PEREZ");
    EXPECT_EQ(transaccion.pesos, "300");
    EXPECT_EQ(transaccion.points, "1200");

    clsLealtad saldo;
    saldo.cardnumber = kTarjeta;
    // A balance check travels as a Process call of type B with the other fields empty, and Ticket,
    // Bill and IdSeller sent as "1".
    EXPECT_TRUE(saldo.Saldo());
    EXPECT_EQ(saldo.responsemessage, "Consulta exitosa");
    EXPECT_EQ(saldo.pesos, "300");

    // The digest input joins prefix, date, card and amount in that order, e.g. "QX7Z" + "05122026"
    // + "123456789012345" + "20000", hashed with the station's key.
    const QString hash = clsHashLealtad(kLlave).CalcularHash(kPrefijo + "05122026" + kTarjeta + "20000");
    const QList<Peticion> esperadas{
        {"Activate", R"({"TempCard:AB12345","CardNumber:123456789012345","OperationType:A"})"},
        {"Process", R"({"CardNumber:123456789012345","BranchID:127","AuthorizationCode:","Description:Cumple","Hash:)"
                        + hash
                        + R"(","MonetaryAmount:20000","TransactionDate:05122026","TransactionType:D","Ticket:512",)"
                          R"("Bill:2","IdSeller:7"})"},
        {"Process", R"({"CardNumber:123456789012345","BranchID:","AuthorizationCode:","Description:","Hash:",)"
                    R"("MonetaryAmount:","TransactionDate:","TransactionType:B","Ticket:1","Bill:1","IdSeller:1"})"},
    };
    // The comparison covers field order and quoting: each pair is "Name:value" in double quotes,
    // inside braces, separated by commas.
    EXPECT_EQ(servicio().peticiones(), esperadas);
    EXPECT_EQ(hash.size(), 64);
    const QString registrado = bitacora().join('\n');
    // None of the key, prefix, digest or card number may appear anywhere in the joined log text.
    for (const QString& secreto : {kLlave, kPrefijo, hash, kTarjeta})
        EXPECT_FALSE(registrado.contains(secreto)) << secreto.toStdString();
}

TEST_F(Lealtad, TheDateIsTakenOnceForTheDigestAndTheMessage)
{
    clsLealtad cliente;
    redencion(cliente);
    int lecturas = 0;
    // The second reading would be past midnight.
    cliente.reloj = [&lecturas] { return ++lecturas == 1 ? QDate(2026, 12, 31) : QDate(2027, 1, 1); };
    // The clock returns 31 December first and 1 January after that. One reading, with the message
    // carrying 31122026, shows the digest and the message share that single date.
    EXPECT_TRUE(cliente.Transaccion()) << cliente.responsemessage.toStdString();
    EXPECT_EQ(lecturas, 1);
    EXPECT_TRUE(servicio().peticiones().value(0).texto.contains(R"("TransactionDate:31122026")"));
}

TEST_F(Lealtad, ADoubleQuoteInAValueCannotAddAPair)
{
    clsLealtad transaccion;
    redencion(transaccion);
    // The double quote is sent as a single quote, so the text stays inside Description and no
    // second MonetaryAmount pair appears. The service still charges 20000, leaving "300".
    transaccion.Description = QStringLiteral(R"(x","MonetaryAmount:1)");
    EXPECT_TRUE(transaccion.Transaccion());
    EXPECT_TRUE(servicio().peticiones().value(0).texto.contains(
        R"("Description:x','MonetaryAmount:1","Hash:)"));
    EXPECT_EQ(transaccion.pesos, "300") << "the amount charged is the one sent";

    clsLealtad activacion;
    activacion.cardnumber = kTarjeta;
    // The same replacement applies to the activation's TempCard: AB"1234 is sent as AB'1234, still
    // seven characters long.
    activacion.tempcard = QStringLiteral(R"(AB"1234)");
    EXPECT_TRUE(activacion.Activar());
    EXPECT_EQ(servicio().peticiones().value(1).texto,
              R"({"TempCard:AB'1234","CardNumber:123456789012345","OperationType:A"})");
}

TEST_F(Lealtad, FailedChecksShowTheirMessagesAndSendNothingAfterConnecting)
{
    const QString permanenteNumeros = QStringLiteral("Completar Tarjeta Permanente, Solo números");
    const QString permanente15 = QStringLiteral("Tarjeta Permanente debe ser a 15 dígitos");
    const QString monto = QStringLiteral("Completar Monto, Solo números");
    const struct {
        const char* caso;
        std::function<void(clsLealtad&)> preparar;
        bool (clsLealtad::*operacion)();
        QStringList mensajes;
        QString respuesta;
    } casos[] = {
        {"activation without a provisional folio",
         [this](clsLealtad& c) { c.cardnumber = kTarjeta; }, &clsLealtad::Activar,
         {"Completar Tarjeta Temporal", "Tarjeta temporal debe ser a 7 dígitos"},
         "Validación de parámetros incorrecta."},
        {"activation of 14 digits",
         [](clsLealtad& c) { c.cardnumber = "12345678901234"; c.tempcard = "AB12345"; }, &clsLealtad::Activar,
         {permanente15}, "Validación de parámetros incorrecta."},
        {"activation of 15 characters with a letter",
         [](clsLealtad& c) { c.cardnumber = "12345678901234A"; c.tempcard = "AB12345"; }, &clsLealtad::Activar,
         {permanenteNumeros}, "Validación de parámetros incorrecta."},
        {"transaction with a point in the card",
         [](clsLealtad& c) { redencion(c); c.cardnumber = "12345678901234."; }, &clsLealtad::Transaccion,
         {permanenteNumeros}, "Datos inválidos"},
        {"transaction with nothing set", [](clsLealtad&) {}, &clsLealtad::Transaccion,
         {permanenteNumeros, permanente15, "Completar Sucursal", monto, "Completar Ticket, Solo números",
          "Completar Cuenta, Solo números", "Completar Vendedor, Solo números", "Completar Tipo de transacción"},
         "Datos inválidos"},
        {"transaction with a signed seller", [](clsLealtad& c) { redencion(c); c.seller = "+7"; },
         &clsLealtad::Transaccion, {"Completar Vendedor, Solo números"}, "Datos inválidos"},
        {"balance of neither digits nor 15", [](clsLealtad& c) { c.cardnumber = "12AB"; }, &clsLealtad::Saldo,
         {permanenteNumeros}, "previo"},
        {"balance of 16 digits", [](clsLealtad& c) { c.cardnumber = "1234567890123456"; }, &clsLealtad::Saldo,
         {permanente15}, "previo"},
    };
    // Each clsLealtad fetches the service description before running its checks, so the count
    // served grows by one per case even though no request is ever sent.
    int conexiones = 0;
    // The card is checked for digits first, then for length. "12AB" shows only the digits message,
    // 16 digits only the length message, and an empty card both. An activation sets "Validación de
    // parámetros incorrecta.", a transaction sets "Datos inválidos", and a balance check keeps
    // "previo". A sign such as "+7" fails the seller check.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        clsLealtad cliente;
        resultadosPrevios(cliente);
        caso.preparar(cliente);
        bool resultado = true;
        // The texts of the messages answered come back in order and are compared as a list, so
        // both their count and their sequence matter.
        EXPECT_EQ(mensajesAceptados(int(caso.mensajes.size()), [&] { resultado = (cliente.*caso.operacion)(); }),
                  caso.mensajes);
        EXPECT_FALSE(resultado);
        EXPECT_EQ(cliente.responsemessage, caso.respuesta);
        EXPECT_EQ(cliente.pesos, "9");
        EXPECT_EQ(servicio().descripcionesServidas(), ++conexiones) << "connected before the checks";
    }
    EXPECT_TRUE(servicio().peticiones().isEmpty());
}

TEST_F(Lealtad, AnAmountIsDigitsWithAtMostOnePointBetweenDigits)
{
    const struct {
        QString monto;
        bool valido;
    } casos[] = {
        {"1851.75", true}, {"0", true},      {"1,851.75", false}, {"-5", false}, {"1e3", false},
        {"", false},       {" 5", false},    {"5.", false},       {".5", false}, {"1.2.3", false},
    };
    // A valid amount is digits with at most one point that has a digit on each side. A blank,
    // sign, comma, exponent, leading or trailing point, or second point is rejected, and the empty
    // string is rejected too.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.monto.toStdString());
        clsLealtad cliente;
        redencion(cliente);
        cliente.amount = caso.monto;
        bool resultado = false;
        const QStringList mensajes = mensajesAceptados(caso.valido ? 0 : 1, [&] { resultado = cliente.Transaccion(); });
        EXPECT_EQ(resultado, caso.valido);
        if (caso.valido)
            EXPECT_TRUE(servicio().peticiones().constLast().texto.contains(",\"MonetaryAmount:" + caso.monto + "\","));
        else
            EXPECT_EQ(mensajes, QStringList{"Completar Monto, Solo números"});
    }
}

TEST_F(Lealtad, RepliesAreReadByPosition)
{
    const QString sinEstructura = QStringLiteral("La respuesta no tiene estructura JSON.");
    const struct {
        const char* caso;
        QString respuesta;
        bool resultado;
        QStringList leidos;  // message, owner, pesos, points
    } casos[] = {
        {"spaces around", R"(  {"Result:1","Message:Hola","Owner:ANA","Pesos:12.5","Points:7","Folio:3"} )", true,
         {"Hola", "ANA", "12.5", "7"}},
        {"no pairs", R"({""})", false, {"", "", "", ""}},
        {"two pairs", R"({"Result:1","Message:Ok"})", true, {"Ok", "", "", ""}},
        {"a colon in a value", R"({"Result:0","Message:Error: x"})", false, {"Error", "", "", ""}},
        {"pairs separated by a blank", R"({"Result:1", "Message:Hola"})", false, {"", "", "", ""}},
        {"1 between spaces", R"({"Result: 1 ","Message:m"})", true, {"m", "", "", ""}},
        {"1 between double quotes", R"({"Result:"1"","Message:m"})", true, {"m", "", "", ""}},
        {"01", R"({"Result:01","Message:m"})", false, {"m", "", "", ""}},
        {"1.0", R"({"Result:1.0","Message:m"})", false, {"m", "", "", ""}},
        {"a blank inside the quotes", R"({"Result:" 1"","Message:m"})", false, {"m", "", "", ""}},
        {"empty", "", false, {sinEstructura, "dueño previo", "9", "8"}},
        {"no closing brace", R"({"Result:1","Message:m")", false, {sinEstructura, "dueño previo", "9", "8"}},
        {"too short", R"({"})", false, {"previo", "dueño previo", "9", "8"}},
        {"a piece without a colon", R"({"Result:1","Mensaje"})", false, {"previo", "dueño previo", "9", "8"}},
        {"seven pairs", R"({"a:1","b:2","c:3","d:4","e:5","f:6","g:7"})", false,
         {"previo", "dueño previo", "9", "8"}},
    };
    // Fields are read by position: Result, Message, Owner, Pesos, Points, and at most six pairs
    // are allowed. Pairs split only at "," between quotes, so a blank after the comma leaves one
    // piece. Result counts only as exactly 1 once outer spaces or quotes are removed. A value ends
    // at its next colon, so "Error: x" reads as "Error".
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        clsLealtad cliente;
        redencion(cliente);
        resultadosPrevios(cliente);
        servicio().responderTalCual(caso.respuesta);
        // Without braces the JSON message is set and the rest is kept. A reply too short, a piece
        // without a colon or too many pairs changes nothing. Once a reply is read, fields it lacks
        // are cleared.
        EXPECT_EQ(cliente.Transaccion(), caso.resultado);
        EXPECT_EQ((QStringList{cliente.responsemessage, cliente.cardownername, cliente.pesos, cliente.points}),
                  caso.leidos);
    }
}

TEST_F(Lealtad, AnActivationThatCannotBeReadOrFailsOnTheServiceIsFalseWithItsMessageKept)
{
    const struct {
        const char* caso;
        std::function<void(ServicioLealtadDePrueba&)> guion;
        bool resultado;
        QString mensaje;
    } casos[] = {
        {"three pairs", [](auto& s) { s.responderTalCual(R"({"Result:1","Message:Hecho","Owner:X"})"); }, true,
         "Hecho"},
        {"refused", [](auto& s) { s.responderTalCual(R"({"Result:0","Message:Tarjeta no registrada"})"); }, false,
         "Tarjeta no registrada"},
        {"four pairs", [](auto& s) { s.responderTalCual(R"({"Result:1","Message:a","b:c","d:e"})"); }, false,
         "previo"},
        {"too short", [](auto& s) { s.responderTalCual(R"({"})"); }, false, "previo"},
        {"no colon", [](auto& s) { s.responderTalCual(R"({"Result:1","Hecho"})"); }, false, "previo"},
        {"not in the format", [](auto& s) { s.responderTalCual("Hecho"); }, false,
         "La respuesta no tiene estructura JSON."},
        {"a Fault", [](auto& s) { s.fallarLlamada(Falla::FallaSoap); }, false, "previo"},
        {"HTTP 500", [](auto& s) { s.fallarLlamada(Falla::Http500); }, false, "previo"},
    };
    // An activation reply is accepted with at most three pairs; four pairs leaves the message as
    // it was. A Fault or an HTTP 500 also keeps "previo", while text without braces sets the JSON
    // message.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        clsLealtad cliente;
        cliente.cardnumber = kTarjeta;
        cliente.tempcard = QStringLiteral("AB12345");
        cliente.responsemessage = QStringLiteral("previo");
        caso.guion(servicio());
        EXPECT_EQ(cliente.Activar(), caso.resultado);
        EXPECT_EQ(cliente.responsemessage, caso.mensaje);
    }
}

TEST_F(Lealtad, AFailedCallEndsTheRequestFalseWithoutRetryingIt)
{
    const struct {
        const char* caso;
        Falla falla;
    } casos[] = {{"a Fault", Falla::FallaSoap}, {"HTTP 500", Falla::Http500}, {"too late", Falla::Demora}};
    // Each failure, including a reply held back ten times the call bound, returns false, keeps
    // every earlier result and reaches the service exactly once. The balance is held in
    // ten-thousandths: 5000000 is 500.00 pesos and 3000000 is 300.00.
    for (const bool transaccion : {true, false}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(transaccion ? "transaction, " : "balance, ") + caso.caso);
            const qsizetype antes = servicio().peticiones().size();
            servicio().fallarLlamada(caso.falla, 10 * kLimite);
            clsLealtad cliente;
            redencion(cliente);
            resultadosPrevios(cliente);
            EXPECT_FALSE(transaccion ? cliente.Transaccion() : cliente.Saldo());
            EXPECT_EQ((QStringList{cliente.responsemessage, cliente.cardownername, cliente.pesos, cliente.points}),
                      (QStringList{"previo", "dueño previo", "9", "8"}));
            EXPECT_EQ(servicio().peticiones().size(), antes + 1);
        }
    }
    // The late transaction was applied by the service, once: 500 - 200.
    EXPECT_EQ(servicio().tarjetas().tarjeta(kTarjeta)->diezmilesimos, 3000000);
}

TEST_F(Lealtad, WithTheServiceStoppedARequestFailsCleanly)
{
    // With nothing listening, Transaccion returns false and sets the same no-JSON message an
    // unreadable reply gives. The balance fields are kept.
    servicio().detener();
    clsLealtad cliente;
    redencion(cliente);
    resultadosPrevios(cliente);
    EXPECT_FALSE(cliente.Transaccion());
    EXPECT_EQ(cliente.responsemessage, "La respuesta no tiene estructura JSON.");
    EXPECT_EQ(cliente.pesos, "9");
}

TEST_F(Lealtad, TheServiceChecksTheDigestWithItsKeyAndPrefix)
{
    const struct {
        const char* caso;
        QString llave;
        QString prefijo;
        bool aceptada;
    } casos[] = {
        {"the same key and prefix", kLlave, kPrefijo, true},
        {"another key", QStringLiteral("otra llave"), kPrefijo, false},
        {"another prefix", kLlave, QStringLiteral("QX7Y"), false},
    };
    // Each case points the station at a separate service that holds its own key and prefix. The
    // digest is built from the station's settings, so any mismatch ends in "Firma invalida".
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ServicioLealtadDePrueba otro(caso.llave, caso.prefijo);
        otro.tarjetas().agregar({kTarjeta, QStringLiteral("JUAN PEREZ"), 5000000, 0, {}});
        ASSERT_TRUE(otro.escuchar());
        kalvo.MsURLLealtad = otro.urlDescripcion();
        clsLealtad cliente;
        redencion(cliente);
        EXPECT_EQ(cliente.Transaccion(), caso.aceptada);
        EXPECT_EQ(cliente.responsemessage, caso.aceptada ? "Transaccion aplicada" : "Firma invalida");
    }
}

TEST_F(Lealtad, WithoutAKeyOrAPrefixATransactionIsAnErrorAndNothingIsSent)
{
    // An empty key or prefix makes Transaccion throw before connecting: no description is served
    // and the message is kept. Both settings are restored each round, so only one of them is empty
    // at a time.
    for (const char* ajuste : {"LlaveLealtad", "PrefijoLealtad"}) {
        SCOPED_TRACE(ajuste);
        ASSERT_TRUE(Settings::write(ajuste, ""));
        clsLealtad cliente;
        redencion(cliente);
        resultadosPrevios(cliente);
        EXPECT_THROW(cliente.Transaccion(), FaltaConfiguracionLealtad);
        EXPECT_EQ(cliente.responsemessage, "previo");
        EXPECT_EQ(servicio().descripcionesServidas(), 0);
        ASSERT_TRUE(Settings::write("LlaveLealtad", kLlave));
        ASSERT_TRUE(Settings::write("PrefijoLealtad", kPrefijo));
    }
    EXPECT_TRUE(servicio().peticiones().isEmpty());
}

TEST_F(Lealtad, ASwipedCardIsGenuineWhenItsFirstTrackIsTheDigestOfThePrefixAndTheCard)
{
    const QString pista1 = MD5().DigestStrToHexStr(kPrefijo + kTarjeta + "_");
    const struct {
        const char* caso;
        std::optional<QString> texto;  // none: no card text set
        QString prefijo;
        bool genuina;
        QString numero;
    } casos[] = {
        {"genuine", "%" + pista1 + "_Ñ" + kTarjeta + "_", kPrefijo, true, kTarjeta + "_"},
        {"one digit changed", "%" + pista1 + "_Ñ123456789012346_", kPrefijo, false, "123456789012346_"},
        {"lower-case digest", "%" + pista1.toLower() + "_Ñ" + kTarjeta + "_", kPrefijo, false, kTarjeta + "_"},
        {"no prefix", "%" + MD5().DigestStrToHexStr(kTarjeta + "_") + "_Ñ" + kTarjeta + "_", "", false,
         kTarjeta + "_"},
        {"no underscore", "%" + pista1, kPrefijo, false, pista1},
        {"no card text", std::nullopt, kPrefijo, false, ""},
    };
    // The number is whatever follows "_Ñ", keeping its closing "_"; without that marker, it is the
    // text after "%". A card is genuine only when the first track equals the upper-case MD5 of
    // prefix plus that number. An empty prefix or no text at all is never genuine.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_TRUE(Settings::write("PrefijoLealtad", caso.prefijo));
        clsLealtad cliente;
        if (caso.texto)
            cliente.setCardTrack(*caso.texto);
        EXPECT_EQ(cliente.cardnumber, caso.numero);
        EXPECT_EQ(cliente.ValidaTarjetaMD5(), caso.genuina);
    }
}
