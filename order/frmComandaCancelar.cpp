// "Cancelar": the selected lines leave the account (CancelacionComanda).

#include "order/frmComanda.h"

#include "core/TablaTemporal.h"
#include "order/CancelacionComanda.h"
#include "order/DespachoCocina.h"

#include <optional>

void frmComanda::cmdCancelar_Click()
{
    const QString procedimiento = QStringLiteral("cmdCancelar");
    // Optional, so the cancellation runs only if the temporary table was built; a failure while
    // building it is trapped with Quedarse and skips the cancellation.
    std::optional<TablaTemporal> tabla;
    Atrapar(procedimiento, TrasFalla::Quedarse,
            [&tabla] { tabla.emplace(despacho::kCrearCancelacion, despacho::kBorrarCancelacion); });
    if (tabla)
        Atrapar(procedimiento, TrasFalla::Salir, [this, &tabla] {
            // The cancellation uses that table; its failures take TrasFalla::Salir rather than
            // Quedarse.
            CancelacionComanda(*this, lineas_, menus_, CtlSpooler1, clave(), MnHuespedes, *tabla).Ejecutar();
        });
    EnfocarCodigoBarras();
}
