// Two terminals of one branch on the demo database: the station, through its
// screens, and another terminal on its own connection, whose step is forced
// between two of the station's statements. Each case says what the station
// shows and what the other terminal then sees.

#include "tests/core/OtraTerminal.h"
#include "tests/tables/MesasDePrueba.h"

#include "core/frmTecladoNumerico.h"
#include "core/AperturaComanda.h"
#include "tables/Comandas.h"
#include "tables/FrmMesasEnCero.h"
#include "tables/FrmTransferirMesa.h"
#include "tables/FrmTransferirMesero.h"
#include "tables/frmTransferir.h"
#include "tables/frmMesaNueva.h"
#include "tables/frmUnirMesas.h"

#include <functional>
#include <memory>

namespace {

// The other terminal's steps.
const QString kMariaTomaLa5 = "UPDATE Comanda SET EnUsoPor=3 WHERE ID_Comanda=1001 AND Control=1 AND Abierta=1 AND "
                              "Fecha_Cierre IS NULL AND EnUsoPor IN (0,3)";
// Runs a table of race cases between two terminals on one branch: the station drives its screens,
// and a second terminal on its own database connection runs one step, either up front or just
// before a chosen statement of the station. Each case checks the station's messages, whether the
// order screen opened for order 1001, whether the other step was accepted, and what the other
// terminal reads afterwards. SetUp connects the station and then builds the other terminal. Each
// case rebuilds the branch and the other terminal, runs optional setup SQL, arms the step, runs
// the station action, and rolls back any transaction the other terminal still holds before
// comparing.
const QString kLuisDejaLa12 = "UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1003 AND Control=2 AND EnUsoPor=4";
// Closes order 1001 with a close date, filtered only on ID and Control, so it applies whoever
// holds the order.
const QString kCobraLa5 = "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1001 AND Control=1";
// Unlike kCobraLa5 this sets Abierta=0 and zero guests but does not touch Fecha_Cierre; the
// station is still expected to report the table as closed.
const QString kCierraEnCeroLa5 = "UPDATE Comanda SET Abierta=0,CantHuespedes=0 WHERE ID_Comanda=1001 AND Control=1";
const QString kCierraLa14 = "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1005 AND Control=1";
const QString kLineaEnLa13 = "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                             "ID_Producto) VALUES (900, 1004, 1, 1, 3)";

// Counts audit rows for a move of 1001 by text prefix; "0" means the station recorded no move.
const QString kAuditoriaDe1001 = "SELECT COUNT(*) FROM Bitacora WHERE Texto LIKE 'Comanda 1001 transferida%'";

// Frees order 1003 whatever its holder; the join cases run it first so table 12 can be joined.
const QString kLibraLa12 = "UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1003";

// The live lines of an order.
QString lineasDe(int folio)
{
    // Lines with a cancellation type set are not counted, so a join that moved or cancelled every
    // line of the source gives 0.
    return QString("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=%1 AND ID_Tipo_Anulacion IS NULL").arg(folio);
}

} // namespace

// Fixture that gives each test the station's connection plus an OtraTerminal, and helpers that
// drive one station screen each as a fixed employee.
class Terminales : public MesasDePrueba {
protected:
    void SetUp() override
    {
        MesasDePrueba::SetUp();
        // A busy database answers at once: the cases force the order, not the time.
        Settings::write("ESPERA_BD", "0");
        // The other terminal is only built once the station's connection succeeded; a failed
        // assertion stops SetUp here.
        ASSERT_TRUE(ConectarBaseDatos());
        otra_ = std::make_unique<OtraTerminal>();
    }

    void TearDown() override
    {
        // The other terminal is released first, so its connection ends before the base teardown
        // runs.
        otra_.reset();
        MesasDePrueba::TearDown();
    }

    // "Ver mesa" of `empleado` on that table.
    void verMesa(qint16 empleado, const QString& mesa)
    {
        frmMesasAbiertas& pantalla = mesasDe(empleado);
        elegir(pantalla, mesa);
        // Clicks the first of the cmdVer buttons, with the row chosen by elegir.
        pantalla.cmdVer[0]->click();
    }

    // Ana joins these tables into the first, from the join screen.
    static void unir(const QStringList& mesas)
    {
        // Employee 1 must be current before the join screen reads which tables it may join.
        kalvo.MnIDEmpleado = 1;
        frmUnirMesas& pantalla = forms::get<frmUnirMesas>();
        pantalla.mostrar();
        pantalla.sprMesas->clearSelection();
        for (const QString& mesa : mesas)
            pantalla.sprMesas->addSelection(GridBlock::rows(pantalla.sprMesas->searchCol(3, mesa), pantalla.sprMesas->searchCol(3, mesa)));
        pantalla.cmdAceptar->click();
        // The join goes through FrmTransferirMesa, whose Aceptar confirms it.
        forms::get<FrmTransferirMesa>().cmdAceptar->click();
    }

    // Juan opens dining-room table 700 for two guests; a refused dialog is then cancelled.
    static void abrirLa700()
    {
        kalvo.MnIDEmpleado = 2;
        // Unloading first gives a fresh dialog for every case.
        forms::unload<frmMesaNueva>();
        frmMesaNueva& dialogo = forms::get<frmMesaNueva>();
        // The keypad handler is queued inside the first handler, before Aceptar, because Aceptar
        // opens the guest keypad modally; digit 2 then Aceptar gives two guests. If the dialog is
        // still up after that, the open was refused and Cancelar closes it so exec returns.
        answerNextModal([&dialogo](QWidget*) {
            dialogo.txtMesa->setText("700");
            answerNextModal([](QWidget* teclado) {
                auto* huespedes = qobject_cast<frmTecladoNumerico*>(teclado);
                huespedes->cmdDigito[2]->click();
                huespedes->cmdAceptar->click();
            });
            dialogo.cmdAceptar->click();
            if (dialogo.isVisible())
                dialogo.cmdCancelar->click();
        });
        dialogo.exec();
    }

    // Ana's "Transferir" on table 5: the chooser's `boton`, then `pasos` on the dialog it opens.
    static void transferirLa5(QPushButton* frmTransferir::*boton, const std::function<void(QWidget*)>& pasos)
    {
        frmMesasAbiertas& pantalla = mesasDe(1);
        elegir(pantalla, "5");
        // Two handlers are queued in order: the first answers the chooser by clicking the member
        // button `boton`, the second runs `pasos` on the dialog that button opens.
        answerNextModal([boton](QWidget* modal) { (qobject_cast<frmTransferir*>(modal)->*boton)->click(); });
        answerNextModal(pasos);
        pantalla.cmdTransferir->click();
    }

    // Ana moves table 5 to table 44.
    static void moverLa5()
    {
        transferirLa5(&frmTransferir::CmdMesa, [](QWidget* modal) {
            auto* dialogo = qobject_cast<FrmTransferirMesa*>(modal);
            // Keys 4 then 4 type table 44.
            for (const int digito : {4, 4})
                dialogo->cmdDigito[digito]->click();
            dialogo->cmdAceptar->click();
        });
    }

    // Ana gives table 5 to Luis.
    static void darLa5ALuis()
    {
        transferirLa5(&frmTransferir::CmdMesero, [](QWidget* modal) {
            auto* dialogo = qobject_cast<FrmTransferirMesero*>(modal);
            // Picks the row whose column 1 holds "4", the employee the cases then expect as holder
            // of order 1003.
            dialogo->sprEmpleados->setActiveCell(2, dialogo->sprEmpleados->searchCol(1, "4"));
            dialogo->cmdAceptar->click();
        });
    }

    // Ana closes table 13 at zero.
    static void cerrarEnCeroLa13()
    {
        kalvo.MnIDEmpleado = 1;
        FrmMesasEnCero& pantalla = forms::get<FrmMesasEnCero>();
        pantalla.mostrar();
        // Selects the row whose column 2 holds "13" before pressing Cerrar.
        pantalla.sprMesas->setActiveCell(1, pantalla.sprMesas->searchCol(2, "13"));
        pantalla.CmdCerrar->click();
    }

    // The other terminal opens dining-room table 700 as María.
    void otraAbreLa700() { otra_->conexion.callProcedure("Abrir_Mesa", parametros700_); }

    // Recreated for every case, so each case starts with a fresh connection.
    std::unique_ptr<OtraTerminal> otra_;
    // Input parameters for Abrir_Mesa: table 700, control 2, employee 3, type "N", 4 guests;
    // @nFolio is an output with no input value.
    QList<db::Parameter> parametros700_{
        {"@nNumMesa", db::ParamType::BigInt, db::ParamDirection::Input, 0, 700LL},
        {"@nControl", db::ParamType::BigInt, db::ParamDirection::Input, 0, 2LL},
        {"@nIDEmpleado", db::ParamType::BigInt, db::ParamDirection::Input, 0, 3LL},
        {"@sTipo", db::ParamType::Char, db::ParamDirection::Input, 1, QString("N")},
        {"@nHuespedes", db::ParamType::Integer, db::ParamDirection::Input, 0, 4},
        {"@nFolio", db::ParamType::BigInt, db::ParamDirection::Output, 0, {}},
    };
};

TEST_F(Terminales, TwoTerminalsNeverBothHoldAnOrderNorOpenOneTableTwice)
{
    const struct {
        const char* caso;
        QString preparar;   // run by the station first
        const char* antes;  // the station's statement before which the other terminal acts; "" before anything
        std::function<bool()> otraHace;  // false when the database refused its step
        // Expected return of otraHace, that is whether the database accepted the other terminal's
        // step.
        bool otraPasa;
        // The station's action, run through its screens while the step is armed.
        std::function<void()> estacion;
        QStringList mensajes;  // shown at the station
        bool abreLaComanda;    // the station's order screen shows the order
        // Run by the other terminal after the station's action, in this order.
        QStringList consultas;
        QStringList otraVe;    // the rows of those queries, read afterwards by the other terminal
    } casos[] = {
        {"take vs take, the other first", {}, "BEGIN", [this] { return otra_->ejecutar(kMariaTomaLa5); }, true,
         [this] { verMesa(2, "5"); }, {"Mesa en uso por María Ruiz Peña"}, false,
         {"SELECT EnUsoPor FROM Comanda WHERE ID_Comanda=1001"}, {"3"}},
        {"take vs take, the station first", {}, "EnUsoPor IN", [this] { return otra_->ejecutar(kMariaTomaLa5); },
         false, [this] { verMesa(2, "5"); }, {}, true,
         {"SELECT EnUsoPor FROM Comanda WHERE ID_Comanda=1001"}, {"2"}},
        {"take vs release: refused, then the holder leaves before the holder is read", {}, "Comanda.Abierta",
         [this] { return otra_->ejecutar(kLuisDejaLa12); }, false,
         [this] { verMesa(1, "12"); }, {"Mesa en uso por Luis Gómez Ortiz"}, false,
         {"SELECT EnUsoPor FROM Comanda WHERE ID_Comanda=1003"}, {"4"}},
        {"take of an order paid or joined after the closed check", {}, "BEGIN",
         [this] { return otra_->ejecutar(kCobraLa5); }, true, [this] { verMesa(2, "5"); },
         {"La Mesa ya fue cerrada!"}, false, {"SELECT EnUsoPor, Abierta FROM Comanda WHERE ID_Comanda=1001"},
         {"0\tfalse"}},
        {"take of an order closed at zero meanwhile", {}, "BEGIN",
         [this] { return otra_->ejecutar(kCierraEnCeroLa5); }, true,
         [this] { verMesa(2, "5"); }, {"La Mesa ya fue cerrada!"}, false,
         {"SELECT EnUsoPor, Abierta FROM Comanda WHERE ID_Comanda=1001"}, {"0\tfalse"}},
        {"take while the other holds the database's write lock", {}, "",
         [this] {
             // An open transaction with a write keeps the database's write lock on the other
             // connection; with ESPERA_BD at 0 the station gets the timeout message at once. The
             // loop rolls this transaction back after the station acts.
             otra_->conexion.beginTrans();
             return otra_->ejecutar("UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=2");
         },
         true, [this] { verMesa(2, "5"); },
         {"-2147217871 BDME Se agotó el tiempo de espera: otra terminal tiene ocupada la base de datos"}, false,
         {"SELECT EnUsoPor FROM Comanda WHERE ID_Comanda=1001"}, {"0"}},
        {"release of another's lock", {}, "", [] { return true; }, true,
         [] {
             // Employee 2 tries to free order 1003, held by 4; the expected "4" shows the lock is
             // kept.
             kalvo.MnIDEmpleado = 2;
             LiberarComanda({1003, 2});
         },
         {}, false, {"SELECT EnUsoPor FROM Comanda WHERE ID_Comanda=1003"}, {"4"}},
        {"join vs join: the target joined elsewhere from a list read earlier", kLibraLa12, "BEGIN",
         [this] {
             // Closes 1003 and moves its lines into 1001 on the other connection, as a join done
             // at that terminal would leave it.
             return otra_->ejecutar("UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1003")
                    && otra_->ejecutar("UPDATE ProductosXCuenta SET ID_Comanda=1001, Control=1 WHERE ID_Comanda=1003");
         },
         true, [] { unir({"12", "14"}); }, {"La Mesa ya fue cerrada!"}, false,
         {"SELECT ID_Comanda, Abierta FROM Comanda WHERE ID_Comanda IN (1003,1005) ORDER BY 1", lineasDe(1003)},
         {"1003\tfalse", "1005\ttrue", "0"}},
        {"join vs join: the other's join waits for the station's", kLibraLa12, "ProductosXCuenta",
         [this] { return otra_->ejecutar(kCierraLa14); }, false, [] { unir({"12", "14"}); },
         {}, false,
         {"SELECT ID_Comanda, Abierta, Fecha_Cierre IS NULL FROM Comanda WHERE ID_Comanda IN (1003,1005) ORDER BY 1",
          lineasDe(1003)},
         {"1003\ttrue\t1", "1005\tfalse\t0", "3"}},
        {"join from a source paid meanwhile", {}, "BEGIN", [this] { return otra_->ejecutar(kCobraLa5); },
         true, [] { unir({"13", "5"}); }, {"La Mesa ya fue cerrada!"}, false,
         {"SELECT Num_Mesa, Abierta FROM Comanda WHERE ID_Comanda=1004", lineasDe(1004)}, {"13\ttrue", "0"}},
        {"two terminals open one table: the other while the guests are asked", {}, "BEGIN",
         [this] {
             // Runs before the station's first statement, so the call is expected to succeed and
             // no error is caught.
             otraAbreLa700();
             return true;
         },
         true, [] { abrirLa700(); }, {"La mesa 700 está abierta por María Ruiz Peña"}, false,
         {"SELECT ID_Empleado FROM Comanda WHERE Num_Mesa=700 AND Abierta=1"}, {"3"}},
        {"two terminals open one table: the other while the station opens it", {}, "INSERT INTO Comanda",
         [this] {
             // Here the step runs just before the station's insert, and a database error from
             // Abrir_Mesa counts as a refused step.
             try {
                 otraAbreLa700();
                 return true;
             } catch (const db::DbError&) {
                 return false;
             }
         },
         false, [] { abrirLa700(); }, {}, false,
         {"SELECT ID_Empleado FROM Comanda WHERE Num_Mesa=700 AND Abierta=1"}, {"2"}},
        {"move of an order another terminal took meanwhile", {}, "BEGIN",
         [this] { return otra_->ejecutar(kMariaTomaLa5); }, true, [] { moverLa5(); },
         {"Mesa en uso por María Ruiz Peña"}, false,
         {"SELECT Num_Mesa, EnUsoPor FROM Comanda WHERE ID_Comanda=1001", kAuditoriaDe1001}, {"5\t3", "0"}},
        {"move of an order closed meanwhile", {}, "BEGIN", [this] { return otra_->ejecutar(kCobraLa5); },
         true, [] { moverLa5(); }, {"La Mesa ya fue cerrada!"}, false,
         {"SELECT Num_Mesa, Abierta FROM Comanda WHERE ID_Comanda=1001", kAuditoriaDe1001}, {"5\tfalse", "0"}},
        {"move vs take: the take waits for the move", {}, "INSERT INTO Bitacora",
         [this] { return otra_->ejecutar(kMariaTomaLa5); }, false, [] { moverLa5(); }, {}, false,
         {"SELECT Num_Mesa, EnUsoPor FROM Comanda WHERE ID_Comanda=1001", kAuditoriaDe1001}, {"44\t0", "1"}},
        {"waiter transfer of an order another terminal took meanwhile", {}, "BEGIN",
         [this] { return otra_->ejecutar(kMariaTomaLa5); }, true, [] { darLa5ALuis(); },
         {"Mesa en uso por María Ruiz Peña"}, false,
         {"SELECT ID_Empleado, EnUsoPor FROM Comanda WHERE ID_Comanda=1001", kAuditoriaDe1001}, {"2\t3", "0"}},
        {"waiter transfer of an order closed meanwhile", {}, "BEGIN",
         [this] { return otra_->ejecutar(kCobraLa5); }, true, [] { darLa5ALuis(); }, {"La Mesa ya fue cerrada!"},
         false, {"SELECT ID_Empleado, Abierta FROM Comanda WHERE ID_Comanda=1001", kAuditoriaDe1001},
         {"2\tfalse", "0"}},
        {"close at zero vs a new line saved after the list was read", {}, "Abierta=0",
         [this] { return otra_->ejecutar(kLineaEnLa13); }, true, [] { cerrarEnCeroLa13(); },
         {}, false, {"SELECT Abierta FROM Comanda WHERE ID_Comanda=1004", lineasDe(1004)}, {"true", "1"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The other terminal is dropped before the branch is rebuilt and created again after, so
        // its connection sees the new branch.
        otra_.reset();
        nuevaSucursal();
        otra_ = std::make_unique<OtraTerminal>();
        // Setup SQL runs on the station before the step is armed, so it cannot trigger the hook.
        if (!caso.preparar.isEmpty())
            ejecutar(caso.preparar);
        // Cleared so abreLaComanda reflects only this case's requests.
        comanda_.pedidos.clear();
        bool otraPaso = false;
        // A non-empty `antes` arms the step to run just before the station's statement matching
        // it; an empty one runs the step now.
        if (*caso.antes)
            otra_->entre(caso.antes, [&] { otraPaso = caso.otraHace(); });
        else
            otraPaso = caso.otraHace();
        const QStringList mensajes = mensajesDurante([&] { caso.estacion(); }, false);
        // sqlite3_get_autocommit returns zero while that connection has a transaction open, as the
        // write-lock case leaves one; rolling back frees the lock before the other terminal's
        // reads and the next case.
        if (!sqlite3_get_autocommit(otra_->conexion.handle()))
            otra_->conexion.rollbackTrans();
        // Fails if an armed step was never reached by the station's statements.
        EXPECT_TRUE(otra_->pasoDado()) << "the other terminal's step ran";
        EXPECT_EQ(otraPaso, caso.otraPasa);
        EXPECT_EQ(mensajes, caso.mensajes);
        // Counts as opening the order only when the requests include both "mostrar" and "IDComanda
        // 1001".
        EXPECT_EQ(comanda_.pedidos.contains("mostrar") && comanda_.pedidos.contains("IDComanda 1001"),
                  caso.abreLaComanda);
        QStringList ve;
        // Rows from all queries are joined into one list in query order, with columns separated by
        // tabs, as in otraVe.
        for (const QString& consulta : caso.consultas)
            ve += otra_->filas(consulta);
        EXPECT_EQ(ve, caso.otraVe);
        EXPECT_FALSE(transaccionAbierta()) << "the station left no transaction open";
        // These forms are unloaded so the next case opens them fresh.
        forms::unload<frmUnirMesas>();
        forms::unload<FrmMesasEnCero>();
        forms::unload<FrmTransferirMesa>();
        forms::unload<FrmTransferirMesero>();
        forms::unload<frmTransferir>();
    }
}
