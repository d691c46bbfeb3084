#pragma once

// The customer-card dialog on the demo branch, with the test reader in it
// and the test loyalty service on 127.0.0.1 behind it. The service knows
// card 123456789012345 (JUAN PEREZ, 500 pesos, 1200 points); the branch does
// not.

#include "tests/core/FilasDeConsulta.h"
#include "tests/order/CuentaEnPantalla.h"

#include "ServicioLealtadEnPrueba.h"

#include "core/Literales.h"
#include "core/Variante.h"
#include "loyalty/FrmValidaCliente.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "platform/TestCardReader.h"
#include "staff/crypto/MD5.h"

#include <QPointer>
#include <QTest>

#include <memory>

class TarjetaClienteDePrueba : public CuentaEnPantalla {
protected:
    // What a caller reads once the dialog is done with, and how it was left.
    struct Resultado {
        double cliente = -1;
        QString nombre;
        double pesos = -1;
        double puntos = -1;
        QString tipo;
        bool valido = false;
        bool quedoAbierto = false;  // still shown once the steps ran
        QStringList mensajes;       // texts of the messages shown, in order
        QStringList llamadasLector;
    };

    void SetUp() override
    {
        CuentaEnPantalla::SetUp();
        RegistrarPantallasLealtad();
        lealtad_ = std::make_unique<ServicioLealtadEnPrueba>();
        lealtad_->iniciar();
        CardReader::setFactory([this]() -> std::unique_ptr<CardReader> {
            std::unique_ptr<TestCardReader> lector = nuevoLector();
            lector_ = lector.get();
            return lector;
        });
    }

    void TearDown() override
    {
        forms::unload<FrmValidaCliente>();
        descargar();
        lealtad_.reset();
        CuentaEnPantalla::TearDown();
    }

    // The reader of each dialog made from now on.
    virtual std::unique_ptr<TestCardReader> nuevoLector()
    {
        auto lector = std::make_unique<TestCardReader>();
        lector->openResult = abre_;
        return lector;
    }

    ServicioLealtadDePrueba& servicio() { return lealtad_->servicio(); }

    // The first track of a genuine card: the digest of the prefix and the second track with its closing "_".
    static QString digesto(const QString& pista2) { return MD5().DigestStrToHexStr(kPrefijo + pista2 + "_"); }
    // The whole text of a genuine card, as a keyboard-wedge reader types it.
    static QString textoDe(const QString& pista2) { return "%" + digesto(pista2) + QStringLiteral("_Ñ") + pista2 + "_"; }

    // A line typed by a keyboard-wedge reader, Enter at its end.
    static void teclear(QWidget* caja, const QString& linea)
    {
        for (const QChar letra : linea)
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key(letra.toUpper().unicode()), QString(letra),
                                Qt::NoModifier);
        QTest::keyClick(caja, Qt::Key_Return);
    }

    // Loads the dialog as a caller does (off-line when `enLinea` is false),
    // shows it modally and runs `pasos` once it is up, answering with
    // "Aceptar" the `cajas` messages they show; then reads the results as a
    // caller does and unloads it.
    Resultado validar(int cajas, const std::function<void(FrmValidaCliente&)>& pasos, bool enLinea = true)
    {
        Resultado resultado;
        QPointer<FrmValidaCliente> dialogo = &forms::get<FrmValidaCliente>();
        if (!enLinea)
            dialogo->setOnLine(false);
        answerNextModal([&](QWidget*) {
            pasos(*dialogo);
            if (dialogo)
                resultado.quedoAbierto = dialogo->isVisible();
            if (resultado.quedoAbierto)
                dialogo->hide();
        });
        for (int caja = 0; caja < cajas; ++caja)
            responderMensaje(resultado.mensajes);
        dialogo->exec();
        EXPECT_EQ(discardModalAnswers(), 0) << "messages fewer than expected";
        resultado.cliente = dialogo->getCliente();
        resultado.nombre = dialogo->getNombreCliente();
        resultado.pesos = dialogo->getSaldoPesos();
        resultado.puntos = dialogo->getSaldoPuntos();
        resultado.tipo = dialogo->getTipoTarjeta();
        resultado.valido = dialogo->getValido();
        resultado.llamadasLector = lector_->calls;
        forms::unload<FrmValidaCliente>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return resultado;
    }

    // How many Clientes rows hold the card, by key or by number.
    static double filasConLaTarjeta(const QString& tarjeta)
    {
        return NumeroDeCampo("COUNT(*)", "Clientes", "CveCliente=" + tarjeta + " OR Numtarjeta=" + TextoSQL(tarjeta));
    }

    // The card customer's row: key|card|name|type|points|pesos.
    static QString filaDe(const QString& tarjeta)
    {
        return FilasDeConsulta(MoConexion(),
                               "SELECT CveCliente, Numtarjeta, NombreCliente, IdTipoCliente, SaldoAnteriorP, "
                               "SaldoAnterior FROM Clientes WHERE CveCliente="
                                   + tarjeta,
                               u'|', TextoDeValor)
            .value(0);
    }

    static inline const QString& kPrefijo = ServicioLealtadEnPrueba::kPrefijo;
    static inline const QString& kTarjeta = ServicioLealtadEnPrueba::kTarjeta;

    TestCardReader* lector_ = nullptr;  // the reader of the dialog made last, while it is loaded
    qint32 abre_ = CardReader::kSuccess;  // what the next readers' Open gives

private:
    std::unique_ptr<ServicioLealtadEnPrueba> lealtad_;
};
