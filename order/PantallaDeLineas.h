#pragma once

// What the order screen's collaborators ask of it while they work on its
// lines: its failure convention, its busy flag, the barcode box's focus, the
// totals, the current course, and the one way in of each kind of new line.

#include <QString>
#include <QtGlobal>

#include <functional>

enum class TrasFalla;

class PantallaDeLineas {
public:
    // Runs a procedure of the screen under its failure convention.
    virtual void Atrapar(const QString& procedimiento, TrasFalla tras, const std::function<void()>& pasos) = 0;
    // Up while a message or dialog of the screen has the focus: losing it then neither saves nor empties.
    virtual bool& BanderaOcupado() = 0;
    virtual void EnfocarCodigoBarras() = 0;
    virtual void CalculaTotal() = 0;
    virtual qint16 getTiempoActual() const = 0;
    virtual void AñadirProductoAComanda(qint32 producto, const QString& tipo, qint32 seccion, int renglon,
                                        bool seleccionar) = 0;
    virtual void AñadirModificadorAComanda(qint32 modificador, const QString& texto, bool alFinal) = 0;
    // The line at `renglon` takes its group into its state (LineasDeComanda::seleccionarConSuGrupo).
    virtual void SeleccionarProductoConModificadores(int renglon, bool seleccionado) = 0;
    virtual void MostrarProductosSubMenu(const QString& submenu) = 0;
    // Shows the account held again: its lines, guests, table, course and total.
    virtual void MostrarProductosComandaActual() = 0;
    // Opens the modifier panel on the selected line, as "Modificar" does.
    virtual void AbrirModificadores() = 0;
    // Scrolls the lines so that the last is in view, when they no longer fit.
    virtual void MostrarUltimaLinea() = 0;
    // Scrolls one line down while the last is out of view.
    virtual void BajarUnaLinea() = 0;

protected:
    ~PantallaDeLineas() = default;
};
