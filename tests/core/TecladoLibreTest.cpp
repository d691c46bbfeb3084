/*
 * Tests frmTecladoLibre, an on-screen keyboard for free text that is shown modally. Each show
 * starts on the QWERTY layout with an empty box. cmdTipoTeclado switches to an alphabetical
 * layout, where the digits move into cmdDigito, and switches back. Keys in cmdLetra insert at the
 * caret within the box's maximum length. cmdAceptar or Enter copies the text into MsTexto, while
 * Cancelar, Esc and the close box clear it. Positions are checked in twips through twips::toPixels
 * and twips::fromPixels.
 */
#include "Dialogos.h"
#include "Shots.h"

#include "core/frmTecladoLibre.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

class TecladoLibre : public Dialogos {};

namespace {

// Used for the box width of twelve keys plus 200 twips and the double-width BORRAR key.
constexpr int kW = 1480;  // key width on the 1600 by 900 layout, in twips

// Keeps array order, so comparing the captions checks the order of the keys too.
QStringList captions(const QList<QPushButton*>& keys)
{
    QStringList shown;
    for (const QPushButton* key : keys)
        shown << key->text();
    return shown;
}

// Returns nullptr when no key has that caption; callers dereference the result directly.
QPushButton* key(frmTecladoLibre& keyboard, const QString& caption)
{
    for (QPushButton* letter : keyboard.cmdLetra)
        if (letter->text() == caption)
            return letter;
    return nullptr;
}

} // namespace

TEST_F(TecladoLibre, EveryShowStartsOnQwertyWithAnEmptyBox)
{
    auto* keyboard = new frmTecladoLibre;
    keyboard->MsTitulo = "Ingresar usuario";
    // Asking for the other layout and presetting text make no difference: the show still opens on
    // QWERTY with an empty box.
    keyboard->MfTecladoQWERTY = false;
    keyboard->txtTexto->setText("PRESET");
    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        saveShot(&k, "frmTecladoLibre-qwerty");
        EXPECT_EQ(k.windowTitle(), "Ingresar usuario");
        EXPECT_EQ(k.txtTexto->text(), "");
        EXPECT_EQ(k.cmdTipoTeclado->text(), "ABCDEF...");
        // Forty single-character keys, then four wide ones, for 44 keys in the QWERTY layout.
        EXPECT_EQ(captions(k.cmdLetra).mid(0, 40).join(""), QString::fromUtf8("1234567890QWERTYUIOPASDFGHJKLÑZXCVBNM,.-"));
        EXPECT_EQ(captions(k.cmdLetra).mid(40), (QStringList{"/", "Espacio", "BORRAR", "Borrar todo"}));
        EXPECT_FALSE(k.cmdDigito[0]->isVisible());
        EXPECT_EQ(k.txtTexto->x(), twips::toPixels(600));
        // The box starts at 600 twips and is 12 × 1480 + 200 = 17960 twips wide.
        EXPECT_EQ(k.txtTexto->width(), twips::toPixels(12 * kW + 200));

        // Switching layout between A and B keeps the typed text, giving "AB".
        press(&k, {"cmdTipoTeclado", "A", "cmdTipoTeclado", "B"});
        press(&k, {"cmdAceptar"});
    });
    EXPECT_EQ(keyboard->MsTexto, "AB");
    EXPECT_EQ(keyboard->getTexto(), "AB");

    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        EXPECT_EQ(k.txtTexto->text(), "");
        EXPECT_EQ(k.cmdTipoTeclado->text(), "ABCDEF...");
        press(&k, {"cmdCancelar"});
    });
    Unload(keyboard);
}

TEST_F(TecladoLibre, QwertyRowsSitAsDesigned)
{
    auto* keyboard = new frmTecladoLibre;
    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        // Converting pixels back to twips rounds, so a 15-twip tolerance is allowed; the rows
        // stagger by 330, 630 and 930 twips from the 600-twip margin.
        const auto leftTwips = [&k](const QString& caption) { return twips::fromPixels(key(k, caption)->x()); };
        EXPECT_EQ(leftTwips("1"), 600);
        EXPECT_NEAR(leftTwips("Q"), 600 + 330, 15);
        EXPECT_NEAR(leftTwips("A"), 600 + 630, 15);
        EXPECT_NEAR(leftTwips("Z"), 600 + 930, 15);
        // "/" ends exactly where Z begins, on the same row.
        EXPECT_EQ(key(k, "/")->geometry().right() + 1, key(k, "Z")->x());
        EXPECT_EQ(key(k, "/")->y(), key(k, "Z")->y());
        EXPECT_EQ(key(k, "BORRAR")->y(), key(k, "1")->y());
        EXPECT_EQ(key(k, "BORRAR")->width(), twips::toPixels(2 * kW));
        EXPECT_EQ(key(k, "Borrar todo")->y(), key(k, "Q")->y());
        EXPECT_EQ(key(k, "Espacio")->x(), twips::toPixels(600 + 3 * kW));
        EXPECT_GT(key(k, "Espacio")->y(), key(k, "Z")->y());
        press(&k, {"cmdCancelar"});
    });
    Unload(keyboard);
}

TEST_F(TecladoLibre, KeysInsertAtTheCaretWithinTheMaximumLength)
{
    auto* keyboard = new frmTecladoLibre;
    keyboard->txtTexto->setMaxLength(15);
    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        press(&k, {"H", "O", "L", "A", "Espacio", "M", "U", "N", "D", "O"});
        EXPECT_EQ(k.txtTexto->text(), "HOLA MUNDO");
        k.txtTexto->setCursorPosition(4);
        // BORRAR deletes the character before the caret: at 4 it removes 'A' and leaves the caret
        // at 3.
        press(&k, {"BORRAR"});
        EXPECT_EQ(k.txtTexto->text(), "HOL MUNDO");
        EXPECT_EQ(k.txtTexto->cursorPosition(), 3);
        press(&k, {"Ñ"});
        EXPECT_EQ(k.txtTexto->text(), QString::fromUtf8("HOLÑ MUNDO"));
        k.txtTexto->setCursorPosition(0);
        press(&k, {"BORRAR"});  // nothing before the caret
        EXPECT_EQ(k.txtTexto->text(), QString::fromUtf8("HOLÑ MUNDO"));

        press(&k, {"Borrar todo"});
        press(&k, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Q", "W", "E", "R", "T"});
        EXPECT_EQ(k.txtTexto->text(), "1234567890QWERT");
        k.txtTexto->setCursorPosition(2);
        // The box holds 15 of 15, so inserting X at position 2 drops the final 'T' to keep the
        // length, and the caret moves to 3.
        press(&k, {"X"});  // full: the last character is pushed out
        EXPECT_EQ(k.txtTexto->text(), "12X34567890QWER");
        EXPECT_EQ(k.txtTexto->cursorPosition(), 3);
        k.txtTexto->end(false);
        // With the caret at the end of a full box there is nothing to push out, so the key is
        // ignored.
        press(&k, {"Y"});  // at the end: no change
        EXPECT_EQ(k.txtTexto->text(), "12X34567890QWER");
        press(&k, {"cmdAceptar"});
    });
    EXPECT_EQ(keyboard->MsTexto, "12X34567890QWER");
    Unload(keyboard);
}

TEST_F(TecladoLibre, AlphabeticalLayoutAppendsDigitsAtTheEnd)
{
    auto* keyboard = new frmTecladoLibre;
    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        press(&k, {"C", "A", "S", "A"});
        press(&k, {"cmdTipoTeclado"});
        saveShot(&k, "frmTecladoLibre-abc");
        EXPECT_EQ(k.cmdTipoTeclado->text(), "QWERTY...");
        // The alphabetical layout has 31 single-character keys, Ñ and "/" among them, then three
        // wide keys, with the delete key captioned "Borrar".
        EXPECT_EQ(captions(k.cmdLetra).mid(0, 31).join(""), QString::fromUtf8("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ,.-/"));
        EXPECT_EQ(captions(k.cmdLetra).mid(31), (QStringList{"Espacio", "Borrar", "Borrar todo"}));
        EXPECT_EQ(captions(k.cmdDigito), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));
        // The digit column starts 300 twips right of H's right edge, and all ten digits share that
        // x.
        EXPECT_EQ(k.cmdDigito[0]->x(), key(k, "H")->geometry().right() + 1 + twips::toPixels(300));
        EXPECT_EQ(k.cmdDigito[9]->x(), k.cmdDigito[0]->x());
        EXPECT_EQ(k.txtTexto->text(), "CASA");

        k.txtTexto->setCursorPosition(1);
        // The digit goes to the end despite the caret at 1, giving "CASA7" with the caret at 5.
        press(&k, {"7"});
        EXPECT_EQ(k.txtTexto->text(), "CASA7");
        EXPECT_EQ(k.txtTexto->cursorPosition(), 5);
        k.txtTexto->setCursorPosition(2);
        // With the caret at 2, Borrar removes the 'A' at index 1.
        press(&k, {"Borrar"});
        EXPECT_EQ(k.txtTexto->text(), "CSA7");

        press(&k, {"cmdTipoTeclado"});  // back to QWERTY, same rows and box
        // Back on QWERTY the 44 keys return, Q sits 930 twips in, and the box width is unchanged.
        EXPECT_EQ(k.cmdLetra.size(), 44);
        EXPECT_NEAR(twips::fromPixels(key(k, "Q")->x()), 930, 15);
        EXPECT_EQ(k.txtTexto->width(), twips::toPixels(12 * kW + 200));
        EXPECT_EQ(k.txtTexto->text(), "CSA7");
        press(&k, {"cmdAceptar"});
    });
    EXPECT_EQ(keyboard->MsTexto, "CSA7");
    Unload(keyboard);
}

TEST_F(TecladoLibre, PhysicalKeysTypeUpperCaseAndEnterEscAndCloseBoxEndIt)
{
    auto* keyboard = new frmTecladoLibre;
    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        for (const QChar c : QString::fromUtf8("año")) {
            // A key code of 0 with only text is sent for each character; lower-case letters, ñ
            // included, come out upper case.
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(k.txtTexto, &typed);
        }
        EXPECT_EQ(k.txtTexto->text(), QString::fromUtf8("AÑO"));
        QTest::keyClick(k.txtTexto, Qt::Key_Return);
    });
    EXPECT_EQ(keyboard->MsTexto, QString::fromUtf8("AÑO"));

    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        press(&k, {"X"});
        // Esc empties both MsTexto and the box.
        QTest::keyClick(k.txtTexto, Qt::Key_Escape);
    });
    EXPECT_EQ(keyboard->MsTexto, "");
    EXPECT_EQ(keyboard->txtTexto->text(), "");

    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        press(&k, {"X"});
        k.close();
    });
    EXPECT_EQ(keyboard->MsTexto, "");
    EXPECT_EQ(keyboard->txtTexto->text(), "");
    // The close box hides the keyboard but leaves it loaded, and an Unload from code then
    // succeeds.
    EXPECT_TRUE(IsLoaded(keyboard));
    EXPECT_TRUE(Unload(keyboard));  // from code it goes
}

TEST_F(TecladoLibre, APasswordCharacterHidesTheKey)
{
    auto* keyboard = new frmTecladoLibre;
    // The password character masks the display, while getTexto returns the real text.
    keyboard->txtTexto->setPasswordChar('*');
    showModal<frmTecladoLibre>(*keyboard, [](frmTecladoLibre& k) {
        press(&k, {"1", "2", "A"});
        EXPECT_EQ(k.txtTexto->displayText(), "***");
        press(&k, {"cmdAceptar"});
    });
    EXPECT_EQ(keyboard->getTexto(), "12A");
    Unload(keyboard);
}
