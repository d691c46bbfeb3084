// "Preparar" and "Retener": the selected lines sent to the kitchen and bar
// before they are saved (the press is PreparacionComanda's), or held.

#include "order/frmComanda.h"

#include "core/MostrarMensaje.h"
#include "order/Ocupado.h"
#include "order/PreparacionComanda.h"

using namespace lineas;

// A message of the press (a failing call is reported) takes the focus: the
// screen must not save and empty its grid under the press.
void frmComanda::cmdPreparar_Click()
{
    const OcupadoMientras ocupado(MbOcupado);
    Atrapar(QStringLiteral("cmdpreparar"), TrasFalla::Salir,
            [this] { PreparacionComanda(lineas_, clave(), MnHuespedes, MnTiempoActual).Ejecutar(); });
    EnfocarCodigoBarras();
}

// The top row of each selected run is held, on the screen only; a line
// already sent cannot be.
void frmComanda::cmdRetener_Click()
{
    {
        const Ocupado ocupado(MbOcupado);
        try {
            for (const LineasDeComanda::Bloque& bloque : QList(lineas_.bloques())) {
                if (lineas_.linea(bloque.desde).enviada()) {
                    MostrarMensaje(QStringLiteral("No se puede retener un producto ya preparado"),
                                   EstiloMsg::AceptarCancelar);
                    continue;
                }
                lineas_.cambiar(bloque.desde, [](LineaComanda& linea) {
                    linea.estado = kRetenido;
                    linea.marca = Marca::Retenida;
                });
            }
        } catch (...) {
            // Trapped without a word.
        }
    }
    EnfocarCodigoBarras();
}
