#pragma once

// The loyalty client against the test loyalty service on 127.0.0.1.

#include "tests/core/Dialogos.h"

#include "Mensajes.h"
#include "ServicioLealtadEnPrueba.h"

#include <memory>

class LealtadDePrueba : public Dialogos {
protected:
    void SetUp() override
    {
        Dialogos::SetUp();
        lealtad_ = std::make_unique<ServicioLealtadEnPrueba>();
        lealtad_->iniciar();
    }

    void TearDown() override
    {
        lealtad_.reset();
        Dialogos::TearDown();
    }

    ServicioLealtadDePrueba& servicio() { return lealtad_->servicio(); }

    static inline const QString& kLlave = ServicioLealtadEnPrueba::kLlave;
    static inline const QString& kPrefijo = ServicioLealtadEnPrueba::kPrefijo;
    static inline const QString& kTarjeta = ServicioLealtadEnPrueba::kTarjeta;
    static constexpr std::chrono::milliseconds kLimite = ServicioLealtadEnPrueba::kLimite;

private:
    std::unique_ptr<ServicioLealtadEnPrueba> lealtad_;
};
