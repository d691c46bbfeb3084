/*
 * Tests FrmFirmarEntrada, the clock-in and clock-out screen, by opening it modally for an
 * employee. Queued answers drive the screen, the permission prompt FrmValidaPermiso, which accepts
 * a card swipe, and any message boxes. The fixture gives employees 1 to 3 the cards Ana, Juan and
 * María. Each test checks the procFirmarEmpleado calls in the log, the employee's Firmado flag,
 * and the department of the latest HorasxEmpleado entry. The cases cover choosing among
 * departments, permission refusal, cancelling, a failing procedure, the department list's layout,
 * and the running clock.
 */
#include "TarjetasDePrueba.h"
#include "tests/core/Shots.h"
#include "TextosDeGrid.h"

#include "core/Variante.h"
#include "engine/sqlite/SqliteConnection.h"
#include "staff/FrmFirmarEntrada.h"
#include "staff/FrmValidaPermiso.h"

#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Juan works in the Salón, María in the Salón or the Barra; nobody is clocked in.
const QString kTarjetaAna = QStringLiteral("4000001111111111");    // Gerencia: 66 and 67
const QString kTarjetaJuan = QStringLiteral("4000002222222222");   // Meseros: 66 and 67
const QString kTarjetaMaria = QStringLiteral("4000003333333333");  // Meseros: 66 and 67

// Mensajes collects the text of the answered message boxes. Descargada records whether the screen
// was already deleted when exec returned.
struct Resultado {
    QStringList mensajes;
    bool descargada = false;
};

class FirmaEntrada : public TarjetasDePrueba {
protected:
    // Employee ids 1, 2 and 3 receive Ana's, Juan's and María's cards.
    void SetUp() override
    {
        TarjetasDePrueba::SetUp();
        entregarTarjeta(1, kTarjetaAna);
        entregarTarjeta(2, kTarjetaJuan);
        entregarTarjeta(3, kTarjetaMaria);
    }

    // Opens the screen modally for `empleado`, as the access screen and the
    // utilities menu do, and runs `enPantalla` once it is up; `enPermiso`
    // answers the permission prompt, when one is expected, and each of the
    // `cajas` message boxes shown is answered with "Aceptar".
    Resultado fichar(qint16 empleado, const std::function<void(FrmFirmarEntrada&)>& enPantalla,
                     const std::function<void(FrmValidaPermiso&)>& enPermiso = {}, int cajas = 0)
    {
        // The screen reads the current employee from kalvo, so the name shown is "Empleado" and
        // the id.
        kalvo.MnIDEmpleado = empleado;
        kalvo.MsNombreEmpleado = "Empleado " + QString::number(empleado);
        Resultado resultado;
        QPointer<FrmFirmarEntrada> pantalla = &forms::get<FrmFirmarEntrada>();
        // The answers are queued in the order the dialogs appear: the screen's own exec first,
        // then the prompt, then the boxes.
        answerNextModal([&](QWidget*) { enPantalla(*pantalla); });
        if (enPermiso)
            answerNextModal([&](QWidget* prompt) { enPermiso(*static_cast<FrmValidaPermiso*>(prompt)); });
        for (int caja = 0; caja < cajas; ++caja)
            responderMensaje(resultado.mensajes);
        pantalla->exec();
        // Answers left unused mean some expected dialog never appeared.
        EXPECT_EQ(discardModalAnswers(), 0) << "dialogs fewer than expected";
        // Pending deferred deletes run here, so the QPointer is null only if the screen scheduled
        // its own deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resultado.descargada = pantalla.isNull();
        Unload(pantalla);
        return resultado;
    }

    static bool firmado(int empleado)
    {
        // A Firmado value that cannot be read counts as not clocked in.
        return BooleanoDeValor(ObtenerCampo("Firmado", "Empleado", "ID_Empleado=" + QString::number(empleado)))
            .value_or(false);
    }

    // The latest entry is the one with the highest Id_Entrada for that employee.
    static QVariant departamentoDeLaUltimaEntrada(int empleado)
    {
        return ObtenerCampo("Id_Departamento", "HorasxEmpleado",
                            "Id_Entrada=(SELECT MAX(Id_Entrada) FROM HorasxEmpleado WHERE Id_Empleado="
                                + QString::number(empleado) + ")");
    }

    static QStringList llamadas() { return bitacora().filter("procFirmarEmpleado"); }
};

} // namespace

TEST_F(FirmaEntrada, OneDepartmentClocksInWithZeroAndSeveralWithTheOneChosen)
{
    const Resultado juan = fichar(
        2,
        [](FrmFirmarEntrada& pantalla) {
            EXPECT_FALSE(pantalla.MbFirmado);
            EXPECT_EQ(pantalla.txtEmpleado->text(), "Empleado 2");
            EXPECT_EQ(pantalla.txtDepartamento->text(), "Salón");
            EXPECT_TRUE(pantalla.cmdFirmar[1]->isVisible());
            // The clock-in button is placed on top of the clock-out button.
            EXPECT_EQ(pantalla.cmdFirmar[1]->geometry(), pantalla.cmdFirmar[0]->geometry()) << "over Fichar Salida";
            pressButton(&pantalla, "Fichar Entrada");
        },
        [this](FrmValidaPermiso& prompt) {
            EXPECT_EQ(prompt.txtMensaje->text(), "Validar Permiso");
            saveShot(&prompt, "FrmValidaPermiso");
            // Juan's own card passes the prompt, since his group holds both permissions.
            pasar(kTarjetaJuan);
        });
    EXPECT_TRUE(juan.descargada);
    EXPECT_TRUE(firmado(2));
    // The procedure got department 0, yet it recorded his only department, 1.
    EXPECT_EQ(departamentoDeLaUltimaEntrada(2), QVariant(1LL));

    const Resultado maria = fichar(
        3,
        [](FrmFirmarEntrada& pantalla) {
            pressButton(&pantalla, "Fichar Entrada");
            ASSERT_TRUE(pantalla.fraSelDepartamento->isVisible());
            ASSERT_EQ(pantalla.fpsDepartamentos->maxRows(), 2);
            EXPECT_EQ(pantalla.fpsDepartamentos->clip(2), "2\tBarra");
            // The view's column names head the list, whole; the key at least as designed, the name in what is left.
            EXPECT_EQ(pantalla.fpsDepartamentos->text(1, 0), "id_departamento");
            EXPECT_EQ(CeldasCortadas(pantalla.fpsDepartamentos), QStringList{});
            EXPECT_GE(pantalla.fpsDepartamentos->colWidth(1), 1200);
            EXPECT_EQ(ColumnasFueraDeVista(pantalla.fpsDepartamentos), QStringList{});
            saveShot(&pantalla, "FrmFirmarEntrada-departamentos");
            // Clicking the header leaves the chooser up; the next click picks Barra, department 2.
            emit pantalla.fpsDepartamentos->Click(1, 0);  // the header does nothing
            EXPECT_TRUE(pantalla.fraSelDepartamento->isVisible());
            emit pantalla.fpsDepartamentos->Click(2, 2);
        },
        [this](FrmValidaPermiso&) { pasar(kTarjetaMaria); });
    EXPECT_TRUE(maria.descargada);
    EXPECT_TRUE(firmado(3));
    EXPECT_EQ(departamentoDeLaUltimaEntrada(3), QVariant(2LL));

    // The calls pass department 0 for Juan and the chosen 2 for María.
    EXPECT_EQ(llamadas(), (QStringList{"procFirmarEmpleado 0,2", "procFirmarEmpleado 2,3"}));
    EXPECT_EQ(juan.mensajes + maria.mensajes, QStringList{});
}

// The key and the name read whole within the list's 260 pixels, no column
// past its edge: the name takes what the key leaves, beside the list's
// scroll bar when the departments do not all fit.
TEST_F(FirmaEntrada, TheDepartmentsReadWholeWithinTheList)
{
    const struct {
        const char* caso;
        QStringList mas;  // more departments of María's
    } casos[] = {
        // In this order: the departments added stay.
        {"the demo's two", {}},
        {"more than fit", {"Cocina", "Banquetes", "Almacén", "Caja"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // IDs start at 10. The cases run in order on one database, so the departments added by a
        // case stay for the next.
        int id = 10;
        for (const QString& nombre : caso.mas) {
            ASSERT_TRUE(
                InsertarEnTabla("Departamento", "ID_Departamento,Nombre", QString("%1,'%2'").arg(id).arg(nombre)));
            ASSERT_TRUE(InsertarEnTabla("CostosxEmpleado", "ID_Empleado,ID_Departamento", QString("3,%1").arg(id++)));
        }
        fichar(3, [&](FrmFirmarEntrada& pantalla) {
            pressButton(&pantalla, "Fichar Entrada");
            const Grid* lista = pantalla.fpsDepartamentos;
            ASSERT_EQ(lista->maxRows(), 2 + caso.mas.size());
            const auto* tabla = lista->findChild<QTableWidget*>();
            // The scroll bar appears only when the added departments do not fit.
            EXPECT_EQ(tabla->verticalScrollBar()->isVisible(), !caso.mas.isEmpty());
            EXPECT_EQ(CeldasCortadas(lista), QStringList{});
            EXPECT_EQ(ColumnasFueraDeVista(lista), QStringList{});
            EXPECT_GE(lista->colWidth(1), 1200);
            // The two column widths add up to the viewport width, so the name column takes
            // whatever the key leaves.
            EXPECT_EQ(tabla->columnWidth(0) + tabla->columnWidth(1), tabla->viewport()->width())
                << "the name takes the rest";
            saveShot(&pantalla, QString("FrmFirmarEntrada-departamentos-%1").arg(caso.mas.size()));
            // Cancelling closes the screen so that fichar returns.
            pantalla.cmdCancelar->click();
        });
    }
}

TEST_F(FirmaEntrada, OneClockedInSeesHisEntryAndClocksOutWithPermission67WithoutChoosing)
{
    // The procedure is called directly to clock Juan in.
    MoConexion().execute("procFirmarEmpleado 0,2");  // Juan clocked in at the Salón, entry 3
    // Juan gets a second department, yet clocking out must not ask for one.
    ASSERT_TRUE(InsertarEnTabla("CostosxEmpleado", "ID_Empleado,ID_Departamento", "2,2"));
    // Removing permission 67 from group 2 means María's card no longer passes the clock-out
    // prompt.
    ASSERT_TRUE(BorrarDeTabla("PermisosXGrupo_Trabajo", "ID_Grupo_Trabajo=2 AND ID_Permiso=67"));
    const QDateTime entrada = ObtenerCampo("Hora_Inicio", "HorasxEmpleado", "Id_Entrada=3").toDateTime();

    const Resultado juan = fichar(
        2,
        [&](FrmFirmarEntrada& pantalla) {
            EXPECT_TRUE(pantalla.MbFirmado);
            EXPECT_FALSE(pantalla.cmdFirmar[1]->isVisible());
            // The entry time shown is the stored start time in hours and minutes with AM/PM.
            EXPECT_EQ(pantalla.txtEntrada->text(), QLocale().toString(entrada.time(), "hh:mm Ap"));
            EXPECT_EQ(pantalla.txtDepartamento->text(), "Salón");
            pantalla.tmrHora_Timer();
            saveShot(&pantalla, "FrmFirmarEntrada-salida");
            pressButton(&pantalla, "Fichar Salida");
            EXPECT_FALSE(pantalla.fraSelDepartamento->isVisible());
        },
        [this](FrmValidaPermiso& prompt) {
            pasar(kTarjetaMaria);  // clocks in, but may not clock out
            EXPECT_TRUE(prompt.isVisible());
            pasar(kTarjetaAna);
        },
        1);
    // María's refused card produces the one box counted in the call above.
    EXPECT_EQ(juan.mensajes, QStringList{"No tiene permisos!"});
    EXPECT_TRUE(juan.descargada);
    // Only the direct call is logged, and Firmado is false again, so the clock-out was recorded
    // without another procFirmarEmpleado call.
    EXPECT_EQ(llamadas(), QStringList{"procFirmarEmpleado 0,2"});
    EXPECT_FALSE(firmado(2));
}

TEST_F(FirmaEntrada, NothingIsRecordedWhenThePromptOrTheScreenIsCancelled)
{
    const Resultado prompt = fichar(
        2, [](FrmFirmarEntrada& pantalla) { pressButton(&pantalla, "Fichar Entrada"); },
        [](FrmValidaPermiso& permiso) { pressButton(&permiso, "Cancelar"); });
    EXPECT_TRUE(prompt.descargada) << "one opening, one attempt";

    const Resultado pantalla = fichar(3, [](FrmFirmarEntrada& abierta) {
        pressButton(&abierta, "Fichar Entrada");
        pressButton(&abierta, "Cancelar");
    });
    EXPECT_TRUE(pantalla.descargada);

    EXPECT_EQ(llamadas(), QStringList{});
    EXPECT_FALSE(firmado(2));
    EXPECT_FALSE(firmado(3));
    // Only the two entries present at the start remain.
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "HorasxEmpleado", ""), 2);
}

TEST_F(FirmaEntrada, AFailingProcedureIsReportedAndTheScreenClosesWithTheStateUnchanged)
{
    // The trigger aborts every insert into HorasxEmpleado, so clocking in fails inside the
    // procedure with this text.
    dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion())
        .executeScript("CREATE TRIGGER Falla BEFORE INSERT ON HorasxEmpleado "
                       "BEGIN SELECT RAISE(ABORT, 'Reloj fuera de servicio'); END");
    const Resultado juan = fichar(
        2, [](FrmFirmarEntrada& pantalla) { pressButton(&pantalla, "Fichar Entrada"); },
        [this](FrmValidaPermiso&) { pasar(kTarjetaJuan); }, 1);
    ASSERT_EQ(juan.mensajes.size(), 1);
    EXPECT_TRUE(juan.mensajes[0].contains("Reloj fuera de servicio")) << juan.mensajes[0].toStdString();
    // The screen closes even after the failure, and no entry or flag changes.
    EXPECT_TRUE(juan.descargada);
    EXPECT_FALSE(firmado(2));
    EXPECT_EQ(NumeroDeCampo("COUNT(*)", "HorasxEmpleado", ""), 2);
}

TEST_F(FirmaEntrada, TheClockShowsTheServerTimeReadAtLoadThenOneSecondMoreEachTick)
{
    // Local time is taken before opening, to compare with the first time the screen shows.
    const QTime antes = QTime::currentTime();
    QStringList horas;
    fichar(2, [&](FrmFirmarEntrada& pantalla) {
        EXPECT_TRUE(pantalla.tmrHora.isActive());
        EXPECT_EQ(pantalla.tmrHora.interval(), 1000);
        for (int tic = 0; tic < 3; ++tic) {
            // The ticks are driven by hand, so each reading follows exactly one call.
            pantalla.tmrHora_Timer();
            horas << pantalla.txtHora->text();
        }
        pressButton(&pantalla, "Cancelar");
    });
    ASSERT_EQ(horas.size(), 3);
    const QTime primera = QLocale().toTime(horas[0], "hh:mm:ss Ap");
    ASSERT_TRUE(primera.isValid()) << horas[0].toStdString();
    EXPECT_LE(std::abs(antes.secsTo(primera)), 5) << "the server's time at load";
    // Each tick adds one second to the time read at load instead of reading the time again.
    EXPECT_EQ(QLocale().toTime(horas[1], "hh:mm:ss Ap"), primera.addSecs(1));
    EXPECT_EQ(QLocale().toTime(horas[2], "hh:mm:ss Ap"), primera.addSecs(2));
}
