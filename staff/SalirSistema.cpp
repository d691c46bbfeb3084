/*
 * Signs the current employee out in a fixed order of steps, each run through intentar, so an
 * exception in one (the log, the two database updates, the access screen, the event loop) never
 * stops those after it. The form being left goes only after the access screen is back up and
 * pending events have run.
 */
#include "staff/SalirSistema.h"

#include "core/Literales.h"
#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Form.h"
#include "core/Kalvo_Term_Globales.h"
#include "staff/frmAcceso.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// How far beyond the access screen's right edge its input waits, in twips.
constexpr int kMargenEntrada = 100;

// Swallows any exception from one step, whether or not it derives from std::exception.
template <class Step>
void intentar(Step step)
{
    try {
        step();
    } catch (...) {
        // The next step runs all the same.
    }
}

} // namespace

bool LiberarComandasDe(qint16 empleado)
{
    return ActualizarTabla(QStringLiteral("Comanda"), QStringLiteral("EnUsoPor=0"),
                           QStringLiteral("EnUsoPor=") + NumeroSQL(empleado));
}

void SalirSistema(QWidget* form, bool descargar)
{
    // Read once, so the order release and the terminal update both use the same number.
    const qint16 empleado = kalvo.MnIDEmpleado;
    intentar([&] { EscribirBitacora("SalirSistema-" + (form ? form->objectName() : QString())); });
    intentar([&] { LiberarComandasDe(empleado); });
    intentar([&] {
        MoConexion().execute(QStringLiteral("UPDATE Empleado SET Id_Terminal = 0 WHERE Id_Empleado = ")
                             + NumeroSQL(empleado));
    });
    intentar([] {
        frmAcceso& acceso = forms::get<frmAcceso>();
        acceso.tmrMoverLogo->start();
        acceso.txtPassword->clear();
        acceso.mostrar();
        acceso.OcultarEntrada(kMargenEntrada);
        acceso.txtPassword->setFocus();
    });
    intentar([] { QCoreApplication::processEvents(); });
    intentar([&] {
        if (!form)
            return;
        if (descargar)
            Unload(form);
        else
            form->hide();
    });
}
