#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
