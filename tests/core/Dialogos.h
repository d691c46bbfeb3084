#pragma once

// Driving the station's dialogs in tests: a fresh environment per test, a
// modal show answered by an action, and the day's log read back.

#include <gtest/gtest.h>

#include "EstadoGlobal.h"
#include "ModalAnswer.h"
#include "TempEnvironment.h"
#include "core/Kalvo_Term_Globales.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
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

    // The texts of the day's log lines, without their date and time.
    static QStringList bitacora()
    {
        QFile file(Paths::fromRoot("\\tesqa\\KalvoVidUru" + QDate::currentDate().toString("ddMMyyyy") + ".log"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QString& line : QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts))
            lines << line.mid(20);  // "dd/MM/yyyy HH:mm:ss "
        return lines;
    }

private:
    std::unique_ptr<TempEnvironment> environment_;
};
