#include "platform/FinEstacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

TerminacionRegistrada* registro = nullptr;
bool nuevoInicioPedido = false;

// Waits for the process numbered $1 to end, then runs the rest of the arguments.
constexpr char kEsperarYEjecutar[] = "while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; shift; exec \"$@\"";

} // namespace

TerminacionRegistrada::TerminacionRegistrada()
{
    registro = this;
}

TerminacionRegistrada::~TerminacionRegistrada()
{
    if (registro == this)
        registro = nullptr;
}

void TerminarEstacion(int estado, bool iniciarDeNuevo)
{
    if (registro) {
        registro->terminada_ = true;
        registro->estado_ = estado;
        registro->iniciarDeNuevo_ = registro->iniciarDeNuevo_ || iniciarDeNuevo;
        return;
    }
    nuevoInicioPedido = nuevoInicioPedido || iniciarDeNuevo;
    QCoreApplication::exit(estado);
}

void IniciarEstacionDeNuevoSiSePidio()
{
    if (!nuevoInicioPedido)
        return;
    QStringList argumentos{QStringLiteral("-c"), QLatin1String(kEsperarYEjecutar), QStringLiteral("kalvo"),
                           QString::number(QCoreApplication::applicationPid()),
                           QCoreApplication::applicationFilePath()};
    argumentos += QCoreApplication::arguments().mid(1);
    QProcess::startDetached(QStringLiteral("/bin/sh"), argumentos, QDir::currentPath());
}
