#pragma once

// PantallasDeCortesia: the loyalty screens registered as the station does.
// CortesiaEnPantalla: the courtesy screen on the demo branch's table 8 (folio 1002, terminal 2,
// two accounts, free), opened by Ana (1) as the open-tables screen opens it.
// Account 1: an arrachera of 100 with modifiers 10 and 5.5 (line 1), a flan
// of 58 (line 2), a soda of 34.80 (line 3); account 2: an arrachera of 232
// (line 4), its customer a loyalty card's. Banquete makes account 1 longer
// than the courtesy screen's list.

#include "tests/core/BaseSucursal.h"
#include "tests/core/FilasDeConsulta.h"
#include "tests/core/MesasAbiertasDePrueba.h"

#include "core/Pantallas.h"
#include "core/PantallaVerComandaC.h"
#include "core/General.h"
#include "loyalty/FrmVerComandaC.h"
#include "loyalty/RegistrarPantallasLealtad.h"

#include <QPushButton>

#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

// Table 8's first account as a banquet, after its three lines: thirty
// T-bones at 420.00 (lines 10 to 39), a cut of the day at 1,234.56 (40) and
// another, named `corte`, at 99,999.99 (41).
inline void Banquete(const QString& corte = QStringLiteral("Corte del día"))
{
    QStringList lineas;
    for (int linea = 10; linea < 40; ++linea)
        lineas << QString("(%1, 1002, 2, 1, 28, 'T-bone', 420)").arg(linea);
    lineas << "(40, 1002, 2, 1, 31, 'Corte del día', 1234.56)" << "(41, 1002, 2, 1, 31, '" + corte + "', 99999.99)";
    MoConexion().execute("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                         "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES "
                         + lineas.join(", "));
    MoConexion().execute("Totalizar_Cuenta 1002,1,2");
}

// The banquet with a staff meal on every T-bone and, whole on each cut,
// courtesy type 18, which the caller records.
inline void CortesiasDeBanquete()
{
    Banquete();
    MoConexion().execute("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, ID_Empleado, Monto, "
                         "FechaHora) SELECT ID_ProductosXCuenta, 12, 'Comida del personal', 1, 210, "
                         "'2030-01-01T20:00:00' FROM ProductosXCuenta WHERE Nombre_Cuenta='T-bone'");
    MoConexion().execute("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, ID_Empleado, Monto, "
                         "FechaHora) VALUES (40, 18, 'Cumpleaños del cliente', 1, 1234.56, '2030-01-01T20:10:00'), "
                         "(41, 18, 'Cumpleaños del cliente', 1, 99999.99, '2030-01-01T20:10:00')");
    MoConexion().execute("Totalizar_Cuenta 1002,1,2");
}

// The loyalty screens on the demo branch, the open-tables screen and the
// utilities menu noting what is asked of them.
class PantallasDeCortesia : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        ConfigurarPantalla(nullptr);
        RegistrarPantallasLealtad();
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        pantallas::funciones.registrar([this] { pedidos_ << "funciones"; });
    }

    // Opens the courtesy screen as the open-tables screen does: control, then folio, then the table number.
    static FrmVerComandaC& abrir(qint16 control = 2, qint32 folio = 1002, const QString& mesa = "8")
    {
        PantallaVerComandaC& pantalla = pantallas::verComandaC();
        pantalla.Control(control);
        pantalla.Comanda(folio);
        pantalla.titulo().setText(pantalla.titulo().text() + " " + mesa);
        pantalla.mostrar();
        return static_cast<FrmVerComandaC&>(pantalla);
    }

    static void ejecutar(const QStringList& sentencias)
    {
        for (const QString& sentencia : sentencias)
            MoConexion().execute(sentencia);
    }

    MesasAbiertasDePrueba mesas_;
    QStringList pedidos_;
};

class CortesiaEnPantalla : public PantallasDeCortesia {
protected:
    void SetUp() override
    {
        PantallasDeCortesia::SetUp();
        kalvo.MnIDEmpleado = 1;
        ejecutar({"INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                  "Nombre_Cuenta, Precio_Neto) VALUES (1, 1002, 2, 1, 1, 'Arrachera', 86.2069), "
                  "(2, 1002, 2, 1, 5, 'Flan', 50), (3, 1002, 2, 1, 3, 'Refresco', 30), "
                  "(4, 1002, 2, 2, 1, 'Arrachera', 200)",
                  "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES "
                  "(1, 13.7931), (2, 8), (3, 4.8), (4, 32)",
                  "INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
                  "VALUES (1, 7, 10), (1, 8, 5.5)",
                  "UPDATE Cuenta SET CveCliente=600012345678901 WHERE ID_Comanda=1002 AND Num_Cuenta=2",
                  "Totalizar_Cuenta 1002,1,2", "Totalizar_Cuenta 1002,2,2"});
    }

    // The courtesy button with that caption.
    static QPushButton* boton(FrmVerComandaC& pantalla, const QString& nombre)
    {
        for (QPushButton* candidato : pantalla.sprBotones->findChildren<QPushButton*>())
            if (candidato->text() == nombre)
                return candidato;
        ADD_FAILURE() << "no button " << nombre.toStdString();
        return nullptr;
    }

    // The statements of the day's log that start so.
    static QStringList llamadas(const QString& inicio = QStringLiteral("Ingresar_Cortesia"))
    {
        QStringList lineas;
        for (const QString& linea : bitacora())
            if (linea.startsWith(inicio))
                lineas << linea;
        return lineas;
    }

    // The courtesies in force: "line|type|reason|employee|amount|customer", in order.
    static QStringList dadas()
    {
        return FilasDeConsulta(MoConexion(),
                               "SELECT ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, ID_Empleado, Monto, "
                               "CveCliente FROM Cortesia WHERE ID_ProductosXCuenta < 9 ORDER BY ID_Cortesia",
                               u'|');
    }

    static double total(int cuenta, int control = 2)
    {
        return NumeroDeCampo("Total", "Cuenta",
                             QString("ID_Comanda=1002 AND Control=%1 AND Num_Cuenta=%2").arg(control).arg(cuenta));
    }
};
