#pragma once

// How the card screens read a swipe: from the reader control, or typed by a
// keyboard-wedge reader into the screen's hidden text box, line by line.

#include <QString>
#include <QtGlobal>

class CardReader;
class QLineEdit;
class QPushButton;

// The reader's data event: with data events off, the swipe's card text
// ("%" + first track + "_Ñ" + second track + "_") goes into `caja` and
// `boton` is pressed, as the Enter of a wedge reader would; then data events
// come back on. A failure is logged ("ErrorMSR") and leaves them off, so the
// reader stays silent until the screen arms it again.
void TomarDeslizamiento(CardReader& lector, QLineEdit& caja, QPushButton& boton);

// The lines of one swipe, joined. A line that begins with "%" starts a swipe
// (its count of leading "%" plus one is the number of lines expected); each
// line counts without its last character, the track's end sentinel. A swipe
// is complete at the first line after which the joined text holds a "_", or
// else at the next line.
class LineasTarjeta {
public:
    // Adds one line; true when the swipe is complete, texto() then holding
    // "%" + first track + "_Ñ" + second track.
    bool agregar(const QString& linea);
    const QString& texto() const { return texto_; }
    // Forgets the lines joined so far.
    void vaciar();

private:
    QString texto_;
    quint8 lineas_ = 0;
    quint8 esperadas_ = 0;
};
