#pragma once

#include "core/Teclado.h"
#include "core/RelojInactividad.h"
#include "platform/TextBox.h"

#include <QDateTime>
#include <QDialog>
#include <QPushButton>

// The time picker: hour and minute arrows move a date and time with ordinary
// calendar carry; Aceptar makes it the result, Cancelar keeps the preset.
// The close box, and the first unload from code while bActivo is set, press
// Cancelar instead of unloading.
class FrmTecladoHora : public Teclado {
    Q_OBJECT
public:
    explicit FrmTecladoHora(QWidget* parent = nullptr);

    void setHora(const QDateTime& value);  // result and working value
    QDateTime getHora() const { return hora_; }

    bool bActivo = true;

    TextBox* txtPantalla;  // the working value as "hh:mm AM"
    QPushButton* imgHoraArriba;
    QPushButton* imgHoraAbajo;
    QPushButton* imgMinArriba;
    QPushButton* imgMinAbajo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    bool onQueryUnload(UnloadMode mode) override;

private:
    void step(qint64 seconds);
    void display(const QDateTime& value);

    QDateTime hora_;
    QDateTime trabajo_;
};
