/*
 * Draws the order's lines on the grid and keeps it in step with LineasDeComanda, whose changes the
 * constructor subscribes to. Each change inserts, deletes or redraws only the rows it names and
 * tells each GridTextWidths of the shown non-text columns. acomodar then refits the columns from
 * those measures, redraws every row when the text column's width moved, puts back the lines'
 * selection and restores the top row. A row is written (escribir) before it is coloured (pintar).
 */
#include "order/VistaDeLineas.h"

#include "core/Variante.h"
#include "order/LineasComanda.h"
#include "platform/Grid.h"

#include <QFont>

#include <algorithm>

using namespace lineas;

namespace {

constexpr int kUnidadColumna = 120;  // twips in a unit of the grid's column widths
// 21 units, 2520 twips: the widest the text column gets in ajustarColumnas.
constexpr int kAnchoTexto = 21 * kUnidadColumna;

// The design's width of a shown column other than the text; the
// preparation times show in the price's place, as wide.
int anchoDeDiseno(int columna)
{
    // The course column is 3 units, 360 twips; every other column is 8.12 units, 974 twips after
    // truncation.
    return columna == kTiempo ? 3 * kUnidadColumna : static_cast<int>(8.12 * kUnidadColumna);
}

QString numero(std::optional<qint32> valor)
{
    // No value shows an empty cell, not 0.
    return valor ? QString::number(*valor) : QString();
}

QString importe(std::optional<Currency> valor)
{
    return valor ? TextoNumero(valor->toDouble()) : QString();
}

} // namespace

VistaDeLineas::VistaDeLineas(Grid* grid, LineasDeComanda& lineas) : grid_(grid), lineas_(lineas)
{
    grid_->setMaxCols(kColumnas);
    grid_->setColHeadersVisible(false);
    grid_->setRowHeadersVisible(false);
    grid_->setScrollBarsVisible(false);
    // Every column but text, price and course is hidden; escribir still writes the hidden ones.
    for (int columna = 1; columna <= kColumnas; ++columna)
        grid_->setColHidden(columna, columna != kTexto && columna != kPrecio && columna != kTiempo);
    grid_->setColWidth(kTexto, kAnchoTexto);
    for (int columna : {kPrecio, kNetoOHora, kTiempo})
        grid_->setColWidth(columna, anchoDeDiseno(columna));
    grid_->setSelectionKind(Grid::Selection::MultiRow);
    medirColumnas();
    lineas_.alCambiar([this](const LineasDeComanda::Cambio& cambio) { mostrar(cambio); });
}

void VistaDeLineas::mostrar()
{
    mostrar({LineasDeComanda::Cambio::Tipo::Todo});
}

void VistaDeLineas::mostrarPrecios(bool precios)
{
    // Already showing what was asked (price hidden exactly when precios is false): nothing to do.
    if (grid_->isColHidden(kPrecio) != precios)
        return;
    const int arriba = grid_->topRow();
    grid_->setColHidden(kPrecio, !precios);
    grid_->setColHidden(kNetoOHora, precios);
    // The measured set follows the shown columns, so it is rebuilt after the swap.
    medirColumnas();
    acomodar(arriba, true);
}

// The rows the change touched are drawn, from the top row in view. A changed
// row is drawn on a new empty row, so nothing it showed before stays: a
// colour, a smaller font, a taller height.
void VistaDeLineas::mostrar(const LineasDeComanda::Cambio& cambio)
{
    using Tipo = LineasDeComanda::Cambio::Tipo;
    // Inserting and deleting rows can scroll the grid; acomodar puts this row back on top.
    const int arriba = grid_->topRow();
    switch (cambio.tipo) {
    case Tipo::Todo:
        dibujarTodo();
        for (GridTextWidths& medida : medidas_)
            medida.measureFrom(1);
        break;
    case Tipo::Insertado:
        grid_->insertRows(cambio.renglon, 1);
        dibujar(cambio.renglon);
        for (GridTextWidths& medida : medidas_)
            medida.inserted(cambio.renglon, 1);
        break;
    case Tipo::Quitados:
        grid_->deleteRows(cambio.renglon, cambio.cuantos);
        for (GridTextWidths& medida : medidas_)
            medida.removed(cambio.renglon, cambio.cuantos);
        break;
    case Tipo::Cambiado:
        grid_->deleteRows(cambio.renglon, 1);
        grid_->insertRows(cambio.renglon, 1);
        dibujar(cambio.renglon);
        for (GridTextWidths& medida : medidas_)
            medida.changed(cambio.renglon);
        break;
    case Tipo::Seleccion:
        break;
    }
    // Column widths are refitted only when texts may have changed, that is for every kind but
    // Seleccion.
    acomodar(arriba, cambio.tipo != Tipo::Seleccion);
}

// A new width of the text column draws every row again, so that each name
// takes the letters that width needs.
void VistaDeLineas::acomodar(int arriba, bool textos)
{
    if (textos && ajustarColumnas())
        dibujarTodo();
    seleccionar();
    grid_->setTopRow(arriba);
}

void VistaDeLineas::medirColumnas()
{
    medidas_.clear();
    // Example: with prices shown the price and course columns are measured; with prices off, the
    // net-or-time and course columns.
    for (int columna = 1; columna <= kColumnas; ++columna)
        if (columna != kTexto && !grid_->isColHidden(columna))
            medidas_.emplace_back(*grid_, columna);
}

bool VistaDeLineas::ajustarColumnas()
{
    int otras = 0;
    for (GridTextWidths& medida : medidas_) {
        const int columna = medida.col();
        // A column never gets narrower than its design: the price column at 974 twips, with a
        // widest text needing 1100, becomes 1100.
        grid_->setColWidth(columna, std::max(anchoDeDiseno(columna), Grid::colWidthForText(medida.widest())));
        otras += grid_->colWidth(columna);
    }
    // Example: a 3800-twip view with the others at 1100 and 360 leaves 2340 for the text; a wider
    // view still stops at 2520.
    const int texto = std::clamp(grid_->viewWidth() - otras, 0, kAnchoTexto);
    if (texto == grid_->colWidth(kTexto))
        return false;
    grid_->setColWidth(kTexto, texto);
    return true;
}

void VistaDeLineas::dibujarTodo()
{
    // Emptying the grid first drops everything the old rows held, so each row is drawn on a fresh
    // one.
    grid_->setMaxRows(0);
    grid_->setMaxRows(lineas_.renglones());
    for (int renglon = 1; renglon <= lineas_.renglones(); ++renglon)
        dibujar(renglon);
}

void VistaDeLineas::dibujar(int renglon)
{
    escribir(renglon);
    pintar(renglon);
}

void VistaDeLineas::seleccionar()
{
    grid_->clearSelection();
    for (const LineasDeComanda::Bloque& bloque : lineas_.bloques())
        grid_->addSelection(GridBlock::rows(bloque.desde, bloque.hasta));
    grid_->setActiveCell(kTexto, lineas_.activo());  // row 0: none
}

// A course header shows its kind, text and course only.
void VistaDeLineas::escribir(int renglon)
{
    const LineaComanda& linea = lineas_.linea(renglon);
    grid_->setText(kTipo, renglon, linea.tipo);
    grid_->setText(kTexto, renglon, linea.texto);
    grid_->setText(kTiempo, renglon, linea.tiempo ? QString::number(*linea.tiempo) : QString());
    if (linea.tipo == kEncabezadoTiempo)
        return;
    grid_->setText(kFolio, renglon, QString::number(linea.notaIncluida ? kNotaIncluida : linea.folio));
    grid_->setText(kIdentificador, renglon, numero(linea.identificador));
    grid_->setText(kPrecio, renglon, importe(linea.precio));
    grid_->setText(kEstado, renglon, linea.estado);
    grid_->setText(kGrupo, renglon, numero(linea.grupo));
    grid_->setText(kNetoOHora, renglon, linea.neto ? importe(linea.neto) : linea.hora);
    grid_->setText(kSeccion, renglon, linea.seccion > 0 ? QString::number(linea.seccion) : QString());
    // Written only for a new-modifier line: 1 for a modifier, 0 for anything else; otherwise the
    // cell stays empty.
    if (linea.modificadorNuevo)
        grid_->setText(kModificadorNuevo, renglon, linea.tipo == kModificador ? QStringLiteral("1") : QStringLiteral("0"));
    // The row is fresh, so the default height is multiplied once: a height of 300 with 2 marks
    // gives 599.
    if (linea.marcasDeRenglon > 0)
        grid_->setRowHeight(renglon, grid_->rowHeight(renglon) * linea.marcasDeRenglon - 1);
    grid_->fitFontToWidth(kTexto, renglon);  // a long name, a note of 17 capitals
}

void VistaDeLineas::pintar(int renglon)
{
    const LineaComanda& linea = lineas_.linea(renglon);
    const auto celda = [renglon](int columna) { return GridBlock::cell(columna, renglon); };
    // Sent and held lines colour the whole row and return, so no course colour goes over theirs; a
    // saved note colours only its text and goes on.
    switch (linea.marca) {
    case Marca::Enviada:
        grid_->setBlockForeColor({1, renglon, kColumnas, renglon}, kColorEnviado);
        return;
    case Marca::Retenida:
        grid_->setBlockForeColor({1, renglon, kColumnas, renglon}, kColorRetenido);
        return;
    case Marca::NotaGuardada:
        grid_->setBlockForeColor(celda(kTexto), kColorEnviado);
        break;
    case Marca::Ninguna:
        break;
    }
    if (linea.tipo == kEncabezadoTiempo)
        grid_->setBlockForeColor(celda(kTexto), kColorTiempo);
    if (linea.tiempo)
        grid_->setBlockForeColor(celda(kTiempo), kColorTiempo);
}
