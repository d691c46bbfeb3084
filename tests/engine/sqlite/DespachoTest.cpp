// Saving order lines and queueing their kitchen tickets on the demo branch:
// Insertar_Producto and Inserta_Modificador with the rows they put into the
// connection's #Tmp_Imprimir, and Mandar_Impresion, which turns those rows
// into one kitchen job per printer. Demo printer groups: 1 hot kitchen
// (printer 2), 3 bar (printer 3), 4 kitchen and bar (printers 2 and 3).
// Demo folio 996 (table 2, terminal 1) is open; the highest line folio is 100303.

#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"
#include "tests/core/FilasDeConsulta.h"

#include <QDateTime>

#include <string>
#include <vector>

namespace {

using db::ParamDirection;
using Filas = std::vector<std::string>;
using db::ParamType;

// Each test builds a fresh demo branch database in a temporary directory, opens terminal1_ on it
// and creates that connection's dispatch table, which the stored procedures write into. Lines are
// added through insertar, which binds the procedure's fifteen parameters and returns the output
// folio. Assertions read tables back as pipe-joined text rows through filas and despacho, with
// NULL spelled out. A second terminal opens its own connection on the same file and creates its
// own #Tmp_Imprimir, and each terminal sees only its own rows. The table must exist before
// Insertar_Producto or Mandar_Impresion runs, or the call fails with kObjectNotFound.
const char* const kCrearDespacho =
    "CREATE TABLE #Tmp_Imprimir (ID Int IDENTITY (1, 1),Texto Varchar (500),ID_Impresora Int,Tipo Char(1), Tiempo Int)";

// What a line passes to Insertar_Producto; NULL where a QVariant is left null.
struct Linea {
    qlonglong producto = 22;  // Chiles en nogada: 8 in stock, hot kitchen
    QString nombre = "Chiles en nogada";
    // Two characters to fill the Char(2) parameter; the trailing space is gone in the saved
    // Tipo_Linea.
    QString tipo = "P ";
    qlonglong tiempo = 2;
    double precio = 181.0345;
    // 0 saves the line as sent and queues its kitchen rows, 1 saves it as sent with no rows, and 2
    // leaves it unsent.
    qlonglong preparado = 0;
    qlonglong grupo = 1;
    // Left null so Comentario is saved as NULL; the remaining QVariant fields work the same way.
    QVariant comentario = {};
    QVariant paquete = {};
    QVariant seccion = {};
    // Folio 996 with control 1 is the open order on terminal 1; another control or folio makes the
    // insert fail.
    qlonglong comanda = 996;
    qlonglong control = 1;
};

// Each test starts from a newly created database, so folios begin at 100304 and stock starts at
// its demo values.
class Despacho : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = environment_.path() + "/sucursal.db";
        sqlite_engine::createDemoDatabase(file_);
        terminal1_.openFile(file_, false);
        // Created after openFile because the dispatch table belongs to this connection; a second
        // terminal must create its own.
        terminal1_.execute(kCrearDespacho);
    }

    // Static so the same parameter list can drive a second terminal's connection as well as
    // terminal1_.
    static qlonglong insertar(db::Connection& conexion, const Linea& linea)
    {
        // @nNumCta is always 1 and @nPromocion is always null; @nFolio must stay last because the
        // folio is read from parametros.last().
        QList<db::Parameter> parametros{
            {"@nIDComanda", ParamType::Integer, ParamDirection::Input, 0, linea.comanda},
            {"@nControl", ParamType::Integer, ParamDirection::Input, 0, linea.control},
            {"@nIDProducto", ParamType::Integer, ParamDirection::Input, 0, linea.producto},
            {"@nNumCta", ParamType::Integer, ParamDirection::Input, 0, 1},
            {"@nComentario", ParamType::LongText, ParamDirection::Input, 2000, linea.comentario},
            {"@bPreparado", ParamType::Integer, ParamDirection::Input, 0, linea.preparado},
            {"@nIDPaquete", ParamType::Integer, ParamDirection::Input, 0, linea.paquete},
            {"@sTipo", ParamType::Char, ParamDirection::Input, 2, linea.tipo},
            {"@nIDSeccion", ParamType::Integer, ParamDirection::Input, 0, linea.seccion},
            {"@nIDGrupoImpresoras", ParamType::Integer, ParamDirection::Input, 0, linea.grupo},
            {"@sProducto", ParamType::VarChar, ParamDirection::Input, 30, linea.nombre},
            {"@nTiempo", ParamType::Integer, ParamDirection::Input, 0, linea.tiempo},
            {"@nPrecio", ParamType::Currency, ParamDirection::Input, 0, linea.precio},
            {"@nPromocion", ParamType::Integer, ParamDirection::Input, 0, {}},
            {"@nFolio", ParamType::Integer, ParamDirection::Output, 0, {}},
        };
        // The call fills in the output value inside parametros, which is why the list is a local
        // that is read after the call.
        conexion.callProcedure("Insertar_Producto", parametros);
        return parametros.last().value.toLongLong();
    }
    qlonglong insertar(const Linea& linea) { return insertar(terminal1_, linea); }

    // Returns the first column of the first row of the query.
    QVariant scalar(const QString& sql) { return terminal1_.query(sql)->field(0); }

    // The rows of a query, each as its values joined by "|".
    Filas filas(const QString& sql)
    {
        Filas textos;
        // Joins each row's columns with '|' and writes NULL for null columns, so expected rows can
        // be compared as plain strings.
        for (const QString& fila : FilasDeConsulta(terminal1_, sql, u'|', QStringLiteral("NULL")))
            textos.push_back(fila.toStdString());
        return textos;
    }

    // The dispatch rows as printer|kind|course|text, in insertion order.
    Filas despacho() { return filas("SELECT ID_Impresora, Tipo, Tiempo, Texto FROM #Tmp_Imprimir ORDER BY ID"); }

    TempEnvironment environment_;
    QString file_;
    sqlite_engine::SqliteConnection terminal1_;
};

TEST_F(Despacho, InsertarProductoCreatesTheLineWithItsTaxesStockAndKitchenRows)
{
    // One second back, so a Hora_Preparacion stored with whole-second precision still compares as
    // not earlier.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    // The highest line folio is 100303, so the first new line gets 100304.
    EXPECT_EQ(insertar({}), 100304);
    // Preparado 0 is saved as true, and the "P " type comes back trimmed to "P".
    EXPECT_EQ(filas("SELECT ID_Comanda, Control, Num_Cuenta, ID_Producto, Nombre_Cuenta, Precio_Neto, ID_Paquete, "
                    "Tipo_Linea, Comentario, ID_Seccion, Grupo_Impresoras, Tiempo_requerido, Preparado, "
                    "ID_Tipo_Anulacion FROM ProductosXCuenta WHERE ID_ProductosXCuenta=100304"),
              Filas{"996|1|1|22|Chiles en nogada|181.0345|NULL|P|NULL|NULL|1|2|true|NULL"});
    const QDateTime hora = scalar("SELECT Hora_Preparacion FROM ProductosXCuenta WHERE ID_ProductosXCuenta=100304").toDateTime();
    EXPECT_GE(hora, antes);
    EXPECT_LE(hora, QDateTime::currentDateTime());
    // 181.0345 × 1.16 = 210.00 at the cent, and 210.00 − 181.0345 gives the 28.9655 tax.
    EXPECT_EQ(filas("SELECT Monto_ImpuestosXCuenta, ID_Impuesto FROM ImpuestosXCuenta WHERE ID_ProductosXCuenta=100304"),
              Filas{"28.9655|1"});
    // Printer 2 for group 1, kind P, the line's course 2, and the name followed by closing tags.
    EXPECT_EQ(despacho(), Filas{"2|P|2|Chiles en nogada</B></H>"});

    // A counted stock goes down to 0 and no further; one without limit stays.
    terminal1_.execute("UPDATE Producto SET Existencia=1 WHERE ID_Producto=22");
    // With one unit left, the first insert brings stock to 0 and the second leaves it at 0.
    insertar({});
    insertar({});
    insertar({.producto = 41, .nombre = "Corona", .grupo = 3});
    // Product 41 stays at -1, which this test treats as stock without a limit.
    EXPECT_EQ(filas("SELECT Existencia FROM Producto WHERE ID_Producto IN (22, 41) ORDER BY ID_Producto"),
              (Filas{"0", "-1"}));
    EXPECT_EQ(scalar("SELECT MAX(ID_ProductosXCuenta) FROM ProductosXCuenta"), QVariant(100307LL));
    // The total stays at its demo value, because inserting lines does not recompute it.
    EXPECT_EQ(scalar("Select Total FROM Cuenta WHERE ID_Comanda=996").toDouble(), 1050) << "totalling is Totalizar_Cuenta's";
}

TEST_F(Despacho, TaxesAreAtTheProductsRatesAndBringAMenuPriceBackToItsCent)
{
    // Adds an 8 % tax to product 45 so that one line carries two tax rows.
    terminal1_.execute("INSERT INTO Impuesto (ID_Impuesto, Nombre_Impuesto, Porcentaje) VALUES (2, 'IEPS', 0.08)");
    terminal1_.execute("INSERT INTO ImpuestosXProducto (ID_Producto, ID_Impuesto) VALUES (45, 2)");
    // The expected values fit this rule: the net price times all of its rates is rounded to the
    // cent, and the taxes make up the difference. For example, 43.1034 × 1.16 = 50.00 gives
    // 6.8966. For product 45, 36.2903 × 1.24 = 45.00, so the taxes total 8.7097; 16 % gives 5.8064
    // and 8 % takes the remaining 2.9033.
    const struct {
        const char* caso;
        qlonglong producto;
        double neto;
        Filas impuestos;
    } casos[] = {
        {"50 with 16 %", 41, 43.1034, {"6.8966|1"}},
        {"an amount of four places: the tax takes it to the cent", 41, 10.1234, {"1.6166|1"}},
        {"a net of two places, 450 typed with 16 %", 41, 387.93, {"62.07|1"}},
        {"45 with 16 % and 8 %", 45, 36.2903, {"5.8064|1", "2.9033|2"}},
        {"no taxes", 41, 0, {"0|1"}},
    };
    // Removes product 58's taxes so the last insert can show a line with no tax rows at all.
    terminal1_.execute("DELETE FROM ImpuestosXProducto WHERE ID_Producto=58");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const qlonglong folio = insertar({.producto = caso.producto, .precio = caso.neto});
        EXPECT_EQ(filas(QString("SELECT Monto_ImpuestosXCuenta, ID_Impuesto FROM ImpuestosXCuenta "
                                "WHERE ID_ProductosXCuenta=%1 ORDER BY ID_Impuesto").arg(folio)),
                  caso.impuestos);
    }
    // A net price of 0 on product 41 still gives a zero tax row, but a product with no tax entries
    // gives none.
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM ImpuestosXCuenta WHERE ID_ProductosXCuenta=%1")
                         .arg(insertar({.producto = 58, .precio = 17.2414}))),
              QVariant(0LL)) << "a product without taxes";
}

TEST_F(Despacho, OnlyALineNotSentYetGetsKitchenRowsAndOnlyAHeldLineStaysUnsent)
{
    // Preparado 0 gives two dispatch rows, one for the line and one for its comment; 1 is saved as
    // sent with none; 2 stays unsent with none.
    const struct {
        qlonglong preparado;
        bool enviada;
        int renglones;
    } casos[] = {{0, true, 2}, {1, true, 0}, {2, false, 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.preparado);
        // The dispatch table lives as long as the connection, so it is emptied before each case.
        terminal1_.execute("DELETE FROM #Tmp_Imprimir");
        const qlonglong folio = insertar({.preparado = caso.preparado, .comentario = "Sin nuez"});
        EXPECT_EQ(scalar(QString("SELECT Preparado FROM ProductosXCuenta WHERE ID_ProductosXCuenta=%1").arg(folio)),
                  QVariant(caso.enviada));
        EXPECT_EQ(despacho().size(), size_t(caso.renglones));
    }
}

TEST_F(Despacho, EveryPrinterOfTheGroupGetsTheLineAndEachPieceOfItsNotes)
{
    // The rows are ordered by piece: the line goes to each printer of the group, then each note
    // goes to each printer. Notes are split at <N> or at line breaks and trimmed. Group -1, group
    // 0 and a group whose only printer is not found queue nothing.
    const struct {
        const char* caso;
        Linea linea;
        Filas renglones;
    } casos[] = {
        {"notes on two printers",
         {.tipo = "PM", .grupo = 4, .comentario = "Sin nuez<N> Bien caliente "},
         {"2|P|2|Chiles en nogada</B></H>", "3|P|2|Chiles en nogada</B></H>", "2|M|2|<N><H><B>Sin nuez</B></H>",
          "3|M|2|<N><H><B>Sin nuez</B></H>", "2|M|2|<N><H><B>Bien caliente</B></H>",
          "3|M|2|<N><H><B>Bien caliente</B></H>"}},
        {"a package article's comments, one a line",
         {.tipo = "PA", .tiempo = 0, .comentario = "A\r\n    B\r\n", .paquete = 99606, .seccion = 4},
         {"2|P|0|Chiles en nogada</B></H>", "2|M|0|<N><H><B>A</B></H>", "2|M|0|<N><H><B>B</B></H>"}},
        {"no group", {.grupo = -1, .comentario = "Sin nuez"}, {}},
        {"group 0", {.tipo = "PM", .grupo = 0, .comentario = "Sin nuez"}, {}},
        {"a group whose printer is gone", {.grupo = 7, .comentario = "Sin nuez"}, {}},
    };
    // Group 7 points only at printer 99, which the fifth case expects to produce no rows.
    terminal1_.execute("INSERT INTO ImpresorasXGrupo (ID_Grupo_Impresoras, ID_Impresora) VALUES (7, 99)");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        terminal1_.execute("DELETE FROM #Tmp_Imprimir");
        insertar(caso.linea);
        EXPECT_EQ(despacho(), caso.renglones);
    }
}

TEST_F(Despacho, APackageIsItsOwnPackageAndAnArticleCarriesItsPackageAndNotes)
{
    // The lowercase "pp" is saved as PP, and the package line's ID_Paquete is set to its own
    // folio.
    EXPECT_EQ(insertar({.producto = 6, .nombre = "Paquete Infantil", .tipo = "pp", .grupo = 4}), 100304);
    // The 2100-character comment is saved as its first 2000 characters, the parameter's size; a
    // price of 0 still gets one tax row.
    EXPECT_EQ(insertar({.producto = 7, .nombre = "Taco d'Oro", .tipo = "PA", .precio = 0,
                        .comentario = QString(2100, 'x'), .paquete = 100304, .seccion = 1}),
              100305);
    // A plain P line loses the package it was given but keeps its section.
    insertar({.tipo = "P", .paquete = 100304, .seccion = 1});
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, ID_Paquete, Tipo_Linea, ID_Seccion, Nombre_Cuenta "
                    "FROM ProductosXCuenta WHERE ID_ProductosXCuenta>100303 ORDER BY ID_ProductosXCuenta"),
              (Filas{"100304|100304|PP|NULL|Paquete Infantil", "100305|100304|PA|1|Taco d'Oro",
                     "100306|NULL|P|1|Chiles en nogada"}));
    EXPECT_EQ(scalar("SELECT Comentario FROM ProductosXCuenta WHERE ID_ProductosXCuenta=100305"),
              QVariant(QString(2000, 'x')));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ImpuestosXCuenta WHERE ID_ProductosXCuenta=100305"), QVariant(1LL));
}

TEST_F(Despacho, WithoutTheDispatchTableNothingIsSaved)
{
    // Without the table, every preparado value fails, even 1 and 2, which would queue no rows.
    terminal1_.execute("DROP TABLE #Tmp_Imprimir");
    for (qlonglong preparado : {0, 1, 2}) {
        SCOPED_TRACE(preparado);
        try {
            insertar({.preparado = preparado});
            ADD_FAILURE() << "a line was saved";
        } catch (const db::DbError& error) {
            EXPECT_EQ(error.number(), db::kObjectNotFound);
        }
    }
    // The failure leaves no line behind and the stock of product 22 untouched.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta>100303"), QVariant(0LL));
    EXPECT_EQ(scalar("SELECT Existencia FROM Producto WHERE ID_Producto=22"), QVariant(8LL));
}

TEST_F(Despacho, AnOrderThatIsNotOpenTakesNoLine)
{
    const struct {
        const char* caso;
        const char* cambio;
        Linea linea;
    } casos[] = {
        {"closed", "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=996", {}},
        {"closed at zero", "UPDATE Comanda SET Abierta=0 WHERE ID_Comanda=996", {}},
        {"a closing date on an open row", "UPDATE Comanda SET Fecha_Cierre=getdate() WHERE ID_Comanda=996", {}},
        {"another terminal's control", "", {.control = 2}},
        {"no such order", "", {.comanda = 9999}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Reopens the order and resets the stock before each case, because an earlier case may
        // have closed it.
        terminal1_.execute("UPDATE Comanda SET Abierta=1, Fecha_Cierre=NULL WHERE ID_Comanda=996");
        if (*caso.cambio)
            terminal1_.execute(caso.cambio);
        terminal1_.execute("UPDATE Producto SET Existencia=8 WHERE ID_Producto=22");
        // Each failed insert must leave no line, no dispatch row and no stock change behind.
        EXPECT_THROW(insertar(caso.linea), db::DbError);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta>100303"), QVariant(0LL));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM #Tmp_Imprimir"), QVariant(0LL));
        EXPECT_EQ(scalar("SELECT Existencia FROM Producto WHERE ID_Producto=22"), QVariant(8LL));
    }
}

TEST_F(Despacho, TwoTerminalsNeverShareALineFolioOrSeeEachOthersRows)
{
    sqlite_engine::SqliteConnection terminal2;
    terminal2.openFile(file_, false, 0);  // a busy database fails at once
    terminal2.execute(kCrearDespacho);
    // While terminal1_ holds a write transaction, terminal2's insert fails at once instead of
    // waiting.
    terminal1_.beginTrans();
    EXPECT_EQ(insertar({}), 100304);
    EXPECT_THROW(insertar(terminal2, {.producto = 41, .nombre = "Corona", .grupo = 3}), db::DbError);
    terminal1_.commitTrans();
    // After the commit, terminal2 gets the next folio, so the two terminals never share one.
    EXPECT_EQ(insertar(terminal2, {.producto = 41, .nombre = "Corona", .grupo = 3}), 100305);
    EXPECT_EQ(despacho(), Filas{"2|P|2|Chiles en nogada</B></H>"});
    EXPECT_EQ(terminal2.query("SELECT Texto FROM #Tmp_Imprimir")->field(0), QVariant("Corona</B></H>"));
}

TEST_F(Despacho, InsertaModificadorKeepsThePriceWithItsTaxAndPrintsUnderTheLine)
{
    // Table 2's burger (99605, course 2) takes two modifiers, one printed on the kitchen and bar.
    terminal1_.execute("Inserta_Modificador 99605,17,25,1,'    Extra aguacate',4");
    // Print flag 0 saves the modifier but queues no row. Its tax is 1234.5 − 1234.5 / 1.16 =
    // 170.2759.
    terminal1_.execute("Inserta_Modificador 99605,19,1234.5,0,'Papas extra',1");
    EXPECT_EQ(filas("SELECT ID_Tipo_Modificador, Precio_Modificador, Impuesto_Modificador, Imprimir_Modificador, "
                    "Texto_Modificador, Grupo_Impresion FROM Modificador WHERE ID_ProductosXCuenta=99605 "
                    "AND ID_Tipo_Modificador IN (17, 19) ORDER BY ID_Modificador"),
              (Filas{"17|25|3.4483|true|    Extra aguacate|4", "19|1234.5|170.2759|false|Papas extra|1"}));
    // Group 4 sends the modifier to printers 2 and 3 under the line's course 2, and its leading
    // spaces are kept.
    EXPECT_EQ(despacho(), (Filas{"2|M|2|<N><H><B>    Extra aguacate</B></H>",
                                       "3|M|2|<N><H><B>    Extra aguacate</B></H>"}));

    // A modifier for folio 1 is refused, and nothing is saved.
    EXPECT_THROW(terminal1_.execute("Inserta_Modificador 1,17,25,1,'Extra aguacate',4"), db::DbError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Modificador WHERE ID_ProductosXCuenta=1"), QVariant(0LL));
}

TEST_F(Despacho, MandarImpresionWritesOneJobPerPrinterByCourse)
{
    // Rows as "Preparar" inserts them itself, on its narrower table.
    terminal1_.execute("DROP TABLE #Tmp_Imprimir");
    terminal1_.execute("CREATE TABLE #Tmp_Imprimir (ID Int IDENTITY (1, 1),Texto Varchar (255),ID_Impresora Int,"
                       "Tipo Char(1), Tiempo Int)");
    for (const char* renglon : {"'Sopa</B></H>',2,'P',2", "'Café</B></H>',3,'P',0", "'Flan</B></H>',2,'P',1",
                                "'<N><H><B>    Sin azúcar</B></H>',3,'M',0", "'<N><H><B>Frío</B></H>',2,'M',1",
                                "'Arroz</B></H>',2,'P',1"})
        terminal1_.execute(QString("INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) VALUES (%1)").arg(renglon));
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-60);
    // The arguments are the table, the waiter, the order folio and the guest count; the doubled
    // quote stores O'NEIL.
    terminal1_.execute("Mandar_Impresion 2,'O''NEIL','996',3");

    // One job per printer, numbered in printer order: printer 2 is job 1 and printer 3 is job 2.
    EXPECT_EQ(filas("SELECT ID_Trabajo, ID_Impresora, Clase, ID_Comanda, Mesa, Usuario, Huespedes, Impreso "
                    "FROM Cola_Cocina ORDER BY ID_Trabajo"),
              (Filas{"1|2|O|996|2|O'NEIL|3|false", "2|3|O|996|2|O'NEIL|3|false"}));
    // Courses are printed in ascending order with each course's rows in insertion order; a text
    // that already starts with <N> gets no second prefix.
    Filas esperadas{"<H><B>COMANDA</B></H>", "Mesa: 2  Comanda: 996", "Mesero: O'NEIL  Clientes: 3",
                    "<N><B>Tiempo 1</B>", "<N><H><B>Flan</B></H>", "<N><H><B>Frío</B></H>",
                    "<N><H><B>Arroz</B></H>", "<N><B>Tiempo 2</B>", "<N><H><B>Sopa</B></H>"};
    Filas cocina = filas("SELECT Texto FROM Cola_Cocina_Texto WHERE ID_Trabajo=1 ORDER BY Renglon");
    // Nine expected rows plus the date row, which is checked apart.
    ASSERT_EQ(cocina.size(), 10u);
    // The fourth row is the date to the minute, which is why antes is a full minute back.
    const QDateTime hora = QDateTime::fromString(QString::fromStdString(cocina[3]), "dd/MM/yyyy hh:mm");
    cocina.erase(cocina.begin() + 3);
    EXPECT_GE(hora, antes);
    EXPECT_LE(hora, QDateTime::currentDateTime());
    EXPECT_EQ(cocina, esperadas);
    // Course 0 is headed "Trabaja y Sale"; Renglon>4 skips the four header rows.
    EXPECT_EQ(filas("SELECT Texto FROM Cola_Cocina_Texto WHERE ID_Trabajo=2 AND Renglon>4 ORDER BY Renglon"),
              (Filas{"<N><B>Trabaja y Sale</B>", "<N><H><B>Café</B></H>", "<N><H><B>    Sin azúcar</B></H>"}));

    // An empty table queues nothing; without a table the call fails.
    terminal1_.execute("DELETE FROM #Tmp_Imprimir");
    // An empty table writes no job, so the count stays at 2.
    terminal1_.execute("Mandar_Impresion 2,'ADMIN','996',3");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Cola_Cocina"), QVariant(2LL));
    terminal1_.execute("DROP TABLE #Tmp_Imprimir");
    try {
        terminal1_.execute("Mandar_Impresion 2,'ADMIN','996',3");
        ADD_FAILURE() << "no table, yet the call ran";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), db::kObjectNotFound);
    }
}

TEST_F(Despacho, JobsOfTwoTerminalsKeepTheirOwnRowsAndNumbers)
{
    sqlite_engine::SqliteConnection terminal2;
    terminal2.openFile(file_, false);
    terminal2.execute(kCrearDespacho);
    terminal1_.execute("INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('Sopa</B></H>',2,'P',1)");
    terminal2.execute("INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('Café</B></H>',3,'P',1)");
    // Job numbers are shared by both terminals and given in call order. The rows stay in the table
    // after a job is written, so the third job prints Sopa again.
    terminal1_.execute("Mandar_Impresion 2,'ADMIN','996',3");
    terminal2.execute("Mandar_Impresion 10,'ADMIN','997',2");
    terminal1_.execute("Mandar_Impresion 2,'ADMIN','996',3");
    // Renglon 6 is the first item, after the four header rows and the course heading.
    EXPECT_EQ(filas("SELECT c.ID_Trabajo, c.ID_Comanda, t.Texto FROM Cola_Cocina c JOIN Cola_Cocina_Texto t "
                    "ON t.ID_Trabajo = c.ID_Trabajo WHERE t.Renglon = 6 ORDER BY c.ID_Trabajo"),
              (Filas{"1|996|<N><H><B>Sopa</B></H>", "2|997|<N><H><B>Café</B></H>",
                           "3|996|<N><H><B>Sopa</B></H>"}));
}

} // namespace
