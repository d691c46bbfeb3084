// "ARTICULOS DISPONIBLES" on the demo branch: ten sections hold products
// (the 120 seasonal ones hold none), 61 products are on sale, most without
// limit; the cheesecake is sold out, the craft beer (Cervezas, 7) and the
// chiles en nogada (Platos fuertes, 3, ten products) are counted, 6 and 8.

#include "tests/manager/ArticulosDePrueba.h"
#include "tests/manager/TecladoDeExistencia.h"
#include "tests/core/Shots.h"

#include "core/Literales.h"
#include "platform/Twips.h"

#include <QRegularExpression>

// Drives the stock screen, which pairs a list of sections with a list of products. RenglonesDeGrid
// renders each product row as name|stock|section key|product key. Touching a product opens the
// numeric keypad, and its answer is written to Producto.Existencia, where -1 means open and 0 sold
// out. existencia reads that stock back from the database. Tests whose data changes before a
// showing unload the screen first, so that disponibles() reads the lists again.
class ArticulosDisponibles : public ArticulosDePrueba {
protected:
    static FrmArtDisponibles& disponibles() { return pantalla<FrmArtDisponibles>(); }

    static qint32 existencia(qint32 producto)
    {
        // Reads the stored value, so a test sees what was written rather than what the grid shows.
        return static_cast<qint32>(NumeroDeCampo("Existencia", "Producto", "ID_Producto=" + NumeroSQL(producto)));
    }
};

TEST_F(ArticulosDisponibles, TheSectionsThatHoldProductsAndEveryProductOnSaleThenASectionsOwn)
{
    // Product 60 is set to 'I' and leaves the list, so 61 products on sale become the 60 rows
    // checked next.
    ejecutar("UPDATE Producto SET Estado='I' WHERE ID_Producto=60");  // no longer on sale
    FrmArtDisponibles& pantalla = disponibles();
    EXPECT_EQ(pantalla.windowTitle(), "Reporte de artículos disponibles");
    EXPECT_EQ(pantalla.lblTitulo->text(), "ARTICULOS DISPONIBLES");
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprCategorias, 2),
              (QStringList{"Bebidas", "Café", "Cervezas", "Cortes", "Entradas", "Infantil y paquetes", "Platos fuertes",
                           "Postres", "Sopas", "Vinos y licores"}));
    // ASSERT because the rows checked below assume this count.
    ASSERT_EQ(pantalla.sprDatos->maxRows(), 60);
    EXPECT_EQ(RenglonesDeGrid(pantalla.sprDatos).mid(0, 2), (QStringList{"Agua de horchata|-1|6|40", "Agua mineral|-1|6|36"}));
    EXPECT_TRUE(RenglonesDeGrid(pantalla.sprDatos).contains("Paquete familiar|-1|10|61")) << "its line break a blank";
    EXPECT_TRUE(RenglonesDeGrid(pantalla.sprDatos).contains("Jugo|-1|6|8")) << "the first of its two sections";
    // searchCol gives -1 for a name that is not listed.
    EXPECT_EQ(pantalla.sprDatos->searchCol(1, "Salsa extra"), -1);
    saveShot(&pantalla, "FrmArtDisponibles");
    // At 1600 x 900 both lists show every column of their rows, headed by the
    // views' column names, whole within the list; the names take what the
    // other columns leave, the sections keeping their list's width.
    pantalla.resize(1600, 900);
    for (const Grid* lista : {pantalla.sprCategorias, pantalla.sprDatos}) {
        SCOPED_TRACE(lista->objectName().toStdString());
        EXPECT_EQ(CeldasCortadas(lista), QStringList{});
        int anchos = 0;
        for (int col = 1; col <= lista->maxCols(); ++col)
            anchos += lista->colWidth(col);
        // Each list's column widths must add up exactly to its view width, so no gap or overflow
        // remains.
        EXPECT_EQ(anchos, lista->viewWidth());
        EXPECT_EQ(ColumnasFueraDeVista(lista), QStringList{});
    }
    EXPECT_EQ(pantalla.sprCategorias->text(1, 0), "ID_SubMenu");
    // After the resize the sections list keeps its 4215-twip width; only the products list grows.
    EXPECT_EQ(pantalla.sprCategorias->width(), twips::toPixels(4215));

    // Row 8 of the alphabetical section list is Postres, and the products list narrows to its five
    // items, with the cheesecake's stock at 0.
    tocarRenglon(pantalla.sprCategorias, 8);  // Postres
    EXPECT_EQ(RenglonesDeGrid(pantalla.sprDatos), (QStringList{"Churros|-1|5|34", "Flan|-1|5|5", "Helado|-1|5|33",
                                                          "Pastel de chocolate|-1|5|32", "Pay de queso|0|5|35"}));
    // The headers do nothing: no keypad, the list as it was.
    tocarRenglon(pantalla.sprCategorias, 0);
    // Row 0 is the header in both lists; touching it must neither open the keypad nor reload, so
    // the five desserts stay.
    tocarRenglon(pantalla.sprDatos, 0);
    EXPECT_EQ(pantalla.sprDatos->maxRows(), 5);
    tocarRenglon(pantalla.sprCategorias, 3);  // Cervezas
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprDatos, 1),
              (QStringList{"Cerveza", "Cerveza artesanal", "Corona", "Michelada", "Modelo Especial", "Victoria"}));
}

// Changed while every product is listed; afterwards the list shows the product's section.
TEST_F(ArticulosDisponibles, TheKeypadsAnswerIsTheStockWrittenAndTheListShowsTheProductsSection)
{
    // Each case gives a keypad action, the stock expected for product 22 and the number of rows
    // the list shows afterwards.
    const struct {
        const char* caso;
        std::function<void(frmTecladoNumerico&)> teclear;
        qint32 existencia;
        int renglones;
    } casos[] = {
        {"ABIERTO, Aceptar", teclas("", true), -1, 10},
        {"ABIERTO and digits, as the keypad reads them", teclas("12", true), 0, 10},
        {"an empty display", teclas(""), 0, 10},
        {"25", teclas("25"), 25, 10},
        {"Cancelar", teclas("25", false, false), 8, 61},
    };
    // ABIERTO alone writes -1, ABIERTO after digits writes 0, an empty display writes 0 and "25"
    // writes 25; Cancelar leaves 8 with all 61 rows, while any answer narrows the list to the ten
    // Platos fuertes.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from new branch data, so one case's written stock does not carry over
        // to the next.
        nuevaSucursal();
        forms::unload<FrmArtDisponibles>();
        FrmArtDisponibles& pantalla = disponibles();
        QString titulo;
        bool abiertoVisible = false;
        tocarProducto(pantalla, "Chiles en nogada", [&](frmTecladoNumerico& teclado) {
            titulo = teclado.lblTituloForma->text();
            abiertoVisible = teclado.cmdDesc->isVisible();
            EXPECT_TRUE(teclado.txtNumero->text().isEmpty()) << "no default value";
            caso.teclear(teclado);
        });
        // Every queued keypad answer must be used up.
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(titulo, "Ingrese la cantidad de Chiles en nogada");
        EXPECT_TRUE(abiertoVisible);
        EXPECT_EQ(existencia(22), caso.existencia);
        // Product 45 keeps its 6: only the touched product is written.
        EXPECT_EQ(existencia(45), 6) << "no other product";
        EXPECT_EQ(pantalla.sprDatos->maxRows(), caso.renglones);
        const int row = pantalla.sprDatos->searchCol(1, "Chiles en nogada");
        // The grid's stock cell shows the new value at once, the same value as the database.
        EXPECT_EQ(pantalla.sprDatos->text(2, row), QString::number(caso.existencia)) << "shown at once";
        EXPECT_EQ(forms::loaded<frmTecladoNumerico>(), nullptr) << "unloaded after use";
        // The ABIERTO button is hidden again, so a later user of the same keypad does not offer
        // it.
        EXPECT_TRUE(forms::get<frmTecladoNumerico>().cmdDesc->isHidden()) << "the next caller finds it hidden";
        forms::unload<frmTecladoNumerico>();
    }
}

TEST_F(ArticulosDisponibles, ARowWithoutAProductKeyAsksNothingAndOneWithoutASectionKeepsTheList)
{
    FrmArtDisponibles& pantalla = disponibles();
    const int flan = pantalla.sprDatos->searchCol(1, "Flan");
    // A blank key, a non-numeric key and a number too large for a 32-bit integer must each open
    // nothing and leave all 61 rows.
    for (const char* clave : {"", "5x", "99999999999"}) {
        SCOPED_TRACE(clave);
        pantalla.sprDatos->setText(4, flan, clave);
        tocarRenglon(pantalla.sprDatos, flan);  // a keypad would find no answer
        EXPECT_EQ(pantalla.sprDatos->maxRows(), 61);
    }
    // The flan's stock stays -1, since nothing was written.
    EXPECT_EQ(existencia(5), -1);

    tocarRenglon(pantalla.sprCategorias, 8);  // Postres
    const int pay = pantalla.sprDatos->searchCol(1, "Pay de queso");
    // With a blank section key, the stock is still written, and the list that is read again is the
    // Postres list it came from.
    pantalla.sprDatos->setText(3, pay, "");
    tocarProducto(pantalla, "Pay de queso", teclas("3"));
    EXPECT_EQ(existencia(35), 3);
    EXPECT_EQ(RenglonesDeGrid(pantalla.sprDatos).last(), "Pay de queso|3|5|35") << "the list it was in, read again";
}

TEST_F(ArticulosDisponibles, AListThatCannotBeReadStaysEmpty)
{
    // Dropping the stock view and the section table makes both lists' queries fail.
    ejecutar("DROP VIEW Vw_Existencias");
    ejecutar("DROP TABLE productosxsubmenu");
    FrmArtDisponibles* pantalla = nullptr;
    mensajesDurante([&] { pantalla = &disponibles(); });
    // One log line starting with "ME" for each failed query.
    EXPECT_EQ(bitacora().filter(QRegularExpression("^ME")).size(), 2) << "both failures reported";
    EXPECT_EQ(pantalla->sprCategorias->maxRows(), 0);
    EXPECT_EQ(pantalla->sprDatos->maxRows(), 0);
}

TEST_F(ArticulosDisponibles, TheProductsPageByTenAndTheSectionsByOneWhileTheRowsDoNotFit)
{
    FrmArtDisponibles& pantalla = disponibles();
    Grid* productos = pantalla.sprDatos;
    pantalla.cmdAbajo->click();
    // Down pages by ten rows: from 1 to 11.
    EXPECT_EQ(productos->topRow(), 11);
    pantalla.cmdArriba->click();
    EXPECT_EQ(productos->topRow(), 1);
    productos->setTopRow(4);
    pantalla.cmdArriba->click();
    // Up from 4 stops at 1 instead of going below it.
    EXPECT_EQ(productos->topRow(), 1) << "not above row 1";
    for (int vez = 0; vez < 10; ++vez)
        pantalla.cmdAbajo->click();
    // Ten pages down from 1 would reach 101; the top row stays within the 61 rows.
    EXPECT_LE(productos->topRow(), 61);
    tocarRenglon(pantalla.sprCategorias, 8);  // five desserts fit
    pantalla.cmdAbajo->click();
    // The five desserts fit, so Down does not move the list.
    EXPECT_EQ(productos->topRow(), 1);

    Grid* secciones = pantalla.sprCategorias;
    pantalla.cmdAbajoCat->click();
    EXPECT_EQ(secciones->topRow(), 1) << "ten sections fit";
    forms::unload<FrmArtDisponibles>();
    // Product 5 is added to every section above 100, so the 120 sections without products join the
    // list: 10 + 120 = 130 rows.
    ejecutar("INSERT INTO productosxsubmenu (id_submenu, id_producto) SELECT ID_SubMenu, 5 FROM SubMenu WHERE "
             "ID_SubMenu > 100");
    FrmArtDisponibles& mas = disponibles();
    ASSERT_EQ(mas.sprCategorias->maxRows(), 130);
    mas.cmdAbajoCat->click();
    mas.cmdAbajoCat->click();
    // Sections move one row for each click: two Downs reach 3, and one Up brings it back to 2.
    EXPECT_EQ(mas.sprCategorias->topRow(), 3);
    mas.cmdArribacat->click();
    EXPECT_EQ(mas.sprCategorias->topRow(), 2);
}
