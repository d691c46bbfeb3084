#include <gtest/gtest.h>

#include "core/Credenciales.h"
#include "core/Variante.h"

TEST(Variante, ValuesTurnIntoTheStationsTexts)
{
    const struct {
        QVariant value;
        QString text;
    } cases[] = {
        {QVariant(), ""},
        {QString(""), ""},
        {qlonglong(123456789012345), "123456789012345"},
        {123456789012345.0, "123456789012345"},
        {1851.75, "1851.75"},
        {2.0, "2"},
        {0.1 + 0.2, "0.3"},
        {-0.5, "-0.5"},
        {1e20, "100000000000000000000"},
        {0.00001, "0.00001"},
        {1.0 / 3.0, "0.333333333333333"},
        {true, "True"},
        {false, "False"},
        {QDateTime(QDate(2026, 2, 1), QTime(9, 5, 7)), "01/02/2026 09:05:07"},
        {QString("Peña"), "Peña"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextoDeValor(c.value), c.text) << c.text.toStdString();
}

TEST(Variante, BooleansFromBitsNumbersAndTexts)
{
    const struct {
        QVariant value;
        std::optional<bool> result;
    } cases[] = {
        {true, true},         {false, false},        {qlonglong(1), true}, {qlonglong(0), false},
        {-1, true},           {QString("True"), true}, {QString("false"), false}, {QString("1"), true},
        {QString("0"), false}, {QString(""), std::nullopt}, {QVariant(), std::nullopt}, {QString("si"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BooleanoDeValor(c.value), c.result) << c.value.toString().toStdString();
}

TEST(Variante, MoneyIsRoundedToFourDecimals)
{
    EXPECT_EQ(MonedaDeValor(1851.75).units(), 18517500);
    EXPECT_EQ(MonedaDeValor(0.1 + 0.2).units(), 3000);
    EXPECT_EQ(MonedaDeValor(qlonglong(12)).units(), 120000);
    EXPECT_EQ(MonedaDeValor(QString("12.345678")).units(), 123457);
    EXPECT_EQ(MonedaDeValor(QString("")).units(), 0);
}

TEST(Variante, AmountsShowWithThousandsAndTwoDecimals)
{
    const struct {
        double value;
        QString text;
    } cases[] = {
        {0, "$0.00"}, {1234.5, "$1,234.50"}, {1234567.891, "$1,234,567.89"}, {-0.25, "-$0.25"}, {-0.001, "$0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextoMoneda(c.value), c.text) << c.value;
}

TEST(Credenciales, ValuesOfCredentialColumnsAreMasked)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"UPDATE Empleado SET Num_Tarjeta='ab+/==' WHERE ID_Empleado=3",
         "UPDATE Empleado SET Num_Tarjeta='***' WHERE ID_Empleado=3"},
        {"UPDATE Empleado SET Num_Tarjeta = 'XXX' WHERE num_tarjeta='a''b'",
         "UPDATE Empleado SET Num_Tarjeta = '***' WHERE num_tarjeta='***'"},
        {"SELECT ID_Empleado FROM Empleado WHERE Empleado.Contraseña<>N'x' AND 'y'=[Contraseña]",
         "SELECT ID_Empleado FROM Empleado WHERE Empleado.Contraseña<>'***' AND '***'=[Contraseña]"},
        {"UPDATE Clientes SET Activo=1 WHERE Numtarjeta=123456789012345",
         "UPDATE Clientes SET Activo=1 WHERE Numtarjeta='***'"},
        {"DELETE FROM Empleado WHERE Num_Tarjeta IN ('a','b') OR Num_Tarjeta LIKE 'c%'",
         "DELETE FROM Empleado WHERE Num_Tarjeta IN ('***','***') OR Num_Tarjeta LIKE '***'"},
        {"INSERT INTO Clientes(CveCliente,Nombre,Numtarjeta,Activo) VALUES(5,'Ana (la) ''x''','123456789012345',1)",
         "INSERT INTO Clientes(CveCliente,Nombre,Numtarjeta,Activo) VALUES(5,'Ana (la) ''x''','***',1)"},
        {"UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=5", "UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=5"},
        {"INSERT INTO Bitacora(Texto) VALUES('Num_Tarjeta=''x''')",
         "INSERT INTO Bitacora(Texto) VALUES('Num_Tarjeta=''x''')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OcultarCredenciales(c.in), c.out) << c.in.toStdString();
}
