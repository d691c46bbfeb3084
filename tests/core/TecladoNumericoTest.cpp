/*
 * Tests frmTecladoNumerico, a modal keypad for whole numbers. Keys fill txtNumero, and cmdAceptar
 * turns that text into MnDato. Cancelar, Esc and the close box set MnDato to 0 and Cancelado to
 * true but leave the display as it is. cmdDesc, the ABIERTO key, enters the mark "~", which yields
 * -1 when it stands alone, and typed or pasted text is held to what the keys could produce. A
 * keypad from forms::get is reused while loaded, keeping its title and cmdDesc visibility but
 * resetting the display and Cancelado; touching a key restarts its inactivity clock.
 */
#include "Dialogos.h"
#include "Shots.h"

#include "core/frmTecladoNumerico.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

class TecladoNumerico : public Dialogos {};

TEST_F(TecladoNumerico, KeysBuildTheNumberThatAceptarGives)
{
    const struct {
        QStringList keys;
        QString display;
        qint32 dato;
    } cases[] = {
        {{}, "", 0},
        {{"1", "2", "3", "4", "5"}, "1234", 1234},
        {{"<---"}, "", 0},
        {{"1", "2", "<---"}, "1", 1},
        {{"1", "2", "Borrar"}, "", 0},
        {{"0", "0", "7"}, "007", 7},
        {{"9", "Borrar", "4", "2"}, "42", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString());
        auto* keypad = new frmTecladoNumerico;
        keypad->MnDato = 55;  // a preset is neither shown nor kept
        showModal<frmTecladoNumerico>(*keypad, [&](frmTecladoNumerico& k) {
            EXPECT_EQ(k.txtNumero->text(), "");
            press(&k, c.keys);
            // After every key the caret is at the end of the text.
            EXPECT_EQ(k.txtNumero->cursorPosition(), k.txtNumero->text().size());
            press(&k, {"cmdAceptar"});
        });
        EXPECT_FALSE(keypad->isVisible());
        EXPECT_EQ(keypad->txtNumero->text(), c.display);
        EXPECT_EQ(keypad->MnDato, c.dato);
        EXPECT_FALSE(keypad->Cancelado());
        Unload(keypad);
    }
}

TEST_F(TecladoNumerico, CancelarGivesZeroAndLeavesTheDisplay)
{
    auto* keypad = new frmTecladoNumerico;
    keypad->MsTituloForma = QString::fromUtf8("Número de Huéspedes");
    showModal<frmTecladoNumerico>(*keypad, [](frmTecladoNumerico& k) {
        EXPECT_EQ(k.lblTituloForma->text(), QString::fromUtf8("Número de Huéspedes"));
        saveShot(&k, "frmTecladoNumerico");
        press(&k, {"1", "2"});
        QTest::keyClick(&k, Qt::Key_Escape);  // Esc is Cancelar
    });
    EXPECT_EQ(keypad->MnDato, 0);
    EXPECT_TRUE(keypad->Cancelado());
    EXPECT_EQ(keypad->txtNumero->text(), "12");
    // Results stay readable after the caller unloads it.
    EXPECT_TRUE(Unload(keypad));
    EXPECT_TRUE(keypad->Cancelado());
    EXPECT_EQ(keypad->txtNumero->text(), "12");
}

TEST_F(TecladoNumerico, AbiertoGivesMinusOneAndADigitAfterItCountsAsEmpty)
{
    auto* keypad = new frmTecladoNumerico;
    keypad->cmdDesc->show();
    showModal<frmTecladoNumerico>(*keypad, [](frmTecladoNumerico& k) { press(&k, {"ABIERTO", "cmdAceptar"}); });
    // The mark alone gives -1.
    EXPECT_EQ(keypad->MnDato, -1);
    EXPECT_EQ(keypad->txtNumero->text(), "~");

    showModal<frmTecladoNumerico>(*keypad, [](frmTecladoNumerico& k) { press(&k, {"ABIERTO", "5", "cmdAceptar"}); });
    // A digit after the mark is kept on the display, but MnDato is 0 without the keypad counting
    // as cancelled.
    EXPECT_EQ(keypad->txtNumero->text(), "~5");
    EXPECT_EQ(keypad->MnDato, 0);
    EXPECT_FALSE(keypad->Cancelado());

    showModal<frmTecladoNumerico>(*keypad, [](frmTecladoNumerico& k) { press(&k, {"ABIERTO", "cmdCancelar"}); });
    // Cancelling after ABIERTO gives 0 and marks it cancelled.
    EXPECT_EQ(keypad->MnDato, 0);
    EXPECT_TRUE(keypad->Cancelado());
    Unload(keypad);
}

TEST_F(TecladoNumerico, TypedOrPastedTextKeepsToWhatTheKeysShow)
{
    const struct {
        const char* caso;
        bool abierto;  // the ABIERTO key shown
        std::function<void(QLineEdit*)> escribir;
        QString pantalla;
        qint32 dato;
    } casos[] = {
        {"the mark typed while ABIERTO is hidden", false, [](QLineEdit* t) { QTest::keyClicks(t, "~"); }, "", 0},
        {"the mark and a digit typed while it shows", true, [](QLineEdit* t) { QTest::keyClicks(t, "~7"); }, "~7", 0},
        {"the mark typed alone while it shows", true, [](QLineEdit* t) { QTest::keyClicks(t, "~"); }, "~", -1},
        {"letters and a sign typed", false, [](QLineEdit* t) { QTest::keyClicks(t, "-a3"); }, "3", 3},
        {"a negative number pasted", false,
         [](QLineEdit* t) {
             // Pasting from the clipboard is filtered like typing.
             QApplication::clipboard()->setText("-5");
             t->paste();
         },
         "", 0},
        {"an exponent pasted", false,
         [](QLineEdit* t) {
             QApplication::clipboard()->setText("1e3");
             t->paste();
         },
         "", 0},
        {"digits pasted", false,
         [](QLineEdit* t) {
             QApplication::clipboard()->setText("12");
             t->paste();
         },
         "12", 12},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto* keypad = new frmTecladoNumerico;
        keypad->cmdDesc->setVisible(caso.abierto);
        showModal<frmTecladoNumerico>(*keypad, [&caso](frmTecladoNumerico& k) {
            caso.escribir(k.txtNumero);
            press(&k, {"cmdAceptar"});
        });
        EXPECT_EQ(keypad->txtNumero->text(), caso.pantalla);
        EXPECT_EQ(keypad->MnDato, caso.dato);
        Unload(keypad);
    }
}

TEST_F(TecladoNumerico, ASharedKeypadLeftLoadedKeepsItsSettingsAndResetsItsDisplay)
{
    frmTecladoNumerico& first = forms::get<frmTecladoNumerico>();
    first.MsTituloForma = "Ingrese la cantidad de CAFE";
    first.cmdDesc->show();
    showModal<frmTecladoNumerico>(first, [](frmTecladoNumerico& k) { press(&k, {"1", "2", "cmdCancelar"}); });
    ASSERT_TRUE(first.Cancelado());

    frmTecladoNumerico& again = forms::get<frmTecladoNumerico>();
    // While loaded, forms::get returns the same keypad rather than a new one.
    ASSERT_EQ(&again, &first);
    showModal<frmTecladoNumerico>(again, [](frmTecladoNumerico& k) {
        EXPECT_EQ(k.txtNumero->text(), "");
        EXPECT_FALSE(k.Cancelado());
        EXPECT_TRUE(k.cmdDesc->isVisible());
        EXPECT_TRUE(k.cmdAceptar->isEnabled());
        EXPECT_EQ(k.lblTituloForma->text(), "Ingrese la cantidad de CAFE");
        press(&k, {"3", "cmdAceptar"});
    });
    EXPECT_EQ(again.MnDato, 3);

    // DefaultNum presets the display for the next show, and accepting it gives 8.
    again.DefaultNum("8");
    showModal<frmTecladoNumerico>(again, [](frmTecladoNumerico& k) {
        EXPECT_EQ(k.txtNumero->text(), "8");
        press(&k, {"cmdAceptar"});
    });
    EXPECT_EQ(again.MnDato, 8);

    // After forms::unload and deleteUnloaded, forms::get builds a fresh keypad, on which cmdDesc
    // is hidden again.
    EXPECT_TRUE(forms::unload<frmTecladoNumerico>());
    EXPECT_EQ(forms::loaded<frmTecladoNumerico>(), nullptr);
    deleteUnloaded();
    frmTecladoNumerico& fresh = forms::get<frmTecladoNumerico>();
    EXPECT_FALSE(fresh.cmdDesc->isVisibleTo(&fresh));
    forms::unload<frmTecladoNumerico>();
}

TEST_F(TecladoNumerico, LoadAndUnloadGoToTheDailyLog)
{
    auto* keypad = new frmTecladoNumerico;
    EXPECT_EQ(bitacora(), QStringList{"frmTecladoNumerico.load"});
    Unload(keypad);
    // The load line carries the class name as spelled and the unload line the name in lower case.
    EXPECT_EQ(bitacora(), (QStringList{"frmTecladoNumerico.load", "frmtecladonumerico.unload"}));
}

TEST_F(TecladoNumerico, ClosingTheWindowIsCancelar)
{
    auto* keypad = new frmTecladoNumerico;
    showModal<frmTecladoNumerico>(*keypad, [](frmTecladoNumerico& k) {
        press(&k, {"4"});
        k.close();
    });
    EXPECT_TRUE(keypad->Cancelado());
    // Closing the window cancels and keeps the text, but leaves the keypad loaded.
    EXPECT_TRUE(IsLoaded(keypad));
    EXPECT_EQ(keypad->txtNumero->text(), "4");
    Unload(keypad);
}

TEST_F(TecladoNumerico, TouchingAKeyRestartsTheInactivityCount)
{
    kalvo.MnIntervaloInactividad = 10000;
    auto* keypad = new frmTecladoNumerico;
    keypad->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(keypad));
    QTimer& timer = keypad->UsrInactividad->TmrBloquear;
    ASSERT_TRUE(timer.isActive());
    // A second's margin on each side, so a busy machine cannot blur the two.
    QTest::qWait(1100);
    // After 1.1 s of a 10 s interval the remaining time is under 9 s; pressing digit 5 must put it
    // back above 9 s.
    ASSERT_LT(timer.remainingTime(), 9000);
    // The press alone, before the release, is expected to restart the count.
    QTest::mousePress(keypad->cmdDigito[5], Qt::LeftButton);
    EXPECT_GT(timer.remainingTime(), 9000);
    QTest::mouseRelease(keypad->cmdDigito[5], Qt::LeftButton);
    Unload(keypad);
}
