#include "ModalAnswer.h"

#include <gtest/gtest.h>

#include "platform/Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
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

// Marks on each modal window shown: the how-manieth modal show it was, the
// event loop level it was shown at, and the show an answer was given to.
constexpr char kShowProperty[] = "testkitModalShow";
constexpr char kLoopProperty[] = "testkitModalLoop";
constexpr char kAnsweredProperty[] = "testkitModalAnswered";

int& modalsHandledElsewhere()
{
    static int scopes = 0;
    return scopes;
}

QString plainCaption(const QAbstractButton* button)
{
    return button->text().remove('&');
}

// What a window says: a message box's text, else its labels' and grids'
// texts (the station's message box shows its text in a grid), else its title.
QString textOf(const QWidget* shown)
{
    if (auto* box = qobject_cast<const QMessageBox*>(shown))
        return box->text();
    QStringList texts;
    for (const QLabel* label : shown->findChildren<QLabel*>())
        texts << label->text();
    for (const Grid* grid : shown->findChildren<Grid*>())
        for (int row = 1; row <= grid->maxRows(); ++row)
            for (int col = 1; col <= grid->maxCols(); ++col)
                texts << grid->text(col, row);
    texts.removeAll(QString());
    return texts.isEmpty() ? shown->windowTitle() : texts.join(" | ");
}

QString nameOf(const QWidget* shown)
{
    return QString::fromLatin1(shown->metaObject()->className()) + " \"" + shown->objectName() + "\": " + textOf(shown);
}

void closeModal(QWidget* shown)
{
    shown->close();
    if (auto* dialog = qobject_cast<QDialog*>(shown); dialog && dialog->isVisible())
        dialog->reject();
}

void failAndClose(QWidget* shown, const char* when)
{
    ADD_FAILURE() << "a modal " << nameOf(shown).toStdString() << " appeared with no answer for it" << when;
    closeModal(shown);
}

bool answeredThisShow(const QWidget* modal)
{
    const QVariant answered = modal->property(kAnsweredProperty);
    return answered.isValid() && answered == modal->property(kShowProperty);
}

// A modal window that the code under test runs (its own event loop has
// started), with a button for a person to press, that no answer took and no
// watcher of the test's own looks after.
bool waitsForAPerson(const QWidget* modal)
{
    return !modal->findChildren<QAbstractButton*>().isEmpty() && !answeredThisShow(modal)
        && QThread::currentThread()->loopLevel() > modal->property(kLoopProperty).toInt()
        && modalsHandledElsewhere() == 0;
}

void poll()
{
    auto& answers = queue();
    if (answers.empty())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog answered before counts as new again once it has been hidden.
    if (lastAnswered() && (!lastAnswered()->isVisible() || lastAnswered() != modal))
        lastAnswered() = nullptr;
    if (modal && modal->isVisible() && modal != lastAnswered().data()) {
        if (answers.front().isFor(modal)) {
            PendingAnswer answer = std::move(answers.front());
            answers.pop_front();
            lastAnswered() = modal;
            modal->setProperty(kAnsweredProperty, modal->property(kShowProperty));
            // The next answers keep being given while the action runs: it may open the dialogs they are for.
            if (!answers.empty())
                QTimer::singleShot(kPollMs, qApp, poll);
            answer.action(modal);
            return;
        }
        // Passed over when answered earlier and active again; otherwise no answer is for it.
        if (waitsForAPerson(modal))
            failAndClose(modal, " (the answer waiting is for another dialog)");
    }
    if (answers.front().waiting.elapsed() > kGiveUpMs) {
        answers.pop_front();
        ADD_FAILURE() << "no modal dialog appeared for a scheduled answer";
        // A wait box that never closed goes too: nothing else would close it.
        if (modal && modal->isVisible() && !answeredThisShow(modal) && modalsHandledElsewhere() == 0)
            failAndClose(modal, " for seconds");
    }
    if (!answers.empty())
        QTimer::singleShot(kPollMs, qApp, poll);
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
            && widget->windowModality() != Qt::NonModal) {
            const int show = ++shows_;
            widget->setProperty(kShowProperty, show);
            widget->setProperty(kLoopProperty, QThread::currentThread()->loopLevel());
            if (queue().empty() && modalsHandledElsewhere() == 0)
                watchUnanswered(widget, show);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void watchUnanswered(QWidget* widget, int show)
    {
        QPointer<QWidget> shown = widget;
        auto stillUnanswered = [shown, show] {
            return shown && shown->isVisible() && shown->property(kShowProperty).toInt() == show
                && queue().empty() && modalsHandledElsewhere() == 0 && lastAnswered() != shown.data();
        };
        if (!widget->findChildren<QAbstractButton*>().isEmpty()) {
            // Shown by the test itself (no loop of its own yet) is the test's to close.
            QTimer::singleShot(0, qApp, [shown, stillUnanswered] {
                if (stillUnanswered() && QApplication::activeModalWidget() == shown.data()
                    && waitsForAPerson(shown.data()))
                    failAndClose(shown.data(), "");
            });
        }
        QTimer::singleShot(kGiveUpMs, qApp, [shown, stillUnanswered] {
            if (stillUnanswered())
                failAndClose(shown.data(), " for seconds");
        });
    }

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
    ADD_FAILURE() << "no visible button '" << button.toStdString() << "' in " << nameOf(parent).toStdString();
    // A modal window left up would hold the test until its time runs out.
    if (parent->isWindow() && parent->isVisible() && parent->windowModality() != Qt::NonModal)
        closeModal(parent);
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
