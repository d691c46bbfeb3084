// The totals of the bill: list prices and discounts (function 24), subtotal
// and tax (23), the total, dollars (10), words, loyalty (19) and the charges
// to customers' accounts; and the totals that end an invoice.

#include "tests/tickets/CuentaDePrueba.h"

#include "tickets/TotalesCuenta.h"
#include "tickets/TotalesFactura.h"

// Tests of TotalesCuenta on the bill ticket; SetUp adds three courtesy types and customer 905 to
// CuentaDePrueba's account.
class BillTotals : public CuentaDePrueba {
protected:
    // TotalesCuenta alone on a job of its own, given the sums; the texts it added.
    static QStringList totales(const SumasCuenta& sumas, qint16 control = 1)
    {
        // Terminal 1; the job is type "T" on printer 4 under user "Ana" and holds only what
        // TotalesCuenta adds.
        CtlSpooler impresion(1);
        const qint32 trabajo = impresion.AbrirTrabajo("T", 4, "Ana");
        TotalesCuenta(impresion, trabajo, sumas, {kFolio, control, 1});
        // An open job is not listed by trabajosImpresos (see
        // AFailureReachesTheCallerAndTheJobStaysOpen), so the job is closed before the last job's
        // texts are read.
        impresion.CerrarTrabajo(trabajo);
        return trabajosImpresos().last().textos;
    }

    // Builds the sums as {price, price − tax, tax, list}: sumas("116", "116", "16") gives 116,
    // 100, 16 and 116; with no tax the second equals the price.
    static SumasCuenta sumas(const char* precio, const char* lista, const char* impuesto = "0")
    {
        const auto monto = [](const char* texto) {
            Currency valor;
            // A text that fails to parse is recorded as a test failure and leaves the default
            // Currency.
            EXPECT_TRUE(Currency::parse(texto, valor));
            return valor;
        };
        return {monto(precio), monto(precio) - monto(impuesto), monto(impuesto), monto(lista)};
    }

    // A courtesy of type `tipo` on a new line of the account.
    static void cortesia(int tipo, const char* monto, qint16 control = 1, int cliente = 0)
    {
        // Static, so ids keep rising from 800001 across every call in the run and each courtesy
        // gets a fresh ProductosXCuenta line.
        static int siguiente = 800000;
        const int id = ++siguiente;
        // A zero-priced line of order 4567 under the given control and account 1, which the
        // courtesy below hangs on.
        ejecutar(QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                         "ID_Producto, Precio_Neto) VALUES (%1, 4567, %2, 1, 1, 0)")
                     .arg(id)
                     .arg(control));
        // The amount goes into the SQL as written, so it must be a numeric literal; cliente 0
        // leaves the courtesy without a customer.
        ejecutar(QString("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Monto, CveCliente) "
                         "VALUES (%1, %2, %3, %4)")
                     .arg(id)
                     .arg(tipo)
                     .arg(monto)
                     .arg(cliente));
    }

    void SetUp() override
    {
        CuentaDePrueba::SetUp();
        // Type 3 ('A', Cuenta casa) is the kind the charge tests print under CARGOS A CUENTA;
        // types 1 and 2 show as discounts under function 24.
        ejecutar("INSERT INTO Tipo_Cortesia (ID_Tipo_Cortesia, Tipo_Cortesia, Nombre_Tipo_Cortesia) VALUES "
                 "(1, 'P', 'Cumpleaños'), (2, 'E', 'Gerencia'), (3, 'A', 'Cuenta casa')");
        // NuevoSaldoP becomes the loyalty test's 1250.5 Velmo-Tantos, and the NULL NuevoSaldo its
        // "Saldo Pesos" 0.
        ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente, ApPaterno, ApMaterno, NuevoSaldoP, NuevoSaldo) "
                 "VALUES (905, 'Juan', 'Pérez', 'Soto', 1250.5, NULL)");
    }
};

TEST_F(BillTotals, WithoutAnyFunctionTheTotalAndItsWords)
{
    // The amount is right-aligned in 10 after "Total ": "$100.40" takes 7 and 3 blanks; words that
    // fit one line end in a blank.
    EXPECT_EQ(totales(sumas("100.40", "100.40")),
              (QStringList{"<N><H><B>" + b(8) + "Total " + b(3) + "$100.40</H></B>\r\n",
                           "Cien pesos 40/100 M.N. \r\n"}));
    // "$999999.99" fills all 10, leaving no blank.
    EXPECT_EQ(totales(sumas("999999.99", "999999.99"))[0], "<N><H><B>" + b(8) + "Total $999999.99</H></B>\r\n");
    // The words end in the cents the total prints, whatever ten-thousandths the sums hold.
    EXPECT_EQ(totales(sumas("1783.7988", "1783.7988")),
              (QStringList{"<N><H><B>" + b(8) + "Total " + b(2) + "$1783.80</H></B>\r\n",
                           "Un mil setecientos ochenta y\r\ntres pesos 80/100 M.N.\r\n"}));
}

// The words take as many lines as they need, each broken at a blank within
// the ticket's width: no line longer, no word cut, none lost.
TEST_F(BillTotals, TheTotalInWordsBreaksAtBlanksIntoLinesOfTheTicketsWidth)
{
    const struct {
        qint16 ancho;
        const char* total;
        QStringList lineas;
    } casos[] = {
        {40, "7690.80", {"Siete mil seiscientos noventa pesos", "80/100 M.N."}},
        {32, "7690.80", {"Siete mil seiscientos noventa", "pesos 80/100 M.N."}},
        {32, "30000", {"Treinta  mil pesos 00/100 M.N. "}},  // 31: as it is
        {40, "100.40", {"Cien pesos 40/100 M.N. "}},
        {40, "999999.99", {"Novecientos noventa y nueve mil", "novecientos noventa y nueve pesos 99/100", "M.N."}},
        {32, "999999.99", {"Novecientos noventa y nueve mil", "novecientos noventa y nueve", "pesos 99/100 M.N."}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString("%1 at %2").arg(caso.total).arg(caso.ancho).toStdString());
        // The width is read when totales runs, so each case sets it before printing.
        kalvo.MnAnchoTicket = caso.ancho;
        // value(1) gives an empty string when the words are missing, so the case fails on the
        // comparison instead of reading out of range.
        const QString palabras = totales(sumas(caso.total, caso.total)).value(1);
        EXPECT_EQ(palabras, caso.lineas.join("\r\n") + "\r\n");
        // Splitting at the final CRLF leaves an empty last piece, which passes the width check.
        for (const QString& linea : palabras.split("\r\n"))
            EXPECT_LE(linea.size(), caso.ancho) << linea.toStdString();
    }
}

TEST_F(BillTotals, ListPricesPrintTheDiscountsOfThisAccountWhenTheChargesRoundBelowTheList)
{
    kalvo.MbFunciones[24] = true;
    cortesia(1, "20");
    cortesia(2, "5.5");
    cortesia(2, "4.5");
    cortesia(1, "77", 2);  // the same folio under another control
    ejecutar("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=1 WHERE ID_ProductosXCuenta=800002");  // cancelled

    // The subtotal is the list's 300; the expected -4.50 leaves out the 5.5 on the cancelled line
    // and the 77 of control 2, so the total is 300 − 20 − 4.5 = 275.50; labels sit right in 11
    // after 10 blanks, amounts in 11.
    EXPECT_EQ(totales(sumas("270", "300")),
              (QStringList{"<N>" + b(10) + "  Subtotal:" + "     300.00",
                           b(10) + " Cumpleaños" + "     -20.00",
                           b(10) + "   Gerencia" + "      -4.50",
                           "<N><H><B>" + b(8) + "Total " + b(3) + "$275.50</H></B>\r\n",
                           "Doscientos setenta y cinco pesos\r\n50/100 M.N.\r\n"}));
    EXPECT_EQ(totales(sumas("299.60", "300"))[0], "<N><H><B>" + b(8) + "Total " + b(3) + "$300.00</H></B>\r\n")
        << "299.60 rounds to the list's 300: no discounts";

    kalvo.MbFunciones[24] = false;
    // Without function 24 the same sums print the list's 300 as the total, not the 270 charged,
    // and no discount lines.
    EXPECT_EQ(totales(sumas("270", "300"))[0], "<N><H><B>" + b(8) + "Total " + b(3) + "$300.00</H></B>\r\n")
        << "only with function 24";
}

TEST_F(BillTotals, SubtotalAndTaxHalfTheWidthEach)
{
    kalvo.MbFunciones[23] = true;
    // Each half is 16 at width 32, <N> aside: 6 blanks + "Subtotal: " 10, then 10 blanks +
    // "100.00" 6; the subtotal is 116 − 16 = 100.
    EXPECT_EQ(totales(sumas("116", "116", "16"))[0],
              "<N>" + b(6) + "Subtotal: " + b(10) + "100.00<N>" + b(11) + "IVA: " + b(11) + "16.00");
    kalvo.MnAnchoTicket = 40;
    // At 40 each half is 20: 10 + 10 and 14 + 6.
    EXPECT_EQ(totales(sumas("116", "116", "16"))[0],
              "<N>" + b(10) + "Subtotal: " + b(14) + "100.00<N>" + b(15) + "IVA: " + b(15) + "16.00");
}

TEST_F(BillTotals, DollarsAtTheExchangeRateInWholeDollars)
{
    kalvo.MbFunciones[10] = true;
    ejecutar("UPDATE Parametros SET Valor_Num=18.5 WHERE Id_Parametro='TC_US'");
    // 1000 / 18.5 = 54.05, printed as whole dollars, 54.00, right-aligned in 7 after the fixed
    // blanks.
    EXPECT_EQ(totales(sumas("1000", "1000"))[1], b(8) + "<H><B>      " + b(2) + "54.00 U.S.</H></B>\r\n");
    ejecutar("UPDATE Parametros SET Valor_Num=2 WHERE Id_Parametro='TC_US'");
    // 5 / 2 = 2.5 dollars.
    EXPECT_EQ(totales(sumas("5", "5"))[1], b(8) + "<H><B>      " + b(3) + "2.00 U.S.</H></B>\r\n")
        << "2.5 rounds to the even 2";
    ejecutar("UPDATE Parametros SET Valor_Num=17.25 WHERE Id_Parametro='TC_US'");
    // 999999.99 / 17.25 ≈ 57971.01, whole 57971; its 8 characters pass the 7.
    EXPECT_EQ(totales(sumas("999999.99", "999999.99"))[1], b(8) + "<H><B>      57971.00 U.S.</H></B>\r\n")
        << "10,000 dollars or more print whole, without blanks before them";
}

TEST_F(BillTotals, LoyaltyInvitesAnAccountWithoutACustomerAndShowsACustomersBalances)
{
    kalvo.MbFunciones[19] = true;
    const QString estrellas(32, '*');
    const QStringList invitacion = totales(sumas("245.50", "245.50"));
    // mid(2) skips the total and its words; with no customer on the account the invitation offers
    // the total, 245.5, as the points not earned.
    EXPECT_EQ(invitacion.mid(2), (QStringList{estrellas, "<N><H><B>Usted ha dejado de ganar:" + b(7),
                                              "245.5 Velmo-Tantos" + b(14) + "</H></B>",
                                              "<N>" + b(1) + "Le invitamos a pertenecer alla" + b(1),
                                              b(4) + "Casa Drevani, solicite su" + b(3),
                                              b(1) + "tarjeta y comience a disfrutar" + b(1),
                                              b(2) + "de los beneficios Morendalo" + b(2),
                                              "<N>" + estrellas + "<N>"}));

    // Puts customer 905 on order 4567's account, which turns the invitation into that customer's
    // balances.
    ejecutar("UPDATE Cuenta SET CveCliente=905 WHERE ID_Comanda=4567");
    const QStringList saldos = totales(sumas("245.50", "245.50"));
    EXPECT_EQ(saldos.mid(2),
              (QStringList{estrellas, "Velmo-Tantos:   " + b(10) + "1250.5", "Saldo Pesos:    " + b(15) + "0",
                           "<N>* Si nos visita en los próximos \r\n7 dias le otorgamos \r\n\r\n\r\n",
                           "<H><B>TRIPLES</H> " + b(5) + "VELMO-TANTOS!</B>",
                           "* Si nos visita en los próximos \r\n15 dias le otorgamos \r\n\r\n\r\n",
                           "<H><B>DOBLES</H> " + b(7) + "VELMO-TANTOS!</B>",
                           "<N>" + b(2) + "Recuerde que entre mas pronto" + b(1),
                           b(2) + "nos visite, sus pesos generan" + b(1), "<H>MAS VELMO-TANTOS</H>",
                           "<N>" + estrellas + "<N>"}));
}

TEST_F(BillTotals, ChargesToCustomersAccountsOnlyWhenThereAreSome)
{
    cortesia(1, "20", 1, 905);  // not a charge: another kind
    // A type 1 courtesy with a customer is not a charge: only the total and its words print.
    EXPECT_EQ(totales(sumas("100", "100")).size(), 2) << "no heading without charges";

    cortesia(3, "150", 1, 905);
    cortesia(3, "80", 2, 905);  // another order's
    // Only control 1's 150 prints: "Juan Pérez Soto" 15 + 4 blanks + " $" + 5 blanks + "150.00" =
    // 32.
    const QStringList cargos = totales(sumas("100", "100"));
    EXPECT_EQ(cargos.mid(2), (QStringList{QString(8, '*') + "CARGOS A CUENTA" + QString(8, '*'),
                                          "Juan Pérez Soto" + b(4) + " $" + b(5) + "150.00"}));
}

// A charge's line is the ticket's width: the name takes what " $" and the
// amount's third leave, and an amount wider than its third widens it.
TEST_F(BillTotals, AChargesLineIsTheWidthAndItsAmountPrintsWhole)
{
    // A 46-character name, longer than any name field below.
    ejecutar("UPDATE Clientes SET NombreCliente='Maximiliano Bartolomé', ApPaterno='de la Santísima', "
             "ApMaterno='Trinidad' WHERE CveCliente=905");
    const QString nombre = "Maximiliano Bartolomé de la Santísima Trinidad";
    const struct {
        qint16 ancho;
        const char* monto;
        QString linea;
    } casos[] = {
        {32, "12345.67", nombre.left(19) + " $" + b(3) + "12345.67"},
        {40, "12345.67", nombre.left(25) + " $" + b(5) + "12345.67"},
        {32, "999999.99", nombre.left(19) + " $" + b(2) + "999999.99"},
        {32, "123456789.5", nombre.left(18) + " $" + "123456789.50"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.monto);
        // Clears earlier cases' courtesies, so last() is this case's only charge line.
        ejecutar("DELETE FROM Cortesia");
        cortesia(3, caso.monto, 1, 905);
        kalvo.MnAnchoTicket = caso.ancho;
        // At 32 the amount takes 11 after " $" and the name 19; at 40, 13 and 25; "123456789.50"
        // is 12, so the name drops to 32 − 2 − 12 = 18.
        EXPECT_EQ(totales(sumas("100", "100")).last(), caso.linea);
    }
}

class InvoiceTotals : public CuentaDePrueba {
protected:
    // An invoice job as the invoice screen opens it, ended by TotalesFactura; its texts.
    QStringList factura()
    {
        CtlSpooler impresion(1);
        // Type "F" on printer 6 as user "System", with a "FACTURA" line first; TotalesFactura
        // closes the job itself, so no CerrarTrabajo follows.
        const qint32 trabajo = impresion.AbrirTrabajo("F", 6, "System");
        impresion.AgregarLinea(trabajo, "FACTURA");
        TotalesFactura(trabajo, impresion, {kFolio, 1, 1});
        const QList<TrabajoImpreso> trabajos = trabajosImpresos();
        EXPECT_TRUE(!trabajos.isEmpty() && trabajos.last().numero == trabajo) << "closed by TotalesFactura";
        return trabajos.isEmpty() ? QStringList() : trabajos.last().textos;
    }
};

TEST_F(InvoiceTotals, ConsumptionRateTaxTotalAndWordsAtBothWidths)
{
    linea("Comida", "50", "8");
    linea("Comida", "50", "8");
    // Two lines of 50 with 8 tax give consumption 100, tax 16 and the rate 16%; the words break
    // after "pesos", "<N>" counting toward the 32: 3 + 23 + 6 blanks, then "00/100 M.N.)" + 20.
    EXPECT_EQ(factura(), (QStringList{"FACTURA", "<N>" + b(10) + "  Consumo :" + "     100.00",
                                      b(10) + "  16% IVA :" + "      16.00", b(10) + "    Total :" + "     116.00",
                                      "<N>(Ciento dieciseis pesos" + b(6) + "\r\n00/100 M.N.)" + b(20)}));

    // Starts over with a new branch and account, so the earlier lines don't add to the 116 below.
    nuevaSucursal();
    prepararCuenta();
    kalvo.MnAnchoTicket = 40;
    linea("Comida", "100", "16");
    // One line at 40: 3 + 23 + 1 + 12 = 39, padded with one blank.
    EXPECT_EQ(factura().last(), "<N>(Ciento dieciseis pesos 00/100 M.N.)" + b(1));
    EXPECT_EQ(factura()[3], b(13) + b(6) + "Total :" + b(7) + "116.00") << "thirds of 13: 39 characters";
}

// The total in words breaks at blanks, never inside a word or "M.N.)":
// every word whole, each line padded to the ticket's width and no longer.
TEST_F(InvoiceTotals, TheWordsBreakAtBlanksWithinTheTicketsWidth)
{
    const struct {
        qint16 ancho;
        const char* precio;
        QStringList lineas;
    } casos[] = {
        {40, "7690.80", {"<N>(Siete mil seiscientos noventa pesos", "80/100 M.N.)"}},
        {32, "7690.80", {"<N>(Siete mil seiscientos", "noventa pesos 80/100 M.N.)"}},
        {40, "1234.56", {"<N>(Un mil doscientos treinta y cuatro", "pesos 56/100 M.N.)"}},
        {32, "1234.56", {"<N>(Un mil doscientos treinta y", "cuatro pesos 56/100 M.N.)"}},
        {32, "3000", {"<N>(Tres mil pesos 00/100 M.N.)"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.precio);
        nuevaSucursal();
        prepararCuenta();
        kalvo.MnAnchoTicket = caso.ancho;
        linea("Comida", caso.precio, "0");
        QStringList lineas;
        // Each printed line, "<N>" included, must be exactly the width; trimmed, they must match
        // the expected words.
        for (const QString& impresa : factura().last().split("\r\n")) {
            EXPECT_EQ(impresa.size(), caso.ancho) << impresa.toStdString();
            lineas << impresa.trimmed();
        }
        EXPECT_EQ(lineas, caso.lineas) << caso.ancho;
    }
}

TEST_F(InvoiceTotals, NoItemsGiveZerosAndAZeroConsumptionTakesTheTaxAsTheRate)
{
    // With no items every figure is 0.00 and the rate 0%; "<N>" + "(Cero pesos 00/100 M.N.)" 24 +
    // 5 blanks = 32.
    EXPECT_EQ(factura().mid(1), (QStringList{"<N>" + b(10) + "  Consumo :" + "       0.00",
                                             b(10) + "   0% IVA :" + "       0.00", b(10) + "    Total :" + "       0.00",
                                             "<N>(Cero pesos 00/100 M.N.)" + b(5)}));
    nuevaSucursal();
    prepararCuenta();
    linea("Cortesía", "0", "0.5");
    // A line priced 0 with 0.5 tax: with consumption 0 the tax itself prints as the rate, 50%.
    EXPECT_EQ(factura()[2], b(10) + "  50% IVA :" + "       0.50");
}

TEST_F(InvoiceTotals, AFailureReachesTheCallerAndTheJobStaysOpen)
{
    // Dropping the view makes TotalesFactura's query fail.
    ejecutar("DROP VIEW Vw_TotalesImpuestos");
    CtlSpooler impresion(1);
    const qint32 trabajo = impresion.AbrirTrabajo("F", 6, "System");
    // The DbError reaches the caller, and the job opened above is never closed, so none is listed.
    EXPECT_THROW(TotalesFactura(trabajo, impresion, {kFolio, 1, 1}), db::DbError);
    EXPECT_TRUE(trabajosImpresos().isEmpty());
}
