/*
 * Tests Sleep, a waiting box that sends the command given to Comand to a terminal and hides once
 * the reply arrives. TerminalDePrueba listens in the terminal's place, records what it received in
 * recibido and answers either at once with respuesta or later with mandar. The box animates lblMsg
 * through Timer1_Timer and sends on Timer2; the tests check the CR LF ending, that nothing is
 * resent while a reply is awaited, that the socket ends closed, and the dot cycle.
 */
#include "Dialogos.h"
#include "Shots.h"
#include "TerminalDePrueba.h"

#include "core/Sleep.h"

#include <QTimer>

#include <functional>

class CajaEspera : public Dialogos {};

TEST_F(CajaEspera, SendsItsCommandWithCrLfAndHidesWithTheReply)
{
    TerminalDePrueba terminal;
    ASSERT_TRUE(terminal.escucharEnPuertoDeTerminal());
    // Set before exec, so the terminal answers as soon as the command arrives.
    terminal.respuesta = "1listo|\r";
    auto* caja = new Sleep;
    caja->Comand(terminal.direccion(), "REINICIAR");
    caja->setText("Enviando");
    EXPECT_EQ(caja->lblMsg->text(), "Enviando");
    // exec returns only once the reply is in.
    caja->exec();
    EXPECT_FALSE(caja->isVisible());
    EXPECT_EQ(terminal.recibido, "REINICIAR\r\n");
    EXPECT_EQ(caja->getRespuesta(), "1listo|\r");
    EXPECT_EQ(caja->connRemo->tcpclient->State(), SocketTcp::kClosed);
    Unload(caja);
    EXPECT_FALSE(caja->Timer2.isActive()) << "an unloaded box sends nothing more";
}

TEST_F(CajaEspera, OneCommandIsSentWhileItsReplyIsAwaited)
{
    TerminalDePrueba terminal;
    ASSERT_TRUE(terminal.escucharEnPuertoDeTerminal());
    auto* caja = new Sleep;
    caja->Comand(terminal.direccion(), "REINICIAR");
    // The reply comes after several of the box's 200 ms ticks; meanwhile the box sends nothing more.
    bool enviaMientras = true;
    // Reschedules itself every 100 ms until the command has arrived, then records whether Timer2
    // was still running just before the reply is sent.
    std::function<void()> contestar = [&] {
        if (terminal.recibido.isEmpty()) {
            QTimer::singleShot(100, &terminal.servidor(), contestar);  // the command is still on its way
            return;
        }
        enviaMientras = caja->Timer2.isActive();
        terminal.mandar("1listo|\r");
    };
    // 900 ms spans several 200 ms ticks, long enough for any resend to show.
    QTimer::singleShot(900, &terminal.servidor(), contestar);
    caja->exec();
    EXPECT_FALSE(enviaMientras);
    EXPECT_EQ(terminal.recibido, "REINICIAR\r\n");
    EXPECT_EQ(caja->getRespuesta(), "1listo|\r");
    Unload(caja);
}

TEST_F(CajaEspera, DotsRunFiveStepsThenTheMessageComesBack)
{
    auto* caja = new Sleep;
    EXPECT_EQ(caja->lblMsg->text(), "Espere por favor");
    // Without a message the label gains one dot per tick up to five, goes empty on the sixth tick
    // and shows " ." on the seventh.
    const QStringList sinMensaje = {"Espere por favor .", "Espere por favor . .", "Espere por favor . . .",
                                    "Espere por favor . . . .", "Espere por favor . . . . .", "", " ."};
    for (const QString& esperado : sinMensaje) {
        caja->Timer1_Timer();
        EXPECT_EQ(caja->lblMsg->text(), esperado);
    }
    caja->setText("Enviando");
    // After setText the cycle restarts from the new text: four dots, then the message alone, then
    // one dot again.
    const QStringList conMensaje = {"Enviando .", "Enviando . .", "Enviando . . .", "Enviando . . . .", "Enviando", "Enviando ."};
    for (const QString& esperado : conMensaje) {
        caja->Timer1_Timer();
        EXPECT_EQ(caja->lblMsg->text(), esperado);
    }
    saveShot(caja, "Sleep");
    Unload(caja);
}
