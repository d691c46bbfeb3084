/*
 * Signs loyalty texts. The key is turned into Windows-1252 bytes once, at construction, and each
 * CalcularHash gives a 64-character upper-case hexadecimal digest.
 */
#include "platform/clsHashLealtad.h"

#include "platform/Ansi.h"
#include "platform/Settings.h"

#include <QMessageAuthenticationCode>

clsHashLealtad::clsHashLealtad() : clsHashLealtad(Settings::read(QStringLiteral("LlaveLealtad"))) {}

clsHashLealtad::clsHashLealtad(const QString& llave) : llave_(Ansi::fromUnicode(llave))
{
    // The check is on the converted bytes, so an empty setting fails here rather than signing with
    // an empty key.
    if (llave_.isEmpty())
        throw FaltaConfiguracionLealtad("Falta la llave de lealtad: la configuración LlaveLealtad está vacía");
}

QString clsHashLealtad::CalcularHash(const QString& texto) const
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(Ansi::fromUnicode(texto), llave_, QCryptographicHash::Sha256)
            .toHex()
            .toUpper());
}

QString clsHashLealtad::Prefijo()
{
    // Read from the settings on each call, not kept.
    return Settings::read(QStringLiteral("PrefijoLealtad"));
}
