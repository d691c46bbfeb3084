#include "tickets/ImprimirSpread.h"

#include "core/Impresoras.h"
#include "core/Kalvo_Term_Globales.h"
#include "platform/CtlSpooler.h"
#include "platform/Grid.h"
#include "tickets/EncabezadoReporte.h"
#include "tickets/FallaDeReporte.h"
#include "tickets/PiezasTicket.h"

#include <algorithm>
#include <optional>

namespace {

struct TextoDeCelda {
    QString texto;
    bool derecha = false;
};

// An amount as the cell shows it ("1,234.5", "$12") read as a number; nullopt for any other text.
std::optional<double> MontoDeCelda(QString texto)
{
    texto = texto.trimmed();
    if (texto.startsWith(u'$'))
        texto.remove(0, 1);
    bool numero = false;
    const double monto = texto.remove(u',').toDouble(&numero);
    return numero ? std::optional<double>(monto) : std::nullopt;
}

TextoDeCelda LeerCelda(const Grid& grid, int col, int row)
{
    const QString texto = grid.text(col, row);
    switch (grid.cellKind(col, row)) {
    case GridCellKind::Currency: {
        if (texto.trimmed().isEmpty())
            return {};
        const std::optional<double> monto = MontoDeCelda(texto);
        return {"$" + (monto ? QString::number(*monto, 'f', 2) : texto), true};
    }
    case GridCellKind::Percent:
        return texto.trimmed().isEmpty() ? TextoDeCelda{} : TextoDeCelda{texto + "%", true};
    case GridCellKind::Date:
        return {grid.shownText(col, row), true};
    case GridCellKind::Time:
    case GridCellKind::Number:
        return {texto, true};
    case GridCellKind::Button:
        return {grid.buttonText(col, row).trimmed()};
    case GridCellKind::Text:
        break;
    }
    return {texto.trimmed()};
}

// The cell's text in `ancho` characters, or in whole cells with `rellenar`.
QString Celda(const TextoDeCelda& celda, qsizetype ancho, bool rellenar)
{
    QString texto = celda.texto;
    if (texto.size() > ancho && !rellenar)
        texto.truncate(ancho);
    const qsizetype celdas = std::max<qsizetype>((texto.size() + ancho - 1) / ancho, 1);
    texto = texto.leftJustified(celdas * ancho);
    const QString valor = texto.trimmed();
    if (celda.derecha && valor.size() <= ancho)
        return valor.rightJustified(ancho);
    return texto;
}

} // namespace

bool ImprimirSpread(CtlSpooler& impresion, const Grid& grid, bool rellenar, bool desdeEncabezado)
{
    const std::optional<qint32> impresora = ImpresoraDeTickets(SinImpresoraDeTickets::NoHayDefinidas);
    if (!impresora)
        return false;
    return AtraparReporte(QStringLiteral("ImprimirSpread"), [&] {
        const qint32 trabajo = impresion.AbrirTrabajo(QStringLiteral("T"), *impresora, kalvo.MsNombreEmpleado);
        EncabezadoReporte(impresion, trabajo, kalvo.MnIDEmpleado);
        QList<int> visibles;
        for (int col = 1; col <= grid.maxCols(); ++col)
            if (!grid.isColHidden(col))
                visibles << col;
        const qsizetype columnas = std::max<qsizetype>(visibles.size(), 1);
        // At least one character, so that a ticket too narrow for its columns still prints.
        const qsizetype ancho = std::max<qsizetype>((AnchoTicket() - columnas) / columnas, 1);
        for (int row = desdeEncabezado ? 0 : 1; row <= grid.maxRows(); ++row) {
            QString linea;
            for (const int col : visibles)
                linea += " " + Celda(LeerCelda(grid, col, row), ancho, rellenar);
            impresion.AgregarLinea(trabajo, linea.isEmpty() ? QStringLiteral("<N>") : linea);
        }
        impresion.CerrarTrabajo(trabajo);
    });
}
