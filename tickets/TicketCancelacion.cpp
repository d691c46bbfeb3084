#include "tickets/TicketCancelacion.h"

#include "core/BaseDatos.h"
#include "core/Variante.h"
#include "tickets/AjustarTexto.h"

#include <algorithm>

namespace {

const QString kFinDeRenglon = QStringLiteral("\r\n");
constexpr qsizetype kLargoNombre = 25;
const QString kEtiquetaTotal = QStringLiteral("* Anulación Total * ");

// `izquierda`, blanks, `derecha`: ending at `ancho`, or one blank apart when it does not fit.
QString AlAncho(const QString& izquierda, const QString& derecha, int ancho)
{
    const qsizetype blancos = ancho - izquierda.size() - derecha.size();
    return izquierda + QString(blancos < 0 ? 1 : blancos, u' ') + derecha;
}

} // namespace

QString TextoEncabezadoCancelacion(const EncabezadoCancelacion& e, int ancho)
{
    // Each field on lines of the width, broken at blanks.
    const auto campo = [ancho](const QString& etiqueta, const QString& valor) {
        return EnRenglones(etiqueta + valor, ancho) + kFinDeRenglon;
    };
    return DuplicarApostrofes(e.hora + kFinDeRenglon + kFinDeRenglon + "<B>    *** Cancelaciones ***</B>"
                              + kFinDeRenglon.repeated(3) + campo("Gerente: ", e.gerente)
                              + campo("Empleado: ", e.empleado) + campo("Mesa: ", e.mesa)
                              + campo("Comanda: ", e.comanda) + campo("Razón: ", e.razon) + kFinDeRenglon);
}

QString TextoLineaCancelacion(const QString& nombre, double monto, int ancho)
{
    // The amount whole: the name gives way to it, one blank kept between them.
    const QString importe = TextoMoneda(monto).remove(u'$');
    const qsizetype largo = std::clamp<qsizetype>(ancho - importe.size() - 1, 0, kLargoNombre);
    return DuplicarApostrofes(kFinDeRenglon + AlAncho(nombre.left(largo), importe, ancho));
}

QString TextoTotalCancelacion(double total, int ancho)
{
    return DuplicarApostrofes("<N>" + AlAncho(kEtiquetaTotal, TextoMoneda(total), ancho));
}
