// The waiter dialog giving Juan's table 5 (folio 1001) to another waiter, on
// Ana's open tables.

#include "tests/tables/MesasDePrueba.h"
#include "tests/core/Shots.h"

#include "platform/Twips.h"
#include "tables/FrmTransferirMesero.h"
#include "tables/frmTransferir.h"

#include <QTest>

#include <functional>

// Fixture whose static helpers drive the waiter-transfer dialog over Ana's open tables and read
// order 1001 back from the database for comparison.
class TransferirMesero : public MesasDePrueba {
protected:
    // "Transferir" on table 5, "Vendedor" on the chooser, then `pasos` on the waiter dialog.
    static void darMesa(const std::function<void(FrmTransferirMesero&)>& pasos)
    {
        // Employee 1 is Ana, whose open tables list includes table 5.
        frmMesasAbiertas& pantalla = mesasDe(1);
        elegir(pantalla, "5");
        // Both answers are queued before the click at the end, in the order the two modals appear:
        // first the chooser, where "Vendedor" is pressed, then the waiter dialog.
        answerNextModal([](QWidget* modal) { qobject_cast<frmTransferir*>(modal)->CmdMesero->click(); });
        answerNextModal([pasos](QWidget* modal) {
            auto* dialogo = qobject_cast<FrmTransferirMesero*>(modal);
            // An ASSERT inside the lambda returns only from the lambda, so `pasos` is skipped when
            // the second modal is not the waiter dialog.
            ASSERT_NE(dialogo, nullptr);
            pasos(*dialogo);
        });
        pantalla.cmdTransferir->click();
    }

    // Touches the waiter's row.
    static void elegirMesero(FrmTransferirMesero& dialogo, qint16 mesero)
    {
        // Column 1 holds the employee ID and is hidden, so the ID is searched there; row 0 is the
        // heading, so any data row is 1 or more.
        const int row = dialogo.sprEmpleados->searchCol(1, QString::number(mesero));
        ASSERT_GT(row, 0);
        // The touch lands on column 2, the login name, one of the visible columns.
        dialogo.sprEmpleados->setActiveCell(2, row);
    }

    // Every recorded fact about order 1001 except its waiter: the other Comanda columns plus all
    // of its Cuenta rows, used to prove that a transfer touches ID_Employee alone.
    static QStringList restoDe1001()
    {
        return filas("SELECT Num_Mesa, Tipo, EnUsoPor, Abierta, CantHuespedes, Control FROM Comanda WHERE ID_Comanda=1001")
               + filas("SELECT * FROM Cuenta WHERE ID_Comanda=1001");
    }
};

// Cancelling the dialog must leave the order with Juan (employee 2).
TEST_F(TransferirMesero, ListsTheAvailableEmployeesByLoginNameNameAndTerminal)
{
    darMesa([](FrmTransferirMesero& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Transferir mesa");
        EXPECT_EQ(dialogo.lblTitulo->text(), "TRANSFERIR DE MESERO ");
        const Grid* grid = dialogo.sprEmpleados;
        EXPECT_EQ(ColumnaDeGrid(grid, 1), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(ColumnaDeGrid(grid, 2), (QStringList{"ADMIN", "JPEREZ", "MRUIZ", "LGOMEZ"}));
        EXPECT_EQ(ColumnaDeGrid(grid, 3), (QStringList{"Ana García López", "Juan Pérez Soto", "María Ruiz Peña",
                                                 "Luis Gómez Ortiz"}));
        // Only the fourth employee is at a terminal, "MESERO 2"; the others show an empty
        // terminal.
        EXPECT_EQ(ColumnaDeGrid(grid, 4), (QStringList{"", "", "", "MESERO 2"}));
        EXPECT_TRUE(grid->isColHidden(1));
        EXPECT_EQ(ColumnasFueraDeVista(grid), QStringList{});
        // Column widths are held in twips and converted here; the three visible columns together
        // must equal the viewport width in pixels.
        EXPECT_EQ(twips::toPixels(grid->colWidth(2) + grid->colWidth(3) + grid->colWidth(4)),
                  grid->findChild<QTableWidget*>()->viewport()->width())
            << "the columns span the list";
        // Data rows scale with the screen height setting relative to the heading row, e.g. a
        // setting of 9000 keeps them the heading's height.
        EXPECT_NEAR(grid->rowHeight(1), grid->rowHeight(0) * kalvo.MnAltoPantalla / 9000, 15) << "a pixel at most";
        EXPECT_TRUE(dialogo.UsrInactivo->Enabled());
        EXPECT_FALSE(dialogo.bSalirSistema());
        saveShot(&dialogo, "FrmTransferirMesero");
        dialogo.cmdCancelar->click();
    });
    // Juan is still the waiter after the cancel.
    EXPECT_EQ(ObtenerCampo("ID_Empleado", "Comanda", "ID_Comanda=1001").toInt(), 2);
}

// Waiters 3, then 3 again, then 2 (back to Juan): each pass must log one audit row, including the
// repeat, so three rows are expected at the end.
TEST_F(TransferirMesero, OnlyTheWaiterChangesAndTheGiftIsAudited)
{
    // Held by Ana, who transfers it: the lock stays hers.
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=1001");
    const QStringList resto = restoDe1001();
    for (const qint16 mesero : {3, 3, 2}) {
        SCOPED_TRACE(mesero);
        darMesa([mesero](FrmTransferirMesero& dialogo) {
            elegirMesero(dialogo, mesero);
            dialogo.cmdAceptar->click();
            EXPECT_FALSE(dialogo.isVisible());
        });
        // After each pass the order belongs to the waiter just chosen, and nothing else about it
        // has moved.
        EXPECT_EQ(ObtenerCampo("ID_Empleado", "Comanda", "ID_Comanda=1001").toInt(), mesero);
        EXPECT_EQ(restoDe1001(), resto);
        // The audit row is written under Ana (1), the one transferring, and its text names the new
        // waiter's ID.
        EXPECT_EQ(filas("SELECT ID_Empleado, Texto FROM Bitacora ORDER BY ID_Bitacora DESC LIMIT 1"),
                  QStringList{"1\tComanda 1001 transferida a " + QString::number(mesero)});
        // The chooser from the first step is unloaded once the transfer is done.
        EXPECT_EQ(forms::loaded<frmTransferir>(), nullptr);
    }
    EXPECT_EQ(ObtenerCampo("COUNT(*)", "Bitacora", "").toInt(), 3) << "the same waiter again is audited too";
}

TEST_F(TransferirMesero, AFailedUpdateIsToldWritesNoAuditRowAndCloses)
{
    // The installed failure fires on any change to the order's waiter, so the update itself raises
    // the error.
    fallarCuando("BEFORE UPDATE OF ID_Empleado ON Comanda");
    darMesa([](FrmTransferirMesero& dialogo) {
        elegirMesero(dialogo, 3);
        // One message box is expected and accepted; its text is returned for the checks below.
        const QStringList mensajes = mensajesAceptados(1, [&dialogo] { dialogo.cmdAceptar->click(); });
        ASSERT_EQ(mensajes.size(), 1);
        EXPECT_TRUE(mensajes[0].contains("Falla de prueba")) << mensajes[0].toStdString();
        EXPECT_FALSE(dialogo.isVisible());
    });
    // The waiter is still Juan's, no audit row exists, and the chooser is gone even though the
    // update failed.
    EXPECT_EQ(ObtenerCampo("ID_Empleado", "Comanda", "ID_Comanda=1001").toInt(), 2);
    EXPECT_EQ(ObtenerCampo("COUNT(*)", "Bitacora", "").toInt(), 0);
    EXPECT_EQ(forms::loaded<frmTransferir>(), nullptr);
}

// With 4 employees every row fits, so the buttons leave row 1 on top; with 40 they page by 8: down
// 1→9→17, up 17→9→1, and up at the top stays at 1.
TEST_F(TransferirMesero, PagingMovesEightRowsAtATimeOnlyWhenTheListOverflows)
{
    const struct {
        int empleados;
        QList<int> tras;  // the first visible row after up, down, down, up, up
    } casos[] = {
        {4, {1, 1, 1, 1, 1}},
        {40, {1, 9, 17, 9, 1}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleados);
        // Each case starts from nuevaSucursal; the demo's four employees are then topped up with
        // IDs 5 to `empleados`.
        nuevaSucursal();
        for (int id = 5; id <= caso.empleados; ++id)
            ejecutar(QString("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (%1, 'E%1')").arg(id));
        darMesa([&caso](FrmTransferirMesero& dialogo) {
            // The paging below depends on how many rows the shown list holds, so the dialog must
            // be exposed first.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
            QList<int> tras;
            for (QPushButton* boton : {dialogo.cmdArriba, dialogo.CmdAbajo, dialogo.CmdAbajo, dialogo.cmdArriba,
                                       dialogo.cmdArriba}) {
                boton->click();
                tras << dialogo.sprEmpleados->topRow();
            }
            EXPECT_EQ(tras, caso.tras);
            dialogo.cmdCancelar->click();
        });
    }
}
