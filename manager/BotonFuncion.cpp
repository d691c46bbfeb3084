/*
 * Paints a push button whose caption wraps inside it.
 */
#include "manager/BotonFuncion.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void BotonFuncion::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is removed so the style draws only the button; it is then drawn wrapped and
    // centred within a 4-pixel margin, in the enabled or disabled text colour.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, caption);
}
