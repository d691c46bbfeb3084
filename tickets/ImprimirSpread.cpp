#include "tickets/ImprimirSpread.h"

#include "core/Impresoras.h"
#include "core/Kalvo_Term_Globales.h"
#include "platform/CtlSpooler.h"
#include "platform/Grid.h"
#include "tickets/AjustarTexto.h"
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
        return {texto, true};
    case GridCellKind::Button:
        return {grid.buttonText(col, row).trimmed()};
    case GridCellKind::Number:
    case GridCellKind::Text:
        break;
    }
    return {texto.trimmed()};
}

// The lines of one row on a ticket `anchoTicket` wide, its cells `ancho`
// wide, each after one blank: one line when every text fits its cell;
// otherwise a text too long for its cell takes lines of its own, whole,
// and the cells around it stay in their places on the lines before and
// after it.
QStringList LineasDeRenglon(const QList<TextoDeCelda>& celdas, qsizetype ancho, qsizetype anchoTicket)
{
    QStringList lineas;
    QString linea;
    const auto cerrar = [&] {
        if (!linea.trimmed().isEmpty())
            lineas << linea;
        linea.clear();
    };
    for (qsizetype i = 0; i < celdas.size(); ++i) {
        const TextoDeCelda& celda = celdas[i];
        const qsizetype inicio = i * (ancho + 1);
        if (celda.texto.size() <= ancho) {
            linea = linea.leftJustified(inicio) + " "
                    + (celda.derecha ? celda.texto.rightJustified(ancho) : celda.texto.leftJustified(ancho));
            continue;
        }
        cerrar();
        for (const QString& pieza : PartirEnBlancos(celda.texto, anchoTicket - 1))
            lineas << " " + (celda.derecha ? pieza.rightJustified(anchoTicket - 1) : pieza);
    }
    cerrar();
    return lineas;
}

} // namespace

bool ImprimirSpread(CtlSpooler& impresion, const Grid& grid, bool desdeEncabezado)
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
            QList<TextoDeCelda> celdas;
            for (const int col : visibles)
                celdas << LeerCelda(grid, col, row);
            const QStringList lineas = LineasDeRenglon(celdas, ancho, AnchoTicket());
            if (lineas.isEmpty())
                impresion.AgregarLinea(trabajo, QStringLiteral("<N>"));
            for (const QString& linea : lineas)
                impresion.AgregarLinea(trabajo, linea);
        }
        impresion.CerrarTrabajo(trabajo);
    });
}
