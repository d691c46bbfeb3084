// The head of the bill: company and branch blocks, folio, waiter and date,
// and the closing text; read by folio and control, for the account printed.

#include "tests/tickets/CuentaDePrueba.h"

// Each looped case starts again from a new branch and the fixture's order, so no change made for
// one case is seen by the next.
class BillHead : public CuentaDePrueba {
protected:
    // The head's texts when the branch block is left out: company, folio, waiter, closing.
    QStringList cabeza()
    {
        // Setting the branch name to NULL is what drops the branch block.
        ejecutar("UPDATE Parametros SET Valor_Cad=NULL WHERE Id_Parametro='SUCURSAL'");
        EXPECT_TRUE(imprimir());
        return textos().mid(0, 4);
    }

    static QString empresa(const QString& texto) { return texto.section("\r\n", 0, 0); }
};

TEST_F(BillHead, ALongCompanyNameBreaksAtTheWidthAndCentresTheRest)
{
    const struct {
        qint16 ancho;
        QString nombre;
        QString impreso;
    } casos[] = {
        {32, QString(32, 'A') + "BBBBBBBB", QString(32, 'A') + "\r\n" + b(12) + "BBBBBBBB" + b(12)},
        {32, QString(32, 'A'), QString(32, 'A') + "\r\n" + b(32)},
        {40, QString(40, 'A'), QString(40, 'A') + "\r\n" + b(40)},
        {32, QString(31, 'A'), b(0) + QString(31, 'A')},  // half a blank rounds to none
        {40, QString(37, 'A'), b(2) + QString(37, 'A')},  // 1.5 rounds to 2
        {32, "Restaurante Demo SA de CV", b(4) + "Restaurante Demo SA de CV"},
        {40, "Restaurante Demo SA de CV", b(8) + "Restaurante Demo SA de CV"},
    };
    // The name is centred with half the spare blanks in front, rounded half to even: at 32 the
    // demo name's 25 leave 7, half is 3.5, so 4. A longer name breaks at the width, and the rest
    // is centred with blanks on both sides: (32 − 8) / 2 = 12.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString() + " at " + std::to_string(caso.ancho));
        nuevaSucursal();
        prepararCuenta();
        kalvo.MnAnchoTicket = caso.ancho;
        ejecutar("UPDATE Empresas SET RazonSocial=" + TextoSQL(caso.nombre));
        ASSERT_TRUE(imprimir());
        // The trailing CRLF makes sure the block's first line ends where the expected text ends.
        EXPECT_TRUE(textos().first().startsWith(caso.impreso + "\r\n"));
    }
}

TEST_F(BillHead, WithoutABranchNameTheBranchBlockIsLeftOutWithFunction13TheCompanyAndSeries)
{
    const QStringList sinSucursal = cabeza();
    EXPECT_EQ(sinSucursal[1], "<B>Folio: 4567-1  Serie: A</B>");

    nuevaSucursal();
    prepararCuenta();
    kalvo.MbFunciones[13] = true;
    const QStringList sinEmpresa = cabeza();
    // With function 13 the company block is an empty text, so the other texts keep their places.
    EXPECT_EQ(sinEmpresa[0], "");
    EXPECT_EQ(sinEmpresa[1], "<B>Folio: 4567-1</B>");
    // Without function 25 the waiter shows as his number: "Mesero: 17" (10) + 11 blanks + the date
    // (11) = 32.
    EXPECT_EQ(sinEmpresa[2], "Mesero: 17" + b(11) + "05/mar/2024");
}

// A name too long for the line breaks at blanks into lines of the width.
TEST_F(BillHead, TheWaitersNameWithFunction25AndTheDateOnItsOwnLineWhenTheyDoNotFit)
{
    kalvo.MbFunciones[25] = true;
    const struct {
        QString nombre;
        QString linea;
    } casos[] = {
        {"Pedro", "Mesero: Pedro" + b(8) + "05/mar/2024"},
        {"Maximiliano", "Mesero: Maximiliano" + b(2) + "05/mar/2024"},
        {"Maximilianos", "Mesero: Maximilianos" + b(1) + "05/mar/2024"},
        {"Maximiliano Jo", "Mesero: Maximiliano Jo" + b(10) + "\r\n" + b(21) + "05/mar/2024"},
        {QString(24, 'M'), "Mesero: " + QString(24, 'M') + "\r\n" + b(21) + "05/mar/2024"},  // the width, no more
        {"Maximiliano Bartolomé de la Santísima Trinidad",
         "Mesero: Maximiliano Bartolomé de\r\nla Santísima Trinidad" + b(11) + "\r\n" + b(21) + "05/mar/2024"},
    };
    // The date goes right-aligned on its own line when name and date do not fit with at least one
    // blank. "Mesero: Maximilianos" is 20, and 20 + 1 + 11 = 32 fits. "Mesero: Maximiliano Jo" is
    // 22, and 22 + 1 + 11 = 34 does not, so its line is padded to 32 and the date gets 21 blanks.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        ejecutar("UPDATE Empleado SET Nombre_Empleado=" + TextoSQL(caso.nombre) + " WHERE ID_Empleado=17");
        EXPECT_EQ(cabeza()[2], caso.linea);
    }
}

TEST_F(BillHead, TheClosingTextShowsGuestsCustomerAndReprintsOfThisAccount)
{
    // "Mesa 12" (7) + 20 blanks + "14:10" (5) make the 32.
    const QString mesa = "<N>\r\nMesa 12" + b(20) + "14:10";
    const struct {
        const char* cambio;
        QString cierre;
    } casos[] = {
        {"CantHuespedes=0", mesa + "<N>Clientes: 0"},
        {"CveCliente=905", mesa + "<N>Clientes: 2<N>Cliente: JuanPérezSoto" + b(10)},
        {"CveCliente=906", mesa + "<N>Clientes: 2<N>Cliente: RosaLuna" + b(15)},
        {"CveCliente=907", mesa + "<N>Clientes: 2<N>Cliente: " + b(23)},
        {"CveCliente=908", mesa + "<N>Clientes: 2<N>Cliente: Alejandro MaximilianoVi"},
        {"CveCliente=999", mesa + "<N>Clientes: 2"},
        {"Num_Impresiones=2", mesa + "<N>Clientes: 2<N>Reimpresiones: 2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cambio);
        nuevaSucursal();
        prepararCuenta();
        ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente, ApPaterno, ApMaterno) VALUES "
                 "(905, 'Juan', 'Pérez', 'Soto'), (906, 'Rosa', NULL, 'Luna'), (907, NULL, 'Vega', 'Mora'), "
                 "(908, 'Alejandro Maximiliano', 'Villaseñor', 'Castañeda')");
        // The order's other account, printed three times for a customer, tells nothing.
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Num_Impresiones, CveCliente) "
                 "VALUES (4567, 1, 2, 3, 905)");
        // Guests belong to the order, customer and reprints to the account. The account update is
        // kept to account 1, so account 2's three prints and its customer stay apart.
        const QString tabla = QString(caso.cambio).startsWith("Cant") ? "Comanda" : "Cuenta";
        ejecutar("UPDATE " + tabla + " SET " + caso.cambio + " WHERE ID_Comanda=4567 AND Control=1"
                 + (tabla == "Cuenta" ? " AND Num_Cuenta=1" : ""));
        // The customer's names are joined without blanks after "Cliente: " and the line is filled
        // or cut at 32: 9 + 13 letters + 10 blanks. A NULL first name blanks the whole name even
        // with both surnames set, and an unknown customer adds no customer part.
        EXPECT_EQ(cabeza()[3], caso.cierre);
    }
}

TEST_F(BillHead, HeadAndItemTextsGoOutWithTheirApostrophesDoubledTheTotalsAndFootersAsTheyAre)
{
    // The queue keeps a doubled apostrophe as one: a stored "''" shows whether the text was doubled.
    kalvo.MbFunciones[16] = kalvo.MbFunciones[25] = true;
    // '''' in the SQL stores two apostrophes.
    ejecutar("UPDATE Empleado SET Nombre_Empleado='d''''Oro' WHERE ID_Empleado=17");
    ejecutar("UPDATE Parametros SET Valor_Cad='Bar d''''Oro' WHERE Id_Parametro='SUCURSAL'");
    ejecutar("UPDATE Parametros SET Valor_Cad='Vuelva a d''''Oro' WHERE Id_Parametro='TXTTICKET1'");
    linea("Vino d''Oro", "100", "16");
    ASSERT_TRUE(imprimir());
    const QStringList impresos = textos();
    // The blanks are counted on the ten stored characters: (32 − 10) / 2 = 11.
    EXPECT_EQ(impresos[1], b(11) + "Bar d''Oro");
    // With the branch block in the head, text 9 is the waiter line and text 11 the first item.
    EXPECT_TRUE(impresos[9].startsWith("Mesero: d''Oro "));
    EXPECT_TRUE(impresos[11].startsWith("Vino d''Oro "));
    EXPECT_TRUE(impresos.contains("Vuelva a d'Oro"));
}

TEST_F(BillHead, OneFolioUnderTwoControlsPrintsEachOrdersOwnHeadLinesAndVisitCode)
{
    kalvo.MbFunciones[26] = true;
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado) VALUES (18, 'OTRO', 'Otro')");
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Fecha_apertura, CantHuespedes) "
             "VALUES (4567, 2, 30, 18, '2024-02-29T09:05:00', 6)");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Num_Impresiones) VALUES (4567, 2, 1, 4)");
    ejecutar("INSERT INTO Parametros (Id_Parametro, Valor_Cad) VALUES ('QOR_MORENDALO1', 'Gane puntos'), "
             "('QORXMORENDALO', 'no es de la lista')");
    // Each line's charge is neto + impuesto: 30.1724 + 4.8276 = 35.00 on control 1, and 174 on
    // control 2.
    linea("Agua mineral", "30.1724", "4.8276", 1, 4567, 1);
    linea("Mole poblano", "150", "24", 2, 4567, 2);
    ASSERT_TRUE(imprimir(false, kFolio, 1));
    ASSERT_TRUE(imprimir(false, kFolio, 2));
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 2);
    const QStringList primero = trabajos[0].textos;
    const QStringList segundo = trabajos[1].textos;
    // Each head has its own control's waiter, table, guests and reprints. Both print the same date
    // and time, though control 2 was opened at another moment.
    EXPECT_EQ(primero[9], "Mesero: 17" + b(11) + "05/mar/2024");
    EXPECT_EQ(primero[10], "<N>\r\nMesa 12" + b(20) + "14:10<N>Clientes: 2");
    EXPECT_TRUE(primero[11].startsWith("Agua mineral "));
    EXPECT_EQ(primero.mid(primero.size() - 2),
              (QStringList{"Gane puntos", "<H><B>0001203051445671</B></H><N>"}));
    EXPECT_EQ(segundo[9], "Mesero: 18" + b(11) + "05/mar/2024");
    EXPECT_EQ(segundo[10], "<N>\r\nMesa 30" + b(20) + "14:10<N>Clientes: 6<N>Reimpresiones: 4");
    EXPECT_TRUE(segundo[11].startsWith("Mole poblano "));
    // The code is the store in five digits, then the order's opening month, day and hour (022909
    // here, 030514 for control 1), then the last five characters of the folio joined to the
    // account number: 45671.
    EXPECT_EQ(segundo.last(), "<H><B>0001202290945671</B></H><N>");
}

TEST_F(BillHead, TheVisitCodeTakesTheStoreAsWrittenAndTheLastFiveOfFolioAndAccount)
{
    const struct {
        const char* tienda;
        qint32 folio;
        qint16 cuenta;
        QString codigo;
    } casos[] = {
        {"12", 4567, 12, "00012030514" + QString("56712")},
        {" 7 ", 45, 1, "00007030514451"},
        {"123456", 4567, 1, "12345603051445671"},
        {"KALVO Centro", 4567, 1, "KALVO Centro03051445671"},
    };
    // 00012 + 030514 + 56712: "12" padded to five digits, then the last five of 4567 joined to 12,
    // which is 456712. Folio 45 with account 1 gives only 451, the blanks around 7 are dropped, a
    // six-digit store stays whole, and a store that is no number goes in as written.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tienda);
        nuevaSucursal();
        prepararCuenta();
        kalvo.MbFunciones[26] = true;
        kalvo.MsStore = caso.tienda;
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Fecha_apertura) VALUES "
                         "(%1, 3, 1, 17, '2024-03-05T14:10:00')")
                     .arg(caso.folio));
        ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (%1, 3, %2)")
                     .arg(caso.folio)
                     .arg(caso.cuenta));
        ASSERT_TRUE(imprimir(false, caso.folio, 3, caso.cuenta));
        EXPECT_EQ(textos().last(), "<H><B>" + caso.codigo + "</B></H><N>");
    }
}
