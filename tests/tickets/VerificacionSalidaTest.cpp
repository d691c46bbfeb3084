// The exit verification: the day's entries and hours right-aligned, one
// line per entry, and what it prints without entries or a printer.
// Fixture: tests/tickets/ReporteDePrueba.h; Luis (4) is the employee.

#include "tests/tickets/ReporteDePrueba.h"

#include "tickets/VerificacionSalida.h"

// Prints ImprimirVerificacionSalida for employee 4 through ReporteDePrueba's queue; each test
// inserts its own entries.
class ExitVerification : public ReporteDePrueba {
protected:
    // An entry of Luis's in department 1 (Salón) or 2 (Barra); fin empty while open.
    static void entrada(int id, int departamento, const QString& inicio, const QString& fin,
                        const QString& fecha = "05032024")
    {
        // An empty fin stores NULL, the open entry; times and date go through TextoSQL.
        ejecutar(QString("INSERT INTO HorasxEmpleado (Id_Entrada, Id_Empleado, Id_Departamento, Hora_Inicio, Hora_Fin, "
                         "Fecha_Trabajo) VALUES (%1, 4, %2, %3, %4, %5)")
                     .arg(id)
                     .arg(departamento)
                     .arg(TextoSQL(inicio), fin.isEmpty() ? QString("NULL") : TextoSQL(fin), TextoSQL(fecha)));
    }

    QStringList imprimir()
    {
        imprimirCon([](CtlSpooler& impresion) { ImprimirVerificacionSalida(impresion, 4); });
        EXPECT_TRUE(mensajes_.isEmpty()) << mensajes_.join('|').toStdString();
        return textos();
    }
};

TEST_F(ExitVerification, TwoEntriesAtWidth32)
{
    entrada(10, 1, "2024-03-05T08:00:00", "2024-03-05T12:00:00");
    entrada(11, 2, "2024-03-05T13:05:00", "2024-03-05T17:20:30");
    entrada(12, 1, "2024-03-04T08:00:00", "2024-03-04T12:00:00", "04032024");  // another work date

    const QStringList impresos = imprimir();
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "R");
    EXPECT_EQ(trabajos[0].impresora, 4);
    EXPECT_EQ(trabajos[0].usuario, "ADMIN");
    // Job "R" on printer 4; hours 4 + 4.25 = 8.25, the 30 seconds not showing; "Entradas:" 9 + 22
    // + "2" = 32, times in 12-hour form with "a." or "p.".
    EXPECT_EQ(impresos, (QStringList{
                            b(5) + "Verificación de Salida" + b(5) + "<N><N><b>" + b(8) + "Ana García López" + b(8)
                                + "</b><N>",
                            b(22) + "05/03/2024<N>" + QString(32, '*'),
                            "Entradas:" + b(22) + "2<N>Horas:" + b(22) + "8.25<N>",
                            "Desgloce de Horas:" + b(14),
                            "[DEPTO.][ENTRADA[SALIDA][HORAS] ",
                            "Salón" + b(3) + "08:00 a.12:00 p.4" + b(7),
                            "Barra" + b(3) + "01:05 p.05:20 p.4.25" + b(4),
                            b(2) + "------FIN DEL DOCUMENTO------" + b(1),
                        }));
}

TEST_F(ExitVerification, HoursRoundToTwoDecimalsAndAnOpenEntryCountsNone)
{
    entrada(10, 2, "2024-03-05T10:00:00", "2024-03-05T12:05:00");
    entrada(11, 1, "2024-03-05T13:00:00", "");
    const QStringList impresos = imprimir();
    ASSERT_EQ(impresos.size(), 8);
    // 10:00 to 12:05 is 2.0833 hours, 2.08; the open entry is among the 2 entries but adds no
    // hours.
    EXPECT_EQ(impresos[2], "Entradas:" + b(22) + "2<N>Horas:" + b(22) + "2.08<N>");
    EXPECT_EQ(impresos[5], "Barra" + b(3) + "10:00 a.12:05 p.2.08" + b(4));
    // The open entry prints a blank exit and 0 hours.
    EXPECT_EQ(impresos[6], "Salón" + b(3) + "01:00 p." + b(8) + "0" + b(7));
}

TEST_F(ExitVerification, WithoutEntriesTheZeroTextIs29CharactersAtAnyWidth)
{
    kalvo.MnAnchoTicket = 40;
    const QStringList impresos = imprimir();
    ASSERT_EQ(impresos.size(), 6);
    // 30 blanks + the 10-character date = 40.
    EXPECT_EQ(impresos[1], b(30) + "05/03/2024<N>" + QString(40, '*'));
    // "Entradas:" 9 + 19 + "0" = 29 and "Horas:" 6 + 22 + "0" = 29, whatever the width.
    EXPECT_EQ(impresos[2], "Entradas:" + b(19) + "0<N>Horas:" + b(22) + "0<N>");
    EXPECT_EQ(impresos[4], "[DEPTO.]  [ENTRADA] [SALIDA]  [HORAS]   ");
    EXPECT_EQ(impresos[5], b(6) + "------FIN DEL DOCUMENTO------" + b(5));
}

TEST_F(ExitVerification, ATicketTooNarrowForAFigureKeepsOneBlankBeforeIt)
{
    kalvo.MnAnchoTicket = 10;
    entrada(10, 1, "2024-03-05T08:00:00", "2024-03-05T18:00:00");
    // At 10, "Entradas:" 9 + "1" leaves no room, yet one blank stays, making 11; "Horas:" 6 + "10"
    // right-aligned fills 10.
    EXPECT_EQ(imprimir()[2], "Entradas: 1<N>Horas:  10<N>");
}

TEST_F(ExitVerification, WithoutATicketPrinterNothingPrints)
{
    kalvo.MnTerminal = 3;
    imprimirCon([](CtlSpooler& impresion) { ImprimirVerificacionSalida(impresion, 4); });
    EXPECT_EQ(mensajes_, QStringList{"No existe la impresora local de tickets"});
    // The spool gets no file at all.
    EXPECT_TRUE(archivosDelSpool().isEmpty());
}
