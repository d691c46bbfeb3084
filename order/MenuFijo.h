#pragma once

// The fixed menu bar cmdMenuFijo: "TODOS" shows and hides the submenu
// pop-up; "PAQUETES" and "PRODUCTOS" open the package panel on the menu's
// packages (to insert them, or to order their articles); with terminal
// function 22, "OBSEQUIOS" opens it on the gift list; the fixed-submenu
// slots show their submenu's products. Every press builds the pop-up's
// first page again first. Failures reach the screen, which applies its
// convention.

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <memory>

class EstadoMenus;
class PanelPaquetes;
class frmComanda;
namespace db {
class Recordset;
}

// Terminal function 22: element 3 of the bar opens the gift list.
inline constexpr int kFuncionObsequios = 22;

// The gift list text: after its first three characters, entries
// "promotion:quantity" separated by ",".
inline const QString kListaObsequios = QStringLiteral("GO 1:1");
// The entries of a gift list text, each as written.
QList<QPair<QString, QString>> EntradasDeObsequios(const QString& lista);

// A list button's caption: its name as a button shows it, and "(n)" on a
// line of its own when the count is above 0.
QString CaptionDeLista(const QString& nombre, qint32 cuantos);

class MenuFijo {
public:
    // The bar of the screen's public controls, on the menus' state; its lists open on `paquetes`.
    MenuFijo(frmComanda& pantalla, EstadoMenus& menus, PanelPaquetes& paquetes)
        : pantalla_(pantalla), menus_(menus), paquetes_(paquetes)
    {
    }

    // Element 0 to 3's colours and presses.
    void CrearControles();
    // A press of element `indice`.
    void Pulsar(int indice);

private:
    void pulsarBoton(int indice);
    void mostrarTodos();
    // The package panel in `estado` under `titulo`, the list put on its buttons.
    void abrirPanel(const QString& estado, const QString& titulo, std::unique_ptr<db::Recordset> lista,
                    const QColor& fondo);
    std::unique_ptr<db::Recordset> paquetes();
    std::unique_ptr<db::Recordset> obsequios();

    frmComanda& pantalla_;
    EstadoMenus& menus_;
    PanelPaquetes& paquetes_;
};
