#pragma once

#include <QMessageBox>
#include <QString>

// The platform's standard message box with the single button "Aceptar";
// without a title it carries the program's own. Where no screen can exist
// (a command-line tool) the text goes to the standard error instead.
void MostrarAviso(const QString& texto, QMessageBox::Icon icono = QMessageBox::NoIcon,
                  const QString& titulo = {});
