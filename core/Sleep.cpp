/*
 * Builds the dark-red wait box and starts both timers in the constructor. Timer1 adds " ." to the
 * message and restores the plain message after five dots. Timer2 sends the stored command through
 * connRemo and keeps the reply. It then hides the box, which ends exec(), and rearms only while
 * the box is loaded. Comand and setText only store what the ticks use, and onUnload stops both
 * timers.
 */
#include "core/Sleep.h"

#include "core/ScreenFrame.h"
#include "platform/Twips.h"

namespace {

const QColor kRojoOscuro(128, 0, 0);
constexpr int kPuntosPorVuelta = 5;

} // namespace

Sleep::Sleep(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::FramelessWindowHint),
      fraMsg(new QFrame(this)),
      lblMsg(new QLabel("Espere por favor", fraMsg)),
      connRemo(new ctlComCliente(fraMsg))
{
    setObjectName("Sleep");
    setModal(true);
    // 5676 by 1920 twips, turned into pixels.
    resize(twips::toPixels(5676), twips::toPixels(1920));
    SetBackColor(this, kRojoOscuro);

    fraMsg->setObjectName("fraMsg");
    fraMsg->setGeometry(twips::rect(120, 120, 5436, 1680));
    fraMsg->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetForeColor(fraMsg, Qt::white);

    lblMsg->setObjectName("lblMsg");
    lblMsg->setGeometry(twips::rect(120, 360, 5196, 960));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setFont(StationFont("Arial", 18, true));
    SetForeColor(lblMsg, Qt::white);

    connRemo->setObjectName("connRemo");

    Timer1.setInterval(500);
    Timer2.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, &Sleep::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &Sleep::Timer2_Timer);
    Timer1.start();
    Timer2.start();
}

void Sleep::Comand(const QString& IpServidor, const QString& Comando)
{
    ipServidor_ = IpServidor;
    comando_ = Comando;
}

void Sleep::setText(const QString& text)
{
    mensaje_ = text;
    lblMsg->setText(text);
}

void Sleep::Timer1_Timer()
{
    // One round is six ticks, three seconds: five appends, then the sixth tick shows "Espere por
    // favor" (or the setText text) plain again.
    if (puntos_ == kPuntosPorVuelta) {
        lblMsg->setText(mensaje_);
        puntos_ = 0;
    } else {
        // Dots go onto whatever the label shows now. A setText call in mid-round starts from the
        // new text, while puntos_ keeps counting.
        lblMsg->setText(lblMsg->text() + " .");
        ++puntos_;
    }
}

void Sleep::Timer2_Timer()
{
    // The link serves one exchange at a time: no new send while this one waits.
    Timer2.stop();
    // The reply is kept before hide(), so it is already there when exec() returns.
    respuesta_ = connRemo->Comando(ipServidor_, comando_ + "\r\n");
    // Hiding the modal box ends its exec().
    hide();
    // An unloaded box is not rearmed, so the command is not sent again.
    if (IsLoaded(this))
        Timer2.start();
}

void Sleep::onUnload()
{
    // Stopping Timer2 ends the sends; stopping Timer1 ends the dots.
    Timer1.stop();
    Timer2.stop();
}
