// The menu's station functions: the printer test, shutdown and restart, the
// dormant day close, and what a failed permission query enables.

#include "MenuDePrueba.h"
#include "tests/core/FallasDePrueba.h"

#include "manager/CierreDia.h"
#include "platform/ApagadoDePrueba.h"
#include "engine/sqlite/procedures/FinDia.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"
#include "staff/frmAcceso.h"
#include "Spool.h"

namespace {

// The dynamic_cast to a reference throws std::bad_cast unless the current shutdown handler is the
// test double that records requests.
ApagadoDePrueba& apagado()
{
    return dynamic_cast<ApagadoDePrueba&>(Apagado::actual());
}

// The terminal's restart request.
int reiniciar(int terminal)
{
    // Reads the Reiniciar column of the given terminal's row as an int.
    return ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=" + QString::number(terminal)).toInt();
}

} // namespace

// Reuses the menu fixture unchanged.
class FuncionesEstacion : public Funciones {};

TEST_F(FuncionesEstacion, ProbarImpresorasPrintsOnEveryActivePrinterOfEveryTerminalInRowOrder)
{
    kalvo.MnAnchoTicket = 32;  // the station's width when the branch sets none
    FrmFunciones& menu = menuDe(1);
    // With every printer set to state 'E', the test button spools nothing.
    ejecutar("UPDATE Impresora SET Estado_Impresora='E'");
    menu.cmdImpresora->click();
    EXPECT_TRUE(archivosDelSpool().isEmpty()) << "no active printer: nothing";

    // Inserted with IDs 30, 20 and 25 in that order. The jobs follow that insertion order, not the
    // ID order, and a blank name or a NULL port still gets a job.
    ejecutar("INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Redirigido, ID_Terminal, Puerto) VALUES "
             "(30, 'SALON', 0, 2, 'LPT1'), (20, '', 0, 1, 'COM2'), (25, 'TERRAZA', 0, 1, NULL)");
    // Expects no message during the print.
    const QStringList mensajes = mensajesAceptados(0, [&menu] { menu.cmdImpresora->click(); });
    EXPECT_EQ(mensajes, QStringList{});
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 3);
    const struct {
        qint32 impresora;
        const char* nombre;
    } esperados[] = {{30, "SALON"}, {20, ""}, {25, "TERRAZA"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(trabajos[i].tipo, "P");
        EXPECT_EQ(trabajos[i].impresora, esperados[i].impresora);
        EXPECT_EQ(trabajos[i].usuario, "System");
        EXPECT_EQ(trabajos[i].textos, (QStringList{"<H>PRUEBA IMPRESION</H>",
                                                    QString("<B>") + esperados[i].nombre + "</B>"}));
    }
    EXPECT_EQ(forms::loaded<FrmFunciones>(), &menu) << "the menu stays";
}

TEST_F(FuncionesEstacion, ShutdownAndRestartSignOutFirstOnlyWhenAnsweredSi)
{
    const struct {
        // Pointer to the button member, so both buttons run through the same checks.
        QPushButton* FrmFunciones::*boton;
        const char* pregunta;
        Apagado::Accion accion;
    } casos[] = {
        {&FrmFunciones::cmdApagarTerminal, "Realmente desea apagar el equipo!", Apagado::Accion::Apagar},
        {&FrmFunciones::cmdReiniciarTerminal, "Realmente desea reiniciar el equipo!", Apagado::Accion::Reiniciar},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pregunta);
        apagado().solicitudes.clear();
        // Employee 1 is put back on terminal 1 each round, because a Si answer signs him out to 0.
        ejecutar("UPDATE Empleado SET ID_Terminal=1 WHERE ID_Empleado=1");
        FrmFunciones& menu = menuDe(1);
        QStringList preguntas;
        // Answering No leaves the menu, the sign-in and the request list untouched.
        responderMensaje(preguntas, "No");
        (menu.*caso.boton)->click();
        EXPECT_EQ(preguntas, QStringList{caso.pregunta});
        EXPECT_TRUE(menu.isVisible()) << "still signed in on the menu";
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=1"), 1);
        EXPECT_TRUE(apagado().solicitudes.isEmpty());

        // Answering Si first signs the employee out and shows the access screen, then records
        // exactly one request for this case's action.
        responderMensaje(preguntas, "Si");
        (menu.*caso.boton)->click();
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(forms::loaded<FrmFunciones>(), &menu) << "hidden, not unloaded";
        ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
        EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=1"), 0) << "signed out";
        EXPECT_EQ(apagado().solicitudes, QList{caso.accion});
        Unload(&menu);
    }
}

TEST_F(FuncionesEstacion, TheDayCloseRestartsOnlyOnceTheDayIsClosed)
{
    // Every terminal starts with its restart flag set.
    ejecutar("UPDATE Terminal SET Reiniciar=1");
    ASSERT_EQ(reiniciar(1), 1);
    // A Fin_Dia that fails makes CerrarDia return false. mensajesDurante absorbs the messages this
    // raises.
    procedures::registerProcedure({"Fin_Dia", {}, [](procedures::ProcedureContext& call) { call.fail("sin servidor"); }});
    mensajesDurante([] { EXPECT_FALSE(CerrarDia()); });
    // The real procedure is registered again before the next close.
    procedures::registerProcedure(procedures::Fin_Dia());
    EXPECT_TRUE(apagado().solicitudes.isEmpty());
    EXPECT_EQ(reiniciar(1), 1);

    // A successful close on terminal 2 sends one restart request and clears only terminal 2's
    // flag.
    kalvo.MnTerminal = 2;
    EXPECT_TRUE(CerrarDia());
    EXPECT_EQ(apagado().solicitudes, QList{Apagado::Accion::Reiniciar});
    EXPECT_EQ(reiniciar(2), 0);
    EXPECT_EQ(reiniciar(1), 1) << "this terminal's only";
    // Ana holds every permission but 68, yet the day-close button stays disabled.
    EXPECT_FALSE(menuDe(1).cmdCerrarDia->isEnabled()) << "never enabled";
}

TEST_F(FuncionesEstacion, AFailedPermissionQueryEnablesNothingWhileTheTabsAndWaysOutWork)
{
    // Dropping the view makes the permission query fail when the menu loads; mensajesDurante
    // absorbs the resulting messages.
    dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).executeScript("DROP VIEW Vw_Permisos");
    FrmFunciones* menu = nullptr;
    mensajesDurante([&menu] { menu = &menuDe(1); });
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(habilitadas(*menu), QStringList{});
    // The panel tabs and Salir do not depend on permissions.
    menu->cmdImpresoras->click();
    EXPECT_TRUE(menu->fraSistema->isVisible());
    menu->cmdSalir->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
}

TEST_F(FuncionesEstacion, BackFromADialogOverItTheMenuEnablesAgain)
{
    FrmFunciones& menu = menuDe(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &menu);
    // Ana lacks 68, so the button starts disabled.
    ASSERT_FALSE(menu.cmdAltaCliente->isEnabled());
    // Employee 15 holds permission 68.
    empleadoCon(15, "E15", {68});
    // Ana's open tables: a message over the menu, the employee changed meanwhile.
    answerNextModal([](QWidget* mensaje) {
        kalvo.MnIDEmpleado = 15;
        pressButton(mensaje, "Aceptar");
    });
    // The modal message is answered while employee 15 becomes the signed-in one. When the menu
    // becomes active again it re-reads the permissions.
    menu.cmdVerificacion->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu.cmdAltaCliente->isEnabled());
    EXPECT_TRUE(menu.cmdRegistrar->isEnabled()) << "nothing is disabled again";
}
