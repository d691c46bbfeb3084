#pragma once

// The other programs of this computer, as the station deals with them: the
// list of running processes by executable name, and starting a sibling
// program of the station's folder. Tests put a recording adapter in its
// place (ProcesosDePrueba).

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class Procesos {
public:
    struct Entrada {
        qint32 id = 0;
        QString ejecutable;  // the program's file name, without its folder
        bool operator==(const Entrada&) const = default;
    };

    virtual ~Procesos() = default;

    // The running processes; nullopt when the list cannot be taken.
    virtual std::optional<QList<Entrada>> enEjecucion() = 0;

    // Starts `programa` of `carpeta`, in that folder, without waiting for it.
    virtual void iniciar(const QString& carpeta, const QString& programa) = 0;

    // The adapter in use: the system's unless another was put in its place.
    static Procesos& actual();
    // Puts `otro` in use (null: the system's again) and gives back the one it replaces.
    static std::unique_ptr<Procesos> reemplazar(std::unique_ptr<Procesos> otro);
    // A new adapter over this operating system's processes.
    static std::unique_ptr<Procesos> delSistema();
};
