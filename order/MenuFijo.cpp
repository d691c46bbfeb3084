/*
 * Handles presses on the fixed menu bar. Each press first stores its index, rebuilds the pop-up's
 * first page, hides the modifier and package panels, and resets the package paging state. Element
 * 0 toggles the pop-up with its shadow. Elements 1 and 2 open the package panel on the package
 * list, and element 3 opens it on the gift list when function 22 is on. Any other element shows
 * its submenu's products. Lists come from a query, become captions through CaptionDeLista, and go
 * to PanelPaquetes::MostrarLista.
 */
#include "order/MenuFijo.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "order/EnterosCortos.h"
#include "order/PanelPaquetes.h"
#include "order/PanelProductos.h"
#include "order/frmComanda.h"
#include "platform/Twips.h"

namespace {

// Indices 0 to 3 of the bar; index 3 keeps its role only while function 22 is on.
constexpr int kTodos = 0;
constexpr int kPaquetes = 1;
constexpr int kProductos = 2;
constexpr int kObsequios = 3;
constexpr int kSombra = 100;  // twips right of and below the pop-up

// The form's colours of elements 0 to 3; created elements take element 0's.
const QColor kColores[] = {QColor(255, 192, 128), QColor(192, 255, 192), QColor(255, 255, 128),
                           QColor(255, 192, 128)};

} // namespace

// Splits the text after its first three characters on commas, then each entry at its first colon,
// so "GO 1:1" gives one entry ("1", "1"). An entry with no colon is all promotion with an empty
// quantity. A text of three characters or fewer still gives one entry with both parts empty.
QList<QPair<QString, QString>> EntradasDeObsequios(const QString& lista)
{
    QList<QPair<QString, QString>> entradas;
    for (const QString& entrada : lista.mid(3).split(u',')) {
        const qsizetype dosPuntos = entrada.indexOf(u':');
        entradas.append({entrada.left(dosPuntos), dosPuntos < 0 ? QString() : entrada.mid(dosPuntos + 1)});
    }
    return entradas;
}

// Example: name "Combo" and count 2 give the button's form of the name, a line feed, then "(2)". A
// count of 0 or less gives the name alone.
QString CaptionDeLista(const QString& nombre, qint32 cuantos)
{
    const QString caption = NombreEnBoton(nombre);
    return cuantos > 0 ? caption + u'\n' + u'(' + QString::number(cuantos) + u')' : caption;
}

// ---- the screen's procedure

void frmComanda::cmdMenuFijo_Click(int indice)
{
    menuFijo_->Pulsar(indice);
}

// ---- the bar

void MenuFijo::CrearControles()
{
    frmComanda& p = pantalla_;
    // Each element takes its colour from kColores by its own index, and its press is routed with
    // that index to cmdMenuFijo_Click.
    for (int i = 0; i < p.cmdMenuFijo.size(); ++i) {
        MakeFlatButton(p.cmdMenuFijo[i], kColores[i]);
        QObject::connect(p.cmdMenuFijo[i], &QPushButton::clicked, &p, [&p, i] { p.cmdMenuFijo_Click(i); });
    }
}

void MenuFijo::Pulsar(int indice)
{
    pantalla_.Atrapar(QStringLiteral("cmdMenuFijo"), TrasFalla::Salir, [&] { pulsarBoton(indice); });
    pantalla_.EnfocarCodigoBarras();
}

void MenuFijo::pulsarBoton(int indice)
{
    frmComanda& p = pantalla_;
    EstadoMenus& menus = menus_;
    menus.MnIndiceMenuFijo = Entero16(indice);
    // The pop-up is rebuilt on its first page before any branch runs, which also refreshes the
    // bar's submenu slots.
    p.CrearBotonesMenu(0);
    if (p.fraModificadores->isVisibleTo(&p))
        p.fraModificadores->hide();
    p.FraPaquetes->hide();
    menus.MnPaginaPaquetes = 0;
    menus.MnIDPaquete = 0;

    // The pressed element's colour becomes the background of the panel's buttons.
    const QColor fondo = FlatButtonColor(p.cmdMenuFijo[indice]);
    if (indice == kTodos) {
        mostrarTodos();
    } else if (indice == kPaquetes || indice == kProductos) {
        // PAQUETES opens the panel in state "PP" to insert a package, and PRODUCTOS opens it in
        // state "P" to choose one. Both show the same package list.
        const bool insertar = indice == kPaquetes;
        abrirPanel(insertar ? QStringLiteral("PP") : QStringLiteral("P"),
                   insertar ? QStringLiteral("Insertar Paquete") : QStringLiteral("Seleccionar Paquete"), paquetes(),
                   fondo);
    } else if (indice == kObsequios && kalvo.MbFunciones[kFuncionObsequios]) {
        p.BanderaOcupado() = false;
        abrirPanel(QStringLiteral("O"), QStringLiteral("Seleccionar Obsequio"), obsequios(), fondo);
    } else {
        // A submenu slot's tag holds its ID_SubMenu. Product paging restarts before its products
        // are shown.
        const QString tag = Tag(p.cmdMenuFijo[indice]);
        menus.MnInicioProductos = 0;
        p.MostrarProductosSubMenu(tag);
        menus.MnSubMenu = Entero16(NumeroAlInicio(tag));
    }
}

// Shown under the bar with its shadow, or hidden when it is up.
void MenuFijo::mostrarTodos()
{
    frmComanda& p = pantalla_;
    QWidget* menu = p.fraMenu;
    QWidget* sombra = p.fraMenuSombra;
    if (menu->isVisibleTo(&p)) {
        menu->hide();
        sombra->hide();
        return;
    }
    // The pop-up goes 100 twips below the top of element 0, at the bar's left. The shadow copies
    // its rectangle offset kSombra right and down, and is raised first so the pop-up ends above
    // it.
    const double arriba = twips::fromPixels(p.cmdMenuFijo[0]->y()) + 100;
    menu->move(p.fraMenuFijo->x(), twips::toPixels(arriba));
    sombra->setGeometry(menu->geometry().translated(twips::toPixels(kSombra), twips::toPixels(kSombra)));
    sombra->raise();
    menu->raise();
    menu->show();
    sombra->show();
}

void MenuFijo::abrirPanel(const QString& estado, const QString& titulo, std::unique_ptr<db::Recordset> lista,
                          const QColor& fondo)
{
    frmComanda& p = pantalla_;
    p.fraMenuSombra->hide();
    p.fraMenu->hide();
    p.FraPaquetes->show();
    SetTag(p.FraPaquetes, estado);
    p.FraPaquetes->setTitle(titulo);
    // An empty list leaves the panel shown with the new title and state but the previous buttons.
    if (lista->eof())
        return;  // the buttons and the arrows keep what they show
    QList<RenglonDeLista> renglones;
    for (; !lista->eof(); lista->moveNext()) {
        const qint32 id = lista->field(0).toInt();
        // Field 0 is the id, field 1 the name, and field 2 the count shown as "(n)".
        renglones.append({id, CaptionDeLista(TextoDeValor(lista->field(1)), lista->field(2).toInt())});
    }
    // The list opens at the page held in MnPaginaMenuFijo.
    paquetes_.MostrarLista(renglones, menus_.MnPaginaMenuFijo, fondo);
}

// The active packages with how many lines of each the order holds, cancelled ones too.
std::unique_ptr<db::Recordset> MenuFijo::paquetes()
{
    const frmComanda& p = pantalla_;
    // The order's conditions sit in the join rather than the WHERE clause, so packages with no
    // line in this order still appear, with a count of 0.
    return FilasDe("SELECT Producto.ID_Producto, Producto.Nombre_Boton, "
                   "COUNT(ProductosXCuenta.ID_Producto) AS cantidad FROM Producto "
                   "LEFT JOIN ProductosXCuenta ON ProductosXCuenta.ID_Producto = Producto.ID_Producto "
                   "AND ProductosXCuenta.ID_Comanda = " + NumeroSQL(p.clave().folio)
                   + " AND ProductosXCuenta.Control = " + NumeroSQL(p.clave().control)
                   + " WHERE Producto.Estado = 'A' AND Producto.Paquete = 1 "
                     "GROUP BY Producto.ID_Producto, Producto.Nombre_Boton ORDER BY Producto.Nombre_Boton");
}

// The promotions of the gift list text, through the connection's own #tmpObs.
std::unique_ptr<db::Recordset> MenuFijo::obsequios()
{
    // Fails on a connection that has no such table yet: reported, and the steps go on.
    EjecutarSQL(QStringLiteral("DROP TABLE #tmpObs"));
    // Once a step fails, && skips every insert that follows, and the whole list is refused with a
    // FallaComanda.
    bool lista = EjecutarSQL(QStringLiteral("CREATE TABLE #tmpObs(Id_Promocion INT,Cantidad INT)"));
    for (const auto& [promocion, cantidad] : EntradasDeObsequios(kListaObsequios))
        lista = lista
                && EjecutarSQL("INSERT INTO #tmpObs (Id_Promocion, Cantidad) VALUES ("
                               + NumeroSQL(NumeroAlInicio(promocion)) + ", " + NumeroSQL(NumeroAlInicio(cantidad))
                               + ")");
    if (!lista)
        throw FallaComanda(kErrorLlamada, QStringLiteral("No se pudo preparar la lista de obsequios"));
    return FilasDe(QStringLiteral("SELECT promocion.id_promocion, promocion.nombre, o.Cantidad FROM promocion "
                                  "INNER JOIN #tmpObs o ON o.Id_Promocion = promocion.id_promocion "
                                  "ORDER BY promocion.nombre"));
}
