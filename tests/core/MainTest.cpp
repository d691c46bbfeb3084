/*
 * Runs the terminal's start-up, Main, for real against a fresh demo branch and checks what it
 * leaves behind: the shared kalvo state, the ServEncontrado, Terminal and ShutDown settings, the
 * marker file Kalvo.up, the log file, and whether the access screen was loaded and shown. The
 * Arranque fixture resets kalvo and the access-screen double before each run. It queues
 * message-box answers through responder and moves the working folder into the test environment so
 * the marker lands there. Each refusal must return kRechazado before the screen shows.
 * TipoDeCambio gives terminal 1 function 1, so start-up asks about the TC_US exchange rate.
 */
#include "BaseSucursal.h"

#include "core/FrmTecladoNum.h"
#include "core/Main.h"

#include <QDir>

#include <optional>

// Stands for the access screen: notes its load, its Servidor and its show.
class AccesoDePrueba : public PantallaAcceso {
public:
    void Servidor(bool conectado) override { servidor = conectado; }
    void mostrar() override { mostrada = true; }

    // Counts how many times Main asked for the access screen; the loader in arrancar increments
    // it.
    int cargas = 0;
    // Only the first load records whether kalvo.MbConectado was already true at that moment.
    bool conectadaAlCargar = false;
    // Stays empty when Servidor is never called, so a test can tell "not told" apart from "told
    // false".
    std::optional<bool> servidor;
    bool mostrada = false;
};

// Start-up run for real on a fresh demo branch, in a working folder of its own.
class Arranque : public BaseSucursal {
protected:
    // Terminal "1" makes the default run use terminal 1 of the demo branch. The current folder
    // becomes the environment folder so marca() points inside it; TearDown restores the folder
    // before the base teardown.
    void SetUp() override
    {
        BaseSucursal::SetUp();
        Settings::write("Terminal", "1");
        carpetaAnterior_ = QDir::currentPath();
        QDir::setCurrent(environment_.path());
    }

    void TearDown() override
    {
        QDir::setCurrent(carpetaAnterior_);
        BaseSucursal::TearDown();
    }

    // Runs a statement on the branch before start-up connects again.
    static void preparar(const QString& sql)
    {
        // Opens the station's connection only when it is closed, as after nuevaSucursal or a
        // refused start. A failed ASSERT here returns from this helper only, not from the test.
        if (!MoConexion().isOpen()) {
            ASSERT_TRUE(ConectarBaseDatos());
        }
        MoConexion().execute(sql);
    }

    // Answers the next message box with `boton` and notes its text.
    void responder(const QString& boton) { responderMensaje(mensajes_, boton); }

    // Runs start-up from a clean shared state; gives what main() is told.
    ResultadoArranque arrancar()
    {
        // Both are reset because several tests call arrancar more than once, and nothing from an
        // earlier run may carry into the next.
        kalvo = Kalvo_Term_Globales{};
        acceso_ = AccesoDePrueba{};
        // Main calls this loader each time it wants the access screen, and the same double is
        // handed back each time.
        const ResultadoArranque resultado = Main([this]() -> PantallaAcceso& {
            if (acceso_.cargas++ == 0)
                acceso_.conectadaAlCargar = kalvo.MbConectado;
            return acceso_;
        });
        // Every queued answer must have been used; one left over means start-up showed fewer
        // dialogs than the test expected.
        EXPECT_EQ(pendingModalAnswers(), 0);
        return resultado;
    }

    static QString marca() { return QDir::current().filePath("Kalvo.up"); }

    static QString parametro(const char* clave)
    {
        // Returns Valor_Num of one Parametros row as text, for example "17.25" for TC_US on the
        // demo branch.
        return ObtenerCampo("Valor_Num", "Parametros", QString("Id_Parametro='%1'").arg(clave)).toString();
    }

    // kSigue, the default result, means start-up goes on. kRechazado means a refusal whose status
    // kEstadoRechazado is handed back to main.
    static constexpr ResultadoArranque kSigue{};
    static constexpr ResultadoArranque kRechazado{true, kEstadoRechazado};

    AccesoDePrueba acceso_;
    QStringList mensajes_;
    QString carpetaAnterior_;
};

// On the demo branch terminal 1 has function 2 but not function 1, and no message box appears
// during start-up.
TEST_F(Arranque, ConnectedStartFillsTheSharedStateAndShowsTheAccessScreen)
{
    EXPECT_EQ(arrancar(), kSigue);
    EXPECT_TRUE(mensajes_.isEmpty());
    EXPECT_EQ(Settings::read("ServEncontrado"), "1");
    EXPECT_TRUE(kalvo.MbConectado);
    EXPECT_TRUE(acceso_.conectadaAlCargar);
    EXPECT_EQ(acceso_.servidor, true);
    EXPECT_TRUE(acceso_.mostrada);
    EXPECT_EQ(kalvo.MnTerminal, 1);
    EXPECT_EQ(kalvo.MnConcepto, 1);
    EXPECT_EQ(kalvo.MnSucursal, 1);
    EXPECT_EQ(kalvo.MsSucursal, "Sucursal Centro");
    EXPECT_EQ(kalvo.MsURLLealtad, "http://127.0.0.1:8080/Loyalty?wsdl");
    // TIEMPO_INACT is multiplied by 1000 (see the rounding test, where 100000 becomes 100000000).
    EXPECT_EQ(kalvo.MnIntervaloInactividad, 300000);
    EXPECT_EQ(kalvo.MsStore, "KALVO Centro");
    EXPECT_EQ(kalvo.MnAnchoTicket, 40);
    EXPECT_TRUE(kalvo.MbFunciones[2]);
    EXPECT_FALSE(kalvo.MbFunciones[1]);
    EXPECT_TRUE(QFile::exists(marca()));
    EXPECT_FALSE(Settings::contains("ShutDown"));
    // The log goes to the station's own file from here on.
    EscribirBitacora("despues del arranque");
    EXPECT_TRUE(bitacora("Kalvo").contains("despues del arranque"));
}

// With an empty Servidor setting, start-up reports the missing database path and writes
// ServEncontrado "0". It never connects and never calls Servidor, loads the screen once and leaves
// kalvo at its defaults, and writes no marker file.
TEST_F(Arranque, WithoutAServerSettingTheAccessScreenShowsWithoutADatabase)
{
    Settings::write("Servidor", "");
    responder("Aceptar");
    EXPECT_EQ(arrancar(), kSigue);
    EXPECT_EQ(mensajes_, QStringList{"No se encontro en el registro la ruta de la Base de Datos, llamar a soporte"});
    EXPECT_EQ(Settings::read("ServEncontrado"), "0");
    EXPECT_FALSE(kalvo.MbConectado);
    EXPECT_EQ(acceso_.cargas, 1);
    EXPECT_FALSE(acceso_.conectadaAlCargar);
    EXPECT_FALSE(acceso_.servidor.has_value());
    EXPECT_TRUE(acceso_.mostrada);
    EXPECT_EQ(kalvo.MnTerminal, 0);
    EXPECT_EQ(kalvo.MnConcepto, 0);
    EXPECT_EQ(kalvo.MnAnchoTicket, 0);
    EXPECT_TRUE(kalvo.MsStore.isEmpty());
    EXPECT_FALSE(kalvo.MbFunciones[2]);
    EXPECT_FALSE(QFile::exists(marca()));
}

// Each row sets up one fault. Only the row for terminal "7" writes ShutDown "1". In every row the
// server is still found, yet afterwards the connection is closed, no marker file exists and the
// screen is never shown.
TEST_F(Arranque, EachRefusalReturnsItsStatusToMainAndNothingOfTheStationRunsAfterIt)
{
    const struct {
        const char* terminal;
        QStringList sql;       // run on a fresh branch first
        bool marcaOcupada;     // a folder stands where the marker file goes
        const char* mensaje;
        bool apaga;            // ShutDown = "1"
    } casos[] = {
        {"0", {}, false, "El programa está mal instalado", false},
        {"7", {}, false, "La terminal esta mal configurada, llame a soporte", true},
        {"caja", {}, false, "El número de terminal \"caja\" de la configuración no es válido, llame a soporte", false},
        {"70000", {}, false, "El número de terminal \"70000\" de la configuración no es válido, llame a soporte",
         false},
        {"1", {"UPDATE Parametros SET Valor_Num=40000 WHERE Id_Parametro='CONCEPTO'"}, false,
         "El parámetro CONCEPTO está fuera de rango, llame a soporte", false},
        {"1", {"UPDATE Parametros SET Valor_Num=-40000 WHERE Id_Parametro='ANCHO_TICKET'"}, false,
         "El parámetro ANCHO_TICKET está fuera de rango, llame a soporte", false},
        {"1", {"DROP TABLE Terminal"}, false, "No se pudo leer la configuración de la terminal, llame a soporte",
         false},
        {"1", {"DROP TABLE FuncionesXTerminal"}, false,
         "No se pudieron leer las funciones de la terminal, llame a soporte", false},
        {"1",
         {"INSERT INTO FuncionesXTerminal (ID_Terminal, ID_Funcion) VALUES (1, 1)",
          "DELETE FROM Parametros WHERE Id_Parametro='TC_US'"},
         false, "No se encontró el tipo de cambio (TC_US), llame a soporte", false},
        {"1", {}, true, "No se pudo crear el archivo Kalvo.up en la carpeta de trabajo, llame a soporte", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        // Each row starts from a new branch so SQL run for an earlier row does not carry over.
        nuevaSucursal();
        for (const QString& sql : caso.sql)
            preparar(sql);
        // Removes any folder left at the marker path by an earlier row; the next line puts one
        // back when the row wants creating Kalvo.up to fail.
        QDir(marca()).removeRecursively();
        if (caso.marcaOcupada)
            QDir().mkdir(marca());
        // The station's log file is deleted so the check below can prove that the refused start
        // never created it.
        QFile::remove(archivoBitacora("Kalvo"));
        Settings::write("Terminal", caso.terminal);
        Settings::write("ShutDown", "0");
        mensajes_.clear();
        responder("Aceptar");
        EXPECT_EQ(arrancar(), kRechazado);
        EXPECT_EQ(mensajes_, QStringList{caso.mensaje});
        EXPECT_EQ(Settings::read("ShutDown"), caso.apaga ? "1" : "0");
        EXPECT_EQ(Settings::read("ServEncontrado"), "1");
        EXPECT_FALSE(MoConexion().isOpen());
        EXPECT_FALSE(acceso_.mostrada);
        EXPECT_FALSE(QFileInfo(marca()).isFile());
        // The log was never switched to the station's own file.
        EscribirBitacora("despues del rechazo");
        EXPECT_FALSE(QFile::exists(archivoBitacora("Kalvo")));
        // bitacora() with no name reads the default log, where the line lands when the log was
        // never switched.
        EXPECT_EQ(bitacora().last(), "despues del rechazo");
    }
}

// With the settings file gone, Terminal falls back to 1. Servidor is written again so start-up
// still finds the database.
TEST_F(Arranque, AMissingTerminalSettingIsTerminalOne)
{
    QFile::remove(Settings::filePath());
    Settings::write("Servidor", "localhost");
    EXPECT_EQ(arrancar(), kSigue);
    EXPECT_EQ(kalvo.MnTerminal, 1);
}

// The last order is the one with the highest ID. When its fecha_trabajo is later than
// FECHA_TRABAJO, or FECHA_TRABAJO is missing, start-up is refused and ShutDown becomes "1". With
// no orders, or a null date on the last order, today's date is compared instead, so yesterday
// refuses. Example: orders 05022026 then 01022026 against 01022026 pass, because order 2 counts.
TEST_F(Arranque, TheWorkDateOfTheLastOrderMustNotBeLaterThanTheBranchWorkDate)
{
    const QString hoy = QDate::currentDate().toString("ddMMyyyy");
    const QString ayer = QDate::currentDate().addDays(-1).toString("ddMMyyyy");
    const struct {
        QStringList ordenes; // fecha_trabajo of orders 1, 2... ("NULL" for none)
        QString fechaTrabajo; // empty: no FECHA_TRABAJO row
        bool rechazado;
    } casos[] = {
        {{"01022026"}, "31012026", true},
        {{"01022026"}, "01022026", false},
        {{"01022026"}, "02022026", false},
        {{"05022026", "01022026"}, "01022026", false}, // the highest order counts
        {{"01022026"}, "", true},
        {{}, ayer, true},
        {{}, hoy, false},
        {{"01022026", "NULL"}, ayer, true}, // no work date on the last order: today's
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ordenes.join(",").toStdString() + " / " + caso.fechaTrabajo.toStdString());
        nuevaSucursal();
        // The demo orders are removed so only the case's rows decide which order is last.
        preparar("DELETE FROM Comanda");  // the case's orders alone
        for (int i = 0; i < caso.ordenes.size(); ++i) {
            // "NULL" is left unquoted so the column gets an SQL null rather than the text.
            const QString fecha = caso.ordenes[i] == "NULL" ? "NULL" : "'" + caso.ordenes[i] + "'";
            preparar(QString("INSERT INTO Comanda (ID_Comanda, Control, fecha_trabajo) VALUES (%1, 1, %2)")
                         .arg(i + 1)
                         .arg(fecha));
        }
        preparar("DELETE FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO'");
        if (!caso.fechaTrabajo.isEmpty())
            preparar("INSERT INTO Parametros (Id_Parametro, Valor_Cad) VALUES ('FECHA_TRABAJO', '" + caso.fechaTrabajo + "')");
        Settings::write("ShutDown", "0");
        mensajes_.clear();
        if (caso.rechazado)
            responder("Aceptar");
        EXPECT_EQ(arrancar(), caso.rechazado ? kRechazado : kSigue);
        EXPECT_EQ(mensajes_, caso.rechazado ? QStringList{"Solo puede revivir el día anterior!"} : QStringList{});
        EXPECT_EQ(Settings::read("ShutDown"), caso.rechazado ? "1" : "0");
        EXPECT_EQ(acceso_.mostrada, !caso.rechazado);
    }
}

// Ties of .5 round to even: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0. ANCHO_TICKET at 0 or
// missing gives 32. TIEMPO_INACT missing or null gives 0, otherwise it is multiplied by 1000, so
// 0.0125 gives 12.5 and then 12.
TEST_F(Arranque, ParametersAreReadAsTheNumberAtTheStartRoundedHalvesToEven)
{
    const struct {
        const char* sql;
        std::function<qint64()> campo;
        qint64 esperado;
    } casos[] = {
        {"UPDATE Parametros SET Valor_Num=0 WHERE Id_Parametro='ANCHO_TICKET'", [] { return kalvo.MnAnchoTicket; }, 32},
        {"DELETE FROM Parametros WHERE Id_Parametro='ANCHO_TICKET'", [] { return kalvo.MnAnchoTicket; }, 32},
        {"DELETE FROM Parametros WHERE Id_Parametro='TIEMPO_INACT'", [] { return kalvo.MnIntervaloInactividad; }, 0},
        {"UPDATE Parametros SET Valor_Num=NULL WHERE Id_Parametro='TIEMPO_INACT'",
         [] { return kalvo.MnIntervaloInactividad; }, 0},
        {"UPDATE Parametros SET Valor_Num=0.0125 WHERE Id_Parametro='TIEMPO_INACT'",
         [] { return kalvo.MnIntervaloInactividad; }, 12},
        {"UPDATE Parametros SET Valor_Num=100000 WHERE Id_Parametro='TIEMPO_INACT'",
         [] { return kalvo.MnIntervaloInactividad; }, 100000000},
        {"UPDATE Parametros SET Valor_Num=2.5 WHERE Id_Parametro='CONCEPTO'", [] { return kalvo.MnConcepto; }, 2},
        {"UPDATE Parametros SET Valor_Num=3.5 WHERE Id_Parametro='SUCURSAL'", [] { return kalvo.MnSucursal; }, 4},
        {"UPDATE Parametros SET Valor_Num=-0.5 WHERE Id_Parametro='SUCURSAL'", [] { return kalvo.MnSucursal; }, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sql);
        nuevaSucursal();
        preparar(caso.sql);
        EXPECT_EQ(arrancar(), kSigue);
        EXPECT_EQ(caso.campo(), caso.esperado);
    }
}

// Giving terminal 1 function 1 makes start-up ask whether to change TC_US. actualizaciones
// collects the UPDATE Parametros lines from the default log.
class TipoDeCambio : public Arranque {
protected:
    void SetUp() override
    {
        Arranque::SetUp();
        preparar("INSERT INTO FuncionesXTerminal (ID_Terminal, ID_Funcion) VALUES (1, 1)");
    }

    static QStringList actualizaciones()
    {
        return bitacora().filter("UPDATE Parametros");
    }
};

TEST_F(TipoDeCambio, NoAsksNothingMore)
{
    responder("No");
    EXPECT_EQ(arrancar(), kSigue);
    EXPECT_EQ(mensajes_, QStringList{"Desea modificar el T.C. $17.25 ?"});
    EXPECT_EQ(parametro("TC_US"), "17.25");
    EXPECT_TRUE(actualizaciones().isEmpty());
}

// The keypad opens preset with the current rate, 17.25. The digit typed before Cancel is dropped
// and nothing is written.
TEST_F(TipoDeCambio, ACancelledKeypadLeavesTheRateUnchanged)
{
    responder("Si");
    QString propuesto;
    answerNextModal([&propuesto](QWidget* dialogo) {
        auto* teclado = qobject_cast<FrmTecladoNum*>(dialogo);
        ASSERT_NE(teclado, nullptr);
        propuesto = teclado->txtPantalla->text();
        teclado->cmdDigito[1]->click();
        teclado->cmdCancelar->click();
    });
    EXPECT_EQ(arrancar(), kSigue);
    EXPECT_EQ(propuesto, "17.25");
    EXPECT_EQ(parametro("TC_US"), "17.25");
    EXPECT_TRUE(actualizaciones().isEmpty());
}

// This key sequence enters 18.5. The update statement then appears twice in the log.
TEST_F(TipoDeCambio, ANewRateIsWrittenAndLogged)
{
    responder("Si");
    answerNextModal([](QWidget* dialogo) {
        auto* teclado = qobject_cast<FrmTecladoNum*>(dialogo);
        ASSERT_NE(teclado, nullptr);
        for (int i = 0; i < 5; ++i)
            teclado->cmdDigito[11]->click();
        for (int tecla : {1, 8, 12, 5})
            teclado->cmdDigito[tecla]->click();
        teclado->cmdAceptar->click();
    });
    EXPECT_EQ(arrancar(), kSigue);
    EXPECT_EQ(parametro("TC_US"), "18.5");
    const QString sentencia = "UPDATE Parametros SET Valor_Num=18.5 WHERE Id_Parametro='TC_US'";
    EXPECT_EQ(actualizaciones(), (QStringList{sentencia, sentencia}));
}

// The marker is overwritten with known text so the second start can be shown to leave both its
// contents and its modification time untouched.
TEST_F(Arranque, ASecondStartLeavesTheMarkerFileUnchanged)
{
    EXPECT_EQ(arrancar(), kSigue);
    ASSERT_TRUE(QFile::exists(marca()));
    QFile archivo(marca());
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("presente");
    archivo.close();
    const QDateTime modificado = QFileInfo(marca()).lastModified();
    EXPECT_EQ(arrancar(), kSigue);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(), "presente");
    EXPECT_EQ(QFileInfo(marca()).lastModified(), modificado);
}
