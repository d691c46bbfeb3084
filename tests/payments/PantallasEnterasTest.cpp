// The cashier's screens read whole at 1600 x 900, in their usual states on
// the demo branch: a bill in the thousands with payments recorded, and a
// payment type of the longest name its column takes; a payment recorded of
// the keypad's longest entry; a banquet paid whole, and a bill near a
// million with more payments than its list shows; the keypad with a million
// to pay; a day's payments adding up to millions.
// Each list with paging arrows pages to its end and back.

#include "CajaDePrueba.h"
#include "TiposDePago.h"

#include "payments/FrmAjustarPagos.h"
#include "payments/FrmAjustarPropinas.h"
#include "payments/FrmTecladoPago.h"
#include "payments/frmCaja.h"
#include "payments/frmFacturas.h"
#include "ControlesCortados.h"
#include "Paginas.h"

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
    {"CajaConElPagoMasLargo",
     [] {
         // The keypad's longest entry, ten digits, recorded with a tip as long: "$9,999,999,999.00".
         ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
                  "VALUES (20, 1, 1, 1, 9999999999, 2, 9999999999)");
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

// The lists with paging arrows, each filled to the number of rows asked.
class ListasDeCaja : public CajaDePrueba, public ::testing::WithParamInterface<ListaPaginada> {
public:
    static const ListaPaginada kListas[];

protected:
    static constexpr qint32 kOrden = 30;
    static constexpr int kTiposDelDemo = 7;

    // The cashier on a bill of table 30 whose payments list holds
    // `renglones` rows: the amount due, then recorded payments of type
    // `tipo` in two rows each, the first with a row for its tip where the
    // count asks for it.
    static ListaEnPantalla pagos(int renglones, int tipo)
    {
        for (int pago = 0; pago < (renglones - 1) / 2; ++pago)
            ejecutar(QString("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, "
                             "ID_Tipo_Pago, Propina) VALUES (%1, 1, 1, 1, 10, %2, %3)")
                         .arg(kOrden)
                         .arg(tipo)
                         .arg(pago == 0 && renglones % 2 == 0 ? 5 : 0));
        frmCaja* caja = cajaDeLaMesa();
        return {caja, caja->fpsComanda, caja->CmdAbajo, caja->cmdArriba};
    }

    // The same with a type whose name takes two lines: rows higher than the first.
    static ListaEnPantalla pagosDeNombreLargo(int renglones)
    {
        ejecutar("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase) VALUES (9, " + TextoSQL(kTipoLargo)
                 + ", 'TC')");
        return pagos(renglones, 9);
    }

    // The cashier with payment types filling `renglones` rows of three.
    static ListaEnPantalla tipos(int renglones)
    {
        AgregarTiposDePago(10, renglones * 3 - kTiposDelDemo);
        frmCaja* caja = cajaDeLaMesa();
        return {caja, caja->sprBotones, caja->CmdMasBotones, caja->CmdMenosBotones};
    }

    // The adjustment's type chooser with types filling `renglones` rows of three.
    static ListaEnPantalla tiposAjustados(int renglones)
    {
        AgregarTiposDePago(10, renglones * 3 - kTiposDelDemo);
        auto* chooser = new FrmAjustarPagos(*forms::get<FrmAjustarPropinas>().sprPagos);
        return {chooser, chooser->sprBotones, chooser->CmdMasBotones, chooser->CmdMenosBotones};
    }

    // The payment adjustment listing `renglones` payments of the work day.
    static ListaEnPantalla ajuste(int renglones)
    {
        const int hay = static_cast<int>(NumeroDeCampo("COUNT(*)", "Vw_Ajuste_Pagos", ""));
        for (int pago = hay; pago < renglones; ++pago)
            ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago) "
                     "VALUES (998, 1, 1, 3, 1, 1)");
        FrmAjustarPropinas& pantalla = forms::get<FrmAjustarPropinas>();
        pantalla.mostrar();
        return {&pantalla, pantalla.sprPagos, pantalla.CmdAbajo, pantalla.cmdArriba};
    }

private:
    static frmCaja* cajaDeLaMesa()
    {
        ejecutar(QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, CantHuespedes) "
                         "VALUES (%1, 1, %1, 'N', 1, 2)").arg(kOrden));
        ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Num_Impresiones) "
                         "VALUES (%1, 1, 1, 1000, 1)").arg(kOrden));
        auto* caja = new frmCaja;
        cargar(*caja, kOrden);
        return caja;
    }
};

const ListaPaginada ListasDeCaja::kListas[] = {
    {"PagosDeLaCaja", [](int renglones) { return pagos(renglones, 1); }, 1},
    {"PagosDeNombreLargo", pagosDeNombreLargo, 1},
    // "Más" moves two rows of buttons, "Menos" one.
    {"TiposDeLaCaja", tipos, 2, 60, 1},
    {"TiposDelAjuste", tiposAjustados, 2, 60, 1},
    {"AjusteDePagos", ajuste, 8},
};

TEST_P(ListasDeCaja, PageToTheirEnds)
{
    EXPECT_EQ(PaginasIncompletas(GetParam(), [] { nuevaSucursal(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Caja, ListasDeCaja, ::testing::ValuesIn(ListasDeCaja::kListas),
                         [](const auto& info) { return std::string(info.param.nombre); });
