/*
 * Turns a typed key or a swipe into an employee. The credential is put in its stored form under
 * the key from Llaves() and looked up in Empleado; a swipe must first pass TarjetaGenuina.
 */
#include "staff/IdentificarEmpleado.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "platform/clsLlaves.h"
#include "staff/crypto/CryptoError.h"
#include "staff/crypto/MD5.h"
#include "staff/crypto/clsRC4.h"

#include <limits>

namespace {

constexpr qint16 kNadie = -1;
constexpr qint16 kTarjetaInvalida = 0;

qint16 buscarEmpleado(const QString& columna, const QString& forma)
{
    // Every miss gives -1: an empty form, a value that is not a number, or an ID outside 1..32767.
    if (forma.isEmpty())
        return kNadie;
    const QVariant valor = ObtenerCampo(QStringLiteral("ID_Empleado"), QStringLiteral("Empleado"),
                                        columna + '=' + TextoSQL(forma));
    bool numero = false;
    const qlonglong id = valor.toString().toLongLong(&numero);
    if (!numero || id < 1 || id > std::numeric_limits<qint16>::max())
        return kNadie;
    return static_cast<qint16>(id);
}

} // namespace

clsLlaves& Llaves()
{
    // Created once and kept in kalvo, so every caller shares the same key provider.
    if (!kalvo.MoLlaves)
        kalvo.MoLlaves = std::make_shared<clsLlaves>();
    return *kalvo.MoLlaves;
}

QString TextoTarjeta(const QString& pista1, const QString& pista2)
{
    return "%" + pista1 + QStringLiteral("_Ñ") + pista2 + "_";
}

bool TarjetaGenuina(const QString& pista1, const QString& pista2)
{
    return MD5().DigestStrToHexStr(pista2) == pista1;
}

QString FormaCredencial(const QString& texto)
{
    const QString llave = Llaves().getLlave();
    // IdentificarEmpleado's catch turns this throw into -1.
    if (llave.isEmpty())
        throw CryptoError(QStringLiteral("No hay llave de cifrado"));
    clsRC4 rc4;
    rc4.setKey(llave);
    return rc4.EncryptString(texto, {}, true);
}

qint16 IdentificarEmpleado(const QString& credencial, bool tarjeta)
{
    try {
        if (!tarjeta) {
            if (credencial.isEmpty())
                return kNadie;
            return buscarEmpleado(QStringLiteral("Contraseña"), FormaCredencial(credencial));
        }
        // "%" + first track + "_" + "Ñ" + second track.
        const qsizetype fin = credencial.indexOf('_');
        // fin < 1 means no '_' at all, or one in the first place. For '%AB_ÑCD' fin is 3: pista1
        // is 'AB', pista2 is 'CD' (past the '_' and the 'Ñ'), and 'ÑCD' is what gets enciphered.
        if (fin < 1)
            return kNadie;
        const QString pista1 = credencial.mid(1, fin - 1);
        const QString pista2 = credencial.mid(fin + 2);
        if (!TarjetaGenuina(pista1, pista2))
            return kTarjetaInvalida;
        // The "Ñ" and the whole second track, as card assignment stores it.
        return buscarEmpleado(QStringLiteral("Num_Tarjeta"), FormaCredencial(credencial.mid(fin + 1)));
    } catch (...) {
        return kNadie;
    }
}
