#include "tests/core/Dialogos.h"

#include "core/PantallaClientes.h"
#include "core/Pantallas.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "loyalty/frmClientes.h"

#include <QTest>

class Clientes : public Dialogos {
protected:
    void SetUp() override
    {
        Dialogos::SetUp();
        RegistrarPantallasLealtad();
    }
};

TEST_F(Clientes, KeepsTheCustomerItShowsUntilCleared)
{
    PantallaClientes& clientes = pantallas::clientes();
    EXPECT_EQ(clientes.getCveCliente(), 0);
    clientes.setCveCliente(123456789012345);
    answerNextModal([](QWidget* ventana) {
        EXPECT_EQ(ventana->windowTitle(), "Alta y Busqueda de Clientes");
        pressButton(ventana, "Cancelar");
    });
    clientes.mostrarModal();
    EXPECT_EQ(&pantallas::clientes(), &clientes) << "hidden, not unloaded";
    EXPECT_EQ(clientes.getCveCliente(), 123456789012345);

    answerNextModal([](QWidget* ventana) { QTest::keyClick(ventana, Qt::Key_Escape); });
    clientes.mostrarModal();
    EXPECT_EQ(clientes.getCveCliente(), 123456789012345);

    clientes.limpiar();
    EXPECT_EQ(clientes.getCveCliente(), 0);
}

TEST_F(Clientes, ClosedByItsCloseBoxItComesBackWithoutACustomer)
{
    pantallas::clientes().setCveCliente(7);
    answerNextModal([](QWidget* ventana) { ventana->close(); });
    pantallas::clientes().mostrarModal();
    EXPECT_EQ(pantallas::clientes().getCveCliente(), 0);
}
