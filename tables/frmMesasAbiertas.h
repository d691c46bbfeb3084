#pragma once

// "Mesas abiertas", the station's hub after sign-in: the list of open tables
// from which a waiter opens a new table, takes one to the order screen or to
// payment, goes to the utilities menu or signs out. Loaded once for the
// process (forms::get<frmMesasAbiertas>()) and then only hidden and shown
// again. The utilities menu also shows it in two modes: transfer, to pick a
// table to transfer, and courtesy, to pick a table for the courtesy screen.

#include "core/ClaveCuenta.h"
#include "core/Form.h"
#include "core/PantallaMesasAbiertas.h"
#include "core/RelojInactividad.h"
#include "platform/Grid.h"
#include "tables/ListaDeComandas.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class frmMesasAbiertas : public Form<QWidget>, public PantallaMesasAbiertas {
    Q_OBJECT

public:
    frmMesasAbiertas();

    void mostrar() override;
    // Enables the buttons by the signed-in employee's permissions and shows his login name.
    void DatosEmpleado() override;
    // Refills the list: every open table with permission 42, else the employee's
    // own; a table whose bill was printed in blue.
    void Llenar_Spread() override;
    // True puts the screen in transfer mode.
    void TransferirMesero(bool transferir);
    // True puts the screen in courtesy mode.
    void AsignarCortesia(bool asignar);
    // The order on the touched row; nothing when no row is touched.
    std::optional<MesaAbierta> mesaElegida() const;

    QLabel* lblTitulo;
    QLabel* lblEmpleado;
    Grid* sprMesas;  // the rows of Vw_MesasAbiertas: folio, control and table number first
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QWidget* FraScroll;
    QWidget* FraBotones;
    std::array<QPushButton*, 2> cmdVer{};  // 0 "Ver mesa", 1 "Pagar"
    QPushButton* cmdAbrir;
    QPushButton* cmdUtilierias;
    QPushButton* cmdTransferir;
    QPushButton* cmdSalir;
    QPushButton* CmdAceptar;
    QPushButton* CmdCancelar;
    RelojInactividad* UsrInactivo;

protected:
    void onActivate() override;
    void onUnload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdVer_Click(int index);
    void cmdAbrir_Click();
    void cmdTransferir_Click();
    void cmdUtilierias_Click();
    void cmdSalir_Click();
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdAbajo_Click();
    void cmdArriba_Click();

    // Runs a step of "Ver mesa" or "Pagar" that only reads; after a failure
    // (told and logged) runs it again, a bounded number of times. False when
    // every try failed.
    bool reintentar(const std::function<void()>& paso);
    bool mostrarCuentaUnica(const ClaveCuenta& clave);
    void modoNormal();
    void colorearMesas();
    void acomodarColumnas();
    void colocarEmpleado();

    // "Ver mesa" or "Pagar" showed the order screen.
    bool MbComandaMostrada = false;
};
