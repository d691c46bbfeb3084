/*
 * Tests the screen that lists the employees other than the viewer who are either signed in on a
 * terminal or clocked in, with the choice made by one function flag. The fixture seeds the demo
 * branch and registers a callback that counts requests for the utilities menu. Each test reopens
 * the screen through abrir, which discards the previous instance so the new form reads the flag
 * and the database afresh. The tests cover which rows appear, column widths, releasing an employee
 * with Desfirmar, correcting a clock-in time through the time keypad, scrolling with the arrows,
 * and leaving with Salir.
 */
#include "tests/core/BaseSucursal.h"
#include "tests/core/Shots.h"
#include "TextosDeGrid.h"

#include "core/FrmTecladoHora.h"
#include "core/Pantallas.h"
#include "core/Variante.h"
#include "platform/Twips.h"
#include "staff/FrmMeserosFirmados.h"

#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

// Index into kalvo.MbFunciones that abrir switches: the cases below expect true to list clocked-in
// employees and false to list those holding a terminal.
constexpr int kFirmaEntrada = 15;

// Ana (1) looks at the list. Luis (4) is signed in on terminal 2, holds table
// 12 and is clocked in at the Salón on entry 3; Juan (2) is signed in on
// terminal 1 and clocked in nowhere; Ana is clocked in (entry 4, no
// department) and signed in nowhere.
class EmpleadosFirmados : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        // Gives Juan terminal 1 and Luis a CostosxEmpleado row for department 1, then runs the
        // clock-in procedure for Luis and Ana, which yields the roles in the class comment.
        for (const char* sql : {"UPDATE Empleado SET ID_Terminal=1 WHERE ID_Empleado=2",
                                "INSERT INTO CostosxEmpleado (ID_Empleado, ID_Departamento) VALUES (4, 1)",
                                "procFirmarEmpleado 0,4", "procFirmarEmpleado 0,1"})
            MoConexion().execute(sql);
        // Ana is the default viewer, so she is left out of every list unless a test changes the
        // viewer.
        kalvo.MnIDEmpleado = 1;
        // Each request for the utilities menu bumps utilerias_, which lets
        // SalirGoesBackToTheUtilitiesMenu count exactly one.
        pantallas::funciones.registrar([this] { ++utilerias_; });
    }

    // The flag must be set before the form is built, because the new form picks its list from it
    // when it is shown.
    FrmMeserosFirmados& abrir(bool firmaEntrada)
    {
        kalvo.MbFunciones[kFirmaEntrada] = firmaEntrada;
        forms::unload<FrmMeserosFirmados>();
        // Flushes the deferred deletion of the unloaded form so that forms::get cannot hand back
        // the old instance, which was built with the previous flag.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrmMeserosFirmados& pantalla = forms::get<FrmMeserosFirmados>();
        pantalla.mostrar();
        return pantalla;
    }

    // Row 0 holds the headings, so rows start at 1. Sorting makes the comparison ignore the
    // screen's order: with viewer 1 on the terminal list, rows holding 4 and 2 give {2, 4}.
    static QList<int> listados(const FrmMeserosFirmados& pantalla)
    {
        QList<int> empleados;
        for (int row = 1; row <= pantalla.sprDatos->maxRows(); ++row)
            empleados << pantalla.sprDatos->value(1, row).toInt();
        std::sort(empleados.begin(), empleados.end());
        return empleados;
    }

    // Searches column 1 for the id. The Desfirmar test reads a result above 0 as "listed", so an
    // absent employee gives a value not above 0.
    static int renglonDe(const FrmMeserosFirmados& pantalla, int empleado)
    {
        return pantalla.sprDatos->searchCol(1, QString::number(empleado));
    }

    // Returned as a QVariant so it can be compared directly with a grid cell, as with column 5
    // below.
    static QVariant inicio(int entrada)
    {
        return ObtenerCampo("Hora_Inicio", "HorasxEmpleado", "Id_Entrada=" + QString::number(entrada));
    }

    int utilerias_ = 0;
};

} // namespace

TEST_F(EmpleadosFirmados, TheOthersAreListedNeverTheViewer)
{
    const struct {
        const char* caso;
        bool firmaEntrada;
        qint16 viewer;
        QList<int> listados;
    } casos[] = {
        {"signed in on a terminal", false, 1, {2, 4}},
        {"signed in, seen by Luis", false, 4, {2}},
        {"clocked in", true, 1, {4}},
        {"clocked in, seen by Luis", true, 4, {1}},
    };
    // Each case sets the viewer before reopening. For example, with the clock-in list and Luis as
    // viewer, only Ana appears: Juan is clocked in nowhere and Luis is the viewer.
    for (const auto& caso : casos) {
        kalvo.MnIDEmpleado = caso.viewer;
        EXPECT_EQ(listados(abrir(caso.firmaEntrada)), caso.listados) << caso.caso;
    }

    // With Ana viewing the clock-in list, Luis is the only row. Its first four fields are id,
    // name, the third column and the department, and column 5 holds the start of his entry 3.
    kalvo.MnIDEmpleado = 1;
    FrmMeserosFirmados& reloj = abrir(true);
    EXPECT_EQ(reloj.sprDatos->clip(1).section('\t', 0, 3), "4\tLuis Gómez Ortiz\tMESERO 2\tSalón");
    EXPECT_EQ(reloj.sprDatos->value(5, 1), inicio(3));
    saveShot(&reloj, "FrmMeserosFirmados");
    FrmMeserosFirmados& terminales = abrir(false);
    // On the terminal list Juan's department and start cells are empty because he is not clocked
    // in.
    EXPECT_EQ(terminales.sprDatos->clip(renglonDe(terminales, 2)), "2\tJuan Pérez Soto\tCAJA 1\t\t");
}

// At 1600 x 900 the headings, the statement's column names, and the values
// read whole in both lists: the key's column at least 1200 wide, the others
// at least their share.
TEST_F(EmpleadosFirmados, HeadingsAndValuesReadWholeAt1600By900)
{
    kalvo.MnIDEmpleado = 1;
    for (const bool firmaEntrada : {true, false}) {
        SCOPED_TRACE(firmaEntrada);
        FrmMeserosFirmados& pantalla = abrir(firmaEntrada);
        pantalla.resize(1600, 900);
        const Grid* lista = pantalla.sprDatos;
        EXPECT_EQ(lista->text(1, 0).toUpper(), "ID_EMPLEADO");
        EXPECT_EQ(CeldasCortadas(lista), QStringList{});
        EXPECT_GE(lista->colWidth(1), 1200);
        // Takes the list's width in twips, minus the key column and 120. With a list 9000 twips
        // wide and a key column of 1200, resto is 7680, so column 3 must be at least 1536.
        const int resto = twips::fromPixels(lista->width()) - lista->colWidth(1) - 120;
        EXPECT_GE(lista->colWidth(3), resto / 5);
        int anchos = 0;
        for (int col = 1; col <= lista->maxCols(); ++col)
            anchos += lista->colWidth(col);
        // Column widths are in twips, so their sum is converted back to pixels before it is
        // compared with the widget width.
        EXPECT_LE(twips::toPixels(anchos), lista->width()) << "every column within the list";
    }
}

TEST_F(EmpleadosFirmados, DesfirmarFreesHisTerminalAndOrdersButKeepsHimClockedIn)
{
    for (const bool firmaEntrada : {true, false}) {
        // Both passes reset Luis's terminal and mark orders 1003 and 1001 as in use by him,
        // because the first pass clears both.
        ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=2", "ID_Empleado=4"));
        ASSERT_TRUE(ActualizarTabla("Comanda", "EnUsoPor=4", "ID_Comanda IN (1003,1001)"));
        FrmMeserosFirmados& pantalla = abrir(firmaEntrada);
        pantalla.sprDatos->setActiveCell(1, renglonDe(pantalla, 4));
        pressButton(&pantalla, "Desfirmar");

        // After Desfirmar, his terminal and orders are freed, but Firmado stays set. He is still
        // listed only when the list shows clocked-in employees, and Juan keeps terminal 1.
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=4"), 0) << firmaEntrada;
        EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Comanda", "EnUsoPor=4"), 0) << firmaEntrada;
        EXPECT_EQ(BooleanoDeValor(ObtenerCampo("Firmado", "Empleado", "ID_Empleado=4")), true) << firmaEntrada;
        EXPECT_EQ(renglonDe(pantalla, 4) > 0, firmaEntrada) << "listed while clocked in";
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 1) << firmaEntrada;
    }
    // The Comanda statement does not match this filter. Four lines means one terminal release per
    // pass, each appearing twice in the log.
    EXPECT_EQ(bitacora().filter("Id_Terminal = 0").size(), 4);
    EXPECT_TRUE(bitacora().contains("UPDATE Empleado  SET Id_Terminal = 0 WHERE Id_Empleado = 4"));
    EXPECT_TRUE(bitacora().contains("UPDATE Comanda SET EnUsoPor=0 WHERE EnUsoPor=4"));
}

TEST_F(EmpleadosFirmados, DesfirmarNeedsAnEmployeeTouched)
{
    const struct {
        const char* caso;
        bool vacia;
        QString mensaje;
    } casos[] = {
        {"empty list", true, "No hay empleados firmados"},
        {"no row touched", false, "Primero seleccione un empleado para desfirmar"},
    };
    for (const auto& caso : casos) {
        // The empty case clears every terminal except the viewer's, and the viewer is never
        // listed. The other case gives Luis a row but touches no cell.
        if (caso.vacia)
            ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=0", "ID_Empleado<>1"));
        else
            ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=2", "ID_Empleado=4"));
        FrmMeserosFirmados& pantalla = abrir(false);
        EXPECT_EQ(mensajesAceptados(1, [&] { pressButton(&pantalla, "Desfirmar"); }), QStringList{caso.mensaje})
            << caso.caso;
    }
    // Neither refusal may write a terminal release.
    EXPECT_EQ(bitacora().filter("Id_Terminal = 0"), QStringList{});
}

TEST_F(EmpleadosFirmados, TheCorrectionMovesTheLatestEntryOnItsOwnDateAndCancelWritesNothing)
{
    // Entry 3 starts just before midnight, and an older entry for Luis on the previous day checks
    // that only the latest entry moves.
    ASSERT_TRUE(ActualizarTabla("HorasxEmpleado", "Hora_Inicio='2024-03-10T23:30:15'", "Id_Entrada=3"));
    MoConexion().execute("INSERT INTO HorasxEmpleado VALUES (0, 4, 1, '2024-03-09T12:00:00', '2024-03-09T20:00:00', '09032024')");
    const QVariant ayer = inicio(0);
    FrmMeserosFirmados& pantalla = abrir(true);
    answerNextModal([](QWidget* dialogo) {
        auto& teclado = *static_cast<FrmTecladoHora*>(dialogo);
        // The keypad opens on the entry's current start.
        EXPECT_EQ(teclado.getHora(), QDateTime(QDate(2024, 3, 10), QTime(23, 30, 15)));
        // Two hours up from 23 wraps to 1, and one minute down takes 30 to 29. Seconds are dropped
        // and the date stays the 10th, which gives 01:29 on 2024-03-10.
        for (const char* flecha : {"imgHoraArriba", "imgHoraArriba", "imgMinAbajo"})
            pressButton(&teclado, flecha);
        pressButton(&teclado, "cmdAceptar");
    });
    emit pantalla.sprDatos->DblClick(2, renglonDe(pantalla, 4));
    const QDateTime corregida(QDate(2024, 3, 10), QTime(1, 29));
    EXPECT_EQ(inicio(3), QVariant(corregida)) << "the entry's date, the new hour and minute";
    EXPECT_EQ(inicio(0), ayer);
    EXPECT_EQ(pantalla.sprDatos->value(5, renglonDe(pantalla, 4)), QVariant(corregida)) << "the list read again";
    EXPECT_EQ(bitacora().filter("UPDATE HorasxEmpleado").size(), 4);  // each logged twice: the test's, then this one

    // Cancelling after a change must leave the start and the log count as they were.
    answerNextModal([](QWidget* dialogo) {
        pressButton(dialogo, "imgHoraArriba");
        pressButton(dialogo, "cmdCancelar");
    });
    emit pantalla.sprDatos->DblClick(2, renglonDe(pantalla, 4));
    EXPECT_EQ(inicio(3), QVariant(corregida));
    EXPECT_EQ(bitacora().filter("UPDATE HorasxEmpleado").size(), 4);
}

// Juan is marked signed in but has no HorasxEmpleado row. A double-click on the terminal list, on
// Juan's row, on the heading row or past the last row must open nothing.
TEST_F(EmpleadosFirmados, ADoubleClickDoesNothingWithoutClockInOrOutsideAClockInTime)
{
    // Juan clocked in without an entry.
    MoConexion().execute("DELETE FROM HorasxEmpleado WHERE Id_Empleado=2");
    ASSERT_TRUE(ActualizarTabla("Empleado", "Firmado=1", "ID_Empleado=2"));
    // Any dialog would find no answer and fail the test.
    FrmMeserosFirmados& terminales = abrir(false);
    emit terminales.sprDatos->DblClick(2, renglonDe(terminales, 4));
    FrmMeserosFirmados& reloj = abrir(true);
    emit reloj.sprDatos->DblClick(2, renglonDe(reloj, 2));
    emit reloj.sprDatos->DblClick(2, 0);
    emit reloj.sprDatos->DblClick(2, reloj.sprDatos->maxRows() + 1);
    EXPECT_EQ(bitacora().filter("UPDATE HorasxEmpleado"), QStringList{});
}

TEST_F(EmpleadosFirmados, TheArrowsMoveOneRowAndDownStopsWithTheLastRowsInView)
{
    FrmMeserosFirmados& pocos = abrir(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pocos));
    pocos.CmdAbajo->click();
    // With only two rows, both fit, so the top row stays 1.
    EXPECT_EQ(pocos.sprDatos->topRow(), 1) << "two rows fit: down does nothing";

    // Adds 40 employees on terminal 1 so the list overflows.
    for (int id = 10; id < 50; ++id)
        MoConexion().execute(QString("INSERT INTO Empleado (ID_Empleado, Usuario, ID_Terminal) VALUES (%1, 'E%1', 1)").arg(id));
    FrmMeserosFirmados& muchos = abrir(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&muchos));
    Grid* lista = muchos.sprDatos;
    QList<int> tras;
    for (QPushButton* flecha : {muchos.cmdArriba, muchos.CmdAbajo, muchos.CmdAbajo, muchos.cmdArriba})
        tras << (flecha->click(), lista->topRow());
    EXPECT_EQ(tras, (QList<int>{1, 2, 3, 2}));
    // Pressing down once per row is more than enough to reach the bottom, where the arrow must
    // stop short of scrolling the last rows away.
    for (int vez = 0; vez < lista->maxRows(); ++vez)
        muchos.CmdAbajo->click();
    EXPECT_GT(lista->topRow(), 2);
    EXPECT_LT(lista->topRow(), lista->maxRows() - 2) << "the last rows stay in view";
}

TEST_F(EmpleadosFirmados, SalirGoesBackToTheUtilitiesMenu)
{
    // The QPointer becomes null once Salir has deleted the form, which the flush of deferred
    // deletions makes happen before the check.
    QPointer<FrmMeserosFirmados> pantalla = &abrir(false);
    pressButton(pantalla, "Salir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(utilerias_, 1);
    EXPECT_TRUE(pantalla.isNull());
}
