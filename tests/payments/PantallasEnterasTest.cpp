// The cashier's screens read whole at 1600 x 900, in their usual states on
// the demo branch: a bill in the thousands with payments recorded, and a
// payment type of the longest name its column takes; a banquet paid whole,
// and a bill near a million with more payments than its list shows; the
// keypad with a million to pay; a day's payments adding up to millions.

#include "CajaDePrueba.h"

#include "payments/FrmAjustarPagos.h"
#include "payments/FrmAjustarPropinas.h"
#include "payments/FrmTecladoPago.h"
#include "payments/frmCaja.h"
#include "payments/frmFacturas.h"
#include "ControlesCortados.h"

namespace {

const QString kTipoLargo = QString::fromUtf8("Tarjeta de crédito American Express Platino Oro MX");

} // namespace

class PantallasDeCaja : public CajaDePrueba, public ::testing::WithParamInterface<PantallaEnEstado> {
public:
    static const PantallaEnEstado kPantallas[];

protected:
    void sembrar() override
    {
        CajaDePrueba::sembrar();
        ConfigurarPantalla(nullptr);
        ejecutar("UPDATE Cuenta SET Total=12345.67 WHERE ID_Comanda=20");
        ejecutar("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase) VALUES (8, " + TextoSQL(kTipoLargo)
                 + ", 'TC')");
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
                 "VALUES (20, 1, 1, 1, 1000, 8, 150)");
    }

    // The cashier on account 1 of order `folio`, of `total` with `impuesto`
    // inside, nothing paid.
    static frmCaja* cajaDe(qint32 folio, const QString& total, const QString& impuesto)
    {
        const QString orden = QString::number(folio);
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, CantHuespedes) VALUES ("
                 + orden + ", 1, " + orden + ", 'N', 1, 30)");
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Num_Impresiones) VALUES (" + orden
                 + ", 1, 1, " + total + ", 1)");
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, Precio_Neto) VALUES (" + orden + "01, " + orden + ", 1, 1, 1, 'T-bone', " + total
                 + " - " + impuesto + ")");
        ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (" + orden
                 + "01, " + impuesto + ")");
        auto* caja = new frmCaja;
        cargar(*caja, folio);
        return caja;
    }
};

const PantallaEnEstado PantallasDeCaja::kPantallas[] = {
    {"Caja",
     [] {
         auto* caja = new frmCaja;
         cargar(*caja);
         return caja;
     }},
    {"CajaDeUnBanquete",
     [] {
         frmCaja* caja = cajaDe(21, "13551.06", "1909.06");
         pagar(*caja, "Tarjeta", "13551.06C2032.66P");
         return caja;
     }},
    {"CajaDeCasiUnMillonConMuchosPagos",
     [] {
         for (int pago = 0; pago < 14; ++pago)
             ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, "
                      "Propina) VALUES (22, 1, 1, 1, 1000, " + QString::number(pago % 2 ? 2 : 8) + ", 150)");
         frmCaja* caja = cajaDe(22, "999999.99", "137931.03");
         pagar(*caja, kTipoLargo, "900000C99999.99P");
         pagar(*caja, "Efectivo", "100000C");
         return caja;
     }},
    {"TecladoDePago",
     [] {
         auto* teclado = new FrmTecladoPago;
         teclado->PorPagar(Currency::fromUnits(123456700));
         return teclado;
     }},
    {"TecladoDePagoDeUnMillon",
     [] {
         auto* teclado = new FrmTecladoPago;
         teclado->PorPagar(pesos(999999.99));
         teclear(*teclado, "1000000C99999.99P1234567890R");
         return teclado;
     }},
    {"AjustarPropinas",
     [] {
         forms::get<FrmAjustarPropinas>().mostrar();
         return &forms::get<FrmAjustarPropinas>();
     }},
    {"AjustarPropinasDeUnDiaDeMillones",
     [] {
         for (int pago = 0; pago < 45; ++pago)
             ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, "
                      "Propina) VALUES (22, 1, 1, 1, 222222.22, 8, 22222.22)");
         forms::get<FrmAjustarPropinas>().mostrar();
         return &forms::get<FrmAjustarPropinas>();
     }},
    {"AjustarTipoDePago",
     [] {
         auto* tipos = new FrmAjustarPagos(*forms::get<FrmAjustarPropinas>().sprPagos);
         for (QPushButton* boton : tipos->sprBotones->findChildren<QPushButton*>())
             if (boton->text() == kTipoLargo)
                 boton->click();
         return tipos;
     }},
    {"Facturas", [] { return new frmFacturas; }},
};

TEST_P(PantallasDeCaja, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Caja, PantallasDeCaja, ::testing::ValuesIn(PantallasDeCaja::kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });
