// Modifiers and notes on the order screen: the panel's pages and captions,
// where the modifier and note rows go and what they carry, the note
// keyboard's 17 letters, and the refusals.

#include "ModificadoresEnPantalla.h"

#include "DailyLog.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>

using namespace lineas;

// Each test starts with functions 2, 3 and 4 on, set after the base SetUp. A test that needs a
// different set calls funciones again, as the sent-line test does.
class Modificar : public ModificadoresEnPantalla {
protected:
    void SetUp() override
    {
        ModificadoresEnPantalla::SetUp();
        funciones({2, 3, 4});
    }

    // Adds a new line of `producto`, selected.
    static void agregarProducto(frmComanda& pantalla, qint32 producto, const QString& tipo = kProducto)
    {
        // Articles pass 7 as the third argument, and every other kind passes 0.
        pantalla.AñadirProductoAComanda(producto, tipo, tipo == kArticulo ? 7 : 0, 0, true);
    }

    // Presses "Modificar" while accepting `mensajes` message boxes and returns their texts, so a
    // refusal test passes 1 and compares the single message.
    static QStringList modificar(frmComanda& pantalla, int mensajes = 0)
    {
        return mensajesAceptados(mensajes, [&pantalla] { pantalla.cmdModificar->click(); });
    }

    static QStringList nota(frmComanda& pantalla, const QString& texto, int mensajes = 0)
    {
        // A null text schedules no keyboard answer, for presses that are refused before the
        // keyboard opens. An empty text still schedules an answer, and that answer cancels.
        if (!texto.isNull())
            teclear(texto);
        return mensajesAceptados(mensajes, [&pantalla] { pantalla.imgTecladoModif->click(); });
    }
};

TEST_F(Modificar, TheGroupShowsAPageAtATimeBehindTheSharedArrows)
{
    frmComanda& pantalla = vacia();
    // A page holds every button but the back button. A group with one modifier more leaves exactly
    // one for page 2: 12 buttons make a page of 11, and Mod 12 sits alone on the second.
    const int pagina = static_cast<int>(pantalla.cmdModificadores.size()) - 1;
    ASSERT_GE(pagina, 3);
    grupoDe(kCerveza, 50, pagina + 1);
    // Ids run from 5001 because the group is 50. The stored backslash-n of 5001 shows as a
    // two-line caption.
    ejecutar("UPDATE Tipo_Modificador SET Nombre_Tipo_Modificador='Sin\\nhielo' WHERE ID_Tipo_Modificador=5001");
    ejecutar("UPDATE Tipo_Modificador SET Nombre_Tipo_Modificador='Sal & limón & chile' WHERE ID_Tipo_Modificador=5002");
    // Neither an inactive modifier nor one of another group shows.
    ejecutar("INSERT INTO Tipo_Modificador (ID_Tipo_Modificador, Nombre_Tipo_Modificador, Estado_Modificador) "
             "VALUES (4999, 'Inactivo', 'I')");
    // Modifier 4999 is in group 50 but inactive, so it is left out and the first button still
    // holds 5001.
    ejecutar("INSERT INTO TiposXGrupo_Modificadores VALUES (50, 4999)");
    agregarProducto(pantalla, kCerveza);
    modificar(pantalla);

    ASSERT_TRUE(visible(pantalla, pantalla.fraModificadores));
    EXPECT_EQ(pantalla.cmdModificadores[0]->text(), "<< REGRESAR");
    QStringList primera = {"Sin\nhielo", "Sal && limón & chile"};
    for (int i = 3; i <= pagina; ++i)
        primera << "Mod " + QString::number(i);
    EXPECT_EQ(botones(pantalla), primera);
    EXPECT_EQ(Tag(pantalla.cmdModificadores[1]), "5001");
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdArriba));
    EXPECT_TRUE(visible(pantalla, pantalla.imgProdAbajo));

    pantalla.imgProdAbajo->click();
    EXPECT_EQ(botones(pantalla), QStringList{"Mod " + QString::number(pagina + 1)});
    // The blank buttons of a short page have their tag cleared rather than kept from page 1.
    EXPECT_EQ(Tag(pantalla.cmdModificadores[2]), "");
    EXPECT_TRUE(visible(pantalla, pantalla.imgProdArriba));
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdAbajo));

    pantalla.imgProdArriba->click();
    EXPECT_EQ(botones(pantalla), primera);

    // "Modificar" starts on the first page again; a full page alone has no arrow.
    pantalla.imgProdAbajo->click();
    // 5000 + pagina + 1 is the modifier alone on page 2. Once it is inactive, the group fills one
    // page exactly.
    ejecutar("UPDATE Tipo_Modificador SET Estado_Modificador='I' WHERE ID_Tipo_Modificador="
             + NumeroSQL(5000 + pagina + 1));
    modificar(pantalla);
    EXPECT_EQ(botones(pantalla), primera);
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdArriba));
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdAbajo));

    // The back button closes the panel.
    pantalla.cmdModificadores[0]->click();
    EXPECT_FALSE(visible(pantalla, pantalla.fraModificadores));
}

TEST_F(Modificar, ModifiersGoAfterTheLinesModifiersAndBeforeItsNotes)
{
    frmComanda& pantalla = vacia();
    grupoDe(kCerveza, 50, 3);
    agregarProducto(pantalla, kCerveza);
    modificar(pantalla);
    pulsar(pantalla, 5001);
    pulsar(pantalla, 5002);
    nota(pantalla, "abc");
    EXPECT_FALSE(visible(pantalla, pantalla.fraModificadores)) << "the note keyboard closes the panel";
    modificar(pantalla);
    pulsar(pantalla, 5003);

    // The three modifiers come in id order with prices 1, 2 and 3. Mod 3 was added after the note
    // but still goes above it.
    EXPECT_EQ(renglonesNuevos(pantalla), (QStringList{"PM|0|4|Cerveza|46.4||", "M|0|5001|    Mod 1|1|1|1",
                                                      "M|0|5002|    Mod 2|2|1|1", "M|0|5003|    Mod 3|3|1|1",
                                                      "C|0|0|    *abc*\\n|0|1|0"}));
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{1, 2, 3, 4, 5})) << "the line's whole group stays selected";
    // 46.40 for the beer plus 1 + 2 + 3 for the modifiers gives 52.40. The note row costs nothing
    // and carries course 1.
    EXPECT_EQ(pantalla.lblSuma->text(), "$52.40 M.N.");
    EXPECT_EQ(pantalla.fpsComanda->text(kTiempo, 5), "1");
}

// A modifier added under the last line of a full grid reads whole, however
// high the rows above it.
TEST_F(Modificar, AModifierUnderTheLastLineOfAFullGridReadsWhole)
{
    frmComanda& pantalla = vacia();
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    grupoDe(kCerveza, 50, 3);
    Grid* grid = pantalla.fpsComanda;
    for (const auto& caso : kConYSinNotasAltas) {
        SCOPED_TRACE(caso.caso);
        // tbonesEnviados fills the order with sent lines, with or without tall notes. The loop
        // then adds beers until the grid has two rows more than the number its tag holds, so a new
        // row must scroll.
        tbonesEnviados(1004, caso.notasAltas, 400001, kNotaDeDosRenglones);
        pantalla.MostrarProductosComandaActual();
        while (grid->maxRows() < grid->tag().toInt() + 2)
            agregarProducto(pantalla, kCerveza);
        modificar(pantalla);
        for (const qint32 modificador : {5001, 5002}) {
            pulsar(pantalla, modificador);
            // Each pressed modifier lands in the grid's last row, and the view scrolls so that no
            // row is left below it.
            EXPECT_EQ(grid->text(kIdentificador, grid->maxRows()), QString::number(modificador));
            EXPECT_FALSE(grid->rowsBelowView());
        }
    }
}

TEST_F(Modificar, ANoteMakesAProductOneWithNotesLeavesAnArticleAndIsRefusedOnAPackage)
{
    frmComanda& pantalla = vacia();
    // The package is row 1 and the taco article row 2. The note goes to row 3 and the article
    // keeps its kind.
    agregarProducto(pantalla, kPaqueteFamiliar, kPaquete);
    agregarProducto(pantalla, kTacos, kArticulo);
    nota(pantalla, "sin cebolla");
    EXPECT_EQ(pantalla.fpsComanda->text(kTipo, 2), kArticulo);
    EXPECT_EQ(pantalla.fpsComanda->text(kTipo, 3), kNota);

    tocar(pantalla, 1);
    // Touching row 1 selects the package. The refusal comes before the keyboard, so no row is
    // added and the grid stays at 3 rows.
    EXPECT_EQ(nota(pantalla, QString(), 1), QStringList{"No se pueden agregar notas a un paquete!"});
    EXPECT_EQ(pantalla.fpsComanda->text(kTipo, 1), kPaquete);
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 3);
}

TEST_F(Modificar, ANoteOfMoreThan17LettersIsOfferedAgainCutAndCancellingAddsNothing)
{
    frmComanda& pantalla = vacia();
    agregarProducto(pantalla, kCerveza);
    const QString dieciocho = "ABCDEFGHIJKLMNOPQR";
    QString ofrecido;
    QStringList mensajes;
    // Five answers are queued in order: 18 letters, accept the refusal, 18 letters again on the
    // reopened keyboard that offers the cut text, accept again, then 17 letters that pass.
    teclear(dieciocho);
    responderMensaje(mensajes);
    teclear(dieciocho, &ofrecido);
    responderMensaje(mensajes);
    QString otraVez;
    teclear("ABCDEFGHIJKLMNOPQ", &otraVez);
    pantalla.imgTecladoModif->click();
    // Zero answers left over means the keyboard opened exactly three times and both messages were
    // answered.
    EXPECT_EQ(discardModalAnswers(), 0);
    EXPECT_EQ(mensajes, (QStringList{"Solo puede utilizar 17 letras", "Solo puede utilizar 17 letras"}));
    EXPECT_EQ(ofrecido, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(otraVez, "ABCDEFGHIJKLMNOPQ");
    // A note row is four spaces, then the text between asterisks, then a line feed.
    EXPECT_EQ(pantalla.fpsComanda->text(kTexto, 2), "    *ABCDEFGHIJKLMNOPQ*\n");
    // Its one-line row does not show the line break (which would wrap into an empty second line).
    EXPECT_EQ(pantalla.fpsComanda->shownText(kTexto, 2), "    *ABCDEFGHIJKLMNOPQ*");
    EXPECT_EQ(forms::loaded<frmTecladoLibre>(), nullptr) << "the keyboard is unloaded after the note";

    // An empty text cancels the keyboard, so the grid keeps only the beer and the earlier note: 2
    // rows.
    nota(pantalla, "");
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 2);
}

TEST_F(Modificar, ANoteOf17CapitalsReadsWholeOnItsOneLineRow)
{
    frmComanda& pantalla = vacia();
    agregarProducto(pantalla, kCerveza);
    const Grid* grid = pantalla.fpsComanda;
    const auto* tabla = grid->findChild<QTableWidget*>();
    // The cell's usable width is the text column in pixels less the focus-frame margin plus one on
    // each side.
    const int margenes = 2 * (tabla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabla) + 1);
    const int ancho = twips::toPixels(grid->colWidth(kTexto)) - margenes;
    const int alto = grid->rowHeight(1);
    const double letra = grid->cellFont(kTexto, 1).pointSizeF();
    const struct {
        QString nota;
        bool menor;
    } casos[] = {{"SIN SAL", false},
                 {"SIN CEBOLLA NI AJ", true},
                 {"SIN PICANTE EXTRA", true},
                 {"QUESO MANCHEGO XL", true},
                 {"ABCDEFGHIJKLMNOPQ", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota.toStdString());
        // Earlier notes move down, so row 2 always holds this case's note.
        nota(pantalla, caso.nota);
        const int renglon = 2;  // a new note goes right under its product
        const QString mostrado = grid->shownText(kTexto, renglon);
        ASSERT_EQ(mostrado, "    *" + caso.nota + "*");
        const QFont fuente = grid->cellFont(kTexto, renglon);
        // The shown text must fit the width and one line's height. Only notes too wide at the
        // grid's size get a smaller font, and the row keeps its height: "SIN SAL" keeps the size,
        // and every 17-letter case shrinks.
        EXPECT_LE(QFontMetrics(fuente).horizontalAdvance(mostrado), ancho);
        EXPECT_LE(grid->textHeight(kTexto, renglon), alto) << "one line: the line feed is not shown";
        EXPECT_EQ(fuente.pointSizeF() < letra, caso.menor) << "a note that fits keeps the grid's letters";
        EXPECT_EQ(grid->rowHeight(renglon), alto);
    }
    EXPECT_EQ(grid->cellFont(kTexto, 1).pointSizeF(), letra) << "the product's letters stay";
}

TEST_F(Modificar, TheChecksComeInOrderEachWithItsMessage)
{
    frmComanda& pantalla = vacia();
    // With no lines, both buttons give the same first message.
    EXPECT_EQ(modificar(pantalla, 1), QStringList{"No hay productos en comanda"});
    EXPECT_EQ(nota(pantalla, QString(), 1), QStringList{"No hay productos en comanda"});

    agregarProducto(pantalla, kCerveza);
    pantalla.lineas().limpiarSeleccion();
    // The panel is shown by hand so that the refusal can be seen to hide it.
    pantalla.fraModificadores->show();
    EXPECT_EQ(modificar(pantalla, 1), QStringList{"Primero seleccione el artículo a modificar"});
    EXPECT_FALSE(visible(pantalla, pantalla.fraModificadores));
    EXPECT_EQ(nota(pantalla, QString(), 1), QStringList{"Primero seleccione el artículo a modificar"});

    tocar(pantalla, 1);
    // The beer has no group and gets one message. The enchiladas, added after group 2 is made
    // inactive, get another.
    EXPECT_EQ(modificar(pantalla, 1), QStringList{"No hay modificadores disponibles"});
    ejecutar("UPDATE Grupo_Modificadores SET Grupo_Mod_Activo=0 WHERE ID_Grupo_Modificadores=2");
    agregarProducto(pantalla, kEnchiladas);
    EXPECT_EQ(modificar(pantalla, 1), QStringList{"El producto no tiene modificadores"});

    // Two lines: refused while the active line is a plain product.
    tocar(pantalla, 1);
    ASSERT_EQ(seleccionados(pantalla), (QList<int>{1, 2}));
    // With two lines selected and a plain product as the active line, modifiers are refused and
    // the panel stays closed.
    EXPECT_EQ(modificar(pantalla, 1), QStringList{"Los modificadores se aplicarán a un producto a la vez"});
    EXPECT_FALSE(visible(pantalla, pantalla.fraModificadores));
}

TEST_F(Modificar, ASentLineRefusesModifiersAndNotesAndACourseHeaderIsNoProduct)
{
    // Functions 2, 3 and 6 replace the fixture's set for folio 996's saved lines.
    funciones({2, 3, 6});
    frmComanda& pantalla = cuenta(996, 1);
    tocar(pantalla, 13);  // the arrachera, sent, with its note and modifiers
    ASSERT_EQ(pantalla.fpsComanda->text(kTexto, 13), "Arrachera");
    // A sent line gets a different message from each button.
    EXPECT_EQ(modificar(pantalla, 1), QStringList{"Los modificadores no aplican en productos ya preparados!"});
    EXPECT_EQ(nota(pantalla, QString(), 1), QStringList{"No puedes modificar productos ya preparados!"});

    pantalla.lineas().limpiarSeleccion();
    tocar(pantalla, 6);  // the second course's header
    ASSERT_EQ(seleccionados(pantalla), QList<int>{6});
    // A course header is refused as no product. The note keyboard clears the selection and gives
    // the no-selection message instead.
    EXPECT_EQ(modificar(pantalla, 1), QStringList{"Seleccione un producto!"});
    // The note keyboard passes over it: nothing else is selected.
    EXPECT_EQ(nota(pantalla, QString(), 1), QStringList{"Primero seleccione el artículo a modificar"});
    EXPECT_EQ(seleccionados(pantalla), QList<int>{});
}

TEST_F(Modificar, ASavedUnsentLineTakesModifiersAndNotesThatPrepareSendsUnderIt)
{
    frmComanda& pantalla = cuenta(996, 1);
    tocar(pantalla, 5);  // the held fish, saved and never sent
    ASSERT_EQ(pantalla.fpsComanda->text(kTexto, 5), "Pescado a la talla");
    modificar(pantalla);
    pulsar(pantalla, 6);  // "Sin chile"
    nota(pantalla, "bien asado");
    // Rows 5 to 7 carry the saved line's folio 99610, so the new modifier and note belong to that
    // saved line.
    EXPECT_EQ(renglonesNuevos(pantalla).mid(4, 3),
              (QStringList{"PM|99610|23|Pescado a la talla|245||", "M|99610|6|    Sin chile|0|1|1",
                           "C|99610|0|    *bien asado*\\n|0|1|0"}));

    pantalla.cmdPreparar->click();
    // Preparing sends one job that holds the course header, the fish, its modifier and its note in
    // the ticket's marks. The note keeps its line feed.
    EXPECT_EQ(trabajos(), (Filas{"2: <N><B>Tiempo 2</B> / <N><H><B>Pescado a la talla</B></H> / <N><H><B>    Sin "
                                 "chile</B></H> / <N><H><B>    *bien asado*\n</B></H>"}));
}

TEST_F(Modificar, AModifierWithoutItsRowAddsABlankRowAtNoPrice)
{
    frmComanda& pantalla = vacia();
    agregarProducto(pantalla, kCerveza);
    // Modifier 777 has no Tipo_Modificador row, yet its row still gets kind M and state 1, with
    // four spaces of text and a price of 0.
    pantalla.AñadirModificadorAComanda(777, "", false);
    EXPECT_EQ(renglonesNuevos(pantalla).value(1), "M|0|777|    |0|1|1");
}

TEST_F(Modificar, TheDemoCookingPointOpensByItselfAndTheTacosExtrasCount)
{
    frmComanda& pantalla = vacia();
    agregarProducto(pantalla, kArrachera);
    // Adding the arrachera opens its cooking-point group at once.
    ASSERT_TRUE(visible(pantalla, pantalla.fraModificadores));
    EXPECT_EQ(botones(pantalla), (QStringList{"Término medio", "Tres cuartos", "Bien cocido"}));
    pulsar(pantalla, 3);
    // Picking modifier 3 and pressing back closes the panel before the tacos are added.
    pantalla.cmdModificadores[0]->click();

    agregarProducto(pantalla, kTacos);
    EXPECT_FALSE(visible(pantalla, pantalla.fraModificadores)) << "the tacos' group waits for \"Modificar\"";
    modificar(pantalla);
    // Reads the second page too when the down arrow shows, so the list holds the whole group
    // whatever the page size.
    const QStringList tacos = botones(pantalla) + (visible(pantalla, pantalla.imgProdAbajo)
                                                      ? (pantalla.imgProdAbajo->click(), botones(pantalla))
                                                      : QStringList{});
    // The ampersand of "Piña & salsa" is doubled so the button shows it.
    EXPECT_EQ(tacos, (QStringList{"Con todo", "Sin cebolla\ny cilantro", "Sin piña", "Piña && salsa", "Salsa verde",
                                  "Salsa roja", "Sin salsa", "Tortilla de harina", "Dorados", "Con queso",
                                  "Con aguacate"}));
    // The prices of these two modifiers join the order's sum checked below.
    pulsar(pantalla, 32);
    pulsar(pantalla, 33);
    EXPECT_EQ(pantalla.lblSuma->text(), "$377.00 M.N.") << "232 + 110 + 15 + 20";
}

// The tacos' ninth modifier, "Dorados", lands on the last column the panel
// holds whole: every button of the page, and its caption, read whole at
// 1600 x 900.
TEST_F(Modificar, TheTacosModifiersReadWholeOnTheDisplay)
{
    frmComanda& pantalla = vacia();
    agregarProducto(pantalla, kTacos);
    modificar(pantalla);
    const QWidget* panel = pantalla.fraModificadores;
    ASSERT_TRUE(visible(pantalla, panel));
    // The panel's rectangle, mapped into the screen, must end within twips::kScreenWidth.
    const QRect enPantalla(panel->mapTo(&pantalla, QPoint()), panel->size());
    EXPECT_LE(enPantalla.right(), twips::toPixels(twips::kScreenWidth) - 1);
    QStringList mostrados;
    for (const QPushButton* boton : pantalla.cmdModificadores) {
        if (boton->text().isEmpty())
            continue;
        SCOPED_TRACE(boton->text().toStdString());
        EXPECT_TRUE(panel->rect().contains(boton->geometry()));
        const int margen = boton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton);
        // Each caption line, with the doubled ampersand shown as one, plus the button margin on
        // both sides must fit within the button's width.
        for (const QString& linea : boton->text().replace("&&", "&").split('\n'))
            EXPECT_LE(boton->fontMetrics().horizontalAdvance(linea) + 2 * margen, boton->width());
        mostrados << boton->text();
    }
    // Dorados, the ninth modifier, must be among the buttons shown, so the page's last column is
    // checked as well.
    EXPECT_TRUE(mostrados.contains("Dorados")) << mostrados.join('|').toStdString();
}

TEST_F(Modificar, ATypedNoteLosesTicketMarksAndControlCharactersBeforeItIsCounted)
{
    // Ticket marks such as <N>, <B>, </B>, <H> and </H> are removed and control characters become
    // spaces before the 17-letter check. That is why the last case, 24 characters as typed,
    // passes.
    const struct {
        QString tecleado;
        const char* renglon;
    } casos[] = {
        {"<N>SEGUNDA", "    *SEGUNDA*\n"},
        {"</B></H><H>GRANDE", "    *GRANDE*\n"},
        {QString("SIN") + QChar(27) + "HIELO" + QChar(7), "    *SIN HIELO *\n"},
        {"<B>ABCDEFGHIJKLMNOPQ</B>", "    *ABCDEFGHIJKLMNOPQ*\n"},  // 17 letters once clean
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.renglon);
        frmComanda& pantalla = vacia();
        agregarProducto(pantalla, kCerveza);
        nota(pantalla, caso.tecleado);
        EXPECT_EQ(pantalla.fpsComanda->text(kTexto, 2).toStdString(), caso.renglon);
        // Unloading the screen and deleting order 2000 lets each case start again from folio 1004
        // with no lines.
        descargar();
        ejecutar("DELETE FROM Cuenta WHERE ID_Comanda=2000");
        ejecutar("DELETE FROM Comanda WHERE ID_Comanda=2000");
    }
}
