#pragma once

// "CAMBIO DE CONTRASEÑA": the employees whose card a signed-in supervisor may
// replace, administrators only for a user administrator. Shown without
// waiting from the utilities menu (forms::get<FrmCambioPassword>().mostrar());
// a touched row gets a new card (FrmNuevaContraseña), and the list stays as
// it was. Each of its three buttons unloads it.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "staff/ListaEmpleados.h"

#include <QPushButton>
#include <QWidget>

class FrmCambioPassword : public Form<QWidget>, public ListaEmpleados {
    Q_OBJECT

public:
    FrmCambioPassword();

    // Shows the screen full size without waiting.
    void mostrar();

    QPushButton* cmdListaMesas;
    QPushButton* cmdUtilierias;
    QPushButton* cmdCancelar;  // "Salir", also pressed by Escape
    RelojInactividad* UsrInactivo;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sprEmpleados_Click(int col, int row);
    void cmdArriba_Click();
    void CmdAbajo_Click();
    void cmdListaMesas_Click();
    void cmdUtilierias_Click();
    void cmdCancelar_Click();
};
