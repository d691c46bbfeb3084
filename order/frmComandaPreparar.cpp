// "Preparar" and "Retener": the selected lines sent to the kitchen and bar
// before they are saved (the press is PreparacionComanda's), or held.

#include "order/frmComanda.h"

#include "core/MostrarMensaje.h"
#include "order/Ocupado.h"
#include "order/PreparacionComanda.h"
#include "platform/Grid.h"

using namespace lineas;

// A message of the press (a failing call is reported) takes the focus: the
// screen must not save and empty its grid under the press.
void frmComanda::cmdPreparar_Click()
{
    const OcupadoMientras ocupado(MbOcupado);
    Atrapar(QStringLiteral("cmdpreparar"), TrasFalla::Salir, [this] { PreparacionComanda(*this, clave()).Ejecutar(); });
    EnfocarCodigoBarras();
}

// The top row of each selected block is held, in the grid only; a line
// already sent cannot be.
void frmComanda::cmdRetener_Click()
{
    {
        const Ocupado ocupado(MbOcupado);
        try {
            for (const GridBlock& bloque : fpsComanda->selectionBlocks()) {
                if (lineas_.enviado(kEstado, bloque.row)) {
                    MostrarMensaje(QStringLiteral("No se puede retener un producto ya preparado"),
                                   EstiloMsg::AceptarCancelar);
                    continue;
                }
                fpsComanda->setText(kEstado, bloque.row, kRetenido);
                lineas_.pintar(bloque.row, bloque.row, kColorRetenido);
            }
        } catch (...) {
            // Trapped without a word.
        }
    }
    EnfocarCodigoBarras();
}
