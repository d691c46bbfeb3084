// Products added without the menu panels: "Buscar" with the on-screen
// keyboard and the results screen, and the barcode box with its Enter.

#include "ProductosEnPantalla.h"

#include "core/frmTecladoLibre.h"
#include "order/frmResultBusqueda.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "tests/core/Shots.h"

#include <QTableWidget>

#include <functional>

using namespace lineas;

namespace {

// The scan test types these codes. The second belongs to product 36, which that test makes
// inactive before scanning it.
constexpr char kCodigoRefresco[] = "7501055300013";
constexpr char kCodigoAguaMineral[] = "7501055310012";

// Each result as id|submenu|button|full name|price shown.
QStringList filasEncontradas(const frmResultBusqueda& pantalla)
{
    // Grid rows and columns are 1-based; shownText gives the formatted text, so the price comes
    // with its currency formatting.
    const Grid* grid = pantalla.fpsResultados;
    QStringList filas;
    for (int r = 1; r <= grid->maxRows(); ++r) {
        QStringList celdas;
        for (int columna = 1; columna <= 5; ++columna)
            celdas << grid->shownText(columna, r);
        filas << celdas.join('|');
    }
    return filas;
}

// The products found, in order of their ids.
QStringList encontrados(const frmResultBusqueda& pantalla)
{
    QStringList ids;
    for (int r = 1; r <= pantalla.fpsResultados->maxRows(); ++r)
        ids << pantalla.fpsResultados->text(1, r);
    // Sorting makes the check independent of grid order; a product in two submenus appears twice.
    ids.sort();
    return ids;
}

void tocarResultado(frmResultBusqueda& pantalla, int renglon)
{
    auto* tabla = pantalla.fpsResultados->findChild<QTableWidget*>();
    // Model indexes are 0-based: row renglon-1, and column index 3, the fourth column.
    const QModelIndex celda = tabla->model()->index(renglon - 1, 3);
    tabla->scrollTo(celda);
    // A real mouse click at the centre of the cell, after scrolling it into view, so the selection
    // comes from the grid as a user's touch would.
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualRect(celda).center());
}

} // namespace

class Busqueda : public ProductosEnPantalla {
protected:
    // "Buscar" typing `texto` on the keyboard ("" cancels it); `enResultados`
    // then acts on the results screen, which it must close; `mensajes` gets
    // the messages shown after it.
    static void buscar(frmComanda& pantalla, const QString& texto,
                       const std::function<void(frmResultBusqueda&)>& enResultados = {},
                       QStringList* mensajes = nullptr, int cuantos = 0)
    {
        // Modal answers are queued in the order the dialogs open: keyboard, results screen, then
        // each message. cmdBuscar is clicked last because it opens them all.
        answerNextModal([texto](QWidget* dialogo) {
            auto* teclado = qobject_cast<frmTecladoLibre*>(dialogo);
            ASSERT_NE(teclado, nullptr);
            EXPECT_EQ(teclado->windowTitle(), "Buscar Producto");
            EXPECT_EQ(teclado->txtTexto->text(), "");
            teclado->txtTexto->setText(texto);
            // An empty text presses Cancelar, which opens no results screen, so callers give no
            // enResultados then.
            pressButton(teclado, texto.isEmpty() ? "cmdCancelar" : "cmdAceptar");
        });
        if (enResultados)
            answerNextModal([enResultados](QWidget* dialogo) {
                auto* resultados = qobject_cast<frmResultBusqueda*>(dialogo);
                ASSERT_NE(resultados, nullptr);
                enResultados(*resultados);
            });
        for (int i = 0; i < cuantos; ++i)
            responderMensaje(*mensajes);
        pantalla.cmdBuscar->click();
    }

    // The products found for `texto`, with the results screen cancelled.
    static QStringList encontradosCon(frmComanda& pantalla, const QString& texto, QString* cuenta = nullptr)
    {
        QStringList ids;
        // The results screen is always cancelled here, so nothing is added to the order; cuenta,
        // when given, gets the count label.
        buscar(pantalla, texto, [&](frmResultBusqueda& resultados) {
            ids = encontrados(resultados);
            if (cuenta)
                *cuenta = resultados.lblNum->text();
            pressButton(&resultados, "cmdCancelar");
        });
        return ids;
    }
};

TEST_F(Busqueda, ThePieceOfTheNameIsFoundAsItStands)
{
    // The last argument of producto is the submenu, as the paging test shows by creating submenu
    // 20 first.
    producto(70, "Café d'Oro", "Café d'Oro de la casa", 9);
    producto(71, "Mezcal 50%", "Mezcal 50% agave", 8);
    // Each text holds a character special to SQL quoting or LIKE patterns (apostrophe, %, _,
    // brackets, backslash) and is paired with a near miss such as Mezcal 500 or Vino AXB. A search
    // that took them as wildcards would find two products instead of one.
    producto(72, "Mezcal 500", "Mezcal 500 ml", 8);
    producto(73, "Ñoquis", "ÑOQUIS A LA CREMA", 3);
    // Product 73 also sits in submenu 10, so it is expected twice; the lowercase ñoqui finds the
    // capital Ñ names.
    ejecutar("INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES (10, 73)");
    producto(74, "Vino A_B", "Vino A_B", 8);
    producto(75, "Vino AXB", "Vino AXB", 8);
    producto(76, "Combo [N]", "Combo [N] grande", 10);
    producto(77, "Combo N", "Combo N grande", 10);
    producto(78, "Barra", "Vaso 1\\2 litro", 6);
    producto(79, "Barra 12", "Vaso 12 litro", 6);
    frmComanda& pantalla = vacia();
    const struct {
        QString texto;
        QStringList ids;
    } casos[] = {
        {"d'Oro", {"70"}},
        {"50%", {"71"}},
        {"ñoqui", {"73", "73"}},  // in two submenus
        {"A_B", {"74"}},
        {"[N]", {"76"}},
        {"1\\2", {"78"}},
        {"AGUA MINERAL", {"36"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(encontradosCon(pantalla, caso.texto), caso.ids);
    }

    QString cuenta;
    // A search finding nothing still opens the results screen, showing a count of 0.
    EXPECT_EQ(encontradosCon(pantalla, "zzz", &cuenta), QStringList{});
    EXPECT_EQ(cuenta, "0");
    buscar(pantalla, "d'Oro", [](frmResultBusqueda& resultados) {
        saveShot(&resultados, "frmResultBusqueda");
        // The row is id, submenu name, button name, full name and formatted price.
        EXPECT_EQ(filasEncontradas(resultados), QStringList{"70|Café|Café d'Oro|Café d'Oro de la casa|$116.00"});
        EXPECT_EQ(resultados.lblNum->text(), "1");
        pressButton(&resultados, "cmdCancelar");
    });

    // Only the terminal's menu; products off sale on none.
    ejecutar("DELETE FROM ProductosXMenu WHERE Id_Menu=2");
    kalvo.MnTerminal = 2;
    // With menu 2's products removed, terminal 2 finds no Mezcal.
    EXPECT_EQ(encontradosCon(pantalla, "Mezcal"), QStringList{});
    kalvo.MnTerminal = 1;
    ejecutar("UPDATE Producto SET Estado='I' WHERE ID_Producto=71");
    // Product 71, set to state I, drops out, leaving 49 and 72.
    EXPECT_EQ(encontradosCon(pantalla, "Mezcal"), (QStringList{"49", "72"}));
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0) << "nothing chosen, nothing added";
}

TEST_F(Busqueda, TheProductChosenIsAddedUnlessItWasDiscontinuedMeanwhile)
{
    funciones({9, 12});
    producto(70, "Café d'Oro", "Café d'Oro de la casa", 9);
    frmComanda& pantalla = vacia();
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    // A line of product 3 is added first so the searches can be seen to keep unsaved lines.
    pantalla.AñadirProductoAComanda(3, kProducto, 0, 0, true);

    // A cancelled keyboard searches nothing (no results screen comes up).
    buscar(pantalla, "");
    buscar(pantalla, "d'oro", [](frmResultBusqueda& resultados) {
        EXPECT_TRUE(resultados.fpsResultados->selectionBlocks().isEmpty()) << "no row offered as chosen";
        pressButton(&resultados, "cmdSeleccionar");
        EXPECT_TRUE(resultados.isVisible()) << "no row touched, nothing chosen: the results stay";
        pressButton(&resultados, "cmdCancelar");
    });
    // The cancelled keyboard and the untouched results screen added nothing to the single line.
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 1);

    buscar(pantalla, "d'oro", [](frmResultBusqueda& resultados) {
        // Touching row 1 and pressing Seleccionar adds the product and returns focus to the
        // barcode box.
        tocarResultado(resultados, 1);
        pressButton(&resultados, "cmdSeleccionar");
    });
    EXPECT_EQ(renglones(pantalla), "P|0|3|Refresco|34.8|\nP|0|70|Café d'Oro|116|") << "the search kept the new lines";
    EXPECT_EQ(pantalla.focusWidget(), static_cast<QWidget*>(pantalla.txtInsBarras));

    QStringList mensajes;
    buscar(
        pantalla, "d'oro",
        [](frmResultBusqueda& resultados) {
            tocarResultado(resultados, 1);
            // The product is discontinued between the touch and Seleccionar. The choice is checked
            // again on select: one message names product 70, and the grid keeps its two lines.
            ejecutar("UPDATE Producto SET Estado='D' WHERE ID_Producto=70");
            pressButton(&resultados, "cmdSeleccionar");
        },
        &mensajes, 1);
    EXPECT_EQ(mensajes, QStringList{"El producto con clave: 70 está descontinuado!"});
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 2);
}

TEST_F(Busqueda, TheResultsMoveFifteenRowsAtATime)
{
    ejecutar("INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu) VALUES (20, 'Pruebas')");
    // 100 products in a fresh submenu give a result list long enough to page.
    for (int i = 0; i < 100; ++i)
        producto(1000 + i, "P" + QString::number(i), "Producto de prueba " + QString::number(i), 20);
    // The results screen is built directly with its search string instead of through the keyboard,
    // and exec runs it modally so the queued answer drives it.
    auto* pantalla = new frmResultBusqueda;
    pantalla->MsCadenaABuscar = "de prueba";
    answerNextModal([](QWidget* dialogo) {
        auto& r = *qobject_cast<frmResultBusqueda*>(dialogo);
        EXPECT_EQ(r.lblNum->text().toStdString(), "100");
        Grid* grid = r.fpsResultados;
        // One Abajo from the top moves 15 rows: top row 1 becomes 16.
        r.cmdAbajo->click();
        EXPECT_EQ(grid->topRow(), 16);
        const struct {
            int desde, hasta;
            bool habilitado;
        } casos[] = {{15, 1, false}, {16, 1, true}, {31, 16, true}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.desde);
            r.cmdAbajo->click();
            grid->setTopRow(caso.desde);
            ASSERT_EQ(grid->topRow(), caso.desde);
            r.cmdArriba->click();
            EXPECT_EQ(grid->topRow(), caso.hasta);
            EXPECT_EQ(r.cmdArriba->isEnabled(), caso.habilitado);
        }

        // Centred across the screen, the buttons at its foot.
        EXPECT_NEAR(grid->x() + grid->width() / 2, r.width() / 2, 1);
        // Twips are converted to pixels: the buttons sit 100 twips above the bottom, and the grid
        // ends 150 twips above a button's height from the bottom.
        EXPECT_EQ(r.frmBotones->y() + r.cmdSeleccionar->height(), r.height() - twips::toPixels(100));
        EXPECT_EQ(grid->y() + grid->height(), r.height() - r.cmdSeleccionar->height() - twips::toPixels(150));
        // The count label sits right after its caption.
        EXPECT_EQ(r.lblNum->x(), r.lblResultados->x() + r.lblResultados->width());
        pressButton(&r, "cmdCancelar");
    });
    pantalla->exec();
    // Cancelled, the screen leaves MnIDProducto at 0: no product is chosen.
    EXPECT_EQ(pantalla->MnIDProducto, 0);
    Unload(pantalla);
}

TEST_F(Busqueda, AScanAddsItsProductAndAnUnknownCodeIsRefused)
{
    funciones({12});
    frmComanda& pantalla = vacia();
    pantalla.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
    TextBox* caja = pantalla.txtInsBarras;
    ASSERT_EQ(pantalla.focusWidget(), static_cast<QWidget*>(caja));
    auto escanear = [&](const QString& codigo) {
        // Typing the code then Enter, as a scanner does; the box's Enter starts the lookup.
        QTest::keyClicks(caja, codigo);
        QTest::keyClick(caja, Qt::Key_Return);
    };
    escanear(kCodigoRefresco);
    // Two scans of one code add two separate lines; the box empties and keeps focus after each.
    escanear(kCodigoRefresco);
    EXPECT_EQ(renglones(pantalla), "P|0|3|Refresco|34.8|\nP|0|3|Refresco|34.8|");
    EXPECT_EQ(caja->text(), "");
    EXPECT_EQ(pantalla.focusWidget(), static_cast<QWidget*>(caja));

    ejecutar("UPDATE Producto SET Estado='I' WHERE ID_Producto=36");
    // An empty code, one with an apostrophe, and the code of an inactive product all get the same
    // message. The box is cleared and both lines remain.
    for (const QString& codigo : {QString(), QString("75010'55"), QString(kCodigoAguaMineral)}) {
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_EQ(mensajesAceptados(1, [&] { escanear(codigo); }), QStringList{"No se encontró el codigo de barras!"});
        EXPECT_EQ(caja->text(), "");
        EXPECT_EQ(pantalla.fpsComanda->maxRows(), 2) << "the message kept the new lines";
    }

    // Enter anywhere on the screen but on a button presses "ins".
    pantalla.fpsComanda->setFocus();
    ASSERT_NE(pantalla.focusWidget(), static_cast<QWidget*>(caja));
    // Enter from the grid reaches the box's handler, which finds the box empty and gives the same
    // message.
    EXPECT_EQ(mensajesAceptados(1, [&] { QTest::keyClick(pantalla.focusWidget(), Qt::Key_Return); }),
              QStringList{"No se encontró el codigo de barras!"});
}
