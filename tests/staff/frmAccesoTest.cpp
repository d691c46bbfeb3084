/*
 * Tests of how the access screen loads and of start-up through `Main`, which receives a factory
 * returning the `frmAcceso` form. Each test checks the shared `kalvo` state, the terminal label,
 * and whether the form ends up loaded and shown.
 */
#include "tests/core/BaseSucursal.h"

#include "staff/frmAcceso.h"

#include <QApplication>
#include <QDir>

class Acceso : public BaseSucursal {
protected:
    // Start-up as main() runs it, in the test's own working folder.
    ResultadoArranque arrancar()
    {
        const QString carpeta = QDir::currentPath();
        // Start-up runs in the environment's folder. The previous folder is restored afterwards,
        // so later tests run where they started.
        QDir::setCurrent(environment_.path());
        const ResultadoArranque resultado = Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
        QDir::setCurrent(carpeta);
        // Every modal answer queued for start-up must have been used.
        EXPECT_EQ(pendingModalAnswers(), 0);
        return resultado;
    }
};

TEST_F(Acceso, ServidorTellsTheSharedStateWhetherTheDatabaseWasReached)
{
    forms::get<frmAcceso>().Servidor(true);
    EXPECT_TRUE(kalvo.MbConectado);
    forms::get<frmAcceso>().Servidor(false);
    EXPECT_FALSE(kalvo.MbConectado);
}

TEST_F(Acceso, ItsLoadNamesTheTerminalOnlyWhenTheDatabaseWasReached)
{
    Settings::write("Terminal", "2");
    Settings::write("mesero", "Turno A");
    kalvo.MbConectado = false;
    // Unconnected, the label keeps its placeholder text.
    EXPECT_EQ(forms::get<frmAcceso>().lblterm->text(), "Nombre Terminal");
    EXPECT_TRUE(forms::get<frmAcceso>().lblKalvo->text().startsWith("KALVO POS "));
    EXPECT_TRUE(forms::get<frmAcceso>().lblKalvo->text().endsWith(" (Turno A)"));
    EXPECT_EQ(kalvo.MnAnchoPantalla, 24000);

    // Unloading forces the next `get` to load the form again, this time with the connected state.
    forms::unload<frmAcceso>();
    kalvo.MbConectado = true;
    EXPECT_EQ(forms::get<frmAcceso>().lblterm->text(), "MESERO 2");
}

TEST_F(Acceso, IsShownWithoutWaiting)
{
    forms::get<frmAcceso>().mostrar();
    EXPECT_TRUE(forms::get<frmAcceso>().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Acceso, StartUpLoadsItConnectedAndLeavesItShown)
{
    Settings::write("Terminal", "1");
    kalvo = Kalvo_Term_Globales{};
    EXPECT_EQ(arrancar(), ResultadoArranque{});
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_EQ(forms::loaded<frmAcceso>()->lblterm->text(), "CAJA 1");
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(Acceso, StartUpWithoutADatabaseLoadsItUnconnected)
{
    Settings::write("Servidor", "");
    // The empty server setting makes the connection fail. The queued answer accepts the message
    // this shows.
    answerNextModal("Aceptar");
    kalvo = Kalvo_Term_Globales{};
    EXPECT_EQ(arrancar(), ResultadoArranque{});
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_FALSE(kalvo.MbConectado);
    EXPECT_EQ(forms::loaded<frmAcceso>()->lblterm->text(), "Nombre Terminal");
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(Acceso, ARefusalLeavesItLoadedButNeverShown)
{
    // Terminal 7 is refused at start-up. The queued answer accepts the refusal's message.
    Settings::write("Terminal", "7");
    answerNextModal("Aceptar");
    kalvo = Kalvo_Term_Globales{};
    // A refusal returns `true` with the refused state and writes `ShutDown=1` to the settings.
    EXPECT_EQ(arrancar(), (ResultadoArranque{true, kEstadoRechazado}));
    EXPECT_EQ(Settings::read("ShutDown"), "1");
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_FALSE(forms::loaded<frmAcceso>()->isVisible());
}
