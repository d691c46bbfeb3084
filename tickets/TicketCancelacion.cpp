#include "tickets/TicketCancelacion.h"

#include "core/BaseDatos.h"
#include "core/Variante.h"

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

QString TextoEncabezadoCancelacion(const EncabezadoCancelacion& e)
{
    return DuplicarApostrofes(e.hora + kFinDeRenglon + kFinDeRenglon + "<B>    *** Cancelaciones ***</B>"
                              + kFinDeRenglon.repeated(3) + "Gerente: " + e.gerente + kFinDeRenglon
                              + "Empleado: " + e.empleado + kFinDeRenglon + "Mesa: " + e.mesa + kFinDeRenglon
                              + "Comanda: " + e.comanda + kFinDeRenglon + "Razón: " + e.razon + kFinDeRenglon
                              + kFinDeRenglon);
}

QString TextoLineaCancelacion(const QString& nombre, double monto, int ancho)
{
    const QString importe = TextoMoneda(monto).remove(u'$');
    return DuplicarApostrofes(kFinDeRenglon + AlAncho(nombre.left(kLargoNombre), importe, ancho));
}

QString TextoTotalCancelacion(double total, int ancho)
{
    return DuplicarApostrofes("<N>" + AlAncho(kEtiquetaTotal, TextoMoneda(total), ancho));
}
