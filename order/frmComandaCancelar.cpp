// "Cancelar": the selected lines leave the account (CancelacionComanda).

#include "order/frmComanda.h"

#include "core/BaseDatos.h"
#include "order/CancelacionComanda.h"
#include "order/DespachoCocina.h"

void frmComanda::cmdCancelar_Click()
{
    const QString procedimiento = QStringLiteral("cmdCancelar");
    bool creada = false;
    // A table left by a press that failed is dropped first, unlogged.
    Atrapar(procedimiento, TrasFalla::Quedarse, [&creada] {
        despacho::BorrarTabla(despacho::kBorrarCancelacion);
        MoConexion().execute(despacho::kCrearCancelacion);
        creada = true;
    });
    if (creada)
        Atrapar(procedimiento, TrasFalla::Salir, [this] {
            CancelacionComanda(*this, lineas_, menus_, CtlSpooler1, MnIDComanda, MnControl, MnNumCuenta, MnHuespedes)
                .Ejecutar();
        });
    EnfocarCodigoBarras();
}
