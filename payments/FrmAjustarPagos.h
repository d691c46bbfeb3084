#pragma once

// "Ajustar Tipo de Pago": the payment types above 0 as buttons, three to a
// row; the touched type shows whole in txtPago, and "Aceptar" gives it to the
// payment of the adjustment list's touched row (its type name cell
// rewritten once stored). "Aceptar" without a touched type, "Cancelar" and
// closing change nothing. Modal, loaded for one use.

#include "core/SelectorDeBotones.h"

#include <QPushButton>
#include <QWidget>

#include <optional>

class FrmAjustarPagos : public SelectorDeBotones {
    Q_OBJECT

public:
    explicit FrmAjustarPagos(Grid& pagos);

    QWidget* FraBotones;  // the paging buttons, shown when the rows do not all fit
    QPushButton* CmdMasBotones;
    QPushButton* CmdMenosBotones;

protected:
    void onActivate() override;
    void celdaTocada(int columna, int renglon) override;

private:
    void llenarBotones();
    void cmdAceptar_Click();
    void CmdMasBotones_Click();
    void CmdMenosBotones_Click();

    Grid& pagos_;
    std::optional<qint16> tipo_;  // none until a type is touched
};
