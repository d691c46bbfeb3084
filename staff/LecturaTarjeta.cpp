#include "staff/LecturaTarjeta.h"

#include "core/Bitacora.h"
#include "platform/CardReader.h"
#include "staff/IdentificarEmpleado.h"

#include <QLineEdit>
#include <QPushButton>

#include <exception>

void TomarDeslizamiento(CardReader& lector, QLineEdit& caja, QPushButton& boton)
{
    try {
        lector.setDataEventEnabled(false);
        caja.setText(TextoTarjeta(lector.Track1Data(), lector.Track2Data()));
        boton.click();
        lector.setDataEventEnabled(true);
    } catch (const std::exception& error) {
        EscribirBitacora(QStringLiteral("ErrorMSR ") + QString::fromStdString(error.what()));
    }
}

bool LineasTarjeta::agregar(const QString& linea)
{
    if (linea.startsWith('%')) {
        vaciar();
        qsizetype marcas = 0;
        while (marcas < linea.size() && linea[marcas] == '%')
            ++marcas;
        esperadas_ = static_cast<quint8>(qMin<qsizetype>(1 + marcas, 255));
    }
    texto_ += linea.chopped(qMin<qsizetype>(1, linea.size()));
    ++lineas_;
    if (texto_.contains('_'))
        lineas_ = esperadas_;
    else if (lineas_ != esperadas_)
        texto_ += '_';
    return lineas_ == esperadas_;
}

void LineasTarjeta::vaciar()
{
    texto_.clear();
    lineas_ = 0;
    esperadas_ = 0;
}
