#pragma once

#include <QPushButton>

// A function button of the utilities menu: its caption wraps within the
// button, as long captions need on the menu's cells.
class BotonFuncion : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
