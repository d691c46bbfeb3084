/*
 * Small pieces that the ticket builders share. They cover widths taken from the terminal's ticket
 * width and rounding of amounts and numbers, with halves going to the even neighbour. They also
 * cover amount columns that grow with their text, blank runs and argument failures, and parameter
 * reads from the database. The thirds layouts combine ParteDelAncho, ColumnaDeImporte and Ajustado
 * so that a wide amount widens its own column while the text beside it gives way.
 */
#include "tickets/PiezasTicket.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "tickets/AjustarTexto.h"
#include "tickets/EncabezadoEmpresa.h"

#include <algorithm>
#include <cmath>

qint16 AnchoTicket()
{
    return kalvo.MnAnchoTicket;
}

qint16 ParteDelAncho(double divisor, double veces)
{
    // With a width of 40, a third is 13.33, which rounds to 13; a quarter of 42 is 10.5, which
    // goes to the even 10.
    return static_cast<qint16>(std::nearbyint(AnchoTicket() / divisor * veces));
}

qint64 EnteroPar(Currency monto)
{
    const qint64 unidades = monto.units();
    // Integer division truncates toward zero, so a negative amount leaves a negative remainder,
    // which the second branch rounds. As a result 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -3.5
    // gives -4.
    qint64 entero = unidades / Currency::kScale;
    const qint64 resto = unidades % Currency::kScale;
    const qint64 mitad = Currency::kScale / 2;
    if (resto > mitad || (resto == mitad && entero % 2 != 0))
        ++entero;
    else if (resto < -mitad || (resto == -mitad && entero % 2 != 0))
        --entero;
    return entero;
}

double RedondeoPar(double valor, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    // nearbyint in the default rounding mode sends halves to the even integer: 0.125 with 2
    // decimals scales to exactly 12.5, which gives 12 and so 0.12.
    return std::nearbyint(valor * escala) / escala;
}

QString Importe(Currency monto)
{
    return monto.toString(2);
}

qint16 ColumnaDeImporte(const QString& importe, qint16 columna, qsizetype blancos)
{
    // With columna 13, a 10-character amount plus 1 blank keeps 13, while a 14-character amount
    // plus 1 blank gives 15.
    return static_cast<qint16>(std::max<qsizetype>(columna, importe.size() + blancos));
}

QString EtiquetaEImporteEnTercios(const QString& etiqueta, const QString& importe)
{
    const qint16 tercio = ParteDelAncho(3);
    const qint16 columna = ColumnaDeImporte(importe, tercio);
    // The leading blanks are what the width leaves after the label's third and the amount's
    // column, capped at one third. With width 40 and a short amount, 40 - 13 - 13 = 14 is cut to
    // 13, so the line is 39 wide. A 16-character amount leaves 11 blanks and a line of exactly 40.
    return Blancos(std::clamp<qsizetype>(AnchoTicket() - tercio - columna, 0, tercio))
           + Ajustado(etiqueta, tercio, Alineacion::Derecha) + Ajustado(importe, columna, Alineacion::Derecha);
}

QString TextoEImportesEnTercios(const QString& texto, const QString& importe, const QString& otro)
{
    const qint16 tercio = ParteDelAncho(3);
    const qint16 segunda = ColumnaDeImporte(importe, tercio, 1);
    const qint16 tercera = ColumnaDeImporte(otro, tercio, 1);
    const auto primera = static_cast<qint16>(std::min<qsizetype>(tercio, AnchoTicket() - segunda - tercera));
    return Ajustado(texto, primera, Alineacion::Izquierda) + Ajustado(importe, segunda, Alineacion::Izquierda)
           + Ajustado(otro, tercera, Alineacion::Izquierda);
}

QString Blancos(qsizetype cuantos)
{
    // A negative count, such as a leftover width that dropped below zero, throws instead of
    // producing an empty text.
    if (cuantos < 0)
        FallaDeArgumento();
    return QString(cuantos, u' ');
}

void FallaDeArgumento()
{
    throw FallaComanda(kErrorLlamada, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}

QString Ajustado(QString texto, qint16 ancho, qint32 alineacion, bool truncar)
{
    return AjustarTexto(texto, ancho, alineacion, truncar);
}

QString FechaDeTrabajo()
{
    const QString fecha = ParametroTexto(QStringLiteral("FECHA_TRABAJO"));
    // The "ddmmyyyy" text is cut by position; a shorter value leaves shorter pieces between the
    // slashes.
    return fecha.mid(0, 2) + "/" + fecha.mid(2, 2) + "/" + fecha.mid(4, 4);
}

QStringList TextosDeParametros(const QString& prefijo)
{
    // The prefix gets a trailing "%" and goes through TextoSQL, so it matches keys by their start.
    const auto filas = AbrirRecordset("SELECT Valor_Cad FROM Parametros WHERE Id_Parametro LIKE "
                                          + TextoSQL(prefijo + "%") + " ORDER BY Id_Parametro",
                                      CursorType::Static, LockType::BatchOptimistic);
    QStringList textos;
    for (db::Recordset& fila = Abiertas(filas); !fila.eof(); fila.moveNext())
        textos << TextoDeValor(fila.field(0));
    return textos;
}

db::Recordset& Abiertas(const std::unique_ptr<db::Recordset>& filas)
{
    if (!filas)
        throw FallaComanda(kErrorSinObjeto, QStringLiteral("Variable de objeto no establecida"));
    return *filas;
}
