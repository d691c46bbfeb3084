#include "tests/core/BaseSucursal.h"

#include "staff/frmAcceso.h"

#include "platform/Process.h"

#include <QDir>

class Acceso : public BaseSucursal {
protected:
    void TearDown() override
    {
        forms::unload<frmAcceso>();
        BaseSucursal::TearDown();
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
    EXPECT_EQ(forms::get<frmAcceso>().lblterm->text(), "Nombre Terminal");
    EXPECT_TRUE(forms::get<frmAcceso>().lblKalvo->text().startsWith("KALVO POS "));
    EXPECT_TRUE(forms::get<frmAcceso>().lblKalvo->text().endsWith(" (Turno A)"));
    EXPECT_EQ(kalvo.MnAnchoPantalla, 24000);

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
    const QString carpeta = QDir::currentPath();
    QDir::setCurrent(environment_.path());
    Process::EndRecorder fin;
    kalvo = Kalvo_Term_Globales{};
    Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
    QDir::setCurrent(carpeta);
    EXPECT_FALSE(fin.ended());
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_EQ(forms::loaded<frmAcceso>()->lblterm->text(), "CAJA 1");
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(Acceso, StartUpWithoutADatabaseLoadsItUnconnected)
{
    Settings::write("Servidor", "");
    answerNextModal("Aceptar");
    kalvo = Kalvo_Term_Globales{};
    Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
    EXPECT_EQ(pendingModalAnswers(), 0);
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_FALSE(kalvo.MbConectado);
    EXPECT_EQ(forms::loaded<frmAcceso>()->lblterm->text(), "Nombre Terminal");
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(Acceso, ARefusalEndsTheRealProcessWithItsStatus)
{
    Settings::write("Terminal", "7");
    const QString carpeta = QDir::currentPath();
    QDir::setCurrent(environment_.path());
    EXPECT_EXIT(
        {
            answerNextModal("Aceptar");
            kalvo = Kalvo_Term_Globales{};
            Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); });
        },
        testing::ExitedWithCode(kEstadoRechazado), "");
    QDir::setCurrent(carpeta);
    EXPECT_EQ(Settings::read("ShutDown"), "1");
}
