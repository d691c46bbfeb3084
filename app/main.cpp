#include "core/Main.h"
#include "staff/frmAcceso.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(KALVO_VERSION));
    Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
    return app.exec();
}
