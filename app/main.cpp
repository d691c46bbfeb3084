#include "core/Main.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "order/RegistrarPantallasComanda.h"
#include "payments/RegistrarPantallasPagos.h"
#include "staff/frmAcceso.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(KALVO_VERSION));
    RegistrarPantallasComanda();
    RegistrarPantallasPagos();
    RegistrarPantallasLealtad();
    Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
    return app.exec();
}
