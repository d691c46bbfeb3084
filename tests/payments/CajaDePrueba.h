#pragma once

// The cashier screen on the demo branch: a bill of 1000 (folio 20, table 20)
// with two recorded payments, 200 in cash and 100 by card with a tip of
// 25.50, so 700 is still due; and the keys of the payment keypad pressed as a
// cashier presses them.

#include "tests/core/BaseSucursal.h"
#include "tests/core/FilasDeConsulta.h"

#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Pantallas.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "payments/AbrirCaja.h"
#include "payments/FrmTecladoPago.h"
#include "payments/RegistrarPantallasPagos.h"
#include "payments/frmCaja.h"
#include "tables/RegistrarPantallasMesas.h"

#include "core/Literales.h"
#include "core/Variante.h"
#include "TextosDeGrid.h"

#include <QPushButton>

#include <functional>

class CajaDePrueba : public BaseSucursal {
protected:
    static constexpr qint32 kFolio = 20;

    void SetUp() override
    {
        BaseSucursal::SetUp();
        sembrar();
    }

    // The rows of the test, on a new branch too (nuevaSucursal).
    virtual void sembrar()
    {
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, CantHuespedes) "
                 "VALUES (20, 1, 20, 'N', 1, 1, 2)");
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Num_Impresiones) VALUES (20, 1, 1, 1000, 1)");
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta, Precio_Neto) VALUES (2001, 20, 1, 1, 1, 'Arrachera', 862.069)");
        ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (2001, 137.931)");
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
                 "VALUES (20, 1, 1, 1, 200, 1, 0), (20, 1, 1, 1, 100, 2, 25.5)");
        ultimoPago_ = qint64(NumeroDeCampo("MAX(ID_Pago)", "Pago", ""));
    }

    // The payments recorded after the fixture's, in order.
    QStringList nuevos() const
    {
        return filasDe("SELECT ID_Tipo_Pago, Monto_Pago, Propina, Referencia, Id_Empleado, comision FROM Pago "
                       "WHERE ID_Pago > " + QString::number(ultimoPago_) + " ORDER BY ID_Pago");
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // The screen with the account loaded, as AbrirCaja sets its numbers.
    static void cargar(frmCaja& caja, qint32 folio = kFolio, qint16 control = 1, qint16 cuenta = 1)
    {
        caja.Numero_Comanda(folio);
        caja.Numero_Control(control);
        caja.Numero_Cuenta(cuenta);
    }

    static QPushButton* botonDeTipo(const frmCaja& caja, const QString& nombre)
    {
        for (QPushButton* boton : caja.sprBotones->findChildren<QPushButton*>())
            if (boton->text() == nombre)
                return boton;
        ADD_FAILURE() << "no type button " << nombre.toStdString();
        return nullptr;
    }

    // Presses the keypad's keys: digits, "." , "<" for "<---", "B" for
    // "Borrar", "C" "Cuenta", "P" "Propina", "R" "Referencia".
    static void teclear(FrmTecladoPago& teclado, const QString& teclas)
    {
        for (const QChar tecla : teclas) {
            if (tecla.isDigit())
                teclado.cmdDigito.at(tecla.digitValue())->click();
            else if (tecla == '.')
                teclado.cmdDigito.at(12)->click();
            else if (tecla == '<')
                teclado.cmdDigito.at(11)->click();
            else if (tecla == 'B')
                teclado.cmdDigito.at(10)->click();
            else if (tecla == 'C')
                teclado.cmdCuenta->click();
            else if (tecla == 'P')
                teclado.cmdPropina->click();
            else if (tecla == 'R')
                teclado.cmdReferencia->click();
        }
    }

    // Touches the type and answers its keypad with `responder`.
    static void tocar(frmCaja& caja, const QString& tipo, std::function<void(FrmTecladoPago&)> responder)
    {
        QPushButton* boton = botonDeTipo(caja, tipo);
        ASSERT_NE(boton, nullptr);
        answerNextModal([responder](QWidget* ventana) {
            auto* teclado = qobject_cast<FrmTecladoPago*>(ventana);
            ASSERT_NE(teclado, nullptr);
            responder(*teclado);
        });
        boton->click();
        EXPECT_EQ(pendingModalAnswers(), 0);
    }

    // A payment typed with `teclas` and accepted.
    static void pagar(frmCaja& caja, const QString& tipo, const QString& teclas)
    {
        tocar(caja, tipo, [teclas](FrmTecladoPago& teclado) {
            teclear(teclado, teclas);
            teclado.cmdAceptar->click();
        });
    }

    static Currency pesos(double monto) { return Currency::fromDouble(monto); }

    // The order on the order screen (its "Lista mesas" frees it), then the
    // cashier opened on the account through AbrirCaja and worked by
    // `cobrar`, which ends it with "Aceptar" or "Cancelar". False when the
    // screen stayed open after `cobrar` (it is then cancelled).
    static bool cobrar(qint32 folio, qint16 control, qint16 cuenta, const std::function<void(frmCaja&)>& cobrar)
    {
        ConfigurarPantalla(nullptr);
        RegistrarPantallasComanda();
        RegistrarPantallasMesas();
        RegistrarPantallasPagos();
        frmComanda& comanda = forms::get<frmComanda>();
        comanda.IDComanda(folio);
        comanda.Control(control);
        comanda.DatosEmpleado();
        comanda.NumCuenta(cuenta);
        comanda.show();
        bool salio = true;
        answerNextModal([&](QWidget* ventana) {
            auto* caja = qobject_cast<frmCaja*>(ventana);
            ASSERT_NE(caja, nullptr);
            cobrar(*caja);
            if (caja->isVisible()) {
                salio = false;
                caja->cmdCancelar->click();
            }
        });
        AbrirCaja(folio, control, cuenta);
        EXPECT_EQ(pendingModalAnswers(), 0);
        return salio;
    }

    // The rows of a query, each as its values joined by "|".
    static QStringList filasDe(const QString& sql)
    {
        return FilasDeConsulta(MoConexion(), sql, u'|', TextoDeValor);
    }

    static QStringList auditoria(const QString& comienzo)
    {
        return filasDe("SELECT Texto FROM Bitacora WHERE Texto LIKE " + TextoSQL(comienzo + u'%') + " ORDER BY ID_Bitacora");
    }

    qint64 ultimoPago_ = 0;
};
