#pragma once

// One press of "Cancelar" on the order screen: the selected lines leave the
// account. Lines not sent are taken out (deleted on the server when saved);
// lines sent are cancelled for real, with one reason for the press, and
// print on one cancellation ticket while the kitchen gets the notice.
//
// The press first reads the whole selection in line order and runs every
// check (an empty kind, then for sent lines permission 39, the account's
// payments, each line's courtesies, the reason and the ticket printer): a
// failed check changes nothing. Then every change, the account's total and
// the kitchen notice run in one transaction; only after it the ticket is
// closed and the lines go. A failure rolls everything back and reaches
// the caller, the ticket never closed.
//
// The transaction first holds the order while it is open and free or the
// employee's (else nothing changes and the person is told why). A line is
// changed only while it is live on the order and account shown: one that
// another terminal cancelled, sent or moved meanwhile is left alone (no
// stock, no notice, no ticket line), leaves the screen, and the person is told;
// the account is read again unless it holds lines not saved yet.

#include "core/ClaveCuenta.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class CtlSpooler;
class EstadoMenus;
class FrmAnulaciones;
class LineasDeComanda;
class PantallaDeLineas;
class TablaTemporal;

class CancelacionComanda {
public:
    // Cancels selected lines of `lineas` on the account `clave`, with its
    // guests; the ticket goes to `impresion`; `tabla` is #Tmp_Imprimir_C,
    // already on the connection.
    CancelacionComanda(PantallaDeLineas& pantalla, LineasDeComanda& lineas, EstadoMenus& menus, CtlSpooler& impresion,
                       const ClaveCuenta& clave, qint16 huespedes, TablaTemporal& tabla);

    // The press; it drops the table unless it fails (then the table's guard does).
    void Ejecutar();

    enum class Accion {
        Anular,              // a sent line: cancelled and printed
        BorrarProducto,      // a saved product line not sent: Borrar_Producto
        BorrarModificador,   // a saved modifier of a line not sent
        Quitar,              // only leaves the screen
        Deseleccionar,       // stays on the screen
    };

private:
    struct Paso {
        Paso(int r, Accion a, std::optional<bool> c = std::nullopt) : renglon(r), accion(a), cuenta(c) {}
        int renglon;
        Accion accion;
        std::optional<bool> cuenta;  // a product (false) or article (true) added here less
    };

    // The steps of the selection in line order; false at a row without kind.
    bool planear();
    void planearNoEnviado(int renglon, QList<int>& tomados);
    Paso quitarProducto(int renglon, std::optional<bool> cuenta) const;
    bool hayAnulaciones() const;
    // The checks of the sent lines; the reason and printer when they pass.
    bool revisar();
    void abrirTicket();
    void cambiar();
    // Inside the transaction: false when the line was no longer live on the account shown.
    bool anular(qint32 folio);
    QString vivaEnLaCuenta(qint32 linea) const;
    bool viva(qint32 linea, bool sinEnviar = false) const;
    void terminar();
    void anotarLineasDelTicket();
    void aplicarAlGrid();
    void cerrarTicket();

    qint32 folio(int renglon) const;

    PantallaDeLineas& pantalla_;
    LineasDeComanda& lineas_;
    EstadoMenus& menus_;
    CtlSpooler& impresion_;
    ClaveCuenta clave_;
    qint16 huespedes_;
    TablaTemporal& tabla_;
    QList<Paso> pasos_;
    FrmAnulaciones* razon_ = nullptr;
    qint32 impresora_ = 0;
    std::optional<qint32> trabajo_;
    QStringList lineasDelTicket_;
    double total_ = 0;
    QSet<int> cambiadas_;    // rows whose line another terminal changed: left alone
    QSet<qint32> anuladas_;  // lines this press cancelled
};
