/*
 * Implements the form life described in Form.h. Unload asks the form with a QueryUnloadEvent, then
 * marks it unloaded, sends an UnloadEvent, hides it and schedules its deletion. Key preview is a
 * filter object, parented to the form and installed on the whole application, that passes focused
 * keys to the form as PreviewKeyEvents. Per-widget state (unloaded, shared, control index, Tag) is
 * kept in dynamic properties, so any QWidget can carry it without subclassing.
 */
#include "core/Form.h"

#include <QApplication>
#include <QScreen>

namespace {

// Dynamic property names. kUnloaded is set only once an unload has gone ahead, so IsLoaded turns
// false before the deferred deletion happens.
constexpr char kUnloaded[] = "kalvoUnloaded";
constexpr char kShared[] = "kalvoShared";
constexpr char kIndex[] = "Index";
constexpr char kTag[] = "Tag";
// The filter's object name; keyPreviewFilter finds the filter by this name among the form's
// children.
constexpr char kKeyPreviewName[] = "qt_keyPreview";

QEvent::Type newEventType()
{
    // registerEventType hands out a new id on every call, so each eventType() below keeps its own
    // id in a function-local static.
    return static_cast<QEvent::Type>(QEvent::registerEventType());
}

// Shows the keys typed into a form's controls to the form first.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(QWidget* form) : QObject(form), form_(form)
    {
        setObjectName(kKeyPreviewName);
        // Installing on the application rather than on each control also covers controls created
        // later. Being the form's child, the filter goes when the form or SetKeyPreview(false)
        // deletes it.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key goes first to the focus widget, then up to its parents: look at it once.
        if (event->type() != QEvent::KeyPress || watched == form_ || watched != QApplication::focusWidget())
            return false;
        // Keys typed into focus widgets of other windows pass through untouched.
        if (static_cast<QWidget*>(watched)->window() != form_)
            return false;
        PreviewKeyEvent preview(static_cast<QKeyEvent*>(event));
        QCoreApplication::sendEvent(form_, &preview);
        // When the form's onKeyPreview accepted the preview, returning true keeps the key from the
        // control.
        return preview.isAccepted();
    }

private:
    QWidget* form_;
};

} // namespace

QEvent::Type QueryUnloadEvent::eventType()
{
    // Registered on first call and reused after, so sender and receiver compare the same id.
    static const QEvent::Type type = newEventType();
    return type;
}

QEvent::Type UnloadEvent::eventType()
{
    static const QEvent::Type type = newEventType();
    return type;
}

QEvent::Type PreviewKeyEvent::eventType()
{
    static const QEvent::Type type = newEventType();
    return type;
}

bool Unload(QWidget* form)
{
    return Unload(form, UnloadMode::Code);
}

bool Unload(QWidget* form, UnloadMode mode)
{
    // A null or already unloaded form counts as unloaded, so a second Unload returns true without
    // sending any event.
    if (!form || !IsLoaded(form))
        return true;
    QueryUnloadEvent query(mode);
    QCoreApplication::sendEvent(form, &query);
    // The form's handler sets acceptance from onQueryUnload; a refusal leaves the form loaded and
    // untouched.
    if (!query.isAccepted())
        return false;
    // Marked before the UnloadEvent, so onUnload and watchers already see IsLoaded false, and an
    // Unload called from inside onUnload returns true at once.
    form->setProperty(kUnloaded, true);
    UnloadEvent unload;
    QCoreApplication::sendEvent(form, &unload);
    form->hide();
    form->deleteLater();
    return true;
}

bool IsLoaded(const QWidget* form)
{
    return form && !form->property(kUnloaded).toBool();
}

static QObject* keyPreviewFilter(const QWidget* form)
{
    // Direct children only, so a filter belonging to a child form is not taken for this form's.
    return form->findChild<QObject*>(kKeyPreviewName, Qt::FindDirectChildrenOnly);
}

void SetKeyPreview(QWidget* form, bool on)
{
    QObject* filter = keyPreviewFilter(form);
    // Turning on twice keeps a single filter; turning off deletes it, or does nothing when none
    // exists.
    if (on && !filter)
        new KeyPreviewFilter(form);
    else if (!on)
        delete filter;
}

bool KeyPreview(const QWidget* form)
{
    return keyPreviewFilter(form) != nullptr;
}

void CentreOverOpener(QWidget* dialog)
{
    const QWidget* opener = QApplication::activeWindow();
    QRect area;
    // When the dialog is itself the active window, it is centred on its screen instead.
    if (opener && opener != dialog)
        area = opener->frameGeometry();
    else if (dialog->screen())
        area = dialog->screen()->availableGeometry();
    else
        return;
    // Example: an opener frame at (0,0) sized 800×600 has centre (399,299); a 200×100 dialog has
    // rect centre (99,49), so it moves to (300,250).
    dialog->move(area.center() - dialog->rect().center());
}

RegresoDeActivacion::~RegresoDeActivacion()
{
    // The QPointer is null when the window was deleted. No activation happens for a hidden,
    // unloaded or already active window.
    if (ventana_ && ventana_->isVisible() && IsLoaded(ventana_) && QApplication::activeWindow() != ventana_)
        ventana_->activateWindow();
}

void SetControlIndex(QWidget* control, const QString& name, int index)
{
    control->setObjectName(name);
    control->setProperty(kIndex, index);
}

int ControlIndex(const QWidget* control)
{
    const QVariant index = control->property(kIndex);
    // A control never given an index has no such property and gets -1.
    return index.isValid() ? index.toInt() : -1;
}

void SetTag(QWidget* control, const QString& tag)
{
    control->setProperty(kTag, tag);
}

QString Tag(const QWidget* control)
{
    return control->property(kTag).toString();
}

namespace forms {

void markShared(QWidget* form)
{
    // The mark is never removed, so isShared stays true after the form unloads.
    form->setProperty(kShared, true);
}

bool isShared(const QWidget* form)
{
    return form->property(kShared).toBool();
}

} // namespace forms
