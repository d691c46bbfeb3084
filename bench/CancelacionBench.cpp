// Cancelling 10 sent lines, each with two modifiers, on an account of 60
// lines through "Cancelar" (the reason picker answered as soon as it shows):
// the checks, the transaction with its updates, audit rows and kitchen rows,
// the ticket in the spool folder and the ending. Counter "sentencias": the
// statements the engine runs for one press.

#include "DemoBranch.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "order/FrmAnulaciones.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"
#include "engine/sqlite/SqliteConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kFolio = 6100;
constexpr int kPrimera = 610001;  // the account's 60 sent lines, the first 10 cuts with two modifiers

// The demo branch with table 61 holding 10 cuts with two modifiers each and 50 beers, all sent, made once.
const QString& sucursalConCuenta()
{
    static const QString archivo = [] {
        QString script = QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, CantHuespedes) "
                                 "VALUES (%1, 1, 61, 1, 6);"
                                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (%1, 1, 1);")
                             .arg(kFolio);
        for (int folio = kPrimera; folio < kPrimera + 60; ++folio) {
            const bool corte = folio < kPrimera + 10;
            script += QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                              "ID_Producto, Nombre_Cuenta, Precio_Neto, Preparado, Grupo_Impresoras, "
                              "Hora_Preparacion) VALUES (%1, %2, 1, 1, %3, '%4', %5, 1, %6, '2024-03-05T14:%7:00');"
                              "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta, ID_Impuesto) "
                              "VALUES (%1, %8, 1);")
                          .arg(folio)
                          .arg(kFolio)
                          .arg(corte ? 1 : 41)
                          .arg(corte ? "Arrachera" : "Corona")
                          .arg(corte ? "200" : "43.1034")
                          .arg(corte ? 1 : 3)
                          .arg(corte ? "00" : "30")
                          .arg(corte ? "32" : "6.8966");
            if (corte)
                script += QString("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, "
                                  "Precio_Modificador, Texto_Modificador, Grupo_Impresion) VALUES "
                                  "(%1, 2, 0, 'Término medio', 1), (%1, 16, 18, 'Extra queso', 1);")
                              .arg(folio);
        }
        return demoBranchWith("CANCELACION.db", script);
    }();
    return archivo;
}

// The account as it was, on the screen, its 10 cuts and their modifiers selected.
void prepararCorrida(frmComanda& pantalla)
{
    auto& motor = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    motor.executeScript("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=NULL, Empleado_Anulacion=NULL, "
                        "Hora_Anulacion=NULL WHERE ID_Comanda=" + QString::number(kFolio)
                        + "; DELETE FROM Cola_Cocina; DELETE FROM Cola_Cocina_Texto; DELETE FROM Bitacora;");
    quitarTrabajosDelSpool();
    pantalla.MostrarProductosComandaActual();
    pantalla.lineas().limpiarSeleccion();
    pantalla.lineas().seleccionar(1, 30, true);
}

// Presses "Cancelar", the picker answered with its first reason.
void cancelar(frmComanda& pantalla)
{
    FrmAnulaciones& picker = forms::get<FrmAnulaciones>();
    QTimer::singleShot(0, &picker, [&picker] { picker.sprAnulaciones->findChildren<QPushButton*>().first()->click(); });
    pantalla.cmdCancelar->click();
}

void Cancelacion_10LineasEnviadasEnCuentaDe60(benchmark::State& state)
{
    aplicacion();
    conectarA(sucursalConCuenta());
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    kalvo.MsMesa = "61";
    kalvo.MsUsuario = "ADMIN";
    kalvo.MnAnchoTicket = 32;
    if (kalvo.MnAnchoPantalla == 0)
        ConfigurarPantalla(nullptr);
    RegistrarPantallasComanda();
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(1);
    pantalla.IDComanda(kFolio);
    pantalla.Control(1);
    pantalla.DatosEmpleado();

    prepararCorrida(pantalla);
    state.counters["sentencias"] = sentencias([&pantalla] { cancelar(pantalla); });
    state.counters["lineas_anuladas"] =
        NumeroDeCampo("COUNT(*)", "ProductosXCuenta", "ID_Tipo_Anulacion IS NOT NULL AND ID_Comanda=" + QString::number(kFolio));
    for (auto _ : state) {
        state.PauseTiming();
        prepararCorrida(pantalla);
        state.ResumeTiming();
        cancelar(pantalla);
    }
    forms::unload<FrmAnulaciones>();
    forms::unload<frmComanda>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    conectarA(demoBranchFile());
}
BENCHMARK(Cancelacion_10LineasEnviadasEnCuentaDe60)->Unit(benchmark::kMillisecond);

} // namespace
