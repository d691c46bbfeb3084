// Courses on the order screen: the course picker and its buttons, "Elegir
// Tiem." writing the account's course, and "Sale Tiem." sending a course out
// after the save. Demo table 2 (folio 996, terminal 1, Ana) is in course 2;
// its course-2 lines print on the hot kitchen (printer 2) and the bar (3).

#include "GuardadoDePrueba.h"

#include "tests/core/OtraTerminal.h"

#include "core/RelojInactividad.h"
#include "order/FrmElegirTiempo.h"
#include "platform/TextBox.h"
#include "engine/sqlite/procedures/Despacho.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"
#include "engine/sqlite/procedures/Tiempos.h"

#include <QDateTime>
#include <QTableWidget>

#include <functional>

using namespace lineas;

namespace {

// The picker's cells row by row, each row's captions joined by "|".
QStringList botones(const FrmElegirTiempo& tiempos)
{
    const Grid* grid = tiempos.sprBotones;
    QStringList filas;
    // Rows and columns are 1-based, and every cell is read, empty ones included, so a short last
    // row ends in bare separators: with three courses the second row is "Tiempo 3||".
    for (int r = 1; r <= grid->maxRows(); ++r) {
        QStringList celdas;
        for (int c = 1; c <= grid->maxCols(); ++c)
            celdas << grid->buttonText(c, r);
        filas << celdas.join('|');
    }
    return filas;
}

void tocarBoton(FrmElegirTiempo& tiempos, const QString& titulo)
{
    // Clicks the first button whose caption matches and returns. If none matches, it records a
    // non-fatal failure, so the calling case still runs to its end.
    for (auto* boton : tiempos.sprBotones->findChildren<QPushButton*>())
        if (boton->text() == titulo)
            return boton->click();
    ADD_FAILURE() << "no button " << titulo.toStdString();
}

void tocarCelda(FrmElegirTiempo& tiempos, int columna, int renglon)
{
    // Clicks the table cell itself rather than a button, which lets a test touch an empty cell.
    // The grid's 1-based column and row become the model's 0-based row and column.
    auto* tabla = tiempos.sprBotones->findChild<QTableWidget*>();
    const QRect celda = tabla->visualRect(tabla->model()->index(renglon - 1, columna - 1));
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
}

} // namespace

class Tiempos : public GuardadoDePrueba {
protected:
    void SetUp() override
    {
        GuardadoDePrueba::SetUp();
        // The 300000 inactivity interval is what ThePickerIsAStationDialog expects the picker's
        // timer to copy. "ADMIN" is the waiter name that appears in Mandar_Tiempo when a test does
        // not set its own user.
        funciones({6});
        kalvo.MnIntervaloInactividad = 300000;
        kalvo.MsUsuario = "ADMIN";
    }

    void TearDown() override
    {
        // Puts the plain procedures back. The wrappers from anotarLlamadas capture this fixture
        // and a screen, so they must not stay registered after the test.
        procedures::registerProcedure(procedures::Mandar_Impresion());
        procedures::registerProcedure(procedures::Mandar_Tiempo());
        GuardadoDePrueba::TearDown();
    }

    // The server's calls note themselves in llamadas_ before they run.
    void anotarLlamadas(frmComanda& pantalla)
    {
        // The original procedure is copied before the wrapper is registered under its name, so the
        // wrapper calls that copy's body rather than itself.
        const procedures::Procedure mandar = procedures::Mandar_Impresion();
        procedures::registerProcedure({mandar.name, mandar.parameters, [this, mandar](procedures::ProcedureContext& c) {
                                           llamadas_ << "Mandar_Impresion";
                                           mandar.body(c);
                                       }});
        const procedures::Procedure tiempo = procedures::Mandar_Tiempo();
        procedures::registerProcedure(
            {tiempo.name, tiempo.parameters, [this, tiempo, &pantalla](procedures::ProcedureContext& c) {
                 // Records the parameters and how many grid rows are selected at the moment of the
                 // call. This lets a test see that the selection is still in place when the course
                 // is sent, as in "(1 selected)".
                 llamadas_ << QString("Mandar_Tiempo %1,%2,%3,%4 (%5 selected)")
                                  .arg(c.integer("@nComanda"))
                                  .arg(c.integer("@nCuenta"))
                                  .arg(c.text("@sMesero"))
                                  .arg(c.integer("@nTiempo"))
                                  .arg(seleccionados(pantalla).size());
                 tiempo.body(c);
             }});
    }

    // "Elegir Tiem.", `enElSelector` acting on the picker (it must close it).
    static void elegir(frmComanda& pantalla, std::function<void(FrmElegirTiempo&)> enElSelector)
    {
        // The handler is armed before the click because the click opens the picker modally. The
        // handler runs while the dialog is up, and its ASSERT only leaves the lambda.
        answerNextModal([enElSelector](QWidget* dialogo) {
            auto* tiempos = qobject_cast<FrmElegirTiempo*>(dialogo);
            ASSERT_NE(tiempos, nullptr);
            enElSelector(*tiempos);
        });
        pantalla.cmdTiempo->click();
    }

    // Table 2 with a new beer of course 2, as the waiter left it.
    static frmComanda& mesa2()
    {
        kalvo.MsMesa = "2";
        frmComanda& pantalla = cuenta(996, 1);
        // The new beer is in course 2, so the course-2 header on table 2 has an unsaved line under
        // it.
        agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034", .tiempo = "2"}});
        return pantalla;
    }

    static int encabezado(const frmComanda& pantalla, int tiempo)
    {
        // Finds the row whose text column holds the course header, e.g. "Tiempo:\t2". Callers
        // treat a result that is not above 0 as not found.
        return pantalla.fpsComanda->searchCol(kTexto, "Tiempo:\t" + QString::number(tiempo));
    }

    static QStringList saleTiempo(frmComanda& pantalla, int mensajes = 0)
    {
        // mensajes is how many message boxes the click is expected to raise. Their texts are
        // answered and returned, so an empty list means no box appeared.
        return mensajesAceptados(mensajes, [&pantalla] { pantalla.cmdSigTiempo->click(); });
    }

    static qint64 contar(const QString& sql) { return escalar(sql).toLongLong(); }

    QStringList llamadas_;
};

TEST_F(Tiempos, ThePickerOffersEveryCourseThreeToARow)
{
    const struct {
        const char* caso;
        QString valor;  // Num_Tiempos; empty: no row
        QStringList botones;
    } casos[] = {
        {"four", "4", {"Trabaja y Sale|Tiempo 1|Tiempo 2", "Tiempo 3|Tiempo 4|"}},
        {"three", "3", {"Trabaja y Sale|Tiempo 1|Tiempo 2", "Tiempo 3||"}},
        {"none", "0", {"Trabaja y Sale||"}},
        {"missing", {}, {"Trabaja y Sale||"}},
        {"empty", "NULL", {"Trabaja y Sale||"}},
        {"not a number", "'cuatro'", {"Trabaja y Sale||"}},
        {"below zero", "-2", {"Trabaja y Sale||"}},
    };
    // dynamic_cast on a reference throws if the connection is not the SQLite engine, rather than
    // yielding null.
    auto& motor = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from no Num_Tiempos row. valor is spliced into the SQL as a literal, so
        // "NULL" and "'cuatro'" reach the table as a null and as text, and an empty valor leaves
        // the row missing.
        motor.executeScript("DELETE FROM Parametros WHERE Id_Parametro='Num_Tiempos'");
        if (!caso.valor.isEmpty())
            motor.executeScript("INSERT INTO Parametros (Id_Parametro, Valor_Num) VALUES ('Num_Tiempos', " + caso.valor + ")");
        // The picker is built only after the parameter is set, and its buttons are checked right
        // after construction.
        FrmElegirTiempo tiempos;
        EXPECT_EQ(botones(tiempos), caso.botones);
        for (int c = 1; c <= 3; ++c) {
            for (int r = 1; r <= tiempos.sprBotones->maxRows(); ++r) {
                if (tiempos.sprBotones->isButton(c, r)) {
                    // Each button's value is its position counted from 0, three to a row. For
                    // example, column 1 of row 2 gives (2-1)*3+1-1 = 3, the value of "Tiempo 3",
                    // and "Trabaja y Sale" at column 1, row 1 gives 0.
                    EXPECT_EQ(tiempos.sprBotones->value(c, r).toInt(), (r - 1) * 3 + c - 1);
                }
            }
        }
    }
}

TEST_F(Tiempos, ThePickerIsAStationDialog)
{
    FrmElegirTiempo tiempos;
    EXPECT_EQ(tiempos.windowTitle(), "Ajustar pagos");
    EXPECT_EQ(tiempos.Label1->text(), "Elegir Tiempo");
    EXPECT_EQ(tiempos.fraFormasPago->title(), "Tiempos");
    EXPECT_EQ(tiempos.txtPago->maxLength(), 15);
    EXPECT_EQ(tiempos.UsrInactivo->forma(), &tiempos);
    EXPECT_TRUE(tiempos.UsrInactivo->Enabled());
    EXPECT_EQ(tiempos.UsrInactivo->Intervalo(), 300000);
    EXPECT_EQ(tiempos.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_FALSE(tiempos.getAceptar());
    EXPECT_EQ(tiempos.getTiempo(), 0);
}

TEST_F(Tiempos, ElegirTiemWritesTheCourseChosenOnTheAccountAndAfterACancelTheOneItHad)
{
    const struct {
        const char* caso;
        std::function<void(FrmElegirTiempo&)> elegir;
        QString mostrado;  // txtPago as it closes
        int tiempo;
    } casos[] = {
        {"a course and Aceptar", [](FrmElegirTiempo& t) { tocarBoton(t, "Tiempo 3"); pressButton(&t, "cmdAceptar"); },
         "Tiempo 3", 3},
        {"Trabaja y Sale", [](FrmElegirTiempo& t) { tocarBoton(t, "Trabaja y Sale"); pressButton(&t, "cmdAceptar"); },
         "Tiempo 0", 0},
        {"the empty cell", [](FrmElegirTiempo& t) { tocarBoton(t, "Tiempo 4"); tocarCelda(t, 3, 2); pressButton(&t, "cmdAceptar"); },
         "Tiempo 0", 0},
        {"Enter", [](FrmElegirTiempo& t) { tocarBoton(t, "Tiempo 4"); QTest::keyClick(&t, Qt::Key_Return); }, "Tiempo 4", 4},
        {"nothing touched", [](FrmElegirTiempo& t) { pressButton(&t, "cmdAceptar"); }, "", 0},
        {"Cancelar", [](FrmElegirTiempo& t) { tocarBoton(t, "Tiempo 4"); pressButton(&t, "cmdCancelar"); }, "Tiempo 4", 2},
        {"Esc", [](FrmElegirTiempo& t) { tocarBoton(t, "Tiempo 1"); QTest::keyClick(&t, Qt::Key_Escape); }, "Tiempo 1", 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Reset on every case, since the case before it wrote its own course on account 1004.
        ejecutar("UPDATE Cuenta SET Ultimo_Tiempo=2 WHERE ID_Comanda=1004");
        frmComanda& pantalla = cuenta(1004, 1);
        ASSERT_TRUE(pantalla.cmdTiempo->isVisibleTo(&pantalla));
        // Another terminal changed the account's course meanwhile.
        ejecutar("UPDATE Cuenta SET Ultimo_Tiempo=1 WHERE ID_Comanda=1004");
        QString mostrado;
        elegir(pantalla, [&](FrmElegirTiempo& tiempos) {
            caso.elegir(tiempos);
            // The box's text is read inside the handler while the dialog still exists. Touching
            // the empty cell (3,2) after "Tiempo 4" turns it back to "Tiempo 0".
            mostrado = tiempos.txtPago->text();
        });
        EXPECT_EQ(mostrado, caso.mostrado);
        EXPECT_EQ(pantalla.getTiempoActual(), caso.tiempo);
        EXPECT_EQ(pantalla.lblTiempo->text(), " Tiempo: " + QString::number(caso.tiempo));
        EXPECT_EQ(contar("SELECT Ultimo_Tiempo FROM Cuenta WHERE ID_Comanda=1004"), caso.tiempo);
        // The course write must not leave a log entry that mentions Ultimo_Tiempo.
        EXPECT_FALSE(bitacora().contains("Ultimo_Tiempo")) << "written unlogged";
    }
}

TEST_F(Tiempos, SaleTiemSavesThenSendsTheCourseThenShowsTheAccountAgain)
{
    // A login with a quote in it checks that the name travels through the save and the kitchen job
    // intact. In SQL the quote is doubled.
    ejecutar("UPDATE Empleado SET Usuario='lo''gin' WHERE ID_Empleado=1");
    kalvo.MsUsuario = "lo'gin";
    frmComanda& pantalla = mesa2();
    anotarLlamadas(pantalla);
    ASSERT_TRUE(pantalla.cmdSigTiempo->isVisibleTo(&pantalla));
    const int tiempo2 = encabezado(pantalla, 2);
    ASSERT_GT(tiempo2, 0) << renglones(pantalla);
    tocar(pantalla, tiempo2);
    // Backed off a minute because the printed time keeps only hours and minutes.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-60);
    EXPECT_EQ(saleTiempo(pantalla), QStringList{});

    // The save's print call comes first, and the course is sent after it.
    EXPECT_EQ(llamadas_, (QStringList{"Mandar_Impresion", "Mandar_Tiempo 996,1,lo'gin,2 (1 selected)"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=996 AND Preparado=1"), 10);
    EXPECT_EQ(seleccionados(pantalla), QList<int>{}) << "shown again";
    EXPECT_GT(pantalla.fpsComanda->searchCol(kFolio, "100304"), 0) << renglones(pantalla);
    EXPECT_EQ(filas("SELECT ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, Impreso FROM Cola_Cocina "
                    "WHERE Clase='T' ORDER BY ID_Trabajo"),
              (Filas{"2|T|996|2|lo'gin|false", "3|T|996|2|lo'gin|false"}));
    Filas textos = filas("SELECT t.Texto FROM Cola_Cocina c JOIN Cola_Cocina_Texto t ON t.ID_Trabajo = c.ID_Trabajo "
                         "WHERE c.Clase='T' AND c.ID_Impresora=3 ORDER BY t.Renglon");
    // Three fixed lines plus a last line holding the send time as "dd/MM/yyyy hh:mm". That last
    // line is parsed, checked against the start time and then dropped.
    ASSERT_EQ(textos.size(), 4u);
    const QDateTime hora = QDateTime::fromString(QString::fromStdString(textos.back()), "dd/MM/yyyy hh:mm");
    EXPECT_GE(hora, antes);
    textos.pop_back();
    EXPECT_EQ(textos, (Filas{"<H><B>SALE TIEMPO 2</B></H>", "Mesa: 2  Comanda: 996", "Mesero: lo'gin"}));
    EXPECT_EQ(pantalla.getTiempoActual(), 2);
    EXPECT_EQ(contar("SELECT Ultimo_Tiempo FROM Cuenta WHERE ID_Comanda=996"), 2);
}

TEST_F(Tiempos, SaleTiemWantsOneCourseHeader)
{
    const struct {
        const char* caso;
        QList<int> tocar;  // rows by their distance from the course-2 header
        const char* mensaje;
    } casos[] = {
        {"a product", {1}, "Elija el tiempo!"},
        {"a header, then a product", {0, 1}, "Debe elegir un tiempo!"},
        {"two headers", {0, -5}, "Debe elegir un tiempo!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        frmComanda& pantalla = mesa2();
        anotarLlamadas(pantalla);
        // The selection is cleared so that only the rows this case touches are selected.
        pantalla.lineas().limpiarSeleccion();
        const int tiempo2 = encabezado(pantalla, 2);
        // Five rows above the course-2 header is another course header, which the "two headers"
        // case relies on.
        ASSERT_EQ(pantalla.fpsComanda->text(kTipo, tiempo2 - 5), kEncabezadoTiempo) << renglones(pantalla);
        for (int distancia : caso.tocar)
            tocar(pantalla, tiempo2 + distancia);
        // Touching only a product asks for a course. A product next to a header, or two headers,
        // gives a different message, and nothing is sent in any of these cases.
        EXPECT_EQ(saleTiempo(pantalla, 1), QStringList{caso.mensaje});
        EXPECT_EQ(llamadas_, QStringList{});
        // A folio of "0" on the last row means the new line was not saved.
        EXPECT_EQ(pantalla.fpsComanda->text(kFolio, pantalla.fpsComanda->maxRows()), "0") << "nothing saved";
        // Clears the screen before the next case opens table 2 again.
        descargar();
    }
}

TEST_F(Tiempos, AFailedSaveSendsNoCourseAndAFailedCallTellsIt)
{
    frmComanda& pantalla = mesa2();
    anotarLlamadas(pantalla);
    tocar(pantalla, encabezado(pantalla, 2));
    const QStringList antes = filasDe(pantalla);
    // Makes any insert into ProductosXCuenta fail, so the save fails before anything is sent.
    fallarCuando("BEFORE INSERT ON ProductosXCuenta");
    EXPECT_EQ(saleTiempo(pantalla, 1), QStringList{kNoSeGuardo});
    EXPECT_EQ(llamadas_, QStringList{});
    // The grid must look exactly as it did before the failed save.
    EXPECT_EQ(filasDe(pantalla), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 0);

    // The lines are saved; the course is not sent, and the grid stays as the save left it.
    fallarCuando({});
    fallarCuando("BEFORE INSERT ON Cola_Cocina WHEN NEW.Clase = 'T'");
    EXPECT_EQ(saleTiempo(pantalla, 1), QStringList{"Error en tiempo"});
    // No user was set in this test, so the waiter is the "ADMIN" from SetUp.
    EXPECT_EQ(llamadas_, (QStringList{"Mandar_Impresion", "Mandar_Tiempo 996,1,ADMIN,2 (1 selected)"}));
    // The save went through, and the new beer's line now sits beside the account's other lines.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=996"), 11);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina WHERE Clase='T'"), 0);
    EXPECT_EQ(seleccionados(pantalla).size(), 1) << "not shown again";
}

// Another terminal takes or closes the order while the picker is up, or the
// write fails: the course is not written on the account, the waiter is told
// why, and the screen keeps the course it had.
TEST_F(Tiempos, ElegirTiemWritesNothingOnAnOrderAnotherTerminalTookOrClosed)
{
    const struct {
        const char* caso;
        const char* otra;   // the other terminal's statement, or null
        const char* falla;  // the statements that fail, or null
        QStringList mensajes;
    } casos[] = {
        {"taken by Juan", "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1004", nullptr,
         {"Mesa en uso por Juan Pérez Soto"}},
        {"closed", "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1004", nullptr,
         {"La Mesa ya fue cerrada!"}},
        {"the write fails", nullptr, "BEFORE UPDATE OF Ultimo_Tiempo ON Cuenta",
         {"BDME-2147467259 Falla de prueba SQLSTATE 23000"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Every case starts with the order held by terminal 1, open and uncloseted, and with
        // course 2 on the account.
        ejecutar("UPDATE Comanda SET EnUsoPor=1, Abierta=1, Fecha_Cierre=NULL WHERE ID_Comanda=1004");
        ejecutar("UPDATE Cuenta SET Ultimo_Tiempo=2 WHERE ID_Comanda=1004");
        frmComanda& pantalla = cuenta(1004, 1);
        ASSERT_EQ(pantalla.getTiempoActual(), 2);
        // A second connection, used both to change the order from outside and to read what was
        // committed.
        OtraTerminal otra;
        QStringList mensajes;
        elegir(pantalla, [&](FrmElegirTiempo& tiempos) {
            // Everything here happens while the picker is open, before Aceptar, so the change
            // lands between opening the picker and writing the course.
            if (caso.otra) {
                ASSERT_TRUE(otra.ejecutar(caso.otra));
            }
            if (caso.falla)
                fallarCuando(caso.falla);
            // The message handler is armed only when a box is expected, so an unexpected box is
            // not silently answered.
            if (!caso.mensajes.isEmpty())
                responderMensaje(mensajes);
            tocarBoton(tiempos, "Tiempo 3");
            pressButton(&tiempos, "cmdAceptar");
        });
        // The failure is lifted after the dialog closes so it does not reach the next case.
        fallarCuando({});
        EXPECT_EQ(mensajes, caso.mensajes);
        // Read through the other connection, which shows what was committed.
        EXPECT_EQ(otra.filas("SELECT Ultimo_Tiempo FROM Cuenta WHERE ID_Comanda=1004"), QStringList{"2"});
        // A refused or failed write must not leave a transaction open.
        EXPECT_FALSE(transaccionAbierta());
        EXPECT_EQ(pantalla.getTiempoActual(), 2) << "new lines keep the account's course";
        EXPECT_EQ(pantalla.lblTiempo->text(), " Tiempo: 2");
    }
}
