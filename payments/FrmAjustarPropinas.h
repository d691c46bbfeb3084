#pragma once

// "AJUSTAR PAGO": the work day's payments (the employee's own, everyone's
// with permission 47 or 65), read once at loading. The touched payment's
// tip changes on the amount keypad and its type on the type chooser;
// "Borrar" (permission 56) deletes it and reopens its order; "Imprimir"
// prints the list. Shown without waiting from the utilities menu, which
// checks the permission (30); each way out unloads it.

#include "core/Form.h"
#include "platform/CtlSpooler.h"
#include "tables/ListaDeMantenimiento.h"

#include <QPushButton>
#include <QWidget>

#include <optional>

// The list's rows have the columns of Vw_Ajuste_Pagos: 1 the payment, 3 its
// type's name, 7 its tip. A cell is rewritten only once its payment changed.

// The payment of the row; none when the cell holds no whole number.
std::optional<qint32> PagoDelRenglon(const Grid& lista, int renglon);

// The row's payment takes the type `tipo`, whose name is `nombre`.
void CambiarTipoDelRenglon(Grid& lista, int renglon, qint16 tipo, const QString& nombre);

class FrmAjustarPropinas : public Form<QWidget>, public ListaDeMantenimiento {
    Q_OBJECT

public:
    FrmAjustarPropinas();

    Grid* sprPagos;
    Grid* sprReportePago;  // invisible: the list as it prints
    QPushButton* cmdAjustarTipo;
    QPushButton* cmdAjustarPago;  // "Ajustar Propina"
    QPushButton* cmdBorrar;       // enabled by permission 56
    QPushButton* cmdPrint;
    QPushButton* cmdListaMesas;
    QPushButton* cmdUtilierias;
    QPushButton* cmdCancelar;  // "Salir"
    class CtlSpooler CtlSpooler;  // the print queue of the list

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void acomodarColumnas();
    void cmdAjustarPago_Click();
    void cmdAjustarTipo_Click();
    void cmdBorrar_Click();
    void cmdPrint_Click();
    void cmdArriba_Click();
    void CmdAbajo_Click();
};
