/*
 * Lays out and fills the product buttons of a submenu, together with the shared helpers that size
 * the button grid and build and raise the count captions used by the product and package panels.
 * CrearBotones creates the product and modifier buttons together on one grid. Mostrar reads the
 * submenu's active products from the database and shows them starting from MnInicioProductos. A
 * press adds a product line through the screen and raises that button's count. Paginar routes the
 * shared arrows to whichever panel is showing, checking modifiers first, then packages, then
 * products.
 */
#include "order/PanelProductos.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "order/ArregloDeBotones.h"
#include "order/Modificadores.h"
#include "order/PanelPaquetes.h"
#include "order/ProductosDelMenu.h"
#include "order/frmComanda.h"
#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEntreColumnas = 100;  // twips between two buttons of a row
constexpr QChar kSaltoDeLinea = u'\n';

// std::nearbyint under the default rounding mode takes halves to the even neighbour, so 2.5 gives
// 2 and 3.5 gives 4.
int redondeado(double valor)
{
    return static_cast<int>(std::nearbyint(valor));
}

// The products of a submenu with how many live lines of each the account holds.
QString consultaDeProductos(qint32 submenu, const ClaveCuenta& clave)
{
    // The ProductosXCuenta conditions sit in the LEFT JOIN's ON clause rather than the WHERE, so a
    // product with no live line keeps its row with a count of 0. Existencia comes along to decide
    // whether the button is enabled.
    return "SELECT Producto.ID_Producto, Producto.Nombre_Boton, Producto.Existencia, "
           "COUNT(ProductosXCuenta.ID_Producto) AS Cuantos "
           "FROM Producto INNER JOIN productosxsubmenu ON productosxsubmenu.id_producto = Producto.ID_Producto "
           "LEFT JOIN ProductosXCuenta ON ProductosXCuenta.ID_Producto = Producto.ID_Producto "
           "AND ProductosXCuenta.ID_Comanda = " + NumeroSQL(clave.folio)
           + " AND ProductosXCuenta.Control = " + NumeroSQL(clave.control)
           + " AND ProductosXCuenta.Num_Cuenta = " + NumeroSQL(clave.cuenta)
           + " AND ProductosXCuenta.ID_Tipo_Anulacion IS NULL WHERE Producto.Estado = 'A' AND productosxsubmenu.id_submenu = " + NumeroSQL(submenu)
           + " GROUP BY Producto.ID_Producto, Producto.Nombre_Boton, Producto.Existencia";
}

} // namespace

QString NombreEnBoton(const QString& nombre)
{
    QString caption = nombre;
    // Only the first literal backslash-n, in either case, turns into a line break. Only the first
    // ampersand is doubled, which a QPushButton shows as one ampersand instead of reading it as a
    // shortcut mark.
    const qsizetype salto = caption.indexOf(QLatin1String("\\n"), 0, Qt::CaseInsensitive);
    if (salto >= 0)
        caption.replace(salto, 2, kSaltoDeLinea);
    const qsizetype ampersand = caption.indexOf(u'&');
    if (ampersand >= 0)
        caption.insert(ampersand, u'&');
    return caption;
}

QString CaptionDeProducto(const QString& nombre, qint32 cuantos)
{
    return NombreEnBoton(nombre) + kSaltoDeLinea + u'(' + QString::number(cuantos) + u')';
}

QString CaptionConUnoMas(const QString& caption)
{
    // The number is read between the last "(" and the final character, which is taken to be ")".
    // For "Taco\n(2)", "(" sits at 5, "2" is read, and the break at 4 keeps "Taco", giving
    // "Taco\n(3)". A caption with no "(" comes back unchanged.
    const qsizetype abre = caption.lastIndexOf(u'(');
    if (abre < 0)
        return caption;
    const qint64 cuantos = static_cast<qint64>(NumeroAlInicio(caption.mid(abre + 1, caption.size() - abre - 2)));
    const qsizetype salto = caption.lastIndexOf(kSaltoDeLinea, abre);
    return caption.left(std::max<qsizetype>(salto, 0)) + kSaltoDeLinea + u'(' + QString::number(cuantos + 1) + u')';
}

std::optional<qint32> NumeroDeSubMenu(const QString& texto)
{
    // Only the exact text "0" means no submenu; any text that does not parse as an integer after
    // trimming also gives none.
    if (texto == QLatin1String("0"))
        return std::nullopt;
    bool esNumero = false;
    const qint32 numero = texto.trimmed().toInt(&esNumero);
    if (!esNumero)
        return std::nullopt;
    return numero;
}

CuadriculaDeBotones CuadriculaPara(double anchoPanel, double altoPanel, double izquierdaPrimero, double arribaPrimero,
                                   int anchoBoton, int altoBoton)
{
    // A size that leaves nothing to divide by gives an empty grid.
    if (anchoBoton + kEntreColumnas <= 0 || altoBoton <= 0)
        return {0, 0, 0};
    // Taken down: a column that would end past the panel's edge is left out.
    const int columnas = std::max(
        static_cast<int>(std::floor((anchoPanel - izquierdaPrimero + kEntreColumnas) / (anchoBoton + kEntreColumnas))),
        0);
    // Rows leave room for one button plus 200 twips: a 6000-twip-high panel with 900-twip buttons
    // gives (6000 - 900 - 200) / 900 = 5.44, so 5 rows. Columns count one gap fewer than buttons:
    // 9000 wide, first button at 120 and 1400 wide, gives floor(8980 / 1500) = 5.
    const int renglones = std::max(redondeado((altoPanel - altoBoton - 200) / altoBoton), 0);
    // The height left below the first button's top, after the rows and 200 twips, is split among
    // the gaps between rows: a first button at 300 gives (6000 - 300 - 200 - 4500) / 4 = 250. A
    // single row has no gap.
    const int separacion =
        renglones > 1 ? redondeado((altoPanel - arribaPrimero - 200 - altoBoton * renglones) / (renglones - 1)) : 0;
    return {columnas, renglones, separacion};
}

// ---- the screen's procedure

void frmComanda::MostrarProductosSubMenu(const QString& submenu)
{
    // Failures go to the screen with TrasFalla::Salir.
    Atrapar(QStringLiteral("MostrarProductosSubMenu"), TrasFalla::Salir, [&] { productos_->Mostrar(submenu); });
}

// ---- the panel

void PanelProductos::CrearBotones()
{
    frmComanda& p = pantalla_;
    const int ancho = kalvo.MnAnchoBotonProducto;
    const int alto = kalvo.MnAltoBotonProducto;
    // The first modifier button takes the product button's size, because each modifier button is
    // placed at the same spot as the product button with its index.
    for (QPushButton* primero : {p.cmdProductos[0], p.cmdModificadores[0]}) {
        primero->resize(twips::toPixels(ancho), twips::toPixels(alto));
        QFont fuente = primero->font();
        fuente.setPointSizeF(kalvo.MnFuenteBotonProducto);
        primero->setFont(fuente);
    }
    const double izquierda = twips::fromPixels(p.cmdProductos[0]->x());
    const double arriba = twips::fromPixels(p.cmdProductos[0]->y());
    const CuadriculaDeBotones cuadricula =
        CuadriculaPara(twips::fromPixels(p.fraProductos->width()), twips::fromPixels(p.fraProductos->height()),
                       izquierda, arriba, ancho, alto);
    // Both arrays grow in step, so cmdProductos[k] and cmdModificadores[k] share cell k. Product
    // clicks go to Pulsar and modifier clicks go to Modificadores.
    for (int k = 1; k < cuadricula.columnas * cuadricula.renglones; ++k) {
        const QPoint lugar(twips::toPixels(izquierda + (k % cuadricula.columnas) * (ancho + kEntreColumnas)),
                           twips::toPixels(arriba + (k / cuadricula.columnas) * (alto + cuadricula.separacion)));
        QPushButton* producto = NuevoElemento(p.cmdProductos[0], k);
        producto->move(lugar);
        producto->show();
        QObject::connect(producto, &QPushButton::clicked, &p, [this, k] { Pulsar(k); });
        p.cmdProductos << producto;
        QPushButton* modificador = NuevoElemento(p.cmdModificadores[0], k);
        modificador->move(lugar);
        modificador->show();
        modificadores_.Conectar(modificador, k);
        p.cmdModificadores << modificador;
    }
}

void PanelProductos::Mostrar(const QString& submenu)
{
    frmComanda& p = pantalla_;
    EstadoMenus& menus = menus_;
    p.fraMenu->hide();
    p.fraMenuSombra->hide();
    // An empty argument shows the current submenu again, which is how paging calls in. With no
    // submenu yet, "0" is stored, and for that value the buttons keep what they show.
    if (!submenu.isEmpty())
        menus.MsSubMenuActual = submenu;
    else if (menus.MsSubMenuActual.isEmpty())
        menus.MsSubMenuActual = QStringLiteral("0");
    const std::optional<qint32> numero = NumeroDeSubMenu(menus.MsSubMenuActual);
    // The title is looked up even when there is no submenu, asking for ID 0.
    p.fraProductos->setTitle(QStringLiteral("   ")
                             + TextoDeValor(ObtenerCampo(QStringLiteral("Nombre_SubMenu"), QStringLiteral("SubMenu"),
                                                         "ID_SubMenu=" + NumeroSQL(numero.value_or(0))))
                             + QStringLiteral("   "));
    if (!numero)
        return;  // the buttons and the arrows keep what they show

    const auto productos = FilasDe(consultaDeProductos(*numero, p.clave()));
    const int botones = static_cast<int>(p.cmdProductos.size());
    // The arrows follow MnInicioProductos, the row the page starts at: up once past the first row,
    // down while rows remain after this page's buttons.
    p.imgProdArriba->setVisible(menus.MnInicioProductos > 0);
    p.imgProdAbajo->setVisible(menus.MnInicioProductos + botones < productos->recordCount());
    // A negative start, which paging back can leave, is read from the first row.
    productos->move(std::max<int>(menus.MnInicioProductos, 0));
    for (QPushButton* boton : p.cmdProductos) {
        // Buttons past the last product are cleared, Tag included, so a press on them does
        // nothing.
        if (productos->eof()) {
            PonerCaption(boton, QString());
            SetTag(boton, QString());
            boton->setEnabled(false);
            continue;
        }
        const qint32 producto = productos->field(QStringLiteral("ID_Producto")).toInt();
        const QVariant existencia = productos->field(QStringLiteral("Existencia"));
        // A product with no Existencia value is always enabled; one with a value is enabled only
        // while that value is not zero.
        boton->setEnabled(existencia.isNull() || existencia.toDouble() != 0);
        PonerCaption(boton, CaptionDeProducto(TextoDeValor(productos->field(QStringLiteral("Nombre_Boton"))),
                                              productos->field(QStringLiteral("Cuantos")).toInt()
                                                  + menus.vecesAgregado(producto)));
        SetTag(boton, QString::number(producto));
        productos->moveNext();
    }
}

void PanelProductos::Pulsar(int indice)
{
    // Unlike the package panel, failures here use TrasFalla::Quedarse; the barcode field is
    // focused afterwards either way.
    pantalla_.Atrapar(QStringLiteral("CmdProductos "), TrasFalla::Quedarse, [&] { pulsarBoton(indice); });
    pantalla_.EnfocarCodigoBarras();
}

// The count goes up before the line is added, whether a line is added or not.
void PanelProductos::pulsarBoton(int indice)
{
    QPushButton* boton = pantalla_.cmdProductos[indice];
    const QString tag = Tag(boton);
    // Blank buttons carry an empty Tag and are ignored.
    if (tag.isEmpty())
        return;
    PonerCaption(boton, CaptionConUnoMas(boton->text()));
    const qint32 producto = tag.toInt();
    pantalla_.AñadirProductoAComanda(producto, lineas::kProducto, 0, 0, true);
    // The button stays enabled only while the product is not sold out.
    boton->setEnabled(!ProductoAgotado(producto));
}

void PanelProductos::Paginar(int paginas)
{
    frmComanda& p = pantalla_;
    try {
        // The arrows serve whichever panel shows, checked in this order; isVisibleTo judges
        // visibility relative to the screen alone.
        if (p.fraModificadores->isVisibleTo(&p)) {
            modificadores_.Paginar(paginas);
            return;
        }
        if (p.FraPaquetes->isVisibleTo(&p)) {
            EstadoMenus& menus = menus_;
            // Outside the article list, the fixed menu's page counter moves and its handler runs
            // again. With the article list showing, the state goes back to "P" and the package
            // button is pressed again; MnIDPaquete is already set, so the same package's articles
            // show at the new page, which MostrarLista clamps.
            if (Tag(p.FraPaquetes).compare(QLatin1String("A"), Qt::CaseInsensitive) != 0) {
                menus.MnPaginaMenuFijo = static_cast<qint16>(menus.MnPaginaMenuFijo + paginas);
                p.cmdMenuFijo_Click(menus.MnIndiceMenuFijo);
            } else {
                SetTag(p.FraPaquetes, QStringLiteral("P"));
                menus.MnPaginaPaquetes = static_cast<qint16>(menus.MnPaginaPaquetes + paginas);
                paquetes_.Pulsar(menus.MnIndicePaquete);
            }
            return;
        }
        // Product paging moves the start by one page of buttons: with 20 buttons, one page back
        // from 40 starts at 20.
        menus_.MnInicioProductos =
            static_cast<qint16>(menus_.MnInicioProductos + paginas * static_cast<int>(p.cmdProductos.size()));
        p.MostrarProductosSubMenu(QString());
    } catch (...) {
        // The arrows end silently.
    }
}

void PanelProductos::SubirLaterales()
{
    QWidget* botones = pantalla_.FraDespFunciones;
    // The side frame moves down by one step of fraModosPreparacion's height, and only while it
    // lies above the top: from y = -3000 with a height of 3000 it comes back to 0.
    if (botones->y() < 0)
        botones->move(botones->x(), botones->y() + pantalla_.fraModosPreparacion->height());
}

void PanelProductos::BajarLaterales()
{
    QWidget* botones = pantalla_.FraDespFunciones;
    const int ventana = pantalla_.fraModosPreparacion->height();
    // It moves up by one such step only while its bottom reaches past that height.
    if (botones->y() + botones->height() > ventana)
        botones->move(botones->x(), botones->y() - ventana);
}
