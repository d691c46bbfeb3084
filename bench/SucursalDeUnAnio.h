#pragma once

// The demo branch grown to a year of history, for timing statements against
// what a branch keeps: 110,000 closed orders over the 365 work dates before
// today, each with an account, eight lines with their tax rows, two payments
// (cash, and card with a tip) and an audit row per line; 40 more waiters who
// clocked in every day; and
// today's 300 open orders over three terminals, one in ten of them at zero.
// Made once per program run, beside the demo branch, by bulk inserts.

#include <benchmark/benchmark.h>

#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The database file; the first call makes it.
const QString& sucursalDeUnAnio();
// A copy of it named `nombre` beside it, with `script` run on it in one
// transaction; answers its path.
QString anioCon(const QString& nombre, const QString& script);

// A copy of the year's branch whose work date is the last day of its history.
const QString& anioDeReportes();

// The waiters added, numbered from here; the demo branch's waiter (Juan).
inline constexpr int kPrimerMeseroDelAnio = 101;
inline constexpr qint16 kMeseroDemo = 2;

// Times `paso` for one waiter on the demo branch (Juan) or on a copy of the
// year's branch whose work date is the last day of its history (the first
// waiter added), keeping the rows it gave.
void EnSucursal(benchmark::State& state, bool anio, const std::function<int(qint16)>& paso);

// Registers "<grupo>/<nombre>/demo" and "<grupo>/<nombre>/anio" for each
// step, timed by EnSucursal, then "<grupo>/<juntos>/…" running the steps one
// after another, in microseconds.
void RegistrarEnSucursales(const std::string& grupo,
                           const std::vector<std::pair<std::string, std::function<int(qint16)>>>& pasos,
                           const std::string& juntos);
