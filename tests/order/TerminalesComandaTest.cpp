// The order screen beside another terminal of the branch, on one database
// file: the other terminal's step is forced between two of the station's
// statements (or while the station holds the database's write lock), and
// each case says what the station shows, what stays on its screen and what
// the other terminal then reads. Juan (2) works table 13 (folio 1004, free,
// no lines) and table 5 (1001); Ana (1) works table 2 (folio 996), whose
// arrachera 99604 was sent. María (3) is the other terminal's waiter.

#include "ClientesDePrueba.h"
#include "GuardadoDePrueba.h"
#include "PerderElFoco.h"
#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/OtraTerminal.h"

#include "core/Variante.h"
#include "core/frmTecladoNumerico.h"
#include "order/FrmAnulaciones.h"
#include "platform/Settings.h"
#include "Spool.h"

#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

// The other terminal's steps.
const QString kUneLa13 = "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1004 AND Control=1";
const QString kCierraEnCeroLa13 = "UPDATE Comanda SET Abierta=0,CantHuespedes=0 WHERE ID_Comanda=1004 AND Control=1";
const QString kMariaTomaLa13 = "UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=1004 AND EnUsoPor=0";
// A join reaches an order only while it is open and free or the joiner's.
const QString kMariaUneLa5 = "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1001 AND Control=1 "
                             "AND Abierta=1 AND Fecha_Cierre IS NULL AND EnUsoPor IN (0,3)";
const QString kMariaCancelaLaArrachera = "UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=4, Empleado_Anulacion=3 "
                                         "WHERE ID_ProductosXCuenta=99604 AND ID_Tipo_Anulacion IS NULL";
const QString kVendeLaUltimaCorona = "UPDATE Producto SET Existencia=0 WHERE ID_Producto=41";

const QString kBaseOcupada =
    "-2147217871 BDME Se agotó el tiempo de espera: otra terminal tiene ocupada la base de datos";

const QString kCambioEnOtra = "Otra terminal cambió uno o más de los productos elegidos: no se cancelaron. La cuenta "
                              "se muestra como está ahora.";

const QString kLineasDe1004 = "SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004";
const QString kCocina = "SELECT COUNT(*) FROM Cola_Cocina";
const QString kArrachera = "SELECT ID_Comanda, Num_Cuenta, ID_Tipo_Anulacion, Empleado_Anulacion FROM ProductosXCuenta "
                           "WHERE ID_ProductosXCuenta=99604";
const QString kAuditoriaYAvisos = "SELECT (SELECT COUNT(*) FROM Bitacora WHERE Texto LIKE 'ID_ProdXCta 99604%'), "
                                  "(SELECT COUNT(*) FROM Cola_Cocina WHERE Clase='C'), "
                                  "(SELECT Existencia FROM Producto WHERE ID_Producto=1)";

} // namespace

class TerminalesComanda : public GuardadoDePrueba {
protected:
    void SetUp() override
    {
        GuardadoDePrueba::SetUp();
        // A busy database answers at once: the cases force the order, not the time.
        Settings::write("ESPERA_BD", "0");
        ASSERT_TRUE(ConectarBaseDatos());
        kalvo.MnAnchoTicket = 32;
        kalvo.MsUsuario = "ADMIN";
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        mesas_.cargaAlMostrarse = true;
        pantallas::funciones.registrar([this] { mesas_.pedidos << "funciones"; });
    }

    void TearDown() override
    {
        otra_.reset();
        forms::unload<FrmAnulaciones>();
        GuardadoDePrueba::TearDown();
    }

    // Juan's order on the screen (table `mesa`), with a new Corona unless `corona` is false.
    static frmComanda& deJuan(qint32 folio, const QString& mesa, std::initializer_list<int> encendidas,
                              bool corona = true)
    {
        funciones(encendidas);
        kalvo.MnIDEmpleado = 2;
        kalvo.MsMesa = mesa;
        frmComanda& pantalla = cuenta(folio, 1);
        if (corona)
            agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
        return pantalla;
    }

    // Table 13, free as a new table is, with a new Corona.
    static frmComanda& coronaEnLa13(std::initializer_list<int> encendidas = {})
    {
        return deJuan(1004, "13", encendidas);
    }

    // Table 5, held by Juan as the open tables leave it; leaving the screen saves (function 21).
    static frmComanda& la5(bool corona = true)
    {
        ejecutar("UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1001");
        return deJuan(1001, "5", {21}, corona);
    }

    // Ana's table 2 on the screen with its arrachera chosen; the stock of arrachera counted at 8.
    static frmComanda& arracheraEnLa2()
    {
        funciones({8});
        kalvo.MnIDEmpleado = 1;
        kalvo.MsMesa = "2";
        ejecutar("UPDATE Producto SET Existencia=8 WHERE ID_Producto=1");
        frmComanda& pantalla = cuenta(996, 1);
        pantalla.lineas().limpiarSeleccion();
        const int r = renglonSiHay(pantalla, "Arrachera");
        pantalla.lineas().seleccionar(r, r, true);
        return pantalla;
    }

    // "Cancelar", for the reason "Demora".
    static void cancelarPorDemora(frmComanda& pantalla) { cancelar(pantalla, "Demora"); }

    // The rows of the new lines on the screen: their texts, "|E" after one sent.
    static QStringList nuevas(const frmComanda& pantalla)
    {
        QStringList textos;
        for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r)
            if (pantalla.fpsComanda->text(lineas::kFolio, r).toInt() == 0)
                textos << pantalla.fpsComanda->text(lineas::kTexto, r).trimmed()
                              + (pantalla.fpsComanda->text(lineas::kEstado, r) == lineas::kEnviado ? "|E" : "");
        return textos;
    }

    std::unique_ptr<OtraTerminal> otra_;
    MesasAbiertasDePrueba mesas_;
    ClientesDePrueba clientes_;
};

TEST_F(TerminalesComanda, NothingIsWrittenIntoAnOrderThatIsNoLongerThisScreensAndALineIsCancelledOnce)
{
    const auto hace = [this](const QString& sql) {
        return [this, sql] { return otra_->ejecutar(sql) && otra_->conexion.rowsChanged() > 0; };
    };
    const auto pagar = [](frmComanda& pantalla) { pantalla.Pagar(); };
    const auto preparar = [](frmComanda& pantalla) {
        pantalla.lineas().limpiarSeleccion();
        pantalla.lineas().seleccionar(1, 1, true);
        pantalla.cmdPreparar->click();
    };
    const struct {
        const char* caso;
        std::function<frmComanda&()> preparar;
        const char* antes;  // the station's statement before which the other terminal acts
        std::function<bool()> otraHace;  // false when the database refused its step or it changed nothing
        bool otraPasa;
        std::function<void(frmComanda&)> estacion;
        QStringList mensajes;  // shown at the station
        QStringList enPantalla;  // the new lines left on the station's screen
        qsizetype tickets;       // cancellation tickets printed at the station
        QStringList consultas;
        QStringList otraVe;  // the rows of those queries, read afterwards by the other terminal
    } casos[] = {
        {"save vs join: the target closed first", []() -> frmComanda& { return coronaEnLa13(); }, "BEGIN",
         hace(kUneLa13), true, pagar, {"La Mesa ya fue cerrada!"}, {"Corona"}, 0,
         {kLineasDe1004, kCocina}, {"0", "0"}},
        {"save vs close at zero", []() -> frmComanda& { return coronaEnLa13(); }, "BEGIN",
         hace(kCierraEnCeroLa13), true, pagar, {"La Mesa ya fue cerrada!"}, {"Corona"}, 0,
         {kLineasDe1004, kCocina}, {"0", "0"}},
        {"save vs another terminal taking the order", []() -> frmComanda& { return coronaEnLa13(); },
         "BEGIN", hace(kMariaTomaLa13), true, pagar, {"Mesa en uso por María Ruiz Peña"}, {"Corona"},
         0, {kLineasDe1004, kCocina}, {"0", "0"}},
        {"save vs join: the join waits for the save", []() -> frmComanda& { return coronaEnLa13(); },
         "INSERT INTO ProductosXCuenta", hace(kUneLa13), false, pagar, {}, {}, 0,
         {kLineasDe1004, "SELECT Abierta FROM Comanda WHERE ID_Comanda=1004", kCocina}, {"1", "true", "1"}},
        {"Lista mesas vs a join while its lines are saved", []() -> frmComanda& { return la5(); },
         "INSERT INTO ProductosXCuenta", hace(kMariaUneLa5), false,
         [](frmComanda& pantalla) { pantalla.cmdListaMesas->click(); }, {}, {}, 0,
         {"SELECT Abierta, EnUsoPor FROM Comanda WHERE ID_Comanda=1001",
          "SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1001 AND ID_Producto=41"},
         {"true\t0", "1"}},
        {"Lista mesas vs a join between the save and the release", []() -> frmComanda& { return la5(); },
         "EnUsoPor=0", hace(kMariaUneLa5), false, [](frmComanda& pantalla) { pantalla.cmdListaMesas->click(); }, {},
         {}, 0,
         {"SELECT Abierta, EnUsoPor FROM Comanda WHERE ID_Comanda=1001",
          "SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1001 AND ID_Producto=41"},
         {"true\t0", "1"}},
        {"Lista mesas with nothing new, the order paid meanwhile: it leaves",
         []() -> frmComanda& { return la5(false); },
         "BEGIN", hace("UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1001"), true,
         [](frmComanda& pantalla) {
             pantalla.cmdListaMesas->click();
             EXPECT_FALSE(pantalla.isVisible());
         },
         {}, {}, 0, {"SELECT Abierta, EnUsoPor FROM Comanda WHERE ID_Comanda=1001"}, {"false\t0"}},
        {"cancel vs cancel: the other first", []() -> frmComanda& { return arracheraEnLa2(); }, "BEGIN",
         hace(kMariaCancelaLaArrachera), true, cancelarPorDemora, {kCambioEnOtra}, {}, 0,
         {kArrachera, kAuditoriaYAvisos}, {"996\t1\t4\t3", "0\t0\t8"}},
        {"cancel vs cancel: the other after the station", []() -> frmComanda& { return arracheraEnLa2(); },
         "ID_ProdXCta", hace(kMariaCancelaLaArrachera), false, cancelarPorDemora, {}, {}, 1,
         {kArrachera, kAuditoriaYAvisos}, {"996\t1\t3\t1", "1\t1\t9"}},
        {"cancel vs split moving the line", []() -> frmComanda& { return arracheraEnLa2(); }, "BEGIN",
         [this] {
             return otra_->ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (996, 1, 2)")
                    && otra_->ejecutar("UPDATE ProductosXCuenta SET Num_Cuenta=2 WHERE ID_ProductosXCuenta=99604");
         },
         true, cancelarPorDemora, {kCambioEnOtra}, {}, 0, {kArrachera, kAuditoriaYAvisos}, {"996\t2\t\t", "0\t0\t8"}},
        {"cancel vs join", []() -> frmComanda& { return arracheraEnLa2(); }, "BEGIN",
         [this] {
             return otra_->ejecutar("UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=996")
                    && otra_->ejecutar("UPDATE ProductosXCuenta SET ID_Comanda=1001 WHERE ID_Comanda=996");
         },
         true, cancelarPorDemora, {"La Mesa ya fue cerrada!"}, {}, 0, {kArrachera, kAuditoriaYAvisos},
         {"1001\t1\t\t", "0\t0\t8"}},
        {"Preparar vs the last unit sold before it looks", []() -> frmComanda& { return coronaEnLa13({4}); },
         "Existencia", hace(kVendeLaUltimaCorona), true, preparar, {"Producto agotado!"}, {"Corona"}, 0,
         {kCocina}, {"0"}},
        {"Preparar vs the last unit sold after it looked: the kitchen's line is saved",
         []() -> frmComanda& { return coronaEnLa13({4}); }, "BEGIN", hace(kVendeLaUltimaCorona), true,
         [&](frmComanda& pantalla) {
             preparar(pantalla);
             pagar(pantalla);
         },
         {"No hay Corona en existencias; ya se envió a cocina y queda en la cuenta"}, {}, 0,
         {kLineasDe1004, "SELECT Existencia FROM Producto WHERE ID_Producto=41", kCocina}, {"1", "0", "1"}},
        {"guest count vs another terminal taking the order", []() -> frmComanda& { return arracheraEnLa2(); },
         "BEGIN", hace("UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=996"), true,
         [](frmComanda& pantalla) {
             answerNextModal([](QWidget* modal) {
                 auto* teclado = qobject_cast<frmTecladoNumerico*>(modal);
                 teclado->cmdDigito[5]->click();
                 teclado->cmdAceptar->click();
             });
             QTest::mouseClick(pantalla.lblHuespedes, Qt::LeftButton);
         },
         {"Mesa en uso por María Ruiz Peña"}, {}, 0, {"SELECT CantHuespedes FROM Comanda WHERE ID_Comanda=996"},
         {"3"}},
        {"Preparar vs a join", []() -> frmComanda& { return coronaEnLa13({4}); }, "BEGIN", hace(kUneLa13),
         true, preparar, {"La Mesa ya fue cerrada!"}, {"Corona"}, 0, {kCocina}, {"0"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        otra_.reset();
        descargar();
        nuevaSucursal();
        ejecutar("UPDATE Producto SET Existencia=1 WHERE ID_Producto=41");
        otra_ = std::make_unique<OtraTerminal>();
        frmComanda& pantalla = caso.preparar();
        const qsizetype impresos = trabajosImpresos().size();
        bool otraPaso = false;
        otra_->entre(caso.antes, [&] { otraPaso = caso.otraHace(); });
        const QStringList mensajes = mensajesDurante([&] { caso.estacion(pantalla); }, false);
        if (!sqlite3_get_autocommit(otra_->conexion.handle()))
            otra_->conexion.rollbackTrans();
        EXPECT_TRUE(otra_->pasoDado()) << "the other terminal's step ran";
        EXPECT_EQ(otraPaso, caso.otraPasa);
        EXPECT_EQ(comoTexto(mensajes), comoTexto(caso.mensajes));
        EXPECT_EQ(comoTexto(nuevas(pantalla)), comoTexto(caso.enPantalla));
        EXPECT_EQ(trabajosImpresos().size() - impresos, caso.tickets);
        QStringList ve;
        for (const QString& consulta : caso.consultas)
            ve += otra_->filas(consulta);
        EXPECT_EQ(comoTexto(ve), comoTexto(caso.otraVe));
        EXPECT_TRUE(sqlite3_get_autocommit(
            dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).handle()))
            << "the station left no transaction open";
    }
}

TEST_F(TerminalesComanda, ACancellationThatMetAnotherTerminalShowsTheAccountAsItIsNow)
{
    otra_ = std::make_unique<OtraTerminal>();
    frmComanda& pantalla = arracheraEnLa2();
    otra_->entre("BEGIN", [this] { otra_->ejecutar(kMariaCancelaLaArrachera); });
    EXPECT_EQ(comoTexto(mensajesDurante([&] { cancelarPorDemora(pantalla); }, false)), comoTexto({kCambioEnOtra}));
    EXPECT_EQ(renglonSiHay(pantalla, "Arrachera"), 0) << "read again: the line is cancelled";
    const double total = escalar("SELECT Total FROM Cuenta WHERE ID_Comanda=996 AND Num_Cuenta=1").toDouble();
    EXPECT_NEAR(pantalla.lineas().suma().toDouble(), total, 0.005);

    // With a line not saved yet the grid is not read again: only the line that changed leaves it.
    ejecutar("UPDATE ProductosXCuenta SET ID_Tipo_Anulacion=NULL WHERE ID_ProductosXCuenta=99604");
    pantalla.MostrarProductosComandaActual();
    agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
    pantalla.lineas().limpiarSeleccion();
    const int r = renglonSiHay(pantalla, "Arrachera");
    pantalla.lineas().seleccionar(r, r, true);
    otra_->entre("BEGIN", [this] { otra_->ejecutar(kMariaCancelaLaArrachera); });
    EXPECT_EQ(comoTexto(mensajesDurante([&] { cancelarPorDemora(pantalla); }, false)), comoTexto({kCambioEnOtra}));
    EXPECT_EQ(renglonSiHay(pantalla, "Arrachera"), 0);
    EXPECT_EQ(comoTexto(nuevas(pantalla)), "Corona");
}

TEST_F(TerminalesComanda, ListaMesasSavesBeforeItFreesTheOrderSoTheListReadsTheSavedTotal)
{
    frmComanda& pantalla = la5();
    QStringList vistos;  // the lock and the total when the list is filled again
    mesas_.alLlenar = [&vistos] {
        vistos << TextoDeValor(ObtenerCampo("EnUsoPor", "Comanda", "ID_Comanda=1001"))
               << TextoDeValor(ObtenerCampo("Total", "Cuenta", "ID_Comanda=1001"));
    };
    otra_ = std::make_unique<OtraTerminal>();
    QString enUsoAlGuardar;
    otra_->entre("INSERT INTO ProductosXCuenta",
                 [&] { enUsoAlGuardar = otra_->filas("SELECT EnUsoPor FROM Comanda WHERE ID_Comanda=1001").join(' '); });
    pantalla.cmdListaMesas->click();
    EXPECT_EQ(enUsoAlGuardar, "2") << "saved while Juan still held the order";
    EXPECT_EQ(comoTexto(vistos), comoTexto({"0", "688"}));
    EXPECT_EQ(comoTexto(mesas_.pedidos), comoTexto({"mostrar", "DatosEmpleado", "Llenar_Spread"}));
    EXPECT_FALSE(pantalla.isVisible());
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0);
}

TEST_F(TerminalesComanda, AWayOutWhoseSaveFailsKeepsTheScreenItsLinesAndTheLock)
{
    const struct {
        const char* caso;
        std::function<void(frmComanda&)> salir;
        bool sale;  // a way out leaves the screen once the save is made
    } salidas[] = {
        {"Lista mesas", [](frmComanda& p) { p.cmdListaMesas->click(); }, true},
        {"Utilerias", [](frmComanda& p) { p.cmdUtilierias->click(); }, true},
        {"Salir", [](frmComanda& p) { p.cmdSalir->click(); }, true},
        {"losing the focus to another window", [](frmComanda& p) { perderElFoco(&p); }, false},
    };
    for (const auto& salida : salidas) {
        SCOPED_TRACE(salida.caso);
        otra_.reset();
        descargar();
        nuevaSucursal();
        otra_ = std::make_unique<OtraTerminal>();
        mesas_.pedidos.clear();
        frmComanda& pantalla = la5();
        pantalla.mostrar();
        // The other terminal holds the database's write lock.
        otra_->conexion.beginTrans();
        ASSERT_TRUE(otra_->ejecutar("UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=2"));
        const QStringList mensajes = mensajesDurante([&] { salida.salir(pantalla); }, false);
        otra_->conexion.rollbackTrans();
        ASSERT_EQ(mensajes.size(), 1) << comoTexto(mensajes);
        EXPECT_TRUE(mensajes[0].startsWith("Error: ")) << mensajes[0].toStdString();
        EXPECT_TRUE(mensajes[0].endsWith("Los productos nuevos no se guardaron: siguen en pantalla."));
        EXPECT_TRUE(pantalla.isVisible());
        EXPECT_EQ(comoTexto(nuevas(pantalla)), "Corona");
        EXPECT_EQ(comoTexto(mesas_.pedidos), "");
        EXPECT_EQ(comoTexto(otra_->filas("SELECT EnUsoPor FROM Comanda WHERE ID_Comanda=1001")), "2")
            << "the lock stays with the waiter";

        // Tried again once the other terminal is done: saved, and then left.
        salida.salir(pantalla);
        EXPECT_EQ(pantalla.isVisible(), !salida.sale);
        EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0);
        EXPECT_EQ(comoTexto(otra_->filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1001 AND "
                                         "ID_Producto=41")),
                  "1");
    }
}

// The database fails the write as the waiter chooses a course, sends one
// out, gives the account a customer by card or from the records, or
// prepares a line: the other terminal holds the write lock as the write
// begins, or the order's row or the press's own statement cannot be
// written. Each is told once, under the
// busy flag (the grid stays when the message takes the focus), writes
// nothing and leaves no transaction open, and the screen keeps its course,
// its customer and its lines as they were.
TEST_F(TerminalesComanda, AWriteIntoTheOrderThatTheDatabaseFailsIsToldOnceAndChangesNothing)
{
    const struct {
        const char* caso;
        std::function<void(frmComanda&)> preparar;  // the screen and its dialogs, before the press
        QPushButton* frmComanda::*boton;
        int transaccion;            // the press's transaction that writes into the order: the save's comes first
        const char* suSentencia;    // the trigger that fails the press's own statement
        const char* enSusPalabras;  // what the press tells of a failure, or null: the database's report
    } casos[] = {
        {"Elegir Tiem.",
         [](frmComanda&) {
             answerNextModal([](QWidget* tiempos) {
                 pressButton(tiempos, "Tiempo 3");
                 pressButton(tiempos, "cmdAceptar");
             });
         },
         &frmComanda::cmdTiempo, 1, "BEFORE UPDATE OF Ultimo_Tiempo ON Cuenta", nullptr},
        {"Sale Tiem.", [](frmComanda& pantalla) { tocar(pantalla, renglon(pantalla, "Tiempo:\t2")); },
         &frmComanda::cmdSigTiempo, 2, "BEFORE INSERT ON Cola_Cocina", "Error en tiempo"},
        {"Cliente", [](frmComanda&) {}, &frmComanda::cmdAsignarCliente, 1, "BEFORE UPDATE OF CveCliente ON Cuenta",
         nullptr},
        {"Reparto", [this](frmComanda&) { clientes_.elegido = 9; }, &frmComanda::cmdDomicilio, 1,
         "BEFORE UPDATE OF CveCliente ON Cuenta", nullptr},
        {"Preparar",
         [](frmComanda& pantalla) {
             const int corona =
                 agregar(pantalla, {{.id = 41, .texto = "Corona", .precio = "50", .grupo = "3", .neto = "43.1034"}});
             pantalla.lineas().limpiarSeleccion();
             pantalla.lineas().seleccionar(corona, corona, true);
         },
         &frmComanda::cmdPreparar, 1, "BEFORE INSERT ON Cola_Cocina", nullptr},
    };
    enum class Falla { Ocupada, LaComanda, SuSentencia };
    const struct {
        const char* nombre;
        Falla falla;
        QString reporte;
    } fallas[] = {
        {"busy", Falla::Ocupada, kBaseOcupada},
        {"the order's row fails", Falla::LaComanda, "BDME-2147467259 Falla de prueba SQLSTATE 23000"},
        {"its own statement fails", Falla::SuSentencia, "BDME-2147467259 Falla de prueba SQLSTATE 23000"},
    };
    pantallas::validaCliente.registrar([] { return 9.0; });
    pantallas::clientes.registrar([this]() -> PantallaClientes& { return clientes_; });
    // The other terminal takes the write lock as the station begins its `vez`-th transaction.
    std::function<void(int)> tomarAlComenzar = [this, &tomarAlComenzar](int vez) {
        otra_->entre("BEGIN", [this, &tomarAlComenzar, vez] {
            if (vez > 1)
                return tomarAlComenzar(vez - 1);
            otra_->conexion.beginTrans();
            ASSERT_TRUE(otra_->ejecutar("UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=2"));
        });
    };
    for (const auto& falla : fallas) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(falla.nombre) + ", " + caso.caso);
            otra_.reset();
            descargar();
            nuevaSucursal();
            otra_ = std::make_unique<OtraTerminal>();
            ejecutar("UPDATE Comanda SET Tipo='O' WHERE ID_Comanda=996");
            ejecutar("UPDATE Cuenta SET Ultimo_Tiempo=2, CveCliente=4 WHERE ID_Comanda=996 AND Num_Cuenta=1");
            funciones({4, 6, 18, 20});
            kalvo.MnIDEmpleado = 1;
            kalvo.MsMesa = "2";
            clientes_.elegido = 0;
            frmComanda& pantalla = cuenta(996, 1);
            pantalla.mostrar();
            caso.preparar(pantalla);
            const QStringList antes = filasDe(pantalla);
            QStringList mensajes;
            answerNextModal([&](QWidget* caja) {
                mensajes << textoDelMensaje(caja);
                perderElFoco(&pantalla);
                pressButton(caja, "Aceptar");
            });
            if (falla.falla == Falla::Ocupada)
                tomarAlComenzar(caso.transaccion);
            else
                fallarCuando(falla.falla == Falla::LaComanda ? "BEFORE UPDATE OF EnUsoPor ON Comanda"
                                                             : caso.suSentencia);
            (pantalla.*caso.boton)->click();
            fallarCuando({});
            if (!sqlite3_get_autocommit(otra_->conexion.handle()))
                otra_->conexion.rollbackTrans();

            EXPECT_EQ(comoTexto(mensajes), comoTexto({caso.enSusPalabras ? caso.enSusPalabras : falla.reporte}));
            if (falla.falla == Falla::Ocupada) {
                EXPECT_TRUE(otra_->pasoDado()) << "the other terminal took the lock";
            }
            EXPECT_FALSE(transaccionAbierta());
            EXPECT_TRUE(pantalla.isVisible()) << "the waiter stays on the order";
            EXPECT_EQ(comoTexto(otra_->filas("SELECT Ultimo_Tiempo, CveCliente FROM Cuenta WHERE ID_Comanda=996")),
                      "2\t4");
            EXPECT_EQ(comoTexto(otra_->filas(kCocina)), "0");
            EXPECT_EQ(renglones(pantalla), comoTexto(antes));
            EXPECT_EQ(pantalla.getTiempoActual(), 2) << "new lines keep the account's course";
            EXPECT_EQ(pantalla.lblTiempo->text().trimmed(), "Tiempo: 2");
            clientes_.elegido = 0;
            clientes_.presentado = -1;
            EXPECT_EQ(mensajesAceptados(1, [&] { pantalla.cmdDomicilio->click(); }), QStringList{"Cliente no valido!"});
            EXPECT_EQ(clientes_.presentado, 4) << "the screen's customer is the account's";
        }
    }
}
