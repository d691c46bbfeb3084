#pragma once

// One press of "Cancelar" on the order screen: the selected lines leave the
// account. Lines not sent are taken out (deleted on the server when saved);
// lines sent are cancelled for real, with one reason for the press, and
// print on one cancellation ticket while the kitchen gets the notice.
//
// The press first reads the whole selection in grid order and runs every
// check (an empty kind, then for sent lines permission 39, the account's
// payments, each line's courtesies, the reason and the ticket printer): a
// failed check changes nothing. Then every change, the account's total and
// the kitchen notice run in one transaction; only after it the ticket is
// closed and the grid rows go. A failure rolls everything back and reaches
// the caller, the ticket never closed.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class frmComanda;
class FrmAnulaciones;
class LineasComanda;

class CancelacionComanda {
public:
    explicit CancelacionComanda(frmComanda& pantalla);

    // The press, #Tmp_Imprimir_C already on the connection; it drops the
    // table unless it fails (then the next press drops it).
    void Ejecutar();

private:
    enum class Accion {
        Anular,              // a sent line: cancelled and printed
        BorrarProducto,      // a saved product line not sent: Borrar_Producto
        BorrarModificador,   // a saved modifier of a line not sent
        Quitar,              // only leaves the grid
        Deseleccionar,       // stays in the grid
    };
    struct Paso {
        Paso(int r, Accion a, std::optional<bool> c = std::nullopt) : renglon(r), accion(a), cuenta(c) {}
        int renglon;
        Accion accion;
        std::optional<bool> cuenta;  // a product (false) or article (true) added here less
    };

    // The steps of the selection in grid order; false at a row without kind.
    bool planear();
    void planearNoEnviado(int renglon, QList<int>& tomados);
    Paso quitarProducto(int renglon, std::optional<bool> cuenta) const;
    bool hayAnulaciones() const;
    // The checks of the sent lines; the reason and printer when they pass.
    bool revisar();
    void abrirTicket();
    void cambiar();
    void anular(qint32 folio);
    void terminar();
    void aplicarAlGrid();
    void cerrarTicket();

    qint32 folio(int renglon) const;
    QString texto(int columna, int renglon) const;

    frmComanda& pantalla_;
    LineasComanda& lineas_;
    QList<Paso> pasos_;
    FrmAnulaciones* razon_ = nullptr;
    qint32 impresora_ = 0;
    std::optional<qint32> trabajo_;
    double total_ = 0;
};
