#include "core/TablaTemporal.h"

#include "core/BaseDatos.h"
#include "engine/Database.h"

namespace {

// A table that is not there is no failure.
void BorrarSiExiste(const QString& borrar)
{
    try {
        MoConexion().execute(borrar);
    } catch (const db::DbError& error) {
        if (error.number() != db::kObjectNotFound)
            throw;
    }
}

} // namespace

TablaTemporal::TablaTemporal(const QString& crear, const QString& borrar) : borrar_(borrar)
{
    BorrarSiExiste(borrar_);
    MoConexion().execute(crear);
    creada_ = true;
}

TablaTemporal::~TablaTemporal()
{
    if (!creada_)
        return;
    try {
        BorrarSiExiste(borrar_);
    } catch (...) {
        // The run's own failure, if any, is the one to tell.
    }
}

void TablaTemporal::Borrar()
{
    BorrarSiExiste(borrar_);
    creada_ = false;
}
