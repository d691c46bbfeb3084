/*
 * Builds the submenu pop-up a page at a time and lays out the submenu slots of the fixed bar.
 * CuadriculaDelMenuPara, PaginaDelMenu and BarraFijaPara work only on sizes and counts.
 * CrearBotones turns their results into widgets: it reads the configured button size, queries the
 * terminal's submenus, updates MnPaginaMenu, lets colocarPagina label, place and trim the
 * elements, then calls refrescarMenuFijo. CrearControles must run first, because every later step
 * reads element 0 of cmdMenu. A press goes through Pulsar to pulsarBoton, which acts on the
 * pressed element's tag.
 */
#include "order/MenuEmergente.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "order/ArregloDeBotones.h"
#include "order/EnterosCortos.h"
#include "order/MenuFijo.h"
#include "order/frmComanda.h"
#include "platform/Twips.h"

#include <QEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kEntreColumnas = 45;   // twips between two buttons of a row
constexpr int kEntreRenglones = 100;  // twips between two rows
constexpr int kPrimerSlotFijo = 3;    // elements 0 to 2 keep their roles

// Rounds with std::nearbyint under the current rounding mode. Under the default mode halves go to
// the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int redondeado(double valor)
{
    return static_cast<int>(std::nearbyint(valor));
}

double enTwips(int pixeles)
{
    return twips::fromPixels(pixeles);
}

using SubMenus = QList<QPair<qint32, QString>>;

// The submenus of this terminal's menu (or only its fixed ones), in their order.
SubMenus subMenusDeLaTerminal(bool soloFijos)
{
    // Each row is an ID_SubMenu and its name, taken only from the menu assigned to
    // kalvo.MnTerminal. soloFijos narrows the rows to Submenu_Fijo = 1, the set the fixed bar
    // shows.
    const auto filas = MoConexion().query(
        "SELECT SubMenu.ID_SubMenu, SubMenu.Nombre_SubMenu FROM SubMenu "
        "INNER JOIN SubmenuxMenu ON SubmenuxMenu.id_submenu = SubMenu.ID_SubMenu "
        "INNER JOIN Terminal ON Terminal.Id_Menu = SubmenuxMenu.Id_Menu "
        "WHERE Terminal.Id_Terminal = " + NumeroSQL(kalvo.MnTerminal)
        + (soloFijos ? QStringLiteral(" AND SubMenu.Submenu_Fijo = 1") : QString())
        + " ORDER BY SubMenu.Orden, SubMenu.Nombre_SubMenu");
    SubMenus subMenus;
    for (; !filas->eof(); filas->moveNext())
        subMenus.append({filas->field(0).toInt(), TextoDeValor(filas->field(1))});
    return subMenus;
}

// Elements are reused from page to page, so the default empty icon clears any arrow picture an
// element kept from an earlier page.
void darPapel(QPushButton* boton, const QString& tag, const QString& caption, const QIcon& dibujo = {})
{
    SetTag(boton, tag);
    boton->setIcon(dibujo);
    PonerCaption(boton, caption);
}

} // namespace

// Rounding may count one column or row too many, so each count drops by one when it overflows the
// frame, and neither goes below 0. The vertical step also adds kEntreColumnas. Example: a 5000 by
// 3000 frame, left 100, buttons 1200 by 900. The step 1245 gives round(4700 / 1245) = 4 columns,
// kept since 5000 - 4980 >= 0. The step 945 gives round(3000 / 945) = 3 rows, kept since 3000 -
// 2835 >= 0.
CuadriculaDelMenu CuadriculaDelMenuPara(double ancho, double alto, double izquierda, int anchoBoton, int altoBoton)
{
    const double paso = anchoBoton + kEntreColumnas;
    const double pasoAbajo = altoBoton + kEntreColumnas;
    int columnas = redondeado((ancho - izquierda - 200) / paso);
    int renglones = redondeado(alto / pasoAbajo);
    if (ancho - columnas * paso < 0)
        --columnas;
    if (alto - renglones * pasoAbajo < 0)
        --renglones;
    return {std::max(columnas, 0), std::max(renglones, 0)};
}

// Slots are numbered row by row from 0. On a 3 by 3 grid with 8 submenus, page 0 is Cerrar,
// submenus 0 to 6 in slots 1 to 7, and Siguiente in slot 8. Page 1 then starts at submenu 7:
// Cerrar, submenu 7, and, the page being short, Anterior in slot 2. An empty grid gives only
// Cerrar.
QList<CasillaDelMenu> PaginaDelMenu(const CuadriculaDelMenu& cuadricula, int pagina, int submenus)
{
    const int casillas = cuadricula.casillas();
    const int ultima = casillas - 1;
    const int primeraDelUltimoRenglon = (cuadricula.renglones - 1) * cuadricula.columnas;
    // The first rule that applies to slot k of page p; none for a submenu.
    auto papelFijo = [&](int k, int p) -> std::optional<CasillaDelMenu::Papel> {
        if (k == 0)
            return CasillaDelMenu::Cerrar;
        if (k == ultima)
            return CasillaDelMenu::Siguiente;
        if (p > 0 && k == primeraDelUltimoRenglon)
            return CasillaDelMenu::Anterior;
        return std::nullopt;
    };
    // Each earlier page was full: it showed a submenu in every slot of no other role.
    int siguiente = 0;
    // The count is rebuilt from the grid alone, so it matches what the earlier pages showed only
    // while the grid and the submenu list stay the same.
    for (int p = 0; p < pagina; ++p)
        for (int k = 0; k < casillas; ++k)
            siguiente += papelFijo(k, p) ? 0 : 1;

    QList<CasillaDelMenu> casillasDeLaPagina{{CasillaDelMenu::Cerrar}};
    int k = 1;
    // The loop stops as soon as the submenus run out, so no fixed role after the last submenu is
    // placed. Siguiente therefore appears in the last slot only while submenus remain.
    for (; k < casillas && siguiente < submenus; ++k) {
        if (const auto papel = papelFijo(k, pagina))
            casillasDeLaPagina.append(CasillaDelMenu{*papel});
        else
            casillasDeLaPagina.append(CasillaDelMenu{CasillaDelMenu::SubMenu, siguiente++});
    }
    // On a later page that ran out before its last slot, Anterior takes the next free slot; k <
    // ultima keeps it out of the last slot. A page past the end gets it in slot 1 this way.
    if (pagina > 0 && siguiente >= submenus && k < ultima)
        casillasDeLaPagina.append(CasillaDelMenu{CasillaDelMenu::Anterior});
    return casillasDeLaPagina;
}

BarraFija BarraFijaPara(double anchoBarra, double izquierda, double anchoBoton)
{
    const int ancho = static_cast<int>(anchoBoton);
    const int separacion = redondeado(ancho * 0.02);
    // A width plus gap of zero or less would divide by zero. The bar then reports element 0 as its
    // last, which leaves no slot to fill from kPrimerSlotFijo.
    if (ancho + separacion <= 0)
        return {0, separacion};
    // Example: a 9000-twip bar, first element 60 from the left and 1200 wide. The gap is round(24)
    // = 24, and the result is round(8880 / 1224) = round(7.25) = 7, so elements 3 to 7 are filled.
    return {redondeado((anchoBarra - 2 * izquierda) / (ancho + separacion)), separacion};
}

// ---- the screen's procedures

void frmComanda::CrearBotonesMenu(qint16 direccion)
{
    Atrapar(QStringLiteral("CrearBotonesMenu"), TrasFalla::Salir, [&] { menu_->CrearBotones(direccion); });
}

// ---- the pop-up

void MenuEmergente::CrearControles()
{
    // Must run before CrearBotones, which takes element 0's position as the grid's origin and
    // creates every other element from it.
    frmComanda& p = pantalla_;
    QPushButton* cerrar = PrimerElemento(p.fraMenu, QStringLiteral("cmdMenu"),
                                         StationFont(QStringLiteral("Times New Roman"), 8, true), QColor(224, 224, 224));
    QObject::connect(cerrar, &QPushButton::clicked, &p, [this] { Pulsar(0); });
    p.cmdMenu << cerrar;
    p.fraMenu->installEventFilter(this);
}

bool MenuEmergente::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a mouse release delivered to the frame itself closes the pop-up; releases on its
    // buttons go to the buttons. The event is consumed here.
    if (objeto == pantalla_.fraMenu && evento->type() == QEvent::MouseButtonRelease) {
        pantalla_.fraMenu->hide();
        pantalla_.fraMenuSombra->hide();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

void MenuEmergente::CrearBotones(qint16 direccion)
{
    frmComanda& p = pantalla_;
    EstadoMenus& menus = menus_;
    QPushButton* cerrar = p.cmdMenu[0];
    // Element 0 takes the configured size and font before the grid is measured, because its
    // position is the grid's left and top.
    cerrar->resize(twips::toPixels(kalvo.MnAnchoBotonMenu), twips::toPixels(kalvo.MnAltoBotonMenu));
    QFont fuente = cerrar->font();
    fuente.setPointSizeF(kalvo.MnFuenteBotonMenu);
    cerrar->setFont(fuente);
    const CuadriculaDelMenu cuadricula =
        CuadriculaDelMenuPara(enTwips(p.fraMenu->width()), enTwips(p.fraMenu->height()), enTwips(cerrar->x()),
                              kalvo.MnAnchoBotonMenu, kalvo.MnAltoBotonMenu);
    const SubMenus subMenus = subMenusDeLaTerminal(false);
    // 0 returns to page 0, and 1 or -1 moves one page, never below 0. Any other value rebuilds the
    // current page. No upper bound is applied here.
    if (direccion == 0)
        menus.MnPaginaMenu = 0;
    else if (direccion == 1 || direccion == -1)
        menus.MnPaginaMenu = std::max<qint16>(Entero16(menus.MnPaginaMenu + direccion), 0);
    colocarPagina(PaginaDelMenu(cuadricula, menus.MnPaginaMenu, static_cast<int>(subMenus.size())), cuadricula,
                  subMenus);
    // Every page build, arrow presses included, lays out the fixed bar again.
    refrescarMenuFijo();
}

void MenuEmergente::colocarPagina(const QList<CasillaDelMenu>& casillas, const CuadriculaDelMenu& cuadricula,
                                  const SubMenus& subMenus)
{
    frmComanda& p = pantalla_;
    QList<QPushButton*>& botones = p.cmdMenu;
    const QPushButton* cerrar = botones[0];
    // The arrow pictures are drawn on the first page build and then reused; the null check on
    // siguiente_ stands for both.
    if (siguiente_.isNull()) {
        siguiente_ = PictureArrowAcross(true);
        anterior_ = PictureArrowAcross(false);
    }
    const double izquierda = enTwips(cerrar->x());
    const double arriba = enTwips(cerrar->y());
    const int ancho = kalvo.MnAnchoBotonMenu;
    const int alto = kalvo.MnAltoBotonMenu;
    for (int k = 0; k < casillas.size(); ++k) {
        // Elements are created in slot order, so k equals the list's size exactly when slot k has
        // no element yet. Each new element's press is bound to its own slot index.
        if (k == botones.size()) {
            QPushButton* nuevo = NuevoElemento(cerrar, k);
            QObject::connect(nuevo, &QPushButton::clicked, &p, [this, k] { Pulsar(k); });
            botones << nuevo;
        }
        QPushButton* boton = botones[k];
        const CasillaDelMenu& casilla = casillas[k];
        switch (casilla.papel) {
        case CasillaDelMenu::Cerrar:
            darPapel(boton, QStringLiteral("0"), QStringLiteral("Cerrar"));
            break;
        case CasillaDelMenu::Siguiente:
            darPapel(boton, QStringLiteral("-1"), QString(), siguiente_);
            break;
        case CasillaDelMenu::Anterior:
            darPapel(boton, QStringLiteral("-2"), QString(), anterior_);
            break;
        case CasillaDelMenu::SubMenu:
            darPapel(boton, QString::number(subMenus[casilla.submenu].first), subMenus[casilla.submenu].second);
            break;
        }
        // Element 0 stays where the form placed it. The other slots go row by row; with 4 columns,
        // slot 6 is column 2, row 1. A slot above 0 exists only when the grid has slots, so
        // columnas is not 0 here.
        if (k > 0) {
            const int columna = k % cuadricula.columnas;
            const int renglon = k / cuadricula.columnas;
            boton->setGeometry(twips::rect(izquierda + columna * (ancho + kEntreColumnas),
                                           arriba + renglon * (alto + kEntreRenglones), ancho, alto));
            boton->show();
        }
        // Every row within the frame, the margin above repeated below.
        if (cuadricula.columnas > 0 && (k + 1) % cuadricula.columnas == 0) {
            // The height counts every row of the grid, not only the rows this page uses, so each
            // resize sets the same value. Example: top 100 and 3 rows of 900 give 200 + 3000 - 100
            // = 3100 twips. A page shorter than one row does not resize the frame.
            const double altoMarco = 2 * arriba + cuadricula.renglones * (alto + kEntreRenglones) - kEntreRenglones;
            p.fraMenu->resize(p.fraMenu->width(), twips::toPixels(altoMarco));
        }
    }
    // The elements a longer page used are unloaded; one may be the arrow being pressed.
    while (botones.size() > std::max<qsizetype>(casillas.size(), 1)) {
        QPushButton* sobrante = botones.takeLast();
        sobrante->hide();
        sobrante->deleteLater();
    }
}

void MenuEmergente::refrescarMenuFijo()
{
    frmComanda& p = pantalla_;
    QList<QPushButton*>& barra = p.cmdMenuFijo;
    const QPushButton* primero = barra[0];
    const BarraFija medidas =
        BarraFijaPara(enTwips(p.fraMenuFijo->width()), enTwips(primero->x()), enTwips(primero->width()));
    // The last slot index is kept in the menus' state for the rest of the screen.
    menus_.MnUltimoMenuFijo = Entero16(medidas.ultimo);
    for (int e = kPrimerSlotFijo; e <= medidas.ultimo; ++e) {
        // A new bar element starts at the first element's position and is bound by its index to
        // cmdMenuFijo_Click.
        if (e == barra.size()) {
            QPushButton* nuevo = NuevoElemento(primero, e);
            nuevo->move(primero->pos());
            QObject::connect(nuevo, &QPushButton::clicked, &p, [&p, e] { p.cmdMenuFijo_Click(e); });
            barra << nuevo;
        }
        const QPushButton* anterior = barra[e - 1];
        // Each element sits one gap to the right of its predecessor and keeps its own height on
        // the bar, so the elements must be placed in index order.
        barra[e]->move(twips::toPixels(enTwips(anterior->x()) + enTwips(anterior->width()) + medidas.separacion),
                       barra[e]->y());
        barra[e]->show();
    }

    const SubMenus fijos = subMenusDeLaTerminal(true);
    int slot = kPrimerSlotFijo;
    // With function 22 on, slot 3 becomes OBSEQUIOS with an empty tag, which MenuFijo::pulsarBoton
    // handles by its index. The fixed submenus then start one slot later.
    if (kalvo.MbFunciones[kFuncionObsequios] && slot <= medidas.ultimo) {
        darPapel(barra[slot], QString(), QStringLiteral("OBSEQUIOS"));
        barra[slot++]->setEnabled(true);
    }
    // Slots past the last fixed submenu are blanked and disabled. Fixed submenus past the last
    // slot are not shown.
    for (int fijo = 0; slot <= medidas.ultimo; ++slot, ++fijo) {
        const bool ocupado = fijo < fijos.size();
        darPapel(barra[slot], ocupado ? QString::number(fijos[fijo].first) : QString(),
                 ocupado ? fijos[fijo].second : QString());
        barra[slot]->setEnabled(ocupado);
    }
}

void MenuEmergente::Pulsar(int indice)
{
    pantalla_.Atrapar(QStringLiteral("cmdMenu"), TrasFalla::Salir, [&] { pulsarBoton(indice); });
}

void MenuEmergente::pulsarBoton(int indice)
{
    frmComanda& p = pantalla_;
    // Product paging restarts on every press, arrows included.
    menus_.MnInicioProductos = 0;
    const QString tag = Tag(p.cmdMenu[indice]);
    const double numero = NumeroAlInicio(tag);
    // Tags -1 and -2 mark the arrows: the pop-up is rebuilt one page on or back and shown again.
    // Any other tag, Cerrar's "0" included, goes to MostrarProductosSubMenu, and its leading
    // number becomes MnSubMenu.
    if (numero == -1 || numero == -2) {
        p.CrearBotonesMenu(numero == -1 ? 1 : -1);
        p.fraMenu->show();
    } else {
        p.MostrarProductosSubMenu(tag);
        menus_.MnSubMenu = Entero16(numero);
    }
    p.EnfocarCodigoBarras();
}
