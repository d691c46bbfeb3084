#include "BaseSucursal.h"

#include "core/Transaccion.h"

using TransaccionTest = BaseSucursal;

TEST_F(TransaccionTest, EndsOnEveryPath)
{
    {
        Transaccion transaccion;
        ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
    }  // left unconfirmed: rolled back
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
    try {
        Transaccion transaccion;
        ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
        BorrarDeTabla("Nada", "x=1");
        transaccion.Confirmar();
    } catch (const db::DbError&) {
    }
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
    {
        Transaccion transaccion;
        ASSERT_TRUE(BorrarDeTabla("Empleado", "ID_Empleado=4"));
        transaccion.Confirmar();
    }
    EXPECT_EQ(ObtenerCampo("Count(*)", "Empleado", "").toLongLong(), 3);
    EXPECT_EQ(ObtenerCampo("Count(*)", "Transacciones", "").toLongLong(), 1);
}
