#include "core/ScreenFrame.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/RelojInactividad.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cmath>

namespace {

// The property where a flat button keeps its colour.
constexpr const char* kFlatColor = "flatColor";

} // namespace

void SetBackColor(QWidget* widget, const QColor& color)
{
    // A text box paints its inside with Base; forms and labels with Window,
    // which their text boxes do not take from them.
    QPalette palette = widget->palette();
    palette.setColor(qobject_cast<QLineEdit*>(widget) ? QPalette::Base : QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetForeColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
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
    clock.setIntervalo(kalvo.MnIntervaloInactividad);
}

void PlaceButtonRow(const QList<QPushButton*>& buttons, int centre, int top, int gap)
{
    QList<QPushButton*> shown;
    int rowWidth = 0;
    for (QPushButton* button : buttons) {
        if (button->isHidden())
            continue;
        rowWidth += (shown.isEmpty() ? 0 : gap) + twips::fromPixels(button->width());
        shown << button;
    }
    double left = std::round(centre - rowWidth / 2.0);
    for (QPushButton* button : shown) {
        button->move(twips::toPixels(left), twips::toPixels(top));
        left += twips::fromPixels(button->width()) + gap;
    }
}

void PlaceAtFoot(QWidget* bar, const QWidget* form, int margin)
{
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
    return button->property(kFlatColor).value<QColor>();
}

QFont StationFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
