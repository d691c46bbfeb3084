/*
 * Handles Repeat and Multiply on the order screen by copying the selected lines into the order.
 * Products go to its end, modifiers and notes follow the last copy, and articles go into a package
 * section with room. ultima_ records what the last copy was, so that modifiers drop out after a
 * refused product or go under an inserted article. articulo_ and repetidos_ keep that article's
 * row and the selection shifted around it.
 */
#include "order/Repeticion.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/Form.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/frmTecladoNumerico.h"
#include "order/EstadoMenus.h"
#include "order/LineasComanda.h"
#include "order/Ocupado.h"
#include "order/PantallaDeLineas.h"

using namespace lineas;

namespace {

constexpr qint32 kErrorDeTipo = 13;  // a text that is no whole number

// The section of a package that takes the article, with how many articles it takes.
QString consultaDeSeccion(qint32 paquete, qint32 articulo)
{
    return "SELECT Numero,Secciones_Paquete.ID_Seccion_Paquete FROM ProductosXSeccion,Secciones_Paquete "
           "WHERE ProductosXSeccion.ID_Seccion_Paquete=Secciones_Paquete.ID_Seccion_Paquete "
           "AND Secciones_Paquete.ID_Producto=" + NumeroSQL(paquete)
           + " AND ProductosXSeccion.ID_Producto=" + NumeroSQL(articulo);
}

} // namespace

void Repeticion::cmdRepetir_Click()
{
    PantallaDeLineas& p = pantalla_;
    p.BanderaOcupado() = true;
    bool completa = false;
    p.Atrapar(QStringLiteral("cmdRepetir"), TrasFalla::Quedarse, [&] { completa = repetir(); });
    p.BanderaOcupado() = false;
    if (!completa)
        return;
    // The buttons' counts take the copies in.
    const qint16 submenu = menus_.MnSubMenu;
    // Multiply sets MnSubMenu to 0 before calling this, so its repeats skip this refresh.
    if (submenu > 0)
        p.MostrarProductosSubMenu(QString::number(submenu));
    p.EnfocarCodigoBarras();
}

bool Repeticion::repetir()
{
    LineasDeComanda& lineas = lineas_;
    // ultima_ is reset on each press, so a refusal in one press does not drop the modifiers of the
    // next.
    ultima_ = Copia::Ninguna;
    if (lineas.renglones() == 0)
        return true;
    const auto rangos = lineas.seleccionados().size();
    if (rangos == 0) {
        avisar(QStringLiteral("Requiere elegir un producto a repetir!"), EstiloMsg::Aceptar);
        return false;
    }
    for (qsizetype rango = 0; rango < rangos; ++rango) {
        // The selection is read again on each pass, because an inserted article shifts the rows
        // after it and reselects them. rangos is fixed at the start, and the loop stops early if
        // the list grows shorter.
        const QList<int> seleccionados = lineas.seleccionados();
        if (rango >= seleccionados.size())
            break;
        const int renglon = seleccionados[rango];
        lineas.activar(renglon);
        const LineaComanda& linea = lineas.linea(renglon);
        const QString tipo = linea.tipo;
        // Only a lone sent modifier is refused. One among several selected lines is copied like
        // any other.
        if (tipo == kModificador && linea.enviada() && seleccionados.size() == 1) {
            avisar(QStringLiteral("Los modificadores ya preparados no se pueden repetir!"), EstiloMsg::Informacion);
            return false;
        }
        if (tipo == kProducto || tipo == kProductoConNotas || tipo == kPaquete)
            copiarProducto(renglon);
        else if (tipo == kModificador)
            copiarModificador(linea.identificador.value_or(0), QString());
        else if (tipo == kArticulo) {
            if (!copiarArticulo(renglon))
                return false;
        } else if (tipo != kEncabezadoTiempo)
            copiarModificador(0, linea.texto);
    }
    return true;
}

// At the end, unselected; a product refused (sold out) takes its modifiers
// and notes with it.
void Repeticion::copiarProducto(int renglon)
{
    PantallaDeLineas& p = pantalla_;
    LineasDeComanda& lineas = lineas_;
    const int antes = lineas.renglones();
    p.AñadirProductoAComanda(lineas.linea(renglon).identificador.value_or(0), lineas.tipo(renglon), 0, antes + 1, false);
    // No new row means the product was refused, and its modifiers and notes are then skipped until
    // the next product copy.
    if (lineas.renglones() == antes) {
        ultima_ = Copia::Rechazada;
        return;
    }
    // The copy is unselected so that later passes of repetir, which read the selection again, do
    // not reach it.
    lineas.seleccionar(lineas.renglones(), lineas.renglones(), false);
    ultima_ = Copia::Producto;
}

// A modifier goes under the article inserted last; otherwise, and for a
// note always, under the last line.
void Repeticion::copiarModificador(qint32 modificador, const QString& texto)
{
    PantallaDeLineas& p = pantalla_;
    LineasDeComanda& lineas = lineas_;
    if (ultima_ == Copia::Rechazada)
        return;
    // For example, with an article inserted at row 7 and repeated rows 9 and 10 selected, the
    // modifier goes under row 7 and the repeated rows become 10 and 11.
    if (ultima_ == Copia::Articulo && modificador != 0) {
        const int actual = lineas.activo();
        lineas.limpiarSeleccion();
        lineas.seleccionar(articulo_, articulo_, true);
        lineas.activar(actual);
        p.AñadirModificadorAComanda(modificador, QString(), false);
        lineas.limpiarSeleccion();
        // repetidos_ is shifted in place, so a second modifier shifts the rows again from their
        // new places.
        for (int& repetido : repetidos_) {
            if (repetido > articulo_)
                ++repetido;
            lineas.seleccionar(repetido, repetido, true);
        }
        return;
    }
    const int antes = lineas.renglones();
    p.AñadirModificadorAComanda(modificador, texto, true);
    if (lineas.renglones() > antes)
        lineas.seleccionar(lineas.renglones(), lineas.renglones(), false);
}

bool Repeticion::copiarArticulo(int renglon)
{
    PantallaDeLineas& p = pantalla_;
    LineasDeComanda& lineas = lineas_;
    const qint32 articulo = lineas.linea(renglon).identificador.value_or(0);
    const int encabezado = lineas.paqueteDe(renglon);
    const qint32 paquete = encabezado > 0 ? lineas.linea(encabezado).identificador.value_or(0) : 0;
    // Without a section for it, no package has room.
    const auto seccion = FilasDe(consultaDeSeccion(paquete, articulo));
    const qint32 idSeccion = seccion->eof() ? 0 : seccion->field(QStringLiteral("ID_Seccion_Paquete")).toInt();
    const int permitidos = seccion->eof() ? 0 : seccion->field(QStringLiteral("Numero")).toInt();

    if (lineas.siguiente(kPaquete) == 0) {
        avisar(QStringLiteral("No se ha ingresado ningun paquete"), EstiloMsg::Aceptar);
        ultima_ = Copia::Rechazada;
        // Returning true lets the repeat go on with the next line, with its modifiers skipped.
        return true;
    }
    const auto lugar = lineas.lugarDeArticulo(paquete, idSeccion, permitidos);
    if (const int cabecera = lugar.paquete; cabecera > 0) {
        QList<int> repetidos = lineas.seleccionados();
        const int antes = lineas.renglones();
        p.AñadirProductoAComanda(articulo, kArticulo, idSeccion, cabecera + 1, true);
        if (lineas.renglones() == antes) {
            ultima_ = Copia::Rechazada;
            return true;
        }
        // The new article is taken as the first selected row, or as the row after the old end when
        // nothing is selected.
        const int nuevo = lineas.seleccionados().value(0, antes + 1);
        if (!repetidos.isEmpty() && repetidos.first() < nuevo && nuevo < repetidos.last()) {
            // It would split the lines being repeated.
            lineas.quitar(nuevo);
            avisar(QStringLiteral("No fue posible repetir, revisar comanda"), EstiloMsg::Aceptar);
            lineas.limpiarSeleccion();
            return false;
        }
        lineas.limpiarSeleccion();
        for (int& repetido : repetidos) {
            // Rows at or after the new article move down one. Repeating rows 4 and 5 with the
            // article inserted at 3 reselects rows 5 and 6.
            if (repetido >= nuevo)
                ++repetido;
            lineas.seleccionar(repetido, repetido, true);
        }
        repetidos_ = repetidos;
        articulo_ = nuevo;
        ultima_ = Copia::Articulo;
        return true;
    }
    if (lugar.lleno)
        avisar(QStringLiteral("Ya se pidio los productos correspondientes a la sección"), EstiloMsg::Aceptar);
    // With no package row that has room, the repeat stops. The message shows only when
    // lugarDeArticulo found the section full.
    return false;
}

void Repeticion::CmdMultiplicar_Click()
{
    PantallaDeLineas& p = pantalla_;
    EstadoMenus& menus = menus_;
    // The repeats leave the buttons alone; they are refreshed once at the end.
    const qint16 submenu = menus.MnSubMenu;
    // MnSubMenu is blanked so each inner repeat skips its own refresh, and it is restored
    // afterwards.
    menus.MnSubMenu = 0;
    p.BanderaOcupado() = true;
    bool hecho = false;
    auto* teclado = new frmTecladoNumerico;
    p.Atrapar(QStringLiteral("CmdMultiplicar"), TrasFalla::Quedarse, [&] {
        teclado->MsTituloForma = QStringLiteral("Cantidad");
        teclado->exec();
        const QString texto = teclado->txtNumero->text();
        // A cancel or a count of zero or less repeats nothing, yet still counts as done and
        // refreshes the buttons.
        if (!teclado->Cancelado() && !texto.isEmpty()) {
            bool entero = false;
            const int veces = texto.toInt(&entero);
            // A text that is no whole number fails the press, so hecho stays false and no refresh
            // follows.
            if (!entero)
                throw FallaComanda(kErrorDeTipo, QStringLiteral("Type mismatch"));
            for (int vez = 0; vez < veces; ++vez)
                cmdRepetir_Click();
        }
        hecho = true;
    });
    Unload(teclado);
    p.BanderaOcupado() = false;
    menus.MnSubMenu = submenu;
    if (!hecho)
        return;
    if (submenu > 0)
        p.MostrarProductosSubMenu(QString::number(submenu));
    p.EnfocarCodigoBarras();
}

void Repeticion::avisar(const QString& texto, qint32 estilo)
{
    // The busy flag is held up while the message is shown, so the focus change it causes neither
    // saves nor empties the order.
    const OcupadoMientras ocupado(pantalla_.BanderaOcupado());
    MostrarMensaje(texto, estilo);
}
