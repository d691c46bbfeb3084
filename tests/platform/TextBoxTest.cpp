#include <gtest/gtest.h>

#include <QTest>

#include "platform/TextBox.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Types each character as a key press carrying it, as a physical keyboard does.
void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

} // namespace

TEST(TextBox, MaximumLengthCutsTextFromKeysAndFromTheProgram)
{
    TextBox box;
    box.setMaxLength(4);
    box.setText("123456");
    EXPECT_EQ(box.text(), "1234");

    box.clear();
    QTest::keyClicks(&box, "98765");
    EXPECT_EQ(box.text(), "9876");

    box.setCursorPosition(1);
    QTest::keyClicks(&box, "0");  // full: a key inside the text is refused
    EXPECT_EQ(box.text(), "9876");

    box.setMaxLength(2);  // a shorter limit cuts what is there
    EXPECT_EQ(box.text(), "98");
}

TEST(TextBox, UpperCaseTurnsTypedLettersOnly)
{
    TextBox box;
    box.setUpperCase(true);
    type(&box, QString::fromUtf8("año 2b"));
    EXPECT_EQ(box.text(), QString::fromUtf8("AÑO 2B"));
    box.setText("abc");  // the program's own text is left as it is
    EXPECT_EQ(box.text(), "abc");
}

TEST(TextBox, PasswordCharacterHidesTheTextButKeepsIt)
{
    TextBox box;
    box.setPasswordChar('*');
    box.setText("clave");
    EXPECT_EQ(box.echoMode(), QLineEdit::Password);
    EXPECT_EQ(box.text(), "clave");
    EXPECT_EQ(box.displayText(), "*****");
    box.setPasswordChar(QChar());
    EXPECT_EQ(box.displayText(), "clave");
}
