#pragma once

// Modifiers and notes of a product line. "Modificar" opens the modifier
// panel fraModificadores on the active modifiers of the selected line's
// group, a page at a time (the page arrows are the product panel's); each
// modifier button adds a modifier row with its price under the line, after
// its modifiers and before its notes. The note keyboard adds a note of up to
// 17 letters, which makes a plain product a product with notes. The rows
// are new lines until the save.

#include <QString>
#include <QtGlobal>

class frmComanda;
class QPushButton;

class Modificadores {
public:
    explicit Modificadores(frmComanda& pantalla) : pantalla_(pantalla) {}

    // Connects "Modificar", the note keyboard and the back button.
    void CrearControles();
    // Modifier button `indice`, made with the product buttons.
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
    void cmdModificar_Click();
    void cmdModificadores_Click(int indice);
    void imgTecladoModif_Click();
    // The note typed on the keyboard, of 17 letters at most; empty when cancelled.
    QString notaTecleada();
    // A package header takes no notes: it keeps the kind its articles rely on.
    bool rechazaNota(int producto);
    // The first selected row, passing over course headers, which lose their
    // selection; 0 when nothing is selected.
    int primeraSeleccionada();
    void avisar(const QString& texto, qint32 estilo);

    frmComanda& pantalla_;
};
