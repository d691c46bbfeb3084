/*
 * Sorts a control by its Qt type so the inactivity clock's watcher keeps only the kinds it knows.
 */
#include "core/AuxReloj.h"

#include "platform/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

AuxReloj::Kind kindOf(const QWidget* control)
{
    if (qobject_cast<const Grid*>(control))
        return AuxReloj::Kind::Grid;
    // A checkable push button is a toggle, so it counts as None and is not kept.
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->isCheckable() ? AuxReloj::Kind::None : AuxReloj::Kind::Button;  // a toggle is a check box
    // A label showing a pixmap is an image; one without is a plain label.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull() ? AuxReloj::Kind::Label : AuxReloj::Kind::Image;
    if (qobject_cast<const QLineEdit*>(control))
        return AuxReloj::Kind::TextBox;
    return AuxReloj::Kind::None;
}

} // namespace

void AuxReloj::setControl(QWidget* control)
{
    kind_ = kindOf(control);
    // The QPointer turns null by itself if the kept control is destroyed.
    control_ = kind_ == Kind::None ? nullptr : control;
}
