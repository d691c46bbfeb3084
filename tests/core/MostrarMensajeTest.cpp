/*
 * Drives MostrarMensaje and its frmMsg dialog by answering each modal from a callback. The style
 * code chooses the buttons shown, and the pressed button is both returned and stored in
 * kalvo.MnRespuestaMsg. The dialog keeps a fixed width of 6432 twips with its button row centred,
 * and its height follows the wrapped text. shownButtons and rowEdges look only at the visible
 * entries of cmdBotones, so hidden buttons never affect the checks.
 */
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

// Captions of the visible buttons, in cmdBotones order.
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
    // Starting at INT_MAX and 0 lets the first visible button set both edges. With no visible
    // button the pair stays {INT_MAX, 0}.
    int left = INT_MAX;
    int right = 0;
    for (const QPushButton* button : dialog.cmdBotones) {
        if (!button->isVisible())
            continue;
        left = std::min(left, button->x());
        // geometry().right() is the last pixel inside the button, so +1 gives the edge just past
        // it, which matches x() on the left.
        right = std::max(right, button->geometry().right() + 1);
    }
    return {left, right};
}

} // namespace

// Only SiNo and SiNoCancelar show Si and No. AceptarCancelar and SiNoCancelar show no cancel
// button, and adding an icon value such as 32 or 48 does not change the buttons.
TEST(MostrarMensaje, StyleChoosesTheButtonsAndThePressedOneGivesTheAnswer)
{
    const struct {
        qint32 style;
        QStringList shown;
        QString press;
        quint8 answer;
    } cases[] = {
        // 32, 48 and 64 are the question, exclamation and information icons.
        {EstiloMsg::Aceptar, {"Aceptar"}, "Aceptar", RespuestaMsg::Aceptar},
        {EstiloMsg::AceptarCancelar, {"Aceptar"}, "Aceptar", RespuestaMsg::Aceptar},
        {EstiloMsg::Critico, {"Aceptar"}, "Aceptar", RespuestaMsg::Aceptar},
        {32, {"Aceptar"}, "Aceptar", RespuestaMsg::Aceptar},
        {48, {"Aceptar"}, "Aceptar", RespuestaMsg::Aceptar},
        {64, {"Aceptar"}, "Aceptar", RespuestaMsg::Aceptar},
        {EstiloMsg::SiNoCancelar, {"Si", "No"}, "Si", RespuestaMsg::Si},
        {EstiloMsg::SiNo, {"Si", "No"}, "No", RespuestaMsg::No},
        {EstiloMsg::SiNo + 32, {"Si", "No"}, "Si", RespuestaMsg::Si},
        {EstiloMsg::SiNo + 48, {"Si", "No"}, "No", RespuestaMsg::No},
        {EstiloMsg::Aceptar, {"Aceptar"}, "Aceptar", RespuestaMsg::Aceptar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        kalvo.MnRespuestaMsg = 0;  // no answer yet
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
        // A centred row has equal margins, so left edge plus right edge equals the dialog width,
        // within 2 pixels for rounding.
        EXPECT_NEAR(edges.first + edges.second, width, 2) << "the button row is centred";
    }
}

// Esc and Enter leave the dialog open. Closing it without a button returns whatever MnRespuestaMsg
// already held, here No, while the two later messages show that a pressed button overwrites it.
TEST(MostrarMensaje, ClosedWithoutAButtonAnswersWhatThePreviousMessageLeft)
{
    kalvo.MnRespuestaMsg = RespuestaMsg::No;
    answerNextModal([](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);  // no cancel button: Esc does nothing
        QTest::keyClick(dialog, Qt::Key_Return);  // nor does Enter
        ASSERT_TRUE(dialog->isVisible());
        dialog->close();
    });
    EXPECT_EQ(MostrarMensaje("Aviso", EstiloMsg::Aceptar), RespuestaMsg::No);

    answerNextModal("No");
    EXPECT_EQ(MostrarMensaje("Desea Abrir nueva mesa ?", EstiloMsg::SiNo), RespuestaMsg::No);
    answerNextModal("Aceptar");
    EXPECT_EQ(MostrarMensaje("La Mesa ya fue cerrada!", EstiloMsg::Aceptar), RespuestaMsg::Aceptar);
    EXPECT_EQ(kalvo.MnRespuestaMsg, RespuestaMsg::Aceptar);
}

// The wrapped text pushes the buttons down. The gap from text to buttons stays 300 twips and the
// bottom margin 480 twips, while the width never changes.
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
            // Buttons are indexed by their answer value minus one.
            const QPushButton* si = dialog->cmdBotones[RespuestaMsg::Si - 1];
            seen.buttonTop = si->y();
            seen.buttonBottom = si->geometry().bottom() + 1;
            pressButton(dialog, "Si");
        });
        MostrarMensaje(text, EstiloMsg::SiNo);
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

// Sending a second show event to the open dialog must not add, drop or reorder buttons.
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
    EXPECT_EQ(MostrarMensaje("¿Cerrar la mesa?", EstiloMsg::SiNo), RespuestaMsg::No);
    EXPECT_EQ(again, (QStringList{"Si", "No"}));
}
