/*
 * Draws a push button's caption wrapped at blanks within captionArea. captionFits measures that
 * same area with a given font, so a caller can pick a font that fits before the button is shown.
 */
#include "platform/WrappingButton.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

QRect WrappingButton::captionArea(const QSize& size) const
{
    const int across = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    const int down = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // Example: a margin of 6 and a frame of 2 on a 100 by 40 button give an area at (6, 2), 88 by
    // 36.
    return QRect(QPoint(), size).adjusted(across, down, -across, -down);
}

bool WrappingButton::captionFits(const QFont& font, const QSize& size) const
{
    const QFontMetrics metrics(font);
    const QRect area = captionArea(size);
    // Word wrap cannot break a single word, and the wrapped bounding rectangle would not show that
    // overflow, so each word's width is checked on its own.
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > area.width())
            return false;
    return metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text()).height() <= area.height();
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The text is cleared so the style draws the button without a one-line caption. The caption is
    // then drawn wrapped, with the same flags captionFits measures with.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionArea(size()), Qt::AlignCenter | Qt::TextWordWrap, caption);
}
