#pragma once

// Joins the lines of one card swipe as the access screen receives them: the
// reader's whole swipe as one line, or a keyboard-wedge reader's tracks typed
// line by line, each line ended by its end sentinel.

#include <QString>
#include <QtGlobal>

#include <optional>

class LineasTarjeta {
public:
    // Takes one line. A line that starts with "%" starts a new swipe; an
    // empty line changes nothing. Gives the swipe text, upper-cased and
    // without the last end sentinel, once the line completes the swipe: the
    // first line whose text (last character dropped) holds a "_", or else the
    // line after it.
    std::optional<QString> agregar(const QString& linea);

    // Forgets the lines joined so far.
    void vaciar();

private:
    QString texto_;
    quint8 lineas_ = 0;
};
