#pragma once

// One press of "Preparar": the selected lines not sent yet go to the kitchen
// and bar before they are saved. The press fills the connection's dispatch
// table itself, one INSERT…SELECT per line over the printers of the
// line's group (a 'P' row for the line, an 'M' row for each modifier and note
// below it, all in the screen's current course), hands the table to the
// server with Mandar_Impresion and drops it. Only once the server took the
// rows are they drawn as sent (state "1", orange), which the next save keeps.
// A package article draws its package line as sent too, without a row of its
// own; a line without a printer group sends no row, nor do the rows below it.
// A new line whose product is sold out is not sent ("Producto agotado!"); the
// server takes the rows only while the order is open and free or the
// employee's, else the person is told why and nothing is marked.

#include "core/ClaveCuenta.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class LineasDeComanda;

class PreparacionComanda {
public:
    // Sends the selected lines of `lineas` on the account `clave`, with its
    // guests, in course `tiempo`.
    PreparacionComanda(LineasDeComanda& lineas, const ClaveCuenta& clave, qint16 huespedes, qint16 tiempo);

    // The press. A failure of the table or of its rows drops the table and
    // reaches the caller with nothing marked; a Mandar_Impresion that fails
    // (reported by EjecutarSQL), or a database that fails the order's hold
    // (told here), marks nothing.
    void Ejecutar();

private:
    void preparar(int renglon);
    // The rows of `renglon` and of the modifiers and notes below it, on `grupo`'s printers.
    void despachar(int renglon, std::optional<qint32> grupo);
    void marcar(int renglon);

    LineasDeComanda& lineas_;
    ClaveCuenta clave_;
    qint16 huespedes_;
    qint16 tiempo_;
    QList<int> enviados_;  // rows to draw as sent once the server has them
    bool agotado_ = false; // a new line was refused: its product sold out
};
