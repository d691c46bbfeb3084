// "Preparar" and "Retener" on the order screen: the rows the press puts into
// the dispatch table, the kitchen jobs they become, the lines drawn as sent
// or held, the save that follows, and the ways the press fails. Printer
// groups: 1 hot kitchen (printer 2), 3 bar (printer 3), 4 kitchen and bar.

#include "GuardadoDePrueba.h"

#include "DailyLog.h"
#include "engine/sqlite/procedures/Despacho.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"

#include <QApplication>

using namespace lineas;

namespace {

// Sends the deactivation event straight to the screen and returns once it is handled, so a test
// can make the screen lose the focus at an exact moment, such as while a message box is still
// open.
void perderElFoco(QWidget* pantalla)
{
    QEvent desactivar(QEvent::WindowDeactivate);
    QApplication::sendEvent(pantalla, &desactivar);
}

} // namespace

// Each test starts from GuardadoDePrueba's data with functions 4 and 5 on, and with
// Mandar_Impresion replaced by a wrapper that counts its calls and copies the dispatch rows it is
// handed.
class Preparar : public GuardadoDePrueba {
protected:
    void SetUp() override
    {
        GuardadoDePrueba::SetUp();
        // Tests that also need function 21 pass the whole list again, as funciones({4, 5, 21}).
        funciones({4, 5});
        // The server's call notes the rows it is handed, then queues them.
        const procedures::Procedure mandar = procedures::Mandar_Impresion();
        // The wrapper keeps the procedure's name and parameters, so the screen's call reaches it
        // unchanged. It reads the rows before the real body runs because after a press the
        // dispatch table is gone, as every hayTablaDeDespacho() check shows.
        procedures::registerProcedure({mandar.name, mandar.parameters, [this, mandar](procedures::ProcedureContext& llamada) {
                                           ++llamadas_;
                                           // Each call overwrites the copy, so despachadas_ holds
                                           // only the last press; a second press that finds
                                           // nothing to send leaves it empty even though the first
                                           // one sent rows.
                                           despachadas_ = renglonesDe(llamada.connection());
                                           mandar.body(llamada);
                                       }});
    }

    void TearDown() override
    {
        // Puts the real procedure back. The wrapper captures this, so leaving it registered would
        // leave the registry calling into a destroyed fixture.
        procedures::registerProcedure(procedures::Mandar_Impresion());
        GuardadoDePrueba::TearDown();
    }

    // Table 13 with these new lines.
    static frmComanda& mesa(std::initializer_list<Renglon> renglones)
    {
        frmComanda& pantalla = cuenta(1004, 1);
        agregar(pantalla, renglones);
        return pantalla;
    }

    // Bar group 3, so its rows go to printer 3 only. The net price is the price over 1.16: 50 /
    // 1.16 = 43.1034, just as 232 pairs with 200 for the Arrachera.
    static Renglon corona() { return {.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}; }

    // Presses "Preparar", answering `mensajes` message boxes; their texts.
    static QStringList preparar(frmComanda& pantalla, int mensajes = 0)
    {
        // With the default of 0 the press is expected to raise no message box at all.
        return mensajesAceptados(mensajes, [&pantalla] { pantalla.cmdPreparar->click(); });
    }

    // Each row's state, then "|E" when every cell is drawn as sent, "|R" as held.
    static Filas estados(const frmComanda& pantalla)
    {
        // Grid rows are numbered from 1 but the returned list from 0, so row r of the grid is
        // entry r - 1.
        const Grid* grid = pantalla.fpsComanda;
        Filas filas;
        for (int r = 1; r <= grid->maxRows(); ++r) {
            std::string fila = grid->text(kEstado, r).toStdString();
            // A row earns a mark only when all kColumnas columns share the colour; a row drawn
            // partly in one colour gets no mark. The two colours differ, so a row gets at most one
            // mark, for example "1|E" for a sent line and "2|R" for a held one.
            for (const auto& [color, marca] : {std::pair{kColorEnviado, "|E"}, std::pair{kColorRetenido, "|R"}}) {
                bool toda = true;
                for (int columna = 1; columna <= kColumnas; ++columna)
                    toda = toda && grid->foreColor(columna, r) == color;
                if (toda)
                    fila += marca;
            }
            filas.push_back(fila);
        }
        return filas;
    }

    // The count is only a probe: the query throws db::DbError when #Tmp_Imprimir does not exist,
    // which is how the tests check that a press leaves no dispatch table behind.
    static bool hayTablaDeDespacho()
    {
        try {
            MoConexion().query("SELECT COUNT(*) FROM #Tmp_Imprimir");
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    }

    static qint64 contar(const QString& sql) { return escalar(sql).toLongLong(); }

    int llamadas_ = 0;
    Filas despachadas_;  // printer|type|course|text, by printer and insertion

private:
    // Reads through the connection the call carries, the one on which the screen filled
    // #Tmp_Imprimir. Ordering by printer and then ID keeps each printer's rows in the order they
    // were inserted.
    static Filas renglonesDe(db::Connection& conexion)
    {
        Filas filas;
        const auto renglones =
            conexion.query("SELECT ID_Impresora, Tipo, Tiempo, Texto FROM #Tmp_Imprimir ORDER BY ID_Impresora, ID");
        for (const auto& renglon : renglones->rows())
            filas.push_back(QStringList{renglon[0].toString(), renglon[1].toString(), renglon[2].toString(),
                                        renglon[3].toString()}
                                .join('|')
                                .toStdString());
        return filas;
    }
};

// Even with no row selected the press still calls the procedure once; the log shows its arguments:
// table 13, the waiter, folio 1004 and 0.
TEST_F(Preparar, NothingSelectedSendsAnEmptyTableAndMarksNothing)
{
    frmComanda& pantalla = mesa({corona()});
    ASSERT_TRUE(pantalla.cmdPreparar->isVisibleTo(&pantalla));
    EXPECT_EQ(preparar(pantalla), QStringList{});
    EXPECT_EQ(llamadas_, 1);
    EXPECT_EQ(despachadas_, Filas{});
    EXPECT_TRUE(bitacora().contains("Mandar_Impresion 13,'JPEREZ','1004',0"));
    EXPECT_FALSE(hayTablaDeDespacho());
    EXPECT_EQ(estados(pantalla), Filas{""});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 0);
}

TEST_F(Preparar, ALineGoesWithItsModifiersAndNotesToEveryPrinterOfItsGroupInTheCurrentCourse)
{
    // Column 11 says course 3; the screen's current course (1) is the one sent.
    frmComanda& pantalla = mesa({{.id = 12, .texto = "Taco d'Oro", .precio = "52.2", .grupo = "4", .neto = "45",
                                  .tiempo = "3"},
                                 modificador(2, "Término medio"),
                                 modificador(16, "Extra d'queso", "18"),
                                 nota("Sin sal"),
                                 corona()});
    // Touching the line selects it together with its two modifiers and its note (rows 1 to 4), but
    // not the Corona on row 5.
    tocar(pantalla, 1);
    ASSERT_EQ(seleccionados(pantalla), (QList<int>{1, 2, 3, 4}));
    preparar(pantalla);
    // Group 4 maps to printers 2 and 3, so each of the four rows goes out twice. The note goes out
    // as type M, just like the modifiers, and carries the same indent.
    EXPECT_EQ(despachadas_, (Filas{"2|P|1|Taco d'Oro</B></H>", "2|M|1|<N><H><B>    Término medio</B></H>",
                                   "2|M|1|<N><H><B>    Extra d'queso</B></H>", "2|M|1|<N><H><B>    Sin sal</B></H>",
                                   "3|P|1|Taco d'Oro</B></H>", "3|M|1|<N><H><B>    Término medio</B></H>",
                                   "3|M|1|<N><H><B>    Extra d'queso</B></H>", "3|M|1|<N><H><B>    Sin sal</B></H>"}));
    // Every sent row takes state 1 and the sent colour; the unselected Corona keeps its empty
    // state.
    EXPECT_EQ(estados(pantalla), (Filas{"1|E", "1|E", "1|E", "1|E", ""}));
    const std::string comanda = "<N><B>Tiempo 1</B> / <N><H><B>Taco d'Oro</B></H> / <N><H><B>    Término medio</B></H> / "
                                "<N><H><B>    Extra d'queso</B></H> / <N><H><B>    Sin sal</B></H>";
    // Each printer receives a single job, headed by the course and holding all of its rows joined
    // in order.
    EXPECT_EQ(trabajos(), (Filas{"2: " + comanda, "3: " + comanda}));
    EXPECT_FALSE(hayTablaDeDespacho());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 0) << "nothing is saved";
}

TEST_F(Preparar, ASentLineIsSkippedAndAHeldOneIsSent)
{
    frmComanda& pantalla = mesa({corona(), {.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"}});
    tocar(pantalla, 2);
    pantalla.cmdRetener->click();
    // Holding sets the Arrachera's state to 2 and draws it in the held colour.
    ASSERT_EQ(estados(pantalla), (Filas{"", "2|R"}));
    tocar(pantalla, 1);
    // The Arrachera stays selected after Retener, so this press sends both lines: a held line is
    // sent like any other.
    preparar(pantalla);
    EXPECT_EQ(despachadas_, (Filas{"2|P|1|Arrachera</B></H>", "3|P|1|Corona</B></H>"}));
    EXPECT_EQ(estados(pantalla), (Filas{"1|E", "1|E"}));

    // The selection outlives the press. Pressing again finds both lines already sent, so the call
    // goes out with an empty table, while the queue keeps the first press's two jobs, one each for
    // printers 2 and 3.
    ASSERT_EQ(seleccionados(pantalla), (QList<int>{1, 2}));
    preparar(pantalla);
    EXPECT_EQ(llamadas_, 2);
    EXPECT_EQ(despachadas_, Filas{});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 2);
}

TEST_F(Preparar, AnArticleDrawsItsPackageAsSentWithoutARowOfItsOwn)
{
    frmComanda& pantalla = mesa({{.tipo = "PP", .id = 6, .texto = "Paquete Infantil", .precio = "139.2", .grupo = "4",
                                  .neto = "120"},
                                 {.tipo = "PA", .id = 7, .texto = "Hamburguesa Chica", .grupo = "1", .seccion = "1"},
                                 nota("Sin pepinillos"),
                                 {.tipo = "PA", .id = 55, .texto = "Nuggets", .grupo = "1", .seccion = "1"},
                                 {.tipo = "PA", .id = 40, .texto = "Agua de horchata", .grupo = "3", .seccion = "2"}});
    // Row 2 is an article of the package; touching it selects the article and its note on row 3.
    tocar(pantalla, 2);
    preparar(pantalla);
    // The package line on row 1 is marked as sent, yet no row of its own goes to any printer.
    EXPECT_EQ(despachadas_, (Filas{"2|P|1|Hamburguesa Chica</B></H>", "2|M|1|<N><H><B>    Sin pepinillos</B></H>"}));
    EXPECT_EQ(estados(pantalla), (Filas{"1|E", "1|E", "1|E", "", ""}));

    // The next press finds the package sent; two articles of one press mark it once.
    pantalla.lineas().limpiarSeleccion();
    tocar(pantalla, 4);
    tocar(pantalla, 5);
    // Rows 4 and 5 belong to groups 1 and 3, so one row goes to printer 2 and one to printer 3.
    // The package row, already sent, stays at "1|E" and is not sent again.
    preparar(pantalla);
    EXPECT_EQ(despachadas_, (Filas{"2|P|1|Nuggets</B></H>", "3|P|1|Agua de horchata</B></H>"}));
    EXPECT_EQ(estados(pantalla), (Filas{"1|E", "1|E", "1|E", "1|E", "1|E"}));
}

TEST_F(Preparar, ALineWithoutGroupIsMarkedAndItsRowsGoToNoPrinter)
{
    frmComanda& pantalla = mesa({corona(),
                                 modificador(15, "Para llevar"),
                                 {.tipo = "PM", .id = 58, .texto = "Pan de la casa", .precio = "20", .neto = "17.2414"},
                                 nota("Tostado")});
    // Row 3 is a line with no group; together with its note it is marked as sent, but neither row
    // reaches the dispatch table.
    tocar(pantalla, 1);
    tocar(pantalla, 3);
    preparar(pantalla);
    EXPECT_EQ(despachadas_, (Filas{"3|P|1|Corona</B></H>", "3|M|1|<N><H><B>    Para llevar</B></H>"}));
    EXPECT_EQ(estados(pantalla), (Filas{"1|E", "1|E", "1|E", "1|E"}));
}

TEST_F(Preparar, ACourseHeaderAfterALineIsNoPartOfIt)
{
    // Function 6 draws the course headers, so the row after the Corona is the header of course 2.
    funciones({4, 5, 6});
    kalvo.MsMesa = "2";
    ejecutar("UPDATE ProductosXCuenta SET Preparado=0 WHERE ID_ProductosXCuenta=99603");
    frmComanda& pantalla = cuenta(996, 1);
    // The Corona's grid row is found by its folio rather than by a fixed number, because the
    // headers shift every row.
    const int corona = pantalla.fpsComanda->searchCol(kFolio, "99603");
    ASSERT_EQ(pantalla.fpsComanda->text(kTipo, corona + 1), kEncabezadoTiempo) << renglones(pantalla);
    tocar(pantalla, corona);
    preparar(pantalla);
    // The account's current course is 2; the line is of course 1.
    EXPECT_EQ(despachadas_, Filas{"3|P|2|Corona</B></H>"});
    // estados() counts from 0, so entry corona - 1 is the Corona's own row and entry corona is the
    // header drawn below it.
    EXPECT_EQ(estados(pantalla).at(corona - 1), "1|E");
    EXPECT_EQ(estados(pantalla).at(corona), "") << "the next course's header";
}

TEST_F(Preparar, AFailingCallIsReportedAndMarksNothing)
{
    funciones({4, 5, 21});
    frmComanda& pantalla = mesa({corona()});
    tocar(pantalla, 1);
    // The trigger makes the procedure's insert into Cola_Cocina_Texto fail, so the call is made
    // but the job is never queued.
    fallarCuando("BEFORE INSERT ON Cola_Cocina_Texto");
    // The report takes the focus: the screen neither saves nor empties its grid under the press.
    answerNextModal([&pantalla](QWidget* caja) {
        // The screen is deactivated while the error box is still open, before it is accepted.
        perderElFoco(&pantalla);
        pressButton(caja, "Aceptar");
    });
    pantalla.cmdPreparar->click();
    // After the failure nothing is marked, queued or saved, and unlike a row that cannot be
    // written, the failure neither logs the error banner nor signs the waiter out.
    EXPECT_EQ(llamadas_, 1);
    EXPECT_EQ(estados(pantalla), Filas{""});
    EXPECT_FALSE(hayTablaDeDespacho());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 0);
    const QStringList log = bitacora();
    EXPECT_FALSE(log.contains("SalirSistema-frmComanda"));
    EXPECT_FALSE(log.contains("**************ERROR***************"));
}

TEST_F(Preparar, ARowThatCannotBeWrittenEndsThePressAndSignsTheWaiterOut)
{
    // The order is set in use by employee 1, so the test can check that the sign-out clears it.
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=1004");
    // The 250-character note is too long for its column, so writing its dispatch row fails before
    // the procedure is ever called.
    frmComanda& pantalla = mesa({corona(), nota(QString(250, u'x'))});
    tocar(pantalla, 1);
    EXPECT_EQ(preparar(pantalla, 1), QStringList{"-2147217833 BDME String or binary data would be truncated."});
    EXPECT_EQ(llamadas_, 0);
    // Both rows keep the states they were added with: a new line starts empty and a note under it
    // starts at 1.
    EXPECT_EQ(estados(pantalla), (Filas{"", "1"}));
    EXPECT_FALSE(hayTablaDeDespacho());
    const QStringList log = bitacora();
    const qsizetype error = log.lastIndexOf("**************ERROR***************");
    ASSERT_GE(error, 0);
    // The log shows the error banner, then a line beginning with the button's name, then the
    // sign-out, in that order.
    EXPECT_TRUE(log.value(error + 1).startsWith("cmdpreparar")) << log.value(error + 1).toStdString();
    EXPECT_EQ(log.value(error + 2), "SalirSistema-frmComanda");
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1004"), 0);
}

TEST_F(Preparar, APreparedNewLineIsSavedAsSentAndNotSentAgain)
{
    frmComanda& pantalla = mesa({{.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"},
                                 modificador(2, "Término medio"),
                                 corona()});
    tocar(pantalla, 1);
    preparar(pantalla);
    // One job so far: the Arrachera with its modifier, for printer 2.
    ASSERT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 1);
    guardar(pantalla);
    // The save marks the Corona as prepared as well, and the jobs below show it being sent then;
    // the Arrachera, already sent, is not sent a second time.
    EXPECT_EQ(filas("SELECT Nombre_Cuenta, Preparado FROM ProductosXCuenta WHERE ID_Comanda=1004 "
                    "ORDER BY ID_ProductosXCuenta"),
              (Filas{"Arrachera|true", "Corona|true"}));
    // 100304 is the folio the save gives the Arrachera. Its modifier is saved as already printed.
    EXPECT_EQ(filas("SELECT Imprimir_Modificador FROM Modificador WHERE ID_ProductosXCuenta=100304"), Filas{"false"});
    EXPECT_EQ(trabajos(), (Filas{"2: <N><B>Tiempo 1</B> / <N><H><B>Arrachera</B></H> / <N><H><B>    Término medio</B></H>",
                                 "3: <N><B>Tiempo 1</B> / <N><H><B>Corona</B></H>"}));
}

TEST_F(Preparar, RetenerHoldsTheTopRowOfEachSelectedBlock)
{
    frmComanda& pantalla = mesa({corona(), modificador(15, "Para llevar"), nota("Fría"),
                                 {.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"},
                                 nota("Bien cocida"),
                                 {.id = 25, .texto = "Hamburguesa", .precio = "150", .grupo = "1", .neto = "129.3103"},
                                 modificador(16, "Extra queso", "18")});
    ASSERT_TRUE(pantalla.cmdRetener->isVisibleTo(&pantalla));
    pantalla.cmdRetener->click();
    // Pressing Retener with nothing selected changes nothing; modifier and note rows start at
    // state 1 and lines start empty.
    EXPECT_EQ(estados(pantalla), (Filas{"", "1", "1", "", "1", "", "1"})) << "nothing selected, nothing held";

    for (int renglon : {1, 5, 7})
        tocar(pantalla, renglon);
    // Touching row 1 brings in its modifier and note (rows 2 and 3); rows 5 and 7, a note and a
    // modifier, are each selected alone.
    ASSERT_EQ(seleccionados(pantalla), (QList<int>{1, 2, 3, 5, 7}));
    EXPECT_EQ(mensajesAceptados(0, [&pantalla] { pantalla.cmdRetener->click(); }), QStringList{});
    // Only the top row of each selected block is held: row 1 for the block running from 1 to 3,
    // plus rows 5 and 7, while rows 2 and 3 stay at 1.
    EXPECT_EQ(estados(pantalla), (Filas{"2|R", "1", "1", "", "2|R", "", "2|R"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 0);
}

TEST_F(Preparar, RetenerLeavesASentLineAsItIs)
{
    funciones({4, 5, 21});
    frmComanda& pantalla = mesa({corona(), {.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"}});
    tocar(pantalla, 1);
    preparar(pantalla);
    // Row 1 stays selected from the earlier press, so Retener reaches both the sent Corona and the
    // new Arrachera.
    tocar(pantalla, 2);
    // The message takes the focus: the screen neither saves nor empties its grid meanwhile.
    QStringList mensajes;
    answerNextModal([&](QWidget* caja) {
        mensajes << textoDelMensaje(caja);
        perderElFoco(&pantalla);
        pressButton(caja, "Aceptar");
    });
    pantalla.cmdRetener->click();
    EXPECT_EQ(mensajes, QStringList{"No se puede retener un producto ya preparado"});
    // The message comes from the sent Corona, which stays sent, while the Arrachera is held
    // anyway.
    EXPECT_EQ(estados(pantalla), (Filas{"1|E", "2|R"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 0);
}

TEST_F(Preparar, AWaiterPreparesAndHoldsThenLeavesAndFindsThemAsSentAndUnsent)
{
    funciones({4, 5, 21});
    frmComanda& pantalla = mesa({{.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"},
                                 modificador(2, "Término medio"),
                                 corona()});
    tocar(pantalla, 1);
    preparar(pantalla);
    pantalla.lineas().limpiarSeleccion();
    tocar(pantalla, 3);
    pantalla.cmdRetener->click();
    // With function 21, deactivation while no message is open leaves the grid empty, and the
    // reload below finds the lines saved.
    perderElFoco(&pantalla);
    ASSERT_EQ(pantalla.fpsComanda->maxRows(), 0);

    pantalla.MostrarProductosComandaActual();
    // After the reload the Arrachera and its modifier come back as sent, and the held Corona comes
    // back saved but without the sent mark.
    EXPECT_EQ(filasDe(pantalla), (QStringList{"P|100304|1|Arrachera|232||E", "M|100304|2|    Término medio|0||E",
                                              "P|100305|41|Corona|50|"}));
    // Only the prepared line ever reached the kitchen; holding the Corona queued no job for it.
    EXPECT_EQ(trabajos(), Filas{"2: <N><B>Tiempo 1</B> / <N><H><B>Arrachera</B></H> / <N><H><B>    Término medio</B></H>"});
}
