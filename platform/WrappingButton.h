#pragma once

#include <QPushButton>

// A button whose caption wraps at its blanks within the button, as long
// captions need on a touch screen (wordWrap, as a label names it, tells
// whoever measures the caption).
class WrappingButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap CONSTANT)

public:
    using QPushButton::QPushButton;

    bool wordWrap() const { return true; }
    // Where the caption is drawn on a button of `size`: inside its margins
    // across and its frame down.
    QRect captionArea(const QSize& size) const;
    // Whether the caption reads whole at `font` on a button of `size` (a
    // grid's cell gives its button its size only when laid out): no word
    // wider than the caption's area, its lines within the area's height.
    bool captionFits(const QFont& font, const QSize& size) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
