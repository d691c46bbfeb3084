#pragma once

// The loyalty client against the test loyalty service on 127.0.0.1, both
// with the same key and prefix; the SOAP client's bounds shortened.

#include "tests/core/Dialogos.h"

#include "Mensajes.h"
#include "platform/ServicioLealtadDePrueba.h"
#include "platform/Settings.h"
#include "platform/SoapClient.h"

#include <chrono>
#include <memory>

class LealtadDePrueba : public Dialogos {
protected:
    void SetUp() override
    {
        Dialogos::SetUp();
        ASSERT_TRUE(Settings::write("LlaveLealtad", kLlave));
        ASSERT_TRUE(Settings::write("PrefijoLealtad", kPrefijo));
        servicio_ = std::make_unique<ServicioLealtadDePrueba>(kLlave, kPrefijo);
        servicio_->tarjetas().agregar({kTarjeta, QStringLiteral("JUAN PEREZ"), 5000000, 1200, {}});
        ASSERT_TRUE(servicio_->escuchar());
        kalvo.MsURLLealtad = servicio_->urlDescripcion();
        limites_ = SoapClient::setLimits({3 * kLimite, kLimite});
    }

    void TearDown() override
    {
        SoapClient::setLimits(limites_);
        servicio_.reset();
        Dialogos::TearDown();
    }

    ServicioLealtadDePrueba& servicio() { return *servicio_; }

    static inline const QString kLlave = QStringLiteral("llave-de-prueba-Ñ");
    static inline const QString kPrefijo = QStringLiteral("QX7Z");
    static inline const QString kTarjeta = QStringLiteral("123456789012345");
    // The bound of a call; a connection's is three times as long.
    static constexpr std::chrono::milliseconds kLimite{1000};

private:
    std::unique_ptr<ServicioLealtadDePrueba> servicio_;
    SoapClient::Limits limites_;
};
