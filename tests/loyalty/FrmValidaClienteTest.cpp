// The customer-card dialog as the order screen reaches it, through its slot.

#include "tests/core/Dialogos.h"

#include "core/Pantallas.h"
#include "loyalty/FrmValidaCliente.h"
#include "loyalty/RegistrarPantallasLealtad.h"

class ValidaCliente : public Dialogos {
protected:
    void SetUp() override
    {
        Dialogos::SetUp();
        RegistrarPantallasLealtad();
    }
};

TEST_F(ValidaCliente, ShowsItsPromptModallyAndCancelledGivesNoCustomer)
{
    answerNextModal([](QWidget* ventana) {
        auto* dialogo = qobject_cast<FrmValidaCliente*>(ventana);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->txtMensaje->text(), "Desplace la Tajeta");
        dialogo->cmdAceptar->click();
        EXPECT_FALSE(dialogo->cmdAceptar->isEnabled());
        EXPECT_EQ(dialogo->txtMensaje->text(), "Pase su tarjeta!");
        pressButton(dialogo, "Cancelar");
    });
    EXPECT_EQ(pantallas::validaCliente(), 0);
    EXPECT_EQ(forms::loaded<FrmValidaCliente>(), nullptr);
}
