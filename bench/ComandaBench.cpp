// The order screen showing a long account: 60 saved lines in two courses
// (function 6 on), 20 of them with two modifiers, a package of 4 articles,
// and 8 notes. DatosEmpleado and the display (MostrarProductosComandaActual),
// as a caller puts the order on the screen. The counter "sentencias" is the
// number of statements they run on the engine.

#include "DemoBranch.h"

#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// The order's ID; its line IDs start at kFolio * 100 and rise from there.
constexpr int kFolio = 5000;

// One line at price 100 with a tax row of 16. Course 1 gets preparation time 13:10, others 13:40.
// extra is raw SQL for ID_Paquete, ID_Seccion and Comentario, all NULL by default.
QString linea(int folio, int producto, const QString& nombre, int tiempo, const QString& extra = "NULL, NULL, NULL")
{
    return QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                   "Nombre_Cuenta, Precio_Neto, Tiempo_requerido, Preparado, Hora_Preparacion, Grupo_Impresoras, "
                   "ID_Paquete, ID_Seccion, Comentario) VALUES (%1, %2, 1, 1, %3, '%4', 100, %5, 1, "
                   "'2026-01-01T13:%6:00', 1, %7);"
                   "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (%1, 16);")
        .arg(folio)
        .arg(kFolio)
        .arg(producto)
        .arg(nombre)
        .arg(tiempo)
        .arg(tiempo == 1 ? "10" : "40")
        .arg(extra);
}

// The demo branch with the long order, made once beside it.
const QString& sucursalConCuentaLarga()
{
    // The lambda runs once per process; later calls return the same file name.
    static const QString archivo = [] {
        QString script = QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, CantHuespedes) "
                                 "VALUES (%1, 1, 50, 1, 6);"
                                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Ultimo_Tiempo) VALUES (%1, 1, 1, 2);")
                             .arg(kFolio);
        // folio is pre-incremented before use, so the first line ID is 500001.
        int folio = kFolio * 100;
        // 20 Arrachera lines alternating courses 1 and 2, each with modifiers of type 2 and 5 at
        // 10, giving 40 modifier rows.
        for (int i = 0; i < 20; ++i) {
            script += linea(++folio, 1, "Arrachera", 1 + i % 2);
            for (int tipo : {2, 5})
                script += QString("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador) "
                                  "VALUES (%1, %2, 10);")
                              .arg(folio)
                              .arg(tipo);
        }
        // The package line, 500021, names itself as ID_Paquete. Its four articles, 500022 to
        // 500025, point to it with sections 3 to 6, and each adds a Control_Paquetes row.
        const int paquete = ++folio;
        script += linea(paquete, 57, "Comida corrida", 2, QString("%1, NULL, NULL").arg(paquete));
        const int articulos[][2] = {{16, 3}, {21, 4}, {5, 5}, {40, 6}};
        for (const auto& [producto, seccion] : articulos) {
            script += linea(++folio, producto, "Articulo", 2, QString("%1, %2, NULL").arg(paquete).arg(seccion));
            script += QString("INSERT INTO Control_Paquetes (ID_ProductosXCuenta, ID_Seccion_Paquete) VALUES (%1, %2);")
                          .arg(paquete)
                          .arg(seccion);
        }
        for (int i = 0; i < 35; ++i)
            script += linea(++folio, 41, "Corona", 1 + i % 2,
                            i < 8 ? "NULL, NULL, 'Bien fria<N>Con limon'" : "NULL, NULL, NULL");
        return demoBranchWith("CUENTA_LARGA.db", script);
    }();
    return archivo;
}

void Comanda_DatosEmpleadoYCuenta(benchmark::State& state)
{
    aplicacion();
    conectarA(sucursalConCuentaLarga());
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    kalvo.MbFunciones[6] = true;
    // The screen is configured only while its width is still 0, so it is not redone by each
    // benchmark.
    if (kalvo.MnAnchoPantalla == 0)
        ConfigurarPantalla(nullptr);
    RegistrarPantallasComanda();
    frmComanda& pantalla = forms::get<frmComanda>();
    auto mostrar = [&pantalla] {
        pantalla.NumCuenta(1);
        pantalla.IDComanda(kFolio);
        pantalla.Control(1);
        pantalla.DatosEmpleado();
        pantalla.MostrarProductosComandaActual();
    };
    // The statements are counted on one untimed run before the loop.
    state.counters["sentencias"] = sentencias(mostrar);
    for (auto _ : state)
        mostrar();
    // Read after the loop, this is the grid's row count as shown, not the 60 stored lines.
    state.counters["renglones"] = pantalla.fpsComanda->maxRows();
    forms::unload<frmComanda>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Function 6 is reset and the demo branch reconnected, so later benchmarks start from the
    // defaults.
    kalvo.MbFunciones[6] = false;
    conectarA(demoBranchFile());
}
BENCHMARK(Comanda_DatosEmpleadoYCuenta)->Unit(benchmark::kMillisecond);

} // namespace
