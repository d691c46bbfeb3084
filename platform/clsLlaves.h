#pragma once

#include <QString>

// The key of the card and password ciphers. It is one key for the whole
// branch: every terminal that shares the database holds the same key file,
// readable by its owner only. The file's path is the setting "ArchivoLlave",
// by default "llave" in the folder of the settings file. The key appears
// nowhere else: not in the program, the log or the database.
class clsLlaves {
public:
    // The key text: the file's bytes, one character per byte (Windows-1252),
    // without a trailing line end. Empty when the file is missing, unreadable,
    // empty or readable by others; Problema() then tells why.
    QString getLlave() const;
    bool LlaveDisponible() const { return !getLlave().isEmpty(); }
    // Why there is no key, naming the file and what to do; empty when there is one.
    QString Problema() const;

    static QString archivoLlave();

    // Creates the key file with a new random key, readable by its owner only,
    // when there is no file. A file that is there is never replaced: true when
    // it holds a key; otherwise `problema` tells why and nothing is written.
    static bool crearLlave(QString& problema);
};
