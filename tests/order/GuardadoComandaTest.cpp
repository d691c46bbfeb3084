// Saving and sending the new lines of the order screen: the lines, notes,
// modifiers and package articles they become, the audit rows, the account
// total and the kitchen jobs; lines refused on the way.

#include "GuardadoDePrueba.h"

#include "core/Variante.h"
#include "DailyLog.h"

namespace {

// `esperadas` stand in the log in this order, other lines between them.
::testing::AssertionResult enOrden(const QStringList& log, const QStringList& esperadas)
{
    // Each search starts after the previous match, so the expected lines must appear in this
    // order.
    qsizetype desde = 0;
    for (const QString& linea : esperadas) {
        // indexOf returns -1 when the line is absent from desde on, which ends the check with the
        // missing line named.
        desde = log.indexOf(linea, desde);
        if (desde < 0)
            return ::testing::AssertionFailure() << "missing in order: " << linea.toStdString();
        // Skipping past the match means a line listed twice, such as "GYP Case A", needs two
        // separate log lines.
        ++desde;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

class Guardado : public GuardadoDePrueba {
protected:
    // Table 13: a cut with two modifiers and a comment, a dish with two notes,
    // a held beer with a modifier, and a beer sent from the screen before.
    static frmComanda& mesaConLineasNuevas()
    {
        // Order 1004, account 1: Corona has state "2" (held), and Cerveza has state "1".
        frmComanda& pantalla = cuenta(1004, 1);
        agregar(pantalla, {{.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"},
                           modificador(2, "Término medio"),
                           modificador(16, "Extra queso", "18"),
                           nota("Sin sal"),
                           {.tipo = "PM", .id = 22, .texto = "Chiles en nogada", .precio = "210", .grupo = "1",
                            .neto = "181.0345"},
                           nota("Sin nuez"),
                           nota("Bien caliente"),
                           {.id = 41, .texto = "Corona", .precio = "50", .estado = "2", .grupo = "3", .neto = "43.1034"},
                           modificador(15, "Para llevar"),
                           {.id = 4, .texto = "Cerveza", .precio = "46.4", .estado = "1", .grupo = "3", .neto = "40"}});
        return pantalla;
    }
};

TEST_F(Guardado, NewLinesBecomeOrderLinesWithTheirNotesModifiersAndStates)
{
    frmComanda& pantalla = mesaConLineasNuevas();
    // An empty list means the save showed no message.
    EXPECT_EQ(guardar(pantalla), QStringList{});
    // The cashier opens once, on order 1004.
    EXPECT_EQ(cobradas_, QList<qint32>{1004});

    // Folios run from 100304 in grid order; the dish's two notes fold into its Comentario joined
    // by "<N>" and four spaces; the held Corona is the only line saved with Preparado false.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Producto, Nombre_Cuenta, Precio_Neto, Tipo_Linea, Comentario, "
                    "Grupo_Impresoras, Tiempo_requerido, Preparado FROM ProductosXCuenta WHERE ID_Comanda=1004 "
                    "ORDER BY ID_ProductosXCuenta"),
              (Filas{"100304|1|Arrachera|200|P|NULL|1|1|true",
                           "100305|22|Chiles en nogada|181.0345|PM|Sin nuez<N>    Bien caliente|1|1|true",
                           "100306|41|Corona|43.1034|P|NULL|3|1|false", "100307|4|Cerveza|40|P|NULL|3|1|true"}));
    // Both of the cut's modifiers land under folio 100304 with printer group 1; the held Corona's
    // modifier gets folio 100306 with printing off.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, Imprimir_Modificador, "
                    "Grupo_Impresion FROM Modificador WHERE ID_ProductosXCuenta>100303 ORDER BY ID_Modificador"),
              (Filas{"100304|2|0|true|1", "100304|16|18|true|1", "100306|15|0|false|3"}));
    // Three audit rows for four lines: none for the PM dish. Nets show two decimals, for example
    // 43.1034 becomes $43.10.
    EXPECT_EQ(filas("SELECT ID_Empleado, Texto FROM Bitacora WHERE Texto LIKE 'Producto ingresado%' ORDER BY ID_Bitacora"),
              (Filas{"1|Producto ingresado 1  Arrachera $200.00", "1|Producto ingresado 41  Corona $43.10",
                           "1|Producto ingresado 4  Cerveza $40.00"}));
    // The total adds the prices and the modifier price: 232 + 18 + 210 + 50 + 46.4 = 556.4.
    EXPECT_DOUBLE_EQ(escalar("SELECT Total FROM Cuenta WHERE ID_Comanda=1004").toDouble(), 556.4);
    // The routine calls must appear in this order, from the first insert down to totalizing and
    // the dispatch.
    EXPECT_TRUE(enOrden(bitacora(), {"GYP Case A", "Insertar_Producto 1004 1 1", "Folio PXC insertado100304",
                                     "Inserta_Modificador 100304,2,0,1,'    Término medio',1",
                                     "Insertar_Producto 1004122", "Folio PXC insertado 100305", "GYP Case A",
                                     "Inserta_Modificador 100306,15,0,0,'    Para llevar',3",
                                     "Totalizar_Cuenta 1004,1,1", "Mandar_Impresion 13,'JPEREZ','1004',0"}));

    // The grid shows what was saved: folios, the folded notes, the sent lines
    // orange; the comment under a plain line stays unsaved.
    EXPECT_EQ(folios(pantalla), (Filas{"100304|E", "100304|E", "100304|E", "0|E", "100305|E", "991000|E",
                                             "991000|E", "100306", "100306", "100307|E"}))
        << renglones(pantalla);
    // Rows 2 and 3 (the cut's modifiers) and row 9 (the Corona's) lose their new-modifier mark
    // once saved.
    for (int modificado : {2, 3, 9})
        EXPECT_EQ(pantalla.fpsComanda->text(lineas::kModificadorNuevo, modificado), "") << modificado;
}

TEST_F(Guardado, TheKitchenGetsOneJobPerPrinterWithTheLinesSentNow)
{
    guardar(mesaConLineasNuevas());
    // Only printer 2 gets a job; no line of group 3 is in it.
    EXPECT_EQ(filas("SELECT ID_Trabajo, ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, Huespedes, Impreso "
                    "FROM Cola_Cocina"),
              Filas{"1|2|O|1004|13|JPEREZ|0|false"});
    // The first three lines of the ticket text are the heading, the table and order, and the
    // waiter and guests.
    EXPECT_EQ(filas("SELECT Texto FROM Cola_Cocina_Texto WHERE Renglon<=3 ORDER BY Renglon"),
              (Filas{"<H><B>COMANDA</B></H>", "Mesa: 13  Comanda: 1004", "Mesero: JPEREZ  Clientes: 0"}));
    // A job lists its course and then the lines; modifiers are indented four spaces, the dish's
    // notes print as lines of their own, and the comment "Sin sal" does not appear.
    EXPECT_EQ(trabajos(), Filas{"2: <N><B>Tiempo 1</B> / <N><H><B>Arrachera</B></H> / "
                                      "<N><H><B>    Término medio</B></H> / <N><H><B>    Extra queso</B></H> / "
                                      "<N><H><B>Chiles en nogada</B></H> / <N><H><B>Sin nuez</B></H> / "
                                      "<N><H><B>Bien caliente</B></H>"});
}

TEST_F(Guardado, APackageCountsItsArticlesPerSectionAndFoldsTheirComments)
{
    frmComanda& pantalla = cuenta(1004, 1);
    // PP is the package and PA its articles of section 1; the lowercase "pa" is saved as PA too.
    agregar(pantalla, {{.tipo = "PP", .id = 6, .texto = "Paquete Infantil", .precio = "139.2", .grupo = "4", .neto = "120"},
                       {.tipo = "PA", .id = 7, .texto = "Hamburguesa Chica", .grupo = "1", .seccion = "1"},
                       nota("A"),
                       nota("B"),
                       {.tipo = "pa", .id = 55, .texto = "Nuggets", .grupo = "1", .seccion = "1"}});
    guardar(pantalla);
    // Every line takes the package's folio as ID_Paquete; the article's notes fold with "\r\n" and
    // four spaces, ending in "\r\n", unlike the "<N>" used for PM lines.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Paquete, Tipo_Linea, ID_Seccion, Comentario FROM ProductosXCuenta "
                    "WHERE ID_Comanda=1004 ORDER BY ID_ProductosXCuenta"),
              (Filas{"100304|100304|PP|NULL|NULL", "100305|100304|PA|1|A\r\n    B\r\n", "100306|100304|PA|1|NULL"}));
    // Section 1 counts its two articles.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Seccion_Paquete, Ordenados FROM Control_Paquetes "
                    "WHERE ID_ProductosXCuenta=100304"),
              Filas{"100304|1|2"});
    EXPECT_EQ(folios(pantalla), (Filas{"100304|E", "100305|E", "991000|E", "991000|E", "100306|E"}));
    // The package prints on the kitchen and the bar, its articles on the kitchen.
    EXPECT_EQ(trabajos(), (Filas{"2: <N><B>Tiempo 1</B> / <N><H><B>Paquete Infantil</B></H> / "
                                       "<N><H><B>Hamburguesa Chica</B></H> / <N><H><B>A</B></H> / <N><H><B>B</B></H> / "
                                       "<N><H><B>Nuggets</B></H>",
                                       "3: <N><B>Tiempo 1</B> / <N><H><B>Paquete Infantil</B></H>"}));

    // Articles added to table 2's set meal, saved before, join it; each of its two sections keeps its own count.
    kalvo.MsMesa = "2";
    const auto ordenados = [] {
        return filas("SELECT ID_Seccion_Paquete, Ordenados FROM Control_Paquetes WHERE ID_ProductosXCuenta=99606 "
                     "ORDER BY ID_Seccion_Paquete");
    };
    // Before the save, each of the set meal's sections holds one article.
    ASSERT_EQ(ordenados(), (Filas{"3|1", "4|1", "6|1"}));
    frmComanda& mesa2 = cuenta(996, 1);
    // The articles carry sections 4 and 6 and course 2, and they join the package already saved
    // under folio 99606.
    agregar(mesa2, {{.tipo = "PA", .id = 20, .texto = "Tacos al pastor", .grupo = "1", .seccion = "4", .tiempo = "2"},
                    {.tipo = "PA", .id = 21, .texto = "Tacos de bistec", .grupo = "1", .seccion = "6", .tiempo = "2"}});
    guardar(mesa2);
    EXPECT_EQ(filas("SELECT ID_Paquete, ID_Seccion FROM ProductosXCuenta WHERE ID_ProductosXCuenta IN (100307, 100308) "
                    "ORDER BY ID_ProductosXCuenta"),
              (Filas{"99606|4", "99606|6"}));
    // Only sections 4 and 6 go up, to 2; section 3 stays at 1.
    EXPECT_EQ(ordenados(), (Filas{"3|1", "4|2", "6|2"}));
}

TEST_F(Guardado, ASoldOutLineWaitsWithItsRowsAndADuplicateModifierIsRefused)
{
    frmComanda& pantalla = cuenta(1004, 1);
    agregar(pantalla, {{.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"},
                       modificador(5, "Sin cebolla"),
                       modificador(5, "Sin cebolla"),
                       {.id = 35, .texto = "Pay de queso", .precio = "70", .grupo = "2", .neto = "60.3448"},
                       modificador(16, "Extra queso", "18"),
                       {.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
    // The second count asks for two messages: the repeated modifier is refused, and the sold-out
    // pie is not saved.
    EXPECT_EQ(guardar(pantalla, 2), (QStringList{"No se pueden aplicar 2 modificadores iguales al mismo producto!",
                                                 "No hay Pay de queso en existencias"}));
    // Only the cut and the Corona are saved; the pie waits, with its modifier.
    EXPECT_EQ(filas("SELECT ID_Producto FROM ProductosXCuenta WHERE ID_Comanda=1004 ORDER BY ID_ProductosXCuenta"),
              (Filas{"1", "41"}));
    // Of the two equal modifiers, only one row is written.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Tipo_Modificador FROM Modificador WHERE ID_ProductosXCuenta>100303"),
              Filas{"100304|5"});
    EXPECT_EQ(escalar("SELECT COUNT(*) FROM Bitacora WHERE Texto LIKE 'Producto ingresado%'"), QVariant(2LL));
    EXPECT_TRUE(bitacora().contains("Imposible Insertar_Producto Pay de quesopor no haber existencias"));
    // Both modifier rows of the cut show its folio, while the pie and its modifier stay at 0.
    EXPECT_EQ(folios(pantalla), (Filas{"100304|E", "100304|E", "100304|E", "0", "0", "100305|E"}));
    // Row 5 is the pie's modifier, which keeps its new mark because its line was not saved.
    EXPECT_EQ(pantalla.fpsComanda->text(lineas::kModificadorNuevo, 5), "1") << "the sold-out line's modifier stays new";
}

TEST_F(Guardado, ALineWithoutPrinterGroupSendsNothing)
{
    frmComanda& pantalla = cuenta(1004, 1);
    // Product 58 has no printer group; it is added once as PM and once as a plain line.
    agregar(pantalla, {{.tipo = "PM", .id = 58, .texto = "Pan de la casa", .precio = "20", .neto = "17.2414"},
                       {.id = 58, .texto = "Pan de la casa", .precio = "20", .neto = "17.2414"}});
    // One message for both lines.
    EXPECT_EQ(guardar(pantalla, 1), QStringList{"El producto: 58 no tiene impresoras asignadas"});
    // The PM line is saved with group 0 and an empty comment, and the plain line with group -1 and
    // a NULL comment.
    EXPECT_EQ(filas("SELECT Tipo_Linea, Grupo_Impresoras, Comentario FROM ProductosXCuenta WHERE ID_Comanda=1004 "
                    "ORDER BY ID_ProductosXCuenta"),
              (Filas{"PM|0|", "P|-1|NULL"}));
    // No kitchen job is queued.
    EXPECT_EQ(escalar("SELECT COUNT(*) FROM Cola_Cocina"), QVariant(0LL));
}

TEST_F(Guardado, SavedLinesTakeTheirNewModifiersAndThePreparedMark)
{
    kalvo.MsMesa = "2";
    frmComanda& pantalla = cuenta(996, 1);
    const int pescado = pantalla.fpsComanda->searchCol(lineas::kFolio, "99610");
    ASSERT_GT(pescado, 0) << renglones(pantalla);
    // Marks the saved fish line as sent, which the save turns into Preparado.
    pantalla.lineas().cambiar(pescado, [](LineaComanda& linea) { linea.estado = lineas::kEnviado; });  // "Preparar" sent it
    Renglon aguacate = modificador(17, "Extra aguacate", "25");
    // Modifiers added to lines saved earlier take those lines' folios instead of new ones.
    aguacate.folio = "99605";
    Renglon llevar = modificador(15, "Para llevar");
    llevar.folio = "99604";
    // State "0" on the takeaway modifier leaves it unprinted; only the avocado reaches the
    // kitchen.
    llevar.estado = "0";
    const int primero = agregar(pantalla, {aguacate, llevar});
    guardar(pantalla);

    EXPECT_EQ(escalar("SELECT Preparado FROM ProductosXCuenta WHERE ID_ProductosXCuenta=99610"), QVariant(true));
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, Imprimir_Modificador, "
                    "Grupo_Impresion FROM Modificador WHERE ID_Tipo_Modificador IN (15, 17)"),
              (Filas{"99605|17|25|true|1", "99604|15|0|false|1"}));
    EXPECT_EQ(trabajos(), Filas{"2: <N><B>Tiempo 2</B> / <N><H><B>    Extra aguacate</B></H>"});
    const QStringList log = bitacora();
    // No new order line is inserted, so the insert case is absent from the log.
    EXPECT_FALSE(log.contains("GYP Case A"));
    EXPECT_TRUE(enOrden(log, {"Totalizar_Cuenta 996,1,1", "Mandar_Impresion 2,'ADMIN','996',3"}));
    EXPECT_EQ(pantalla.fpsComanda->text(lineas::kModificadorNuevo, primero), "");
    EXPECT_EQ(pantalla.fpsComanda->text(lineas::kModificadorNuevo, primero + 1), "");
}

TEST_F(Guardado, ALeftoverDispatchTableIsReplacedAndAnEmptyGridSendsNothing)
{
    // Creates a dispatch table with a stale row, as a failed run could leave it.
    ejecutar("CREATE TABLE #Tmp_Imprimir (ID Int IDENTITY (1, 1),Texto Varchar (500),ID_Impresora Int,Tipo Char(1), "
             "Tiempo Int)");
    ejecutar("INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('Sobrante</B></H>',2,'P',1)");
    frmComanda& pantalla = cuenta(1004, 1);
    // The grid is empty, so this save has no lines.
    ASSERT_EQ(pantalla.fpsComanda->maxRows(), 0);
    guardar(pantalla);
    // Even with nothing to save, the cashier still opens.
    EXPECT_EQ(cobradas_, QList<qint32>{1004});
    const QStringList log = bitacora();
    EXPECT_FALSE(log.contains("Totalizar_Cuenta 1004,1,1"));
    EXPECT_FALSE(log.contains("Mandar_Impresion 13,'JPEREZ','1004',0"));
    // The leftover table is dropped even though the save had nothing to send.
    EXPECT_THROW(MoConexion().query("SELECT COUNT(*) FROM #Tmp_Imprimir"), db::DbError) << "the table is dropped";

    agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
    guardar(pantalla);
    // The next save builds a new table: only the Corona is sent, not the stale row.
    EXPECT_EQ(trabajos(), Filas{"3: <N><B>Tiempo 1</B> / <N><H><B>Corona</B></H>"});
}

TEST_F(Guardado, NamesAndPricesEnterTheStatementsAsValues)
{
    // A quote in the user name, the product name and the log text checks that they pass through
    // the statements unchanged.
    ejecutar("UPDATE Empleado SET Usuario='O''NEIL' WHERE ID_Empleado=2");
    frmComanda& pantalla = cuenta(1004, 1);
    agregar(pantalla, {{.id = 12, .texto = "Taco d'Oro", .precio = "52.2", .grupo = "1", .neto = "45"},
                       modificador(19, "Papas extra", "1234.50")});
    guardar(pantalla);
    EXPECT_EQ(filas("SELECT Texto FROM Bitacora WHERE Texto LIKE 'Producto ingresado%'"),
              Filas{"Producto ingresado 12  Taco d'Oro $45.00"});
    EXPECT_EQ(filas("SELECT Nombre_Cuenta FROM ProductosXCuenta WHERE ID_Comanda=1004"), Filas{"Taco d'Oro"});
    // 1234.50 is stored as the number 1234.5.
    EXPECT_EQ(filas("SELECT Precio_Modificador FROM Modificador WHERE ID_ProductosXCuenta=100304"), Filas{"1234.5"});
    EXPECT_EQ(filas("SELECT Usuario FROM Cola_Cocina"), Filas{"O'NEIL"});
    EXPECT_EQ(trabajos(), Filas{"2: <N><B>Tiempo 1</B> / <N><H><B>Taco d'Oro</B></H> / "
                                      "<N><H><B>    Papas extra</B></H>"});
    const QStringList log = bitacora();
    // The log carries the statement text with the quote doubled, twice.
    EXPECT_TRUE(log.filter("'Producto ingresado 12  Taco d''Oro $45.00')").size() == 2) << "logged twice";
    EXPECT_TRUE(enOrden(log, {"Inserta_Modificador 100304,19,1234.5,1,'    Papas extra',1",
                              "Mandar_Impresion 13,'O''NEIL','1004',0"}));
}

TEST_F(Guardado, TheTotalSavedIsTheTotalShownAfterAReload)
{
    frmComanda& pantalla = cuenta(1004, 1);
    agregar(pantalla, {{.id = 1, .texto = "Arrachera", .precio = "232", .grupo = "1", .neto = "200"},
                       modificador(16, "Extra queso", "18"),
                       {.tipo = "PM", .id = 22, .texto = "Chiles en nogada", .precio = "210", .grupo = "1",
                        .neto = "181.0345"},
                       nota("Sin nuez"),
                       {.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
    guardar(pantalla);
    const double total = escalar("SELECT Total FROM Cuenta WHERE ID_Comanda=1004").toDouble();
    // 232 + 18 + 210 + 50 = 510; the dish's note adds nothing.
    EXPECT_DOUBLE_EQ(total, 510);
    pantalla.MostrarProductosComandaActual();
    // After a reload from the database, the label shows the same total the save wrote.
    EXPECT_EQ(pantalla.lblSuma->text(), TextoMoneda(total) + " M.N.") << renglones(pantalla);
}
