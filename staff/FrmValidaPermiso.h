#pragma once

#include "core/Form.h"
#include "platform/CardReader.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

// Asks for the card of somebody who holds one permission. The caller makes
// it (the reader is armed), sets setTitle and setPermiso, shows it with
// exec(), reads getValido() and unloads it. A card of an employee holding
// the permission hides the dialog with getValido() true; another card is
// answered and the dialog waits for the next; "Cancelar" unloads it (the
// caller, holding it in a QPointer, finds it gone and reads false).
// A swipe comes from the reader, or from a keyboard-wedge reader typing it
// into txtPassword as one line or two, each ended by Enter (cmdConvertir).
class FrmValidaPermiso : public Form<QDialog> {
    Q_OBJECT
public:
    explicit FrmValidaPermiso(QWidget* parent = nullptr);

    void setPermiso(qint16 permiso) { permiso_ = permiso; }
    void setTitle(const QString& linea) { txtMensaje->setText(linea); }
    bool getValido() const { return valido_; }

    QFrame* fraPanel;
    QLabel* txtMensaje;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    TextBox* txtPassword;       // below the visible area, where a wedge reader types
    QPushButton* cmdConvertir;  // below the visible area, the default button (Enter)
    std::unique_ptr<CardReader> MSRLectorSerial;

protected:
    void onActivate() override;

private:
    void convertir();
    void validar(qint16 empleado);
    void aceptar();

    qint16 permiso_ = 0;
    bool valido_ = false;
    qint16 empleado_ = 0;  // the last card identified
};
