// The courtesy screen as the open-tables screen opens it, on the demo branch
// (table 8 is folio 1002 of terminal 2, with two accounts; table 12 is folio
// 1003 of terminal 2, held by Luis).

#include "tests/core/BaseSucursal.h"
#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/Shots.h"

#include "core/General.h"
#include "core/PantallaVerComandaC.h"
#include "core/Pantallas.h"
#include "loyalty/FrmVerComandaC.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "staff/frmAcceso.h"

#include <QCoreApplication>
#include <QPointer>

class Cortesia : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        ConfigurarPantalla(nullptr);
        RegistrarPantallasLealtad();
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        pantallas::funciones.registrar([this] { pedidos_ << "funciones"; });
    }

    // Opens the screen as the open-tables screen does: control, then folio, then the table number.
    static FrmVerComandaC& abrir(qint16 control, qint32 folio, const QString& mesa)
    {
        PantallaVerComandaC& pantalla = pantallas::verComandaC();
        pantalla.Control(control);
        pantalla.Comanda(folio);
        pantalla.titulo().setText(pantalla.titulo().text() + " " + mesa);
        pantalla.mostrar();
        return static_cast<FrmVerComandaC&>(pantalla);
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    MesasAbiertasDePrueba mesas_;
    QStringList pedidos_;
};

TEST_F(Cortesia, OpensTheOrdersFirstAccountWithItsLivePricedLines)
{
    for (const char* sql : {
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (1, 1002, 2, 1, 40, 'Arrachera', 86.2069, NULL, NULL)",
             "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
             "VALUES (1, 13.7931)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (1, 7, 10)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (1, 8, 5.5)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (2, 1002, 2, 1, 41, 'Refresco', 24.999, NULL, NULL)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (3, 1002, 2, 1, 43, 'Flan', 50, 2, NULL)",
             "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
             "VALUES (3, 9, 12)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (4, 1002, 2, 2, 40, 'Arrachera', 100, NULL, NULL)",
             "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
             "ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) "
             "VALUES (5, 1002, 1, 1, 40, 'Arrachera', 100, NULL, NULL)",
         })
        ejecutar(sql);
    Settings::write("Mandar_Bitacora", "0");
    FrmVerComandaC& pantalla = abrir(2, 1002, "8");
    EXPECT_EQ(Settings::read("Mandar_Bitacora"), "1") << "its terminal link was created";
    EXPECT_EQ(pantalla.windowTitle(), "Ve Comanda para cortesia");
    EXPECT_EQ(pantalla.lblTitulo->text(), "MESA 8");
    EXPECT_EQ(pantalla.lblNumCtas->text(), "2");
    EXPECT_EQ(pantalla.lblCuenta->text(), "1");
    ASSERT_EQ(pantalla.sprCuenta->maxRows(), 2);
    EXPECT_EQ(pantalla.sprCuenta->text(2, 1), "Arrachera");
    EXPECT_EQ(pantalla.sprCuenta->value(3, 1).toDouble(), 115.5);
    EXPECT_EQ(pantalla.sprCuenta->value(4, 1).toLongLong(), 1);
    EXPECT_EQ(pantalla.sprCuenta->text(2, 2), "Refresco");
    EXPECT_EQ(pantalla.sprCuenta->value(3, 2).toDouble(), 25);
    for (int columna : {1, 4, 5})
        EXPECT_TRUE(pantalla.sprCuenta->isColHidden(columna)) << columna;
    EXPECT_EQ(pantalla.sprCuenta->backColor(2, 1), QColor(Qt::white)) << "dark text on light cells";
    saveShot(&pantalla, "FrmVerComandaC");
}

TEST_F(Cortesia, TheControlMustComeBeforeTheFolio)
{
    PantallaVerComandaC& pantalla = pantallas::verComandaC();
    pantalla.Comanda(1002);
    pantalla.Control(2);
    auto& courtesy = static_cast<FrmVerComandaC&>(pantalla);
    EXPECT_EQ(courtesy.lblNumCtas->text(), "0");
    EXPECT_EQ(courtesy.lblCuenta->text(), "");
    EXPECT_EQ(courtesy.sprCuenta->maxRows(), 0);
}

TEST_F(Cortesia, EveryWayOutFreesTheOrderAndLeavesTheScreen)
{
    // Folio 1003 is also held by Luis on terminal 1.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, EnUsoPor) VALUES (1003, 1, 40, 4)");
    kalvo.MnIDEmpleado = 4;
    const struct {
        const char* boton;
        QStringList mesas, pedidos;
        bool acceso;
        qint64 otraTerminal;  // sign-out frees every order of the employee
    } casos[] = {
        {"Utilerias", {}, {"funciones"}, false, 4},
        {"Lista de Mesas", {"mostrar"}, {}, false, 4},
        {"Salir", {}, {}, true, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        ejecutar("UPDATE Comanda SET EnUsoPor=4 WHERE ID_Comanda=1003");
        mesas_.pedidos.clear();
        pedidos_.clear();
        QPointer<FrmVerComandaC> pantalla = &abrir(2, 1003, "12");
        pressButton(pantalla, caso.boton);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003 AND Control=2"), 0);
        EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1003 AND Control=1"), caso.otraTerminal);
        EXPECT_FALSE(IsLoaded(pantalla));
        EXPECT_EQ(mesas_.pedidos, caso.mesas);
        EXPECT_EQ(pedidos_, caso.pedidos);
        EXPECT_EQ(forms::loaded<frmAcceso>() != nullptr, caso.acceso);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmVerComandaC"));
}
