#pragma once

// "Anular cortesías": the courtesies in force on open orders as
// Vw_Anular_Cortesias gives them, read once at loading; "Anular" cancels the
// touched one (Anular_Cortesia) and takes its row out of the list once the
// call has succeeded. Shown without waiting from the utilities menu, which
// checks the permission (32); each way out unloads it, Escape signs out.

#include "core/Form.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

#include <optional>

class FrmAnularCortesia : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmAnularCortesia();

    QPushButton* cmdAceptar;  // "Anular"
    QPushButton* cmdListaMesas;
    QPushButton* cmdUtilierias;
    QPushButton* cmdCancelar;  // "Salir"

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdAceptar_Click();
};

// The call that cancels the courtesy of a list row, from its texts in
// columns 8, 2, 9 and 7 (courtesy, folio, control, account) and the employee
// who cancels; nothing when one is not a whole number.
std::optional<QString> LlamadaAnularCortesia(const QString& cortesia, const QString& folio, const QString& control,
                                             const QString& cuenta, qint32 empleado);
