#pragma once

// The courtesy screen "Ve Comanda para cortesia": the accounts of one order,
// one at a time, with the lines of the account shown, and a button for
// every courtesy type offered. The open-tables screen opens it on an order
// whose lock it has taken; every way out frees the lock and unloads the
// screen. Its inactivity clock stays on under its dialogs.

#include "core/Form.h"
#include "core/PantallaVerComandaC.h"
#include "core/RelojInactividad.h"
#include "core/ctlComCliente.h"
#include "loyalty/LineasDeCortesia.h"
#include "platform/CtlSpooler.h"
#include "engine/Database.h"
#include "platform/Grid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>

class FrmVerComandaC : public Form<QWidget>, public PantallaVerComandaC {
    Q_OBJECT

public:
    FrmVerComandaC();

    // Set before Comanda.
    void Control(qint16 control) override;
    // Opens the order: its accounts, the first one shown with its lines.
    void Comanda(qint32 folio) override;
    QLabel& titulo() override { return *lblTitulo; }
    void mostrar() override;

    // Reads the live lines of the account shown, each priced with its taxes
    // and its live modifiers, less its courtesies, and shows them in the grid.
    void Llenar_Spread();

    QLabel* lblTitulo;
    QLabel* Label1;
    QLabel* lblNumCtas;
    QLabel* lblTituloCta;
    QLabel* lblCuenta;
    Grid* sprCuenta;
    Grid* sprBotones;
    QWidget* FraScroll;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QWidget* FraBotones;
    QPushButton* CmdMasBotones;
    QPushButton* CmdMenosBotones;
    QPushButton* cmdAnterior;
    QPushButton* cmdSiguiente;
    QPushButton* cmdImprimir;
    QPushButton* cmdCancelar;  // "Utilerias"
    QPushButton* cmdMesas;
    QPushButton* cmdSalir;
    CtlSpooler UsrImpresion;  // the print queue of the bill
    RelojInactividad* UsrInactivo;
    ctlComCliente* connRemo;  // a terminal link that the screen never calls

protected:
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every price whole, the column as wide as its amounts; the name takes
    // what they leave of the list's view, beside its scroll bar when the
    // lines run past its height, a name too long for it in smaller letters.
    void ajustarColumnas();
    // The courtesy buttons, laid out anew for the grid's width.
    void colocarBotones();
    // The paging pair shown while rows of buttons lie below the grid's view.
    void mostrarPaginasDeBotones();
    void moverCuenta(int paso);
    // The line of the first row of each selected block, in the order they were selected.
    QList<LineaDeCortesia> seleccion() const;
    void sprBotones_ButtonClicked(int col, int row);
    void cmdImprimir_Click();
    void cmdCancelar_Click();
    void cmdMesas_Click();
    void cmdSalir_Click();

    qint32 folio_ = 0;
    qint16 control_ = 0;
    std::unique_ptr<db::Recordset> cuentas_;  // the order's accounts, the shown one current
    QList<LineaDeCortesia> lineas_;           // the shown account's, row 1 first
};
