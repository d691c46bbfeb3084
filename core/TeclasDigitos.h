#pragma once

// The twelve keys of the station's number pads (the whole-number keypad, the
// new-table dialog): "1" to "9" in three rows, then "Borrar" (index 10), "0"
// and "<---" (index 11); each 1455 by 1095 twips, at lefts 600, 2040 and
// 3480, a row every 1080 twips down from `arriba`. The keys form the control
// array cmdDigito, take no focus and are no default buttons; the form watches
// their presses and the pointer moving over them (its eventFilter), and
// pressing one calls `pulsar` with its index.

#include <QString>

#include <array>
#include <functional>

class QPushButton;
class QWidget;

inline constexpr int kTeclaBorrar = 10;
inline constexpr int kTeclaAtras = 11;

std::array<QPushButton*, 12> CrearTeclasDigitos(QWidget* forma, int arriba, const std::function<void(int)>& pulsar);

// A pad's display after a key: its digit added at the end, "Borrar" empties
// it, "<---" takes off the last character.
QString TextoTrasTecla(const QString& texto, int tecla);
