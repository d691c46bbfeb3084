// The save run as a whole: a failure anywhere keeps nothing, a second run
// saves nothing twice, the callers that save (losing the focus, unloading,
// Pagar) and the busy flag around the run's messages.

#include "GuardadoDePrueba.h"
#include "PerderElFoco.h"

#include "DailyLog.h"
#include "engine/sqlite/procedures/Despacho.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"

#include <functional>

class Corridas : public GuardadoDePrueba {
protected:
    // Table 13: a dish with two notes, then 24 beers.
    static frmComanda& mesaLarga()
    {
        // 1 dish plus 24 beers makes 25 lines, with folios 100304 to 100328.
        frmComanda& pantalla = cuenta(1004, 1);
        agregar(pantalla, {{.tipo = "PM", .id = 22, .texto = "Chiles en nogada", .precio = "210", .grupo = "1",
                            .neto = "181.0345"},
                           nota("Sin nuez"),
                           nota("Bien caliente")});
        // Each beer is added in its own call.
        for (int cerveza = 0; cerveza < 24; ++cerveza)
            agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
        return pantalla;
    }

    static qint64 contar(const QString& sql) { return escalar(sql).toLongLong(); }
};

TEST_F(Corridas, AFailureKeepsNothingQueuesNothingAndLeavesTheGridAsItWas)
{
    // One message, whichever statement failed: what a statement routine reported is in the log.
    const struct {
        const char* caso;
        QString falla;
    } casos[] = {
        {"the 20th line", "BEFORE INSERT ON ProductosXCuenta WHEN NEW.ID_ProductosXCuenta = 100323"},
        {"an audit row", "BEFORE INSERT ON Bitacora WHEN NEW.Texto LIKE 'Producto ingresado%'"},
        {"the total", "BEFORE UPDATE ON Cuenta"},
        {"the kitchen queue", "BEFORE INSERT ON Cola_Cocina_Texto"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Every case starts on a fresh branch database, so the counts below see only this run.
        nuevaSucursal();
        cobradas_.clear();
        frmComanda& pantalla = mesaLarga();
        const QStringList antes = filasDe(pantalla);
        const Filas foliosAntes = folios(pantalla);
        fallarCuando(caso.falla);
        // Whichever statement fails, the screen shows the same single message.
        EXPECT_EQ(guardar(pantalla, 1), QStringList{kNoSeGuardo});
        // The failed run leaves no transaction open.
        EXPECT_FALSE(transaccionAbierta());
        EXPECT_TRUE(cobradas_.isEmpty()) << "the cashier opens only on a saved account";
        EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Bitacora WHERE Texto LIKE 'Producto ingresado%'"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), 0);
        // The dish's stock is still 8, untouched.
        EXPECT_EQ(contar("SELECT Existencia FROM Producto WHERE ID_Producto=22"), 8);
        EXPECT_THROW(MoConexion().query("SELECT COUNT(*) FROM #Tmp_Imprimir"), db::DbError);
        // Grid text and folios equal what they were before the run, so a later run can save the
        // same lines.
        EXPECT_EQ(filasDe(pantalla), antes);
        EXPECT_EQ(folios(pantalla), foliosAntes);
        const QStringList log = bitacora();
        // The last error heading is followed by a line that starts with the routine's name and
        // ends with the failure's text.
        const qsizetype error = log.lastIndexOf("**************ERROR GUARDARYPREPARARNUEVOS***************");
        ASSERT_GE(error, 0);
        EXPECT_TRUE(log.value(error + 1).startsWith("GuardarYPrepararNuevos")) << log.value(error + 1).toStdString();
        EXPECT_TRUE(log.value(error + 1).endsWith("Falla de prueba")) << log.value(error + 1).toStdString();

        // The same grid saves whole once the failure is gone.
        fallarCuando("");
        guardar(pantalla);
        // All 25 lines are saved, and the notes are folded once.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 25);
        EXPECT_EQ(filas("SELECT Comentario FROM ProductosXCuenta WHERE ID_Comanda=1004 AND Tipo_Linea='PM'"),
                  Filas{"Sin nuez<N>    Bien caliente"});
        EXPECT_EQ(cobradas_, QList<qint32>{1004});
    }
}

TEST_F(Corridas, ASecondRunOverTheSameGridSavesAndSendsNothingAgain)
{
    frmComanda& pantalla = cuenta(1004, 1);
    agregar(pantalla, {{.tipo = "PP", .id = 6, .texto = "Paquete Infantil", .precio = "139.2", .grupo = "4", .neto = "120"},
                       {.tipo = "PA", .id = 7, .texto = "Hamburguesa Chica", .grupo = "1", .seccion = "1"},
                       modificador(16, "Extra queso", "18"),
                       nota("Sin pepinillos"),
                       {.id = 41, .texto = "Corona", .precio = "50", .estado = "2", .grupo = "3", .neto = "43.1034"},
                       modificador(15, "Para llevar")});
    // The first run saves 3 lines and 2 jobs.
    guardar(pantalla);
    const Filas lineas = filas("SELECT * FROM ProductosXCuenta WHERE ID_Comanda=1004 ORDER BY ID_ProductosXCuenta");
    const Filas modificadores = filas("SELECT * FROM Modificador WHERE ID_ProductosXCuenta>100303");
    const Filas trabajosAntes = trabajos();
    ASSERT_EQ(lineas.size(), 3u);
    ASSERT_EQ(trabajosAntes.size(), 2u);
    // A second run over the same grid adds no line, modifier, section count, audit row or job.
    guardar(pantalla);
    EXPECT_EQ(filas("SELECT * FROM ProductosXCuenta WHERE ID_Comanda=1004 ORDER BY ID_ProductosXCuenta"), lineas);
    EXPECT_EQ(filas("SELECT * FROM Modificador WHERE ID_ProductosXCuenta>100303"), modificadores);
    EXPECT_EQ(filas("SELECT Ordenados FROM Control_Paquetes WHERE ID_ProductosXCuenta=100304"), Filas{"1"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Bitacora WHERE Texto LIKE 'Producto ingresado%'"), 3);
    EXPECT_EQ(trabajos(), trabajosAntes);
    // The cashier still opens on each run.
    EXPECT_EQ(cobradas_, (QList<qint32>{1004, 1004}));
}

TEST_F(Corridas, AnotherTerminalSeesTheLinesAndTheirTicketsTogether)
{
    // A second connection on the same SQLite file, standing for another terminal.
    sqlite_engine::SqliteConnection otraTerminal;
    otraTerminal.openFile(ConfiguracionConexion().sqliteFile, false);
    auto loQueVe = [&otraTerminal] {
        const auto cuentas = otraTerminal.query("SELECT (SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004), "
                                                "(SELECT COUNT(*) FROM Cola_Cocina), (SELECT Total FROM Cuenta "
                                                "WHERE ID_Comanda=1004)");
        return QString("%1 lines, %2 jobs, total %3")
            .arg(cuentas->field(0).toLongLong())
            .arg(cuentas->field(1).toLongLong())
            .arg(cuentas->field(2).toDouble())
            .toStdString();
    };
    // The other terminal looks in as the save hands the tickets over, its lines and total written.
    const procedures::Procedure mandar = procedures::Mandar_Impresion();
    std::string durante;
    // Replaces the dispatch routine with one that looks through the other connection before
    // running the original body.
    procedures::registerProcedure({mandar.name, mandar.parameters, [&](procedures::ProcedureContext& llamada) {
                                       durante = loQueVe();
                                       mandar.body(llamada);
                                   }});
    frmComanda& pantalla = mesaLarga();
    guardar(pantalla);
    // Puts the original routine back after the save.
    procedures::registerProcedure(mandar);
    // During the dispatch, the other terminal sees no lines, jobs or total yet.
    EXPECT_EQ(durante, "0 lines, 0 jobs, total 0");
    // After the run it sees everything together: 210 + 24 × 50 = 1410.
    EXPECT_EQ(loQueVe(), "25 lines, 2 jobs, total 1410");
}

TEST_F(Corridas, LeavingTheScreenSavesWithFunction21)
{
    const struct {
        const char* caso;
        bool funcion21;
        std::function<void(frmComanda&)> salir;
        qint64 guardadas;
    } casos[] = {
        {"losing the focus", true, [](frmComanda& p) { perderElFoco(&p); }, 1},
        {"losing the focus, function 21 off", false, [](frmComanda& p) { perderElFoco(&p); }, 0},
        {"unloading", true, [](frmComanda&) { descargar(); }, 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        // Function 21 decides whether leaving the screen saves.
        funciones(caso.funcion21 ? std::initializer_list<int>{21} : std::initializer_list<int>{});
        frmComanda& pantalla = cuenta(1004, 1);
        agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
        caso.salir(pantalla);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), caso.guardadas);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Cola_Cocina"), caso.guardadas);
        // Unloads the screen so the next case loads it anew.
        descargar();
    }
}

TEST_F(Corridas, WhileTheRunOrItsCallerShowsAMessageLosingTheFocusSavesNothingAgain)
{
    funciones({21});
    frmComanda& pantalla = cuenta(1004, 1);
    agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"},
                       {.id = 35, .texto = "Pay de queso", .precio = "70", .grupo = "2", .neto = "60.3448"}});
    QStringList mensajes;
    // While the pie's message is showing, the focus is lost again; that must not start a second
    // save.
    answerNextModal([&](QWidget* caja) {
        mensajes << textoDelMensaje(caja);
        perderElFoco(&pantalla);
        pressButton(caja, "Aceptar");
    });
    perderElFoco(&pantalla);
    EXPECT_EQ(mensajes, QStringList{"No hay Pay de queso en existencias"});
    // Only the Corona is saved, once.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 1);
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0) << "the run leaves the flag clear, as it found it";

    // Pagar holds the flag through the save and the cashier.
    pantalla.MostrarProductosComandaActual();
    agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
    int renglonesEnCaja = -1;
    // Losing the focus while the cashier is open must not save or empty the grid.
    pantallas::abrirCaja.registrar([&](qint32, qint16, qint16) {
        perderElFoco(&pantalla);
        renglonesEnCaja = pantalla.fpsComanda->maxRows();
    });
    pantalla.Pagar();
    // Both rows are still on the grid while the cashier runs.
    EXPECT_EQ(renglonesEnCaja, 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), 2);
}

TEST_F(Corridas, FolioProductoXCuentaNumbersAfterTheTerminalsHighestFolio)
{
    const struct {
        qint16 terminal;
        QString preparar;
        qint32 folio;
    } casos[] = {
        {1, {}, 1304},  // 100303: 00303 after the 1
        {9, {}, 99902},  // 99901
        {3, {}, 30},     // none, nor a parameter
        {3, "INSERT INTO Parametros (Id_Parametro, Valor_Num) VALUES ('FOLIOPRODUCTOSX', 500)", 3500},
    };
    frmComanda& pantalla = cuenta(1004, 1);
    // The cases share the form and the database, so the parameter inserted by the last case
    // affects only that case.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.terminal);
        if (!caso.preparar.isEmpty())
            ejecutar(caso.preparar);
        kalvo.MnTerminal = caso.terminal;
        EXPECT_EQ(pantalla.FolioProductoXCuenta(), caso.folio);
    }
}

TEST_F(Corridas, AFolioBeyondTheRangeSignsTheWaiterOut)
{
    frmComanda& pantalla = cuenta(1004, 1);
    // A folio this large leaves no room for the next number.
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto) "
             "VALUES (1999999999, 1004, 1, 1, 41)");
    // On overflow the function returns 0, logs the error and the routine's tag, and signs the user
    // out through SalirSistema.
    EXPECT_EQ(pantalla.FolioProductoXCuenta(), 0);
    const QStringList log = bitacora();
    const qsizetype error = log.lastIndexOf("**************ERROR***************");
    ASSERT_GE(error, 0);
    EXPECT_EQ(log.value(error + 1), "FolioProductoXCuenta6Desbordamiento");
    EXPECT_EQ(log.value(error + 2), "SalirSistema-frmComanda");
}
