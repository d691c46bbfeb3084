// The package panel: headers inserted, articles ordered under the first
// header of their package with room in their section, the three messages,
// the articles' counts and pages, a gift turned into an order line, and the
// buttons the layout builds.

#include "MenuEnPantalla.h"

#include "core/ScreenFrame.h"
#include "order/PanelPaquetes.h"
#include "order/PanelProductos.h"

using namespace lineas;

namespace {

// Each row as kind:product:section.
QStringList lineasDe(const frmComanda& pantalla)
{
    QStringList filas;
    // Rows run from 1 through maxRows inclusive, so an order with no lines gives an empty list,
    // which the last cancel test relies on.
    for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r) {
        QString fila = pantalla.fpsComanda->text(kTipo, r) + ':' + pantalla.fpsComanda->text(kIdentificador, r);
        // A header or a plain product has no section, so its string stops at the product, as in
        // "PP:61" beside "PA:20:7".
        if (!pantalla.fpsComanda->text(kSeccion, r).isEmpty())
            fila += ':' + pantalla.fpsComanda->text(kSeccion, r);
        filas << fila;
    }
    return filas;
}

} // namespace

// Adds helpers on top of MenuEnPantalla that drive the form through its fixed-menu buttons and
// through package buttons found by their tag.
class PanelPaquetesEnPantalla : public MenuEnPantalla {
protected:
    // The empty order with the family package's articles on the panel.
    frmComanda& articulosDelFamiliar()
    {
        frmComanda& pantalla = vacia();
        // From the Productos menu, the button tagged 61 opens that package's article list (state
        // "A") rather than inserting a header.
        pantalla.cmdMenuFijo[kProductos]->click();
        conTag(pantalla.cmdPaquetes, "61")->click();
        return pantalla;
    }

    // `cuantos` headers of the family package, inserted from the panel; back on its articles.
    static void encabezados(frmComanda& pantalla, int cuantos)
    {
        // Under the Paquetes menu each press of the 61 button inserts one header line. Switching
        // to Productos and pressing 61 again is what opens its articles.
        pantalla.cmdMenuFijo[kPaquetes]->click();
        for (int i = 0; i < cuantos; ++i)
            conTag(pantalla.cmdPaquetes, "61")->click();
        pantalla.cmdMenuFijo[kProductos]->click();
        conTag(pantalla.cmdPaquetes, "61")->click();
    }

    // Presses the article button tagged `articulo` and returns the texts of the messages accepted
    // meanwhile. `mensajes` is how many are expected, none by default.
    static QStringList pulsar(frmComanda& pantalla, const QString& articulo, int mensajes = 0)
    {
        return mensajesAceptados(mensajes, [&] { conTag(pantalla.cmdPaquetes, articulo)->click(); });
    }
};

// The trailing "(n)" is raised by one, and a caption with no count gets "\n(1)" appended; 9 to 10
// shows that a count grows past one digit.
TEST(PanelPaquetes, APressRaisesTheCountOrAddsOne)
{
    EXPECT_EQ(CaptionConUnoMasEnLista("Flan\n(0)"), "Flan\n(1)");
    EXPECT_EQ(CaptionConUnoMasEnLista("Comida corrida"), "Comida corrida\n(1)");
    EXPECT_EQ(CaptionConUnoMasEnLista("Paquete\nfamiliar\n(9)"), "Paquete\nfamiliar\n(10)");
}

TEST_F(PanelPaquetesEnPantalla, EachPressOfAPackageInsertsAHeaderAndKeepsTheSelection)
{
    frmComanda& pantalla = vacia();
    pantalla.cmdMenuFijo[kPaquetes]->click();
    QPushButton* familiar = conTag(pantalla.cmdPaquetes, "61");
    familiar->click();
    familiar->click();
    // The two headers of the same package stay as two separate lines, and both remain selected.
    EXPECT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PP:61"}));
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{1, 2}));
    // Unlike an article's button, a package button under Paquetes carries no count.
    EXPECT_EQ(familiar->text(), "Paquete\nfamiliar") << "the caption does not change";
    EXPECT_EQ(estado(pantalla), "PP");
}

TEST_F(PanelPaquetesEnPantalla, APackageShowsItsArticlesWithTheirCounts)
{
    frmComanda& pantalla = articulosDelFamiliar();
    EXPECT_EQ(estado(pantalla), "A");
    EXPECT_EQ(pantalla.FraPaquetes->title(), "Paquete familiar");
    const QList<QPushButton*>& botones = pantalla.cmdPaquetes;
    // Exactly ten articles of the family package fill buttons 0 to 9, so button 10 is the first
    // blank and disabled one.
    EXPECT_EQ(etiquetasDe(botones.mid(0, 10)),
              (QStringList{"3", "5", "8", "20", "21", "25", "33", "34", "38", "40"}));
    EXPECT_EQ(botones[0]->text(), "Refresco\n(0)");
    EXPECT_EQ(botones[10]->text(), "");
    EXPECT_FALSE(botones[10]->isEnabled());
    // Article buttons take the same flat colour as the product buttons.
    EXPECT_EQ(FlatButtonColor(botones[0]), FlatButtonColor(pantalla.cmdProductos[0]));
}

TEST_F(PanelPaquetesEnPantalla, AnArticleNeedsAHeaderOfItsPackage)
{
    frmComanda& pantalla = articulosDelFamiliar();
    EXPECT_EQ(pulsar(pantalla, "20", 1), QStringList{"No se ha ingresado ningun paquete"});
    // A header of package 6 is now present but still none of 61. That turns the first message into
    // the second, and the refused press adds no line and leaves the count at 0.
    pantalla.AñadirProductoAComanda(6, kPaquete, 0, 0, true);
    EXPECT_EQ(pulsar(pantalla, "20", 1), QStringList{"No se han hecho pedidos del paquete"});
    EXPECT_EQ(lineasDe(pantalla), QStringList{"PP:6"});
    EXPECT_EQ(conTag(pantalla.cmdPaquetes, "20")->text(), "Tacos al pastor\n(0)");
    EXPECT_FALSE(salio());
}

TEST_F(PanelPaquetesEnPantalla, ASectionTakesItsAllowanceUnderEachHeader)
{
    frmComanda& pantalla = vacia();
    encabezados(pantalla, 1);
    QPushButton* tacos = conTag(pantalla.cmdPaquetes, "20");
    // The accepted press raises the caption from (0) to (1) at once.
    pulsar(pantalla, "20");
    EXPECT_EQ(tacos->text(), "Tacos al pastor\n(1)");
    pulsar(pantalla, "21");
    // Each goes right below the header, above the ones pressed before.
    EXPECT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PA:21:7", "PA:20:7"}));
    // Articles 20 and 21 both belong to section 7, and a third one under the same header is
    // refused, so section 7 takes two articles per header here.
    EXPECT_EQ(pulsar(pantalla, "20", 1), QStringList{"Ya se pidio los productos correspondientes a la sección"});
    // A refused article press leaves its count untouched.
    EXPECT_EQ(tacos->text(), "Tacos al pastor\n(1)");
    // Another section of the same header still has room.
    pulsar(pantalla, "38");
    EXPECT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PA:38:8", "PA:21:7", "PA:20:7"}));
}

TEST_F(PanelPaquetesEnPantalla, CancellingAnUnsentArticleLowersItsCountAndAHeaderTakesItsArticles)
{
    frmComanda& pantalla = vacia();
    encabezados(pantalla, 1);
    pulsar(pantalla, "20");
    pulsar(pantalla, "21");
    pulsar(pantalla, "38");
    ASSERT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PA:38:8", "PA:21:7", "PA:20:7"}));
    // Clears the selection and selects only `renglon` before cancelling, so exactly one line is
    // cancelled and no message is expected.
    auto cancelar = [&pantalla](int renglon) {
        pantalla.lineas().limpiarSeleccion();
        pantalla.lineas().seleccionar(renglon, renglon, true);
        EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.cmdCancelar->click(); }), QStringList{});
    };
    // Row 4 is PA:20:7, the last line, so only that article goes.
    cancelar(4);
    EXPECT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PA:38:8", "PA:21:7"}));
    // Reopening the package's articles re-reads the counts from the order: 20 drops back to (0),
    // while 21 keeps its (1).
    pantalla.cmdMenuFijo[kProductos]->click();
    conTag(pantalla.cmdPaquetes, "61")->click();
    EXPECT_EQ(conTag(pantalla.cmdPaquetes, "20")->text(), "Tacos al pastor\n(0)");
    EXPECT_EQ(conTag(pantalla.cmdPaquetes, "21")->text().section('\n', -1), "(1)");
    // Section 7 now holds one article again, so 20 is accepted and goes straight below the header.
    pulsar(pantalla, "20");
    EXPECT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PA:20:7", "PA:38:8", "PA:21:7"})) << "its section has room again";
    // Row 1 is the header; cancelling it also removes the three articles beneath it, which were
    // not selected.
    cancelar(1);
    EXPECT_EQ(lineasDe(pantalla), QStringList{}) << "the header's articles go with it, unselected";
}

TEST_F(PanelPaquetesEnPantalla, AFullHeaderPassesTheArticleToTheNext)
{
    frmComanda& pantalla = vacia();
    encabezados(pantalla, 2);
    // Section 9 takes one article per header: 5 fills it under the first header.
    pulsar(pantalla, "5");
    // The first header's section 9 is full, so 33 goes below the second header instead.
    pulsar(pantalla, "33");
    EXPECT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PA:5:9", "PP:61", "PA:33:9"}));
    // Both headers now have section 9 full, so 34 finds no header with room.
    EXPECT_EQ(pulsar(pantalla, "34", 1), QStringList{"Ya se pidio los productos correspondientes a la sección"});
}

TEST_F(PanelPaquetesEnPantalla, TheCountSkipsModifiersAndStopsAtTheNextProduct)
{
    frmComanda& pantalla = vacia();
    encabezados(pantalla, 1);
    // Articles of the section after an ordinary product belong to no header.
    pantalla.AñadirProductoAComanda(10, kProducto, 0, 0, true);
    pantalla.AñadirProductoAComanda(20, kArticulo, 7, 0, false);
    pantalla.AñadirProductoAComanda(20, kArticulo, 7, 0, false);
    pulsar(pantalla, "20");
    pulsar(pantalla, "25");
    // Both 20 and 25 are accepted under the header, which gives a section-7 count of 2; the two
    // 20s after P:10 would have made it 4.
    EXPECT_EQ(lineasDe(pantalla), (QStringList{"PP:61", "PA:25:7", "PA:20:7", "P:10", "PA:20:7", "PA:20:7"}));
    // A modifier and a note among them are passed over, not counted, and the section is full.
    pantalla.lineas().insertar(3, lineaDeTipo(kNota));
    pantalla.lineas().insertar(3, lineaDeTipo(kModificador));
    // The modifier lands on row 3 and the note on row 4, between the header's two articles.
    // Skipping both still counts 2, so 21 is refused.
    EXPECT_EQ(pulsar(pantalla, "21", 1), QStringList{"Ya se pidio los productos correspondientes a la sección"});
}

TEST_F(PanelPaquetesEnPantalla, ArticlesPageThroughTheirList)
{
    frmComanda& pantalla = vacia();
    const int n = static_cast<int>(pantalla.cmdPaquetes.size());
    // Adds n + 1 more articles to section 9, making n + 11 in all, one page of n buttons plus
    // eleven.
    for (int i = 0; i <= n; ++i) {
        producto(3000 + i, "Art" + QString::number(i), "Articulo", 1);
        ejecutar("INSERT INTO ProductosXSeccion (ID_Seccion_Paquete, ID_Producto) VALUES (9, " + NumeroSQL(3000 + i)
                 + ")");
    }
    encabezados(pantalla, 1);
    ASSERT_TRUE(visible(pantalla, pantalla.imgProdAbajo));
    pantalla.imgProdAbajo->click();
    EXPECT_EQ(estado(pantalla), "A");
    EXPECT_EQ(pantalla.FraPaquetes->title(), "Paquete familiar");
    EXPECT_TRUE(visible(pantalla, pantalla.imgProdArriba));
    // The family package's ten articles come first.
    EXPECT_EQ(Tag(pantalla.cmdPaquetes[0]), QString::number(3000 + n - 10));
    // Page two holds the last eleven articles, 3000 + n - 10 through 3000 + n. Page one therefore
    // had the ten plus 3000 through 3000 + n - 11, and button 11 is blank.
    EXPECT_EQ(Tag(pantalla.cmdPaquetes[10]), QString::number(3000 + n));
    EXPECT_FALSE(pantalla.cmdPaquetes[11]->isEnabled());
    pantalla.imgProdArriba->click();
    // Paging up returns to the first page, which starts with the family package's own first
    // article.
    EXPECT_EQ(Tag(pantalla.cmdPaquetes[0]), "3");
}

TEST_F(PanelPaquetesEnPantalla, AGiftOrdersAProductOfTheAccountAgain)
{
    funciones({22});
    // Two saved lines of product 5, a line of 33 that is cancelled just below, and one of product
    // 2, all on the same account.
    lineaGuardada(900001, kFolioVacio, 1, 5);
    lineaGuardada(900002, kFolioVacio, 1, 5);
    lineaGuardada(900003, kFolioVacio, 1, 33);
    ejecutar("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=1 WHERE ID_ProductosXCuenta=900003");
    lineaGuardada(900004, kFolioVacio, 1, 2);
    frmComanda& pantalla = vacia();
    pantalla.cmdMenuFijo[kObsequios]->click();
    pantalla.cmdPaquetes[0]->click();
    EXPECT_EQ(estado(pantalla), "OO");
    EXPECT_EQ(pantalla.FraPaquetes->title(), "Postre de cortesía (1)");
    // Flan shows (2) from the two saved lines of product 5, and the third button is blank.
    EXPECT_EQ(captionsDe(pantalla.cmdPaquetes, 3), (QStringList{"Enchiladas\n(1)", "Flan\n(2)", ""}));
    const int antes = pantalla.fpsComanda->maxRows();
    // Pressing Flan adds exactly one order line and stays on the gift's products, in state OO.
    pantalla.cmdPaquetes[1]->click();
    EXPECT_EQ(estado(pantalla), "OO");
    ASSERT_EQ(pantalla.fpsComanda->maxRows(), antes + 1);
    EXPECT_EQ(nueva(pantalla, antes + 1), "P|0|5|Flan|58||2|50||1") << "at its menu price";
    // An arrow goes back to the gift list.
    pantalla.imgProdAbajo->click();
    // The down arrow on the gift's products returns to state O, the list of gifts.
    EXPECT_EQ(estado(pantalla), "O");
    EXPECT_EQ(pantalla.cmdPaquetes[0]->text(), "Postre de cortesía\n(1)");
    EXPECT_FALSE(salio());
}

TEST_F(PanelPaquetesEnPantalla, AnEmptyListShowsBlankButtonsWithoutSigningOut)
{
    // Product 80 is marked as a package but has no articles in any section.
    ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete) VALUES (80, 'Sin articulos', 1)");
    funciones({22});
    frmComanda& pantalla = vacia();
    pantalla.cmdMenuFijo[kProductos]->click();
    conTag(pantalla.cmdPaquetes, "80")->click();
    EXPECT_EQ(estado(pantalla), "A");
    EXPECT_EQ(pantalla.cmdPaquetes[0]->text(), "");
    EXPECT_FALSE(pantalla.cmdPaquetes[0]->isEnabled());
    // No articles means a single blank page, so the down arrow stays hidden.
    EXPECT_FALSE(visible(pantalla, pantalla.imgProdAbajo));
    // A gift on an account without lines.
    pantalla.cmdMenuFijo[kObsequios]->click();
    pantalla.cmdPaquetes[0]->click();
    EXPECT_EQ(estado(pantalla), "OO");
    EXPECT_FALSE(pantalla.cmdPaquetes[0]->isEnabled());
    EXPECT_FALSE(salio());
}

// A row the database does not give is told; an allowance out of range is only logged.
TEST_F(PanelPaquetesEnPantalla, WhatAPressCannotReadSignsOut)
{
    // Each case breaks data the press reads, and lists the messages it should show: the first case
    // shows one message, the second none.
    const struct {
        const char* caso;
        const char* sql;
        QStringList mensajes;
    } casos[] = {
        {"an article without its section", "DELETE FROM ProductosXSeccion WHERE ID_Producto=20 AND ID_Seccion_Paquete=7",
         {"3021 BDME Either BOF or EOF is True, or the current record has been deleted."}},
        {"an allowance above 255", "UPDATE Secciones_Paquete SET Numero=256 WHERE ID_Seccion_Paquete=7", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts over with nuevaSucursal and descargar before the order is reopened, so
        // the first case's change does not carry into the second.
        nuevaSucursal();
        descargar();
        frmComanda& pantalla = vacia();
        encabezados(pantalla, 1);
        // The data is changed only after the header is in, so it is the article press that reads
        // the broken row.
        ejecutar(caso.sql);
        EXPECT_EQ(pulsar(pantalla, "20", static_cast<int>(caso.mensajes.size())), caso.mensajes);
        const QStringList log = bitacora();
        // The last error marker in the log must be followed by a CmdPaquetes line and then by the
        // sign-out entry for frmComanda.
        const qsizetype error = log.lastIndexOf("**************ERROR***************");
        ASSERT_GE(error, 0);
        EXPECT_TRUE(log.value(error + 1).startsWith("CmdPaquetes")) << log.value(error + 1).toStdString();
        EXPECT_EQ(log.value(error + 2), "SalirSistema-frmComanda");
        // Neither failure adds an article line; only the header remains.
        EXPECT_EQ(lineasDe(pantalla), QStringList{"PP:61"});
    }
}

TEST_F(PanelPaquetesEnPantalla, TheLayoutBuildsThePackageButtonsAsTheProductButtons)
{
    frmComanda& pantalla = forms::get<frmComanda>();
    const QList<QPushButton*>& botones = pantalla.cmdPaquetes;
    // The package panel gets one button for each product button, placed at the same spot and with
    // the same index.
    ASSERT_EQ(botones.size(), pantalla.cmdProductos.size());
    EXPECT_EQ(botones[13]->geometry(), pantalla.cmdProductos[13]->geometry());
    EXPECT_EQ(ControlIndex(botones[13]), 13);
    EXPECT_FALSE(botones[0]->isEnabled());
    EXPECT_TRUE(botones.last()->isVisibleTo(pantalla.FraPaquetes));

    // A panel of one row still gets its buttons; only nine columns lie whole within the panel.
    descargar();
    // A button height of 4000 twips leaves room for a single row, so the panel holds one row of
    // nine columns.
    kalvo.MnAltoBotonProducto = 4000;
    frmComanda& alta = forms::get<frmComanda>();
    EXPECT_EQ(alta.cmdPaquetes.size(), 9);
    EXPECT_EQ(alta.cmdPaquetes.last()->y(), alta.cmdPaquetes.first()->y());
    // The ninth column starts at the 120-twip left edge plus eight 1900-twip steps.
    EXPECT_EQ(alta.cmdPaquetes.last()->x(), twips::toPixels(120 + 8 * 1900));
    EXPECT_LT(alta.cmdPaquetes.last()->geometry().right(), alta.FraPaquetes->width());
}
