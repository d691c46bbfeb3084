#pragma once

// The package panel FraPaquetes: its state letter (its Tag) decides what a
// press of one of its buttons does. "PP" inserts the package as a header;
// "P" picks a package and shows its articles ("A"), each ordered under the
// first header of the package with room in the article's section; "O"
// picks a gift and shows the account's products ("OO"), one of which is
// ordered again. The lists go a page at a time under the panel's arrows.
// Failures reach the screen, which applies its convention.

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

class EstadoMenus;
class LineasDeComanda;
class frmComanda;

// One row of a list as a package button shows it.
struct RenglonDeLista {
    qint32 id;
    QString caption;
};

// The caption with its count one higher: "(n)" raised, or "(1)" added on a
// line of its own when it shows none.
QString CaptionConUnoMasEnLista(const QString& caption);

class PanelPaquetes {
public:
    // The panel of the screen's public controls, on the menus' state; articles go into `lineas`' packages.
    PanelPaquetes(frmComanda& pantalla, LineasDeComanda& lineas, EstadoMenus& menus)
        : pantalla_(pantalla), lineas_(lineas), menus_(menus)
    {
    }

    // Element 0, as the form has it.
    void CrearControles();
    // CrearBotonesPaquetes: element 0 sized, the others created row by row.
    void CrearBotones();
    // A press of button `indice`.
    void Pulsar(int indice);
    // `renglones` on the buttons from page `pagina` on, which comes back to
    // the last page when it lies past it; the buttons left over blank and
    // disabled; the arrows where more lies before or after.
    void MostrarLista(const QList<RenglonDeLista>& renglones, qint16& pagina, const QColor& fondo);

private:
    void pulsarBoton(int indice);
    QList<RenglonDeLista> articulos();
    QList<RenglonDeLista> productosDeLaCuenta();
    QString deLaCuenta() const;
    void pedirArticulo(int indice, qint32 articulo);

    frmComanda& pantalla_;
    LineasDeComanda& lineas_;
    EstadoMenus& menus_;
};
