#include "platform/Procesos.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

// The program's file name from its command line's first argument, whichever
// separator its folder uses (a Windows program run by a compatibility layer
// keeps its own); the kernel's short name when there is no command line.
QString ejecutableDe(const QString& carpetaProceso)
{
    QFile lineaDeOrden(carpetaProceso + QStringLiteral("/cmdline"));
    if (lineaDeOrden.open(QIODevice::ReadOnly)) {
        const QByteArray primero = lineaDeOrden.readAll().split('\0').value(0);
        const QString programa = QString::fromLocal8Bit(primero);
        const qsizetype separador = std::max(programa.lastIndexOf('/'), programa.lastIndexOf('\\'));
        if (!programa.isEmpty())
            return programa.mid(separador + 1);
    }
    QFile nombreCorto(carpetaProceso + QStringLiteral("/comm"));
    if (!nombreCorto.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(nombreCorto.readAll()).trimmed();
}

class ProcesosDelSistema : public Procesos {
public:
    std::optional<QList<Entrada>> enEjecucion() override
    {
        const QDir procesos(QStringLiteral("/proc"));
        if (!procesos.exists())
            return std::nullopt;
        QList<Entrada> lista;
        for (const QString& nombre : procesos.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numero = false;
            const qint32 id = nombre.toInt(&numero);
            if (!numero)
                continue;
            // A process that ended while the list was taken has no name left: it is not listed.
            const QString ejecutable = ejecutableDe(procesos.filePath(nombre));
            if (!ejecutable.isEmpty())
                lista.append({id, ejecutable});
        }
        return lista;
    }

    void iniciar(const QString& carpeta, const QString& programa) override
    {
        QProcess::startDetached(QDir(carpeta).filePath(programa), {}, carpeta);
    }
};

std::unique_ptr<Procesos>& enUso()
{
    static std::unique_ptr<Procesos> adaptador;
    return adaptador;
}

} // namespace

Procesos& Procesos::actual()
{
    std::unique_ptr<Procesos>& adaptador = enUso();
    if (!adaptador)
        adaptador = delSistema();
    return *adaptador;
}

std::unique_ptr<Procesos> Procesos::reemplazar(std::unique_ptr<Procesos> otro)
{
    std::unique_ptr<Procesos> anterior = std::move(enUso());
    enUso() = std::move(otro);
    return anterior;
}

std::unique_ptr<Procesos> Procesos::delSistema()
{
    return std::make_unique<ProcesosDelSistema>();
}
