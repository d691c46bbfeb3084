#include "staff/frmAcceso.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Settings.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QScreen>

frmAcceso::frmAcceso()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblKalvo(new QLabel(QStringLiteral("KALVO POS"), this))
    , lblterm(new QLabel(QStringLiteral("Nombre Terminal"), this))
{
    setObjectName(QStringLiteral("frmAcceso"));
    SetBackColor(this, Qt::black);
    lblKalvo->setObjectName(QStringLiteral("lblKalvo"));
    SetForeColor(lblKalvo, Qt::white);
    lblKalvo->setFont(StationFont(QStringLiteral("Arial"), 18, true));
    lblterm->setObjectName(QStringLiteral("lblterm"));
    SetForeColor(lblterm, QColor(128, 255, 128));

    // Load
    ConfigurarPantalla(this);
    lblKalvo->setText(lblKalvo->text() + ' ' + QCoreApplication::applicationVersion() + QStringLiteral(" (")
                      + Settings::read(QStringLiteral("mesero")) + ')');
    if (!kalvo.MbConectado)
        return;
    // The setting goes into the statement only as a number.
    bool numero = false;
    const int terminal = Settings::read(QStringLiteral("Terminal")).trimmed().toInt(&numero);
    lblterm->setText(numero ? TextoDeValor(ObtenerCampo(QStringLiteral("Nombre_Terminal"), QStringLiteral("Terminal"),
                                                        QStringLiteral("id_terminal=") + NumeroSQL(terminal)))
                            : QString());
}

void frmAcceso::Servidor(bool conectado)
{
    kalvo.MbConectado = conectado;
}

void frmAcceso::mostrar()
{
    // Without a window manager full screen alone keeps the first size.
    setGeometry(screen()->geometry());
    showFullScreen();
}

void frmAcceso::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    lblKalvo->adjustSize();
    lblKalvo->setGeometry(0, height() - lblKalvo->height() - twips::toPixels(200), width(), lblKalvo->height());
    lblterm->adjustSize();
    lblterm->move(width() - lblterm->width(), height() - lblterm->height());
}
