/*
 * Tests SalirSistema signing employee 4 out from a calling screen. It logs the screen's name,
 * frees only that employee's orders and clears the employee's terminal. It then hides the screen
 * and shows frmAcceso again with its logo timer running and an empty key box out of sight. The
 * employee's fields in kalvo stay set. With the database closed, the order step reports one
 * message and the other steps still run; in that test, called with true, the screen ends unloaded.
 */
#include "tests/core/BaseSucursal.h"

#include "staff/SalirSistema.h"
#include "staff/frmAcceso.h"

#include <QPointer>

// Luis (4), signed in on terminal 2, holds table 12 there and table 5 of
// terminal 1; Ana holds table 8.
class Salida : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        // Order 1001 is held by Luis (4) and 1002 by Ana (1), so only the first must be freed.
        ASSERT_TRUE(ActualizarTabla("Comanda", "EnUsoPor=4", "ID_Comanda=1001"));
        ASSERT_TRUE(ActualizarTabla("Comanda", "EnUsoPor=1", "ID_Comanda=1002"));
        kalvo.MnIDEmpleado = 4;
        // A plain widget with an object name stands in for the calling screen; that name appears
        // in the log entry.
        pantalla_ = new QWidget;
        pantalla_->setObjectName("frmPrueba");
        pantalla_->show();
    }

    void TearDown() override
    {
        delete pantalla_;
        BaseSucursal::TearDown();
    }

    // QPointer becomes null if the widget is deleted during the test, so the delete in TearDown
    // never acts on a destroyed widget.
    QPointer<QWidget> pantalla_;
};

TEST_F(Salida, FreesTheEmployeesOrdersAndTerminalAndBringsTheAccessScreenBack)
{
    SalirSistema(pantalla_, false);
    EXPECT_TRUE(bitacora().contains("SalirSistema-frmPrueba"));
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Comanda", "EnUsoPor=4"), 0);
    // Ana's order keeps its holder.
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1002"), 1);
    EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=4"), 0);
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
    EXPECT_TRUE(forms::loaded<frmAcceso>()->tmrMoverLogo->isActive());
    EXPECT_TRUE(forms::loaded<frmAcceso>()->txtPassword->text().isEmpty());
    // x at or beyond the width puts the box outside the visible area.
    EXPECT_GE(forms::loaded<frmAcceso>()->txtPassword->x(), forms::loaded<frmAcceso>()->width())
        << "the key box waits out of sight";
    EXPECT_FALSE(pantalla_->isVisible());
    EXPECT_TRUE(IsLoaded(pantalla_));
    EXPECT_EQ(kalvo.MnIDEmpleado, 4) << "the employee's fields stay until the next sign-in";
}

TEST_F(Salida, WithoutADatabaseTheAccessScreenStillComesBackAndTheScreenIsUnloaded)
{
    // With the connection closed, freeing the orders fails.
    MoConexion().close();
    // Freeing the orders fails and is reported; the steps after it run all the same.
    const QStringList mensajes = mensajesAceptados(1, [&] { SalirSistema(pantalla_, true); });
    ASSERT_EQ(mensajes.size(), 1);
    // Exactly one message is accepted, and it starts with "BDME".
    EXPECT_TRUE(mensajes[0].startsWith("BDME")) << mensajes[0].toStdString();
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
    EXPECT_FALSE(IsLoaded(pantalla_));
    EXPECT_TRUE(bitacora().contains("SalirSistema-frmPrueba"));
}
