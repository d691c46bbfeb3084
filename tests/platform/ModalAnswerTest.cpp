#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "ModalAnswer.h"

namespace {

// Well under the seconds a self-closing wait box is given.
constexpr qint64 kAtOnceMs = 2000;

void showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, "KALVO", text);
    box.setObjectName("cajaInesperada");
    box.addButton("Aceptar", QMessageBox::AcceptRole);
    box.exec();
}

// A yes-or-no question, as the code under test asks it.
void ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, "KALVO", text);
    box.setObjectName("pregunta");
    box.addButton("Si", QMessageBox::YesRole);
    box.addButton("No", QMessageBox::NoRole);
    box.exec();
}

} // namespace

TEST(UnansweredModal, AnUnexpectedMessageFailsTheTestAtOnceNamingItAndIsClosed)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_NONFATAL_FAILURE(showMessage("Mesa en uso por Ana"), "QMessageBox \"cajaInesperada\": Mesa en uso por Ana");
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(UnansweredModal, AnAnswerThatOpensAnotherDialogLeavesThatOneUnexpected)
{
    QElapsedTimer clock;
    clock.start();
    answerNextModal([](QWidget* first) {
        showMessage("segunda");
        pressButton(first, "Aceptar");
    });
    EXPECT_NONFATAL_FAILURE(showMessage("primera"), "segunda");
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_EQ(pendingModalAnswers(), 0);
}

TEST(UnansweredModal, ModalsThatNeedNoAnswerDoNotFail)
{
    // A wait box without buttons that closes itself.
    {
        QDialog wait;
        wait.setModal(true);
        QTimer::singleShot(100, &wait, &QDialog::accept);
        EXPECT_EQ(wait.exec(), QDialog::Accepted);
    }
    // A dialog the test shows itself and closes.
    {
        QDialog shown;
        shown.setModal(true);
        new QPushButton("Aceptar", &shown);
        shown.show();
        QApplication::processEvents();
        EXPECT_TRUE(shown.isVisible());
        shown.close();
    }
    // Messages the test answers with a watcher of its own.
    {
        ModalsHandledByTest handledHere;
        QTimer::singleShot(50, qApp, [] { pressButton(QApplication::activeModalWidget(), "Aceptar"); });
        showMessage("atendida");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// However the test answers its dialogs, a question it did not expect fails it
// once, with the question's text, before any answer gives up waiting; the
// question is closed and the code goes on.
TEST(UnansweredModal, AnUnexpectedQuestionFailsOnceWithItsTextWhileTheTestWaitsForAnother)
{
    const struct {
        const char* caso;
        std::function<void(const std::function<void()>&)> answering;  // runs the question, the test answering
        int pending;  // answers still waiting afterwards
    } cases[] = {
        {"an answer waits for another dialog",
         [](const std::function<void()>& question) {
             answerNextModal([](const QWidget* dialog) { return !qobject_cast<const QMessageBox*>(dialog); },
                             [](QWidget* dialog) { pressButton(dialog, "Aceptar"); });
             question();
         },
         1},
        {"an answer presses a button the question lacks",
         [](const std::function<void()>& question) {
             answerNextModal("Aceptar");
             question();
         },
         0},
        {"a watcher of the test's own presses a button the question lacks",
         [](const std::function<void()>& question) {
             ModalsHandledByTest handledHere;
             QTimer watcher;
             watcher.setInterval(5);
             QObject::connect(&watcher, &QTimer::timeout, [] {
                 if (QWidget* modal = QApplication::activeModalWidget())
                     pressButton(modal, "Aceptar");
             });
             watcher.start();
             question();
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        EXPECT_NONFATAL_FAILURE(c.answering([] { ask("¿Cerrar la mesa?"); }),
                                "QMessageBox \"pregunta\": ¿Cerrar la mesa?");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(discardModalAnswers(), c.pending) << "failed before the answer gave up waiting";
    }
}
