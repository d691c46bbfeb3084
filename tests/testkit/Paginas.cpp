/*
 * Pages a screen's list with its ▼ and ▲ arrows and reports what goes wrong, one text per failure.
 * paginar loads the screen with a given number of rows, places it as on the station, counts the
 * rows that fit whole, walks ▼ to its end and ▲ back, and checks that the last and then the first
 * row show whole. Vista measures rows on the QTableWidget inside the grid, not through the grid's
 * own calls. PaginasIncompletas runs paginar on the long list first, then on lengths just past the
 * view.
 */
#include "Paginas.h"

#include "ControlesCortados.h"
#include "platform/Grid.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>

#include <cstdlib>

namespace {

// Caps the presses in one direction, so an arrow that keeps moving ends as a reported failure
// instead of an endless loop.
constexpr int kMaximoDePulsaciones = 200;

// The list as its table lays it out, measured apart from what the grid says of itself.
class Vista {
public:
    explicit Vista(const Grid* lista) : tabla_(lista->findChild<const QTableWidget*>()) {}

    bool entero(int renglon) const
    {
        // Grid rows are counted from 1 and table rows from 0, hence renglon - 1. A row is whole
        // when it is not hidden, its top is not above the viewport and its bottom is within the
        // viewport.
        const int arriba = tabla_->rowViewportPosition(renglon - 1);
        return !tabla_->isRowHidden(renglon - 1) && arriba >= 0
               && arriba + tabla_->rowHeight(renglon - 1) <= tabla_->viewport()->height();
    }

    // The first shown row wholly in view, 0 when none.
    int primeroEntero() const
    {
        for (int renglon = 1; renglon <= tabla_->rowCount(); ++renglon)
            if (entero(renglon))
                return renglon;
        return 0;
    }

    int enteros() const
    {
        int cuantos = 0;
        for (int renglon = 1; renglon <= tabla_->rowCount(); ++renglon)
            cuantos += entero(renglon) ? 1 : 0;
        return cuantos;
    }

    // Room left blank below the last row while rows above the view hide.
    bool enBlanco() const
    {
        // Finds the last row that is not hidden. With no such row, or with the scroll bar still at
        // the top, nothing counts as blank.
        int ultimo = tabla_->rowCount() - 1;
        while (ultimo >= 0 && tabla_->isRowHidden(ultimo))
            --ultimo;
        if (ultimo < 0 || tabla_->verticalScrollBar()->value() == 0)
            return false;
        return tabla_->rowViewportPosition(ultimo) + tabla_->rowHeight(ultimo) < tabla_->viewport()->height();
    }

private:
    const QTableWidget* tabla_;
};

QString nombreDe(const QAbstractButton* flecha)
{
    return flecha->objectName().isEmpty() ? QStringLiteral("la flecha") : flecha->objectName();
}

// Presses `flecha` until the first whole row stops moving; what goes wrong.
QStringList recorrer(const ListaEnPantalla& enPantalla, QAbstractButton* flecha, int paso, int& primero)
{
    QStringList fallas;
    const Vista vista(enPantalla.lista);
    // An arrow that cannot be pressed at the start gives this one failure and leaves `primero`
    // unchanged.
    if (!flecha->isVisible() || !flecha->isEnabled())
        return {nombreDe(flecha) + " no se puede pulsar"};
    primero = vista.primeroEntero();
    for (int pulsaciones = 0; pulsaciones < kMaximoDePulsaciones; ++pulsaciones) {
        const int antes = primero;
        flecha->click();
        QCoreApplication::processEvents();
        primero = vista.primeroEntero();
        if (vista.enBlanco())
            fallas << QString("%1 deja la vista en blanco bajo el último renglón").arg(nombreDe(flecha));
        // The walk ends once the first whole row stays put, or once the arrow hides or disables
        // itself after a press.
        if (primero == antes || !flecha->isVisible() || !flecha->isEnabled())
            return fallas;
        const int movio = std::abs(primero - antes);
        // A move other than `paso` is accepted only when the first or the last row is whole in
        // view. For example, with paso 5 and a move of 3 while neither end row is whole, the move
        // is reported.
        if (paso > 0 && movio != paso && !vista.entero(1) && !vista.entero(enPantalla.lista->maxRows()))
            fallas << QString("%1 movió %2 renglones, no %3").arg(nombreDe(flecha)).arg(movio).arg(paso);
    }
    fallas << QString("%1 no deja de moverse").arg(nombreDe(flecha));
    return fallas;
}

QStringList paginar(const ListaPaginada& caso, int renglones, int& caben)
{
    const ListaEnPantalla enPantalla = caso.mostrar(renglones);
    if (!enPantalla.pantalla->isVisible())
        enPantalla.pantalla->show();
    ComoEnLaEstacion(enPantalla.pantalla);
    QCoreApplication::processEvents();
    QStringList fallas;
    const Vista vista(enPantalla.lista);
    caben = vista.enteros();
    // The screen's loader must give the grid exactly the rows asked for.
    if (enPantalla.lista->maxRows() != renglones)
        fallas << QString("la lista muestra %1 renglones").arg(enPantalla.lista->maxRows());
    int primero = 0;
    fallas << recorrer(enPantalla, enPantalla.abajo, caso.paso, primero);
    const int ultimo = enPantalla.lista->maxRows();
    if (!vista.entero(ultimo))
        fallas << QString("▼ se detiene con el renglón %1 arriba: el último, %2, no se ve entero").arg(primero).arg(ultimo);
    // A pasoArriba of 0 or more replaces paso for ▲; the default -1 keeps paso.
    fallas << recorrer(enPantalla, enPantalla.arriba, caso.pasoArriba < 0 ? caso.paso : caso.pasoArriba, primero);
    if (!vista.entero(1))
        fallas << QString("▲ se detiene con el renglón %1 arriba: el primero no se ve entero").arg(primero);
    delete enPantalla.pantalla;
    for (QString& falla : fallas)
        falla = QString("%1 renglones: %2").arg(renglones).arg(falla);
    return fallas;
}

} // namespace

std::string PaginasIncompletas(const ListaPaginada& caso, const std::function<void()>& nuevaBase)
{
    int caben = 0;
    QStringList fallas = paginar(caso, caso.largo, caben);
    // A long list that fits whole would leave the arrows nothing to page.
    if (caben >= caso.largo)
        fallas << QString("%1 renglones caben enteros: la lista no es más larga que la vista").arg(caben);
    for (int renglones : {caben + 1, caben * 3 / 2}) {
        // Rounds up to whole groups of porFila rows. Example: with caben 8 and porFila 2, 9
        // becomes 10 and 8*3/2 = 12 stays 12. Lengths not above the view or not below largo are
        // skipped.
        renglones += (caso.porFila - renglones % caso.porFila) % caso.porFila;
        if (renglones <= caben || renglones >= caso.largo)
            continue;
        // Each shorter length is shown on a base made anew before its screen loads.
        nuevaBase();
        int enEsta = 0;
        fallas << paginar(caso, renglones, enEsta);
    }
    return fallas.join(u'\n').toStdString();
}
