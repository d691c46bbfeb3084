/*
 * Joins swipe lines into one card text, keeping texto_ and lineas_ between calls.
 */
#include "staff/LineasTarjeta.h"

#include <limits>

std::optional<QString> LineasTarjeta::agregar(const QString& linea)
{
    if (linea.isEmpty())
        return std::nullopt;
    if (linea.startsWith('%'))
        vaciar();
    // Lines this swipe takes: one more than the "%" that open it; 0 past its first line.
    quint8 esperadas = 0;
    if (lineas_ == 0 && linea.startsWith('%')) {
        qsizetype marcas = 0;
        while (marcas < linea.size() && linea[marcas] == '%')
            ++marcas;
        esperadas = static_cast<quint8>(qMin<qsizetype>(marcas + 1, std::numeric_limits<quint8>::max()));
    }
    texto_ += linea.chopped(1);
    if (lineas_ < std::numeric_limits<quint8>::max())
        ++lineas_;
    // Two wedge lines: '%T1_' stores '%T1', finds no '_', adds one back and waits. Then 'ÑT2_'
    // makes '%T1_ÑT2', whose '_' sets lineas_ to esperadas, now 0, so the swipe is returned.
    if (texto_.contains('_'))
        lineas_ = esperadas;
    else if (esperadas != lineas_)
        texto_ += '_';
    if (esperadas != lineas_)
        return std::nullopt;
    const QString completo = texto_.toUpper();
    vaciar();
    return completo;
}

void LineasTarjeta::vaciar()
{
    texto_.clear();
    lineas_ = 0;
}
