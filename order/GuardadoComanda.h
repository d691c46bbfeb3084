#pragma once

// One run of GuardarYPrepararNuevos: saving and sending the order screen's
// new lines. It walks the lines once, top to bottom, and creates every new
// product, package, article and product-with-notes line with the notes that
// follow it, records new modifiers and those added to saved lines, counts
// package articles per section, audits the lines it creates and marks as
// prepared the saved lines sent from the screen; then it totals the account
// and queues the kitchen and bar tickets. The dispatch table lives on the
// connection for the run; everything else happens in one transaction, whole
// or not at all, so a saved order always has its tickets.
//
// A new modifier or note belongs to the product line above it: when that
// line is refused for lack of stock, its rows stay new with it. Once the
// lines are saved the run writes their folios into them, clears the
// new-modifier marks it handled and draws the lines it sent as sent, so that
// a second run saves nothing twice. After a failure the lines are as they were.
// A run with nothing new writes nothing: no total, no kitchen call.
// Its messages show once the transaction has ended.
//
// The run writes only while the order is open and free or the signed-in
// employee's, held for the whole transaction: refused, nothing is written,
// the lines stay new and the person is told why. A line whose product sold
// out is refused, unless the kitchen has it already (sent from the screen):
// that one is kept, the shortage told.

#include "core/ClaveCuenta.h"
#include "core/FallaComanda.h"
#include "order/ComandoInsertarProducto.h"
#include "tables/Comandas.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class LineasDeComanda;
struct LineaComanda;

class GuardadoComanda {
public:
    // Saves the new lines of `lineas` into the account `clave`, with its
    // guests; `ocupado` is the screen's busy flag.
    GuardadoComanda(LineasDeComanda& lineas, const ClaveCuenta& clave, qint16 huespedes, bool& ocupado);

    // The run; false when it failed (reported) and nothing was kept.
    bool Ejecutar();

private:
    // Thrown inside the transaction when the order is not available.
    struct ComandaNoDisponible {};

    // A line this run created.
    struct Creada {
        qint32 folio = 0;
        qint32 grupo = 0;        // the printer group it was given
        bool sinEnviar = false;  // its modifiers print with it
        bool enviada = false;    // sent now or from the screen before: not held
    };

    void guardar();
    // Whether the lines hold anything the run writes: a new line or
    // modifier, or a saved line sent from the screen.
    bool hayQueGuardar() const;
    void guardarProducto(int renglon);
    void guardarConNotas(int renglon);
    void guardarModificador(int renglon);
    void guardarModificadorDeGuardada(int renglon);
    void contarArticulo(qint32 paquete, qint32 seccion);
    // The folio of the package line above an article: created now or saved; 0 when it has none.
    qint32 paqueteDe(int articulo) const;
    // The texts of the notes below a line, each followed by `separador`,
    // their rows marked as folded into it.
    QString juntarNotas(int renglon, const QString& separador);
    void crear(int renglon, ComandoInsertarProducto::Linea linea);

    void terminar();
    void deshacer();
    void informar(const FallaComanda& falla) const;
    void avisar(const QString& texto, qint32 estilo);

    // A modifier added on the screen to a saved line.
    static bool modificadorDeGuardada(const LineaComanda& linea);
    static QString identificador(const LineaComanda& linea);

    ClaveCuenta clave_;
    LineasDeComanda& lineas_;
    qint16 huespedes_;
    bool& ocupado_;
    ComandoInsertarProducto comando_;
    QHash<int, Creada> creadas_;                 // by row
    QList<std::pair<int, qint32>> modificadores_;  // rows of modifiers handled, with their line's folio
    QList<int> preparadas_;                         // saved lines marked as prepared now
    QList<int> notasJuntadas_;                      // note rows folded into their line
    QList<std::pair<QString, qint32>> avisos_;     // messages, with their style
    std::optional<TomaDeComanda> rechazo_;           // why the order could not be written into
};
