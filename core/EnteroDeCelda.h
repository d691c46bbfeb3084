#pragma once

// A list cell's text taken as a key: the lists are read-only, and a cell
// that holds no whole number of the key's type stands for no row.

#include <QString>

#include <concepts>
#include <limits>
#include <optional>

template <std::integral T>
std::optional<T> EnteroDeCelda(const QString& texto)
{
    bool entero = false;
    const qlonglong valor = texto.trimmed().toLongLong(&entero);
    if (!entero || valor < std::numeric_limits<T>::min() || valor > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(valor);
}
