// A report grid as a ticket: equal cells of the visible columns, each cell
// kind's text and alignment, long texts on lines of their own within the
// width, the captions' row, and the ways it does not print. Fixture: tests/tickets/ReporteDePrueba.h.

#include "tests/tickets/ReporteDePrueba.h"

#include "core/Bitacora.h"
#include "platform/Grid.h"
#include "tickets/ImprimirSpread.h"

class GridReport : public ReporteDePrueba {
protected:
    void SetUp() override
    {
        ReporteDePrueba::SetUp();
        ejecutar("UPDATE Parametros SET Valor_Cad=NULL WHERE Id_Parametro='SUCURSAL'");  // a head of five texts
    }

    // A grid of `columnas` columns with captions "C1", "C2", … and these rows of texts.
    void llenar(int columnas, const QList<QStringList>& filas)
    {
        grid_.setMaxCols(columnas);
        grid_.setMaxRows(static_cast<int>(filas.size()));
        for (int col = 1; col <= columnas; ++col)
            grid_.setText(col, 0, "C" + QString::number(col));
        for (int row = 1; row <= filas.size(); ++row)
            for (int col = 1; col <= filas[row - 1].size(); ++col)
                grid_.setText(col, row, filas[row - 1][col - 1]);
    }

    // The report's lines after its head; its result in impreso_.
    QStringList lineas(bool desdeEncabezado = false)
    {
        imprimirCon([&](CtlSpooler& impresion) { impreso_ = ImprimirSpread(impresion, grid_, desdeEncabezado); });
        EXPECT_TRUE(impreso_);
        EXPECT_TRUE(mensajes_.isEmpty()) << mensajes_.join('|').toStdString();
        const QStringList todos = textos();
        EXPECT_EQ(todos.value(2), QString("Impreso por: Ana")) << "the report head first";
        return todos.mid(5);
    }

    Grid grid_;
    bool impreso_ = false;
};

TEST_F(GridReport, TheVisibleColumnsShareTheWidthWithEachKindInItsPlace)
{
    kalvo.MnAnchoTicket = 40;
    llenar(5, {{"  Café ", "1,234.5", "16", "05/03/24", "14:10"}, {"Té", "", "", "", ""}});
    grid_.setCurrencyCells(GridBlock::cols(2, 2));
    grid_.setCellKind(GridBlock::cols(3, 3), GridCellKind::Percent);
    grid_.setCellKind(GridBlock::cols(4, 4), GridCellKind::Date);
    grid_.setColHidden(5, true);
    // Four visible: w = (40 - 4) / 4 = 9.
    EXPECT_EQ(lineas(), (QStringList{" Café     " + b(2) + "$1234.50" + b(7) + "16%" + b(2) + "05/03/24",
                                     " Té       " + b(10) + b(10) + b(10)}));

    grid_.setColHidden(4, true);
    // Three visible: w = 12, lines of 39.
    const QStringList tres = lineas();
    EXPECT_EQ(tres[0], " Café" + b(8) + b(5) + "$1234.50" + b(10) + "16%");
    EXPECT_EQ(tres[0].size(), 39);
}

TEST_F(GridReport, ADateCellPrintsAsShown)
{
    kalvo.MnAnchoTicket = 40;
    llenar(2, {{"Fecha", "01312025"}, {"Otra", "05/03/24"}});
    grid_.setCellKind(GridBlock::cols(2, 2), GridCellKind::Date);
    // Two visible: w = (40 - 2) / 2 = 19, the dates right-aligned.
    EXPECT_EQ(lineas(), (QStringList{" Fecha" + QString(24, ' ') + "31/01/2025", " Otra" + QString(27, ' ') + "05/03/24"}));
}

TEST_F(GridReport, CellWidthsAtWidth32)
{
    const struct {
        int columnas;
        int ancho;
    } casos[] = {{1, 31}, {2, 15}, {3, 9}, {5, 5}, {8, 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.columnas);
        llenar(caso.columnas, {QStringList(caso.columnas, QString(caso.ancho, 'x'))});
        EXPECT_EQ(lineas().value(0), QString(caso.columnas, ' ').replace(" ", " " + QString(caso.ancho, 'x')));
    }
}

TEST_F(GridReport, ButtonsPrintTheirCaptionsAndAnAmountThatIsNoNumberFollowsTheSign)
{
    llenar(3, {{"", "abc", "-12"}});
    grid_.setButton(1, 1, "  Pagar ");
    grid_.setCurrencyCells(GridBlock::cols(2, 3));
    EXPECT_EQ(lineas(), (QStringList{" Pagar    " + b(6) + "$abc" + b(3) + "$-12.00"}));
}

TEST_F(GridReport, ALongTextPrintsWholeOnLinesOfItsOwnAndTheOtherCellsKeepTheirPlaces)
{
    const QString letras = "ABCDEFGHIJKLMNOPQRST";
    llenar(3, {{letras, "x", "123456789012"}, {"a", "b", "1"}});
    grid_.setCurrencyCells(GridBlock::cols(3, 3));
    // w = 9
    EXPECT_EQ(lineas(), (QStringList{" " + letras, b(10) + " x" + b(8), " " + b(15) + "$123456789012.00",
                                     " a" + b(8) + " b" + b(8) + b(5) + "$1.00"}))
        << "the label, then the cells after it in their places, the amount too long for its cell right-aligned";

    llenar(2, {{"TOTAL PAGOS SIN PROPINA:", "753"}, {"EFECTIVO", "20"}});
    grid_.setCurrencyCells(GridBlock::cols(2, 2));
    // w = 15: the label and its amount go on two lines.
    EXPECT_EQ(lineas(), (QStringList{" TOTAL PAGOS SIN PROPINA:", b(17) + b(8) + "$753.00",
                                     " EFECTIVO" + b(7) + b(10) + "$20.00"}));

    llenar(2, {{"BALANCE DE EFECTIVO DE TODA LA SUCURSAL CENTRO", "Hoy"}});
    grid_.setCellKind(GridBlock::cols(2, 2), GridCellKind::Text);
    // Longer than the ticket: broken at blanks, nothing cut.
    EXPECT_EQ(lineas(), (QStringList{" BALANCE DE EFECTIVO DE TODA LA", " SUCURSAL CENTRO", b(17) + "Hoy" + b(12)}));
}

// A label longer than the ticket whose words run up to the width: it breaks
// at the blank before, each piece after the line's blank, so no line is
// wider than the ticket; a word longer than a line breaks at the width.
TEST_F(GridReport, ALabelWhoseWordsReachTheWidthBreaksAtTheBlankBefore)
{
    const struct {
        qint16 ancho;
        QString etiqueta;
        QStringList piezas;
    } casos[] = {
        {32, "PROPINAS DE LOS MESEROS DE TURNO TARDE", {"PROPINAS DE LOS MESEROS DE", "TURNO TARDE"}},  // a blank at 32
        {32, "TOTAL DE VENTAS DE LA TERMINAL 1 DEL DIA", {"TOTAL DE VENTAS DE LA TERMINAL", "1 DEL DIA"}},
        {40, "VENTAS DE ALIMENTOS Y BEBIDAS EN SALONES DEL CENTRO",
         {"VENTAS DE ALIMENTOS Y BEBIDAS EN", "SALONES DEL CENTRO"}},  // a blank at 40
        {40, "VENTAS DE ALIMENTOS Y BEBIDAS DEL SALON PRINCIPAL",
         {"VENTAS DE ALIMENTOS Y BEBIDAS DEL SALON", "PRINCIPAL"}},  // 39 letters and blanks: the whole line
        {32, "REF 1234567890123456789012345678901234567890 FIN",
         {"REF", "1234567890123456789012345678901", "234567890 FIN"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.etiqueta.toStdString());
        kalvo.MnAnchoTicket = caso.ancho;
        llenar(2, {{caso.etiqueta, "5"}});
        grid_.setCurrencyCells(GridBlock::cols(2, 2));
        const int w = (caso.ancho - 2) / 2;
        QStringList esperadas;
        for (const QString& pieza : caso.piezas)
            esperadas << " " + pieza;
        esperadas << b(w + 2) + QString("$5.00").rightJustified(w);
        const QStringList impresas = lineas();
        EXPECT_EQ(impresas, esperadas);
        for (const QString& linea : impresas)
            EXPECT_LE(linea.size(), caso.ancho) << linea.toStdString();
    }
}

TEST_F(GridReport, NumberCellsPrintTrimmedAndLeftAligned)
{
    llenar(2, {{"TOTAL CLIENTES", " 12 "}});
    grid_.setCellKind(GridBlock::cols(2, 2), GridCellKind::Number);
    EXPECT_EQ(lineas(), (QStringList{" TOTAL CLIENTES  12" + b(13)}));
}

// Labels of every length and amounts of every size, at both ticket widths:
// no line past the paper, and every label and amount printed whole.
TEST_F(GridReport, NoLineRunsPastTheTicketAtWidths32And40)
{
    const QStringList etiquetas{"TOTAL PAGOS SIN PROPINA:", "BALANCE DE EFECTIVO", "SUMA:", "TOTAL DE PROPINAS",
                                "                                   TOTAL:", "ALIMENTOS Y BEBIDAS SIN ALCOHOL",
                                "UNA CATEGORIA CON UN NOMBRE MUY LARGO QUE NO CABE EN NINGUN TICKET"};
    const QStringList montos{"753", "1234567.5", "-0.25", "99999999.99", "0", "12", ""};
    QList<QStringList> filas;
    for (qsizetype i = 0; i < etiquetas.size(); ++i)
        filas << QStringList{etiquetas[i], montos[i]};
    for (const qint16 ancho : {qint16(32), qint16(40)}) {
        SCOPED_TRACE(ancho);
        kalvo.MnAnchoTicket = ancho;
        llenar(2, filas);
        grid_.setCurrencyCells(GridBlock::cols(2, 2));
        const QStringList impresas = lineas();
        for (const QString& linea : impresas)
            EXPECT_LE(linea.size(), ancho) << linea.toStdString();
        const QString todo = impresas.join(' ').simplified();
        for (const QString& etiqueta : etiquetas)
            EXPECT_TRUE(todo.contains(etiqueta.simplified())) << etiqueta.toStdString();
        for (const char* monto : {"$753.00", "$1234567.50", "$-0.25", "$99999999.99", "$0.00", "$12.00"})
            EXPECT_TRUE(todo.contains(monto)) << monto;
    }
}

TEST_F(GridReport, TheCaptionsFirstAndHiddenColumns)
{
    llenar(3, {{"a", "1", "b"}, {"c", "2", "d"}});
    grid_.setCurrencyCells(GridBlock::cols(2, 2));
    grid_.setColHidden(3, true);
    // w = (32 - 2) / 2 = 15
    EXPECT_EQ(lineas(true), (QStringList{" C1" + b(13) + " C2" + b(13), " a" + b(14) + b(11) + "$1.00",
                                                " c" + b(14) + b(11) + "$2.00"}));

    grid_.setColHidden(1, true);
    grid_.setColHidden(2, true);
    EXPECT_EQ(lineas(true), (QStringList{"<N>", "<N>", "<N>"}));
}

TEST_F(GridReport, AGridWithoutRowsPrintsTheHeadAndTheCaptions)
{
    llenar(2, {});
    EXPECT_EQ(lineas(false), QStringList{});
    EXPECT_EQ(trabajosImpresos().size(), 1) << "the job is closed";
    EXPECT_EQ(lineas(true), (QStringList{" C1" + b(13) + " C2" + b(13)}));
}

TEST_F(GridReport, WithoutATicketPrinterOrAfterAFailureNothingPrints)
{
    llenar(1, {{"a"}});
    kalvo.MnTerminal = 3;
    imprimirCon([&](CtlSpooler& impresion) { impreso_ = ImprimirSpread(impresion, grid_, false); });
    EXPECT_FALSE(impreso_);
    EXPECT_EQ(mensajes_, QStringList{"No hay definidas impresoras locales en esta terminal"});
    EXPECT_TRUE(archivosDelSpool().isEmpty());

    kalvo.MnTerminal = 1;
    ejecutar("DROP TABLE Empleado");  // the head cannot read who prints
    imprimirCon([&](CtlSpooler& impresion) { impreso_ = ImprimirSpread(impresion, grid_, false); });
    EXPECT_FALSE(impreso_);
    ASSERT_FALSE(mensajes_.isEmpty());
    EXPECT_EQ(mensajes_.last(), "Error al imprimir el ticket: Variable de objeto no establecida");
    EXPECT_TRUE(trabajosImpresos().isEmpty());
    const QStringList log = bitacora();
    const qsizetype error = log.indexOf("**************ERROR***************");
    ASSERT_GE(error, 0);
    EXPECT_EQ(log.value(error + 1), "ImprimirSpread91Variable de objeto no establecida");
}
