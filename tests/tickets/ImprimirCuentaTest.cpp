// The bill of an account, as its print job holds it, at the two widths the
// branches use. Fixture: tests/tickets/CuentaDePrueba.h.

#include "tests/tickets/CuentaDePrueba.h"

#include "tickets/ImprimirCuenta.h"

// Runs each bill test twice, at 32 and at 40 columns, over the account fixture's data and helpers.
class BillAtWidth : public CuentaDePrueba, public ::testing::WithParamInterface<qint16> {
protected:
    void SetUp() override
    {
        CuentaDePrueba::SetUp();
        // The width is set once the base setup is done, so every print in the test uses the
        // parameter's width.
        kalvo.MnAnchoTicket = GetParam();
    }

    // The blanks at width 32, else at width 40.
    static QString b(int a32, int a40) { return QString(GetParam() == 32 ? a32 : a40, u' '); }
};

INSTANTIATE_TEST_SUITE_P(Widths, BillAtWidth, ::testing::Values(qint16(32), qint16(40)));

TEST_P(BillAtWidth, TheWholeBillOfTheDemoTerminal)
{
    kalvo.MbFunciones[16] = kalvo.MbFunciones[23] = true;
    // Net plus tax per line: 30.1724 + 4.8276 = 35.00 for the water and 38.7931 + 6.2069 = 45.00
    // for each taco; the three equal tacos print as one line "(3X45)" of 135.00.
    linea("Agua mineral", "30.1724", "4.8276", 1);
    for (int i = 0; i < 3; ++i)
        linea("Taco al pastor", "38.7931", "6.2069", 2);

    ASSERT_TRUE(imprimir());
    EXPECT_TRUE(mensajes_.isEmpty()) << mensajes_.join('|').toStdString();
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "T");
    EXPECT_EQ(trabajos[0].impresora, 4);
    EXPECT_EQ(trabajos[0].usuario, "Ana García López");
    const QString crlf = "\r\n";
    // Centred head lines get 4 more leading blanks at 40 than at 32, half the extra columns, while
    // right-aligned texts such as the waiter's date take all 8. The subtotal 146.55 is 30.1724 + 3
    // × 38.7931 rounded and the IVA 23.45 is 4.8276 + 3 × 6.2069 rounded, together the 170.00
    // total. Only the first text carries CRLF breaks inside it.
    const QStringList esperados{
        b(4, 8) + "Restaurante Demo SA de CV" + crlf + b(8, 12) + "Av. Reforma 222" + crlf + b(13, 17) + "Juárez"
            + crlf + b(11, 15) + "Cuauhtémoc" + crlf + b(3, 7) + "Ciudad de México C.P.06600" + crlf + b(6, 10)
            + "R.F.C. RDE010101AB1" + crlf + b(8, 12) + "Tel. 55 5555 0100" + crlf + crlf,
        b(8, 12) + "Sucursal Centro",
        b(10, 14) + "Av. Juárez 12",
        b(12, 16) + "Local 3",
        b(10, 14) + "Col. Centro",
        b(11, 15) + "Cuauhtémoc",
        b(5, 9) + "Ciudad de México 06000",
        b(10, 14) + "RDE010101AB1<N>",
        "<B>Folio: 4567-1  Serie: A</B>",
        "Mesero: 17" + b(11, 19) + "05/mar/2024",
        "<N>" + crlf + "Mesa 12" + b(20, 28) + "14:10<N>Clientes: 2",
        "Agua mineral" + b(15, 23) + "35.00",
        "Taco al pastor(3X45)" + b(6, 14) + "135.00",
        "<N>" + b(6, 10) + "Subtotal: " + b(10, 14) + "146.55<N>" + b(11, 15) + "IVA: " + b(11, 15) + "23.45",
        "<N><H><B>" + b(8, 8) + "Total " + b(3, 3) + "$170.00</H></B>" + crlf,
        // 32 characters and a blank: on 32 columns the words keep their line and drop the blank.
        (GetParam() == 32 ? "Ciento setenta pesos 00/100 M.N." : "Ciento setenta pesos 00/100 M.N. ") + crlf,
        "<N>      Gracias por su visita",
        "       La propina no está incluida",
    };
    // The whole job is compared text by text, so an extra, missing or reordered line fails as
    // well.
    EXPECT_EQ(trabajos[0].textos, esperados);
}

// The name gives way to an amount wider than its column: 12345.50 takes 8
// of a 32-character line, the name the other 24.
TEST_P(BillAtWidth, ItemLinesAreExactlyTheWidthWithTheAmountWhole)
{
    // The amount is never cut: at 32 the name keeps 24 characters, and at 40 it stops at 25 even
    // with room left, padded with 7 blanks to reach 40.
    linea("Pozole rojo grande con tosta", "10642.6724", "1702.8276", 3);  // 12345.50
    for (int i = 0; i < 3; ++i)
        linea("Café", "9.0517", "1.4483", 4);  // 10.50
    linea("Pan", "25", "0", 5);
    ASSERT_TRUE(imprimir());
    // Item lines start at text 11, after the head, the seven branch lines and the folio, waiter
    // and table texts.
    const QStringList lineas = textos().mid(11, 3);
    EXPECT_EQ(lineas, (QStringList{GetParam() == 32 ? "Pozole rojo grande con t12345.50"
                                                    : "Pozole rojo grande con to" + b(7, 7) + "12345.50",
                                   "Café(3X10)" + b(17, 25) + "31.50",
                                   "Pan" + b(24, 32) + "25.00"}));
    for (const QString& linea : lineas)
        EXPECT_EQ(linea.size(), GetParam());
}

TEST_P(BillAtWidth, AReceiptListsThePaymentsInThirdsOfTheWidthAndNoFooters)
{
    kalvo.MbFunciones[16] = kalvo.MbFunciones[26] = true;
    linea("Agua mineral", "30.1724", "4.8276", 1);
    // The third payment belongs to Control 2 of the order and must not be listed; payment type 1
    // prints as Efectivo and type 2 as Tarjeta.
    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
             "VALUES (4567, 1, 1, 3, 20, 1, 0), (4567, 1, 1, 3, 15, 2, 5.5), (4567, 2, 1, 3, 99, 1, 0)");
    // With this account's code set, the receipt ends with a line of asterisks as wide as the
    // ticket and the electronic invoice notice.
    ejecutar("UPDATE Cuenta SET cfdi_codigo_unico='ABC-1' WHERE ID_Comanda=4567");

    ASSERT_TRUE(imprimir(true));
    const QStringList impresos = textos();
    const int pagos = static_cast<int>(impresos.indexOf("<N><N>Pagos Realizados:<N>"));
    ASSERT_GT(pagos, 0);
    // The amounts' thirds, the type's column what the width leaves of its own: 10 + 11 + 11, 13 + 13 + 13.
    const int c = GetParam() == 32 ? 11 : 13;
    const int tipo = GetParam() == 32 ? 10 : 13;
    const auto columnas = [c, tipo](const QString& a, const QString& m, const QString& p) {
        return a.leftJustified(tipo) + m.leftJustified(c) + p.leftJustified(c);
    };
    EXPECT_EQ(impresos.mid(pagos),
              (QStringList{"<N><N>Pagos Realizados:<N>", columnas("[PAGOS]", "[MONTO]", "[PROPINA]"),
                           columnas("Efectivo", "$20.00", "$0.00"), columnas("Tarjeta", "$15.00", "$5.50"),
                           QString(GetParam(), u'*'), "Factura electrónica emitida"}));
    // The header row is left-justified into its columns, so its length is their sum: 32, or 39 at
    // width 40.
    EXPECT_EQ(impresos[pagos + 1].size(), GetParam() == 32 ? 32 : 39);
}

TEST_P(BillAtWidth, TheCfdiBlockNeedsTheCodeOfThisAccountOfThisOrder)
{
    kalvo.MbFunciones[16] = true;
    // A code on Control 2 of the same order and one on account 2 of Control 1 must both leave this
    // account's bill without the invoice block.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado) VALUES (4567, 2, 30, 17)");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, cfdi_codigo_unico) VALUES (4567, 2, 1, 'X'), "
             "(4567, 1, 2, 'Y')");
    ASSERT_TRUE(imprimir());
    EXPECT_EQ(textos().mid(textos().size() - 2),
              (QStringList{"<N>      Gracias por su visita", "       La propina no está incluida"}))
        << "the codes of another order and of another account";

    // An empty code on the account itself prints the same bill as no code at all, while 'Z' only
    // appends the two closing lines to the otherwise unchanged texts.
    ejecutar("UPDATE Cuenta SET cfdi_codigo_unico='' WHERE ID_Comanda=4567 AND Control=1 AND Num_Cuenta=1");
    ASSERT_TRUE(imprimir());
    ejecutar("UPDATE Cuenta SET cfdi_codigo_unico='Z' WHERE ID_Comanda=4567 AND Control=1 AND Num_Cuenta=1");
    ASSERT_TRUE(imprimir());
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 3);
    EXPECT_EQ(trabajos[1].textos, trabajos[0].textos) << "an empty code is no code";
    EXPECT_EQ(trabajos[2].textos.mid(trabajos[0].textos.size()),
              (QStringList{QString(GetParam(), u'*'), "Factura electrónica emitida"}));
}

TEST_P(BillAtWidth, ListPricesPrintEachLineAndTheTotalInWholePesos)
{
    // Filete is 99.50 + 15.92 = 115.42 and the cafés 3 × 10.50 = 31.50, so the plain total is
    // 146.92.
    linea("Filete", "99.50", "15.92", 1);  // 115.42
    linea("Café", "9.0517", "1.4483", 4);  // 10.50 three times
    linea("Café", "9.0517", "1.4483", 4);
    linea("Café", "9.0517", "1.4483", 4);
    const QString total = "<N><H><B>" + b(8, 8) + "Total ";
    const struct {
        bool deLista;
        QStringList lineas;
    } casos[] = {
        {false, {"Filete" + b(20, 28) + "115.42", "Café(3X10)" + b(17, 25) + "31.50", total + b(3, 3) + "$146.92</H></B>\r\n"}},
        {true, {"Filete" + b(20, 28) + "115.00", "Café(3X10)" + b(17, 25) + "32.00", total + b(3, 3) + "$147.00</H></B>\r\n"}},
    };
    // The same account prints once with entry 24 of MbFunciones off and once with it on; when it
    // is on, each line rounds to whole pesos (115.42 to 115.00, 31.50 up to 32.00) and so does the
    // total, 147.00. Text 13 is the total line here.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.deLista);
        kalvo.MbFunciones[24] = caso.deLista;
        ASSERT_TRUE(imprimir());
        EXPECT_EQ(textos().mid(11, 3), caso.lineas);
    }
}

TEST_P(BillAtWidth, PricesSavedToTheCentPrintToTheCentAndTheWordsEndInTheCentsPrinted)
{
    // Open prices 116, 450 and 99.99 as the order screen saves them at 16 %.
    linea("Corte A", "100", "16", 1);
    linea("Corte B", "387.931", "62.069", 2);
    linea("Corte C", "86.2069", "13.7931", 3);
    const QString total = "<N><H><B>" + b(8, 8) + "Total ";
    const bool a32 = GetParam() == 32;
    // At 32, "Seiscientos sesenta y seis pesos" fills exactly 32 columns, so the cents move to the
    // next line; at 40 the line also takes "00/100" (39 columns) and only "M.N." wraps. In the
    // second case the total 715.95 adds the water's 49.95, not the 50.00 its line shows, and the
    // words end in 95/100.
    const struct {
        const char* neto;  // of one more line, empty for none; its 49.95 prints as the screen shows it
        const char* impuesto;
        QStringList impresos;  // from the fourth line to the words
    } casos[] = {
        {"", "", {total + b(3, 3) + "$666.00</H></B>\r\n", a32 ? "Seiscientos sesenta y seis pesos\r\n00/100 M.N.\r\n"
                                                                    : "Seiscientos sesenta y seis pesos 00/100\r\nM.N.\r\n"}},
        {"43.0603", "6.8897", {"Agua" + b(23, 31) + "50.00", total + b(3, 3) + "$715.95</H></B>\r\n",
                               a32 ? "Setecientos quince pesos 95/100\r\nM.N.\r\n"
                                   : "Setecientos quince pesos 95/100 M.N. \r\n"}},
    };
    // The cases run in order: the first prints the three cuts alone, and the water line that the
    // second adds stays for any later round.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.neto);
        if (*caso.neto)
            linea("Agua", caso.neto, caso.impuesto, 4);
        ASSERT_TRUE(imprimir());
        const QStringList impresos = textos();
        EXPECT_EQ(impresos.mid(11, 3), (QStringList{"Corte A" + b(19, 27) + "116.00", "Corte B" + b(19, 27) + "450.00",
                                                    "Corte C" + b(19, 27) + "100.00"}));
        // The words' last line is found by its text, and the expected block is matched backwards
        // from there, so the check holds wherever the block starts.
        const qsizetype palabras = impresos.indexOf(caso.impresos.last());
        ASSERT_GE(palabras, 0);
        EXPECT_EQ(impresos.mid(palabras - caso.impresos.size() + 1, caso.impresos.size()), caso.impresos);
    }
}

// A total in the thousands: its words break at blanks within the width on
// the bill and on the receipt, and the lines, the subtotal and tax, and the
// payment still add up to the total.
TEST_P(BillAtWidth, TheWordsOfATotalInTheThousandsFitTheBillAndTheReceipt)
{
    kalvo.MbFunciones[23] = true;
    // 4310.3448 + 689.6552 = 5000.00 and 2319.6552 + 371.1448 = 2690.80; the nets give the
    // subtotal 6630.00 and the taxes give the IVA 1060.80, together the 7690.80 paid in cash
    // below.
    linea("Banquete", "4310.3448", "689.6552", 1);  // 5000.00
    linea("Vinos", "2319.6552", "371.1448", 2);     // 2690.80
    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
             "VALUES (4567, 1, 1, 3, 7690.80, 1, 0)");
    // At 32, adding " pesos" to "Siete mil seiscientos noventa" (29 columns) would make 35; at 40,
    // adding " 80/100" to the 35 would make 42; so each breaks at the blank before.
    const QStringList palabras = GetParam() == 32 ? QStringList{"Siete mil seiscientos noventa", "pesos 80/100 M.N."}
                                                  : QStringList{"Siete mil seiscientos noventa pesos", "80/100 M.N."};
    const int c = GetParam() == 32 ? 11 : 13;
    const QString pago = QString("Efectivo").leftJustified(GetParam() == 32 ? 10 : 13)
                         + QString("$7690.80").leftJustified(c)
                         + QString("$0.00").leftJustified(c);
    // Bill and receipt share the item, subtotal, total and word lines, and only the receipt lists
    // the cash payment, in the same thirds as the other receipt test.
    for (const bool recibo : {false, true}) {
        SCOPED_TRACE(recibo ? "receipt" : "bill");
        ASSERT_TRUE(imprimir(recibo));
        const QStringList impresos = textos();
        EXPECT_EQ(impresos.mid(11, 5),
                  (QStringList{"Banquete" + b(17, 25) + "5000.00", "Vinos" + b(20, 28) + "2690.80",
                               "<N>" + b(6, 10) + "Subtotal: " + b(9, 13) + "6630.00<N>" + b(11, 15) + "IVA: "
                                   + b(9, 13) + "1060.80",
                               "<N><H><B>" + b(8, 8) + "Total " + b(2, 2) + "$7690.80</H></B>\r\n",
                               palabras.join("\r\n") + "\r\n"}));
        EXPECT_EQ(impresos.contains(pago), recibo);
    }
}
