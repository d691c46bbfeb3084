#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The text a message box shows: the station's frmMsg or the platform's standard box.
QString textoDelMensaje(QWidget* caja);

// Schedules the answer to the next message box: its text goes into `textos`,
// then `boton` is pressed.
void responderMensaje(QStringList& textos, const QString& boton = QStringLiteral("Aceptar"));

// Runs `accion`, answering with "Aceptar" the `cuantos` message boxes it is
// to show; gives their texts. Fewer boxes than that fail the test, and so
// does one more (it finds no answer).
QStringList mensajesAceptados(int cuantos, const std::function<void()>& accion);
