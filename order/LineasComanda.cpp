/*
 * Keeps the order lines in a list addressed from row 1, with the selection as a list of runs and
 * an active row. Every change is reported through one callback, so the view redraws only what
 * changed. Inserting and removing shift the runs and the active row to follow their lines. The
 * group helpers walk up or down by kind to find a product's modifiers and notes, a package's
 * articles and the place for new rows.
 */
#include "order/LineasComanda.h"

#include <algorithm>

namespace lineas {

bool esProducto(const QString& tipo)
{
    // Any kind starting with "P" in either case counts: "P", "PM", "PP", "PA".
    return tipo.startsWith(kProducto, Qt::CaseInsensitive);
}

bool esDelGrupo(const QString& tipo)
{
    return esTipo(tipo, kModificador) || esTipo(tipo, kNota);
}

} // namespace lineas

using namespace lineas;

QString LineasDeComanda::tipo(int renglon) const
{
    // Outside the rows the kind is empty, which stops the walks that reach row 0 or past the end.
    return renglon >= 1 && renglon <= renglones() ? linea(renglon).tipo : QString();
}

int LineasDeComanda::agregar(const LineaComanda& linea)
{
    lineas_.append(linea);
    avisar({Cambio::Tipo::Insertado, renglones(), 1});
    return renglones();
}

int LineasDeComanda::insertar(int renglon, const LineaComanda& linea)
{
    // Row 0 or below inserts at row 1; a row past the end appends.
    const int en = std::clamp(renglon, 1, renglones() + 1);
    // A run that holds the row above and the row there splits around the new one.
    QList<Bloque> partes;
    for (auto bloque = bloques_.begin(); bloque != bloques_.end();) {
        // A run 3–6 with an insert at 5 becomes 3–4 and 5–6. The shift below then moves the second
        // part to 6–7, leaving the new row 5 unselected.
        if (bloque->desde < en && bloque->hasta >= en) {
            partes << Bloque{bloque->desde, en - 1} << Bloque{en, bloque->hasta};
            bloque = bloques_.erase(bloque);
        } else {
            ++bloque;
        }
    }
    bloques_ += partes;
    for (Bloque& bloque : bloques_) {
        if (bloque.desde >= en) {
            ++bloque.desde;
            ++bloque.hasta;
        }
    }
    if (activo_ >= en)
        ++activo_;
    lineas_.insert(en - 1, linea);
    avisar({Cambio::Tipo::Insertado, en, 1});
    return en;
}

void LineasDeComanda::quitar(int renglon, int cuantos)
{
    // The end is clamped to the last row. Removing 3 rows from row 4 of 5 takes rows 4–5, so
    // quitados is 2.
    const int hasta = std::min(renglon + cuantos - 1, renglones());
    if (renglon < 1 || hasta < renglon)
        return;
    const int quitados = hasta - renglon + 1;
    soltar(renglon, hasta);
    // Overlapping runs were already cut by soltar, so only runs wholly below are shifted.
    for (Bloque& bloque : bloques_) {
        if (bloque.desde > hasta) {
            bloque.desde -= quitados;
            bloque.hasta -= quitados;
        }
    }
    // The active row goes to the row above, else to the one below.
    if (activo_ > hasta)
        activo_ -= quitados;
    else if (activo_ >= renglon)
        activo_ = renglon > 1 ? renglon - 1 : (hasta < renglones() ? renglon : 0);
    // The active-row fallback above reads renglones() before this removal. Removing rows 1–2 of 5
    // with row 1 active keeps row 1, now the old row 3; removing every row gives 0.
    lineas_.remove(renglon - 1, quitados);
    avisar({Cambio::Tipo::Quitados, renglon, quitados});
}

void LineasDeComanda::cargar(QList<LineaComanda> lineas)
{
    lineas_ = std::move(lineas);
    bloques_.clear();
    activo_ = 0;
    avisar({Cambio::Tipo::Todo});
}

void LineasDeComanda::cambiar(int renglon, const std::function<void(LineaComanda&)>& cambio)
{
    cambio(lineas_[renglon - 1]);
    avisar({Cambio::Tipo::Cambiado, renglon, 1});
}

int LineasDeComanda::productoDe(int renglon) const
{
    // Stops at the row itself when it is a product. Row 0 ends the walk, giving 0.
    while (renglon > 0 && !esProducto(tipo(renglon)))
        --renglon;
    return renglon;
}

int LineasDeComanda::finDelGrupo(int producto) const
{
    int ultimo = producto;
    // A product with no modifiers or notes below it gives its own row.
    while (ultimo < renglones() && esDelGrupo(tipo(ultimo + 1)))
        ++ultimo;
    return ultimo;
}

int LineasDeComanda::paqueteDe(int articulo) const
{
    int renglon = articulo - 1;
    // The walk starts above the article, so an article never finds itself.
    while (renglon > 0 && !esTipo(tipo(renglon), kPaquete))
        --renglon;
    return renglon;
}

int LineasDeComanda::siguiente(const QString& tipo, int despues) const
{
    // Kinds are compared exactly here, case included.
    for (int renglon = despues + 1; renglon <= renglones(); ++renglon)
        if (this->tipo(renglon) == tipo)
            return renglon;
    return 0;
}

LineasDeComanda::LugarDeArticulo LineasDeComanda::lugarDeArticulo(qint32 paquete, qint32 seccion, int permitidos) const
{
    LugarDeArticulo lugar;
    // With 2 allowed, a first line of the package already holding 2 of the section sets lleno and
    // the search goes on. A later line holding 1 is chosen.
    for (int encabezado = siguiente(kPaquete); encabezado > 0; encabezado = siguiente(kPaquete, encabezado)) {
        if (linea(encabezado).identificador != paquete)
            continue;
        int tomados = 0;
        for (int bajo = encabezado + 1; bajo <= renglones(); ++bajo) {
            const QString clase = tipo(bajo);
            // Articles of the package and their modifiers and notes are scanned until the next
            // product, product-with-notes or package line.
            if (clase == kProducto || clase == kProductoConNotas || clase == kPaquete)
                break;
            if (linea(bajo).seccion == seccion)
                ++tomados;
        }
        if (tomados < permitidos) {
            lugar.paquete = encabezado;
            return lugar;
        }
        lugar.lleno = true;
    }
    return lugar;
}

int LineasDeComanda::lugarDeModificador(int renglon) const
{
    // For a product at row 4 with modifiers at 5–6 and a note at 7, the new row goes at 7.
    int lugar = esProducto(tipo(renglon)) ? renglon + 1 : renglon;
    while (lugar <= renglones() && tipo(lugar) == kModificador)
        ++lugar;
    return lugar;
}

void LineasDeComanda::seleccionarConSuGrupo(int renglon, bool seleccionado)
{
    const QString clase = tipo(renglon);
    // Only product rows, or group rows being let go, act. A group row just selected is left as it
    // is.
    if (!esProducto(clase) && !(esDelGrupo(clase) && !seleccionado))
        return;
    const int producto = productoDe(renglon);
    const int fin = finDelGrupo(producto);
    // The guard skips the case of no product above whose group would be empty. The range starts at
    // row 1 at least.
    if (fin >= 1)
        seleccionar(std::max(producto, 1), fin, seleccionado);
    if (producto > 0)
        activar(producto);
}

void LineasDeComanda::seleccionar(int desde, int hasta, bool seleccionado)
{
    desde = std::max(desde, 1);
    hasta = std::min(hasta, renglones());
    if (desde > hasta)
        return;
    // The rows are let go first, so no row sits in two runs.
    soltar(desde, hasta);
    if (seleccionado)
        bloques_.append({desde, hasta});
    avisar({Cambio::Tipo::Seleccion});
}

void LineasDeComanda::limpiarSeleccion()
{
    bloques_.clear();
    avisar({Cambio::Tipo::Seleccion});
}

bool LineasDeComanda::seleccionado(int renglon) const
{
    return std::ranges::any_of(bloques_, [renglon](const Bloque& b) { return b.desde <= renglon && renglon <= b.hasta; });
}

QList<int> LineasDeComanda::seleccionados() const
{
    QList<int> filas;
    for (int renglon = 1; renglon <= renglones(); ++renglon)
        if (seleccionado(renglon))
            filas << renglon;
    return filas;
}

void LineasDeComanda::activar(int renglon)
{
    activo_ = renglon;
    avisar({Cambio::Tipo::Seleccion});
}

bool LineasDeComanda::hayNuevas() const
{
    return std::ranges::any_of(lineas_, [](const LineaComanda& linea) {
        // Group rows count as new also when added on the screen to a saved line.
        return (esProducto(linea.tipo) && linea.nueva())
               || (esDelGrupo(linea.tipo) && (linea.nueva() || linea.modificadorNuevo));
    });
}

Currency LineasDeComanda::suma() const
{
    Currency suma;
    // Lines without a price add 0.
    for (const LineaComanda& linea : lineas_)
        suma += linea.precio.value_or(Currency());
    return suma;
}

// The rows leave every run: a run split keeps its part above, then its part
// below, after the other runs.
void LineasDeComanda::soltar(int desde, int hasta)
{
    // A run 2–8 with rows 4–5 let go becomes 2–3 and 6–8, both appended after the other runs.
    QList<Bloque> partes;
    for (auto bloque = bloques_.begin(); bloque != bloques_.end();) {
        if (bloque->hasta < desde || bloque->desde > hasta) {
            ++bloque;
            continue;
        }
        if (bloque->desde < desde)
            partes << Bloque{bloque->desde, desde - 1};
        if (bloque->hasta > hasta)
            partes << Bloque{hasta + 1, bloque->hasta};
        bloque = bloques_.erase(bloque);
    }
    bloques_ += partes;
}

void LineasDeComanda::avisar(const Cambio& cambio)
{
    // With no callback set, changes are made without telling anyone.
    if (aviso_)
        aviso_(cambio);
}
