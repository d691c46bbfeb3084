#pragma once

#include <QPointer>
#include <QWidget>

class RelojInactividad;

// The inactivity clock's watcher of one control. It keeps the control only
// when it is a grid, a button, a label, a text box or an image, and handles
// none of its events.
class AuxReloj {
public:
    enum class Kind { None, Grid, Button, Label, TextBox, Image };

    void setTimer(RelojInactividad* clock) { clock_ = clock; }
    void setControl(QWidget* control);

    RelojInactividad* timer() const { return clock_; }
    Kind kind() const { return kind_; }
    QWidget* control() const { return control_; }  // null for the kinds it does not keep

private:
    RelojInactividad* clock_ = nullptr;
    Kind kind_ = Kind::None;
    QPointer<QWidget> control_;
};
