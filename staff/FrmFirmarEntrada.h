#pragma once

#include "core/Form.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>

#include <array>

// Clock-in and clock-out of the signed-in employee (kalvo.MnIDEmpleado):
// his name, the server's time ticking, his department and, once clocked in,
// the clock-in time. "Fichar Entrada" (or "Fichar Salida" for one clocked
// in) asks for a card holding permission 66 (67 to clock out) and then runs
// procFirmarEmpleado, after the department was chosen when an employee not
// clocked in has several. One opening allows one attempt: the screen
// unloads itself afterwards, and on "Cancelar". Shown modally:
// forms::get<FrmFirmarEntrada>().exec().
class FrmFirmarEntrada : public Form<QDialog> {
    Q_OBJECT
public:
    explicit FrmFirmarEntrada(QWidget* parent = nullptr);

    // The employee's clock-in state as read at load.
    bool MbFirmado = false;

    QLabel* txtEmpleado;
    QGroupBox* fraDatos;
    QLabel* lblHora;
    TextBox* txtHora;
    QLabel* lblDepartamento;
    TextBox* txtDepartamento;
    QLabel* lblEntrada;
    TextBox* txtEntrada;
    QGroupBox* fraSelDepartamento;
    Grid* fpsDepartamentos;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QFrame* fraBotones;
    std::array<QPushButton*, 2> cmdFirmar;  // 0 "Fichar Salida", 1 "Fichar Entrada" over it
    QPushButton* cmdCancelar;
    TextBox* txtId_Departamento;  // hidden: the department chosen, "0" for none
    QTimer tmrHora;

    // Every second: the displayed time, then one second more.
    void tmrHora_Timer();

protected:
    void onActivate() override;
    void onUnload() override;

private:
    void cmdFirmar_Click();
    void fpsDepartamentos_Click(int col, int row);
    void FirmarEmpleado();

    QTime hora_;  // the time displayed, advanced by the timer alone
};
