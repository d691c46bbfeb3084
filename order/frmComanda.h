#pragma once

// The order screen: one account of one order, loaded once for the process
// (forms::get<frmComanda>()) and then only hidden and shown again. Other
// screens put an order on it through its properties and public procedures.

#include "core/Form.h"
#include "core/PantallaComanda.h"
#include "platform/Grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class frmComanda : public Form<QWidget>, public PantallaComanda {
    Q_OBJECT

public:
    frmComanda();

    void NumCuenta(qint32 cuenta) override;
    void IDComanda(qint32 comanda) override;
    void Control(qint16 control) override;
    void Tipo(const QString& tipo) override;
    void setTipo(const QString& tipo) override;
    void getCliente(qint16 cliente) override;
    // Fills the header for the order held and resets the screen's state for it.
    // Traps nothing: a failure reaches the caller.
    void DatosEmpleado() override;
    // For an order without a table, asks for its customer and records him on
    // the account shown. Traps nothing.
    void DatosCliente() override;
    // Shows the account held again: its lines, guests, table, course and total.
    void MostrarProductosComandaActual() override;
    // Opens the cashier on the account shown and returns when it closes.
    void Pagar() override;
    void mostrar() override;
    void HabilitarOtrasCuentas() override;

    // Sums the prices of the grid into the total labels.
    void CalculaTotal();

    QLabel* lblMesa;
    QLabel* lblTiempo;
    QLabel* lblHuespedes;
    QLabel* lblEmpleado;
    Grid* fpsComanda;
    QLabel* lblTotal;
    QLabel* lblSuma;
    QLabel* lblTotalUS;
    QGroupBox* FraPaquetes;
    QGroupBox* fraModificadores;
    QWidget* fraModosPreparacion;
    QWidget* FraDespFunciones;
    QPushButton* cmdVerTiempos;
    QWidget* fraOpciones;
    QPushButton* cmdAbrirMesa;
    QPushButton* cmdDividir;
    QPushButton* cmdListaMesas;
    QPushButton* cmdOtrasCuentas;

protected:
    void onDeactivate() override;
    void onUnload() override;

private:
    void AjustarTamaño();
    void cmdListaMesas_Click();
    void cmdDividir_Click();
    void cmdOtrasCuentas_Click();
    // The screen's convention for a failed procedure: two log lines, the busy flag cleared.
    void RegistrarError(const QString& procedimiento, qint32 numero, const QString& descripcion);
    // The condition that picks the order held out of Comanda or Cuenta.
    QString deLaComanda() const;

    qint32 MnIDComanda = 0;
    qint16 MnControl = 0;
    qint16 MnNumCuenta = 0;
    QString MsTipo;
    double MdCveCliente = 0;
    qint16 MnHuespedes = 0;
    qint16 MnTiempoActual = 0;
    bool MbOcupado = false;
    bool MbPuedeDividir = false;
    bool MbVariasCuentas = false;
};
