#pragma once

// Modifiers and notes of a product line. "Modificar" opens the modifier
// panel fraModificadores on the active modifiers of the selected line's
// group, a page at a time (the page arrows are the product panel's); each
// modifier button adds a modifier row with its price under the line, after
// its modifiers and before its notes. The note keyboard adds a note of up to
// 17 letters, which makes a plain product a product with notes. The rows
// are new lines until the save.

#include <QList>
#include <QString>
#include <QtGlobal>

class EstadoMenus;
class LineasDeComanda;
class PantallaDeLineas;
class QPushButton;
class QWidget;

class Modificadores {
public:
    // The widgets the panel drives: its frame, its buttons (the first is the
    // back button, the others are made with the product buttons) and the
    // page arrows it shares with the other panels.
    struct Controles {
        QWidget* panel = nullptr;
        const QList<QPushButton*>& botones;
        QPushButton* arriba = nullptr;
        QPushButton* abajo = nullptr;
    };

    Modificadores(PantallaDeLineas& pantalla, LineasDeComanda& lineas, EstadoMenus& menus, const Controles& controles)
        : pantalla_(pantalla), lineas_(lineas), menus_(menus), controles_(controles)
    {
    }

    // "Modificar".
    void cmdModificar_Click();
    // The note keyboard.
    void imgTecladoModif_Click();
    // Modifier button `indice`.
    void Conectar(QPushButton* boton, int indice);
    // The page arrows while the panel shows: `paginas` forward (1) or back (-1).
    void Paginar(int paginas);

    // ModificarProductoMarcado: the panel for the selected line, at its page.
    void Mostrar();
    // AñadirModificadorAComanda: modifier `modificador`, or the note `texto`
    // when it is 0, under the first selected line's product, or under the
    // last line and at the end.
    void Añadir(qint32 modificador, const QString& texto, bool alFinal);

private:
    void cmdModificadores_Click(int indice);
    // The note typed on the keyboard, of 17 letters at most; empty when cancelled.
    QString notaTecleada();
    // A package header takes no notes: it keeps the kind its articles rely on.
    bool rechazaNota(int producto);
    // The first selected row, passing over course headers, which lose their
    // selection; 0 when nothing is selected.
    int primeraSeleccionada();
    void avisar(const QString& texto, qint32 estilo);

    PantallaDeLineas& pantalla_;
    LineasDeComanda& lineas_;
    EstadoMenus& menus_;
    Controles controles_;
};
