// Printer redirection on the demo branch: printers 1 CAJA 1, 2 COCINA,
// 3 BARRA (state 'E', redirected to the kitchen), 4 and 5 the terminals'
// ticket printers, 6 the invoice printer, 10 COCINA FRIA. The open-tables screen and the
// utilities menu are stand-ins.

#include "tests/core/BaseSucursal.h"
#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/Shots.h"
#include "TextosDeGrid.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "engine/sqlite/SqliteConnection.h"
#include "staff/frmAcceso.h"
#include "tickets/FrmEscogerImpresora.h"
#include "tickets/FrmRedirigirImpresora.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <functional>

// Drives the printer-redirection screen and its printer picker through real clicks on the demo
// branch's data, then checks the Impresora table, the lists' text and the log. Each test gets the
// screen from pantalla(), which shows it and waits until it is exposed. redirigirRenglon queues an
// answer for the next modal dialog before touching a row, so the picker that the touch opens is
// worked by the given callback, and no queued answer may be left afterwards. SetUp registers
// recorders for the open-tables screen and the utilities menu, so the tests can tell where each
// way out leads. impresoras() reads the table itself, apart from what either list shows.
class Redireccion : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        // The interval that both the screen's and the picker's inactivity timers are expected to
        // carry.
        kalvo.MnIntervaloInactividad = 300000;
        ConfigurarPantalla(nullptr);
        // The screens reach the fixture's own recorder instead of a real open-tables screen, so
        // leaving by Lista mesas leaves its calls in mesas_.pedidos.
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        // Each return to the utilities menu adds one "funciones" entry, which
        // TheWaysOutUnloadTheScreen compares case by case.
        pantallas::funciones.registrar([this] { funciones_ << "funciones"; });
    }

    // The screen as the utilities menu shows it.
    static FrmRedirigirImpresora& pantalla()
    {
        FrmRedirigirImpresora& redirigir = forms::get<FrmRedirigirImpresora>();
        redirigir.mostrar();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void, and this one returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&redirigir));
        return redirigir;
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // Touches a cell of a list, as a finger does.
    static void tocar(Grid* lista, int col, int row)
    {
        auto* tabla = lista->findChild<QTableWidget*>();
        // Grid rows and columns count from 1 and the model's from 0: row 3, column 2 becomes model
        // index (2, 1).
        const QRect celda = tabla->visualRect(tabla->model()->index(row - 1, col - 1));
        // No scrolling is done here, so a row that is out of view fails the test rather than being
        // clicked blindly; the paging test touches topRow() for this reason.
        ASSERT_TRUE(tabla->viewport()->rect().contains(celda.center())) << "row " << row << " in sight";
        QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
    }

    static QStringList renglones(const Grid* lista)
    {
        QStringList textos;
        // clip(row) joins a row's cells with tabs, e.g. "3\tBARRA\tE\t2\tCOCINA\tA": id, name and
        // state of the printer, then of its target.
        for (int row = 1; row <= lista->maxRows(); ++row)
            textos << lista->clip(row);
        return textos;
    }

    static QStringList impresoras()
    {
        QStringList textos;
        const auto filas = MoConexion().query(
            "SELECT ID_Impresora, Redirigido, Estado_Impresora FROM Impresora ORDER BY ID_Impresora");
        for (const auto& fila : filas->rows())
            textos << fila[0].toString() + ">" + fila[1].toString() + " " + fila[2].toString();
        return textos;
    }

    // Touches the printer on `row` of the screen and lets `escoger` work the picker.
    static void redirigirRenglon(FrmRedirigirImpresora& redirigir, int row,
                                 const std::function<void(FrmEscogerImpresora&)>& escoger)
    {
        // The answer is queued before the touch, since the touch opens the picker as a modal
        // dialog that only the callback closes.
        answerNextModal([escoger](QWidget* dialogo) {
            auto* picker = qobject_cast<FrmEscogerImpresora*>(dialogo);
            // Any other dialog fails here and names itself, instead of being handed to escoger.
            ASSERT_NE(picker, nullptr) << dialogo->objectName().toStdString();
            escoger(*picker);
        });
        // Column 2 is the name; the screen takes the printer from the row's first column, as the
        // test that puts a name there shows.
        tocar(redirigir.sprImpresoras, 2, row);
        // Zero means the touch did open a modal dialog and used the answer; a touch that opened
        // nothing leaves the answer queued.
        EXPECT_EQ(pendingModalAnswers(), 0);
    }

    // 40 printers more, so the lists do not hold them all at once.
    static void muchasImpresoras()
    {
        // Ids 20 to 59 stay clear of the demo's ids up to 10, and each printer is its own target,
        // so the list grows from 7 to 47 rows.
        for (int id = 20; id < 60; ++id)
            ejecutar(QString("INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Redirigido) VALUES (%1, 'P%1', %1)")
                         .arg(id));
    }

    MesasAbiertasDePrueba mesas_;
    QStringList funciones_;
};

TEST_F(Redireccion, TheListShowsEveryPrinterWithItsTargetAndBothScreensKeepTheFrame)
{
    FrmRedirigirImpresora& redirigir = pantalla();
    EXPECT_EQ(redirigir.lblTitulo->text(), "REDIRIGIR IMPRESORA");
    EXPECT_TRUE(redirigir.lblTitulo->font().italic());
    EXPECT_EQ(renglones(redirigir.sprImpresoras), (QStringList{"1\tCAJA 1\tA\t1\tCAJA 1\tA",
                                                               "2\tCOCINA\tA\t2\tCOCINA\tA",
                                                               "3\tBARRA\tE\t2\tCOCINA\tA",
                                                               "4\tTICKETS CAJA 1\tA\t4\tTICKETS CAJA 1\tA",
                                                               "5\tTICKETS MESERO 2\tA\t5\tTICKETS MESERO 2\tA",
                                                               "6\tFACTURAS CAJA 1\tA\t6\tFACTURAS CAJA 1\tA",
                                                               "10\tCOCINA FRIA\tA\t10\tCOCINA FRIA\tA"}));
    EXPECT_EQ(redirigir.palette().color(QPalette::Window), kTeal);
    EXPECT_EQ(redirigir.FraBotones->palette().color(QPalette::Window), kTeal);
    EXPECT_FALSE(redirigir.bInactivo);
    for (RelojInactividad* reloj : {redirigir.UsrInactivo}) {
        EXPECT_EQ(reloj->forma(), &redirigir);
        EXPECT_TRUE(reloj->Enabled());
        EXPECT_EQ(reloj->Intervalo(), 300000);
    }
    saveShot(&redirigir, "FrmRedirigirImpresora");
    // The headings, the view's column names ("Id_Impresora", "Redirigido"), read whole at 1600 x 900.
    redirigir.resize(1600, 900);
    EXPECT_EQ(CeldasCortadas(redirigir.sprImpresoras), QStringList{});
    // Column widths are in twips, so their sum is turned into pixels before it is compared with
    // the list's width.
    int anchos = 0;
    for (int col = 1; col <= redirigir.sprImpresoras->maxCols(); ++col)
        anchos += redirigir.sprImpresoras->colWidth(col);
    EXPECT_LE(twips::toPixels(anchos), redirigir.sprImpresoras->width()) << "every column within the list";

    // Row 3 is BARRA; the picker lists only id and name.
    redirigirRenglon(redirigir, 3, [](FrmEscogerImpresora& picker) {
        EXPECT_EQ(picker.windowTitle(), "Seleccionar impresora");
        EXPECT_EQ(renglones(picker.sprImpresoras),
                  (QStringList{"1\tCAJA 1", "2\tCOCINA", "3\tBARRA", "4\tTICKETS CAJA 1", "5\tTICKETS MESERO 2",
                               "6\tFACTURAS CAJA 1", "10\tCOCINA FRIA"}));
        EXPECT_EQ(picker.palette().color(QPalette::Window), kTeal);
        EXPECT_EQ(picker.UsrInactivo->forma(), &picker);
        EXPECT_TRUE(picker.UsrInactivo->Enabled());
        EXPECT_EQ(picker.UsrInactivo->Intervalo(), 300000);
        saveShot(&picker, "FrmEscogerImpresora");
        // Closing the picker here lets redirigirRenglon return and check that the answer was used.
        picker.cmdCancelar->click();
    });
}

TEST_F(Redireccion, AceptarRedirectsTheTouchedPrinterMakesItActiveAndTheListShowsItAtOnce)
{
    FrmRedirigirImpresora& redirigir = pantalla();
    // The steps run in order, and each one starts from the table that the step before it left.
    const struct {
        int renglon;  // of the screen: the printer redirected
        int destino;  // of the picker: the target
        QStringList impresoras;
        const char* renglonTrasAceptar;
    } pasos[] = {
        {3, 1, {"1>1 A", "2>2 A", "3>1 A", "4>4 A", "5>5 L", "6>6 A", "10>10 A"}, "3\tBARRA\tA\t1\tCAJA 1\tA"},
        // Its own target undoes the redirection.
        {3, 3, {"1>1 A", "2>2 A", "3>3 A", "4>4 A", "5>5 L", "6>6 A", "10>10 A"}, "3\tBARRA\tA\t3\tBARRA\tA"},
        // No row is chosen until one is touched; the printer becomes active.
        {5, 0, {"1>1 A", "2>2 A", "3>3 A", "4>4 A", "5>1 A", "6>6 A", "10>10 A"}, "5\tTICKETS MESERO 2\tA\t1\tCAJA 1\tA"},
    };
    // Printer 5 starts in state 'L', so the third step shows Aceptar setting the state back to 'A'
    // together with the target.
    ejecutar("UPDATE Impresora SET Estado_Impresora='L' WHERE ID_Impresora=5");
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.renglon);
        redirigirRenglon(redirigir, paso.renglon, [&paso](FrmEscogerImpresora& picker) {
            // Destino 0 marks the step that first tries Aceptar with nothing touched; the picker
            // must stay open, and only then is row 1, CAJA 1, touched.
            if (!paso.destino) {
                EXPECT_TRUE(picker.sprImpresoras->selectionBlocks().isEmpty()) << "no row offered as chosen";
                picker.cmdAceptar->click();
                EXPECT_TRUE(IsLoaded(&picker)) << "nothing touched, nothing chosen";
            }
            // The demo's ids 1 to 3 sit on picker rows 1 to 3, so destino 3 touches BARRA itself.
            tocar(picker.sprImpresoras, 2, paso.destino ? paso.destino : 1);
            picker.cmdAceptar->click();
            EXPECT_FALSE(IsLoaded(&picker));
        });
        EXPECT_EQ(impresoras(), paso.impresoras);
        EXPECT_EQ(redirigir.sprImpresoras->clip(paso.renglon), paso.renglonTrasAceptar);
        EXPECT_TRUE(IsLoaded(&redirigir));
        EXPECT_FALSE(redirigir.bInactivo);
    }
    // The statement is matched against the logged text, so its wording and the order of its fields
    // are part of the check.
    EXPECT_TRUE(bitacora().contains("UPDATE Impresora SET Redirigido=1, Estado_Impresora='A' WHERE ID_Impresora=5"));
}

TEST_F(Redireccion, CancelarAndTheWindowBoxWriteNothing)
{
    FrmRedirigirImpresora& redirigir = pantalla();
    const QStringList antes = impresoras();
    const QStringList lista = renglones(redirigir.sprImpresoras);
    // Both ways of closing the picker are tried; a row is touched first, so there is a chosen
    // printer that must still not be written.
    for (const bool cancelar : {true, false}) {
        SCOPED_TRACE(cancelar);
        redirigirRenglon(redirigir, 3, [cancelar](FrmEscogerImpresora& picker) {
            tocar(picker.sprImpresoras, 2, 1);
            if (cancelar)
                picker.cmdCancelar->click();
            else
                picker.close();
            EXPECT_FALSE(IsLoaded(&picker));
        });
        EXPECT_EQ(impresoras(), antes);
        EXPECT_EQ(renglones(redirigir.sprImpresoras), lista);
        EXPECT_FALSE(redirigir.bInactivo);
        EXPECT_TRUE(redirigir.isVisible());
    }
    // Closing the picker by its window box must not count as leaving the system, unlike the unload
    // by code in the next test.
    EXPECT_FALSE(bitacora().contains("SalirSistema-FrmRedirigirImpresora"));
}

TEST_F(Redireccion, ThePickerClosedByTheProgramSignsOut)
{
    // Order 1001 is marked as in use by employee 1, so the sign-out can be seen putting EnUsoPor
    // back to 0.
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=1001");
    FrmRedirigirImpresora& redirigir = pantalla();
    // QPointer becomes null if the screen is deleted, so the check below holds whether the screen
    // was deleted or only unloaded.
    QPointer<FrmRedirigirImpresora> vigilada(&redirigir);
    const QStringList antes = impresoras();
    // The program unloads the picker without a button, which makes the screen sign out to the
    // access screen.
    redirigirRenglon(redirigir, 3, [](FrmEscogerImpresora& picker) { Unload(&picker); });
    EXPECT_EQ(impresoras(), antes);
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmRedirigirImpresora"));
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1001"), 0);
    EXPECT_FALSE(vigilada && IsLoaded(vigilada));
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(Redireccion, ATouchThatNamesNoPrinterAndAceptarWithoutRowsDoNothing)
{
    FrmRedirigirImpresora& redirigir = pantalla();
    // The header row.
    auto* tabla = redirigir.sprImpresoras->findChild<QTableWidget*>();
    // A click on the header row hits no cell and must open no picker.
    QTest::mouseClick(tabla->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      tabla->horizontalHeader()->viewport()->rect().center());
    // A first column that holds no number.
    redirigir.sprImpresoras->setText(1, 2, "COCINA");
    // Row 2's first column now holds "COCINA", so touching the row finds no printer id and opens
    // nothing.
    tocar(redirigir.sprImpresoras, 2, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Every printer gone by the time the picker lists them.
    const QStringList lista = renglones(redirigir.sprImpresoras);
    // The table is emptied after the screen was filled, so the screen still shows rows while the
    // picker reads none.
    ejecutar("DELETE FROM Impresora");
    redirigirRenglon(redirigir, 1, [](FrmEscogerImpresora& picker) {
        EXPECT_EQ(picker.sprImpresoras->maxRows(), 0);
        picker.cmdAceptar->click();
        EXPECT_TRUE(IsLoaded(&picker)) << "it waits for a printer";
        picker.cmdCancelar->click();
    });
    // Leaving the picker makes the screen read the table again, which now has no printer.
    EXPECT_EQ(redirigir.sprImpresoras->maxRows(), 0) << "read again";
    // Joining the log and searching for a substring catches any logged UPDATE on Impresora, not
    // only one exact line.
    EXPECT_FALSE(bitacora().join("\n").contains("UPDATE Impresora"));
}

TEST_F(Redireccion, AFailedRedirectionIsReportedTheListReadAgainAndThePickerGone)
{
    FrmRedirigirImpresora& redirigir = pantalla();
    ejecutar("UPDATE Impresora SET Nombre_Impresora='BAR' WHERE ID_Impresora=3");  // another terminal meanwhile
    auto& sqlite = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    // The trigger aborts every UPDATE on Impresora with the message 'Falla', so Aceptar's write
    // fails.
    sqlite.executeScript("CREATE TRIGGER Falla BEFORE UPDATE ON Impresora BEGIN SELECT RAISE(ABORT, 'Falla'); END");
    const QStringList antes = impresoras();
    QStringList mensajes;
    redirigirRenglon(redirigir, 3, [&mensajes](FrmEscogerImpresora& picker) {
        tocar(picker.sprImpresoras, 2, 1);
        // Set before Aceptar, so the error box that follows is answered and its text lands in
        // mensajes.
        responderMensaje(mensajes);
        picker.cmdAceptar->click();
        EXPECT_FALSE(IsLoaded(&picker));
    });
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].contains("Falla")) << mensajes[0].toStdString();
    EXPECT_EQ(impresoras(), antes);
    // The row shows BAR, written before the trigger, so the list was read again after the failure
    // and not kept.
    EXPECT_EQ(redirigir.sprImpresoras->clip(3), "3\tBAR\tE\t2\tCOCINA\tA");
    EXPECT_FALSE(redirigir.bInactivo);
}

TEST_F(Redireccion, TheArrowsShowOnlyWhenSomePrintersDoNotFitAndPageOneRow)
{
    FrmRedirigirImpresora& pocas = pantalla();
    EXPECT_FALSE(pocas.FraBotones2->isVisible()) << "seven printers fit";
    Unload(&pocas);

    muchasImpresoras();
    FrmRedirigirImpresora& redirigir = pantalla();
    Grid* lista = redirigir.sprImpresoras;
    // The 7 demo printers plus the 40 added make 47 rows.
    ASSERT_EQ(lista->maxRows(), 47);
    ASSERT_TRUE(redirigir.FraBotones2->isVisible());
    // At the list's lower right corner.
    EXPECT_EQ(redirigir.FraBotones2->geometry().right(), lista->geometry().right());
    // QRect::bottom() is the last pixel inside, so the arrows begin on the first pixel under the
    // list.
    EXPECT_EQ(redirigir.FraBotones2->y(), lista->geometry().bottom() + 1);

    const struct {
        QPushButton* boton;
        int arriba;
    } pasos[] = {{redirigir.cmdArriba, 1}, {redirigir.CmdAbajo, 2}, {redirigir.CmdAbajo, 3}, {redirigir.cmdArriba, 2},
                 {redirigir.cmdArriba, 1}, {redirigir.cmdArriba, 1}};
    for (const auto& paso : pasos) {
        paso.boton->click();
        EXPECT_EQ(lista->topRow(), paso.arriba);
    }
    // Down until the last row reads whole at the foot of the view, then no further.
    for (int i = 0; i < 60; ++i)
        redirigir.CmdAbajo->click();
    // The 60 clicks are more than enough; with 10 rows in view, for example, the top row stops at
    // 38, since 38 + 10 - 1 = 47.
    EXPECT_EQ(lista->topRow() + lista->rowsInView() - 1, 47);

    // The top row is in view, as tocar requires.
    redirigirRenglon(redirigir, lista->topRow(), [](FrmEscogerImpresora& picker) {
        Grid* opciones = picker.sprImpresoras;
        for (int i = 0; i < 60; ++i)
            picker.CmdAbajo->click();
        const int alFinal = opciones->topRow();
        EXPECT_EQ(alFinal + opciones->rowsInView() - 1, 47);
        picker.cmdArriba->click();
        // One click up from the end shows that the picker also pages by one row.
        EXPECT_EQ(opciones->topRow(), alFinal - 1);
        picker.cmdCancelar->click();
    });
}

TEST_F(Redireccion, EachResizeLaysTheScreenOutAgainAndScalesTheListsFontOnceMore)
{
    FrmRedirigirImpresora& redirigir = pantalla();
    Grid* lista = redirigir.sprImpresoras;
    const struct {
        int ancho, alto;  // pixels
    } tamanos[] = {{1600, 900}, {1200, 600}, {1600, 900}};
    for (const auto& tamano : tamanos) {
        SCOPED_TRACE(tamano.alto);
        // The size is read again before each resize, since every resize scales the font's current
        // size and not the first one, so the expected sizes compound over the three steps.
        const double letra = lista->font().pointSizeF();
        redirigir.resize(tamano.ancho, tamano.alto);
        const double ancho = twips::fromPixels(tamano.ancho);
        const double alto = twips::fromPixels(tamano.alto);
        EXPECT_NEAR(lista->font().pointSizeF(), letra * alto / 9000, 0.01);
        EXPECT_EQ(redirigir.lblTitulo->width(), tamano.ancho);
        EXPECT_EQ(redirigir.FraBotones->geometry().center().x(), redirigir.rect().center().x());
        // The button frame ends 25 twips above the window's foot, give or take a pixel of
        // rounding.
        EXPECT_NEAR(redirigir.FraBotones->geometry().bottom() + 1, tamano.alto - twips::toPixels(25), 1);
        EXPECT_NEAR(lista->width(), twips::toPixels(ancho - 200), 1);
        EXPECT_NEAR(lista->height(),
                    twips::toPixels(alto - twips::fromPixels(redirigir.FraBotones->height()) - 280 - 480), 1);
        // Names 33 characters and states 15, scaled by the width over 12000; wider when the
        // font, scaled at each resize, needs more for a heading or a value.
        const auto esperado = [&](int col, double caracteres) {
            // The larger of the characters' share of the width (90 twips each, times the width
            // over 12000) and the cell's text width plus one pixel.
            return std::max(caracteres * 90 * ancho / 12000, double(lista->colTextWidth(col) + twips::kPerPixel));
        };
        for (const int col : {2, 5})
            EXPECT_NEAR(lista->colWidth(col), esperado(col, 33), twips::kPerPixel);
        for (const int col : {3, 6})
            EXPECT_NEAR(lista->colWidth(col), esperado(col, 15), twips::kPerPixel);
        EXPECT_EQ(CeldasCortadas(lista), QStringList{});
        EXPECT_NEAR(lista->rowHeight(0), alto * 24 / 9000 * 20, twips::kPerPixel);
    }
}

TEST_F(Redireccion, TheWaysOutUnloadTheScreen)
{
    const struct {
        const char* caso;
        // A pointer to a member names the button on each new screen, since every case shows a
        // freshly loaded one.
        QPushButton* FrmRedirigirImpresora::*boton;
        QStringList funciones;
        QStringList mesas;
        bool salirSistema;
    } casos[] = {
        {"Lista mesas", &FrmRedirigirImpresora::cmdListaMesas, {}, {"mostrar", "DatosEmpleado", "Llenar_Spread"}, false},
        {"Utilerias", &FrmRedirigirImpresora::cmdCancelar, {"funciones"}, {}, false},
        {"Salir", &FrmRedirigirImpresora::cmdSalir, {}, {}, true},
    };
    // With this set, Lista mesas is expected to leave mostrar, DatosEmpleado and Llenar_Spread, in
    // that order.
    mesas_.cargaAlMostrarse = true;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Both recorders are cleared for each case, so a case sees only its own calls.
        funciones_.clear();
        mesas_.pedidos.clear();
        FrmRedirigirImpresora& redirigir = pantalla();
        (redirigir.*caso.boton)->click();
        EXPECT_FALSE(IsLoaded(&redirigir));
        EXPECT_EQ(funciones_, caso.funciones);
        EXPECT_EQ(mesas_.pedidos, caso.mesas);
        EXPECT_EQ(bitacora().contains("SalirSistema-FrmRedirigirImpresora"), caso.salirSistema);
    }
}
