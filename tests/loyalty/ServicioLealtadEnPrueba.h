#pragma once

// The test loyalty service on 127.0.0.1 for one test: the station's loyalty
// settings and address point at it, with the same key and prefix, and the
// SOAP client's bounds are shortened until it goes. It knows card kTarjeta
// (JUAN PEREZ, 500 pesos, 1200 points).

#include <gtest/gtest.h>

#include "core/Kalvo_Term_Globales.h"
#include "platform/ServicioLealtadDePrueba.h"
#include "platform/Settings.h"
#include "platform/SoapClient.h"

#include <chrono>

class ServicioLealtadEnPrueba {
public:
    ServicioLealtadEnPrueba() : servicio_(kLlave, kPrefijo), limites_(SoapClient::setLimits({3 * kLimite, kLimite}))
    {
        servicio_.tarjetas().agregar({kTarjeta, QStringLiteral("JUAN PEREZ"), 5000000, 1200, {}});
    }
    ~ServicioLealtadEnPrueba() { SoapClient::setLimits(limites_); }
    ServicioLealtadEnPrueba(const ServicioLealtadEnPrueba&) = delete;
    ServicioLealtadEnPrueba& operator=(const ServicioLealtadEnPrueba&) = delete;

    // Writes the settings and starts listening; for a fixture's SetUp.
    void iniciar()
    {
        ASSERT_TRUE(Settings::write("LlaveLealtad", kLlave));
        ASSERT_TRUE(Settings::write("PrefijoLealtad", kPrefijo));
        ASSERT_TRUE(servicio_.escuchar());
        kalvo.MsURLLealtad = servicio_.urlDescripcion();
    }

    ServicioLealtadDePrueba& servicio() { return servicio_; }

    static inline const QString kLlave = QStringLiteral("llave-de-prueba-Ñ");
    static inline const QString kPrefijo = QStringLiteral("QX7Z");
    static inline const QString kTarjeta = QStringLiteral("123456789012345");
    // The bound of a call; a connection's is three times as long.
    static constexpr std::chrono::milliseconds kLimite{1000};

private:
    ServicioLealtadDePrueba servicio_;
    SoapClient::Limits limites_;
};
