// The test loyalty service's rules, which the loyalty client's tests rely on.

#include <gtest/gtest.h>

#include "platform/TarjetasLealtadDePrueba.h"
#include "platform/clsHashLealtad.h"

#include <QTemporaryDir>

namespace {

// The only card the tests register; transaccion signs for it.
const QString kTarjeta = QStringLiteral("123456789012345");

// Builds a transaction for kTarjeta with a fixed date and signs it with the given key. The
// signature covers PREF, the date, the card and the amount. The service was built with llave, so
// any other key gives a bad signature.
QString transaccion(const QString& monto, const QString& tipo = QStringLiteral("D"),
                    const QString& llave = QStringLiteral("llave"))
{
    const QString fecha = QStringLiteral("15122026");
    const QString hash = clsHashLealtad(llave).CalcularHash("PREF" + fecha + kTarjeta + monto);
    return QStringLiteral(R"({"CardNumber:%1","BranchID:127","AuthorizationCode:","Description:x: y","Hash:%2",)"
                          R"("MonetaryAmount:%3","TransactionDate:%4","TransactionType:%5","Ticket:512","Bill:2","IdSeller:7"})")
        .arg(kTarjeta, hash, monto, fecha, tipo);
}

// A balance query of type B with the other values empty and Ticket, Bill and IdSeller each 1. Some
// cases below change one of these fields to make the message invalid.
const QString kSaldo = QStringLiteral(R"({"CardNumber:123456789012345","BranchID:","AuthorizationCode:","Description:",)"
                                      R"("Hash:","MonetaryAmount:","TransactionDate:","TransactionType:B","Ticket:1","Bill:1","IdSeller:1"})");

} // namespace

TEST(TarjetasLealtadDePrueba, AnswersActivationsBalancesAndRedemptionsInTheStationsFormat)
{
    TarjetasLealtadDePrueba tarjetas(QStringLiteral("llave"), QStringLiteral("PREF"));
    // The balance is kept in ten-thousandths: 5000000 is 500 pesos, and there are 1200 points.
    tarjetas.agregar({kTarjeta, QStringLiteral("JUAN"), 5000000, 1200, {}});
    const QString activacion = QStringLiteral(R"({"TempCard:AB12345","CardNumber:123456789012345","OperationType:A"})");
    const QString invalido = QStringLiteral(R"({"Result:0","Message:Formato invalido"})");
    // Amounts are in cents. 20000 takes 200 from 500, leaving 300. Then 1851.75 takes 18.5175,
    // leaving 281.4825. So 28148.26 is one ten-thousandth too much and 28148.25 empties the card.
    // Folio rises by one for each transaction applied.
    const struct {
        const char* caso;
        QString operacion;
        QString mensaje;
        QString respuesta;
    } casos[] = {
        {"activation", "Activate", activacion, R"({"Result:1","Message:Tarjeta activada","Owner:JUAN"})"},
        {"activated twice", "Activate", activacion, R"({"Result:0","Message:Tarjeta ya activada"})"},
        {"unknown card", "Activate", QString(activacion).replace(kTarjeta, "999999999999999"),
         R"({"Result:0","Message:Tarjeta no registrada"})"},
        {"balance", "Process", kSaldo,
         R"({"Result:1","Message:Consulta exitosa","Owner:JUAN","Pesos:500","Points:1200","Folio:0"})"},
        {"redemption of 200.00", "Process", transaccion("20000"),
         R"({"Result:1","Message:Transaccion aplicada","Owner:JUAN","Pesos:300","Points:1200","Folio:1"})"},
        {"a fraction of a cent", "Process", transaccion("1851.75"),
         R"({"Result:1","Message:Transaccion aplicada","Owner:JUAN","Pesos:281.4825","Points:1200","Folio:2"})"},
        {"beyond the balance", "Process", transaccion("28148.26"), R"({"Result:0","Message:Saldo insuficiente"})"},
        {"the whole balance", "Process", transaccion("28148.25"),
         R"({"Result:1","Message:Transaccion aplicada","Owner:JUAN","Pesos:0","Points:1200","Folio:3"})"},
        {"another key", "Process", transaccion("1", "D", "otra"), R"({"Result:0","Message:Firma invalida"})"},
        {"another type", "Process", transaccion("0", "C"), R"({"Result:0","Message:Tipo de transaccion no valido"})"},
        {"a pair missing", "Process", QString(kSaldo).remove(R"("Bill:1",)"), invalido},
        {"a blank after a comma", "Process", QString(kSaldo).replace(R"(",")", R"(", ")"), invalido},
        {"a balance with a value", "Process", QString(kSaldo).replace("Ticket:1", "Ticket:2"), invalido},
        {"a signed amount", "Process", transaccion("-5"), invalido},
        {"no activation's fixed pair", "Activate", QString(activacion).replace("OperationType:A", "OperationType:B"),
         invalido},
        {"Register", "Register", activacion, invalido},
    };
    // All cases run in order on one set of cards, so activation, balance and folio carry from each
    // case to the next.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(tarjetas.atender(caso.operacion, caso.mensaje), caso.respuesta);
    }
    // The first activation stored the temporary card number on the card.
    EXPECT_EQ(tarjetas.tarjeta(kTarjeta)->temporal, "AB12345");
}

TEST(TarjetasLealtadDePrueba, LoadsItsCardsFromAFile)
{
    QTemporaryDir carpeta;
    // Rewrites the same file each time, truncating it, and returns its path.
    const auto escribir = [&](const QByteArray& texto) {
        QFile archivo(carpeta.filePath("tarjetas.txt"));
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(texto);
        return archivo.fileName();
    };
    TarjetasLealtadDePrueba tarjetas(QStringLiteral("llave"), QStringLiteral("PREF"));
    QString problema;
    // The comment line and the blank line are skipped, and 1250.5 is kept as 12505000
    // ten-thousandths.
    ASSERT_TRUE(tarjetas.cargar(escribir("# cards\n123456789012345|MARÍA GÓMEZ|1250.5|30\n\n"), problema));
    const auto* tarjeta = tarjetas.tarjeta(kTarjeta);
    ASSERT_NE(tarjeta, nullptr);
    EXPECT_EQ(tarjeta->dueno, "MARÍA GÓMEZ");
    EXPECT_EQ(tarjeta->diezmilesimos, 12505000);
    EXPECT_EQ(tarjeta->puntos, 30);

    for (const QByteArray& malo : {QByteArray("12345|A|1|1\n"), QByteArray("123456789012345|A|uno|1\n"),
                                   QByteArray("123456789012345|A|1\n")}) {
        SCOPED_TRACE(malo.toStdString());
        EXPECT_FALSE(tarjetas.cargar(escribir(malo), problema));
        EXPECT_TRUE(problema.contains("línea 1"));
    }
    // A file that does not exist fails as well.
    EXPECT_FALSE(tarjetas.cargar(carpeta.filePath("ninguno.txt"), problema));
}
