#include "tests/core/BaseSucursal.h"

#include "staff/frmAcceso.h"

#include <QPointer>

class Acceso : public BaseSucursal {
protected:
    void TearDown() override
    {
        frmAcceso::descargar();
        BaseSucursal::TearDown();
    }
};

TEST_F(Acceso, IsLoadedOnceForTheProcessUntilUnloaded)
{
    QPointer<frmAcceso> primera = &frmAcceso::instancia();
    EXPECT_EQ(&frmAcceso::instancia(), primera.data());
    frmAcceso::descargar();
    EXPECT_TRUE(primera.isNull());
}

TEST_F(Acceso, ServidorTellsTheSharedStateWhetherTheDatabaseWasReached)
{
    frmAcceso::instancia().Servidor(true);
    EXPECT_TRUE(kalvo.MbConectado);
    frmAcceso::instancia().Servidor(false);
    EXPECT_FALSE(kalvo.MbConectado);
}

TEST_F(Acceso, ItsLoadNamesTheTerminalOnlyWhenTheDatabaseWasReached)
{
    Settings::write("Terminal", "2");
    Settings::write("mesero", "Turno A");
    kalvo.MbConectado = false;
    EXPECT_EQ(frmAcceso::instancia().lblterm->text(), "Nombre Terminal");
    EXPECT_TRUE(frmAcceso::instancia().lblKalvo->text().startsWith("KALVO POS "));
    EXPECT_TRUE(frmAcceso::instancia().lblKalvo->text().endsWith(" (Turno A)"));
    EXPECT_EQ(kalvo.MnAnchoPantalla, 24000);

    frmAcceso::descargar();
    kalvo.MbConectado = true;
    EXPECT_EQ(frmAcceso::instancia().lblterm->text(), "MESERO 2");
}

TEST_F(Acceso, IsShownWithoutWaiting)
{
    frmAcceso::instancia().mostrar();
    EXPECT_TRUE(frmAcceso::instancia().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
