/*
 * Feeds a reader swipe into a card dialog as if a wedge reader had typed it and pressed Enter.
 */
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
        // Kept off while the click is handled, so no new data event comes in meanwhile.
        lector.setDataEventEnabled(false);
        caja.setText(TextoTarjeta(lector.Track1Data(), lector.Track2Data()));
        boton.click();
        lector.setDataEventEnabled(true);
    } catch (const std::exception& error) {
        caja.clear();
        EscribirBitacora(QStringLiteral("ErrorMSR ") + QString::fromStdString(error.what()));
    }
}
