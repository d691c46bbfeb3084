#pragma once

// The submenu pop-up fraMenu: every submenu of the terminal's menu as a grid
// of large buttons, a page at a time, with "Cerrar" in the first slot and
// page arrows; a touch on one puts its products on the product buttons.
// Building a page (CrearBotonesMenu) also refreshes the fixed-submenu slots
// of the fixed menu bar. Failures reach the screen, which applies its
// convention.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QtGlobal>

class EstadoMenus;
class frmComanda;

struct CuadriculaDelMenu {
    int columnas;
    int renglones;
    int casillas() const { return columnas * renglones; }
};
// The pop-up's grid: a frame `ancho` by `alto` twips, its first button
// `izquierda` from the left, buttons `anchoBoton` by `altoBoton`.
CuadriculaDelMenu CuadriculaDelMenuPara(double ancho, double alto, double izquierda, int anchoBoton, int altoBoton);

// What a slot of the pop-up holds; `submenu` counts the menu's submenus from 0.
struct CasillaDelMenu {
    enum Papel { Cerrar, Siguiente, Anterior, SubMenu } papel;
    int submenu = -1;
    bool operator==(const CasillaDelMenu&) const = default;
};
// The slots that page `pagina` (0 = first) of a menu of `submenus` fills,
// from slot 0 on: "Cerrar" always, the next arrow in the last slot while
// submenus remain, a previous arrow on later pages at the first slot of the
// last row and after the last submenu of a short page.
QList<CasillaDelMenu> PaginaDelMenu(const CuadriculaDelMenu& cuadricula, int pagina, int submenus);

// The fixed bar's slot elements: the last one, from the bar's width, the
// first element's left and its width (twips); the gap between two elements.
struct BarraFija {
    int ultimo;
    int separacion;
};
BarraFija BarraFijaPara(double anchoBarra, double izquierda, double anchoBoton);

class MenuEmergente : public QObject {
public:
    // The pop-up of the screen's public controls, on the menus' state.
    MenuEmergente(frmComanda& pantalla, EstadoMenus& menus) : pantalla_(pantalla), menus_(menus) {}

    // Element 0 "Cerrar" and the touch on the frame.
    void CrearControles();
    // CrearBotonesMenu: direction 0 first page, 1 next, -1 previous, any
    // other the same page again.
    void CrearBotones(qint16 direccion);
    // A touch on pop-up button `indice`.
    void Pulsar(int indice);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pulsarBoton(int indice);
    // Every slot of the page, placed; the surplus elements removed.
    void colocarPagina(const QList<CasillaDelMenu>& casillas, const CuadriculaDelMenu& cuadricula,
                       const QList<QPair<qint32, QString>>& subMenus);
    void refrescarMenuFijo();

    frmComanda& pantalla_;
    EstadoMenus& menus_;
    QIcon siguiente_, anterior_;  // the arrows' pictures, drawn once
};
