#pragma once

#include <QLineEdit>

// The station's one-line text box. A maximum length holds for every text
// placed in it: typed characters past it are refused and a longer text set
// by the program is cut to it (QLineEdit's own rule, kept here on purpose).
// Options: typed letters turned to upper case, and a password character.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // Characters typed on the keyboard become upper case before the box takes them.
    void setUpperCase(bool on) { upperCase_ = on; }
    bool upperCase() const { return upperCase_; }

    // Shows every character as `mask`; a null character shows the text.
    void setPasswordChar(QChar mask);
    QChar passwordChar() const { return passwordChar_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool upperCase_ = false;
    QChar passwordChar_;
};
