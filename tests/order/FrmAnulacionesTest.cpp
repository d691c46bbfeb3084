// The reason picker on the demo branch's four reasons: "Error del mesero",
// "Cambio de opinión" and "Demora" give stock back, "Producto
// dañado" (4) does not.

#include "tests/core/BaseSucursal.h"
#include "tests/core/Shots.h"
#include "TextosDeGrid.h"

#include "core/ScreenFrame.h"
#include "order/FrmAnulaciones.h"
#include "platform/Twips.h"

#include <QCoreApplication>

// Unloads the picker after every test, so each test loads it anew and reads the reasons table at
// that moment.
class Anulaciones : public BaseSucursal {
protected:
    void TearDown() override
    {
        forms::unload<FrmAnulaciones>();
        // Destroys the objects queued for deferred deletion by the unload before the base teardown
        // runs, so no widget from this test outlives it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BaseSucursal::TearDown();
    }

    // Shows the picker modally and runs `respuesta` on it.
    static FrmAnulaciones& elegir(const std::function<void(FrmAnulaciones&)>& respuesta)
    {
        // The answer is registered before exec, because exec blocks until the modal closes and
        // respuesta must act while the picker is showing.
        FrmAnulaciones& picker = forms::get<FrmAnulaciones>();
        answerNextModal([&picker, respuesta](QWidget*) { respuesta(picker); });
        picker.exec();
        return picker;
    }

    // Clicks the first button in the grid whose text equals razon; if none matches, it adds a
    // non-fatal failure and the test continues.
    static void pulsar(const FrmAnulaciones& picker, const QString& razon)
    {
        for (QPushButton* boton : picker.sprAnulaciones->findChildren<QPushButton*>())
            if (boton->text() == razon) {
                boton->click();
                return;
            }
        ADD_FAILURE() << "no button of " << razon.toStdString();
    }
};

TEST_F(Anulaciones, FourReasonsFillTwoButtonRowsEachFollowedByASpacer)
{
    FrmAnulaciones& picker = forms::get<FrmAnulaciones>();
    const Grid& grid = *picker.sprAnulaciones;
    // Four reasons fill two rows of three buttons, and each button row is followed by a spacer
    // row, which gives four rows.
    ASSERT_EQ(grid.maxRows(), 4);
    QStringList botones;
    // Reads only the button columns 1, 5 and 9 of every row, writing "-" where there is no button:
    // twelve entries, row by row.
    for (int row = 1; row <= grid.maxRows(); ++row)
        for (int col : {1, 5, 9})
            botones << (grid.isButton(col, row) ? grid.buttonText(col, row) : QStringLiteral("-"));
    EXPECT_EQ(botones, (QStringList{"Error del mesero", "Cambio de opinión", "Demora", "-", "-", "-",
                                    "Producto dañado", "-", "-", "-", "-", "-"}));
    // Row 3 holds "Producto dañado", and column 2 of that row carries its reason number, 4.
    EXPECT_EQ(grid.text(2, 3), "4");
    // The spacer row takes the teal background.
    EXPECT_EQ(grid.backColor(1, 2), kTeal);
    // 35 units times 20 twips gives 700; the 15-twip margin allows for rounding to whole pixels.
    EXPECT_NEAR(grid.rowHeight(1), 700, 15) << "35 units of 20 twips, to the pixel";
    // Only the buttons and the gaps between them show.
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(grid.isColHidden(col), col != 1 && col != 4 && col != 5 && col != 8 && col != 9) << col;
    // The gap column between two buttons is not a button.
    EXPECT_FALSE(grid.isButton(4, 1));
    // Gap cells share the spacer's teal.
    EXPECT_EQ(grid.backColor(8, 1), kTeal);
}

// A reason longer than its button takes smaller letters. The three buttons
// and the gaps between them lie within the view, the buttons equal, as wide
// as the view leaves them up to 15 units of 120 twips.
TEST_F(Anulaciones, EveryReasonReadsWholeOnItsButton)
{
    // A fifth, long reason lands in row 3, column 5, the second button of the second button row.
    MoConexion().execute("INSERT INTO Tipos_Anulacion VALUES (5, 'Producto equivocado en cocina', 0)");
    const Grid& grid = *forms::get<FrmAnulaciones>().sprAnulaciones;
    ASSERT_EQ(grid.buttonText(5, 3), "Producto equivocado en cocina");
    // An empty list means no cell's text is cut off, which the long reason reaches only through a
    // smaller font.
    EXPECT_EQ(CeldasCortadas(&grid), QStringList{});
    const int boton = grid.colWidth(1);
    EXPECT_EQ(grid.colWidth(5), boton);
    EXPECT_EQ(grid.colWidth(9), boton);
    // The width of the whole button row: three equal buttons plus the two gaps.
    const int fila = 3 * boton + grid.colWidth(4) + grid.colWidth(8);
    EXPECT_LE(fila, grid.viewWidth()) << "the third button past the view";
    // 15 units of 120 twips is 1800, the widest a button may get.
    EXPECT_LE(boton, 1800);
    // The button either sits within 15 twips of the cap, or the row fills the view to within 45
    // twips (3 × 15); otherwise it is narrower than the space allows.
    EXPECT_TRUE(boton > 1800 - 15 || fila > grid.viewWidth() - 3 * 15) << "narrower than the view needs: " << boton;
}

TEST_F(Anulaciones, TheFormAndItsControlsStandAtTheirPlaces)
{
    FrmAnulaciones& picker = forms::get<FrmAnulaciones>();
    EXPECT_EQ(picker.windowTitle(), "Anulaciones de productos");
    // Sizes and places are given in twips and converted the same way the form converts them, so
    // the comparison is exact in pixels.
    EXPECT_EQ(picker.size(), QSize(twips::toPixels(7104), twips::toPixels(3984)));
    EXPECT_EQ(picker.sprAnulaciones->geometry(), twips::rect(60, 60, 6135, 2715));
    EXPECT_EQ(picker.FraScroll->geometry(), twips::rect(6180, 60, 855, 2715));
    EXPECT_EQ(picker.cmdArriba->geometry(), twips::rect(6180, 60, 855, 735));
    EXPECT_EQ(picker.CmdAbajo->geometry(), twips::rect(6180, 2040, 855, 735));
    EXPECT_EQ(picker.cmdCancelar->geometry(), twips::rect(2820, 2880, 1800, 1000));
    EXPECT_EQ(picker.cmdCancelar->text(), "Cancelar");
}

TEST_F(Anulaciones, APressedReasonIsKeptWithItsStockFlagAndThePickerStaysLoaded)
{
    struct Caso {
        QString razon;
        qint16 tipo;
        bool existencia;
    };
    // One reason that returns no stock and one that does, so the flag is checked both ways.
    for (const Caso& caso : {Caso{"Producto dañado", 4, false}, Caso{"Demora", 3, true}}) {
        FrmAnulaciones& picker = elegir([&caso](FrmAnulaciones& p) {
            // Saves a screenshot while the picker is showing, before the reason is pressed.
            saveShot(&p, "FrmAnulaciones");
            pulsar(p, caso.razon);
        });
        // Pressing a reason hides the picker without unloading it: the loaded instance is still
        // the same object.
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(forms::loaded<FrmAnulaciones>(), &picker);
        EXPECT_EQ(picker.Tipo_Anulacion(), caso.tipo);
        EXPECT_EQ(picker.Nombre_Anulacion(), caso.razon);
        EXPECT_EQ(picker.Regresar_Existencia(), caso.existencia);
    }
}

TEST_F(Anulaciones, CancelAndTheCloseBoxGiveMinusOneAndKeepTheName)
{
    // A first pick of "Demora" sets the name, so the checks below show that abandoning keeps it.
    elegir([](FrmAnulaciones& p) { pulsar(p, "Demora"); });
    const QList<std::function<void(FrmAnulaciones&)>> abandonos{
        [](FrmAnulaciones& p) { p.cmdCancelar->click(); },
        [](FrmAnulaciones& p) { p.close(); },
    };
    for (const auto& abandono : abandonos) {
        // Each way of abandoning reopens the same loaded picker; the type falls to -1 and the
        // stock flag to false, but the name stays.
        FrmAnulaciones& picker = elegir(abandono);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(forms::loaded<FrmAnulaciones>(), &picker);
        EXPECT_EQ(picker.Tipo_Anulacion(), -1);
        EXPECT_EQ(picker.Nombre_Anulacion(), "Demora");
        EXPECT_FALSE(picker.Regresar_Existencia());
    }
}

TEST_F(Anulaciones, TheArrowsMoveTwoRowsAndStopAtTheFirstAndLast)
{
    // Nine more reasons make 13, which fill ceil(13/3) = 5 button rows; with their spacers that
    // makes 10 rows.
    for (int id = 5; id <= 13; ++id)
        MoConexion().execute(QString("INSERT INTO Tipos_Anulacion VALUES (%1, 'Razón %1', 0)").arg(id));
    FrmAnulaciones& picker = forms::get<FrmAnulaciones>();
    ASSERT_EQ(picker.sprAnulaciones->maxRows(), 10);
    QList<int> arriba;
    int alFinal = 0;
    int trasElFinal = 0;
    elegir([&](FrmAnulaciones& p) {
        // Each arrow moves by one button row plus its spacer: down gives 3 and then 5, up gives 3
        // and then 1, and a further up stays at 1.
        for (QPushButton* flecha : {p.CmdAbajo, p.CmdAbajo, p.cmdArriba, p.cmdArriba, p.cmdArriba}) {
            flecha->click();
            arriba << p.sprAnulaciones->topRow();
        }
        // Six more downs push well past the last rows, so the top row must have stopped somewhere
        // in the range checked below.
        for (int vez = 0; vez < 6; ++vez)
            p.CmdAbajo->click();
        alFinal = p.sprAnulaciones->topRow();
        p.CmdAbajo->click();
        trasElFinal = p.sprAnulaciones->topRow();
        p.cmdCancelar->click();
    });
    EXPECT_EQ(arriba, (QList<int>{3, 5, 3, 1, 1}));
    EXPECT_GE(alFinal, 5);
    EXPECT_LE(alFinal, 9);
    // A further down at the end leaves the top row where it was.
    EXPECT_EQ(trasElFinal, alFinal);
}

TEST_F(Anulaciones, ReasonsAddedMeanwhileAppearOnlyOnceThePickerIsUnloaded)
{
    // Loads the picker before the insert, so its grid reflects the four reasons only.
    forms::get<FrmAnulaciones>();
    MoConexion().execute("INSERT INTO Tipos_Anulacion VALUES (5, 'Otra', 0)");
    // Getting the form again returns the loaded instance, which does not reread the table, so cell
    // (5, 3) is still empty.
    EXPECT_EQ(forms::get<FrmAnulaciones>().sprAnulaciones->buttonText(5, 3), "");
    forms::unload<FrmAnulaciones>();
    // After the unload, getting the form loads it again, and the new reason shows.
    EXPECT_EQ(forms::get<FrmAnulaciones>().sprAnulaciones->buttonText(5, 3), "Otra");
}
