// The station's T-SQL texts run on the embedded engine: tables of cases,
// text in, rows or failure out, over a small branch fixture declared with the
// server's types. Statements that read only run each on a fresh fixture;
// those that change it run in short ordered sequences.

#include <gtest/gtest.h>

#include "engine/sqlite/SqliteConnection.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"
#include "engine/tsql/StatementText.h"
#include "TempEnvironment.h"

#include <QDateTime>

#include <variant>

namespace {

using Rows = std::vector<std::vector<QString>>;

// What a case expects when it must fail. check() compares number with db::DbError::number(), and
// compares sqlState with the first entry of the connection's error list only when sqlState is not
// null.
struct Failure {
    qint32 number;
    const char* sqlState = nullptr;  // of the first provider error, when it matters
};

// One statement text with its expected outcome. Holding Rows means the text must run; holding
// Failure means it must throw db::DbError.
struct Case {
    QString tsql;
    std::variant<Rows, Failure> expected;
    // Values bound to the ? markers in order, passed straight to the connection's query; empty for
    // texts without markers.
    QVariantList positional = {};
};

// A statement that returns no rows: the number of rows it changed.
Rows changed(int count)
{
    // Same shape run() builds from rowsChanged() for a statement without fields, so expectRows
    // compares it like any result. For example, changed(1) is {{"1"}}, and a CREATE or DROP is
    // expected as changed(0).
    return {{QString::number(count)}};
}

// Stands for "the current local time" in an expected row.
const QString kNow = QStringLiteral("{now}");

// Script that SetUp runs on every fresh database file, so each test starts from these rows.
// Descriptive columns carry COLLATE ES_CI, which is why Tipo<>'O' skips Comanda 3's lowercase 'o'
// and counts 2. Num_Tarjeta and Contraseña have no collation, and the cases expect exact-case
// matches on them. Pago for comanda 3 sums 1851.65 + 0.1 = 1851.75, which equals Cuenta 1's Total;
// that is the case the 'pagada' read expects. Empleado 2's NULL Apellido_Materno is what makes the
// concatenation case yield NULL.
const char* const kFixture = R"(
CREATE TABLE Parametros (Id_Parametro varchar(30) COLLATE ES_CI PRIMARY KEY, Valor_Num float, Valor_Cad varchar(255) COLLATE ES_CI);
INSERT INTO Parametros VALUES ('FECHA_TRABAJO', NULL, '01022026'), ('TC_US', 17.5, NULL);
CREATE TABLE Comanda (ID_Comanda int NOT NULL, Control smallint NOT NULL, Num_Mesa smallint, Tipo char(1) COLLATE ES_CI,
    Fecha_apertura datetime, fecha_trabajo char(8), PRIMARY KEY (ID_Comanda, Control));
INSERT INTO Comanda VALUES (1, 1, 5, 'N', '2026-01-31T20:00:00', '31012026'), (2, 1, 6, 'B', '2026-01-30T13:05:00', '30012026'),
    (3, 2, 7, 'o', '2026-02-01T14:10:00', '01022026');
CREATE TABLE Cuenta (ID_Comanda int, Control smallint, Num_Cuenta smallint, Total money, Num_Impresiones int, Pagada bit);
INSERT INTO Cuenta VALUES (3, 2, 1, 1851.75, 0, 0), (3, 2, 2, 0.1, 2, 1);
CREATE TABLE Pago (ID_Comanda int, Importe money);
INSERT INTO Pago VALUES (2, 0.1), (2, 0.2), (3, 1851.65), (3, 0.1);
CREATE TABLE Empleado (ID_Empleado int PRIMARY KEY, Usuario varchar(20) COLLATE ES_CI, Nombre_Empleado varchar(50) COLLATE ES_CI,
    Apellido_Paterno varchar(50) COLLATE ES_CI, Apellido_Materno varchar(50) COLLATE ES_CI, Num_Tarjeta varchar(255),
    Contraseña varchar(255), Firmado bit);
INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, Apellido_Materno, Num_Tarjeta, Firmado) VALUES
    (1, 'JPerez', 'Juan', 'Pérez', 'López', 'QUJDMTIz', 1), (2, 'mpena', 'María', 'PEÑA', NULL, NULL, 0),
    (3, 'aavila', 'ana', 'ávila', 'Ruiz', NULL, 0), (4, 'nnava', 'Nora', 'Nava', 'Soto', 'eHl6', 0),
    (5, 'zzapata', 'Zoe', 'zapata', 'Mora', 'QWJj', 0), (6, 'ooropeza', 'Otto', 'Oropeza', 'Paz', 'YWJj', 0),
    (7, 'jniguez', 'Jon', 'Ñíguez', 'Sol', 'bW5v', 0);
CREATE VIEW Vw_Empleados_Sin_Tarjeta AS SELECT ID_Empleado, Usuario FROM Empleado WHERE Num_Tarjeta IS NULL ORDER BY ID_Empleado;
CREATE TABLE Clientes (CveCliente int, Nombre varchar(30) COLLATE ES_CI);
CREATE TABLE Notas (Texto varchar(3), Fijo char(2));
CREATE TABLE Fechas (Orden int, Fecha datetime, Minuto smalldatetime);
CREATE TABLE Diario (ID INTEGER PRIMARY KEY AUTOINCREMENT, Texto text);
CREATE TABLE Producto (ID_Producto int PRIMARY KEY, Nombre_Boton varchar(30) COLLATE ES_CI, Paquete bit,
    Estado char(1) COLLATE ES_CI);
INSERT INTO Producto VALUES (1, 'Flan', 0, 'A'), (2, 'Paquete', 1, 'A'), (3, 'Combo', 1, 'A'), (4, 'Viejo', 1, 'I');
CREATE TABLE ProductosXCuenta (ID_ProductosXCuenta int PRIMARY KEY, ID_Comanda int, Control smallint,
    Num_Cuenta smallint, ID_Producto int, ID_Tipo_Anulacion int);
INSERT INTO ProductosXCuenta VALUES (1, 3, 2, 1, 2, NULL), (2, 3, 2, 2, 2, 1), (3, 3, 1, 1, 2, NULL), (4, 3, 2, 1, 1, NULL);
CREATE TABLE promocion (id_promocion int PRIMARY KEY, nombre varchar(50) COLLATE ES_CI);
INSERT INTO promocion VALUES (1, 'Postre'), (2, 'Bebida');
CREATE TABLE ProductosxPromocion (id_promocion int, id_producto int);
INSERT INTO ProductosxPromocion VALUES (1, 1), (2, 1);
)";

// fecha_trabajo holds ddmmyyyy, so the substrings at 5, 3 and 1 reorder it. For Comanda 3, the
// highest id, '01022026' becomes '2026' + '02' + '01' = '20260201'.
const char* const kWorkDateOfLastOrder =
    "SELECT top 1 substring(fecha_trabajo,5,4) + substring(fecha_trabajo,3,2) + substring(fecha_trabajo,1,2) as yyyymmdd "
    "FROM Comanda ORDER BY id_comanda DESC";
// Run three times in kTempTable: once to create, once while the table exists (expected to fail),
// and once again after the DROP. Texto's varchar(20) is the limit that the 25-character 'un texto
// de más de veinte' exceeds.
const char* const kCreateDispatchTable =
    "CREATE TABLE #Tmp_Imprimir (ID Int IDENTITY (1, 1),Texto Varchar (20),ID_Impresora Int,Tipo Char(1), Tiempo Int)";

// Wraps a 1 in depth pairs of parentheses. For example, nested(2) gives "SELECT ((1))". The cases
// expect tsql::kMaxNesting levels to run and 11000 levels to be refused with 42000.
QString nested(int depth)
{
    return "SELECT " + QString(depth, u'(') + '1' + QString(depth, u')');
}

// Statements that read only, each run on a fresh fixture.
const Case kReads[] = {
    // "+" joins texts, adds numbers, and gives NULL with a NULL.
    {kWorkDateOfLastOrder, Rows{{"20260201"}}},
    {"SELECT substring(Valor_Cad,5,4) + substring(Valor_Cad,3,2) + substring(Valor_Cad,1,2) FROM Parametros "
     "WHERE ID_Parametro='fecha_trabajo'", Rows{{"20260201"}}},
    {"SELECT Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno FROM Empleado WHERE ID_Empleado=1",
     Rows{{"Juan Pérez López"}}},
    {"SELECT Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno FROM Empleado WHERE ID_Empleado=2",
     Rows{{"NULL"}}},
    {"SELECT MAX(Num_Mesa) + 1 FROM Comanda", Rows{{"8"}}},
    {"SELECT ISNULL(MAX(cvecliente),0)+1 FROM Clientes", Rows{{"1"}}},
    {"SELECT Total + Num_Impresiones + 1 FROM Cuenta WHERE Num_Cuenta=2", Rows{{"3.1"}}},
    {"SELECT '12' + 1, 1.5 + ' 2.25', 'a' + NULL, NULL + 1", Rows{{"13", "3.75", "NULL", "NULL"}}},
    {"SELECT 'Mesa ' + Num_Mesa FROM Comanda WHERE ID_Comanda=3", Failure{db::kCommandTextError, "22000"}},
    {"SELECT '1.5' + 1", Failure{db::kCommandTextError, "22000"}},
    // TOP, ISNULL, getdate().
    {"SELECT top 1 num_cuenta FROM Cuenta WHERE ID_Comanda=3 ORDER BY num_cuenta DESC", Rows{{"2"}}},
    {"SELECT Usuario FROM Empleado WHERE ID_Empleado = (SELECT TOP 1 ID_Empleado FROM Empleado ORDER BY Usuario)",
     Rows{{"aavila"}}},
    {"SELECT ISNULL(Apellido_Materno, 'sin') FROM Empleado WHERE ID_Empleado=2", Rows{{"sin"}}},
    {"SELECT getdate() as Hora", Rows{{kNow}}},
    // A lone table or view name; ? markers.
    {"Vw_Empleados_Sin_Tarjeta", Rows{{"2", "mpena"}, {"3", "aavila"}}},
    {"SELECT Num_Mesa FROM Comanda WHERE ID_Comanda=?", Rows{{"6"}}, {2}},
    // Descriptive texts: case and trailing blanks ignored, accents kept, Spanish order.
    {"SELECT ID_Empleado FROM Empleado WHERE Usuario='JPEREZ  '", Rows{{"1"}}},
    {"SELECT COUNT(*) FROM Empleado WHERE Apellido_Paterno='Perez'", Rows{{"0"}}},
    {"SELECT COUNT(*) FROM Comanda WHERE Tipo<>'O'", Rows{{"2"}}},
    {"SELECT CASE WHEN 'PEÑA' LIKE '%peña%' THEN 1 ELSE 0 END", Rows{{"1"}}},
    {"SELECT Usuario FROM Empleado WHERE Apellido_Paterno LIKE '%eñ%'", Rows{{"mpena"}}},
    {"SELECT COUNT(*) FROM Empleado WHERE Apellido_Paterno LIKE 'perez'", Rows{{"0"}}},
    {"SELECT MAX(ID_Comanda) FROM Comanda WHERE ID_Comanda LIKE '2%'", Rows{{"2"}}},
    {"SELECT Usuario FROM Empleado WHERE Apellido_Paterno LIKE '[n-o]%' ORDER BY Apellido_Paterno",
     Rows{{"nnava"}, {"jniguez"}, {"ooropeza"}}},
    // A text searched as it stands: its wildcards and sets escaped.
    {"SELECT CASE WHEN 'Mezcal 50% agave' LIKE '%50\\%%' ESCAPE '\\' THEN 1 ELSE 0 END, "
     "CASE WHEN 'Mezcal 500 ml' LIKE '%50\\%%' ESCAPE '\\' THEN 1 ELSE 0 END", Rows{{"1", "0"}}},
    {"SELECT CASE WHEN 'Vino A_B' LIKE '%A\\_B%' ESCAPE '\\' THEN 1 ELSE 0 END, "
     "CASE WHEN 'Vino AXB' LIKE '%A\\_B%' ESCAPE '\\' THEN 1 ELSE 0 END", Rows{{"1", "0"}}},
    {"SELECT CASE WHEN 'Combo [N] grande' LIKE '%\\[n]%' ESCAPE '\\' THEN 1 ELSE 0 END, "
     "CASE WHEN 'Combo N grande' LIKE '%\\[n]%' ESCAPE '\\' THEN 1 ELSE 0 END", Rows{{"1", "0"}}},
    {"SELECT CASE WHEN 'Vaso 1\\2' LIKE '%1\\\\2%' ESCAPE '\\' THEN 1 ELSE 0 END, "
     "CASE WHEN 'Vaso 12' LIKE '%1\\\\2%' ESCAPE '\\' THEN 1 ELSE 0 END", Rows{{"1", "0"}}},
    {"SELECT Usuario FROM Empleado WHERE Apellido_Paterno LIKE '%PEÑ%' ESCAPE '\\'", Rows{{"mpena"}}},
    {"SELECT Apellido_Paterno FROM Empleado ORDER BY Apellido_Paterno",
     Rows{{"ávila"}, {"Nava"}, {"Ñíguez"}, {"Oropeza"}, {"PEÑA"}, {"Pérez"}, {"zapata"}}},
    // Credentials hold Base64, which is case-sensitive.
    {"SELECT COUNT(*) FROM Empleado WHERE Num_Tarjeta='ywjj'", Rows{{"0"}}},
    {"SELECT ID_Empleado FROM Empleado WHERE Num_Tarjeta='YWJj'", Rows{{"6"}}},
    // Names: quoted ones are names, and case is ignored over the whole repertoire.
    {"SELECT COUNT(*) FROM Empleado WHERE \"Usuario\" = 'mpena' AND [Firmado] = 0", Rows{{"1"}}},
    {"SELECT \"No_Columna\" FROM Comanda", Failure{db::kCommandTextError, "42S22"}},
    {"SELECT ID_Empleado FROM Empleado WHERE [No Columna] = 1", Failure{db::kCommandTextError, "42S22"}},
    {"SELECT COUNT(CONTRASEÑA), COUNT([contraseña]), COUNT(empleado.CONTRASEÑA) FROM EMPLEADO", Rows{{"0", "0", "0"}}},
    // Digits run into a keyword.
    {"SELECT Num_Mesa FROM Comanda WHERE ID_Comanda=3AND Control=2", Rows{{"7"}}},
    // Shapes SQLite reads as they are.
    {"SELECT c.Num_Mesa, e.Usuario FROM Comanda c, Empleado e WHere c.ID_Comanda=3 ANd e.ID_Empleado NOT IN "
     "(SELECT ID_Empleado FROM Empleado WHERE ID_Empleado<>1)", Rows{{"7", "JPerez"}}},
    {"SELECT m.ID_Comanda, COUNT(c.Num_Cuenta) FROM Comanda m LEFT JOIN Cuenta c ON c.ID_Comanda=m.ID_Comanda "
     "AND c.Pagada=0 GROUP BY m.ID_Comanda ORDER BY m.ID_Comanda", Rows{{"1", "0"}, {"2", "0"}, {"3", "1"}}},
    // Outer joins counting the joined lines, their conditions inside ON: a product without a line counts 0.
    {"SELECT Producto.ID_Producto, Producto.Nombre_Boton, COUNT(ProductosXCuenta.ID_Producto) AS cantidad FROM Producto "
     "LEFT JOIN ProductosXCuenta ON ProductosXCuenta.ID_Producto = Producto.ID_Producto AND ProductosXCuenta.ID_Comanda = 3 "
     "AND ProductosXCuenta.Control = 2 WHERE Producto.Estado = 'A' AND Producto.Paquete = 1 "
     "GROUP BY Producto.ID_Producto, Producto.Nombre_Boton ORDER BY Producto.Nombre_Boton",
     Rows{{"3", "Combo", "0"}, {"2", "Paquete", "2"}}},
    {"SELECT ProductosXCuenta.ID_Producto AS ID, Producto.Nombre_Boton AS Nombre, "
     "COUNT(DISTINCT ProductosXCuenta.ID_ProductosXCuenta) AS Cant FROM ProductosXCuenta "
     "LEFT JOIN Producto ON Producto.ID_Producto = ProductosXCuenta.ID_Producto "
     "LEFT JOIN ProductosxPromocion ON ProductosxPromocion.id_producto = Producto.ID_Producto AND Producto.Estado = 'A' "
     "WHERE ProductosXCuenta.ID_Comanda = 3 AND ProductosXCuenta.Control = 2 AND ProductosXCuenta.Num_Cuenta = 1 "
     "AND ProductosXCuenta.ID_Tipo_Anulacion IS NULL GROUP BY ProductosXCuenta.ID_Producto, Producto.Nombre_Boton "
     "ORDER BY Producto.Nombre_Boton",
     Rows{{"1", "Flan", "1"}, {"2", "Paquete", "1"}}},
    // Dates written as the station writes them, and as the server reads the others.
    {"SELECT COUNT(*) FROM Comanda WHERE Fecha_apertura >= '2026-01-31T00:00:00'", Rows{{"2"}}},
    {"SELECT COUNT(*) FROM Comanda WHERE Fecha_apertura >= '31/01/2026' AND '20260201 14:10' >= Fecha_apertura", Rows{{"2"}}},
    {"SELECT ID_Comanda FROM Comanda WHERE Fecha_apertura BETWEEN '30/01/2026 13:05' AND '20260131' ORDER BY 1", Rows{{"2"}}},
    {"SELECT COUNT(*) FROM Comanda m WHERE m.Fecha_apertura IN ('31/01/2026 20:00:00', '20260130 13:05')", Rows{{"2"}}},
    {"SELECT COUNT(*) FROM Comanda WHERE Fecha_apertura > '2026-01-31'", Failure{db::kCommandTextError, "22007"}},
    {"SELECT COUNT(*) FROM Comanda WHERE Fecha_apertura < 'hoy'", Failure{db::kCommandTextError, "22007"}},
    {"SELECT Fecha_apertura, Total, Firmado FROM Comanda m, Cuenta c, Empleado e WHERE m.ID_Comanda=3 AND Num_Cuenta=1 "
     "AND ID_Empleado=1", Rows{{"01/02/2026 14:10:00", "1851.75", "True"}}},
    // Money adds as the server adds it.
    {"SELECT CASE WHEN SUM(Importe) = 0.3 THEN 'exacto' ELSE 'no' END FROM Pago WHERE ID_Comanda=2", Rows{{"exacto"}}},
    {"SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 'exacto' ELSE 'no' END", Rows{{"exacto"}}},
    {"SELECT CASE WHEN c.Total - SUM(p.Importe) = 0 THEN 'pagada' ELSE 'no' END FROM Cuenta c, Pago p "
     "WHERE c.ID_Comanda=3 AND c.Num_Cuenta=1 AND p.ID_Comanda=c.ID_Comanda GROUP BY c.Total", Rows{{"pagada"}}},
    {"SELECT SUM(Num_Impresiones), SUM(Pagada) FROM Cuenta", Rows{{"2", "1"}}},
    // Nesting is bounded; what goes too deep is refused, never a crash.
    {nested(tsql::kMaxNesting), Rows{{"1"}}},
    {nested(11000), Failure{db::kCommandTextError, "42000"}},
    // One statement per text; the failures the station sorts.
    {"SELECT 1; SELECT 2", Failure{db::kCommandTextError}},
    {"SELECT * FROM No_Existe", Failure{db::kObjectNotFound, "42S02"}},
    {"SELECT No_Columna FROM Comanda", Failure{db::kCommandTextError}},
    {"SELECT FROM WHERE", Failure{db::kCommandTextError}},
    // As on the server, a text that begins with an unknown word calls a procedure of that name.
    {"SELEC 1", Failure{db::kObjectNotFound}},
    {"INSERT INTO Comanda (ID_Comanda, Control) VALUES (3, 2)", Failure{db::kGeneralFailure, "23000"}},
};

// Writes, each followed by what it left behind.
const Case kWrites[] = {
    {"UPDATE Cuenta SET Num_Impresiones=Num_Impresiones + 1 WHERE ID_Comanda=3 AND Num_Cuenta=1", changed(1)},
    {"SELECT Num_Impresiones FROM Cuenta WHERE ID_Comanda=3 AND Num_Cuenta=1", Rows{{"1"}}},
    {"INSERT INTO Clientes (CveCliente, Nombre) SELECT ID_Empleado, Nombre_Empleado + ' ' + Apellido_Paterno "
     "FROM Empleado WHERE ID_Empleado IN (1)", changed(1)},
    {"SELECT Nombre FROM Clientes WHERE Nombre LIKE 'JUAN P%'", Rows{{"Juan Pérez"}}},
    // A misspelt quoted name fails and changes nothing; a second statement never runs.
    {"UPDATE Empleado SET Firmado=0 WHERE [ID_Empleadoo]=1", Failure{db::kCommandTextError, "42S22"}},
    {"DELETE FROM Empleado WHERE \"ID_Empleadoo\" <> 'x'", Failure{db::kCommandTextError, "42S22"}},
    {"UPDATE Cuenta SET Total=0 DELETE FROM Cuenta", Failure{db::kCommandTextError}},
    {"SELECT COUNT(*), SUM(Firmado) FROM Empleado", Rows{{"7", "1"}}},
    {"SELECT COUNT(*) FROM Cuenta WHERE Total=0", Rows{{"0"}}},
    // Non-ASCII names in another case.
    {"UPDATE EMPLEADO SET CONTRASEÑA='QUJD' WHERE ID_Empleado=2", changed(1)},
    {"SELECT Usuario FROM Empleado WHERE contraseña='QUJD'", Rows{{"mpena"}}},
    // Lengths: only blanks may be cut.
    {"INSERT INTO Notas (Texto) VALUES ('abcd')", Failure{db::kDataTruncated, "22001"}},
    {"INSERT INTO Notas VALUES ('ab', 'xyz')", Failure{db::kDataTruncated, "22001"}},
    {"UPDATE Clientes SET Nombre = Nombre + ' tiene un nombre muy largo'", Failure{db::kDataTruncated, "22001"}},
    {"INSERT INTO Notas (Texto, Fijo) VALUES ('abc   ', ?)", changed(1), {QStringLiteral("Ñu")}},
    {"INSERT INTO Notas (Texto) SELECT Usuario FROM Empleado WHERE ID_Empleado=1", Failure{db::kDataTruncated, "22001"}},
    {"SELECT Texto, Fijo FROM Notas", Rows{{"abc", "Ñu"}}},
    // Money rounded to four decimals, halves away from zero.
    {"INSERT INTO Pago VALUES (9, 2.00005), (9, -0.00005), (9, '1.23456')", changed(3)},
    {"UPDATE Cuenta SET Total = 10.0 / 3 WHERE Num_Cuenta=2", changed(1)},
    {"SELECT Importe FROM Pago WHERE ID_Comanda=9", Rows{{"2.0001"}, {"-0.0001"}, {"1.2346"}}},
    {"SELECT Total FROM Cuenta WHERE Num_Cuenta=2", Rows{{"3.3333"}}},
    {"INSERT INTO Pago VALUES (9, 'diez')", Failure{db::kCommandTextError, "22000"}},
    // Dates: every form the server reads is stored in one, and sorts in time order.
    {"INSERT INTO Fechas (Orden, Fecha) VALUES (1, '20260201 10:00')", changed(1)},
    {"INSERT INTO Fechas (Orden, Fecha) VALUES (2, '2026-02-01T09:30:15.5')", changed(1)},
    {"INSERT INTO Fechas (Orden, Fecha) VALUES (3, '1/2/2026 11:00:00')", changed(1)},
    {"INSERT INTO Fechas (Orden, Fecha) VALUES (4, getdate())", changed(1)},
    {"INSERT INTO Fechas (Orden, Fecha) VALUES (5, ?)", changed(1), {QDateTime(QDate(2026, 1, 31), QTime(23, 0))}},
    {"INSERT INTO Fechas (Orden, Fecha) VALUES (6, '2026-02-01 08:00')", Failure{db::kCommandTextError, "22007"}},
    {"INSERT INTO Fechas (Orden, Fecha) VALUES (6, 'hola')", Failure{db::kCommandTextError, "22007"}},
    {"UPDATE Fechas SET Fecha = '31/02/2026' WHERE Orden=1", Failure{db::kCommandTextError, "22007"}},
    {"SELECT Orden, Fecha FROM Fechas WHERE Orden < 4 ORDER BY Fecha",
     Rows{{"2", "01/02/2026 09:30:15"}, {"1", "01/02/2026 10:00:00"}, {"3", "01/02/2026 11:00:00"}}},
    {"SELECT Orden FROM Fechas WHERE Fecha > '01/02/2026' ORDER BY Fecha", Rows{{"2"}, {"1"}, {"3"}, {"4"}}},
    {"SELECT typeof(Fecha) FROM Fechas WHERE Orden=2", Rows{{"text"}}},
    {"SELECT Fecha FROM Fechas WHERE Fecha = '2026-02-01T09:30:15.500'", Rows{{"01/02/2026 09:30:15"}}},
    // smalldatetime keeps the minute; an IDENTITY key is left to the engine.
    {"INSERT INTO Fechas (Orden, Minuto) VALUES (7, '20260201 10:00:30')", changed(1)},
    {"SELECT Minuto FROM Fechas WHERE Orden=7", Rows{{"01/02/2026 10:01:00"}}},
    {"INSERT INTO Diario VALUES ('uno')", changed(1)},
    {"INSERT INTO Diario SELECT 'dos'", changed(1)},
    {"SELECT ID, Texto FROM Diario ORDER BY ID", Rows{{"1", "uno"}, {"2", "dos"}}},
};

// Procedure calls written as text.
const Case kProcedureCalls[] = {
    {"Fixture_Sumar 1,2,3", Rows{{"6"}}},
    {"EXEC fixture_sumar 1, '2'", Rows{{"3"}}},
    {"Fixture_Sumar 1,,3", Failure{db::kCommandTextError}},
    {"Fixture_Sumar 'x',1", Failure{db::kCommandTextError}},
    {"Fixture_Sumar 1,2,3,4", Failure{db::kCommandTextError}},
    {"No_Existe 1,2", Failure{db::kObjectNotFound, "42S02"}},
    {"EXEC No_Existe", Failure{db::kObjectNotFound, "42S02"}},
    {"No_Existe", Failure{db::kObjectNotFound, "42S02"}},
    // A failing procedure leaves nothing behind.
    {"Fixture_Falla 9", Failure{db::kCommandTextError, "42000"}},
    {"SELECT COUNT(*) FROM Comanda WHERE ID_Comanda=9", Rows{{"0"}}},
};

// The connection's own tables, seen by the procedures run on it.
const Case kTempTable[] = {
    {kCreateDispatchTable, changed(0)},
    {kCreateDispatchTable, Failure{db::kCommandTextError}},
    {"INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('uno',1,'P',1)", changed(1)},
    {"INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('dos',2,'P',1)", changed(1)},
    {"INSERT INTO #tmp_imprimir (TEXTO,ID_Impresora,Tipo,Tiempo) VALUES ('un texto de más de veinte',2,'P',1)",
     Failure{db::kDataTruncated, "22001"}},
    {"SELECT ID, Texto FROM #Tmp_Imprimir WHERE Tipo='p ' ORDER BY ID", Rows{{"1", "uno"}, {"2", "dos"}}},
    {"Fixture_Contar_Tmp", Rows{{"2"}}},
    {"DROP TABLE #Tmp_Imprimir", changed(0)},
    {"DROP TABLE #Tmp_Imprimir", Failure{db::kObjectNotFound}},
    {"SELECT COUNT(*) FROM #Tmp_Imprimir", Failure{db::kObjectNotFound}},
    {kCreateDispatchTable, changed(0)},
    {"INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) VALUES ('otra vez',1,'M',2)", changed(1)},
    {"SELECT ID FROM #Tmp_Imprimir", Rows{{"1"}}},
};

// The gift list's table, made anew at each opening.
const Case kGiftTable[] = {
    {"DROP TABLE #tmpObs", Failure{db::kObjectNotFound}},
    {"CREATE TABLE #tmpObs(Id_Promocion INT,Cantidad INT)", changed(0)},
    {"INSERT INTO #tmpObs (Id_Promocion, Cantidad) VALUES (1, 1)", changed(1)},
    {"SELECT promocion.id_promocion, promocion.nombre, o.Cantidad FROM promocion "
     "INNER JOIN #tmpObs o ON o.Id_Promocion = promocion.id_promocion ORDER BY promocion.nombre",
     Rows{{"1", "Postre", "1"}}},
    {"DROP TABLE #tmpObs", changed(0)},
    {"CREATE TABLE #tmpObs(Id_Promocion INT,Cantidad INT)", changed(0)},
};

// The catalog follows connection-local tables from their own CREATE and
// DROP: a table made again with other columns is read with its new columns,
// never through a translation of the old ones; a name missing until created.
const Case kTempTableShapes[] = {
    {"CREATE TABLE #Paso (ID Int IDENTITY (1, 1), Nota Varchar (5))", changed(0)},
    {"INSERT INTO #Paso (Nota) VALUES ('abc')", changed(1)},
    {"INSERT INTO #Paso (Nota) VALUES ('abcdefgh')", Failure{db::kDataTruncated, "22001"}},
    {"INSERT INTO #Paso VALUES ('xy')", changed(1)},
    {"SELECT ID, Nota FROM #Paso ORDER BY ID", Rows{{"1", "abc"}, {"2", "xy"}}},
    {"DROP TABLE #Paso", changed(0)},
    {"CREATE TABLE #Paso (Nota Varchar (20), Fecha Datetime)", changed(0)},
    {"INSERT INTO #Paso VALUES ('xy', '01/02/2026 10:30')", changed(1)},
    {"INSERT INTO #Paso (Nota) VALUES ('abcdefgh')", changed(1)},
    {"SELECT Nota FROM #Paso WHERE Fecha = '01/02/2026 10:30'", Rows{{"xy"}}},
    {"SELECT ID, Nota FROM #Paso ORDER BY ID", Failure{db::kCommandTextError, "42S22"}},
    {"DROP TABLE #Paso", changed(0)},
    {"INSERT INTO #Paso (Nota) VALUES ('abc')", Failure{db::kObjectNotFound}},
    {"INSERT INTO #Luego (Fecha) VALUES ('01/02/2026')", Failure{db::kObjectNotFound}},
    {"CREATE TABLE #Luego (Orden Int IDENTITY (1, 1), Fecha Smalldatetime)", changed(0)},
    {"INSERT INTO #Luego (Fecha) VALUES ('01/02/2026 10:30:40')", changed(1)},
    {"SELECT Orden, Fecha FROM #Luego", Rows{{"1", "01/02/2026 10:31:00"}}},
};

// A view over a main table that a script changes: statements kept from
// before read the view's new column types.
const char* const kViewOverBase =
    "CREATE TABLE Base (ID int, Fecha datetime); INSERT INTO Base VALUES (1, '2026-02-01T10:00:00');"
    "CREATE VIEW Vw_Base AS SELECT * FROM Base;";
// Drops and remakes Base with Fecha as varchar, so the view built over the old table now yields
// text. The only row left is ID 2, whose Fecha equals kViewQuery's literal character for
// character.
const char* const kBaseChanged =
    "DROP TABLE Base; CREATE TABLE Base (ID int, Fecha varchar(20)); INSERT INTO Base VALUES (2, '01/02/2026 10:00');";
// Same text run before and after kBaseChanged. Against the datetime column, the dd/MM literal
// matches 2026-02-01T10:00:00; against the varchar column, it matches as plain text.
const char* const kViewQuery = "SELECT ID FROM Vw_Base WHERE Fecha = '01/02/2026 10:00'";

// Turns one result cell into the string the expectations are written in: NULL, True/False, a
// double with 15 significant digits, or a dd/MM/yyyy HH:mm:ss date.
QString text(const QVariant& value)
{
    // Checked before the type switch, so a null cell of any type prints as NULL rather than as an
    // empty or zero value.
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        // 15 significant digits drop the binary tail of a double. For example, Total 0.1 +
        // Num_Impresiones 2 + 1 prints as "3.1".
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDateTime:
        // Seconds only: a stored 09:30:15.5 prints as 09:30:15. expectRows parses kNow cells back
        // with this same pattern.
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        return value.toString();
    }
}

// gtest builds a new fixture object for every test and every TsqlReads parameter. Each therefore
// gets its own temporary directory, database file and fixture rows.
class TsqlCases : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database file lives inside the temporary environment's directory, so it is created
        // fresh for each test.
        connection_.openFile(environment_.path() + "/casos.db", true);
        // The fixture must exist before any case runs, so it is loaded before procedures are
        // registered and before any check.
        connection_.executeScript(QString::fromUtf8(kFixture));
        // Procedures go through the free procedures:: functions rather than through the
        // connection, so TearDown must remove them by name.
        registerFixtureProcedures();
    }

    void TearDown() override
    {
        // These names must match the three registered in registerFixtureProcedures. Removing them
        // after every test means the next SetUp registers into a registry without them.
        for (const char* name : {"Fixture_Sumar", "Fixture_Contar_Tmp", "Fixture_Falla"})
            procedures::unregisterProcedure(name);
    }

    void registerFixtureProcedures()
    {
        using db::ParamType;
        // Three integer inputs. The cases expect a two-argument call to return 3, so @c is
        // optional and counts as 0. They also expect '2' to be accepted as an integer, and an
        // empty argument, 'x' or a fourth argument to fail with kCommandTextError.
        procedures::registerProcedure({"Fixture_Sumar",
                                       {{"@a", ParamType::Integer}, {"@b", ParamType::Integer},
                                        {"@c", ParamType::Integer, db::ParamDirection::Input, 0, true, 0}},
                                       [](procedures::ProcedureContext& call) {
                                           // The sum is computed by the engine over bound markers,
                                           // and setRows hands that recordset back as the call's
                                           // result; "Fixture_Sumar 1,2,3" gives {{"6"}}.
                                           call.setRows(call.connection().query(
                                               "SELECT ? + ? + ? AS Suma",
                                               {call.integer("@a"), call.integer("@b"), call.integer("@c")}));
                                       }});
        // Queries #Tmp_Imprimir through call.connection(). kTempTable expects 2, which holds only
        // if the procedure sees the table that the case texts created on this same connection.
        procedures::registerProcedure({"Fixture_Contar_Tmp", {}, [](procedures::ProcedureContext& call) {
                                           call.setRows(call.connection().query(
                                               "SELECT COUNT(*) AS Filas FROM #Tmp_Imprimir"));
                                       }});
        procedures::registerProcedure({"Fixture_Falla", {{"@nComanda", ParamType::Integer}},
                                       [](procedures::ProcedureContext& call) {
                                           // Writes a Comanda row before failing. kProcedureCalls
                                           // then expects COUNT(*) for that ID to be 0, so the
                                           // failed call must leave no row behind.
                                           call.connection().execute(
                                               "INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa) VALUES (?, 1, 1)",
                                               {call.integer("@nComanda")});
                                           // The cases expect this to surface as kCommandTextError
                                           // with sqlState 42000.
                                           call.fail("Mesa no disponible");
                                       }});
    }

    // Runs the case's text with its positional values. A statement without fields becomes
    // changed(rowsChanged()); otherwise every cell goes through text(). A db::DbError is not
    // caught here and reaches check().
    Rows run(const Case& c)
    {
        const auto recordset = connection_.query(c.tsql, c.positional);
        // Decided by the field count, not the row count, so a SELECT that matches nothing gives
        // empty Rows, never changed(0).
        if (recordset->fieldCount() == 0)
            return changed(connection_.rowsChanged());
        Rows rows;
        for (const auto& row : recordset->rows()) {
            rows.emplace_back();
            for (const QVariant& value : row)
                rows.back().push_back(text(value));
        }
        return rows;
    }

    // Reports a size mismatch once, then compares only the overlapping rows and cells, so a short
    // or long result never indexes past either vector.
    static void expectRows(const Rows& actual, const Rows& expected)
    {
        EXPECT_EQ(actual.size(), expected.size());
        for (size_t r = 0; r < std::min(actual.size(), expected.size()); ++r) {
            EXPECT_EQ(actual[r].size(), expected[r].size()) << "row " << r;
            for (size_t c = 0; c < std::min(actual[r].size(), expected[r].size()); ++c) {
                // A kNow cell passes when the actual text, parsed with the pattern text() writes,
                // lies within 5 seconds of the current local time in either direction.
                if (expected[r][c] == kNow) {
                    const auto moment = QDateTime::fromString(actual[r][c], QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                    EXPECT_LE(std::abs(moment.secsTo(QDateTime::currentDateTime())), 5) << actual[r][c].toStdString();
                } else {
                    EXPECT_EQ(actual[r][c].toStdString(), expected[r][c].toStdString()) << "row " << r;
                }
            }
        }
    }

    // Runs one case; a mismatch is reported and the next case still runs.
    void check(const Case& c)
    {
        // Labels every failure inside this call with the case's text. The text is cut to 200
        // characters because nested(11000) is over 22000 characters long.
        SCOPED_TRACE(c.tsql.left(200).toStdString());
        try {
            // Success is wrong when the case holds a Failure, and a mismatch in rows is reported
            // cell by cell without stopping the test.
            const Rows actual = run(c);
            if (const auto* expected = std::get_if<Rows>(&c.expected))
                expectRows(actual, *expected);
            else
                ADD_FAILURE() << "ran without failing";
        } catch (const db::DbError& error) {
            // Only db::DbError is caught here; any other exception leaves check() and is reported
            // by gtest for the whole test.
            const auto* expected = std::get_if<Failure>(&c.expected);
            if (!expected) {
                ADD_FAILURE() << "failed: " << error.description().toStdString();
                return;
            }
            EXPECT_EQ(error.number(), expected->number) << error.description().toStdString();
            // ASSERT leaves check() when the error list is empty, before front() is read from it.
            ASSERT_FALSE(connection_.errors().isEmpty());
            // With a null sqlState, only the error number is compared, for failures whose provider
            // state the station does not sort on.
            if (expected->sqlState) {
                EXPECT_EQ(connection_.errors().front().sqlState.toStdString(), expected->sqlState);
            }
        }
    }

    // Takes the array by reference to keep its length. Runs every case in declared order on one
    // connection, so each case sees what the earlier ones left: the read after the Num_Impresiones
    // update expects 1, and the read after the truncated inserts expects a single Notas row.
    template <size_t N>
    void checkInOrder(const Case (&cases)[N])
    {
        for (const Case& c : cases)
            check(c);
    }

    // Declared before connection_, so the directory is created before the connection opens its
    // file and removed only after the connection is destroyed.
    TempEnvironment environment_;
    sqlite_engine::SqliteConnection connection_;
};

// The parameter is an index into kReads, so each read runs as its own test on its own fresh
// fixture; a read that fails or changes nothing cannot affect another.
class TsqlReads : public TsqlCases, public ::testing::WithParamInterface<size_t> {};

TEST_P(TsqlReads, RunAsOnTheBranchServer)
{
    check(kReads[GetParam()]);
}

// The range is end-exclusive, so the indices run from 0 to size − 1 and cover every entry of
// kReads exactly once.
INSTANTIATE_TEST_SUITE_P(Each, TsqlReads, ::testing::Range(size_t(0), std::size(kReads)));

// One sequence, because each write is checked by the read after it. For example, money rounds to
// four places with halves away from zero: 2.00005 → 2.0001, −0.00005 → −0.0001, and 10.0 / 3 →
// 3.3333.
TEST_F(TsqlCases, WritesConvertAndCheckTheirValuesAsTheServerDoes)
{
    checkInOrder(kWrites);
}

// The failing Fixture_Falla call is followed in the same sequence by the read that expects its
// inserted row to be absent.
TEST_F(TsqlCases, ProcedureCallsWrittenAsText)
{
    checkInOrder(kProcedureCalls);
}

// Both sequences share one connection. kTempTable ends with #Tmp_Imprimir existing again, while
// kGiftTable opens with a DROP of #tmpObs that must fail because nothing has created it yet.
TEST_F(TsqlCases, ConnectionLocalTablesLiveUntilDropped)
{
    checkInOrder(kTempTable);
    checkInOrder(kGiftTable);
}

// Connection-local tables are exercised first. The view cases then run scripts between two
// identical checks, so one statement text must follow the column types of the base table as it
// changes.
TEST_F(TsqlCases, TheCatalogFollowsConnectionLocalTablesAndScripts)
{
    checkInOrder(kTempTableShapes);
    connection_.executeScript(kViewOverBase);
    // Base still has the datetime Fecha here, so the dd/MM literal compares as a date and finds ID
    // 1.
    check({kViewQuery, Rows{{"1"}}});
    connection_.executeScript(kBaseChanged);
    // After kBaseChanged, Fecha is varchar and only ID 2 exists, so the same text must now compare
    // as text and return 2.
    check({kViewQuery, Rows{{"2"}}});
}

} // namespace
