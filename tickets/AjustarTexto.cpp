/*
 * Pads, cuts or breaks a text to a column width for the tickets, and puts a text on lines broken
 * at blanks. The centring and the piece count both round through one helper, so they round halves
 * alike.
 */
#include "tickets/AjustarTexto.h"

#include <algorithm>
#include <cmath>

namespace {

// The nearest whole number, halves to the even one.
int redondeoPar(double valor)
{
    const double abajo = std::floor(valor);
    const double resto = valor - abajo;
    // 2.5 floors to 2 with a rest of 0.5, and 2 is even, so it gives 2; 3.5 gives 4; 2.6 gives 3.
    if (resto > 0.5 || (resto == 0.5 && std::fmod(abajo, 2) != 0))
        return static_cast<int>(abajo) + 1;
    return static_cast<int>(abajo);
}

} // namespace

QString AjustarTexto(QString& texto, qint16 ancho, qint32 alineacion, bool truncar)
{
    if (ancho < 1)
        return {};
    const qsizetype largo = texto.size();
    // Counted before any removal. Length 10 and width 4 give 3.5, which rounds to 4, so the loop
    // makes five pieces: "abcd", "efgh", "ij", "" and "".
    const int piezas = redondeoPar(static_cast<double>(largo) / ancho + 1);
    if (largo <= ancho) {
        const qsizetype falta = ancho - largo;
        if (alineacion == Alineacion::Izquierda)
            return texto + QString(falta, u' ');
        if (alineacion == Alineacion::Derecha)
            return QString(falta, u' ') + texto;
        // Half the difference on each side, the blanks behind giving way to the width.
        const qsizetype antes = redondeoPar(falta / 2.0);
        return QString(antes, u' ') + texto + QString(std::min(antes, falta - antes), u' ');
    }
    if (truncar)
        return texto.left(ancho);
    texto.remove(QStringLiteral("<N>"));
    QString partido;
    for (int i = 0; i <= piezas; ++i)
        partido += texto.mid(static_cast<qsizetype>(i) * ancho, ancho) + QStringLiteral("\r\n");
    return partido;
}

QString EnRenglones(const QString& texto, qsizetype ancho)
{
    return PartirEnBlancos(texto, ancho).join(QStringLiteral("\r\n"));
}
