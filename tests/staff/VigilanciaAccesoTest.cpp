/*
 * Tests of the access screen's timer tick, `tmrMoverLogo_Timer`, run under a clock the test fixes.
 * The tick closes the day once 06:00 of the day after the work date is reached, honours a
 * terminal's restart request, stops after a failing tick until a later try succeeds, refreshes the
 * work-date line and alert lists, and bounces the logo. The `Vigilancia` fixture signs employee 2
 * in on terminal 1 and offers helpers that set and read the `FECHA_TRABAJO` parameter and the
 * terminal's `Reiniciar` flag. Each test sets these, fixes the clock through `vigilando`, calls
 * the tick, then checks the database, the log, the requests recorded by `ApagadoDePrueba` and the
 * widgets.
 */
#include "AccesoDePrueba.h"

#include "core/Variante.h"
#include "platform/ApagadoDePrueba.h"
#include "platform/FinEstacion.h"
#include "engine/sqlite/procedures/FinDia.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"

#include <QDir>

// Juan (2) signed in on this terminal; the watch's clock set by each test.
class Vigilancia : public AccesoDePrueba {
protected:
    // Signs employee 2 in twice: in the shared state and in his `Empleado` row (`ID_Terminal=1`).
    // The tests later read `ID_Terminal` back as 0 to learn that a day close signed him out.
    void SetUp() override
    {
        AccesoDePrueba::SetUp();
        kalvo.MnIDEmpleado = 2;
        ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=1", "ID_Empleado=2"));
    }

    // A cast to a reference throws `std::bad_cast` when the current `Apagado` is not an
    // `ApagadoDePrueba`, so a wrong set-up fails at once instead of reading the wrong object.
    static ApagadoDePrueba& apagado() { return dynamic_cast<ApagadoDePrueba&>(Apagado::actual()); }

    static void fechaDeTrabajo(const QDate& fecha)
    {
        // The work date is stored as text in day, month, four-digit year order with no separators,
        // the same form the checks at the tests compare against.
        ASSERT_TRUE(ActualizarTabla("Parametros", "Valor_Cad='" + fecha.toString("ddMMyyyy") + "'",
                                    "Id_Parametro='FECHA_TRABAJO'"));
    }
    static QString fechaGuardada()
    {
        return ObtenerCampo("Valor_Cad", "Parametros", "Id_Parametro='FECHA_TRABAJO'").toString();
    }
    static void pedirReinicio() { ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1")); }
    static bool reinicioPedido()
    {
        // A missing or unreadable flag counts as not requested.
        return BooleanoDeValor(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1")).value_or(false);
    }

    // The access screen, its watch reading `ahora`.
    frmAcceso& vigilando(const QDateTime& ahora)
    {
        frmAcceso& pantalla = acceso();
        pantalla.hide();  // an employee is signed in
        // The lambda captures `ahora` by value, so every tick sees the same instant until `reloj`
        // is replaced again, as the failing-tick test does.
        pantalla.reloj = [ahora] { return ahora; };
        return pantalla;
    }

    // Read once for the whole run, so every case and its expected work date refer to the same day.
    static inline const QDate kHoy = QDate::currentDate();
};

TEST_F(Vigilancia, TheDayClosesFromSixOfTheDayAfterTheWorkDate)
{
    // The 06:00 boundary falls on the day after the work date. With the work date one day back,
    // 05:59 keeps it and 06:00 closes it. Two days back, 00:01 is already past that boundary, so
    // the day closes.
    const struct {
        const char* caso;
        int diasAtras;
        QTime hora;
        bool cierra;
    } casos[] = {
        {"yesterday, at 05:59", 1, QTime(5, 59), false},
        {"yesterday, at 06:00", 1, QTime(6, 0), true},
        {"two days back, just after midnight", 2, QTime(0, 1), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        fechaDeTrabajo(kHoy.addDays(-caso.diasAtras));
        const QString antes = fechaGuardada();
        // Asked beforehand so each case can see whether the tick clears the request: a close
        // clears it, a tick before the close leaves it.
        pedirReinicio();
        // Cleared per case so the expected request list counts only this case's tick.
        apagado().solicitudes.clear();
        // Records whether the station was ended during its lifetime and with which state.
        TerminacionRegistrada fin;
        frmAcceso& pantalla = vigilando(QDateTime(kHoy, caso.hora));
        pantalla.tmrMoverLogo_Timer();
        EXPECT_EQ(fin.terminada(), caso.cierra);
        if (caso.cierra) {
            EXPECT_EQ(fin.estado(), 0);
            EXPECT_EQ(fechaGuardada(), kHoy.toString("ddMMyyyy"));
            EXPECT_FALSE(reinicioPedido());
            EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 0) << "signed out";
            EXPECT_TRUE(bitacora().contains("SalirSistema-frmAcceso"));
            // A day close asks for exactly one restart and nothing else.
            EXPECT_EQ(apagado().solicitudes, QList{Apagado::Accion::Reiniciar});
            EXPECT_FALSE(pantalla.isVisible());
            EXPECT_FALSE(pantalla.tmrMoverLogo->isActive());
        } else {
            EXPECT_EQ(fechaGuardada(), antes);
            EXPECT_TRUE(reinicioPedido()) << "no restart request before the day close";
            EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 1);
            EXPECT_TRUE(apagado().solicitudes.isEmpty());
        }
        EXPECT_TRUE(kalvo.MbConectado);
        // Restores the signed-in row and unloads the screen, so the next case starts from the
        // fixture's state with a freshly loaded form.
        ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=1", "ID_Empleado=2"));
        forms::unload<frmAcceso>();
    }
}

TEST_F(Vigilancia, TheRestartRequestIsHonouredFromTheWorkDateOn)
{
    const struct {
        const char* caso;
        int diasAdelante;
        bool pedido;
    } casos[] = {
        {"today, asked", 0, true},
        {"today, not asked", 0, false},
        {"a work date later than today, asked", 1, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The work date is today or later, so no day close is due at 14:00 and only the restart
        // request decides what happens.
        fechaDeTrabajo(kHoy.addDays(caso.diasAdelante));
        if (caso.pedido)
            pedirReinicio();
        apagado().solicitudes.clear();
        TerminacionRegistrada fin;
        vigilando(QDateTime(kHoy, QTime(14, 0))).tmrMoverLogo_Timer();
        // The flag is clear after every tick, whether or not it had been set.
        EXPECT_FALSE(reinicioPedido());
        EXPECT_EQ(apagado().solicitudes.size(), caso.pedido ? 1 : 0);
        EXPECT_FALSE(fin.terminada()) << "the restart itself ends the station";
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 1) << "nobody signed out";
        // The tick leaves the timer running, so the watch goes on.
        EXPECT_TRUE(forms::get<frmAcceso>().tmrMoverLogo->isActive());
        forms::unload<frmAcceso>();
    }
}

TEST_F(Vigilancia, AFailingTickStopsTheWatchUntilALaterTrySucceedsWhileSignInGoesOn)
{
    frmAcceso& pantalla = vigilando(QDateTime(kHoy, QTime(14, 0)));
    QDateTime ahora(kHoy, QTime(14, 0));
    // Captured by reference, so moving `ahora` below moves the clock for every later tick.
    pantalla.reloj = [&ahora] { return ahora; };
    pantalla.show();  // Juan signed out meanwhile
    // Without this view the next tick's read of the work date fails.
    MoConexion().execute("DROP VIEW Vw_FechaTrabajo");
    pantalla.tmrMoverLogo_Timer();
    EXPECT_TRUE(kalvo.MbConectado);
    EXPECT_TRUE(pantalla.lblDesconectada->isHidden()) << "the warning is for a station started without its database";
    EXPECT_TRUE(pantalla.cmdAccesar->isEnabled());

    // The watch is stopped: nothing is checked, and a sign-in still works.
    MoConexion().execute("CREATE VIEW Vw_FechaTrabajo AS SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO'");
    pedirReinicio();
    const QString linea = pantalla.lblFechaTrabajo->text();
    const QPoint logo = pantalla.PicLogo->pos();
    // 29 s after the failure the watch is still paused. The logo moves, but the restart request
    // and the work-date line are left as they were.
    ahora = ahora.addSecs(29);
    pantalla.tmrMoverLogo_Timer();
    EXPECT_TRUE(reinicioPedido());
    EXPECT_TRUE(apagado().solicitudes.isEmpty());
    EXPECT_EQ(pantalla.lblFechaTrabajo->text(), linea);
    EXPECT_NE(pantalla.PicLogo->pos(), logo);
    // Signing in is independent of the paused watch.
    teclearClave(pantalla, "2222");
    EXPECT_EQ(mesas_.pedidos, QStringList{"mostrar"}) << "Juan is in";

    // Tried again 30 s after the failure: the first try that succeeds restores the watch.
    ahora = ahora.addSecs(1);
    // At 30 s the retry succeeds: the pending restart is honoured and the line is redrawn.
    pantalla.tmrMoverLogo_Timer();
    EXPECT_EQ(apagado().solicitudes, QList{Apagado::Accion::Reiniciar});
    EXPECT_FALSE(reinicioPedido());
    EXPECT_NE(pantalla.lblFechaTrabajo->text(), linea);
    pedirReinicio();
    // Same instant, new request: with the watch restored, the very next tick honours it, making
    // two requests in all.
    pantalla.tmrMoverLogo_Timer();
    EXPECT_EQ(apagado().solicitudes.size(), 2) << "watching at every tick again";
}

TEST_F(Vigilancia, AFailingDayCloseRestartsNothing)
{
    // Registers a `Fin_Dia` that always fails, so the day close due at 07:00 below cannot
    // complete.
    procedures::registerProcedure({"Fin_Dia", {}, [](procedures::ProcedureContext& call) { call.fail("sin servidor"); }});
    fechaDeTrabajo(kHoy.addDays(-1));
    const QString antes = fechaGuardada();
    TerminacionRegistrada fin;
    frmAcceso& pantalla = vigilando(QDateTime(kHoy, QTime(7, 0)));
    // Collects any message the failing close shows, so no modal box blocks the test.
    mensajesDurante([&] { pantalla.tmrMoverLogo_Timer(); });
    // Puts the real procedure back before the checks, so later calls use it again.
    procedures::registerProcedure(procedures::Fin_Dia());
    EXPECT_FALSE(bitacora().filter("sin servidor").isEmpty()) << "reported";
    EXPECT_FALSE(fin.terminada());
    EXPECT_TRUE(apagado().solicitudes.isEmpty());
    EXPECT_EQ(fechaGuardada(), antes);
    EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 1);

    // A second tick at the same instant still requests nothing.
    pantalla.tmrMoverLogo_Timer();
    EXPECT_TRUE(apagado().solicitudes.isEmpty()) << "the watch stops";
}

TEST_F(Vigilancia, TheWorkDateLineAndTheAlertLists)
{
    frmAcceso& pantalla = vigilando(QDateTime(kHoy, QTime(14, 5)));
    pantalla.tmrMoverLogo_Timer();
    EXPECT_TRUE(pantalla.lblFechaTrabajo->text().startsWith("Trabajo: "));
    // The line ends with the clock's hour and minute after three spaces.
    EXPECT_TRUE(pantalla.lblFechaTrabajo->text().endsWith("   14:05"));
    EXPECT_TRUE(pantalla.spfTerminales->isHidden());
    ASSERT_FALSE(pantalla.spfImpresoras->isHidden()) << "the bar's printer is redirected";
    EXPECT_EQ(pantalla.spfImpresoras->maxRows(), 1);
    // `clip(1)` gives row 1's cells joined by tabs.
    EXPECT_EQ(pantalla.spfImpresoras->clip(1), "BARRA\tE\t REDIRIGIDO A \tCOCINA");

    // Marking terminal 2 inactive makes the terminals list appear.
    ASSERT_TRUE(ActualizarTabla("Terminal", "Estado_Terminal='I'", "ID_Terminal=2"));
    pantalla.tmrMoverLogo_Timer();
    ASSERT_FALSE(pantalla.spfTerminales->isHidden());
    EXPECT_EQ(pantalla.spfTerminales->clip(1), "MESERO 2\tINACTIVA");
    // Once terminals are listed, the printers list sits below it, at twice the terminals list's
    // height from its top.
    EXPECT_EQ(pantalla.spfImpresoras->y(), pantalla.spfTerminales->y() + 2 * pantalla.spfTerminales->height())
        << "one row below the terminals";

    // A redirected printer in state 'L' is left out; the redirection's 'A' lists it.
    ASSERT_TRUE(ActualizarTabla("Impresora", "Estado_Impresora='L'", "ID_Impresora=3"));
    pantalla.tmrMoverLogo_Timer();
    EXPECT_TRUE(pantalla.spfImpresoras->isHidden());
    // With `Redirigido` and state changed, printer 3 is listed again with state `A`.
    ASSERT_TRUE(ActualizarTabla("Impresora", "Redirigido=2, Estado_Impresora='A'", "ID_Impresora=3"));
    pantalla.tmrMoverLogo_Timer();
    ASSERT_FALSE(pantalla.spfImpresoras->isHidden());
    EXPECT_EQ(pantalla.spfImpresoras->clip(1), "BARRA\tA\t REDIRIGIDO A \tCOCINA");

    ASSERT_TRUE(ActualizarTabla("Terminal", "Estado_Terminal='A'", "ID_Terminal=2"));
    // With printer 3's `Redirigido` equal to its own id and terminal 2 active again, both lists
    // are expected hidden.
    ASSERT_TRUE(ActualizarTabla("Impresora", "Redirigido=3", "ID_Impresora=3"));
    pantalla.tmrMoverLogo_Timer();
    EXPECT_TRUE(pantalla.spfTerminales->isHidden());
    EXPECT_TRUE(pantalla.spfImpresoras->isHidden());
    EXPECT_TRUE(kalvo.MbConectado);
}

TEST_F(Vigilancia, TheLogoBouncesInsideTheScreen)
{
    // Runs unconnected, so the ticks only move the logo.
    kalvo.MbConectado = false;
    frmAcceso& pantalla = forms::get<frmAcceso>();
    pantalla.mostrar();
    int xAnterior = pantalla.PicLogo->x();
    int yAnterior = pantalla.PicLogo->y();
    int rebotesHorizontales = 0;
    int rebotesVerticales = 0;
    int sentidoX = 1;
    int sentidoY = 1;
    QList<Qt::Alignment> alineaciones;
    // 400 ticks are enough for the logo to reach at least two side walls and three top or bottom
    // walls.
    for (int tick = 0; tick < 400; ++tick) {
        pantalla.tmrMoverLogo_Timer();
        const QRect logo = pantalla.PicLogo->geometry();
        // The logo may cross each edge of the screen by at most 8 px.
        EXPECT_TRUE(pantalla.rect().contains(logo.adjusted(8, 8, -8, -8))) << tick;
        const int dx = logo.x() - xAnterior;
        const int dy = logo.y() - yAnterior;
        // A step whose sign opposes the current direction counts as a bounce and flips the tracked
        // direction.
        if (dx * sentidoX < 0) {
            ++rebotesHorizontales;
            sentidoX = -sentidoX;
        }
        if (dy * sentidoY < 0) {
            ++rebotesVerticales;
            sentidoY = -sentidoY;
            // At each vertical bounce the title's horizontal alignment is recorded. The first
            // three are expected to be right, centre, then left.
            alineaciones << (pantalla.lblKalvo->alignment() & Qt::AlignHorizontal_Mask);
        }
        xAnterior = logo.x();
        yAnterior = logo.y();
    }
    EXPECT_GE(rebotesHorizontales, 2);
    ASSERT_GE(rebotesVerticales, 3);
    EXPECT_EQ(alineaciones.mid(0, 3), (QList<Qt::Alignment>{Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft}));
}

TEST_F(Vigilancia, StartingWithoutItsDatabaseTheScreenSaysSoAndTheLogTellsWhy)
{
    forms::unload<frmAcceso>();
    MoConexion().close();
    // Names a database that does not exist, so the connection at start-up fails.
    Settings::write("BASE_DE_DATOS", "NOEXISTE");
    // Resets the shared state so `MbConectado` reflects only this start-up.
    kalvo = Kalvo_Term_Globales{};
    // Even unconnected, start-up returns the same default result as a normal start.
    EXPECT_EQ(Main([]() -> PantallaAcceso& { return forms::get<frmAcceso>(); }), ResultadoArranque{});
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_FALSE(kalvo.MbConectado);
    EXPECT_FALSE(forms::loaded<frmAcceso>()->lblDesconectada->isHidden());
    EXPECT_FALSE(bitacora().filter("No se pudo conectar a la base de datos: ").isEmpty());
}
