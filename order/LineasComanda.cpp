#include "order/LineasComanda.h"

#include "platform/Grid.h"

#include <QFont>

namespace lineas {

bool esProducto(const QString& tipo)
{
    return tipo.startsWith(kProducto, Qt::CaseInsensitive);
}

bool esDelGrupo(const QString& tipo)
{
    return tipo.compare(kModificador, Qt::CaseInsensitive) == 0 || tipo.compare(kNota, Qt::CaseInsensitive) == 0;
}


} // namespace lineas

using namespace lineas;

namespace {

constexpr int kUnidadColumna = 120;  // twips in a unit of the grid's column widths
constexpr double kPasoDeLetra = 0.5;  // points

} // namespace

LineasComanda::LineasComanda(Grid* grid) : grid_(grid)
{
    grid_->setMaxCols(kColumnas);
    grid_->setColHeadersVisible(false);
    grid_->setRowHeadersVisible(false);
    grid_->setScrollBarsVisible(false);
    for (int columna = 1; columna <= kColumnas; ++columna)
        grid_->setColHidden(columna, columna != kTexto && columna != kPrecio && columna != kTiempo);
    grid_->setColWidth(kTexto, 21 * kUnidadColumna);
    grid_->setColWidth(kPrecio, static_cast<int>(8.12 * kUnidadColumna));
    grid_->setColWidth(kTiempo, 3 * kUnidadColumna);
    grid_->setSelectionKind(Grid::Selection::MultiRow);
}

int LineasComanda::renglones() const
{
    return grid_->maxRows();
}

QString LineasComanda::tipo(int renglon) const
{
    return grid_->text(kTipo, renglon);
}

bool LineasComanda::enviado(int columna, int renglon) const
{
    return grid_->foreColor(columna, renglon) == kColorEnviado;
}

bool LineasComanda::retenido(int columna, int renglon) const
{
    return grid_->foreColor(columna, renglon) == kColorRetenido;
}

int LineasComanda::agregar()
{
    grid_->setMaxRows(grid_->maxRows() + 1);
    return grid_->maxRows();
}

void LineasComanda::escribir(int renglon, const QStringList& celdas)
{
    for (int columna = 1; columna <= celdas.size(); ++columna)
        grid_->setText(columna, renglon, celdas[columna - 1]);
}

void LineasComanda::pintar(int desde, int hasta, const QColor& color)
{
    grid_->setBlockForeColor({1, desde, kColumnas, hasta}, color);
}

void LineasComanda::ajustarAlAncho(int renglon)
{
    QFont letra = grid_->cellFont(kTexto, renglon);
    const double minima = letra.pointSizeF() / 2;
    while (grid_->textWidth(kTexto, renglon) > grid_->colWidth(kTexto)
           && letra.pointSizeF() - kPasoDeLetra >= minima) {
        letra.setPointSizeF(letra.pointSizeF() - kPasoDeLetra);
        grid_->setBlockFont(GridBlock::cell(kTexto, renglon), letra);
    }
}

int LineasComanda::productoDe(int renglon) const
{
    while (renglon > 0 && !esProducto(tipo(renglon)))
        --renglon;
    return renglon;
}

int LineasComanda::finDelGrupo(int producto) const
{
    int ultimo = producto;
    while (ultimo < renglones() && esDelGrupo(tipo(ultimo + 1)))
        ++ultimo;
    return ultimo;
}

void LineasComanda::seleccionar(int desde, int hasta, bool seleccionado)
{
    const GridBlock renglones = GridBlock::rows(desde, hasta);
    if (seleccionado)
        grid_->addSelection(renglones);
    else
        grid_->removeSelection(renglones);
}

QList<int> LineasComanda::seleccionados() const
{
    QList<int> filas;
    for (int renglon = 1; renglon <= renglones(); ++renglon)
        if (grid_->isRowSelected(renglon))
            filas << renglon;
    return filas;
}

bool LineasComanda::hayNuevas() const
{
    for (int renglon = 1; renglon <= renglones(); ++renglon) {
        const QString clase = tipo(renglon);
        const bool sinFolio = grid_->value(kFolio, renglon).toInt() == 0;
        if ((esProducto(clase) && sinFolio)
            || (esDelGrupo(clase) && (sinFolio || !grid_->text(kModificadorNuevo, renglon).isEmpty())))
            return true;
    }
    return false;
}

double LineasComanda::sumaPrecios() const
{
    double suma = 0;
    for (int renglon = 1; renglon <= renglones(); ++renglon)
        suma += grid_->value(kPrecio, renglon).toDouble();
    return suma;
}
