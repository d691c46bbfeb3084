// The order screen's account actions on long orders: Ana's two open orders
// of 60 lines each (folios 5100 and 5101, four guests each). The arrows
// step from one to the other and back (function 21 on, nothing new to
// save): find, save, lock, release, display, and the next arrow's second
// save. "Imprimir cuenta" prints the 60-line account into the spool folder
// and counts it. The counters "sentencias" are the statements of one step
// (siguiente, anterior) or of one bill.

#include "DemoBranch.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "platform/CtlSpooler.h"
#include "platform/Grid.h"
#include "tickets/RegistrarPantallasTickets.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace {

constexpr int kPrimera = 5100;
constexpr int kSegunda = 5101;

// The demo branch with the two long orders, made once beside it.
const QString& sucursalConDosComandasLargas()
{
    static const QString archivo = [] {
        QString script;
        for (const int folio : {kPrimera, kSegunda}) {
            script += QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, CantHuespedes) "
                              "VALUES (%1, 1, %2, 1, 4);"
                              "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Ultimo_Tiempo) VALUES (%1, 1, 1, 1);")
                          .arg(folio)
                          .arg(folio - 5000);
            for (int linea = 0; linea < 60; ++linea)
                script += QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                                  "ID_Producto, Nombre_Cuenta, Precio_Neto, Tiempo_requerido, Preparado, "
                                  "Grupo_Impresoras) VALUES (%1, %2, 1, 1, %3, 'Platillo %3', %4, 1, 1, 1);"
                                  "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
                                  "VALUES (%1, %5);")
                              .arg(folio * 100 + linea)
                              .arg(folio)
                              .arg(linea % 40 + 1)
                              .arg(100 + linea % 40)
                              .arg((100 + linea % 40) * 0.16);
        }
        return demoBranchWith("DOS_COMANDAS.db", script);
    }();
    return archivo;
}

// The order screen on the first long order, locked by Ana, function 21 on.
frmComanda& pantallaConLaPrimera()
{
    aplicacion();
    conectarA(sucursalConDosComandasLargas());
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    kalvo.MbFunciones[21] = true;
    if (kalvo.MnAnchoPantalla == 0)
        ConfigurarPantalla(nullptr);
    RegistrarPantallasComanda();
    RegistrarPantallasTickets();
    MoConexion().execute("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=" + QString::number(kPrimera));
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(1);
    pantalla.IDComanda(kPrimera);
    pantalla.Control(1);
    pantalla.DatosEmpleado();
    pantalla.MostrarProductosComandaActual();
    return pantalla;
}

void dejarLaPantalla()
{
    forms::unload<frmComanda>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kalvo.MbFunciones[21] = false;
    conectarA(demoBranchFile());
}

void Comanda_FlechasEntreDosComandasDe60Lineas(benchmark::State& state)
{
    frmComanda& pantalla = pantallaConLaPrimera();
    const auto siguiente = [&pantalla] { pantalla.imgTodoArriba->click(); };
    const auto anterior = [&pantalla] { pantalla.imgTodoAbajo->click(); };
    state.counters["sentencias_siguiente"] = sentencias(siguiente);
    if (pantalla.fpsComanda->maxRows() != 60 || pantalla.lblMesa->text() != "Mesa: 101")
        std::abort();
    state.counters["sentencias_anterior"] = sentencias(anterior);
    for (auto _ : state) {
        siguiente();
        anterior();
    }
    if (pantalla.lblMesa->text() != "Mesa: 100")
        std::abort();
    dejarLaPantalla();
}
BENCHMARK(Comanda_FlechasEntreDosComandasDe60Lineas)->Unit(benchmark::kMillisecond);

void Comanda_ImprimirCuentaDe60Lineas(benchmark::State& state)
{
    frmComanda& pantalla = pantallaConLaPrimera();
    kalvo.MnAnchoTicket = 40;
    kalvo.MsStore = "12";
    const auto imprimir = [&pantalla] { pantalla.cmdOperaciones->click(); };
    state.counters["sentencias"] = sentencias(imprimir);
    if (QDir(CtlSpooler::carpeta()).entryList({"*.trabajo"}, QDir::Files).size() != 1)
        std::abort();
    for (auto _ : state) {
        imprimir();
        state.PauseTiming();
        quitarTrabajosDelSpool();
        state.ResumeTiming();
    }
    quitarTrabajosDelSpool();
    dejarLaPantalla();
}
BENCHMARK(Comanda_ImprimirCuentaDe60Lineas)->Unit(benchmark::kMillisecond);

} // namespace
