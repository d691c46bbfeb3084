// The courtesy screen as the open-tables screen opens it, on the demo branch
// (table 8 is folio 1002 of terminal 2, with two accounts; table 12 is folio
// 1003 of terminal 2, held by Luis).

#include "tests/core/Shots.h"
#include "CortesiaEnPantalla.h"

#include "core/General.h"
#include "core/PantallaVerComandaC.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "loyalty/BotonesCortesia.h"
#include "loyalty/FrmVerComandaC.h"
#include "platform/Twips.h"
#include "Spool.h"
#include "TextosDeGrid.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "staff/frmAcceso.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

class Cortesia : public PantallasDeCortesia {
protected:
    // This runs one statement on the shared connection, so a step can hold a single SQL text.
    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }
};

TEST_F(Cortesia, OpensTheOrdersFirstAccountWithItsLivePricedLines)
{
    for (const char* sql : {
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (1, 1002, 2, 1, 40, 'Arrachera', 86.2069, NULL, NULL)",
             "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
             "VALUES (1, 13.7931)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (1, 7, 10)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (1, 8, 5.5)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (2, 1002, 2, 1, 41, 'Refresco', 24.999, NULL, NULL)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (3, 1002, 2, 1, 43, 'Flan', 50, 2, NULL)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (3, 9, 12)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (4, 1002, 2, 2, 40, 'Arrachera', 100, NULL, NULL)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (5, 1002, 1, 1, 40, 'Arrachera', 100, NULL, NULL)",
         })
        ejecutar(sql);
    // Mandar_Bitacora starts at "0" so that reading "1" afterwards shows the opening set it.
    Settings::write("Mandar_Bitacora", "0");
    FrmVerComandaC& pantalla = abrir(2, 1002, "8");
    EXPECT_EQ(Settings::read("Mandar_Bitacora"), "1") << "its terminal link was created";
    EXPECT_EQ(pantalla.windowTitle(), "Ve Comanda para cortesia");
    EXPECT_EQ(pantalla.lblTitulo->text(), "MESA 8");
    EXPECT_EQ(pantalla.lblNumCtas->text(), "2");
    EXPECT_EQ(pantalla.lblCuenta->text(), "1");
    ASSERT_EQ(pantalla.sprCuenta->maxRows(), 2);
    EXPECT_EQ(pantalla.sprCuenta->text(2, 1), "Arrachera");
    EXPECT_EQ(pantalla.sprCuenta->value(3, 1).toDouble(), 115.5);
    EXPECT_EQ(pantalla.sprCuenta->value(4, 1).toLongLong(), 1);
    EXPECT_EQ(pantalla.sprCuenta->text(2, 2), "Refresco");
    EXPECT_EQ(pantalla.sprCuenta->value(3, 2).toDouble(), 25);
    // Columns 1, 4 and 5 hold values the screen uses but does not show.
    for (int columna : {1, 4, 5})
        EXPECT_TRUE(pantalla.sprCuenta->isColHidden(columna)) << columna;
    EXPECT_EQ(pantalla.sprCuenta->backColor(2, 1), QColor(Qt::white)) << "dark text on light cells";
    saveShot(&pantalla, "FrmVerComandaC");
}

TEST_F(Cortesia, TheControlMustComeBeforeTheFolio)
{
    PantallaVerComandaC& pantalla = pantallas::verComandaC();
    // Setting the folio before the control leaves the screen empty: 0 accounts, no account and no
    // rows.
    pantalla.Comanda(1002);
    pantalla.Control(2);
    auto& courtesy = static_cast<FrmVerComandaC&>(pantalla);
    EXPECT_EQ(courtesy.lblNumCtas->text(), "0");
    EXPECT_EQ(courtesy.lblCuenta->text(), "");
    EXPECT_EQ(courtesy.sprCuenta->maxRows(), 0);
}

TEST_F(Cortesia, EveryWayOutFreesTheOrderAndLeavesTheScreen)
{
    // Folio 1003 is also held by Luis on terminal 1.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, EnUsoPor) VALUES (1003, 1, 40, 4)");
    kalvo.MnIDEmpleado = 4;
    const struct {
        const char* boton;
        QStringList mesas, pedidos;
        bool acceso;
        // The other hold stays at 4 after Utilerias and Lista de Mesas. Salir, which signs out,
        // clears it to 0.
        qint64 otraTerminal;  // sign-out frees every order of the employee
    } casos[] = {
        {"Utilerias", {}, {"funciones"}, false, 4},
        {"Lista de Mesas", {"mostrar"}, {}, false, 4},
        {"Salir", {}, {}, true, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        // Each case first puts the hold back on the control 2 order, since the previous case freed
        // it.
        ejecutar("UPDATE Comanda SET EnUsoPor=4 WHERE ID_Comanda=1003");
        mesas_.pedidos.clear();
        pedidos_.clear();
        QPointer<FrmVerComandaC> pantalla = &abrir(2, 1003, "12");
        pressButton(pantalla, caso.boton);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003 AND Control=2"), 0);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003 AND Control=1"), caso.otraTerminal);
        EXPECT_FALSE(IsLoaded(pantalla));
        EXPECT_EQ(mesas_.pedidos, caso.mesas);
        EXPECT_EQ(pedidos_, caso.pedidos);
        EXPECT_EQ(forms::loaded<frmAcceso>() != nullptr, caso.acceso);
        // Deferred deletes run here, so the screen closed by this case is gone before the next
        // case opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmVerComandaC"));
}

TEST_F(Cortesia, AnteriorAndSiguienteWalkTheAccountsWithoutWrapping)
{
    // Only account 3 has a line; accounts 1 and 2 list no rows.
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1002, 2, 3)");
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Nombre_Cuenta, Precio_Neto) VALUES (1, 1002, 2, 3, 41, 'Refresco', 25)");
    FrmVerComandaC& pantalla = abrir(2, 1002, "8");
    EXPECT_EQ(pantalla.lblNumCtas->text(), "3");
    const struct {
        QPushButton* FrmVerComandaC::*boton;
        QString cuenta;
        int renglones;
    } pasos[] = {
        {&FrmVerComandaC::cmdAnterior, "1", 0},  {&FrmVerComandaC::cmdSiguiente, "2", 0},
        {&FrmVerComandaC::cmdSiguiente, "3", 1}, {&FrmVerComandaC::cmdSiguiente, "3", 1},
        {&FrmVerComandaC::cmdAnterior, "2", 0},
    };
    for (const auto& paso : pasos) {
        ejecutar("UPDATE ProductosXCuenta SET Nombre_Cuenta='Refresco' WHERE ID_ProductosXCuenta=1");
        (pantalla.*paso.boton)->click();
        EXPECT_EQ(pantalla.lblCuenta->text(), paso.cuenta);
        EXPECT_EQ(pantalla.sprCuenta->maxRows(), paso.renglones) << "the grid filled for the account";
    }
}

TEST_F(Cortesia, OneButtonPerActiveTypeLaidOutAgainWithoutDoubling)
{
    FrmVerComandaC& pantalla = abrir(2, 1002, "8");
    // Each button's caption is paired with the cell to its right, which holds the type's
    // identifier.
    const auto botones = [&] {
        QStringList nombres;
        for (int renglon = 1; renglon <= pantalla.sprBotones->maxRows(); ++renglon)
            for (int col = 1; col <= pantalla.sprBotones->maxCols(); ++col)
                if (pantalla.sprBotones->isButton(col, renglon))
                    nombres << pantalla.sprBotones->buttonText(col, renglon) + "="
                                   + pantalla.sprBotones->text(col + 1, renglon);
        return nombres;
    };
    // Six active types come sorted by name, and the inactive type gets no button.
    const QStringList activos{"ALIMENTO EMPLEADO=12", "CORTESIA GERENTE=11", "DESCUENTO=14",
                              "MONEDERO=15",          "POSTRE CUMPLEAÑOS=13", "PROMOCION=16"};
    EXPECT_EQ(botones(), activos) << "by name, the inactive type left out";
    EXPECT_EQ(pantalla.sprBotones->backColor(2, 1), kTeal);
    // The identifier's letters share the cell's teal background, so they cannot be seen.
    EXPECT_EQ(pantalla.sprBotones->foreColor(2, 1), kTeal) << "the identifier out of sight";
    EXPECT_FALSE(pantalla.FraBotones->isVisible());
    // Resizing lays the buttons out again, and the list must stay the same without any doubled
    // buttons.
    pantalla.resize(pantalla.width() - 40, pantalla.height());
    EXPECT_EQ(botones(), activos);
    saveShot(&pantalla, "FrmVerComandaC-botones");
}

// The button grid itself, 17,940 twips wide: 9 buttons a row.
TEST_F(Cortesia, TheButtonGridFillsRowsOfNineAndLeavesNoEmptyButton)
{
    // With 9 buttons per row, 11 or 12 types take two button rows and 1 type takes one. Each
    // button row is followed by a spacer row, giving 4, 4, 2 and 0 grid rows.
    for (int tipos : {11, 12, 1, 0}) {
        SCOPED_TRACE(tipos);
        std::vector<std::vector<QVariant>> filas;
        for (int tipo = 1; tipo <= tipos; ++tipo)
            filas.push_back({tipo, QString("TIPO %1").arg(tipo)});
        Grid grid;
        grid.resize(twips::toPixels(17940), twips::toPixels(1000));
        botones_cortesia::Llenar(grid, 17940, db::Recordset({"ID_Tipo_Cortesia", "Nombre_Tipo_Cortesia"}, filas));
        // Filling a second time must give the same grid, so each pass starts empty.
        botones_cortesia::Llenar(grid, 17940, db::Recordset({"ID_Tipo_Cortesia", "Nombre_Tipo_Cortesia"}, filas));
        // 18 columns hold 9 buttons, each followed by its identifier column.
        EXPECT_EQ(grid.maxCols(), 18);
        EXPECT_EQ(grid.maxRows(), tipos == 0 ? 0 : tipos <= 9 ? 2 : 4) << "a second pass starts empty";
        QList<qint32> pulsados;
        for (int renglon = 1; renglon <= grid.maxRows(); ++renglon)
            for (int col = 1; col <= 18; ++col)
                if (const std::optional<qint32> tipo = botones_cortesia::TipoDelBoton(grid, col, renglon))
                    pulsados << *tipo;
        EXPECT_EQ(pulsados.size(), tipos);
        if (tipos == 11) {
            // For 11 types, the 10th and 11th buttons sit on grid row 3 at columns 1 and 3. Column
            // 4 holds "11", and column 5 onward is a static teal cell.
            EXPECT_TRUE(grid.isButton(3, 3));
            EXPECT_FALSE(grid.isButton(5, 3));
            EXPECT_EQ(grid.backColor(5, 3), kTeal) << "static from column 5";
            EXPECT_EQ(grid.text(4, 3), "11");
        }
    }
}

// Opened as the open-tables screen opens it, laid out once: the frame of
// the paging pair shows only while a row of buttons, or the last one's
// spacer, is not whole in view.
TEST_F(Cortesia, ThePagingPairShowsOnlyWhenTheButtonsDoNotAllFit)
{
    // This unloads the screen, sets every type inactive, and deletes the types added before. It
    // then inserts the given number of new types from identifier 101, reopens the screen and waits
    // until it is shown.
    const auto conTipos = [this](int tipos) -> FrmVerComandaC& {
        forms::unload<FrmVerComandaC>();
        ejecutar("UPDATE Tipo_Cortesia SET Activo=0");
        ejecutar("DELETE FROM Tipo_Cortesia WHERE ID_Tipo_Cortesia > 100");
        for (int tipo = 1; tipo <= tipos; ++tipo)
            ejecutar(QString("INSERT INTO Tipo_Cortesia (ID_Tipo_Cortesia, Tipo_Cortesia, Nombre_Tipo_Cortesia) "
                             "VALUES (%1, 'P', 'TIPO %1')").arg(100 + tipo));
        FrmVerComandaC& pantalla = abrir(2, 1002, "8");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pantalla));
        return pantalla;
    };
    FrmVerComandaC& muchos = conTipos(200);
    // Half the columns are button columns, and half the rows in view are button rows with their
    // spacers.
    const int porRenglon = muchos.sprBotones->maxCols() / 2;
    const int caben = muchos.sprBotones->rowsInView() / 2;  // rows of buttons with their spacers
    ASSERT_GT(caben, 0);
    // The 200-type case must overflow the view; otherwise it would prove nothing about paging.
    ASSERT_LT(caben * porRenglon, 200);
    EXPECT_TRUE(muchos.FraBotones->isVisible());
    EXPECT_TRUE(muchos.CmdMasBotones->isVisible());

    // Exactly as many types as fit hide the frame, and one more type shows it.
    EXPECT_FALSE(conTipos(caben * porRenglon).FraBotones->isVisible());
    EXPECT_TRUE(conTipos(caben * porRenglon + 1).FraBotones->isVisible());
    FrmVerComandaC& ninguno = conTipos(0);
    EXPECT_EQ(ninguno.sprBotones->maxRows(), 0);
    EXPECT_FALSE(ninguno.FraBotones->isVisible());
}

TEST_F(Cortesia, ImprimirPrintsTheShownAccountsBillWithoutPaymentsNorCountingIt)
{
    // Limonada on account 2 appears on the ticket only if the printed account is the one shown
    // after Siguiente.
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Nombre_Cuenta, Precio_Neto) VALUES (1, 1002, 2, 2, 41, 'Limonada', 40)");
    kalvo.MnTerminal = 1;
    kalvo.MnAnchoTicket = 40;
    FrmVerComandaC& pantalla = abrir(2, 1002, "8");
    pantalla.cmdSiguiente->click();
    // Printing shows no message and makes one job of type "T". The job omits the payments section
    // and leaves Num_Impresiones at 0.
    EXPECT_EQ(mensajesDurante([&] { pantalla.cmdImprimir->click(); }), QStringList{});
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "T");
    const QString texto = trabajos[0].textos.join("\n");
    EXPECT_TRUE(texto.contains("Folio: 1002-2")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Limonada"));
    EXPECT_FALSE(texto.contains("Pagos Realizados"));
    EXPECT_EQ(NumeroDeCampo("Num_Impresiones", "Cuenta", "ID_Comanda=1002 AND Num_Cuenta=2"), 0);
    EXPECT_TRUE(IsLoaded(&pantalla));
}

// At 1600 x 900 every courtesy button reads its whole name, the prices read
// as money, and the list's empty part takes the screen's teal.
TEST_F(CortesiaEnPantalla, NamesReadWholePricesAsMoneyAndTheEmptyPartIsTeal)
{
    FrmVerComandaC& pantalla = abrir(2, 1002, "8");
    pantalla.showNormal();
    pantalla.resize(1600, 900);
    QCoreApplication::processEvents();
    ASSERT_EQ(pantalla.width(), 1600);
    ASSERT_NE(boton(pantalla, "POSTRE CUMPLEAÑOS"), nullptr);
    EXPECT_EQ(CeldasCortadas(pantalla.sprBotones), QStringList{});
    EXPECT_EQ(pantalla.sprCuenta->shownText(3, 1), "$115.50");
    // Row 3 reads "$34.80" while its stored value stays 34.8.
    EXPECT_EQ(pantalla.sprCuenta->shownText(3, 3), "$34.80");
    EXPECT_EQ(pantalla.sprCuenta->value(3, 3).toDouble(), 34.8) << "the value the courtesies read stays";
    EXPECT_EQ(CeldasCortadas(pantalla.sprCuenta), QStringList{});
    const QImage lista = pantalla.sprCuenta->grab().toImage();
    // The pixel 10 px above the list's bottom falls below the rows, in the empty part.
    EXPECT_EQ(lista.pixelColor(lista.width() / 2, lista.height() - 10), kTeal);
    saveShot(&pantalla, "FrmVerComandaC-1600x900");
}

// An account longer than the list: every price reads whole beside the
// scroll bar, and a name too wide for the room the prices leave takes
// smaller letters instead of pushing them out of sight.
TEST_F(CortesiaEnPantalla, PricesReadWholeBesideTheScrollBarAndALongNameGivesWay)
{
    Banquete("MOLCAJETE DE MARISCOS MAÑANERO");  // as long as a line's name goes
    FrmVerComandaC& pantalla = abrir(2, 1002, "8");
    pantalla.showNormal();
    pantalla.resize(1600, 900);
    QCoreApplication::processEvents();
    Grid* lista = pantalla.sprCuenta;
    // The account fills 35 rows, more than the list shows, so a scroll bar appears next to the
    // prices.
    ASSERT_EQ(lista->maxRows(), 35);
    EXPECT_EQ(lista->shownText(3, 34), "$1,234.56");
    // The row 35 price must read whole as "$100,000.00".
    EXPECT_EQ(lista->shownText(3, 35), "$100,000.00") << "rounded as prices are";
    EXPECT_EQ(CeldasCortadas(lista), QStringList{});
    EXPECT_EQ(ColumnasFueraDeVista(lista), QStringList{});
    // The name on row 34 fits and keeps the list font. The longer name on row 35 is drawn smaller
    // instead of pushing the prices out of view.
    EXPECT_EQ(lista->cellFont(2, 34).pointSizeF(), kalvo.MnFuenteListas) << "a name that fits keeps its letters";
    EXPECT_LT(lista->cellFont(2, 35).pointSizeF(), kalvo.MnFuenteListas);
}
