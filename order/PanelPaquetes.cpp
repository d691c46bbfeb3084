/*
 * Builds the package panel's buttons and answers their presses according to the panel's state
 * string, which is kept in the frame's Tag. CrearControles makes element 0, CrearBotones lays the
 * rest out on the product buttons' grid, and MostrarLista fills any list onto them a page at a
 * time. A press in a picking state records the package in the shared EstadoMenus, moves the state
 * on to the list it opens and shows that list, so the next press on the same buttons orders from
 * it. Article orders go through pedirArticulo, which finds the section and the package header in
 * LineasDeComanda before the line is added.
 */
#include "order/PanelPaquetes.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "order/ArregloDeBotones.h"
#include "order/EnterosCortos.h"
#include "order/Ocupado.h"
#include "order/PanelProductos.h"
#include "order/frmComanda.h"
#include "platform/Twips.h"

#include <algorithm>

using namespace lineas;

namespace {

constexpr int kEntreColumnas = 100;  // twips between two buttons of a row

// The panel's states (its Tag).
const QString kInsertar = QStringLiteral("PP");
const QString kElegirPaquete = QStringLiteral("P");
const QString kArticulos = QStringLiteral("A");
const QString kElegirObsequio = QStringLiteral("O");
const QString kProductosDeLaCuenta = QStringLiteral("OO");

// Tags are compared without regard to case, so "pp" and "PP" pick the same state.
bool enEstado(const QString& estado, const QString& cual)
{
    return estado.compare(cual, Qt::CaseInsensitive) == 0;
}

double enTwips(int pixeles)
{
    return twips::fromPixels(pixeles);
}

} // namespace

// A caption already ending in ")" has its count raised, so "Taco\n(2)" becomes "Taco\n(3)"; any
// other caption gets a first count, so "Taco" becomes "Taco\n(1)".
QString CaptionConUnoMasEnLista(const QString& caption)
{
    return caption.endsWith(u')') ? CaptionConUnoMas(caption) : caption + QStringLiteral("\n(1)");
}

// Must run after the product buttons exist, because element 0 takes the colour of cmdProductos[0].
// The frame starts hidden until a state and a list are given.
void PanelPaquetes::CrearControles()
{
    frmComanda& p = pantalla_;
    QPushButton* primero = PrimerElemento(p.FraPaquetes, QStringLiteral("cmdPaquetes"),
                                          StationFont(QStringLiteral("Tahoma"), 8, true),
                                          FlatButtonColor(p.cmdProductos[0]));
    // Element 0 is wired here; CrearBotones wires each of the others with its own index.
    QObject::connect(primero, &QPushButton::clicked, &p, [this] { Pulsar(0); });
    p.cmdPaquetes << primero;
    p.FraPaquetes->setFont(StationFont(QStringLiteral("Times New Roman"), 12, true));
    p.FraPaquetes->hide();
}

void PanelPaquetes::CrearBotones()
{
    frmComanda& p = pantalla_;
    QPushButton* primero = p.cmdPaquetes[0];
    const int ancho = kalvo.MnAnchoBotonProducto;
    const int alto = kalvo.MnAltoBotonProducto;
    primero->resize(twips::toPixels(ancho), twips::toPixels(alto));
    QFont fuente = primero->font();
    fuente.setPointSizeF(kalvo.MnFuenteBotonProducto);
    primero->setFont(fuente);
    primero->setText(QString());
    // Offsets are kept in twips, the unit of kalvo's sizes, and each position is turned back into
    // pixels only when a button is moved.
    const double izquierda = enTwips(primero->x());
    const double arriba = enTwips(primero->y());
    // Rows fit below the first product button, which has its size already.
    const CuadriculaDeBotones cuadricula =
        CuadriculaPara(enTwips(p.FraPaquetes->width()), enTwips(p.FraPaquetes->height()), izquierda,
                       enTwips(p.cmdProductos[0]->y()), ancho, alto);
    // Element 0 already fills cell 0, so creation starts at 1. Cell k sits in column k % columnas
    // and row k / columnas: with 4 columns, k = 5 lands in column 1, row 1, one button and gap to
    // the right and one button and separation down. With no columns or no rows the loop does not
    // run.
    for (int k = 1; k < cuadricula.columnas * cuadricula.renglones; ++k) {
        QPushButton* boton = NuevoElemento(primero, k);
        boton->move(twips::toPixels(izquierda + (k % cuadricula.columnas) * (ancho + kEntreColumnas)),
                    twips::toPixels(arriba + (k / cuadricula.columnas) * (alto + cuadricula.separacion)));
        boton->show();
        QObject::connect(boton, &QPushButton::clicked, &p, [this, k] { Pulsar(k); });
        p.cmdPaquetes << boton;
    }
    // Element 0 stays disabled until MostrarLista puts a row on it.
    primero->setEnabled(false);
}

void PanelPaquetes::MostrarLista(const QList<RenglonDeLista>& renglones, qint16& pagina, const QColor& fondo)
{
    frmComanda& p = pantalla_;
    const QList<QPushButton*>& botones = p.cmdPaquetes;
    const int n = static_cast<int>(botones.size());
    const int filas = static_cast<int>(renglones.size());
    // Pages hold one row per button. With 25 rows and 12 buttons the last page is (25 - 1) / 12 =
    // 2, so a stored page of 5 comes back to 2 and is written into the caller's counter; an empty
    // list keeps page 0.
    const int ultimaPagina = filas > 0 ? (filas - 1) / n : 0;
    pagina = static_cast<qint16>(std::clamp<int>(pagina, 0, ultimaPagina));
    const int desde = pagina * n;
    // The up arrow shows on every page but the first. The down arrow shows only while rows remain
    // past this page: page 2 starts at row 24 and leaves 1 row, so it hides.
    p.imgProdArriba->setVisible(pagina != 0);
    p.imgProdAbajo->setVisible(filas - desde > n);
    for (int b = 0; b < n; ++b) {
        QPushButton* boton = botones[b];
        if (FlatButtonColor(boton) != fondo)
            MakeFlatButton(boton, fondo);  // a style sheet is dear to set again
        const bool lleno = desde + b < filas;
        // Buttons past the end are blanked and disabled; their Tag is not cleared, but a disabled
        // button sends no click.
        PonerCaption(boton, lleno ? renglones[desde + b].caption : QString());
        boton->setEnabled(lleno);
        if (lleno)
            SetTag(boton, QString::number(renglones[desde + b].id));
    }
}

void PanelPaquetes::Pulsar(int indice)
{
    // Failures are handled by the screen with TrasFalla::Salir; the barcode field is focused once
    // Atrapar returns.
    pantalla_.Atrapar(QStringLiteral("CmdPaquetes"), TrasFalla::Salir, [&] { pulsarBoton(indice); });
    pantalla_.EnfocarCodigoBarras();
}

void PanelPaquetes::pulsarBoton(int indice)
{
    frmComanda& p = pantalla_;
    EstadoMenus& menus = menus_;
    // The pressed index is kept so that paging the article list can press the same button again.
    menus.MnIndicePaquete = Entero16(indice);
    menus.MbEnPaquetes = true;
    QPushButton* boton = p.cmdPaquetes[indice];
    // Only the leading number of the Tag is taken as the ID.
    const qint32 id = static_cast<qint32>(NumeroAlInicio(Tag(boton)));
    const QString estado = Tag(p.FraPaquetes);
    if (enEstado(estado, kInsertar)) {
        p.AñadirProductoAComanda(id, kPaquete, 0, 0, true);
        return;
    }
    if (enEstado(estado, kProductosDeLaCuenta)) {
        p.AñadirProductoAComanda(id, kProducto, 0, 0, true);
        return;
    }
    if (enEstado(estado, kArticulos)) {
        pedirArticulo(indice, id);
        return;
    }
    const bool paquete = enEstado(estado, kElegirPaquete);
    if (!paquete && !enEstado(estado, kElegirObsequio))
        return;
    // While MnIDPaquete is nonzero, later presses keep the package picked first, which lets paging
    // re-enter this branch without changing the package.
    if (menus.MnIDPaquete == 0) {
        menus.MnIDPaquete = Entero16(id);
        menus.MsNombrePaquete = boton->text();
    }
    const QList<RenglonDeLista> lista = paquete ? articulos() : productosDeLaCuenta();
    // The state moves on before the list shows, so the next press on these buttons orders from the
    // list instead of picking again.
    SetTag(p.FraPaquetes, paquete ? kArticulos : kProductosDeLaCuenta);
    // pedirArticulo looks up the package's sections through MnPaqueteSecciones.
    menus.MnPaqueteSecciones = menus.MnIDPaquete;
    // The button's whole caption on one line: a frame's title shows only its first.
    p.FraPaquetes->setTitle(QString(menus.MsNombrePaquete).replace(u'\n', u' '));
    MostrarLista(lista, menus.MnPaginaPaquetes, FlatButtonColor(p.cmdProductos[0]));
}

namespace {

// A list of the panel: each row's ID, Nombre and count (column 2) with the
// articles added in this visit on top.
QList<RenglonDeLista> renglonesDe(const QString& sql, const EstadoMenus& menus)
{
    const auto filas = FilasDe(sql);
    QList<RenglonDeLista> renglones;
    for (; !filas->eof(); filas->moveNext()) {
        const qint32 id = filas->field(0).toInt();
        const qsizetype agregado = menus.MnArticulosAgregados.indexOf(id);
        // Counts join the database's lines with articles added but not yet saved.
        // MnArticulosAgregados and MnVecesArticulo are read as parallel lists, so a count of 2 in
        // column 2 plus 1 added gives "(3)".
        const qint32 cuantos = filas->field(2).toInt() + (agregado >= 0 ? menus.MnVecesArticulo[agregado] : 0);
        renglones.append({id, CaptionDeProducto(TextoDeValor(filas->field(1)), cuantos)});
    }
    return renglones;
}

} // namespace

// The lines of the account shown.
QString PanelPaquetes::deLaCuenta() const
{
    // The fragment names ProductosXCuenta, so it fits only queries that join that table under its
    // own name.
    const ClaveCuenta clave = pantalla_.clave();
    return "ProductosXCuenta.ID_Comanda = " + NumeroSQL(clave.folio) + " AND ProductosXCuenta.Control = "
           + NumeroSQL(clave.control) + " AND ProductosXCuenta.Num_Cuenta = " + NumeroSQL(clave.cuenta);
}

// The active articles of every section of the package, with their lines on the account.
QList<RenglonDeLista> PanelPaquetes::articulos()
{
    // The LEFT JOIN keeps articles that have no line on the account; COUNT over the missing side
    // gives them 0.
    return renglonesDe(
        "SELECT Producto.ID_Producto AS ID, Producto.Nombre_Boton AS Nombre, "
        "COUNT(ProductosXCuenta.ID_Producto) AS cant FROM Secciones_Paquete "
        "INNER JOIN ProductosXSeccion ON ProductosXSeccion.ID_Seccion_Paquete = Secciones_Paquete.ID_Seccion_Paquete "
        "INNER JOIN Producto ON Producto.ID_Producto = ProductosXSeccion.ID_Producto AND Producto.Estado = 'A' "
        "LEFT JOIN ProductosXCuenta ON ProductosXCuenta.ID_Producto = Producto.ID_Producto AND "
            + deLaCuenta() + " WHERE Secciones_Paquete.ID_Producto = " + NumeroSQL(menus_.MnIDPaquete)
            + " GROUP BY Producto.ID_Producto, Producto.Nombre_Boton",
        menus_);
}

// The products with live lines on the account, each counted once per line.
QList<RenglonDeLista> PanelPaquetes::productosDeLaCuenta()
{
    // Only lines without an annulment count. COUNT DISTINCT on the line ID keeps each line counted
    // once, however many ProductosxPromocion rows the join pairs with it.
    return renglonesDe(
        "SELECT ProductosXCuenta.ID_Producto AS ID, Producto.Nombre_Boton AS Nombre, "
        "COUNT(DISTINCT ProductosXCuenta.ID_ProductosXCuenta) AS Cant FROM ProductosXCuenta "
        "LEFT JOIN Producto ON Producto.ID_Producto = ProductosXCuenta.ID_Producto "
        "LEFT JOIN ProductosxPromocion ON ProductosxPromocion.id_producto = Producto.ID_Producto "
        "AND Producto.Estado = 'A' "
        "WHERE " + deLaCuenta()
            + " AND ProductosXCuenta.ID_Tipo_Anulacion IS NULL "
              "GROUP BY ProductosXCuenta.ID_Producto, Producto.Nombre_Boton ORDER BY Producto.Nombre_Boton",
        menus_);
}

// Under the first header of the package whose section still has room.
void PanelPaquetes::pedirArticulo(int indice, qint32 articulo)
{
    frmComanda& p = pantalla_;
    EstadoMenus& menus = menus_;
    // Sections are ordered by ID and only the first row is read, so an article found in several
    // sections of the package goes to the one with the lowest ID.
    const auto seccion = FilasDe(
        "SELECT Secciones_Paquete.ID_Seccion_Paquete, Secciones_Paquete.Numero FROM Secciones_Paquete "
        "INNER JOIN ProductosXSeccion ON ProductosXSeccion.ID_Seccion_Paquete = Secciones_Paquete.ID_Seccion_Paquete "
        "WHERE Secciones_Paquete.ID_Producto = " + NumeroSQL(menus.MnPaqueteSecciones)
        + " AND ProductosXSeccion.ID_Producto = " + NumeroSQL(articulo)
        + " ORDER BY Secciones_Paquete.ID_Seccion_Paquete");
    menus.MnSeccionActual = seccion->field(0).toInt();
    // Numero, read as a byte, is handed to lugarDeArticulo as the number allowed in that section.
    const quint8 permitidos = Byte(seccion->field(1).toDouble());

    const LineasDeComanda& lineas = lineas_;
    // With no package header on the account, nothing is added, and the busy flag is held only for
    // the life of the message.
    if (lineas.siguiente(kPaquete) == 0) {
        const Ocupado ocupado(p.BanderaOcupado());
        MostrarMensaje(QStringLiteral("No se ha ingresado ningun paquete"), EstiloMsg::Aceptar);
        return;
    }
    const auto lugar = lineas.lugarDeArticulo(menus.MnPaqueteSecciones, menus.MnSeccionActual, permitidos);
    // A positive lugar.paquete means a header with room was found. Only then is the line added and
    // the button's count raised, so a refused pick leaves the caption as it was.
    if (lugar.paquete > 0) {
        p.AñadirProductoAComanda(articulo, kArticulo, menus.MnSeccionActual, lugar.paquete + 1, true);
        QPushButton* boton = p.cmdPaquetes[indice];
        PonerCaption(boton, CaptionConUnoMasEnLista(boton->text()));
        return;
    }
    const Ocupado ocupado(p.BanderaOcupado());
    // lleno tells a section that is already full apart from a package with no order found.
    MostrarMensaje(lugar.lleno ? QStringLiteral("Ya se pidio los productos correspondientes a la sección")
                             : QStringLiteral("No se han hecho pedidos del paquete"),
                   EstiloMsg::Aceptar);
}
