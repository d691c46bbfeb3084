#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The text a message box shows: the station's frmMsg or the platform's standard box.
QString textoDelMensaje(QWidget* caja);

// Schedules the answer to the next message box: its text goes into `textos`,
// then `boton` is pressed.
void responderMensaje(QStringList& textos, const QString& boton = QStringLiteral("Aceptar"));
