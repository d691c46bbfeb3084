// A waiter's verification: the head, the nine zero lines or the eleven of
// his sales, his payments by type and each payment he took. Fixture:
// tests/tickets/ReporteDePrueba.h; Pedro Ramos (17) is the waiter.

#include "tests/tickets/ReporteDePrueba.h"

#include "tickets/VerificacionEmpleado.h"

// Runs ImprimirVerificacionEmpleado through ReporteDePrueba's queue; each test adds Pedro's orders
// and payments of its own.
class WaiterVerification : public ReporteDePrueba {
protected:
    void SetUp() override
    {
        ReporteDePrueba::SetUp();
        ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno) "
                 "VALUES (17, 'PRAMOS', 'Pedro', 'Ramos')");
    }

    // A closed order of Pedro's on `fecha` with one account of `total`, of which `impuesto` is tax.
    static void orden(int folio, int mesa, int huespedes, const QString& total, const QString& impuesto,
                      const QString& fecha = "05032024")
    {
        // Closed (Abierta 0), control 1, waiter 17; the date goes through TextoSQL, and only
        // orders of the fixture's work date 05032024 reach the report.
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, CantHuespedes, "
                         "fecha_trabajo) VALUES (%1, 1, %2, 17, 0, %3, %4)")
                     .arg(folio)
                     .arg(mesa)
                     .arg(huespedes)
                     .arg(TextoSQL(fecha)));
        ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total) VALUES (%1, 1, 1, %2)")
                     .arg(folio)
                     .arg(total));
        // A zero-priced line whose id is the folio, so the tax row below and later modifiers can
        // point at it by folio.
        ejecutar(QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                         "ID_Producto, Precio_Neto) VALUES (%1, %1, 1, 1, 1, 0)")
                     .arg(folio));
        ejecutar(QString("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (%1, %2)")
                     .arg(folio)
                     .arg(impuesto));
    }

    // A payment of the order recorded by Pedro; tipo "NULL" for none.
    static void pago(int folio, const QString& tipo, const QString& monto, const QString& propina)
    {
        // tipo goes in unquoted, so "NULL" stores no payment type; arg(tipo, monto, propina) fills
        // %2, %3 and %4 at once.
        ejecutar(QString("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, ID_Tipo_Pago, Monto_Pago, "
                         "Propina) VALUES (%1, 1, 1, 17, %2, %3, %4)")
                     .arg(folio)
                     .arg(tipo, monto, propina));
    }

    QStringList imprimir(qint16 empleado = 17)
    {
        imprimirCon([empleado](CtlSpooler& impresion) { ImprimirVerificacionEmpleado(impresion, empleado); });
        // Any message raised while printing fails the test, the texts joined by |.
        EXPECT_TRUE(mensajes_.isEmpty()) << mensajes_.join('|').toStdString();
        return textos();
    }

    // A sales line: the label and the value, each right-aligned in 16.
    static QString venta(const QString& etiqueta, const QString& valor)
    {
        // 16 + 16 fills the 32-column ticket.
        return etiqueta.rightJustified(16) + valor.rightJustified(16);
    }
};

TEST_F(WaiterVerification, AWaiterWithoutSalesAtWidth32)
{
    // Employee 1 has no orders, so every figure prints as a zero line.
    const QStringList impresos = imprimir(1);
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "T");
    EXPECT_EQ(trabajos[0].impresora, 4);
    EXPECT_EQ(trabajos[0].usuario, "ADMIN");
    // Thirds of 11 after what the width leaves: 10 blanks.
    const auto cero = [](const QString& etiqueta) { return b(10) + etiqueta.rightJustified(11) + b(10) + "0"; };
    // The name is centered with each side floored: (32 − 10) / 2 = 11 for "Ana García"; the nine
    // zero lines use shorter labels than the eleven sales lines.
    EXPECT_EQ(impresos, (QStringList{
                            "<H>Verificacion del</H>",
                            "<N><B>" + b(11) + "Ana García" + b(11) + "</b><N>",
                            b(11) + "05/03/2024" + b(11) + "<N>" + QString(32, '*') + "<N>",
                            cero("Mesas:"),
                            cero("Clientes:"),
                            cero("Venta:"),
                            cero("Cons. Prom."),
                            cero("Ventas Neta"),
                            cero("10% Venta:"),
                            cero("Propina:"),
                            cero("Propina-Com"),
                            cero("Balance:"),
                            QString(32, '*'),
                            "<B>Resumen Pagos:  </B>",
                            "[TIPO_PAGO] [MONTO] [PROPINA]",
                            "<b>Pagos Realizados:" + b(15) + "</b>",
                            "[MESA]  [PAGOS] [MONTO] [PROP]  ",
                            b(2) + "***** FIN DEL REPORTE *****" + b(2),
                        }));
    EXPECT_EQ(impresos[3].size(), 32);
}

TEST_F(WaiterVerification, TheSalesTheirTipsAndThePaymentsOfTheWorkDate)
{
    orden(5001, 12, 4, "600", "80");
    orden(5002, 15, 0, "400", "58");
    orden(5003, 20, 9, "999", "99", "04032024");  // another work date
    pago(5001, "1", "600", "0");
    pago(5002, "2", "400", "120");  // by card: 2.5 % of the tip is commission
    pago(5002, "NULL", "0", "0.5");
    pago(5003, "1", "999", "99");

    // Only 5001 and 5002 count: 2 tables, 4 guests, sales 1000, average 1000 / 4 = 250, net 1000 −
    // 80 − 58 = 862, tips 0 + 120 + 0.5 = 120.5, commission 2.5% of 120 = 3, net balance 120.5 − 3
    // − 86.2 = 31.3, gross 120.5 − 100 = 20.5.
    const QStringList impresos = imprimir();
    ASSERT_EQ(impresos.size(), 26);
    // "Pedro Ramos" is 11: (32 − 11) / 2 = 10 blanks each side, 31 visible.
    EXPECT_EQ(impresos[1], "<N><B>" + b(10) + "Pedro Ramos" + b(10) + "</b><N>");
    EXPECT_EQ(impresos.mid(3, 11), (QStringList{
                                       venta("Mesas:", "2"),
                                       venta("Clientes:", "4"),
                                       venta("Ventas:", "1000"),
                                       venta("Cons. Prom.:", "250"),
                                       venta("Ventas Netas:", "862"),
                                       venta("10% Venta Neta:", "86.2"),
                                       venta("10% Venta Brut:", "100"),
                                       venta("Propina:", "120.5"),
                                       venta("Propina-Com.:", "3"),
                                       venta("Balance Neto.:", "31.3"),
                                       venta("Balance Brut.:", "20.5"),
                                   }));
    // The untyped payment lists first with a blank name; summary names take 10, while under Pagos
    // Realizados the type is cut to 7 and zero amounts print as ".00".
    EXPECT_EQ(impresos.mid(14, 12), (QStringList{
                                        QString(32, '*'),
                                        "<B>Resumen Pagos:  </B>",
                                        "[TIPO_PAGO] [MONTO] [PROPINA]",
                                        b(10) + "$0" + b(9) + "$0.5" + b(7),
                                        "Efectivo  $600" + b(7) + "$0" + b(9),
                                        "Tarjeta   $400" + b(7) + "$120" + b(7),
                                        "<b>Pagos Realizados:" + b(15) + "</b>",
                                        "[MESA]  [PAGOS] [MONTO] [PROP]  ",
                                        "15" + b(6) + b(7) + " " + b(5) + ".00" + b(5) + ".50",
                                        "12" + b(6) + "Efectiv " + b(2) + "600.00" + b(5) + ".00",
                                        "15" + b(6) + "Tarjeta " + b(2) + "400.00" + b(2) + "120.00",
                                        b(2) + "***** FIN DEL REPORTE *****" + b(2),
                                    }));
    // The untyped payment's line: 2 + 6 + 7 + 1 + 5 + 3 + 5 + 3 = 32.
    EXPECT_EQ(impresos[22].size(), 32);
}

TEST_F(WaiterVerification, ApostrophesInNamesArePrintedAsTheyStand)
{
    // SQL's doubled apostrophes store single ones.
    ejecutar("UPDATE Empleado SET Nombre_Empleado='D''Arcy', Apellido_Paterno='O''Neil' WHERE ID_Empleado=17");
    ejecutar("UPDATE Tipo_Pago SET Nombre_Tipo_Pago='Vale d''oro' WHERE ID_Tipo_Pago=1");
    orden(5001, 12, 4, "600", "80");
    pago(5001, "1", "600", "0");

    const QStringList impresos = imprimir();
    // One order and one payment: two summary lines and two payment lines fewer than the 26 above.
    ASSERT_EQ(impresos.size(), 22) << impresos.join("\n").toStdString();
    // 13 characters: 10 blanks before, 9 after.
    EXPECT_EQ(impresos[1], "<N><B>" + b(10) + "D'Arcy O'Neil" + b(9) + "</b><N>");
    // "Vale d'oro" fills the 10-wide name field.
    EXPECT_EQ(impresos[17], "Vale d'oro$600" + b(7) + "$0" + b(9));
    // The type cut to 7 keeps the apostrophe.
    EXPECT_EQ(impresos[20], "12" + b(6) + "Vale d' " + b(2) + "600.00" + b(5) + ".00");
}

TEST_F(WaiterVerification, NetSalesLeaveOutTheTaxesOfPricedModifiersOfLiveLinesOnly)
{
    // The account's 638 holds a line of 500 + 80 tax and an extra of 58 with its 8 tax.
    orden(5001, 12, 2, "638", "80");
    ejecutar("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, "
             "Impuesto_Modificador) VALUES (5001, 1, 58, 8)");
    // A cancelled line's extra is in no total.
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Precio_Neto, ID_Tipo_Anulacion) VALUES (5009, 5001, 1, 1, 1, 100, 1)");
    ejecutar("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, "
             "Impuesto_Modificador) VALUES (5009, 1, 116, 16)");
    const QStringList impresos = imprimir();
    ASSERT_GE(impresos.size(), 14);
    EXPECT_EQ(impresos[7], venta("Ventas Netas:", "550"));
    EXPECT_EQ(impresos[8], venta("10% Venta Neta:", "55"));

    // Taxes of four places: every figure to the cent.
    ejecutar("UPDATE Modificador SET Impuesto_Modificador=8.0345 WHERE ID_ProductosXCuenta=5001");
    const QStringList otra = imprimir();
    ASSERT_GE(otra.size(), 14);
    // 638 − 80 − 8.0345 = 549.9655, printed 549.97; its 10%, 54.99655, prints 55; with no tips the
    // net balance is −55.
    EXPECT_EQ(otra[7], venta("Ventas Netas:", "549.97"));
    EXPECT_EQ(otra[8], venta("10% Venta Neta:", "55"));
    EXPECT_EQ(otra[12], venta("Balance Neto.:", "-55"));
}

TEST_F(WaiterVerification, ThePercentageAndTheAverageOverGuests)
{
    ejecutar("UPDATE Parametros SET Valor_Num=0.125 WHERE Id_Parametro='PORPROPINA'");
    orden(5001, 12, 0, "1001", "0");
    const QStringList impresos = imprimir();
    ASSERT_GE(impresos.size(), 14);
    EXPECT_EQ(impresos[6], venta("Cons. Prom.:", "1001")) << "no guests: divided by 1";
    EXPECT_EQ(impresos[5], venta("Ventas:", "1001"));
    // 1001 × 0.125 = 125.125.
    EXPECT_EQ(impresos[9], "12.5% Venta Brut" + QString("125.12").rightJustified(16))
        << "the label cut to 16; 125.125 rounds to the even digit";
    // No tips: 0 − 125.12.
    EXPECT_EQ(impresos[13], venta("Balance Brut.:", "-125.12")) << "to the cent, the half to the even digit";
}

TEST_F(WaiterVerification, ZeroLinesAtWidth40AndNoPrinter)
{
    kalvo.MnAnchoTicket = 40;
    const QStringList impresos = imprimir();
    EXPECT_EQ(impresos[0], "<H>Verificacion del Emp</H>") << "cut to h = 20";
    // At 40: 13 blanks, the label in 13, 12 blanks and "0", 39 in all.
    EXPECT_EQ(impresos[3], b(13) + QString("Mesas:").rightJustified(13) + b(12) + "0");

    // Terminal 3 has no ticket printer: only the message below, and no job joins the one printed
    // above.
    kalvo.MnTerminal = 3;
    imprimirCon([](CtlSpooler& impresion) { ImprimirVerificacionEmpleado(impresion, 17); });
    EXPECT_EQ(mensajes_, QStringList{"No existe la impresora local de tickets"});
    EXPECT_EQ(trabajosImpresos().size(), 1) << "nothing more printed";
}
