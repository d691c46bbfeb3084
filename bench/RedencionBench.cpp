// A loyalty redemption on an open account of 60 lines of the year's branch,
// against the test loyalty service on 127.0.0.1 answering at once: the
// account total, the amount chosen, the "D" transaction, the balances and
// the courtesy (the keypad, card dialog and reason left out). The round
// trip alone is timed apart. Counters: the statements by kind.

#include "DemoBranch.h"
#include "SucursalDeUnAnio.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "loyalty/RedencionLealtad.h"
#include "loyalty/clsLealtad.h"
#include "platform/ServicioLealtadDePrueba.h"
#include "platform/Settings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint32 kFolio = 1999;  // an open order of today, control 1, added here
const QString kTarjeta = QStringLiteral("123456789012345");

const QString& anioConCuentaDe60()
{
    static const QString archivo =
        anioCon("REDENCION.db", "INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Abierta) VALUES (1999, 1, 99, 1);"
                                "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1999, 1, 1);"
                                    + lineasConImpuesto(kFolio, 60)
                                    + "INSERT INTO Clientes (CveCliente, Numtarjeta) VALUES (123456789012345, "
                                      "'123456789012345');");
    return archivo;
}

// The service, the settings and the station pointed at it.
ServicioLealtadDePrueba& servicio()
{
    static ServicioLealtadDePrueba* enMarcha = [] {
        auto* nuevo = new ServicioLealtadDePrueba(QStringLiteral("llave"), QStringLiteral("QX7Z"));
        nuevo->tarjetas().agregar({kTarjeta, QStringLiteral("BENCH"), 1'000'000'000'000, 30, {}});
        nuevo->escuchar();
        Settings::write("LlaveLealtad", "llave");
        Settings::write("PrefijoLealtad", "QX7Z");
        kalvo.MsURLLealtad = nuevo->urlDescripcion();
        return nuevo;
    }();
    return *enMarcha;
}

void redimir()
{
    const ClaveCuenta cuenta{kFolio, 1, 1};
    const Currency total = Currency::fromDouble(
        NumeroDeCampo(QStringLiteral("sum(precio) as Monto"), QStringLiteral("vw_productosticket"),
                      "id_comanda = " + NumeroSQL(cuenta.folio) + " and num_cuenta= " + NumeroSQL(cuenta.cuenta)
                          + " and Control=" + NumeroSQL(cuenta.control)));
    Redencion redencion;
    redencion.cuenta = cuenta;
    redencion.tipo = 15;
    redencion.cliente = kTarjeta.toLongLong();
    redencion.monto = ElegirMonto({true, false, false, false}, 1, total, Currency::fromUnits(1'000'000'000'000), 30).monto;
    redencion.motivo = QStringLiteral("Visita");
    EnviarRedencion(redencion);
}

void Redencion_CuentaDe60LineasEnElAnio(benchmark::State& state)
{
    aplicacion();
    conectarA(anioConCuentaDe60());
    servicio();
    kalvo.MnConcepto = 1;
    kalvo.MnSucursal = 1;
    kalvo.MnIDEmpleado = 1;
    for (auto [clase, cuantas] : sentenciasPorClase(redimir).asKeyValueRange())
        state.counters[clase.toStdString()] = cuantas;
    for (auto _ : state)
        redimir();
    conectarA(demoBranchFile());
}
BENCHMARK(Redencion_CuentaDe60LineasEnElAnio)->Unit(benchmark::kMillisecond);

void Redencion_IdaYVueltaAlServicio(benchmark::State& state)
{
    aplicacion();
    servicio();
    for (auto _ : state) {
        clsLealtad lealtad;
        lealtad.cardnumber = kTarjeta;
        lealtad.branchid = QStringLiteral("11");
        lealtad.amount = QStringLiteral("100");
        lealtad.ticket = lealtad.bill = lealtad.seller = QStringLiteral("1");
        lealtad.Description = QStringLiteral("Visita");
        lealtad.transactiontype = QStringLiteral("D");
        benchmark::DoNotOptimize(lealtad.Transaccion());
    }
}
BENCHMARK(Redencion_IdaYVueltaAlServicio)->Unit(benchmark::kMillisecond);

} // namespace
