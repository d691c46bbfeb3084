#pragma once

// "Repetir" and "Cantidad": the selected lines ordered again. A product,
// a package header or a product with notes is copied at the end of the
// lines, the selected modifiers and notes follow their copy, and a package
// article goes into the first package of its kind, from the top, whose
// section still has room. The copies are new lines, whatever the lines they
// copy; the repeated lines stay selected, so "Cantidad" repeats them the
// number of times typed on the keypad.

#include <QList>
#include <QString>
#include <QtGlobal>

class EstadoMenus;
class LineasDeComanda;
class PantallaDeLineas;

class Repeticion {
public:
    Repeticion(PantallaDeLineas& pantalla, LineasDeComanda& lineas, EstadoMenus& menus)
        : pantalla_(pantalla), lineas_(lineas), menus_(menus)
    {
    }

    void cmdRepetir_Click();
    void CmdMultiplicar_Click();

private:
    // What this press copied last.
    enum class Copia { Ninguna, Producto, Articulo, Rechazada };

    // One press; false for its early end.
    bool repetir();
    void copiarProducto(int renglon);
    // A modifier or a note (`modificador` 0, with its text).
    void copiarModificador(qint32 modificador, const QString& texto);
    // false ends the press.
    bool copiarArticulo(int renglon);
    void avisar(const QString& texto, qint32 estilo);

    PantallaDeLineas& pantalla_;
    LineasDeComanda& lineas_;
    EstadoMenus& menus_;
    Copia ultima_ = Copia::Ninguna;
    int articulo_ = 0;         // the row of the article inserted last
    QList<int> repetidos_;     // the rows being repeated, as they stand after that insertion
};
