// The head of a report: company and branch blocks, the width warning, and
// who printed it and when. Fixture: tests/tickets/ReporteDePrueba.h.

#include "tests/tickets/ReporteDePrueba.h"

#include "tickets/EncabezadoReporte.h"

// EncabezadoReporte writes into a job the test opens and closes itself, so the texts printed are
// the head's alone.
class ReportHead : public ReporteDePrueba {
protected:
    // The texts the head adds to a job of its own.
    QStringList cabeza(qint16 empleado = 1)
    {
        imprimirCon([empleado](CtlSpooler& impresion) {
            const qint32 trabajo = impresion.AbrirTrabajo("T", 4, kalvo.MsNombreEmpleado);
            EncabezadoReporte(impresion, trabajo, empleado);
            impresion.CerrarTrabajo(trabajo);
        });
        // The head shows no message in any case here; any message it does show is printed with the
        // failure.
        EXPECT_TRUE(mensajes_.isEmpty()) << mensajes_.join('|').toStdString();
        return textos();
    }

    static void sinSucursal() { ejecutar("UPDATE Parametros SET Valor_Cad=NULL WHERE Id_Parametro='SUCURSAL'"); }
};

TEST_F(ReportHead, TheDemoBranchAtWidth32)
{
    const QString crlf = "\r\n";
    // The company block is one text: its lines are joined by CRLF, it ends with an empty line, and
    // each line is centred with half the spare blanks rounded half to even ("Av. Reforma 222"
    // leaves 17, so 8). The branch block is one text per line.
    EXPECT_EQ(cabeza(), (QStringList{
                            b(4) + "Restaurante Demo SA de CV" + crlf + b(8) + "Av. Reforma 222" + crlf + b(13) + "Juárez"
                                + crlf + b(11) + "Cuauhtémoc" + crlf + b(3) + "Ciudad de México C.P.06600" + crlf + b(6)
                                + "R.F.C. RDE010101AB1" + crlf + b(8) + "Tel. 55 5555 0100" + crlf + crlf,
                            b(8) + "Sucursal Centro",
                            b(10) + "Av. Juárez 12",
                            b(12) + "Local 3",
                            b(10) + "Col. Centro",
                            b(11) + "Cuauhtémoc",
                            b(2) + "Ciudad de México  C.P. 06000",
                            b(6) + "R.F.C. RDE010101AB1<N>",
                            "",
                            "Impreso por: Ana",
                            "Impreso el: 05/mar/2024",
                            "Impreso a las: 02:10:09 p.m.",
                        }));
}

TEST_F(ReportHead, TheCompanyNameIsCentredOrBrokenAtTheWidth)
{
    const QString crlf = "\r\n";
    const QString a40(40, 'A');
    const struct {
        qint16 ancho;
        QString nombre;
        QString linea;
    } casos[] = {
        {40, QString(30, 'A'), b(5) + QString(30, 'A')},
        {40, a40, a40 + crlf + b(40)},
        {40, a40 + QString(10, 'B'), a40 + crlf + b(15) + QString(10, 'B') + b(15)},
        {40, a40 + QString(41, 'B'), a40 + crlf + QString(41, 'B')},
        {40, a40 + QString(50, 'B'), a40 + crlf + QString(50, 'B')},  // no room for blanks: none
        {32, QString(31, 'A'), QString(31, 'A')},
    };
    // A name longer than the width breaks after it. 40 A and 10 B give the 40 A, then the 10 B
    // centred with (40 − 10) / 2 = 15 blanks on each side. A rest of 41 or more is neither broken
    // again nor padded.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre.size());
        nuevaSucursal();
        prepararReporte();
        sinSucursal();
        kalvo.MnAnchoTicket = caso.ancho;
        ejecutar("UPDATE Empresas SET RazonSocial=" + TextoSQL(caso.nombre));
        // Only as many lines are compared as the expected text has: one CRLF in it means two lines
        // are compared.
        EXPECT_EQ(cabeza().first().section(crlf, 0, caso.linea.count(crlf)), caso.linea);
    }
}

TEST_F(ReportHead, TheStateLineAndNullsAndAMissingCompany)
{
    const QString crlf = "\r\n";
    ejecutar("UPDATE Empresas SET Estado='Jalisco', CP='44100', Calle=NULL, RFC=NULL");
    sinSucursal();
    const QStringList lineas = cabeza().first().split(crlf);
    EXPECT_EQ(lineas[1], b(16)) << "a NULL street reads as empty";
    // "Jalisco C.P.44100" is 17 long: (32 − 17) / 2 = 7.5 rounds to 8. An empty street gets 16
    // blanks in front and none behind.
    EXPECT_EQ(lineas[4], b(8) + "Jalisco C.P.44100");
    // A NULL RFC still prints its label, which is 7 long: (32 − 7) / 2 = 12.5 rounds to 12.
    EXPECT_EQ(lineas[5], b(12) + "R.F.C. ");

    nuevaSucursal();
    prepararReporte();
    ejecutar("DELETE FROM Empresas");
    EXPECT_EQ(cabeza().first(), "") << "no company row: an empty block";

    nuevaSucursal();
    prepararReporte();
    ejecutar("DELETE FROM Parametros WHERE Id_Parametro='CVEEMPRESA'");
    EXPECT_EQ(cabeza().first(), "") << "no company key: an empty block";
}

TEST_F(ReportHead, ABranchLineWiderThanTheTicketIsAddedUncutAndWarnedOf)
{
    const struct {
        int largo;
        QString aviso;
    } casos[] = {
        {35, "\r\n* COLUMNAS MAXIMAS SON 32\r\n\r\n"},
        {32, ""},  // exactly the width: no warning
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.largo);
        const QString sucursal(caso.largo, 'S');
        ejecutar("UPDATE Parametros SET Valor_Cad=" + TextoSQL(sucursal) + " WHERE Id_Parametro='SUCURSAL'");
        const QStringList textos = cabeza();
        // Twelve texts: the company block, seven branch lines, the warning or an empty text, and
        // the three "Impreso" lines.
        ASSERT_EQ(textos.size(), 12);
        // The long line comes out whole, neither cut nor centred.
        EXPECT_EQ(textos[1], sucursal);
        EXPECT_EQ(textos[7], b(6) + "R.F.C. RDE010101AB1<N>");
        EXPECT_EQ(textos[8], caso.aviso);
    }
}

TEST_F(ReportHead, WithoutABranchNameOrWithFunction13ThoseBlocksAreLeftOut)
{
    sinSucursal();
    const QStringList sinRamal = cabeza();
    // Five texts: the company block, the empty text, and the three "Impreso" lines.
    ASSERT_EQ(sinRamal.size(), 5);
    EXPECT_TRUE(sinRamal[0].contains("Restaurante Demo SA de CV"));
    EXPECT_EQ(sinRamal.mid(1), (QStringList{"", "Impreso por: Ana", "Impreso el: 05/mar/2024",
                                            "Impreso a las: 02:10:09 p.m."}));

    nuevaSucursal();
    prepararReporte();
    kalvo.MbFunciones[13] = true;
    ejecutar("DROP TABLE Empresas");  // never read
    const QStringList sinEmpresa = cabeza();
    // The same twelve texts as with the company, its block kept as an empty text.
    ASSERT_EQ(sinEmpresa.size(), 12);
    EXPECT_EQ(sinEmpresa[0], "");
    EXPECT_EQ(sinEmpresa[1], b(8) + "Sucursal Centro");
}

TEST_F(ReportHead, AnUnknownEmployeePrintsEmptyAndApostrophesAreDoubled)
{
    ejecutar("UPDATE Empresas SET RazonSocial='Cafe D''''Oro'");  // stored with two apostrophes
    const QStringList textos = cabeza(99);
    // Eleven stored characters leave 21 blanks, and half of that, 10.5, rounds to 10.
    EXPECT_TRUE(textos.first().startsWith(b(10) + "Cafe D''Oro\r\n")) << "doubled, it reads as stored";
    // An unknown employee empties the date and time too, not only the name.
    EXPECT_EQ(textos.mid(textos.size() - 3),
              (QStringList{"Impreso por: ", "Impreso el: ", "Impreso a las: "}));
}
