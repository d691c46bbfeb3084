#include "ModalAnswer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace {

struct PendingAnswer {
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
    if (modal && modal->isVisible() && modal != lastAnswered().data()) {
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

// A modal window shown while no answer waits and still up a few seconds
// later (one that the code closes itself is no fault): the test fails and the
// window is closed, so the test goes on instead of waiting for a click forever.
class UnansweredModalWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()
            && widget->windowModality() != Qt::NonModal && queue().empty()) {
            const int show = ++shows_;
            widget->setProperty(kShowProperty, show);
            QPointer<QWidget> shown = widget;
            QTimer::singleShot(kGiveUpMs, qApp, [shown, show] {
                if (!shown || !shown->isVisible() || shown->property(kShowProperty).toInt() != show
                    || !queue().empty() || lastAnswered() == shown.data())
                    return;
                QString text = shown->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(shown.data()))
                    text = box->text();
                ADD_FAILURE() << "a modal " << shown->metaObject()->className() << " appeared with no answer for it: "
                              << text.toStdString();
                shown->close();
                if (auto* dialog = qobject_cast<QDialog*>(shown.data()); dialog && dialog->isVisible())
                    dialog->reject();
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

void answerNextModal(std::function<void(QWidget*)> action)
{
    PendingAnswer answer{std::move(action), {}};
    answer.waiting.start();
    const bool idle = queue().empty();
    if (idle && lastAnswered() && !lastAnswered()->isVisible())
        lastAnswered() = nullptr;
    queue().push_back(std::move(answer));
    if (idle)
        QTimer::singleShot(kPollMs, qApp, poll);
}

void answerNextModal(const QString& button)
{
    answerNextModal([button](QWidget* dialog) { pressButton(dialog, button); });
}

int pendingModalAnswers()
{
    return static_cast<int>(queue().size());
}

int discardModalAnswers()
{
    const int discarded = pendingModalAnswers();
    queue().clear();
    return discarded;
}
