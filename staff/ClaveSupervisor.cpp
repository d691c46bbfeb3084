/*
 * Checks a typed supervisor key against the stored one by deciphering the stored key with the
 * branch key, first as DES and, when DES reports a length that does not fit, as RC4.
 */
#include "staff/ClaveSupervisor.h"

#include "platform/clsLlaves.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/crypto/clsDES.h"
#include "staff/crypto/clsRC4.h"

#include <exception>

namespace {

QString descifrar(const QString& guardada, const QString& llave)
{
    clsDES des;
    const QString texto = des.DecryptString(guardada, llave, true);
    if (des.LengthFitted())
        return texto;
    clsRC4 rc4;
    return rc4.DecryptString(guardada, llave, true);
}

} // namespace

bool ClaveSupervisorCorrecta(const QString& tecleada, const QString& guardada)
{
    if (tecleada.isEmpty() || guardada.isEmpty())
        return false;
    try {
        const QString llave = Llaves().getLlave();
        if (llave.isEmpty())
            return false;
        return descifrar(guardada, llave).compare(tecleada, Qt::CaseInsensitive) == 0;
    } catch (const std::exception&) {
        return false;
    }
}
