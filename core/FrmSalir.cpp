/*
 * A frameless tool box with a centred white label on teal and two 2-second timers. The poll tick
 * reads FINALIZAR and, when it is 1, stops polling and shows the box modally until the second
 * timer hides it. It then removes the marker file, starts candado.exe from the application folder
 * and ends the station with status 0.
 */
#include "core/FrmSalir.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ScreenFrame.h"
#include "platform/FinEstacion.h"
#include "platform/Procesos.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr int kIntervalo = 2000;
constexpr int kEstadoSalida = 0;

} // namespace

FrmSalir::FrmSalir(QWidget* parent)
    : Form<QDialog>(parent, Qt::Tool | Qt::FramelessWindowHint)
    , lblMensaje(new QLabel(QStringLiteral("Cerrando terminal por petición del servidor"), this))
    , tmrForzarSalida(new QTimer(this))
    , TmrCerrarForma(new QTimer(this))
{
    setObjectName(QStringLiteral("FrmSalir"));
    resize(twips::toPixels(5124), twips::toPixels(1356));
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    // Set after resize, so the label covers the box's final area.
    lblMensaje->setGeometry(rect());
    lblMensaje->setAlignment(Qt::AlignCenter);
    lblMensaje->setWordWrap(true);
    lblMensaje->setFont(StationFont(QStringLiteral("Arial"), 14, true));
    tmrForzarSalida->setObjectName(QStringLiteral("tmrForzarSalida"));
    tmrForzarSalida->setInterval(kIntervalo);
    TmrCerrarForma->setObjectName(QStringLiteral("TmrCerrarForma"));
    TmrCerrarForma->setInterval(kIntervalo);
    connect(tmrForzarSalida, &QTimer::timeout, this, &FrmSalir::tmrForzarSalida_Timer);
    connect(TmrCerrarForma, &QTimer::timeout, this, &FrmSalir::TmrCerrarForma_Timer);

    // Load
    PaintTeal(this);
    SetForeColor(lblMensaje, Qt::white);
    if (kalvo.MsServidor.isEmpty())
        Unload(this);
}

// A value that cannot be read (no row, a failed query) is not 1: the poll goes on.
void FrmSalir::tmrForzarSalida_Timer()
{
    if (NumeroDeCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                      QStringLiteral("ID_Parametro='FINALIZAR'"))
        != 1)
        return;
    // The poll is stopped first, so it cannot tick again while the modal box is open.
    tmrForzarSalida->stop();
    // Lets pending events run before the modal box opens.
    QCoreApplication::processEvents();
    TmrCerrarForma->start();
    // exec blocks until TmrCerrarForma hides the dialog, which ends its loop, so the box stays up
    // for about one interval.
    exec();
    // The marker may be gone already: the station ends all the same.
    QFile::remove(QDir::current().filePath(QStringLiteral("Kalvo.up")));
    Procesos::actual().iniciar(QCoreApplication::applicationDirPath(), QStringLiteral("candado.exe"));
    TerminarEstacion(kEstadoSalida);
}

void FrmSalir::TmrCerrarForma_Timer()
{
    // Stopping itself makes this timer fire only once per start.
    TmrCerrarForma->stop();
    hide();
}
