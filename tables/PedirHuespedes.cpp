/*
 * Runs the shared numeric keypad modally to get a guest count, and unloads the keypad before
 * returning.
 */
#include "tables/PedirHuespedes.h"

#include "core/Form.h"
#include "core/frmTecladoNumerico.h"
#include "platform/TextBox.h"

std::optional<qint16> PedirHuespedes()
{
    frmTecladoNumerico& teclado = forms::get<frmTecladoNumerico>();
    teclado.cmdDesc->hide();
    teclado.MsTituloForma = QStringLiteral("Número de Huéspedes");
    teclado.exec();
    // The number and the cancel flag are both read before the keypad is unloaded.
    bool esNumero = false;
    const int huespedes = teclado.txtNumero->text().toInt(&esNumero);
    const bool cancelado = teclado.Cancelado();
    forms::unload<frmTecladoNumerico>();
    // A cancel, empty or non-numeric text, or a negative number gives nothing. Zero guests is
    // accepted.
    if (cancelado || !esNumero || huespedes < 0)
        return std::nullopt;
    return static_cast<qint16>(huespedes);
}
