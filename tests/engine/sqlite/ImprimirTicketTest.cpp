// The bill's item rows (ImprimirTicket) on the demo branch: table 2 (folio
// 996) has two beers, a steak with three free modifiers, a burger with two
// priced extras, a set meal with three articles and a held fish; table 5
// (1001) a cancelled flan.

#include <gtest/gtest.h>

#include "platform/Currency.h"
#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"

namespace {

// Each test builds its own demo branch database in the fixture's temporary directory and opens it,
// so rows inserted by one test never reach another.
class ImprimirTicket : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = environment_.path() + "/sucursal.db";
        sqlite_engine::createDemoDatabase(file);
        db_.openFile(file, false);
    }

    // "name quantity charge tax list listTax" per row, amounts to four decimals.
    QStringList renglones(qint32 folio, qint16 control, qint16 cuenta)
    {
        // The procedure is sent as command text with positional arguments in the order folio,
        // control, account, so renglones(996, 1, 1) sends "ImprimirTicket 996,1,1".
        const auto filas = db_.query(QString("ImprimirTicket %1,%2,%3").arg(folio).arg(control).arg(cuenta));
        // The column names are checked on every call, even when no rows come back, so a renamed or
        // reordered column fails here rather than showing up as shifted amounts in the row texts.
        EXPECT_EQ(filas->fieldNames(), (QStringList{"Nombre_Cuenta", "Cantidad", "Precio", "Impuesto",
                                                    "Precio_original", "impuesto_original"}));
        QStringList textos;
        for (const auto& fila : filas->rows()) {
            // The name and quantity are taken as plain text, and the four amounts go through
            // Currency. Whole amounts print without decimals, as in "Corona 2 100 13.7932 86.2068
            // 13.7932", where the list price 86.2068 plus its tax 13.7932 gives the charge of 100.
            QString texto = fila[0].toString() + " " + fila[1].toString();
            for (int i = 2; i < 6; ++i)
                texto += " " + Currency::fromDouble(fila[i].toDouble()).toShortString();
            textos << texto;
        }
        return textos;
    }

    // Adds only the charge column (index 2), converting each row to Currency before adding, so the
    // sum can be compared as a Currency with the account's stored total.
    Currency suma(qint32 folio, qint16 control, qint16 cuenta)
    {
        Currency total;
        const auto filas = db_.query(QString("ImprimirTicket %1,%2,%3").arg(folio).arg(control).arg(cuenta));
        for (const auto& fila : filas->rows())
            total += Currency::fromDouble(fila[2].toDouble());
        return total;
    }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection db_;
};

// Two beers on folio 996 fold into one row with quantity 2 and charge 100. The steak keeps one row
// at 232 because its free modifiers add nothing to the charge.
TEST_F(ImprimirTicket, OneRowPerProductNameAndChargeInTheOrderOfTheirFirstLines)
{
    EXPECT_EQ(renglones(996, 1, 1), (QStringList{
                                        "Guacamole 1 98 13.5172 84.4828 13.5172",
                                        "Corona 2 100 13.7932 86.2068 13.7932",
                                        "Arrachera 1 232 32 200 32",
                                        "Hamburguesa 1 190 26.207 163.793 26.207",
                                        "Comida corrida 1 185 25.5172 159.4828 25.5172",
                                        "Pescado a la talla 1 245 33.7931 211.2069 33.7931",
                                    }))
        << "the set meal's articles without a charge are left out";
    // On folio 1001 the two steaks fold into "Arrachera 2 464", twice the single charge of 232.
    EXPECT_EQ(renglones(1001, 1, 1), (QStringList{"Arrachera 2 464 64 400 64", "Refresco 1 34.8 4.8 30 4.8",
                                                  "Paquete Infantil 1 139.2 19.2 120 19.2"}))
        << "the cancelled flan is left out";
    // An account with no printable lines gives an empty list, but its column names are still
    // checked by renglones.
    EXPECT_TRUE(renglones(1002, 2, 1).isEmpty());
}

TEST_F(ImprimirTicket, LinesJoinOnlyWithTheSameProductNameAndChargeOfTheSameAccount)
{
    db_.executeScript(
        "INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa) VALUES (7000, 1, 1), (7000, 2, 1);"
        "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
        "Nombre_Cuenta, Precio_Neto, ID_Paquete) VALUES "
        "(1, 7000, 1, 1, 41, 'Corona', 50, NULL), (2, 7000, 1, 1, 10, 'Guacamole', 98, NULL), "
        "(3, 7000, 1, 1, 41, 'Corona', 50, NULL), (4, 7000, 1, 1, 41, 'Corona', 45, NULL), "
        "(5, 7000, 1, 1, 41, 'Corona light', 50, NULL), (6, 7000, 1, 1, 42, 'Corona', 50, NULL), "
        "(7, 7000, 1, 2, 41, 'Corona', 50, NULL), (8, 7000, 2, 1, 41, 'Corona', 50, NULL), "
        "(9, 7000, 1, 1, 57, 'Paquete', 100, 9), (10, 7000, 1, 1, 16, 'Sopa', 0, 9), "
        "(11, 7000, 1, 1, 40, 'Agua extra', 15, 9), (12, 7000, 1, 1, 41, 'Corona', 0, NULL);"
        "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, "
        "Impuesto_Modificador) VALUES (3, 2, 5, 0.69);");
    EXPECT_EQ(renglones(7000, 1, 1), (QStringList{
                                         "Corona 1 50 0 50 0",
                                         "Guacamole 1 98 0 98 0",
                                         "Corona 1 55 0.69 54.31 0.69",
                                         "Corona 1 45 0 45 0",
                                         "Corona light 1 50 0 50 0",
                                         "Corona 1 50 0 50 0",
                                         "Paquete 1 100 0 100 0",
                                         "Agua extra 1 15 0 15 0",
                                         "Corona 1 0 0 0 0",
                                     }))
        << "a modifier changes the charge; another product keeps its row; a package's article is kept when it "
           "is charged, and a line that is no article even without a charge";
}

// Totalizar_Cuenta takes its arguments as folio, account, control, unlike ImprimirTicket's folio,
// control, account, so the two calls format the same values in a different order.
TEST_F(ImprimirTicket, TheChargesAddUpToTheTotalOfEveryDemoAccount)
{
    const auto cuentas = db_.query("SELECT ID_Comanda, Control, Num_Cuenta FROM Cuenta");
    // Requiring more than five accounts keeps the loop from passing with nothing checked if the
    // demo data changes.
    ASSERT_GT(cuentas->recordCount(), 5);
    for (const auto& cuenta : cuentas->rows()) {
        const qint32 folio = cuenta[0].toInt();
        const qint16 control = static_cast<qint16>(cuenta[1].toInt());
        const qint16 numero = static_cast<qint16>(cuenta[2].toInt());
        // The folio is attached to any failure inside this iteration, so a mismatch names the
        // account that broke.
        SCOPED_TRACE(folio);
        db_.execute(QString("Totalizar_Cuenta %1,%2,%3").arg(folio).arg(numero).arg(control));
        const Currency total = Currency::fromDouble(
            db_.query(QString("SELECT Total FROM Cuenta WHERE ID_Comanda=%1 AND Control=%2 AND Num_Cuenta=%3")
                          .arg(folio)
                          .arg(control)
                          .arg(numero))
                ->field(0)
                .toDouble());
        EXPECT_EQ(suma(folio, control, numero), total);
    }
}

} // namespace
