/*
 * Counts live PeticionEnCurso objects in one process-wide counter; activa holds while any of them
 * exists.
 */
#include "core/PeticionEnCurso.h"

namespace {

int& enCurso()
{
    static int cuantas = 0;
    return cuantas;
}

} // namespace

PeticionEnCurso::PeticionEnCurso()
{
    ++enCurso();
}

PeticionEnCurso::~PeticionEnCurso()
{
    --enCurso();
}

bool PeticionEnCurso::activa()
{
    return enCurso() > 0;
}
