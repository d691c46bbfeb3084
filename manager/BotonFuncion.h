#pragma once

#include <QPushButton>

// A function button of the utilities menu: its caption wraps within the
// button, as long captions need on the menu's cells (wordWrap, as a label
// names it, tells whoever measures the caption).
class BotonFuncion : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap CONSTANT)

public:
    using QPushButton::QPushButton;

    bool wordWrap() const { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
