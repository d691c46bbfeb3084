#pragma once

#include "core/Teclado.h"
#include "core/RelojInactividad.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QPushButton>

#include <array>
#include <map>

// The amount keypad: a decimal number of up to 10 characters with one point,
// checked on Aceptar against a reference value, with four option toggles
// for the courtesy screen. The result is the display's text, empty after
// Cancelar. The close box, and the first unload from code while bActivo is
// set, press Cancelar instead of unloading.
class FrmTecladoNum : public Teclado {
    Q_OBJECT
public:
    explicit FrmTecladoNum(QWidget* parent = nullptr);

    // Inputs
    void ValorDefault(double value);  // the reference value, also put in the display
    void Validar(qint32 check);       // 1 not smaller, 2 not greater, 3 equal, other no check
    void Decimales(qint32 maximo);    // the most digits after the point; -1 (when loaded) any

    bool bActivo = true;  // cleared by the refused unload from code; callers read and clear it

    TextBox* txtPantalla;
    // Options: 0 "Agotar Puntos", 1 "Monto Puntos", 2 "Monto $", 3 "% de la Cuenta"; hidden until shown.
    std::array<QPushButton*, 4> chkMonto{};
    std::map<int, QPushButton*> cmdDigito;  // 0-9 the digits, 11 "<---", 12 "."
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    bool onQueryUnload(UnloadMode mode) override;

private:
    void pressKey(int index);
    void pressAceptar();
    void pressCancelar();
    // The message that refuses the display's value, empty when it passes.
    QString refusal() const;

    double valorDefault_ = 0;
    qint32 validar_ = 0;
    qint32 decimales_ = -1;
};

// The shared keypad shown modally on `inicial`, with no check, then
// unloaded: the text it showed when it hid, empty after "Cancelar".
QString TextoDelTecladoNum(const QString& inicial);
