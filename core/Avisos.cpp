#include "core/Avisos.h"

#include <QApplication>

#include <cstdio>

void MostrarAviso(const QString& texto, QMessageBox::Icon icono, const QString& titulo)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(texto));
        return;
    }
    QMessageBox box(icono, titulo.isEmpty() ? QStringLiteral("KALVO") : titulo, texto);
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}
