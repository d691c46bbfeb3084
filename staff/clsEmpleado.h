#pragma once

// Loads the signed-in employee's permissions into the shared state.

#include <QString>
#include <QtGlobal>

// Created by each sign-in and dropped after it.
class clsEmpleado {
public:
    void setEmpleado(qint16 empleado) { empleado_ = empleado; }
    void setNombre(const QString& nombre) { nombre_ = nombre; }
    qint16 getEmpleado() const { return empleado_; }
    QString getNombre() const { return nombre_; }

    // Clears every permission flag (kalvo.MbPermisos 1 to 68) and terminal
    // function 20, then sets the flag of each permission Vw_Permisos grants
    // the employee; numbers outside 1 to 68 are passed over. False when the
    // view could not be read (reported): the flags then stay cleared.
    bool getPermisos() const;

private:
    qint16 empleado_ = 0;
    QString nombre_;
};
