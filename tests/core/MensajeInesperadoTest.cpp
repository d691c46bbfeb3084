// A station's question that a test did not expect fails the test once, with
// the question's text, whichever way the test answers its messages; the box
// is closed and the code goes on instead of waiting out the test's time.

#include "tests/core/BaseSucursal.h"

#include "core/MostrarMensaje.h"

#include <gtest/gtest-spi.h>

#include <functional>

namespace {

class MensajeInesperado : public BaseSucursal {};

} // namespace

TEST_F(MensajeInesperado, AQuestionFailsTheTestOnceWithItsTextAndIsClosed)
{
    const struct {
        const char* caso;
        std::function<void(const std::function<void()>&)> contestando;  // runs the code, the test answering
    } casos[] = {
        {"no answer waits", [](const std::function<void()>& codigo) { codigo(); }},
        {"the next message answered with Aceptar",
         [](const std::function<void()>& codigo) {
             QStringList textos;
             responderMensaje(textos);
             codigo();
         }},
        {"every message answered with Aceptar", [](const std::function<void()>& codigo) { mensajesDurante(codigo); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_NONFATAL_FAILURE(caso.contestando([] { MostrarMensaje("¿Cerrar la mesa?", EstiloMsg::SiNo); }),
                                "frmMsg \"frmMsg\": ¿Cerrar la mesa?");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
