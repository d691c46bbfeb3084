// "ARTICULOS ANULADOS" on the demo branch: the work date's four cancelled
// lines, all cancelled by Ana: table 12's beer (newest), table 5's flan
// (Juan's order 1001), table 7's wine and table 3's dessert.

#include "tests/manager/ArticulosDePrueba.h"
#include "tests/core/Shots.h"

#include "core/Literales.h"
#include "core/Variante.h"
#include "manager/FrmArtAnulados.h"
#include "manager/FrmArtDisponibles.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "Spool.h"

#include <functional>

// Drives the cancelled-items screen against the demo branch data. Each test shapes rows with SQL
// through ejecutar, then opens the screen as the utilities menu would through anulados(). It then
// checks the grid's contents and layout, the jobs the reprint leaves in the spool, or where the
// exit buttons lead. tocar selects a row by its order folio, and cmdImprimir prints from the
// active row. ticket rebuilds the text a reprint is expected to queue, so whole jobs can be
// compared. Tests that change the data after a showing unload the screen first, so that the next
// anulados() loads the screen again and lists the changed data.
class ArticulosAnulados : public ArticulosDePrueba {
protected:
    void SetUp() override
    {
        ArticulosDePrueba::SetUp();
        // Every expected ticket text depends on this width, so it is set before any screen is
        // shown.
        kalvo.MnAnchoTicket = 32;  // the station's width when the branch sets none
    }

    // Goes through pantalla, so each call also shows the screen and waits until its window is
    // exposed.
    static FrmArtAnulados& anulados() { return pantalla<FrmArtAnulados>(); }

    static QString fechaDeTrabajo()
    {
        // Reads the work date in the form Parametros stores it, so that rows inserted with this
        // value fall on the date the screen lists.
        return TextoDeValor(ObtenerCampo("Valor_Cad", "Parametros", "Id_Parametro='FECHA_TRABAJO'"));
    }

    // Touches the row of that order folio.
    static void tocar(FrmArtAnulados& pantalla, const QString& folio)
    {
        const int row = pantalla.sprMesas->searchCol(6, folio);
        ASSERT_GT(row, 0) << folio.toStdString();
        // Makes column 1 of that row the active cell; the reprint test reads activeRow afterwards,
        // and Imprimir works on the active row.
        pantalla.sprMesas->setActiveCell(1, row);
    }

    static QStringList trabajosCerrados()
    {
        // Only file names containing ".trabajo" count as finished jobs, so other files in the
        // spool folder do not make a failed print look like a queued one.
        return archivosDelSpool().filter(".trabajo");
    }

    // The reprint as the ticket lays it out, after its time.
    static QString ticket(const QString& hora, const QString& articulo, const QString& gerente,
                          const QString& empleado, const QString& mesa, const QString& comanda, const QString& razon)
    {
        return hora + "\r\n<N><B>    *** Cancelaciones ***</B><N>" + articulo + "<N><N>Gerente: " + gerente
               + "<N>Empleado: " + empleado + "<N>Mesa: " + mesa + "<N>Comanda: " + comanda + "<N>Razón: " + razon;
    }
};

// The screen must list only the work date's cancelled lines, newest first; a line without a
// manager or a time sorts after the timed ones.
TEST_F(ArticulosAnulados, ListsTheWorkDatesCancelledLinesNewestFirst)
{
    // Another work date's cancellation is not listed; one without manager or time comes last.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, fecha_trabajo) VALUES "
             "(900, 1, 9, 2, 0, '01012020')");
    // Row 1 belongs to order 900, whose fecha_trabajo is 01012020, so it must not appear; row 2
    // has NULL Empleado_Anulacion and NULL Hora_Anulacion, so it becomes the fifth row, with an
    // empty manager and an empty time.
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Nombre_Cuenta, ID_Tipo_Anulacion, Empleado_Anulacion, Hora_Anulacion) VALUES "
             "(1, 900, 1, 1, 5, 'Flan', 1, 1, '2020-01-01T13:00:00'), (2, 1004, 1, 1, 3, 'Refresco', 2, NULL, NULL)");
    ejecutar("UPDATE ProductosXCuenta SET Hora_Anulacion='2024-03-05T09:05:59' WHERE ID_ProductosXCuenta=99802");
    FrmArtAnulados& pantalla = anulados();
    EXPECT_EQ(pantalla.windowTitle(), "Articulos anulados");
    EXPECT_EQ(pantalla.lblTitulo->text(), "ARTICULOS ANULADOS");
    // The list keeps the object name "sprDatos" although the member is sprMesas; the menu test
    // finds each screen's grid by that name.
    EXPECT_EQ(pantalla.sprMesas->objectName(), "sprDatos");
    const QString ana = "Ana García López";
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 1), (QStringList{"Corona", "Flan", "Vino tinto", "Helado", "Refresco"}));
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 2), (QStringList{"Producto dañado", "Error del mesero", "Cambio de opinión",
                                                          "Demora", "Cambio de opinión"}));
    // The fifth row's manager is empty because its Empleado_Anulacion is NULL.
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 3), (QStringList{ana, ana, ana, ana, ""}));
    EXPECT_EQ(pantalla.sprMesas->text(4, 4), "05/03/2024 09:05") << "the time as the ticket prints it";
    // Row 5 takes no time text from its NULL Hora_Anulacion.
    EXPECT_EQ(pantalla.sprMesas->text(4, 5), "");
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 5), (QStringList{"12", "5", "7", "3", "13"}));
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 6), (QStringList{"1003", "1001", "999", "998", "1004"}));
    // Column 7 is the order's control; only table 12's order has control 2.
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprMesas, 7), (QStringList{"2", "1", "1", "1", "1"}));
    saveShot(&pantalla, "FrmArtAnulados");
}

// The item, the reason and the table take their shares of the screen's
// width; "Hora", whose share would show the start of the date alone, as wide
// as its text; the manager what the others leave of the list, every column
// within it.
TEST_F(ArticulosAnulados, ColumnWidthsFollowTheScreensWidthAndTheButtonsStandInOrder)
{
    FrmArtAnulados& pantalla = anulados();
    pantalla.resize(1600, 900);
    // Each width is compared in twips: the window's width is converted from pixels, and a column's
    // share is ancho * factor / 12000. With ancho = 24000, for example, column 1 would expect
    // 6200, column 2 5600 and column 5 1600, each within one pixel's worth of twips to absorb
    // rounding.
    const int ancho = twips::fromPixels(pantalla.width());
    // The shares of columns 1 to 5, out of 12000; column 3, the manager, is not held to its 3300
    // because it takes the remainder.
    const int factores[] = {3100, 2800, 3300, 800, 800};
    for (int col : {1, 2, 5})
        EXPECT_NEAR(pantalla.sprMesas->colWidth(col), ancho * factores[col - 1] / 12000, twips::kPerPixel) << col;
    EXPECT_GT(pantalla.sprMesas->colWidth(4), ancho * factores[3] / 12000);
    EXPECT_EQ(CeldasCortadas(pantalla.sprMesas), QStringList{}) << "the hour reads after the date";
    int anchos = 0;
    for (int col = 1; col <= 7; ++col)
        anchos += pantalla.sprMesas->colWidth(col);
    // The seven widths add up exactly to the view's width, so any rounding left over by the fixed
    // shares ends up in the manager column.
    EXPECT_EQ(anchos, pantalla.sprMesas->viewWidth()) << "the manager takes the rest";
    EXPECT_EQ(ColumnasFueraDeVista(pantalla.sprMesas), QStringList{}) << "the folio and the control too";
    // In Qt, geometry().right() is x + width - 1, hence the -1; the scroll frame ends 100 twips in
    // from the window's right edge.
    EXPECT_EQ(pantalla.FraScroll->geometry().right(), pantalla.width() - 1 - twips::toPixels(100));
    const QList<QPushButton*> botones{pantalla.cmdImprimir, pantalla.cmdCancelar, pantalla.cmdLista, pantalla.cmdSalir};
    QStringList textos;
    // Each button must lie to the right of the one before it, which fixes their left-to-right
    // order.
    for (int i = 0; i < botones.size(); ++i) {
        textos << botones[i]->text();
        if (i > 0) {
            EXPECT_GT(botones[i]->x(), botones[i - 1]->x());
        }
    }
    EXPECT_EQ(textos, (QStringList{"Imprimir", "Utilerias", "Lista de mesas", "Salir"}));
    // The button frame ends 25 twips above the window's bottom edge.
    EXPECT_EQ(pantalla.FraBotones->geometry().bottom(), pantalla.height() - 1 - twips::toPixels(25));
}

// María reprints the flan of Juan's table 5, twice; its order carries an annex.
TEST_F(ArticulosAnulados, EachImprimirQueuesTheTicketAsOneJobLineInTheReprintersName)
{
    // María signs in as the reprinter, so the job's user differs from Ana, the manager who made
    // the cancellation.
    kalvo.MnIDEmpleado = 3;
    kalvo.MsNombreEmpleado = "María Ruiz Peña";
    // Order 1001 is given an annex, yet the expected Comanda field stays "1001".
    ejecutar("UPDATE Comanda SET Num_Anexo=2 WHERE ID_Comanda=1001");
    FrmArtAnulados& pantalla = anulados();
    tocar(pantalla, "1001");
    // The hour is read from the grid's cell because the ticket starts with that same text.
    const QString hora = pantalla.sprMesas->text(4, pantalla.sprMesas->activeRow());
    // Two clicks that show no message must leave two separate jobs.
    EXPECT_TRUE(mensajesDurante([&] {
                    pantalla.cmdImprimir->click();
                    pantalla.cmdImprimir->click();
                }).isEmpty());
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 2);
    const QString esperado =
        ticket(hora, "Flan", "Ana García López", "Juan Pérez Soto", "5", "1001", "Error del mesero");
    for (const TrabajoImpreso& trabajo : trabajos) {
        EXPECT_EQ(trabajo.tipo, "T");
        // Terminal 1's jobs go to printer 4 in these tests.
        EXPECT_EQ(trabajo.impresora, 4);
        EXPECT_EQ(trabajo.usuario, "María Ruiz Peña");
        EXPECT_EQ(trabajo.textos, QStringList{esperado});
        // Eight <N> markers, as traced in ticket(); the item's own text adds none here.
        EXPECT_EQ(trabajo.textos.value(0).count("<N>"), 8);
    }
    // Printing leaves the screen loaded.
    EXPECT_TRUE(IsLoaded(&pantalla)) << "the screen stays";
}

// Stored texts print as text; a waiter with a missing surname is still named,
// one that is not found leaves the label alone.
TEST_F(ArticulosAnulados, StoredTextsPrintAsTextAndTheWaitersMissingPartsAreEmpty)
{
    // Employee 20 has a NULL second surname; employee 21's first name holds a tag, and the doubled
    // quote stores "O'Neil".
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, Apellido_Materno) VALUES "
             "(20, 'PEDRO', 'Pedro', 'Gómez', NULL), (21, 'ROSA', 'Rosa<B>', 'O''Neil', NULL)");
    // The reason stored with markup must print as "Se cayó".
    ejecutar("INSERT INTO Tipos_Anulacion (ID_Tipo_Anulacion, Nombre_Tipos_Anulacion) VALUES (5, 'Se <H>cayó</H>')");
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, fecha_trabajo) VALUES "
             "(2100, 1, 40, 20, 0, " + TextoSQL(fechaDeTrabajo()) + ")");
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Nombre_Cuenta, ID_Tipo_Anulacion, Empleado_Anulacion, Hora_Anulacion) VALUES (210001, 2100, 1, 1, 5, "
             + TextoSQL("Flan<N>doble\r\n") + ", 5, 21, '2030-01-02T03:04:05')");
    const struct {
        qint32 mesero;
        QString empleado;
    } casos[] = {{20, "Pedro Gómez "}, {99, ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mesero);
        ejecutar("UPDATE Comanda SET ID_Empleado=" + NumeroSQL(caso.mesero) + " WHERE ID_Comanda=2100");
        // Each round unloads the screen so that it is read again after the UPDATE.
        forms::unload<FrmArtAnulados>();
        FrmArtAnulados& pantalla = anulados();
        tocar(pantalla, "2100");
        pantalla.cmdImprimir->click();
        const QList<TrabajoImpreso> trabajos = trabajosImpresos();
        ASSERT_FALSE(trabajos.isEmpty());
        // The time 2030-01-02T03:04:05 prints as "02/01/2030 03:04"; the tag in "Rosa<B>" is
        // dropped.
        EXPECT_EQ(trabajos.last().textos, QStringList{ticket("02/01/2030 03:04", "Flandoble  ", "Rosa O'Neil ",
                                                             caso.empleado, "40", "2100", "Se cayó")});
    }
}

TEST_F(ArticulosAnulados, ImprimirWithNothingToPrintQueuesNoJob)
{
    // Each case must show exactly its listed messages, leave no finished job and keep the screen
    // loaded.
    const struct {
        const char* caso;
        std::function<void(FrmArtAnulados&)> preparar;
        QStringList mensajes;
    } casos[] = {
        {"no ticket printer on the terminal", [](FrmArtAnulados&) { kalvo.MnTerminal = 3; },
         {"No hay definidas impresoras locales en esta terminal"}},
        {"an empty list",
         [](FrmArtAnulados&) {
             // Clearing every cancellation type empties the list; the screen is reloaded inside
             // preparar, so the object passed in is no longer the loaded one.
             ejecutar("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=NULL");
             forms::unload<FrmArtAnulados>();
             ASSERT_EQ(anulados().sprMesas->maxRows(), 0);
         },
         {}},
        {"a folio that is no whole number", [](FrmArtAnulados& p) { p.sprMesas->setText(6, 1, ""); }, {}},
        {"a control that is no whole number", [](FrmArtAnulados& p) { p.sprMesas->setText(7, 1, "2a"); }, {}},
    };
    // The folio cases blank column 6 or put "2a" in column 7 of row 1; neither reads as a whole
    // number, so nothing is printed and no message is shown.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        // Undoes the terminal 3 that the first case sets.
        kalvo.MnTerminal = 1;
        forms::unload<FrmArtAnulados>();
        caso.preparar(anulados());
        // The form is taken after preparar because a case may have unloaded and reloaded it.
        FrmArtAnulados& pantalla = *forms::loaded<FrmArtAnulados>();
        EXPECT_EQ(mensajesDurante([&] { pantalla.cmdImprimir->click(); }), caso.mensajes);
        EXPECT_TRUE(trabajosCerrados().isEmpty());
        EXPECT_TRUE(IsLoaded(&pantalla));
    }
}

TEST_F(ArticulosAnulados, AQueueThatFailsIsReportedAndLeavesNoJob)
{
    // A plain file is made where the spool folder's parent would be, so a spool path under it
    // cannot be a folder and the queueing fails.
    const QString archivo = environment_.path() + "/archivo";
    QFile(archivo).open(QIODevice::WriteOnly);
    Settings::write("CarpetaSpool", archivo + "/spool");
    FrmArtAnulados& pantalla = anulados();
    const QStringList mensajes = mensajesDurante([&] { pantalla.cmdImprimir->click(); });
    ASSERT_EQ(mensajes.size(), 1);
    // Only the fixed prefix is checked; the reason after it can vary.
    EXPECT_TRUE(mensajes[0].startsWith("Error al imprimir el ticket: ")) << mensajes[0].toStdString();
    // The failure is also written to the log under the click handler's name.
    EXPECT_TRUE(bitacora().join('\n').contains("cmdImprimir_Click"));
    // The setting is cleared before the spool is listed.
    Settings::write("CarpetaSpool", "");
    EXPECT_TRUE(trabajosCerrados().isEmpty());
}

TEST_F(ArticulosAnulados, TheArrowsMoveOneRowOnlyWhileTheRowsDoNotAllFit)
{
    FrmArtAnulados& pantalla = anulados();
    pantalla.CmdAbajo->click();
    // With four rows that all fit, Down leaves the top row at 1.
    EXPECT_EQ(pantalla.sprMesas->topRow(), 1) << "four rows fit";
    pantalla.cmdArriba->click();
    EXPECT_EQ(pantalla.sprMesas->topRow(), 1);

    // Sixty extra lines on order 1004 make 64 rows, more than fit.
    for (int linea = 1; linea <= 60; ++linea)
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, ID_Tipo_Anulacion) VALUES (" + NumeroSQL(linea) + ", 1004, 1, 1, 3, 'Refresco', 2)");
    forms::unload<FrmArtAnulados>();
    FrmArtAnulados& larga = anulados();
    ASSERT_EQ(larga.sprMesas->maxRows(), 64);
    larga.CmdAbajo->click();
    larga.CmdAbajo->click();
    // Each click moves one row: two Downs from 1 reach 3, and one Up brings it back to 2.
    EXPECT_EQ(larga.sprMesas->topRow(), 3);
    larga.cmdArriba->click();
    EXPECT_EQ(larga.sprMesas->topRow(), 2);
    for (int vez = 0; vez < 80; ++vez)
        larga.CmdAbajo->click();
    // Eighty Downs, more than there are rows, still stop within the list.
    EXPECT_LE(larga.sprMesas->topRow(), 64) << "never past the last row";
    EXPECT_GT(larga.sprMesas->topRow(), 2);
}

// Both screens leave for the utilities menu, the open tables or the access screen, unloaded.
TEST_F(ArticulosAnulados, TheWaysOutOfBothScreens)
{
    // Both screens open through these lambdas, so each case shows its screen again after the
    // previous case unloaded it.
    const auto anulado = [] { return static_cast<QWidget*>(&anulados()); };
    const auto disponible = [] { return static_cast<QWidget*>(&pantalla<FrmArtDisponibles>()); };
    const struct {
        const char* caso;
        std::function<QWidget*()> abrir;
        std::function<void(QWidget*)> salir;
        QStringList funciones;
        QStringList mesas;
        bool salirSistema;
    } casos[] = {
        {"cancelled: Utilerias", anulado, [](QWidget* f) { static_cast<FrmArtAnulados*>(f)->cmdCancelar->click(); },
         {"funciones"}, {}, false},
        {"cancelled: Lista de mesas", anulado, [](QWidget* f) { static_cast<FrmArtAnulados*>(f)->cmdLista->click(); },
         {}, {"mostrar", "DatosEmpleado", "Llenar_Spread"}, false},
        {"cancelled: Salir", anulado, [](QWidget* f) { static_cast<FrmArtAnulados*>(f)->cmdSalir->click(); }, {}, {},
         true},
        {"stock: Utilerias", disponible,
         [](QWidget* f) { static_cast<FrmArtDisponibles*>(f)->cmdCancelar->click(); }, {"funciones"}, {}, false},
        {"stock: Lista de mesas", disponible,
         [](QWidget* f) { static_cast<FrmArtDisponibles*>(f)->cmdLista->click(); }, {},
         {"mostrar", "DatosEmpleado", "Llenar_Spread"}, false},
        {"stock: Salir", disponible, [](QWidget* f) { static_cast<FrmArtDisponibles*>(f)->cmdSalir->click(); }, {},
         {}, true},
    };
    // The Lista de mesas cases then expect the requests "mostrar", "DatosEmpleado" and
    // "Llenar_Spread", in that order.
    mesas_.cargaAlMostrarse = true;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        funciones_.clear();
        mesas_.pedidos.clear();
        QWidget* forma = caso.abrir();
        const QString nombre = forma->objectName();
        caso.salir(forma);
        EXPECT_FALSE(IsLoaded(forma));
        EXPECT_EQ(funciones_, caso.funciones);
        EXPECT_EQ(mesas_.pedidos, caso.mesas);
        // Only the Salir cases log SalirSistema; Utilerias and Lista de mesas leave without it.
        EXPECT_EQ(bitacora().contains("SalirSistema-" + nombre), caso.salirSistema);
    }
}
