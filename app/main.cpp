#include "core/Main.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "order/RegistrarPantallasComanda.h"
#include "payments/RegistrarPantallasPagos.h"
#include "platform/FinEstacion.h"
#include "staff/frmAcceso.h"

#include <QApplication>

int main(int argc, char** argv)
{
    int estado = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationVersion(QStringLiteral(KALVO_VERSION));
        RegistrarPantallasComanda();
        RegistrarPantallasPagos();
        RegistrarPantallasLealtad();
        Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
        estado = app.exec();
        IniciarEstacionDeNuevoSiSePidio();
    }
    return estado;
}
