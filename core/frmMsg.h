#pragma once

#include "core/Form.h"
#include "platform/Grid.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>

#include <array>

// The station's message box: red, without title bar, the text in large print
// and "Aceptar" alone or "Si" and "No". Pressing a button leaves its code in
// kalvo.MnRespuestaMsg (RespuestaMsg) and unloads the dialog.
// Opened only through MostrarMensaje.
class frmMsg : public Form<QDialog> {
    Q_OBJECT
public:
    explicit frmMsg(QWidget* parent = nullptr);

    // Inputs
    QString MsTexto;
    qint32 MnBotones = 0;  // style bits (EstiloMsg): SiNoCancelar or SiNo ask "Si"/"No", the rest changes nothing

    Grid* sslabel;
    std::array<QPushButton*, 7> cmdBotones{};  // Aceptar, Cancelar, Abortar, Reintentar, Ignorar, Si, No
    QFrame* shaBorde;

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void chooseButtons();
    void layOut();
};
