#pragma once

// The life of a screen, as every form of the station lives it:
//
//   Load        the constructor: a form's load steps run there, once per load.
//   Activate    onActivate(), at every show of the form (showEvent); dialogs are
//               first centred over the window that opens them.
//   Deactivate  onDeactivate(), when the form's window stops being the active one.
//               A form that asks for it (setActivateOnReturn) is activated
//               again when its window, still shown, becomes the active one
//               after that: back in front from a window over it.
//   QueryUnload onQueryUnload(mode): false refuses the unload and the form stays.
//   Unload      onUnload(); the form then hides and is deleted when control
//               returns to the event loop, so a caller that unloads a dialog can
//               still read its results in the same handler.
//
// A form is unloaded by Unload(form) from code, or through its window's close
// box (QWidget::close). Esc presses the form's cancel button when it has one
// and does nothing else. Enter presses the button that has the focus, else
// the form's default button when it has one. With key preview on (SetKeyPreview), every key typed
// into one of its controls reaches onKeyPreview() first; returning true keeps
// the key from the control.
//
// forms::get<F>() is the form's one shared instance, loaded on first use: a
// caller that does not unload it leaves it loaded, with its last settings, for
// the next caller.

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <type_traits>

enum class UnloadMode { CloseBox, Code };

// Asks a form whether it may unload; ignoring the event refuses.
class QueryUnloadEvent : public QEvent {
public:
    explicit QueryUnloadEvent(UnloadMode mode) : QEvent(eventType()), mode_(mode) { setAccepted(true); }
    UnloadMode mode() const { return mode_; }
    static QEvent::Type eventType();

private:
    UnloadMode mode_;
};

// Tells a form (and whoever watches it) that it is unloading.
class UnloadEvent : public QEvent {
public:
    UnloadEvent() : QEvent(eventType()) {}
    static QEvent::Type eventType();
};

// A key typed into one of the form's controls, shown to the form first.
class PreviewKeyEvent : public QEvent {
public:
    explicit PreviewKeyEvent(QKeyEvent* key) : QEvent(eventType()), key_(key) { setAccepted(false); }
    QKeyEvent* key() const { return key_; }
    static QEvent::Type eventType();

private:
    QKeyEvent* key_;
};

// Unloads a form from code; false when the form refused. An unloaded form stays unloaded.
bool Unload(QWidget* form);
bool Unload(QWidget* form, UnloadMode mode);
bool IsLoaded(const QWidget* form);

void SetKeyPreview(QWidget* form, bool on);
bool KeyPreview(const QWidget* form);

// Places a dialog centred over the active window, or over its screen when there is none.
void CentreOverOpener(QWidget* dialog);

// Keeps the window that is active when it is made, and makes it the active
// one again when it goes, if it is still shown: a modal box or dialog that
// closes gives the keyboard back to the screen under it, also where no
// window manager does (a keyboard-wedge reader types into that screen).
class RegresoDeActivacion {
public:
    RegresoDeActivacion() : ventana_(QApplication::activeWindow()) {}
    ~RegresoDeActivacion();
    RegresoDeActivacion(const RegresoDeActivacion&) = delete;
    RegresoDeActivacion& operator=(const RegresoDeActivacion&) = delete;

private:
    QPointer<QWidget> ventana_;
};

// Controls of one array share their name and carry their index.
void SetControlIndex(QWidget* control, const QString& name, int index);
int ControlIndex(const QWidget* control);  // -1 for a control outside any array

// A control's Tag: a text its screen keeps with it, empty until set.
void SetTag(QWidget* control, const QString& tag);
QString Tag(const QWidget* control);

template <class Base>
class Form : public Base {
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {}) : Base(parent, flags) {}

protected:
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual bool onQueryUnload(UnloadMode) { return true; }
    virtual void onUnload() {}
    virtual bool onKeyPreview(QKeyEvent*) { return false; }

    void setActivateOnReturn(bool on) { activateOnReturn_ = on; }
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }
    void setDefaultButton(QPushButton* button) { defaultButton_ = button; }

    // The keyboards' and keypads' answer to an unload (their onQueryUnload):
    // the close box presses the cancel button instead and is refused. With
    // `activo` (bActivo), an unload from code while it is set is refused the
    // same way and clears it; any other unload from code goes ahead.
    bool cancelInsteadOfUnload(UnloadMode mode, bool* activo = nullptr)
    {
        if (mode == UnloadMode::Code && !(activo && *activo))
            return true;
        if (cancelButton_)
            cancelButton_->click();
        if (mode == UnloadMode::Code)
            *activo = false;
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QueryUnloadEvent::eventType()) {
            event->setAccepted(onQueryUnload(static_cast<QueryUnloadEvent*>(event)->mode()));
            return true;
        }
        if (event->type() == UnloadEvent::eventType()) {
            onUnload();
            return true;
        }
        if (event->type() == PreviewKeyEvent::eventType()) {
            event->setAccepted(onKeyPreview(static_cast<PreviewKeyEvent*>(event)->key()));
            return true;
        }
        if (event->type() == QEvent::WindowDeactivate) {
            deactivatedWhileShown_ = activateOnReturn_ && this->isVisible();
            onDeactivate();
        }
        if (event->type() == QEvent::WindowActivate && deactivatedWhileShown_ && this->isVisible()) {
            deactivatedWhileShown_ = false;
            onActivate();
        }
        return Base::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        Base::showEvent(event);
        if (event->spontaneous())
            return;
        if constexpr (std::is_base_of_v<QDialog, Base>)
            CentreOverOpener(this);
        deactivatedWhileShown_ = false;
        onActivate();
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();  // Unload hides the form itself when it goes
        Unload(this, UnloadMode::CloseBox);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled())
                cancelButton_->click();
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && defaultButton_ && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            auto* enfocado = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QPushButton* button = enfocado && enfocado->window() == this ? enfocado : defaultButton_.data();
            if (button->isVisible() && button->isEnabled())
                button->click();
            return;
        }
        Base::keyPressEvent(event);
    }

private:
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> defaultButton_;
    bool activateOnReturn_ = false;
    bool deactivatedWhileShown_ = false;
};

namespace forms {

template <class F>
QPointer<F>& instanceSlot()
{
    static QPointer<F> form;
    return form;
}

// Marks a form as the shared instance of its class.
void markShared(QWidget* form);
// Whether the form is the shared instance of its class (loaded or not).
bool isShared(const QWidget* form);

// The form's shared instance, loaded now when it is not loaded.
template <class F>
F& get()
{
    QPointer<F>& form = instanceSlot<F>();
    if (!form || !IsLoaded(form)) {
        form = new F;
        markShared(form);
    }
    return *form;
}

// The shared instance when it is loaded, else null.
template <class F>
F* loaded()
{
    QPointer<F>& form = instanceSlot<F>();
    return form && IsLoaded(form) ? form.data() : nullptr;
}

// Unloads the shared instance from code; false when it refused.
template <class F>
bool unload()
{
    F* form = loaded<F>();
    return !form || Unload(form);
}

} // namespace forms
