#pragma once

#include <QString>

// The key of the card and password ciphers. It is one key for the whole
// branch: every terminal that shares the database holds the same key file.
// The file's path is the setting "ArchivoLlave", by default "llave" in the
// folder of the settings file. The key appears nowhere else: not in the
// program, the log or the database.
class clsLlaves {
public:
    // The key text: the file's bytes, one character per byte (Windows-1252),
    // without a trailing line end. Empty when the file is missing, unreadable
    // or empty; the credential checks then fail, and LlaveDisponible() tells.
    QString getLlave() const;
    bool LlaveDisponible() const { return !getLlave().isEmpty(); }

    static QString archivoLlave();

    // Writes a new random key, readable by its owner only, when the key file
    // holds none; an existing key is kept. True when a key is there afterwards.
    static bool crearLlave();
};
