#pragma once

// "Mesa Nueva": the modal dialog that opens a new order. The waiter types a
// table number and chooses the kind of order; "Aceptar" refuses a dining-room
// table already open, asks a dining-room table for its guests, numbers the
// others, opens the order (Abrir_Mesa), hands it to the order screen, shows
// that screen and unloads the dialog. "Cancelar" only hides it: the caller
// unloads it.

#include "core/RelojInactividad.h"
#include "core/Teclado.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

class frmMesaNueva : public Teclado {
    Q_OBJECT

public:
    explicit frmMesaNueva(QWidget* parent = nullptr);

    // Results, readable after the dialog has unloaded; a new dialog keeps
    // them until its "Aceptar" or "Cancelar" sets them.
    // The table number typed or given to the order; -1 after "Cancelar".
    static inline qint16 MnMesa = 0;
    static bool Cancelado() { return cancelado_; }

    QLabel* lblTitulo;
    std::array<QPushButton*, 12> cmdDigito{};  // 0-9 the digits, 10 "Borrar", 11 "<---"
    QPushButton* OptNormal;   // "Comedor"
    QPushButton* optBar;      // "Para llevar"
    QPushButton* optSinMesa;  // "Domicilio"
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    TextBox* txtMesa;
    RelojInactividad* UsrInactividad;

protected:
    void onActivate() override;
    bool onQueryUnload(UnloadMode mode) override;
    void onUnload() override;
    bool onKeyPreview(QKeyEvent* key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* opcion(const QString& texto, const char* nombre, int izquierda);
    void pulsar(int tecla);
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void habilitarBotones(bool habilitar);
    // The order type letter of the option chosen.
    char tipoElegido() const;

    static inline bool cancelado_ = false;
};
