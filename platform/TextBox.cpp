/*
 * Adds two options to QLineEdit: a password character set through a style sheet, and upper-casing
 * of typed text, done by rewriting each key press before QLineEdit handles it.
 */
#include "platform/TextBox.h"

#include <QKeyEvent>

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setPasswordChar(QChar mask)
{
    passwordChar_ = mask;
    if (mask.isNull()) {
        setEchoMode(QLineEdit::Normal);
        // Clearing removes the whole style sheet, including any rule set on the box elsewhere.
        setStyleSheet({});
        return;
    }
    // The property takes the character's code, so '*' is written as 42.
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(mask.unicode()));
    setEchoMode(QLineEdit::Password);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys without printable text, such as arrows and shortcuts, pass through unchanged.
    if (!upperCase_ || typed.isEmpty() || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // One character at a time, so that no letter grows into two ("ß").
    QString upper = typed;
    for (QChar& c : upper)
        c = c.toUpper();
    QKeyEvent upperEvent(event->type(), event->key(), event->modifiers(), upper,
                         event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&upperEvent);
    // The copy's acceptance is handed back, so parents see the key as handled or not.
    event->setAccepted(upperEvent.isAccepted());
}
