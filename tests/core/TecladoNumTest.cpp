/*
 * Tests FrmTecladoNum, a modal keypad for decimal amounts shown in txtPantalla. Keys build at most
 * ten characters with a single decimal point, and "<---" removes the last one. ValorDefault shows
 * a reference value cut to fit the display, and Validar picks a comparison against that value that
 * runs on cmdAceptar: a refused amount brings a frmMsg box and keeps the keypad open. Cancelar,
 * Esc, the close box and a first Unload from code all empty the display. The chkMonto options
 * switch it to a percentage mode.
 */
#include "Dialogos.h"
#include "Shots.h"

#include "core/FrmTecladoNum.h"
#include "core/frmMsg.h"

#include <QTest>

class TecladoNum : public Dialogos {};

TEST_F(TecladoNum, KeysKeepOnePointAndTenCharacters)
{
    const struct {
        QStringList keys;
        QString display;
    } cases[] = {
        {{"1", ".", "5", "."}, "1.5"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}, "1234567890"},
        {{".", "5"}, ".5"},
        {{"<---"}, ""},
        {{"7", ".", "<---", "."}, "7."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString());
        auto* keypad = new FrmTecladoNum;
        showModal<FrmTecladoNum>(*keypad, [&](FrmTecladoNum& k) { press(&k, c.keys + QStringList{"cmdAceptar"}); });
        EXPECT_EQ(keypad->txtPantalla->text(), c.display);
        // With bActivo false the Unload below succeeds.
        keypad->bActivo = false;
        EXPECT_TRUE(Unload(keypad));
    }
}

TEST_F(TecladoNum, TheReferenceValueIsShownAndCutToTheDisplay)
{
    FrmTecladoNum keypad;
    keypad.ValorDefault(17.5);
    EXPECT_EQ(keypad.txtPantalla->text(), "17.5");
    keypad.ValorDefault(1234567.891234);
    // 1234567.891234 is cut to its first ten characters, "1234567.89".
    EXPECT_EQ(keypad.txtPantalla->text(), "1234567.89");
    keypad.txtPantalla->setMaxLength(4);
    // Lowering the maximum length cuts the shown text as well.
    EXPECT_EQ(keypad.txtPantalla->text(), "1234");
}

TEST_F(TecladoNum, ValidarChecksTheAmountAgainstTheReference)
{
    const struct {
        qint32 validar;
        QString typed;
        QString message;  // empty: accepted at once
    } cases[] = {
        {1, "100", "El valor no puede ser menor al original"},
        {1, "150", ""},
        {1, "200", ""},
        {2, "200", "El valor no puede ser mayor al valor original"},
        {2, "150", ""},
        {2, "", ""},
        {3, "149", "El valor no es igual al valor original"},
        {3, "150.", ""},
        {0, "999", ""},
        {7, "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.validar).arg(c.typed).toStdString());
        auto* keypad = new FrmTecladoNum;
        keypad->ValorDefault(150);
        keypad->Validar(c.validar);
        QString shown;
        showModal<FrmTecladoNum>(*keypad, [&](FrmTecladoNum& k) {
            EXPECT_EQ(k.txtPantalla->text(), "150");
            // Three deletes clear the shown "150", so only the typed digits remain.
            press(&k, {"<---", "<---", "<---"});
            for (const QChar digit : c.typed)
                press(&k, {QString(digit)});
            if (!c.message.isEmpty()) {
                answerNextModal([&shown](QWidget* box) {
                    // The message is read from cell 1,1 of the box's sslabel.
                    shown = qobject_cast<frmMsg*>(box)->sslabel->text(1, 1);
                    pressButton(box, "Aceptar");
                });
                press(&k, {"cmdAceptar"});
                EXPECT_TRUE(k.isVisible()) << "a refused amount keeps the keypad open";
                EXPECT_EQ(k.txtPantalla->text(), c.typed);
                press(&k, {"cmdCancelar"});
            } else {
                press(&k, {"cmdAceptar"});
            }
        });
        EXPECT_EQ(shown, c.message);
        // A refused and then cancelled keypad ends with an empty display.
        if (c.message.isEmpty())
            EXPECT_EQ(keypad->txtPantalla->text(), c.typed);
        else
            EXPECT_EQ(keypad->txtPantalla->text(), "");
        keypad->bActivo = false;
        Unload(keypad);
    }
}

TEST_F(TecladoNum, PercentOptionCapsAtOneHundredAndAgotarPuntosZeroes)
{
    auto* keypad = new FrmTecladoNum;
    keypad->setWindowTitle("Ingrese el monto de la cortesia");
    keypad->txtPantalla->clear();
    for (QPushButton* option : keypad->chkMonto)
        option->show();
    // Option 2 is checked before showing and stays checked through the run.
    keypad->chkMonto[2]->setChecked(true);
    int messages = 0;
    showModal<FrmTecladoNum>(*keypad, [&](FrmTecladoNum& k) {
        saveShot(&k, "FrmTecladoNum");
        press(&k, {"1", "2", "0"});
        // Pressing option 3 while 120 is shown caps the display at 100.
        k.chkMonto[3]->click();  // down with 120 shown
        EXPECT_EQ(k.txtPantalla->text(), "100");
        press(&k, {"<---", "<---", "<---", "1", "2", "0"});
        answerNextModal([&messages](QWidget* box) {
            ++messages;
            pressButton(box, "Aceptar");
        });
        // In this mode 120 is refused with a single message, and the keypad stays open.
        press(&k, {"cmdAceptar"});  // "El valor no puede ser mayor a 100%"
        EXPECT_TRUE(k.isVisible());
        // Option 0 zeroes the display on each click, even after a 5 was typed, and ends unchecked
        // after the two clicks.
        k.chkMonto[0]->click();  // down
        EXPECT_EQ(k.txtPantalla->text(), "0");
        press(&k, {"5"});
        k.chkMonto[0]->click();  // and up again
        EXPECT_EQ(k.txtPantalla->text(), "0");
        press(&k, {"cmdAceptar"});
    });
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(keypad->txtPantalla->text(), "0");
    EXPECT_TRUE(keypad->chkMonto[0]->isChecked() == false);
    EXPECT_TRUE(keypad->chkMonto[2]->isChecked());
    EXPECT_TRUE(keypad->chkMonto[3]->isChecked());
    keypad->bActivo = false;
    Unload(keypad);
}

TEST_F(TecladoNum, CloseBoxAndFirstUnloadFromCodeAreCancelar)
{
    auto* keypad = new FrmTecladoNum;
    keypad->ValorDefault(12.5);
    showModal<FrmTecladoNum>(*keypad, [](FrmTecladoNum& k) {
        press(&k, {"7"});
        k.close();
    });
    // The close box empties the display but leaves the keypad loaded with bActivo still true.
    EXPECT_EQ(keypad->txtPantalla->text(), "");
    EXPECT_TRUE(IsLoaded(keypad));
    EXPECT_TRUE(keypad->bActivo);

    // Something unloads it while it is open: refused once, as Cancelar.
    bool refused = false;
    showModal<FrmTecladoNum>(*keypad, [&refused](FrmTecladoNum& k) {
        press(&k, {"3"});
        // An Unload while open returns false, and bActivo is cleared afterward, so the later
        // Unload succeeds.
        refused = !Unload(&k);
    });
    EXPECT_TRUE(refused);
    EXPECT_FALSE(keypad->bActivo);
    EXPECT_TRUE(IsLoaded(keypad));
    EXPECT_EQ(keypad->txtPantalla->text(), "");
    EXPECT_TRUE(Unload(keypad));
    EXPECT_FALSE(IsLoaded(keypad));
}

TEST_F(TecladoNum, EnterAcceptsAndEscCancels)
{
    auto* keypad = new FrmTecladoNum;
    showModal<FrmTecladoNum>(*keypad, [](FrmTecladoNum& k) {
        press(&k, {"4", "2"});
        QTest::keyClick(&k, Qt::Key_Return);
    });
    // Enter accepts the dialog and keeps "42" on the display.
    EXPECT_EQ(keypad->result(), QDialog::Accepted);
    EXPECT_EQ(keypad->txtPantalla->text(), "42");

    showModal<FrmTecladoNum>(*keypad, [](FrmTecladoNum& k) { QTest::keyClick(&k, Qt::Key_Escape); });
    EXPECT_EQ(keypad->txtPantalla->text(), "");
    keypad->bActivo = false;
    Unload(keypad);
}
