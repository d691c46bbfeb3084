/*
 * Gives every screen its colours, its load steps (teal, then the clock), twip-based placement of
 * button rows and bars, flat buttons and fonts that fit their captions. A flat button keeps its
 * colour in a dynamic property, where FlatButtonColor reads it back. fitFont keeps two fonts in
 * properties: the design font and the font the fit chose. DesignFont uses them to tell a fitted
 * font from one the program set later. Because of this, fitting again starts from the design size
 * rather than shrinking an already shrunk font.
 */
#include "core/ScreenFrame.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/RelojInactividad.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

// The property where a flat button keeps its colour.
constexpr const char* kFlatColor = "flatColor";
// The properties where a control keeps the font it had before its text was
// fitted, and the font the fit gave it.
constexpr const char* kDesignFont = "designFont";
constexpr const char* kFittedFont = "fittedFont";

constexpr double kFontStep = 0.5;  // points
constexpr int kIconSpacing = 4;    // pixels between a button's picture and its caption

void fitFont(QWidget* control, const std::function<bool(const QFontMetrics&)>& fits)
{
    QFont font = DesignFont(control);
    control->setProperty(kDesignFont, font);
    const double smallest = font.pointSizeF() / 2;
    while (!fits(QFontMetrics(font)) && font.pointSizeF() - kFontStep >= smallest)
        font.setPointSizeF(font.pointSizeF() - kFontStep);
    control->setFont(font);
    // The font is read back after setFont, so DesignFont compares it against exactly what font()
    // returns later.
    control->setProperty(kFittedFont, control->font());
}

} // namespace

void SetBackColor(QWidget* widget, const QColor& color)
{
    // A text box paints its inside with Base; forms and labels with Window,
    // which their text boxes do not take from them.
    QPalette palette = widget->palette();
    palette.setColor(qobject_cast<QLineEdit*>(widget) ? QPalette::Base : QPalette::Window, color);
    widget->setPalette(palette);
    // Without auto fill, a plain widget would not paint its Window colour at all.
    widget->setAutoFillBackground(true);
}

void SetForeColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // WindowText colours labels and frames; Text colours what a text box shows.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void PaintTeal(QWidget* form)
{
    SetBackColor(form, kTeal);
}

void JoinClock(RelojInactividad& clock, QWidget* form)
{
    clock.setForma(form);
    clock.setEnabled(true);
    // The interval is set last, so the timer starts once and with the station's interval; the
    // example is worked in RelojInactividad::apply.
    clock.setIntervalo(kalvo.MnIntervaloInactividad);
}

void PlaceButtonRow(const QList<QPushButton*>& buttons, int centre, int top, int gap)
{
    QList<QPushButton*> shown;
    int rowWidth = 0;
    for (QPushButton* button : buttons) {
        if (button->isHidden())
            continue;
        // The row width is summed in twips, with a gap only between shown buttons. Three buttons
        // 1900 twips wide with a gap of 200 make 6100, so with a centre of 5400 the first left is
        // 2350.
        rowWidth += (shown.isEmpty() ? 0 : gap) + twips::fromPixels(button->width());
        shown << button;
    }
    double left = std::round(centre - rowWidth / 2.0);
    for (QPushButton* button : shown) {
        // Positions add up in twips and are turned into pixels one button at a time.
        button->move(twips::toPixels(left), twips::toPixels(top));
        left += twips::fromPixels(button->width()) + gap;
    }
}

void PlaceAtFoot(QWidget* bar, const QWidget* form, int margin)
{
    // Both sizes are in pixels; only `margin` is in twips.
    bar->move((form->width() - bar->width()) / 2, form->height() - bar->height() - twips::toPixels(margin));
}

void MakeFlatButton(QPushButton* button, const QColor& color)
{
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; }"
                                         "QPushButton:pressed { background-color: %2; }")
                              .arg(color.name(), color.darker(130).name()));
    button->setProperty(kFlatColor, color);
}

QColor FlatButtonColor(const QPushButton* button)
{
    // A button MakeFlatButton never touched has no such property, and the empty variant gives an
    // invalid QColor.
    return button->property(kFlatColor).value<QColor>();
}

QFont StationFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void FitFontToText(QPushButton* button)
{
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // The room is the button's rectangle less the style's margin at the sides and the frame width
    // at the top and bottom.
    const QRect room = button->rect().adjusted(margin, frame, -margin, -frame);
    // The picture counts only when the button has an icon; its width and the spacing go beside the
    // caption, and the taller of the two sets the height.
    const QSize picture = button->icon().isNull() ? QSize() : button->iconSize();
    fitFont(button, [&](const QFontMetrics& metrics) {
        // Mnemonic handling keeps an "&" from being measured as a character.
        QSize caption = metrics.size(Qt::TextShowMnemonic, button->text());
        if (picture.isValid())
            caption = QSize(caption.width() + kIconSpacing + picture.width(),
                            std::max(caption.height(), picture.height()));
        return caption.width() <= room.width() && caption.height() <= room.height();
    });
}

void FitFontToText(QLabel* label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // With word wrap on, the text wraps to the room's width, so the height is what decides the
    // fit.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    fitFont(label, [&](const QFontMetrics& metrics) {
        const QSize text = metrics.boundingRect(room, flags, label->text()).size();
        return text.width() <= room.width() && text.height() <= room.height();
    });
}

QFont DesignFont(const QWidget* control)
{
    const QVariant fitted = control->property(kFittedFont);
    // If the control's font is no longer the fitted one, the program changed it, and that font
    // becomes the new starting point.
    const bool fittedStill = fitted.isValid() && fitted.value<QFont>() == control->font();
    return fittedStill ? control->property(kDesignFont).value<QFont>() : control->font();
}
