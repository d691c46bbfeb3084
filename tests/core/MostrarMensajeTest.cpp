#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QShowEvent>
#include <QTest>

#include "ModalAnswer.h"
#include "Shots.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/frmMsg.h"
#include "platform/Twips.h"

namespace {

QStringList shownButtons(const frmMsg& dialog)
{
    QStringList captions;
    for (const QPushButton* button : dialog.cmdBotones)
        if (button->isVisible())
            captions << button->text();
    return captions;
}

// Left edge of the first shown button and right edge of the last.
std::pair<int, int> rowEdges(const frmMsg& dialog)
{
    int left = INT_MAX;
    int right = 0;
    for (const QPushButton* button : dialog.cmdBotones) {
        if (!button->isVisible())
            continue;
        left = std::min(left, button->x());
        right = std::max(right, button->geometry().right() + 1);
    }
    return {left, right};
}

} // namespace

TEST(MostrarMensaje, StyleChoosesTheButtonsAndThePressedOneGivesTheAnswer)
{
    const struct {
        qint32 style;
        QStringList shown;
        QString press;
        quint8 answer;
    } cases[] = {
        {0, {"Aceptar"}, "Aceptar", 1},  {1, {"Aceptar"}, "Aceptar", 1},  {16, {"Aceptar"}, "Aceptar", 1},
        {32, {"Aceptar"}, "Aceptar", 1}, {48, {"Aceptar"}, "Aceptar", 1}, {64, {"Aceptar"}, "Aceptar", 1},
        {3, {"Si", "No"}, "Si", 6},      {4, {"Si", "No"}, "No", 7},      {36, {"Si", "No"}, "Si", 6},
        {4 + 48, {"Si", "No"}, "No", 7}, {0, {"Aceptar"}, "Aceptar", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        kalvo.MnRespuestaMsg = 0;
        QStringList shown;
        std::pair<int, int> edges;
        int width = 0;
        answerNextModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<frmMsg*>(widget);
            ASSERT_NE(dialog, nullptr);
            shown = shownButtons(*dialog);
            edges = rowEdges(*dialog);
            width = dialog->width();
            pressButton(dialog, c.press);
        });
        EXPECT_EQ(MostrarMensaje("Mesa en uso por JUAN PEREZ", c.style), c.answer);
        EXPECT_EQ(kalvo.MnRespuestaMsg, c.answer);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(width, twips::toPixels(6432));
        EXPECT_NEAR(edges.first + edges.second, width, 2) << "the button row is centred";
    }
}

TEST(MostrarMensaje, ClosedWithoutAButtonAnswersWhatThePreviousMessageLeft)
{
    kalvo.MnRespuestaMsg = 7;
    answerNextModal([](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);  // no cancel button: Esc does nothing
        QTest::keyClick(dialog, Qt::Key_Return);  // nor does Enter
        ASSERT_TRUE(dialog->isVisible());
        dialog->close();
    });
    EXPECT_EQ(MostrarMensaje("Aviso", 0), 7);

    answerNextModal("No");
    EXPECT_EQ(MostrarMensaje("Desea Abrir nueva mesa ?", 4), 7);
    answerNextModal("Aceptar");
    EXPECT_EQ(MostrarMensaje("La Mesa ya fue cerrada!", 0), 1);
    EXPECT_EQ(kalvo.MnRespuestaMsg, 1);
}

TEST(MostrarMensaje, HeightFollowsTheWrappedTextAndWidthStays)
{
    struct Look {
        int width = 0;
        int height = 0;
        int textBottom = 0;
        int buttonTop = 0;
        int buttonBottom = 0;
    };
    auto look = [](const QString& text, const QString& shot) {
        Look seen;
        answerNextModal([&seen, shot](QWidget* widget) {
            auto* dialog = qobject_cast<frmMsg*>(widget);
            saveShot(dialog, shot);
            seen.width = dialog->width();
            seen.height = dialog->height();
            seen.textBottom = dialog->sslabel->geometry().bottom() + 1;
            seen.buttonTop = dialog->cmdBotones[5]->y();
            seen.buttonBottom = dialog->cmdBotones[5]->geometry().bottom() + 1;
            pressButton(dialog, "Si");
        });
        MostrarMensaje(text, 4);
        return seen;
    };
    const Look shortText = look("Desea Abrir nueva mesa ?", "frmMsg-short");
    const Look longText = look(QString("El valor no puede ser mayor al valor original. ").repeated(8), "frmMsg-long");

    EXPECT_EQ(shortText.width, longText.width);
    EXPECT_GT(longText.height, shortText.height + 100);
    for (const Look& seen : {shortText, longText}) {
        EXPECT_EQ(seen.buttonTop - seen.textBottom, twips::toPixels(300));
        EXPECT_NEAR(seen.height - seen.buttonBottom, twips::toPixels(480), 1);
    }
}

TEST(MostrarMensaje, ASecondActivationKeepsTheSameButtons)
{
    QStringList again;
    answerNextModal([&again](QWidget* widget) {
        auto* dialog = qobject_cast<frmMsg*>(widget);
        QShowEvent activation;
        QApplication::sendEvent(dialog, &activation);
        again = shownButtons(*dialog);
        pressButton(dialog, "No");
    });
    EXPECT_EQ(MostrarMensaje("¿Cerrar la mesa?", 4), 7);
    EXPECT_EQ(again, (QStringList{"Si", "No"}));
}
