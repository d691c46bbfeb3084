// Control arrays of buttons: captions fitted to their element, new elements
// with element 0's design font whatever its caption made of its font.

#include <gtest/gtest.h>

#include "core/ScreenFrame.h"
#include "order/ArregloDeBotones.h"

#include <QPushButton>

TEST(ArregloDeBotones, ANewElementTakesElementZerosDesignFontNotTheOneItsCaptionFitted)
{
    QWidget marco;
    QPushButton* primero = PrimerElemento(&marco, "cmdProductos", StationFont("Tahoma", 8, true), Qt::cyan);
    primero->resize(120, 40);
    PonerCaption(primero, "Agua de horchata de la casa\n(12)");
    ASSERT_LT(primero->font().pointSizeF(), 8);

    QPushButton* nuevo = NuevoElemento(primero, 1);
    EXPECT_EQ(nuevo->font().pointSizeF(), 8);
    EXPECT_TRUE(nuevo->font().bold());
    PonerCaption(nuevo, "Jugo\n(0)");
    EXPECT_EQ(nuevo->font().pointSizeF(), 8) << "a short caption reads at the design size";
    PonerCaption(primero, "Jugo\n(0)");
    EXPECT_EQ(primero->font().pointSizeF(), 8);
}
