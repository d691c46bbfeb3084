// "RESUMEN FINANCIERO" on the demo branch, terminal 1. The work day's demo
// payments are María's (3): 10 in cash and 232 by card with a tip of 35, and
// Ana's (1): 100 by card with a tip of 15; Juan (2) holds neither 47 nor 65
// and is given payments here on table 3's order, as `pagos` lists them.

#include "tests/manager/ArticulosDePrueba.h"

#include "core/Literales.h"
#include "manager/ResumenPagos.h"
#include "manager/frmResumen.h"
#include "Spool.h"
#include "TextosDeGrid.h"

namespace {

// One payment that `pagosDeJuan` inserts for employee 2.
struct PagoDePrueba {
    int tipo;
    double monto;
    double propina;
};

class ResumenPagos : public ArticulosDePrueba {
protected:
    void SetUp() override
    {
        ArticulosDePrueba::SetUp();
        // Two cash-class types (11 and 13, `Clase` 'E') and one card type (12, 'T') for the cases.
        ejecutar("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase) VALUES (11, 'EFECTIVO', 'E'), "
                 "(12, 'TARJETA CREDITO', 'T'), (13, 'DOLARES', 'E')");
    }

    static void pagosDeJuan(const QList<PagoDePrueba>& pagos)
    {
        // Every payment goes on order 998, account 1, under employee 2.
        for (const PagoDePrueba& pago : pagos)
            ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, ID_Tipo_Pago, Monto_Pago, Propina) "
                     "VALUES (998, 1, 1, 2, " + NumeroSQL(pago.tipo) + ", " + NumeroSQL(pago.monto) + ", "
                     + NumeroSQL(pago.propina) + ")");
    }

    static frmResumen& resumenDe(qint16 empleado)
    {
        // Sets the employee before `pantalla` shows the summary for them.
        kalvo.MnIDEmpleado = empleado;
        return pantalla<frmResumen>();
    }

    // Type, amount and tip of each row, joined by "|".
    static QStringList filasMostradas(const Grid* grid)
    {
        QStringList textos;
        // Rows 1 to `maxRows`, columns 1 to 3, so blank rows read as "||".
        for (int row = 1; row <= grid->maxRows(); ++row)
            textos << grid->text(1, row) + "|" + grid->text(2, row) + "|" + grid->text(3, row);
        return textos;
    }
};

TEST_F(ResumenPagos, TheCashRowBecomesItsBalanceAndThreeRowsCloseTheList)
{
    const QList<PagoDePrueba> efectivoYTarjeta{{11, 1000, 0}, {12, 500, 50}};
    // Cash 1,000 less the card tip of 50 gives 950. SUMA is 950 + 500 = 1,450, and the last row is
    // the untipped 1,500. With permission 47 alone, nothing is deducted. With no cash row, nothing
    // is reduced. Only the first cash type is reduced, so the dollars' 200.25 stays whole.
    const struct {
        const char* caso;
        QList<PagoDePrueba> pagos;
        QList<int> permisos;  // given to Juan's group
        QStringList filas;
    } casos[] = {
        {"own, tips deducted", efectivoYTarjeta, {},
         {"BALANCE EFECTIVO|950|0", "TARJETA CREDITO|500|50", "||", "SUMA:|1450|50", "TOTAL PAGOS SIN PROPINA:|1500|"}},
        {"47 alone: not deducted", efectivoYTarjeta, {47},
         {"BALANCE EFECTIVO|1000|0", "TARJETA CREDITO|500|50", "||", "SUMA:|1500|50", "TOTAL PAGOS SIN PROPINA:|1500|"}},
        {"no cash row", {{12, 500, 50}}, {},
         {"TARJETA CREDITO|500|50", "||", "SUMA:|500|50", "TOTAL PAGOS SIN PROPINA:|500|"}},
        {"two cash types: the first reduced", {{11, 1000, 0}, {12, 500, 50}, {13, 200.25, 0}}, {},
         {"BALANCE EFECTIVO|950|0", "TARJETA CREDITO|500|50", "BALANCE DOLARES|200.25|0", "||", "SUMA:|1650.25|50",
          "TOTAL PAGOS SIN PROPINA:|1700.25|"}},
        {"no payments", {}, {}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Clears Juan's payments and both permissions on each pass, so no case sees the previous
        // one's rows.
        ejecutar("DELETE FROM Pago WHERE ID_Empleado=2");
        ejecutar("DELETE FROM PermisosXGrupo_Trabajo WHERE ID_Grupo_Trabajo=2 AND ID_Permiso IN (47, 65)");
        for (int permiso : caso.permisos)
            ejecutar("INSERT INTO PermisosXGrupo_Trabajo VALUES (2, " + NumeroSQL(permiso) + ")");
        pagosDeJuan(caso.pagos);
        frmResumen& resumen = resumenDe(2);
        EXPECT_EQ(filasMostradas(resumen.sprDatos), caso.filas);
        if (!caso.filas.isEmpty()) {
            // SUMA is the second-to-last row and follows a blank one, so it sums rows 1 to `suma −
            // 2`. In the first case's five rows, `suma` is 4 and the formula is SUM(B1:B2).
            const int suma = resumen.sprDatos->maxRows() - 1;
            EXPECT_EQ(resumen.sprDatos->formula(2, suma), QString("SUM(B1:B%1)").arg(suma - 2));
            EXPECT_EQ(resumen.sprDatos->formula(3, suma), QString("SUM(C1:C%1)").arg(suma - 2));
            // The last row shows payments without tips, picked here by the number of payments.
            EXPECT_EQ(resumen.sprDatos->shownText(2, suma + 1), QString("$") + (caso.pagos.size() == 3 ? "1,700.25"
                                                                                  : caso.pagos.size() == 2 ? "1,500.00"
                                                                                                           : "500.00"));
        }
        // Unloads so the next case's `resumenDe` builds the form anew.
        Unload(&resumen);
    }
}

TEST_F(ResumenPagos, Permission65SumsEveryonesPaymentsByTypeWhateverComesWithIt)
{
    // Added to the demo, cash is 10 + 100 = 110 less all card tips (35 + 15 + 5 = 55), giving 55.
    // Card is 232 + 100 + 50 = 382. SUMA is 55 + 382 = 437, and the untipped total is 110 + 382 =
    // 492.
    pagosDeJuan({{1, 100, 0}, {2, 50, 5}});
    // Employee 20 gets only permission 65, in a group of its own.
    ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (20, 'SOLO65')");
    ejecutar("INSERT INTO Grupo_Trabajo VALUES (20, 'Solo 65')");
    ejecutar("INSERT INTO EmpleadosXGrupo VALUES (20, 20)");
    ejecutar("INSERT INTO PermisosXGrupo_Trabajo VALUES (20, 65)");
    const QString agrupada =
        "SELECT Nombre_Tipo_Pago,sum(Total),sum(Propina),Clase FROM Vw_Resumen_Pagos_Emp  group by Nombre_Tipo_Pago,Clase";
    EXPECT_EQ(ConsultaDelResumen(3).sql, agrupada) << "María: 47 and 65";
    EXPECT_EQ(ConsultaDelResumen(20).sql, agrupada);
    // Lacking permission 47, employee 20 still has tips deducted.
    EXPECT_TRUE(ConsultaDelResumen(20).descontarPropinas);
    // Without permission 65, the query is filtered to the employee's own payments.
    EXPECT_EQ(ConsultaDelResumen(2).sql,
              "SELECT Nombre_Tipo_Pago,Total,Propina,Clase FROM Vw_Resumen_Pagos_Emp WHERE ID_Empleado=2");

    frmResumen& resumen = resumenDe(20);
    EXPECT_EQ(resumen.sprDatos->text(2, 0), "Total");
    EXPECT_EQ(resumen.sprDatos->text(3, 0), "Propinas");
    EXPECT_EQ(filasMostradas(resumen.sprDatos),
              (QStringList{"BALANCE Efectivo|55|0", "Tarjeta|382|55", "||", "SUMA:|437|55",
                           "TOTAL PAGOS SIN PROPINA:|492|"}));
}

TEST_F(ResumenPagos, PagosAndPropinaSwitchColumnsAndTheLastRow)
{
    frmResumen& resumen = resumenDe(3);
    Grid* grid = resumen.sprDatos;
    EXPECT_EQ(resumen.lblTitulo->text(), "RESUMEN FINANCIERO");
    EXPECT_TRUE(resumen.optPagos->isChecked());
    EXPECT_FALSE(grid->isColHidden(2));
    EXPECT_TRUE(grid->isColHidden(3));
    EXPECT_TRUE(grid->isColHidden(4));
    const int ultimo = grid->maxRows();
    EXPECT_EQ(grid->text(1, ultimo), "TOTAL PAGOS SIN PROPINA:");

    resumen.optPropina->click();
    EXPECT_TRUE(grid->isColHidden(2));
    EXPECT_FALSE(grid->isColHidden(3));
    // The tips column, once shown, is 30 × 120 wide.
    EXPECT_EQ(grid->colWidth(3), 30 * 120);
    // The untipped total is hidden in the tips view and returns with the payments view.
    EXPECT_TRUE(grid->isRowHidden(ultimo));
    resumen.optPagos->click();
    EXPECT_FALSE(grid->isColHidden(2));
    EXPECT_TRUE(grid->isColHidden(3));
    EXPECT_FALSE(grid->isRowHidden(ultimo));

    // Becoming active again changes nothing.
    const QStringList antes = filasMostradas(grid);
    // Hiding and showing the form again must neither reload the rows nor add any.
    resumen.hide();
    resumen.mostrar();
    EXPECT_EQ(filasMostradas(grid), antes);
    EXPECT_EQ(grid->maxRows(), ultimo);

    // Without rows the switches hide and show no row.
    Unload(&resumen);
    // Juan has no payments, so the grid has no rows to hide.
    frmResumen& vacio = resumenDe(2);
    vacio.optPropina->click();
    vacio.optPagos->click();
    EXPECT_EQ(vacio.sprDatos->maxRows(), 0);
}

TEST_F(ResumenPagos, ImprimirPrintsTheSummaryFromItsHeadingsWithTheSums)
{
    kalvo.MnAnchoTicket = 40;
    frmResumen& resumen = resumenDe(3);
    EXPECT_TRUE(mensajesDurante([&] { resumen.cmdImprimir->click(); }).isEmpty());
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    // The summary prints as a single job of type "T".
    EXPECT_EQ(trabajos[0].tipo, "T");
    const QString texto = trabajos[0].textos.join("");
    const qsizetype encabezado = texto.indexOf("Tipo Pago");
    ASSERT_GE(encabezado, 0);
    EXPECT_LT(encabezado, texto.indexOf("BALANCE"));
    EXPECT_FALSE(texto.contains("Propinas")) << "the hidden tips column";
    EXPECT_TRUE(texto.contains("$-40.00")) << "the cash balance: 10 less the cards' 50";
    // −40 + 232 + 100 = 292. The next line expects 10 + 232 + 100 = 342.
    EXPECT_TRUE(texto.contains("$292.00")) << "the formula's sum, printed as an amount";
    EXPECT_TRUE(texto.contains("$342.00"));
}

TEST_F(ResumenPagos, TheRowRoutinesScrollAndGoBack)
{
    // Forty card types with one payment of 1 each, enough rows for the grid to scroll.
    for (int tipo = 20; tipo < 60; ++tipo) {
        ejecutar("INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase) VALUES (" + NumeroSQL(tipo) + ", 'T"
                 + NumeroSQL(tipo) + "', 'T')");
        pagosDeJuan({{tipo, 1, 0}});
    }
    frmResumen& resumen = resumenDe(2);
    resumen.BajarRenglon();
    EXPECT_EQ(resumen.sprDatos->topRow(), 2);
    // The second `SubirRenglon` stops at row 1.
    resumen.SubirRenglon();
    resumen.SubirRenglon();
    EXPECT_EQ(resumen.sprDatos->topRow(), 1);
    // Leaving unloads the form, and `funciones` must be the one call recorded.
    resumen.VolverAUtilerias();
    EXPECT_FALSE(IsLoaded(&resumen));
    EXPECT_EQ(funciones_, QStringList{"funciones"});
}

} // namespace

// The demo's own payments of the day, every employee's (Ana holds 65).
TEST_F(ResumenPagos, EveryLabelAndAmountReadsWholeAt1600By900AndOnTicketsOf32And40)
{
    // Ana's summary covers every employee's payments.
    frmResumen& resumen = resumenDe(1);
    resumen.resize(1600, 900);
    QCoreApplication::processEvents();
    const Grid* grid = resumen.sprDatos;
    ASSERT_GT(grid->searchCol(1, "TOTAL PAGOS SIN PROPINA:"), 0);
    // `CeldasCortadas` must find no cell whose text is cut.
    EXPECT_EQ(CeldasCortadas(grid), QStringList{});
    resumen.optPropina->click();
    EXPECT_EQ(CeldasCortadas(grid), QStringList{}) << "the tips column";
    resumen.optPagos->click();

    for (const qint16 ancho : {qint16(32), qint16(40)}) {
        SCOPED_TRACE(ancho);
        kalvo.MnAnchoTicket = ancho;
        EXPECT_TRUE(mensajesDurante([&] { resumen.cmdImprimir->click(); }).isEmpty());
        // Only the last job is checked, the one this width just printed.
        const QStringList lineas = LineasImpresas(trabajosImpresos().last().textos);
        for (const QString& linea : lineas)
            EXPECT_LE(linea.size(), ancho) << linea.toStdString();
        // The joined lines must still hold the label whole, even if it wraps at a blank.
        EXPECT_TRUE(lineas.join(' ').contains("TOTAL PAGOS SIN PROPINA:"));
    }
}
