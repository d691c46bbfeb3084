// The cashier's screens read whole at 1600 x 900, in their usual states on
// the demo branch: a bill in the thousands with payments recorded, and a
// payment type of the longest name its column takes.

#include "CajaDePrueba.h"

#include "payments/FrmAjustarPagos.h"
#include "payments/FrmAjustarPropinas.h"
#include "payments/FrmTecladoPago.h"
#include "payments/frmCaja.h"
#include "payments/frmFacturas.h"
#include "ControlesCortados.h"

namespace {

const QString kTipoLargo = QString::fromUtf8("Tarjeta de crédito American Express Platino Oro MX");

const PantallaEnEstado kPantallas[] = {
    {"Caja",
     [] {
         auto* caja = new frmCaja;
         caja->Numero_Comanda(20);
         caja->Numero_Control(1);
         caja->Numero_Cuenta(1);
         return caja;
     }},
    {"TecladoDePago",
     [] {
         auto* teclado = new FrmTecladoPago;
         teclado->PorPagar(Currency::fromUnits(123456700));
         return teclado;
     }},
    {"AjustarPropinas",
     [] {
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

} // namespace

class PantallasDeCaja : public CajaDePrueba, public ::testing::WithParamInterface<PantallaEnEstado> {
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
};

TEST_P(PantallasDeCaja, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Caja, PantallasDeCaja, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });
