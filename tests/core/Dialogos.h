#pragma once

// Driving the station's dialogs in tests: a fresh environment per test, a
// modal show answered by an action; the day's log is read back with DailyLog.h.

#include <gtest/gtest.h>

#include "DailyLog.h"
#include "EstadoGlobal.h"
#include "ModalAnswer.h"
#include "TempEnvironment.h"
#include "core/Kalvo_Term_Globales.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class Dialogos : public ::testing::Test {
protected:
    void SetUp() override
    {
        environment_ = std::make_unique<TempEnvironment>();
        ReiniciarEstadoGlobal();
    }

    void TearDown() override
    {
        EXPECT_EQ(pendingModalAnswers(), 0);
        ReiniciarEstadoGlobal();
    }

    // Shows `dialog` modally and runs `action` on it once it is up.
    template <class D>
    static void showModal(D& dialog, const std::function<void(D&)>& action)
    {
        answerNextModal([&dialog, action](QWidget*) { action(dialog); });
        dialog.exec();
    }

    // Presses the buttons named by caption or object name, in order.
    static void press(QWidget* dialog, const QStringList& buttons)
    {
        for (const QString& button : buttons)
            pressButton(dialog, button);
    }

    // Unloaded forms go once control is back in the event loop; tests have none.
    static void deleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    std::unique_ptr<TempEnvironment> environment_;
};
