#pragma once

// The access screen on the demo branch, connected as terminal 1: a test card
// reader, the typed keys and cards of a few employees, stand-ins for the
// open-tables and order screens, and a clock the watch reads.

#include "tests/core/BaseSucursal.h"
#include "tests/core/ComandaDePrueba.h"
#include "tests/core/MesasAbiertasDePrueba.h"

#include "core/Pantallas.h"
#include "platform/TestCardReader.h"
#include "platform/clsLlaves.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/crypto/MD5.h"
#include "staff/frmAcceso.h"

#include <QTest>

class AccesoDePrueba : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        QString problema;
        ASSERT_TRUE(clsLlaves::crearLlave(problema)) << problema.toStdString();
        kalvo.MnTerminal = 1;
        CardReader::setFactory([this] {
            auto lector = std::make_unique<TestCardReader>();
            lector_ = lector.get();
            return lector;
        });
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        pantallas::comanda.registrar([this]() -> PantallaComanda& { return comanda_; });
        pantallas::descargarClientes.registrar([this] { ++clientesDescargados_; });
        // Ana 1111, Juan 2222 and his card, María 3333, Luis 4444.
        for (const auto& [id, clave] : {std::pair{1, "1111"}, {2, "2222"}, {3, "3333"}, {4, "4444"}})
            ASSERT_TRUE(ActualizarTabla("Empleado", "Contraseña='" + FormaCredencial(clave) + "'",
                                        "ID_Empleado=" + QString::number(id)));
        ASSERT_TRUE(ActualizarTabla("Empleado", "Num_Tarjeta='" + FormaCredencial(QStringLiteral("Ñ") + kPista2) + "'",
                                    "ID_Empleado=2"));
    }

    // The access screen loaded connected and shown, as start-up leaves it.
    frmAcceso& acceso()
    {
        kalvo.MbConectado = true;
        frmAcceso& pantalla = forms::get<frmAcceso>();
        pantalla.mostrar();
        return pantalla;
    }

    // A line typed into the hidden box by a keyboard-wedge reader, ended by Enter.
    static void teclear(frmAcceso& pantalla, const QString& linea)
    {
        pantalla.txtPassword->setText(linea);
        QTest::keyClick(pantalla.txtPassword, Qt::Key_Return);
    }

    // The typed key given on the keyboard that a double click opens.
    static void teclearClave(frmAcceso& pantalla, const QString& clave)
    {
        teclearEnElTeclado(clave);
        QTest::mouseDClick(&pantalla, Qt::LeftButton, {}, QPoint(40, 40));
    }

    // Answers the next on-screen keyboard with `clave`.
    static void teclearEnElTeclado(const QString& clave)
    {
        answerNextModal([clave](QWidget* teclado) {
            teclado->findChild<QLineEdit*>("txtTexto")->setText(clave);
            pressButton(teclado, "cmdAceptar");
        });
    }

    static QString pista1() { return MD5().DigestStrToHexStr(kPista2); }

    static inline const QString kPista2 = QStringLiteral("4000001234567899");

    TestCardReader* lector_ = nullptr;
    MesasAbiertasDePrueba mesas_;
    ComandaDePrueba comanda_;
    int clientesDescargados_ = 0;
};
