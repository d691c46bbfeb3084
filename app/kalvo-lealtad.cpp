// A loyalty web service for the demo branch, on this computer only
// (127.0.0.1): it answers the station's activations, balance queries and
// redemptions from a small file of cards, and checks each transaction's
// signature with the station's settings LlaveLealtad and PrefijoLealtad.
//
//   kalvo-lealtad [--puerto N] [--tarjetas ARCHIVO]
//
// The port is 8080 unless given, the address the demo branch's URL_LEALTAD names.

#include "platform/ServicioLealtadDePrueba.h"
#include "platform/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opciones;
    opciones.addHelpOption();
    opciones.addOption({QStringLiteral("puerto"), QStringLiteral("Puerto en 127.0.0.1 (8080)."), QStringLiteral("N"),
                        QStringLiteral("8080")});
    opciones.addOption({QStringLiteral("tarjetas"), QStringLiteral("Archivo de tarjetas: número|dueño|pesos|puntos."),
                        QStringLiteral("ARCHIVO"), QStringLiteral(KALVO_TARJETAS_DEMO)});
    opciones.process(app);

    const QString llave = Settings::read(QStringLiteral("LlaveLealtad"));
    const QString prefijo = Settings::read(QStringLiteral("PrefijoLealtad"));
    if (llave.isEmpty() || prefijo.isEmpty()) {
        std::fprintf(stderr, "Faltan LlaveLealtad o PrefijoLealtad en %s (scripts/run los crea)\n",
                     qPrintable(Settings::filePath()));
        return 1;
    }
    ServicioLealtadDePrueba servicio(llave, prefijo);
    QString problema;
    if (!servicio.tarjetas().cargar(opciones.value(QStringLiteral("tarjetas")), problema)) {
        std::fprintf(stderr, "%s\n", qPrintable(problema));
        return 1;
    }
    bool puertoValido = false;
    const uint puerto = opciones.value(QStringLiteral("puerto")).toUInt(&puertoValido);
    if (!puertoValido || puerto > 65535 || !servicio.escuchar(static_cast<quint16>(puerto))) {
        std::fprintf(stderr, "No se puede escuchar en 127.0.0.1:%s\n", qPrintable(opciones.value(QStringLiteral("puerto"))));
        return 1;
    }
    std::printf("Servicio de lealtad de prueba en %s (Ctrl+C lo termina)\n", qPrintable(servicio.urlDescripcion()));
    std::fflush(stdout);
    return app.exec();
}
