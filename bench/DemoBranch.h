#pragma once

// The demo branch in a temporary folder, with the station connected to it
// through the statement layer; set up once for the benchmark program; and
// what the benchmarks of the screens share.

#include <QMap>
#include <QString>

#include <functional>

class QApplication;
class frmComanda;

// The database file; the first call creates it and connects MoConexion.
const QString& demoBranchFile();
// A copy of the demo branch named `nombre` beside its file, with `script`
// run on it in one transaction; answers its path.
QString demoBranchWith(const QString& nombre, const QString& script);
// The script of `lineas` lines of an account (control 1) of `folio`, each
// a product of the first 40 at 100 plus its number, with its tax row of
// 16%; line n of account c is row folio * 1000 + (c - 1) * 100 + n.
QString lineasConImpuesto(int folio, int lineas, int cuenta = 1);
// Connects the station to another branch file (MoConexion).
void conectarA(const QString& archivo);
// The program's one application object, on the offscreen platform.
QApplication& aplicacion();
// How many statements the engine runs for `accion`.
int sentencias(const std::function<void()>& accion);
// The same by kind: the first word of each statement (SELECT, INSERT...).
QMap<QString, int> sentenciasPorClase(const std::function<void()>& accion);
// The order screen of terminal 1, signed in as Ana, on the first account of
// order `folio` (control 1) of a branch file, as the open tables put it there.
frmComanda& comandaEnPantalla(const QString& archivo, int folio);
// Unloads the order screen and connects back to the demo branch.
void dejarComanda();
// Removes the closed jobs from the spool folder.
void quitarTrabajosDelSpool();
