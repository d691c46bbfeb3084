#include "ModalAnswer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace {

struct PendingAnswer {
    std::function<bool(const QWidget*)> isFor;
    std::function<void(QWidget*)> action;
    QElapsedTimer waiting;
};

std::deque<PendingAnswer>& queue()
{
    static std::deque<PendingAnswer> answers;
    return answers;
}

QPointer<QWidget>& lastAnswered()
{
    static QPointer<QWidget> widget;
    return widget;
}

constexpr int kPollMs = 5;
constexpr int kGiveUpMs = 5000;

void poll()
{
    auto& answers = queue();
    if (answers.empty())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog answered before counts as new again once it has been hidden.
    if (lastAnswered() && (!lastAnswered()->isVisible() || lastAnswered() != modal))
        lastAnswered() = nullptr;
    if (modal && modal->isVisible() && modal != lastAnswered().data() && answers.front().isFor(modal)) {
        PendingAnswer answer = std::move(answers.front());
        answers.pop_front();
        lastAnswered() = modal;
        // The next answers keep being given while the action runs: it may open the dialogs they are for.
        if (!answers.empty())
            QTimer::singleShot(kPollMs, qApp, poll);
        answer.action(modal);
        return;
    }
    if (answers.front().waiting.elapsed() > kGiveUpMs) {
        answers.pop_front();
        ADD_FAILURE() << "no modal dialog appeared for a scheduled answer";
    }
    if (!answers.empty())
        QTimer::singleShot(kPollMs, qApp, poll);
}

QString plainCaption(const QAbstractButton* button)
{
    return button->text().remove('&');
}

int& modalsHandledElsewhere()
{
    static int scopes = 0;
    return scopes;
}

QString nameOf(const QWidget* shown)
{
    QString text = shown->windowTitle();
    if (auto* box = qobject_cast<const QMessageBox*>(shown))
        text = box->text();
    return QString::fromLatin1(shown->metaObject()->className()) + " \"" + shown->objectName() + "\": " + text;
}

void failAndClose(QWidget* shown, const char* when)
{
    ADD_FAILURE() << "a modal " << nameOf(shown).toStdString() << " appeared with no answer for it" << when;
    shown->close();
    if (auto* dialog = qobject_cast<QDialog*>(shown); dialog && dialog->isVisible())
        dialog->reject();
}

// A modal window shown while no answer waits. One with a button waits for a
// person: once the code runs it (its own event loop has started) the test
// fails at once, naming it, and the window is closed so the test goes on. One
// without buttons is a wait box that may close itself: it fails only when it
// is still up a few seconds later.
class UnansweredModalWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()
            && widget->windowModality() != Qt::NonModal && queue().empty() && modalsHandledElsewhere() == 0) {
            const int show = ++shows_;
            widget->setProperty(kShowProperty, show);
            QPointer<QWidget> shown = widget;
            auto stillUnanswered = [shown, show] {
                return shown && shown->isVisible() && shown->property(kShowProperty).toInt() == show
                    && queue().empty() && modalsHandledElsewhere() == 0 && lastAnswered() != shown.data();
            };
            if (!widget->findChildren<QAbstractButton*>().isEmpty()) {
                // Shown by the test itself (no loop of its own yet) is the test's to close.
                const int level = QThread::currentThread()->loopLevel();
                QTimer::singleShot(0, qApp, [shown, level, stillUnanswered] {
                    if (stillUnanswered() && QThread::currentThread()->loopLevel() > level
                        && QApplication::activeModalWidget() == shown.data())
                        failAndClose(shown.data(), "");
                });
            }
            QTimer::singleShot(kGiveUpMs, qApp, [shown, stillUnanswered] {
                if (stillUnanswered())
                    failAndClose(shown.data(), " for seconds");
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr char kShowProperty[] = "testkitModalShow";
    int shows_ = 0;
};

} // namespace

void failOnUnansweredModals()
{
    qApp->installEventFilter(new UnansweredModalWatcher(qApp));
}

void pressButton(QWidget* parent, const QString& button)
{
    for (QAbstractButton* candidate : parent->findChildren<QAbstractButton*>()) {
        if (candidate->isVisible() && (plainCaption(candidate) == button || candidate->objectName() == button)) {
            candidate->click();
            return;
        }
    }
    ADD_FAILURE() << "no visible button '" << button.toStdString() << "' in "
                  << parent->metaObject()->className();
}

void answerNextModal(std::function<bool(const QWidget*)> isFor, std::function<void(QWidget*)> action)
{
    PendingAnswer answer{std::move(isFor), std::move(action), {}};
    answer.waiting.start();
    const bool idle = queue().empty();
    if (idle && lastAnswered() && !lastAnswered()->isVisible())
        lastAnswered() = nullptr;
    queue().push_back(std::move(answer));
    if (idle)
        QTimer::singleShot(kPollMs, qApp, poll);
}

void answerNextModal(std::function<void(QWidget*)> action)
{
    answerNextModal([](const QWidget*) { return true; }, std::move(action));
}

void answerNextModal(const QString& button)
{
    answerNextModal([button](QWidget* dialog) { pressButton(dialog, button); });
}

int pendingModalAnswers()
{
    return static_cast<int>(queue().size());
}

ModalsHandledByTest::ModalsHandledByTest()
{
    ++modalsHandledElsewhere();
}

ModalsHandledByTest::~ModalsHandledByTest()
{
    --modalsHandledElsewhere();
}

int discardModalAnswers()
{
    const int discarded = pendingModalAnswers();
    queue().clear();
    return discarded;
}
