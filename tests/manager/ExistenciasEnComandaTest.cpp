// The order screen follows the stock a manager sets: sold out (0) disables
// the product's button, open (-1) enables it again.

#include "tests/manager/TecladoDeExistencia.h"
#include "tests/order/ProductosEnPantalla.h"

class ExistenciasEnComanda : public ProductosEnPantalla {};

TEST_F(ExistenciasEnComanda, TheOrderScreensButtonFollowsTheStockSet)
{
    frmComanda& comanda = cuenta(996, 1);
    const auto botonDelFlan = [&comanda]() -> const QPushButton* {
        comanda.MostrarProductosSubMenu(QStringLiteral("5"));
        const qsizetype indice = etiquetas(comanda).indexOf("5");
        return indice < 0 ? nullptr : comanda.cmdProductos[indice];
    };
    ASSERT_NE(botonDelFlan(), nullptr);
    EXPECT_TRUE(botonDelFlan()->isEnabled());

    FrmArtDisponibles& existencias = forms::get<FrmArtDisponibles>();
    existencias.mostrar();
    tocarProducto(existencias, "Flan", teclas(""));  // sold out
    EXPECT_FALSE(botonDelFlan()->isEnabled());
    tocarProducto(existencias, "Flan", teclas("", true));  // open
    EXPECT_TRUE(botonDelFlan()->isEnabled());
    forms::unload<FrmArtDisponibles>();
}
