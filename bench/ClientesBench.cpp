// A name search on the customer screen of a branch with 50,000 customers,
// 500 of them named MARTA: from the press of the search button to the list
// shown with its first 50 rows (closed as soon as it shows). Counter
// "sentencias": the statements the engine runs for one press.

#include "DemoBranch.h"

#include "core/Form.h"
#include "loyalty/frmClientes.h"
#include "loyalty/frmClientesList.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace {

const QString& sucursalConClientes()
{
    static const QString archivo = demoBranchWith(
        "CLIENTES.db",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "INSERT INTO Clientes (CveCliente, NombreCliente, ApPaterno, ApMaterno, Tel, Numtarjeta, IdTipoCliente, "
        "Activo) "
        "SELECT 1000 + i, CASE WHEN i % 100 = 0 THEN 'MARTA' ELSE 'CLIENTE ' || i END, 'APELLIDO' || (i % 977) || ' ', "
        "'MATERNO', '55' || (10000000 + i), '0', 2, 1 FROM n;");
    return archivo;
}

// Presses the name search; the list, once shown, is cancelled.
int buscar(frmClientes& clientes)
{
    clientes.txtnombre->setText("marta");
    int filas = 0;
    QTimer::singleShot(0, [&filas] {
        frmClientesList* lista = forms::loaded<frmClientesList>();
        filas = lista->fpsClientes->maxRows();
        lista->cmdCancelar->click();
    });
    clientes.findChild<QPushButton*>("cmdSearchName")->click();
    return filas;
}

void Clientes_BusquedaPorNombreEn50000(benchmark::State& state)
{
    aplicacion();
    conectarA(sucursalConClientes());
    frmClientes& clientes = forms::get<frmClientes>();
    int filas = 0;
    state.counters["sentencias"] = sentencias([&] { filas = buscar(clientes); });
    for (auto _ : state)
        filas = buscar(clientes);
    state.counters["filas"] = filas;
    forms::unload<frmClientesList>();
    forms::unload<frmClientes>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    conectarA(demoBranchFile());
}
BENCHMARK(Clientes_BusquedaPorNombreEn50000)->Unit(benchmark::kMillisecond);

} // namespace
