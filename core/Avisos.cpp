/*
 * Shows message boxes or, while any AvisosRetenidos lives, queues them in one process-wide
 * Retencion. Holds nest through a level count; each hold remembers how many boxes were queued
 * before it, so descartar drops only its own, and the outermost hold's destructor shows the whole
 * queue in order.
 */
#include "core/Avisos.h"

#include "core/Form.h"

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

struct Aviso {
    QString texto;
    QMessageBox::Icon icono;
    QString titulo;
};

struct Retencion {
    int niveles = 0;
    std::vector<Aviso> pendientes;
};

Retencion& retencion()
{
    static Retencion instance;
    return instance;
}

void mostrar(const Aviso& aviso)
{
    // Without a QApplication no widget can be built, so the text goes to standard error instead of
    // a box.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(aviso.texto));
        return;
    }
    const RegresoDeActivacion regreso;
    QMessageBox box(aviso.icono, aviso.titulo.isEmpty() ? QStringLiteral("KALVO") : aviso.titulo, aviso.texto);
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

void MostrarAviso(const QString& texto, QMessageBox::Icon icono, const QString& titulo)
{
    if (retencion().niveles > 0)
        retencion().pendientes.push_back({texto, icono, titulo});
    else
        mostrar({texto, icono, titulo});
}

AvisosRetenidos::AvisosRetenidos() : desde_(retencion().pendientes.size())
{
    ++retencion().niveles;
}

void AvisosRetenidos::descartar()
{
    std::vector<Aviso>& pendientes = retencion().pendientes;
    // Only shrinks the queue: boxes queued before this hold began are kept.
    if (pendientes.size() > desde_)
        pendientes.resize(desde_);
}

AvisosRetenidos::~AvisosRetenidos()
{
    // Inner holds only lower the count; their boxes stay queued until the outermost hold goes.
    if (--retencion().niveles > 0)
        return;
    // A box shown here may start another hold; its boxes wait for their own release.
    std::vector<Aviso> pendientes = std::move(retencion().pendientes);
    // Leaves an empty queue for holds started by the boxes shown below.
    retencion().pendientes.clear();
    for (const Aviso& aviso : pendientes)
        mostrar(aviso);
}
