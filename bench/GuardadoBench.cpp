// Saving and sending 30 new lines on an account of 60 saved lines, through
// Pagar (the cashier a stand-in): 10 cuts with two modifiers each (one
// printer), 5 dishes with two notes each on the kitchen and the bar (two
// printers), a set meal with its 4 articles and 10 beers. The time includes
// the daily log's writes. Counters: the statements the engine runs, in total
// ("sentencias") and per kind (first word, and the table written); and
// "lineas_segunda_vez", the lines that a second run over the same grid
// creates.
//   Guardado_30LineasNuevasEnCuentaDe/N  the same on an account of N saved
//                                        lines (20, 200): a banquet's save
//                                        costs what a small table's does

#include "DemoBranch.h"
#include "LineaDeCeldas.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Pantallas.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "engine/sqlite/SqliteConnection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace {

constexpr int kFolio = 6000;
constexpr int kUltimaGuardada = 600060;  // the account's 60 saved lines end there; every new line comes after

sqlite_engine::SqliteConnection& motor()
{
    return dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
}

// An order of table `mesa` whose account holds `cuantas` saved beers, the
// last of them `ultima`.
QString cuentaDeCervezas(int folio, int mesa, int ultima, int cuantas)
{
    QString script = QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, CantHuespedes) "
                             "VALUES (%1, 1, %2, 1, 6);"
                             "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Ultimo_Tiempo) VALUES (%1, 1, 1, 1);")
                         .arg(folio)
                         .arg(mesa);
    for (int linea = ultima - cuantas + 1; linea <= ultima; ++linea)
        script += QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                          "ID_Producto, Nombre_Cuenta, Precio_Neto, Preparado, Grupo_Impresoras) "
                          "VALUES (%1, %2, 1, 1, 41, 'Corona', 43.1034, 1, 3);"
                          "INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta, ID_Impuesto) "
                          "VALUES (%1, 6.8966, 1);")
                      .arg(linea)
                      .arg(folio);
    return script;
}

// The orders of saved beers: tables 60, 61 and 62, their lines ending at
// `ultima`, below every line a run saves.
struct CuentaGuardada {
    int folio;
    int mesa;
    int lineas;
    int ultima;
};
constexpr CuentaGuardada kCuentas[] = {
    {kFolio, 60, 60, kUltimaGuardada}, {kFolio + 1, 61, 20, 580020}, {kFolio + 2, 62, 200, 590200}};

const CuentaGuardada& cuentaDe(int lineas)
{
    return *std::find_if(std::begin(kCuentas), std::end(kCuentas),
                         [lineas](const CuentaGuardada& cuenta) { return cuenta.lineas == lineas; });
}

// The demo branch with those orders, made once.
const QString& sucursalConCuenta()
{
    static const QString archivo = [] {
        QString script;
        for (const CuentaGuardada& cuenta : kCuentas)
            script += cuentaDeCervezas(cuenta.folio, cuenta.mesa, cuenta.ultima, cuenta.lineas);
        return demoBranchWith("GUARDADO.db", script);
    }();
    return archivo;
}

// Forgets what a run saved and queued, and puts the 30 new lines on the grid again.
void prepararCorrida(frmComanda& pantalla)
{
    const QString despues = QString::number(kUltimaGuardada);
    QString script;
    for (const char* tabla : {"ProductosXCuenta", "ImpuestosXCuenta", "Modificador", "Control_Paquetes"})
        script += QString("DELETE FROM %1 WHERE ID_ProductosXCuenta > %2;").arg(tabla, despues);
    motor().executeScript(script + "DELETE FROM Cola_Cocina; DELETE FROM Cola_Cocina_Texto; DELETE FROM Bitacora;");
    pantalla.MostrarProductosComandaActual();
    auto agregar = [&pantalla](const QStringList& celdas) { pantalla.lineas().agregar(LineaDeCeldas(celdas)); };
    //             folio kind  id   text                   price  state group net        section mark course
    for (int corte = 0; corte < 10; ++corte) {
        agregar({"0", "P", "1", "Arrachera", "232", "", "1", "200", "", "", "1"});
        agregar({"0", "M", "2", "    Término medio", "0", "1", "", "", "", "1", "1"});
        agregar({"0", "M", "16", "    Extra queso", "18", "1", "", "", "", "1", "1"});
    }
    for (int platillo = 0; platillo < 5; ++platillo) {
        agregar({"0", "PM", "10", "Guacamole", "98", "", "4", "84.4828", "", "", "1"});
        agregar({"0", "C", "0", "    Sin picante", "0", "1", "", "", "", "0", "1"});
        agregar({"0", "C", "0", "    Totopos extra", "0", "1", "", "", "", "0", "1"});
    }
    agregar({"0", "PP", "57", "Comida corrida", "185", "", "4", "159.4828", "", "", "2"});
    for (const char* articulo : {"16|Sopa de tortilla|3", "21|Pollo con mole|4", "5|Flan|5", "40|Agua de horchata|6"}) {
        const QStringList partes = QString(articulo).split('|');
        agregar({"0", "PA", partes[0], partes[1], "0", "", "1", "0", partes[2], "", "2"});
    }
    for (int cerveza = 0; cerveza < 10; ++cerveza)
        agregar({"0", "P", "41", "Corona", "50", "", "3", "43.1034", "", "", "1"});
}

// A statement's kind: its first word, with the table it writes; the engine's
// reading of its own catalog (after a table is created or dropped) as one kind.
std::string claseDe(const QString& sql)
{
    static const QRegularExpression escritura(QStringLiteral(R"(^\s*(INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+"?([#\w]+))"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (sql.startsWith(QLatin1String("--")) || sql.contains(QLatin1String("pragma_table_info"))
        || sql.contains(QLatin1String("sqlite_schema")))
        return "catalogo";
    if (const QRegularExpressionMatch escrita = escritura.match(sql); escrita.hasMatch())
        return (escrita.captured(1).section(' ', 0, 0).toUpper() + "_" + escrita.captured(2)).toStdString();
    return sql.trimmed().section(' ', 0, 0).toUpper().toStdString();
}

// The statements the engine runs for `accion`, by kind.
std::map<std::string, int> sentenciasPorClase(const std::function<void()>& accion)
{
    std::map<std::string, int> clases;
    sqlite3_trace_v2(
        motor().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* contexto, void*, void* texto) {
            ++(*static_cast<std::map<std::string, int>*>(contexto))[claseDe(
                QString::fromUtf8(static_cast<const char*>(texto)))];
            return 0;
        },
        &clases);
    accion();
    sqlite3_trace_v2(motor().handle(), 0, nullptr, nullptr);
    return clases;
}

// Pagar on the 30 new lines of the account of `lineas` saved lines, with its counters.
void guardarEnCuentaDe(benchmark::State& state, int lineas)
{
    const CuentaGuardada& cuenta = cuentaDe(lineas);
    aplicacion();
    conectarA(sucursalConCuenta());
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    kalvo.MsMesa = QString::number(cuenta.mesa);
    if (kalvo.MnAnchoPantalla == 0)
        ConfigurarPantalla(nullptr);
    RegistrarPantallasComanda();
    pantallas::abrirCaja.registrar([](qint32, qint16, qint16) {});
    frmComanda& pantalla = forms::get<frmComanda>();
    pantalla.NumCuenta(1);
    pantalla.IDComanda(cuenta.folio);
    pantalla.Control(1);
    pantalla.DatosEmpleado();

    prepararCorrida(pantalla);
    int total = 0;
    for (const auto& [clase, cuantas] : sentenciasPorClase([&pantalla] { pantalla.Pagar(); })) {
        state.counters[clase] = cuantas;
        total += cuantas;
    }
    state.counters["sentencias"] = total;
    state.counters["lineas_segunda_vez"] =
        sentenciasPorClase([&pantalla] { pantalla.Pagar(); })["INSERT_ProductosXCuenta"];
    for (auto _ : state) {
        state.PauseTiming();
        prepararCorrida(pantalla);
        state.ResumeTiming();
        pantalla.Pagar();
    }
    forms::unload<frmComanda>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pantallas::abrirCaja.registrar({});
    conectarA(demoBranchFile());
}

void Guardado_30LineasNuevasEnCuentaDe60(benchmark::State& state)
{
    guardarEnCuentaDe(state, 60);
}
BENCHMARK(Guardado_30LineasNuevasEnCuentaDe60)->Unit(benchmark::kMillisecond);

void Guardado_30LineasNuevasEnCuentaDe(benchmark::State& state)
{
    guardarEnCuentaDe(state, static_cast<int>(state.range(0)));
}
BENCHMARK(Guardado_30LineasNuevasEnCuentaDe)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
