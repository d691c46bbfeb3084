#pragma once

#include "core/Teclado.h"
#include "core/RelojInactividad.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

// The whole-number keypad: up to four digits, and "ABIERTO" (-1) where the
// caller shows it. Callers set MsTituloForma (and DefaultNum), show it with
// exec(), then read Cancelado and MnDato, or the display txtNumero.
class frmTecladoNumerico : public Teclado {
    Q_OBJECT
public:
    explicit frmTecladoNumerico(QWidget* parent = nullptr);

    // Inputs
    QString MsTituloForma;
    void DefaultNum(const QString& text) { defaultNum_ = text; }  // shown at every activation

    // Results: 0 for an empty display or Cancelar, -1 for "ABIERTO".
    qint32 MnDato = 0;
    bool Cancelado() const { return cancelado_; }

    QLabel* lblTituloForma;
    std::array<QPushButton*, 12> cmdDigito{};  // 0-9 the digits, 10 "Borrar", 11 "<---"
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdDesc;  // "ABIERTO", hidden unless the caller shows it
    TextBox* txtNumero;
    RelojInactividad* UsrInactividad;

protected:
    void onActivate() override;
    bool onQueryUnload(UnloadMode mode) override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressKey(int index);
    void pressAceptar();
    void pressCancelar();

    QString defaultNum_;
    bool cancelado_ = false;
};
