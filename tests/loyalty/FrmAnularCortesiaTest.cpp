// The courtesy-cancelling screen on the demo branch, with three courtesies
// in force: 17 on folio 512 (terminal 1, account 2, table 30), and two on
// table 8 (folio 1002, terminal 2). Employee 7 cancels.

#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"
#include "tests/core/Shots.h"
#include "CortesiaEnPantalla.h"

#include "core/FallaComanda.h"
#include "core/General.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "loyalty/FrmAnularCortesia.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "engine/sqlite/procedures/Cortesias.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"
#include "staff/frmAcceso.h"
#include "TextosDeGrid.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

class AnularCortesia : public PantallasDeCortesia {
protected:
    void SetUp() override
    {
        PantallasDeCortesia::SetUp();
        // Employee 7 is the one the cancellation records in CortesiaAnulada.ID_Empleado_Anulacion.
        kalvo.MnIDEmpleado = 7;
        ejecutar({
                 "INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Abierta, EnUsoPor) VALUES (512, 1, 30, 1, 0)",
                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (512, 1, 1), (512, 1, 2)",
                 "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, Precio_Neto) VALUES (51201, 512, 1, 2, 5, 'Flan', 50), "
                 "(100201, 1002, 2, 1, 1, 'Arrachera', 200), (100202, 1002, 2, 2, 3, 'Refresco', 30)",
                 "INSERT INTO Cortesia (ID_Cortesia, ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, Monto, FechaHora) "
                 "VALUES (17, 51201, 13, 'Cumpleaños', 50, '2030-01-01T20:00:00'), "
                 "(18, 100201, 11, 'Gerencia', 200, '2030-01-01T20:05:00'), "
                 "(19, 100202, 12, '', 15, '2030-01-01T20:10:00')",
                 "Totalizar_Cuenta 512,2,1",
             });
    }

    void TearDown() override
    {
        // One test replaces Anular_Cortesia with a procedure that throws. Registering the real
        // procedure again here keeps that substitute from running in later tests.
        procedures::registerProcedure(procedures::Anular_Cortesia());
        PantallasDeCortesia::TearDown();
    }

    static FrmAnularCortesia& abrirLista()
    {
        FrmAnularCortesia& pantalla = forms::get<FrmAnularCortesia>();
        pantalla.mostrar();
        return pantalla;
    }

    // Each row's courtesy, table and folio.
    static QStringList filas(const FrmAnularCortesia& pantalla)
    {
        QStringList textos;
        // Grid rows are 1-based. Each entry joins column 8 (courtesy), column 1 (table) and column
        // 2 (folio).
        for (int renglon = 1; renglon <= pantalla.sprMesas->maxRows(); ++renglon)
            textos << pantalla.sprMesas->text(8, renglon) + " " + pantalla.sprMesas->text(1, renglon) + " "
                          + pantalla.sprMesas->text(2, renglon);
        return textos;
    }

    static QStringList llamadas()
    {
        QStringList lineas;
        // Only log lines that start with "Anular_Cortesia" count, so this lists the procedure
        // calls the screen made.
        for (const QString& linea : bitacora())
            if (linea.startsWith("Anular_Cortesia"))
                lineas << linea;
        return lineas;
    }

};

TEST_F(AnularCortesia, AnularCancelsTheTouchedCourtesyAndTakesOnlyItsRowOut)
{
    FrmAnularCortesia& pantalla = abrirLista();
    EXPECT_EQ(pantalla.windowTitle(), "Anular cortesía");
    EXPECT_EQ(pantalla.lblTitulo->text(), "Anular cortesías");
    EXPECT_EQ(pantalla.sprMesas->maxCols(), 9);
    // Table 8 comes before table 30. Within table 8, courtesy 18 (20:05) comes before 19 (20:10),
    // so courtesy 17 is row 3.
    EXPECT_EQ(filas(pantalla), (QStringList{"18 8 1002", "19 8 1002", "17 30 512"})) << "by table and time";
    EXPECT_EQ(NumeroDeCampo("Total", "Cuenta", "ID_Comanda=512 AND Num_Cuenta=2"), 0);
    pantalla.sprMesas->setActiveCell(1, 3);
    EXPECT_TRUE(mensajesDurante([&] { pantalla.cmdAceptar->click(); }).isEmpty()) << "no confirmation";
    // The call carries courtesy 17, folio 512, control 1, account 2 and employee 7, all taken from
    // the selected row and the signed-in employee.
    EXPECT_EQ(llamadas(), QStringList{"Anular_Cortesia 17,512,1,2,7"});
    EXPECT_EQ(filas(pantalla), (QStringList{"18 8 1002", "19 8 1002"}));
    EXPECT_EQ(NumeroDeCampo("ID_Empleado_Anulacion", "CortesiaAnulada", "ID_Cortesia=17"), 7);
    // Once the courtesy is cancelled, totalling account 2 again gives the flan's 50 instead of 0.
    EXPECT_EQ(NumeroDeCampo("Total", "Cuenta", "ID_Comanda=512 AND Num_Cuenta=2"), 50) << "the flan charged again";
    Unload(&pantalla);

    EXPECT_EQ(filas(abrirLista()), (QStringList{"18 8 1002", "19 8 1002"})) << "gone at the next opening";
    EXPECT_EQ(NumeroDeCampo("Count(*)", "Cortesia", "ID_ProductosXCuenta=51201"), 0)
        << "the order screen may cancel the line";
    EXPECT_NO_THROW(MoConexion().execute("Ingresar_Cortesia 51201,13,'',7")) << "the type may be given again";
}

TEST_F(AnularCortesia, AFailedCallKeepsTheRowAndAnEmptyListOrABadKeyMakesNone)
{
    FrmAnularCortesia& pantalla = abrirLista();
    // With the failure set on the CortesiaAnulada insert, cancelling row 1 (courtesy 18) gives one
    // message. The courtesy stays in Cortesia and its row stays in the list.
    fallarCuando("BEFORE INSERT ON CortesiaAnulada");
    pantalla.sprMesas->setActiveCell(1, 1);
    EXPECT_EQ(mensajesDurante([&] { pantalla.cmdAceptar->click(); }).size(), 1) << "reported";
    EXPECT_EQ(filas(pantalla).size(), 3) << "still in force, still listed";
    EXPECT_EQ(NumeroDeCampo("Count(*)", "Cortesia", "ID_Cortesia=18"), 1);
    fallarCuando("");

    // A folio cell changed to "1002-2", and then a list with no rows, each give a click that makes
    // no Anular_Cortesia call.
    pantalla.sprMesas->setText(2, 1, "1002-2");
    pantalla.cmdAceptar->click();
    pantalla.sprMesas->setMaxRows(0);
    pantalla.cmdAceptar->click();
    EXPECT_TRUE(llamadas().isEmpty());
    EXPECT_EQ(LlamadaAnularCortesia("17", "512", "1", "2", 7), "Anular_Cortesia 17,512,1,2,7");
    // An account text that is not a plain number yields nullopt, so no statement is built from it.
    EXPECT_EQ(LlamadaAnularCortesia("17", "512", "1", "2 OR 1=1", 7), std::nullopt);
}

TEST_F(AnularCortesia, ARunTimeErrorIsShownAndLoggedAndWhatRanStays)
{
    // The substitute keeps the real parameter list but throws FallaComanda with code 5. This
    // exercises the screen's handling of an error while the call is running.
    procedures::registerProcedure({"Anular_Cortesia",
                                   procedures::Anular_Cortesia().parameters,
                                   [](procedures::ProcedureContext&) { throw FallaComanda(5, "Falla de prueba"); }});
    FrmAnularCortesia& pantalla = abrirLista();
    pantalla.sprMesas->setActiveCell(1, 2);
    EXPECT_EQ(mensajesDurante([&] { pantalla.cmdAceptar->click(); }),
              QStringList{"CmdAceptar_AnularCor5Falla de prueba"});
    EXPECT_TRUE(bitacora().contains("CmdAceptar_AnularCor5Falla de prueba"));
    EXPECT_EQ(filas(pantalla).size(), 3);
    EXPECT_TRUE(IsLoaded(&pantalla));
}

TEST_F(AnularCortesia, PagingByEightAndEscapeSignsOut)
{
    for (int i = 0; i < 40; ++i)
        MoConexion().execute(QString("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Monto) "
                                     "VALUES (100201, 12, %1)").arg(i));
    QPointer<FrmAnularCortesia> pantalla = &abrirLista();
    ASSERT_EQ(pantalla->sprMesas->maxRows(), 43);
    // CmdAbajo moves the top row by 8 (1 to 9). cmdArriba from 5 stops at row 1 instead of going
    // to -3, and from 1 it stays at 1.
    pantalla->CmdAbajo->click();
    EXPECT_EQ(pantalla->sprMesas->topRow(), 9);
    pantalla->sprMesas->setTopRow(5);
    pantalla->cmdArriba->click();
    EXPECT_EQ(pantalla->sprMesas->topRow(), 1);
    pantalla->cmdArriba->click();
    EXPECT_EQ(pantalla->sprMesas->topRow(), 1);

    QTest::keyClick(pantalla, Qt::Key_Escape);
    // QPointer turns null if the screen was deleted, so this holds whether Escape deleted the
    // screen or only unloaded it.
    EXPECT_FALSE(pantalla && IsLoaded(pantalla));
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmAnularCortesia"));
}

// Another terminal cancels the same courtesy as this one begins to: this
// call fails (the reporter logs a refused call without a box), the row
// stays, and the courtesy was moved once.
TEST_F(AnularCortesia, TwoTerminalsCancellingOneCourtesyMoveItOnce)
{
    FrmAnularCortesia& pantalla = abrirLista();
    OtraTerminal otra;
    bool anulo = false;
    // The other terminal's cancel of courtesy 18, by employee 3, is run at this terminal's "BEGIN
    // IMMEDIATE" step, so both terminals go for the same courtesy.
    otra.entre("BEGIN IMMEDIATE", [&] { anulo = otra.ejecutar("Anular_Cortesia 18,1002,2,1,3"); });
    pantalla.sprMesas->setActiveCell(1, 1);
    pantalla.cmdAceptar->click();
    EXPECT_TRUE(anulo);
    // This terminal's call is refused because courtesy 18 is no longer on account 1 of 1002-2, and
    // the refusal is logged.
    EXPECT_FALSE(bitacora().filter("La cortesía 18 no está en la cuenta 1 de la comanda 1002-2").isEmpty());
    EXPECT_EQ(filas(pantalla).size(), 3);
    // Only one CortesiaAnulada row exists for 18, carrying the other terminal's employee 3, and no
    // Cortesia row remains.
    EXPECT_EQ(otra.filas("SELECT ID_Cortesia, ID_Empleado_Anulacion FROM CortesiaAnulada"), QStringList{"18\t3"});
    EXPECT_EQ(otra.filas("SELECT COUNT(*) FROM Cortesia WHERE ID_Cortesia=18"), QStringList{"0"});
}

// At 1600 x 900 the amounts read as money with two decimals, the courtesy
// types and every other text whole, and the list's empty part takes the
// screen's teal.
TEST_F(AnularCortesia, AmountsAsMoneyTextsWholeAndTheEmptyPartTealAt1600By900)
{
    // Amount 34.8 must show as "$34.80", and the long type name must fit without being cut.
    ejecutar({"UPDATE Cortesia SET Monto=34.8 WHERE ID_Cortesia=19",
              "UPDATE Tipo_Cortesia SET Nombre_Tipo_Cortesia='DESCUENTO EMPLEADO DE PLANTA' "
              "WHERE ID_Tipo_Cortesia=12"});
    FrmAnularCortesia& pantalla = abrirLista();
    pantalla.showNormal();
    pantalla.resize(1600, 900);
    QCoreApplication::processEvents();
    ASSERT_EQ(pantalla.width(), 1600);
    Grid* lista = pantalla.sprMesas;
    QStringList montos;
    for (int renglon = 1; renglon <= lista->maxRows(); ++renglon)
        montos << lista->shownText(5, renglon);
    // Rows follow table and time order: 18 (200), 19 (34.80), then 17 (50).
    EXPECT_EQ(montos, (QStringList{"$200.00", "$34.80", "$50.00"}));
    EXPECT_EQ(ColumnaDeGrid(lista, 4),
              (QStringList{"CORTESIA GERENTE", "DESCUENTO EMPLEADO DE PLANTA", "POSTRE CUMPLEAÑOS"}));
    EXPECT_EQ(CeldasCortadas(lista), QStringList{});
    for (int columna = 1; columna <= lista->maxCols(); ++columna)
        EXPECT_LE(lista->colTextWidth(columna), lista->colWidth(columna)) << "column " << columna;
    const QImage imagen = lista->grab().toImage();
    // The sampled pixel is at mid-width and three quarters of the height, below the three rows, so
    // it falls in the list's empty part.
    EXPECT_EQ(imagen.pixelColor(imagen.width() / 2, imagen.height() * 3 / 4), kTeal);
    saveShot(&pantalla, "FrmAnularCortesia-1600x900");
}
