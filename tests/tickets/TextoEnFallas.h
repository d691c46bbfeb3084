#pragma once

// Texts shown as text when a comparison of the tickets' tests fails.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << texto.toStdString() << '"';
}
