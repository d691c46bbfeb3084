#pragma once

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "platform/CardReader.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

// Gives a magnetic card to one employee. The caller makes it (the reader is
// armed), sets ID_Empleado, shows it with exec() and unloads it (the reader
// is released and closed). A swipe comes from the reader, or from a
// keyboard-wedge reader typing it into txtContraseña as one line or two,
// each ended by Enter. A genuine card (first track = MD5 of the second) is
// taken from whoever holds it ('XXX') and stored as the employee's
// Num_Tarjeta, both in one transaction, then "Contraseña cambiada". The
// dialog hides itself after every complete swipe and on Escape.
//
// Without Q_OBJECT: moc cannot read the "ñ" of the class name.
class FrmNuevaContraseña : public Form<QDialog> {
public:
    explicit FrmNuevaContraseña(QWidget* parent = nullptr);

    // The employee who receives the card.
    void ID_Empleado(qint16 idEmpleado) { idEmpleado_ = idEmpleado; }

    void ActivarLector();
    void DesactivarLector();

    QLabel* lblTarjeta;
    TextBox* txtContraseña;  // below the visible area, where a wedge reader types
    QFrame* FraBotones;
    QPushButton* cmdAceptar;   // default button (Enter)
    QPushButton* cmdCancelar;  // cancel button (Escape)
    RelojInactividad* UsrInactivo;
    std::unique_ptr<CardReader> MSRLectorSerial;

protected:
    void onActivate() override;
    void onUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void aceptar();
    void tomarLinea();

    qint16 idEmpleado_ = 0;
    QString pista1_;    // first track of the swipe being read
    quint8 lineas_ = 0; // lines received since the load
};
