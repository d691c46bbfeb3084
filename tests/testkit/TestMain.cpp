#include <gtest/gtest.h>

#include "ModalAnswer.h"
#include "TempEnvironment.h"
#include "platform/AplicacionProtegida.h"
#include "platform/ApagadoDePrueba.h"
#include "platform/ProcesosDePrueba.h"

int main(int argc, char** argv)
{
    // Set before the application exists: CTest's environment does not reach test discovery.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test program runs in folders of its own, never in the user's settings or data.
    TempEnvironment environment;
    // The station's application, so its net is under test; an exception that escapes an event handler
    // fails the test that was running (the tests of the station's own report put that report in place).
    AplicacionProtegida app(argc, argv);
    AplicacionProtegida::reemplazarReportero([](const QString& falla, bool) {
        ADD_FAILURE() << "an exception escaped an event handler: " << falla.toStdString();
    });
    failOnUnansweredModals();
    // No test restarts or shuts down the computer.
    Apagado::reemplazar(std::make_unique<ApagadoDePrueba>());
    // Nor starts another program or depends on the ones this computer runs.
    Procesos::reemplazar(std::make_unique<ProcesosDePrueba>());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
