#pragma once

#include <QString>
#include <QtGlobal>

class clsLlaves;

// The process's key provider (kalvo.MoLlaves), created at its first use.
// Without a key no credential identifies anybody: a screen that refuses a
// credential can show Llaves().Problema(), which tells why.
clsLlaves& Llaves();

// One card swipe as text: "%" + first track + "_Ñ" + second track + "_".
QString TextoTarjeta(const QString& pista1, const QString& pista2);

// The card check: the first track is the MD5 digest of the second, as 32
// upper-case hexadecimal characters (compared exactly).
bool TarjetaGenuina(const QString& pista1, const QString& pista2);

// The stored form of a credential (Empleado.Num_Tarjeta: "Ñ" + second track,
// upper-cased; Empleado.Contraseña: the typed key, upper-cased): Base64 of
// its RC4 encipherment under the branch key, CR LF after every 76th character.
// Throws CryptoError when there is no key.
QString FormaCredencial(const QString& texto);

// The employee a credential belongs to. `credencial` is upper-cased by the
// caller: a card as its swipe text without the last "_", or a typed key.
// Greater than 0: the employee's ID_Empleado; 0: a card that fails the card
// check; -1: nobody holds it, an empty typed key, no key, or any failure.
// Writes nothing, logs nothing.
qint16 IdentificarEmpleado(const QString& credencial, bool tarjeta);
