// Adding a product line (AñadirProductoAComanda): the row it writes, where
// it goes, open prices on the decimal keypad, the selection and the
// modifier panel, keeping the last row in view, sold-out products and
// products missing from the terminal's menu, and failures.

#include "ProductosEnPantalla.h"

#include "core/FrmTecladoNum.h"
#include "order/AltaProducto.h"
#include "core/Pantallas.h"

#include <QSignalSpy>

using namespace lineas;

namespace {

// Demo products: a soda (34.80, printer group 3), the bread (no printer
// group), the cut of the day (open price), the cheesecake (sold out), the
// children's package, an arrachera (its modifiers open by themselves), the
// enchiladas (they do not) and a glass of red wine.
constexpr qint32 kRefresco = 3;
constexpr qint32 kPan = 58;
constexpr qint32 kCorteDelDia = 31;
constexpr qint32 kPayDeQueso = 35;
constexpr qint32 kPaqueteInfantil = 6;
constexpr qint32 kArrachera = 1;
constexpr qint32 kEnchiladas = 2;
constexpr qint32 kVinoTinto = 46;

// Types an amount on the decimal keypad and accepts it; `antes` gets what its display showed first.
void teclear(const QString& monto, QString* antes = nullptr)
{
    answerNextModal([monto, antes](QWidget* dialogo) {
        auto* teclado = qobject_cast<FrmTecladoNum*>(dialogo);
        ASSERT_NE(teclado, nullptr);
        if (antes)
            *antes = teclado->txtPantalla->text();
        for (const QChar digito : monto)
            pressButton(teclado, digito);
        pressButton(teclado, monto.isEmpty() ? "cmdCancelar" : "cmdAceptar");
    });
}

} // namespace

TEST_F(ProductosEnPantalla, ANewLineTakesItsMenuRowTheCourseAndTheSelection)
{
    frmComanda& pantalla = vacia(2);
    pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, 0, true);
    EXPECT_EQ(nueva(pantalla, 1), "P|0|3|Refresco|34.8||3|30||2");
    EXPECT_EQ(pantalla.fpsComanda->foreColor(kTiempo, 1), kColorTiempo);
    EXPECT_EQ(pantalla.fpsComanda->shownText(kPrecio, 1), "$34.80");
    EXPECT_EQ(pantalla.fpsComanda->activeRow(), 1);
    EXPECT_EQ(pantalla.lblSuma->text(), "$34.80 M.N.");

    // Without a printer group; a package article on its section, at no price.
    pantalla.AñadirProductoAComanda(kPan, kProducto, 0, 0, true);
    pantalla.AñadirProductoAComanda(kRefresco, kArticulo, 2, 0, true);
    EXPECT_EQ(nueva(pantalla, 2), "P|0|58|Pan de la casa|20|||17.2414||2");
    EXPECT_EQ(nueva(pantalla, 3), "PA|0|3|Refresco|0||3|0|2|2");
    EXPECT_EQ(seleccionados(pantalla), QList<int>{3});
    EXPECT_EQ(pantalla.lblSuma->text(), "$54.80 M.N.");

    // The button name's line break is a blank on the bill.
    producto(70, "Agua\\nde coco", "Agua de coco natural", 6, 58);
    pantalla.AñadirProductoAComanda(70, kProducto, 0, 0, true);
    EXPECT_EQ(nueva(pantalla, 4), "P|0|70|Agua de coco|58||1|50||2");
}

TEST_F(ProductosEnPantalla, AnInsertedLineNeverSplitsAProductFromItsModifiersAndNotes)
{
    // Table 2: 1 Guacamole, 2 its note, 3-4 Coronas, 5 fish, 6 set meal (PP) with its
    // articles 7, 8 (9 its note) and 10; 11 Arrachera with 12-14, 15 Hamburguesa with 16-17.
    const struct {
        const char* caso;
        int renglon;
        int lugar;
        const char* debajo;  // the text of the row after the new one
    } casos[] = {
        {"on a modifier: after the product's last one", 12, 15, "Hamburguesa"},
        {"on a note", 2, 3, "Corona"},
        {"on an article, right after its package", 7, 7, "Sopa de tortilla"},
        {"on the last modifier", 17, 18, ""},
        {"past the last row", 18, 18, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        frmComanda& pantalla = cuenta(996, 1);
        pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, caso.renglon, false);
        ASSERT_EQ(pantalla.fpsComanda->maxRows(), 18) << renglones(pantalla);
        EXPECT_EQ(pantalla.fpsComanda->text(kTexto, caso.lugar), "Refresco") << renglones(pantalla);
        EXPECT_EQ(pantalla.fpsComanda->text(kTexto, caso.lugar + 1).trimmed(), caso.debajo);
    }
}

TEST_F(ProductosEnPantalla, AnOpenPriceIsTypedOnAnEmptyKeypadWithTheScreenBusy)
{
    funciones({});
    frmComanda& pantalla = vacia();
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, 0, true);

    QString antes;
    teclear("116", &antes);
    pantalla.AñadirProductoAComanda(kCorteDelDia, kProducto, 0, 0, true);
    EXPECT_EQ(antes, "");
    EXPECT_EQ(nueva(pantalla, 2), "P|0|31|Corte del día|116||1|100||1");
    EXPECT_EQ(pantalla.fpsComanda->text(kTexto, 1), "Refresco") << "losing the focus to the keypad kept the lines";

    // The next open price starts empty again; cancelling gives 0.
    teclear("", &antes);
    pantalla.AñadirProductoAComanda(kCorteDelDia, kProducto, 0, 0, true);
    EXPECT_EQ(antes, "");
    EXPECT_EQ(nueva(pantalla, 3), "P|0|31|Corte del día|0||1|0||1");
    EXPECT_NE(forms::loaded<FrmTecladoNum>(), nullptr) << "the keypad stays loaded";

    // A package article on an open price costs nothing and asks nothing.
    pantalla.AñadirProductoAComanda(kCorteDelDia, kArticulo, 4, 0, true);
    EXPECT_EQ(nueva(pantalla, 4), "PA|0|31|Corte del día|0||1|0|4|1");
    EXPECT_EQ(pantalla.lblSuma->text(), "$150.80 M.N.");
}

TEST_F(ProductosEnPantalla, APackageJoinsTheSelectionAndNeverOpensTheModifiers)
{
    frmComanda& pantalla = vacia();
    int modificar = 0;
    QObject::connect(pantalla.cmdModificar, &QPushButton::clicked, [&modificar] { ++modificar; });
    pantalla.AñadirProductoAComanda(kEnchiladas, kProducto, 0, 0, true);
    pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, 0, true);
    EXPECT_EQ(seleccionados(pantalla), QList<int>{2});
    EXPECT_EQ(modificar, 0) << "the enchiladas' modifiers do not open by themselves";

    pantalla.AñadirProductoAComanda(kPaqueteInfantil, kPaquete, 0, 0, true);
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{2, 3}));

    pantalla.AñadirProductoAComanda(kArrachera, kProducto, 0, 0, true);
    EXPECT_EQ(seleccionados(pantalla), QList<int>{4});
    EXPECT_EQ(modificar, 1) << "the arrachera's cooking point opens by itself";

    // A line added without selecting it (a repeat) joins the selection and opens nothing.
    pantalla.AñadirProductoAComanda(kArrachera, kProducto, 0, 5, false);
    EXPECT_EQ(seleccionados(pantalla), (QList<int>{4, 5}));
    EXPECT_EQ(modificar, 1);

    // An article selects itself alone, and its modifiers open.
    pantalla.AñadirProductoAComanda(kArrachera, kArticulo, 1, 0, true);
    EXPECT_EQ(seleccionados(pantalla), QList<int>{6});
    EXPECT_EQ(modificar, 2);
}

// Each line added once the grid is full reads whole at its foot, however
// high the rows above it, and the up arrow shows.
TEST_F(ProductosEnPantalla, TheLastLineStaysWholeInViewOnceTheGridIsFull)
{
    frmComanda& pantalla = vacia();
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    Grid* grid = pantalla.fpsComanda;
    const int caben = grid->tag().toInt();
    ASSERT_GT(caben, 10);
    for (const auto& caso : kConYSinNotasAltas) {
        SCOPED_TRACE(caso.caso);
        tbonesEnviados(kFolioVacio, caso.notasAltas, 200001, kNotaDeDosRenglones);
        pantalla.MostrarProductosComandaActual();
        pantalla.imgComandaArriba->hide();
        while (grid->maxRows() < caben + 3) {
            pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, 0, true);
            SCOPED_TRACE(grid->maxRows());
            EXPECT_FALSE(grid->rowsBelowView());
            EXPECT_EQ(pantalla.imgComandaArriba->isVisible(), grid->topRow() > 1);
            if (caso.notasAltas == 0) {
                EXPECT_EQ(grid->topRow(), std::max(grid->maxRows() - caben + 1, 1));
            }
        }
    }
}

// A product pressed while the lines are paged up, away from the foot, shows
// its line whole at the foot all the same.
TEST_F(ProductosEnPantalla, ALineAddedWhileTheLinesArePagedUpShowsWholeAtTheFoot)
{
    frmComanda& pantalla = vacia();
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    Grid* grid = pantalla.fpsComanda;
    const int caben = grid->tag().toInt();
    tbonesEnviados(kFolioVacio, caben + 5, 200001);
    pantalla.MostrarProductosComandaActual();
    for (int vez = 0; vez < caben + 5 && grid->rowsBelowView(); ++vez)
        pantalla.imgComandaAbajo->click();
    ASSERT_FALSE(grid->rowsBelowView());
    const int alPie = grid->topRow();
    for (int vez = 0; vez < 3; ++vez)
        pantalla.imgComandaArriba->click();
    ASSERT_EQ(grid->topRow(), alPie - 3);

    pantalla.cmdProductos[0]->click();
    EXPECT_EQ(grid->text(kTexto, grid->maxRows()), "Guacamole");
    EXPECT_FALSE(grid->rowsBelowView()) << "the new line is not whole in view";
    EXPECT_EQ(grid->topRow(), alPie + 1);
}

TEST_F(ProductosEnPantalla, ASoldOutProductIsRefusedAndOneOffTheMenuAddsNothingQuietly)
{
    frmComanda& pantalla = vacia();
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, 0, true);
    EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.AñadirProductoAComanda(kPayDeQueso, kProducto, 0, 0, true); }),
              QStringList{"Producto agotado!"});
    EXPECT_EQ(renglones(pantalla), "P|0|3|Refresco|34.8|") << "the message left the new line on the grid";

    // Stock counted down to a number, or not kept at all, is no refusal.
    ejecutar("UPDATE Producto SET Existencia=2 WHERE ID_Producto=" + NumeroSQL(kPayDeQueso));
    pantalla.AñadirProductoAComanda(kPayDeQueso, kProducto, 0, 0, true);
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 2);

    // Terminal 2's menu has no price for the red wine.
    ejecutar("DELETE FROM ProductosXMenu WHERE Id_Menu=2 AND ID_Producto=" + NumeroSQL(kVinoTinto));
    kalvo.MnTerminal = 2;
    EXPECT_EQ(mensajesAceptados(0, [&] { pantalla.AñadirProductoAComanda(kVinoTinto, kProducto, 0, 0, true); }),
              QStringList{});
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 2);
}

TEST_F(ProductosEnPantalla, AMenuThatCannotBeReadIsLoggedAndTheWaiterStays)
{
    frmComanda& pantalla = vacia();
    pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, 0, true);
    ejecutar("DROP VIEW Vw_ImpuestosXProducto");
    pantalla.AñadirProductoAComanda(kRefresco, kProducto, 0, 0, true);
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 1);
    const QStringList log = bitacora();
    const qsizetype at = log.lastIndexOf("**************ERROR***************");
    ASSERT_GE(at, 0);
    EXPECT_EQ(log.value(at + 1), "AñadirProductoAComanda91Variable de objeto no establecida");
    EXPECT_EQ(kalvo.MnIDEmpleado, 1) << "still signed in";
}

TEST_F(ProductosEnPantalla, AnOpenPriceIsSavedAsThePriceShownToTheCent)
{
    pantallas::abrirCaja.registrar([](qint32, qint16, qint16) {});
    const struct {
        const char* tecleado;
        const char* mostrado;  // column 5
        const char* neto;      // column 8
        const char* guardado;  // the saved net and its tax
    } casos[] = {
        {"116", "116", "100", "100|16"},
        {"450", "450", "387.931", "387.931|62.069"},
        {"99.99", "100", "86.2069", "86.2069|13.7931"},  // the station's rounding of an amount
        {"115.95", "116", "100", "100|16"},
        {"12.345678", "12.34", "10.6379", "10.6379|1.7021"},  // the keypad takes two decimals
    };
    frmComanda& pantalla = vacia();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        teclear(caso.tecleado);
        pantalla.AñadirProductoAComanda(kCorteDelDia, kProducto, 0, 0, false);
        const int renglon = pantalla.fpsComanda->maxRows();
        EXPECT_EQ(pantalla.fpsComanda->text(kPrecio, renglon), caso.mostrado);
        EXPECT_EQ(pantalla.fpsComanda->text(kNetoOHora, renglon), caso.neto);
    }
    pantalla.Pagar();
    QStringList guardados;
    const auto filas = MoConexion().query("SELECT p.Precio_Neto, SUM(i.Monto_ImpuestosXCuenta) FROM ProductosXCuenta p "
                                          "JOIN ImpuestosXCuenta i ON i.ID_ProductosXCuenta = p.ID_ProductosXCuenta "
                                          "WHERE p.ID_Comanda=2000 GROUP BY p.ID_ProductosXCuenta "
                                          "ORDER BY p.ID_ProductosXCuenta");
    for (const auto& fila : filas->rows())
        guardados << fila[0].toString() + "|" + fila[1].toString();
    QStringList esperados;
    for (const auto& caso : casos)
        esperados << caso.guardado;
    EXPECT_EQ(comoTexto(guardados), comoTexto(esperados));
    EXPECT_EQ(ObtenerCampo("Total", "Cuenta", "ID_Comanda=2000").toDouble(), 794.34);
}
