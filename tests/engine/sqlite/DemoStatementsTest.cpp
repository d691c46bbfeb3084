// The statement texts of start-up, sign-in, the orders and accounts, the cashier and the closing, as
// the statement routines build them, run on the demo branch database; and
// how the engine finds the orders and lines they look for.

#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "engine/sqlite/SqliteDialect.h"
#include "TempEnvironment.h"

#include <sqlite3.h>

#include <QDate>
#include <QRegularExpression>

namespace {

// One statement as the screens send it. firstValue is the text of the first column of the first
// row when that value is checked; when it is empty, the statement only has to run without error.
struct Statement {
    QString text;
    QString firstValue;  // of the first row, when it matters
};

// Several expected values depend on the day the test runs, because the demo's FECHA_TRABAJO is
// today.
QString today(const char* format)
{
    // The format is a Qt date pattern, such as ddMMyyyy or yyyy-MM-dd.
    return QDate::currentDate().toString(QLatin1String(format));
}

// The statements run in list order on one connection, so later entries rely on rows written by
// earlier ones. Order 1 and its account are inserted, then locked, moved, closed, reopened and
// deleted. Order 2 takes the copied account with customer key 5. Customer 61 is added before it is
// searched and loaded, and key 62 is computed, inserted and then read back. Moving or dropping an
// entry can break the entries after it.
QList<Statement> statements()
{
    // The work date in the ddMMyyyy text that Comanda.fecha_trabajo and the FECHA_TRABAJO
    // parameter hold, so the inserted orders fall on the demo's day. The yyyyMMdd checks rebuild
    // today from that text with substring and string +.
    const QString workDate = today("ddMMyyyy");
    // The texts use the server's dialect (top, substring, + joining strings, getdate, ISNULL, a
    // bare view or table name as a whole statement) and must run as written. New keys take MAX
    // below 100000000000000, which keeps card keys such as 600012345678901 out. The first insert
    // takes 61, so the demo's highest screen key is 60, and the invoice screen's next key is then
    // 62. With ESCAPE '\', the _ in '%A\_C%' is matched literally, and that search finds 0 rows.
    return {
        // Start-up: parameters, the work-date gate, the terminal and its functions.
        {"SELECT Valor_num FROM Parametros WHERE Id_Parametro='CONCEPTO'", "1"},
        {"SELECT Valor_num FROM Parametros WHERE Id_Parametro='SUCURSAL'", "1"},
        {"SELECT Valor_cad FROM Parametros WHERE Id_Parametro='SUCURSAL'", "Sucursal Centro"},
        {"SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='URL_LEALTAD'", {}},
        {"SELECT Count(*) FROM Terminal WHERE id_terminal=1", "1"},
        {"SELECT substring(Valor_Cad,5,4) + substring(Valor_Cad,3,2) + substring(Valor_Cad,1,2) FROM Parametros "
         "WHERE ID_Parametro='FECHA_TRABAJO'", today("yyyyMMdd")},
        {"SELECT Valor_Num FROM Parametros WHERE Id_Parametro='TIEMPO_INACT'", "300"},
        {"SELECT Valor_Cad FROM Parametros WHERE Id_Parametro='STORE'", "KALVO Centro"},
        {"SELECT Valor_Num FROM Parametros WHERE Id_Parametro='ANCHO_TICKET'", "40"},
        {"SELECT Valor_Num FROM Parametros WHERE Id_Parametro='TC_US'", "17.25"},
        {"UPDATE Parametros SET Valor_Num=17.5 WHERE Id_Parametro='TC_US'", {}},
        {"SELECT fun.ID_Funcion FROM FuncionesXTerminal fxt, Funciones fun WHERE fxt.id_funcion=fun.id_funcion and "
         "estado=1 and ID_Terminal=2", "1"},
        {"SELECT getdate() as Hora", {}},
        {"SELECT Valor_Num FROM Parametros WHERE ID_Parametro='FINALIZAR'", {}},
        {"SELECT Id_Terminal, Direccion_IP FROM Terminal WHERE Id_Terminal <> 1", "2"},
        // An order and its account, as the routines insert rows.
        {"INSERT INTO Comanda(ID_Comanda,Control,Num_Mesa,Tipo,ID_Empleado,fecha_trabajo) VALUES(1,1,5,'N',2,'" + workDate
             + "')", {}},
        {"INSERT INTO Cuenta(ID_Comanda,Control,Num_Cuenta) VALUES(1,1,1)", {}},
        {"SELECT top 1 substring(fecha_trabajo,5,4) + substring(fecha_trabajo,3,2) + substring(fecha_trabajo,1,2) as "
         "yyyymmdd FROM Comanda ORDER BY id_comanda DESC", today("yyyyMMdd")},
        // Sign-in, sign-out, cards, the watch timer, signed-in staff.
        {"SELECT ID_Empleado FROM Empleado WHERE Num_Tarjeta='QUJDMTIz'", {}},
        {"SELECT ID_Empleado FROM Empleado WHERE Contraseña='QUJDMTIz'", {}},
        {"SELECT Nombre_Terminal FROM Terminal WHERE id_terminal=1", "CAJA 1"},
        {"SELECT Usuario,Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno AS Nombre_Empleado, "
         "Admin_Usuarios FROM Empleado WHERE Id_Empleado = 2", "JPEREZ"},
        {"SELECT Nombre_Terminal FROM Empleado,Terminal WHERE Empleado.ID_Terminal=Terminal.ID_Terminal AND "
         "ID_Empleado=2 AND Empleado.ID_Terminal<>1", {}},
        {"SELECT Firmado FROM Empleado WHERE Id_Empleado=2", "false"},
        {"UPDATE Empleado SET ID_Terminal=1 WHERE ID_Empleado=2", {}},
        {"UPDATE Comanda SET EnUsoPor=0 WHERE EnUsoPor=2", {}},
        {"SELECT top 1 num_cuenta FROM cuenta WHERE id_comanda=1", "1"},
        {"SELECT control FROM comanda WHERE id_comanda=1", "1"},
        {"UPDATE Empleado SET Num_Tarjeta='XXX' WHERE Num_Tarjeta='QUJDMTIz'", {}},
        {"UPDATE Empleado SET Num_Tarjeta='QUJDMTIz' WHERE ID_Empleado=2", {}},
        {"SELECT ID_Empleado FROM Empleado WHERE Num_Tarjeta='QUJDMTIz'", "2"},
        {"SELECT Reiniciar FROM Terminal WHERE ID_Terminal=1", "false"},
        {"UPDATE Terminal SET Reiniciar=0 WHERE ID_Terminal=1", {}},
        {"SELECT Nombre_Terminal, 'INACTIVA' FROM Terminal WHERE Estado_Terminal <> 'A'", {}},
        {"SELECT Id_Empleado, Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno, Nombre_Terminal,'','' "
         "FROM Empleado emp, Terminal ter WHERE emp.Id_Terminal <> 0 AND emp.Id_Terminal = ter.Id_Terminal AND "
         "Id_Empleado <> 1", "2"},
        {"UPDATE Empleado  SET Id_Terminal = 0 WHERE Id_Empleado = 2", {}},
        {"UPDATE Empleado SET Id_Terminal = 0 WHERE Id_Empleado = 2", {}},
        // Orders and accounts: locks, transfers, closing and reopening, the journal and the audit table.
        {"UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1", {}},
        {"SELECT Nombre_Empleado + ' ' + Apellido_Paterno + ' ' + Apellido_Materno FROM Comanda,Empleado WHERE "
         "Comanda.EnUsoPor=Empleado.ID_Empleado AND ID_Comanda=1 AND EnUsoPor<>3", "Juan Pérez Soto"},
        {"UPDATE Comanda SET EnUsoPor=0 WHERE ID_Comanda=1", {}},
        {"SELECT SUM(num_impresiones) FROM Cuenta WHERE Id_comanda=1", "0"},
        {"UPDATE Cuenta SET CveCliente=5 WHERE Id_Comanda =1 AND Num_Cuenta=1", {}},
        {"UPDATE Terminal SET Estado_Terminal='D' WHERE Id_Terminal=2", {}},
        {"SELECT COUNT(Num_Cuenta) AS Cuentas FROM Cuenta WHERE ID_Comanda=1 AND Control = 1", "1"},
        {"SELECT Num_Cuenta FROM Cuenta WHERE ID_Comanda=1 AND Control=1 ORDER BY Num_Cuenta", "1"},
        {"SELECT Pagada FROM Cuenta WHERE id_comanda=1 and control=1", "false"},
        {"UPDATE Comanda SET Num_Mesa=12, Tipo='N' WHERE ID_Comanda=1 AND Control=1", {}},
        {"UPDATE Comanda SET Num_Mesa=14 WHERE Id_Comanda = 1 AND Control = 1", {}},
        {"UPDATE Cuenta SET Total=0, Pagada = 1 WHERE id_comanda=1 and control=1", {}},
        {"UPDATE Comanda SET Abierta=0, Fecha_Cierre = getdate() WHERE id_comanda=1 and control=1", {}},
        {"SELECT Count(*) FROM Comanda WHERE Fecha_Cierre IS NOT NULL AND Id_comanda=1", "1"},
        // A join copies the source's accounts that the target lacks.
        {"INSERT INTO Comanda(ID_Comanda,Control,Num_Mesa,Tipo,ID_Empleado,fecha_trabajo) VALUES(2,1,6,'N',3,'" + workDate
             + "')", {}},
        {"insert into cuenta (ID_Comanda,Num_Cuenta,Pagada,Num_Impresiones,Total,Control,Num_Tiempo,Ultimo_Tiempo,"
         "Facturada,CveCliente) select 2, Num_Cuenta,1,0,0,1,Num_Tiempo,Ultimo_Tiempo,Facturada,cvecliente from cuenta "
         "where id_comanda = 1 and control=1 and Num_Cuenta not in (Select Num_cuenta from cuenta where id_comanda = 2 "
         "and control=1)", {}},
        {"SELECT CveCliente FROM Cuenta WHERE ID_Comanda=2 AND Control=1 AND Num_Cuenta=1", "5"},
        {"UPDATE Cuenta SET pagada=0 WHERE id_comanda = 1 and control=1", {}},
        {"UPDATE Comanda SET ID_Empleado=3 WHERE ID_Comanda=1 AND Control = 1", {}},
        {"UPDATE Comanda SET Abierta=1,Fecha_Cierre = NULL WHERE ID_Comanda=1 AND Control = 1", {}},
        {"UPDATE Comanda SET Abierta=0,CantHuespedes=0 WHERE ID_Comanda =1 AND Control=1", {}},
        {"INSERT INTO Bitacora(FechaHora,Id_Empleado,Texto) VALUES('" + today("yyyy-MM-dd") + "T13:05:00',2,"
             "'Comanda 1 transferida a 14')", {}},
        {"INSERT INTO Bitacora(FechaHora,ID_Empleado,Texto) VALUES(GETDATE(),2,'Ver mesa 14 cuenta 1')", {}},
        {"DELETE FROM Cuenta WHERE id_comanda=1 and control=1 AND Num_Cuenta=1", {}},
        {"INSERT INTO Transacciones(Transaccion) VALUES('DELETE FROM Cuenta WHERE id_comanda=1 and control=1 AND "
         "Num_Cuenta=1')", {}},
        {"SELECT COUNT(*) FROM Transacciones", "1"},
        // Customers: a new one under the next screen key (below the card numbers), read back, found,
        // loaded and corrected; a card customer's key kept whole in an account.
        {"INSERT INTO CLIENTES (CveCliente,nombrecliente,ApPaterno,ApMaterno,FechaNacimiento,dircalle,dircol,"
         "dirdelmun,dircp,rfc,razon,tel,Numtarjeta,idtipocliente,Activo) SELECT ISNULL(MAX(CveCliente),0)+1,"
         "'  ANA','O''NEIL ','PEÑA','','CALLE 1','','','03100','','','5512345678','0',2,1 FROM CLIENTES WHERE "
         "CveCliente<100000000000000", {}},
        {"SELECT MAX(cvecliente) FROM CLIENTES WHERE CveCliente<100000000000000", "61"},
        {"SELECT cvecliente, numtarjeta, nombrecliente + ' ' + ISNULL(appaterno,'') AS Nombre, ISNULL(tel,'') AS tel "
         "FROM clientes WHERE appaterno LIKE '%o''neil%' OR apmaterno LIKE '%o''neil%'", "61"},
        {"SELECT cvecliente, numtarjeta, nombrecliente + ' ' + ISNULL(appaterno,'') AS Nombre, ISNULL(tel,'') AS tel "
         "FROM clientes WHERE tel LIKE '%5550102%'", "600012345678901"},
        {"SELECT Tel, NombreCliente, ApPaterno, ApMaterno, DirCalle, DirCol, DirDelMun, DirCP, RFC, Razon, "
         "FechaNacimiento, Activo, Numtarjeta FROM Clientes WHERE CveCliente=61 AND Numtarjeta='0'", "5512345678"},
        {"UPDATE Clientes SET nombrecliente='ANA',ApPaterno='O''NEIL ',ApMaterno='PEÑA',FechaNacimiento='',"
         "dircalle='CALLE 1',dircol='',dirdelmun='',dircp='03100',rfc='',razon='',tel='5512345678',Activo=1 WHERE "
         "CveCliente=45 AND ISNULL(Numtarjeta,'0')='0'", {}},
        {"SELECT NombreCliente FROM Clientes WHERE CveCliente=45", "ANA"},
        {"UPDATE Cuenta SET CveCliente=600012345678901 WHERE Id_Comanda =2 AND Num_Cuenta=1", {}},
        {"SELECT CveCliente FROM Cuenta WHERE ID_Comanda=2 AND Num_Cuenta=1", "600012345678901"},
        // Stock: the sections that hold products, the products, a stock written.
        {"SELECT distinct sub.* FROM Submenu sub, productosxsubmenu pxs where pxs.id_submenu = sub.id_submenu ORDER BY "
         "Nombre_Submenu", "6"},
        {"SELECT * FROM Vw_Existencias ORDER BY Nombre_Cuenta", "Agua de horchata"},
        {"SELECT * FROM Vw_Existencias WHERE Id_Categoria = 5 ORDER BY Nombre_Cuenta", "Churros"},
        {"UPDATE Producto SET Existencia=-1 WHERE Id_Producto=22", {}},
        // Cancelled items and the waiter their reprint names.
        {"Vw_Anulaciones", "Corona"},
        {"SELECT ISNULL(Nombre_Empleado,'') + ' ' + ISNULL(Apellido_Paterno,'') + ' ' + ISNULL(Apellido_Materno,'') "
         "FROM Comanda,Empleado WHERE Comanda.ID_Empleado=Empleado.ID_Empleado AND ID_Comanda=1001 ANd Control = 1",
         "Juan Pérez Soto"},
        // A waiter's sales by category with his guests, and the guests per employee.
        {"SELECT Nombre_Categoria,Precio+Impuestos+Modificadores FROM Vw_Resumen_Ventas WHERE ID_Empleado=2", {}},
        {"SELECT SUM(CantHuespedes) HUESPEDES FROM Comanda WHERE Fecha_Trabajo=(SELECT Valor_Cad FROM parametros "
         "WHERE Id_parametro='FECHA_TRABAJO') AND ID_Empleado=2", {}},
        {"SELECT * FROM Vw_HuespedesXEmpleado ORDER BY Nombre", {}},
        // The day sales report's nine statements.
        {"SELECT Valor_Cad FROM parametros WHERE id_parametro='FECHA_TRABAJO'", workDate},
        {"SELECT Nombre_Categoria, Precio as Monto, Total FROM Vw_Total_Ventas", {}},
        {"SELECT Nombre_Tipo_Pago, ISNULL(Monto,0)+ISNULL(Propina,0) as Monto, isnull(Propina,0) as Propina FROM "
         "Vw_Total_Pagos", {}},
        {"SELECT isnull(SUM(Total),0) as Monto, isnull(SUM(Impuestos),0) as impuesto FROM Vw_Total_Ventas", {}},
        {"SELECT SUM(Monto) as Total, SUM(propina) as Propinas FROM Vw_Total_Pagos WHERE Clase = 'T'", {}},
        {"SELECT SUM(Monto) as Total, SUM(propina) as Propinas FROM Vw_Total_Pagos WHERE Clase = 'E'", {}},
        {"SELECT * FROM Vw_Cortesias_Totales", {}},
        {"select Cantidad from Vw_HuespedesXDia where fecha_trabajo=(select valor_cad from parametros where "
         "id_parametro='fecha_trabajo')", {}},
        {"select Cantidad from Vw_CubiertosXDia where fecha_trabajo=(select valor_cad from parametros where "
         "id_parametro='fecha_trabajo')", {}},
        // The invoice screen: the whole table, a search by tax number and by key, the next key, a
        // new customer under the key decided as it is written, its read-back and its corrections.
        {"Clientes", "1"},
        {"SELECT TOP 1 * FROM Clientes WHERE RFC LIKE '%ABC%' ESCAPE '\\' ORDER BY CveCliente DESC", "36"},
        {"SELECT COUNT(*) FROM Clientes WHERE RFC LIKE '%A\\_C%' ESCAPE '\\'", "0"},
        {"SELECT * FROM Clientes WHERE CveCliente=24 ORDER BY CVECLIENTE DESC", "24"},
        {"SELECT ISNULL(MAX(cvecliente),0)+1 FROM Clientes WHERE CveCliente<100000000000000", "62"},
        {"INSERT INTO Clientes (CveCliente,RFC,Razon,DirCalle,DirCol,DirDelMun) SELECT ISNULL(MAX(CveCliente),0)+1,"
         "'XAXX010101000','D''ORO Y CÍA','CALLE 5','','' FROM Clientes WHERE CveCliente<100000000000000", {}},
        {"SELECT MAX(CveCliente) FROM Clientes WHERE CveCliente<100000000000000", "62"},
        {"UPDATE Clientes SET RFC='XAXX010101000',Razon='D''ORO Y CÍA',DirCalle='CALLE 5',DirCol='COL. CENTRO',"
         "DirDelMun='' WHERE cvecliente=62", {}},
        {"SELECT Razon FROM Clientes WHERE CveCliente=62", "D'ORO Y CÍA"},
        // The cashier: the account's total, taxes and payments, the payment types, the guests.
        {"SELECT Total FROM Cuenta WHERE ID_Comanda=996 AND Control=1 AND Num_Cuenta=1", "1050"},
        {"SELECT SUM(m.Impuesto_Modificador) AS Impuesto FROM Modificador m INNER JOIN ProductosXCuenta p ON "
         "p.ID_ProductosXCuenta=m.ID_ProductosXCuenta WHERE p.ID_Comanda=996 AND p.Control=1 AND p.Num_Cuenta=1 AND "
         "p.ID_Tipo_Anulacion IS NULL", "5.5173"},
        {"SELECT SUM(i.Monto_ImpuestosXCuenta) AS Impuesto, COUNT(*) AS Filas, SUM(CASE WHEN i.Monto_ImpuestosXCuenta "
         "IS NULL OR i.Monto_ImpuestosXCuenta=0 THEN 1 ELSE 0 END) AS SinImpuesto FROM ImpuestosXCuenta i INNER JOIN "
         "ProductosXCuenta p ON p.ID_ProductosXCuenta=i.ID_ProductosXCuenta WHERE p.ID_Comanda=996 AND p.Control=1 "
         "AND p.Num_Cuenta=1 AND p.ID_Tipo_Anulacion IS NULL", "139.3104"},
        {"SELECT SUM(Monto_Pago) AS Pagado FROM Pago WHERE ID_Comanda=997 AND Control=2 AND Num_Cuenta=1", "100"},
        {"SELECT t.Nombre_Tipo_Pago, p.Monto_Pago, p.Propina FROM Pago p INNER JOIN Tipo_Pago t ON "
         "t.ID_Tipo_Pago=p.ID_Tipo_Pago WHERE p.ID_Comanda=997 AND p.Control=2 AND p.Num_Cuenta=1", "Tarjeta"},
        {"SELECT * FROM Tipo_Pago WHERE ID_Tipo_Pago>0", "1"},
        {"SELECT CantHuespedes FROM Comanda WHERE ID_Comanda=996 AND Control=1", "3"},
        {"UPDATE Comanda SET CantHuespedes=4 WHERE ID_Comanda=996 AND Control=1", {}},
        // Recording the payments and closing the table.
        {"SELECT Comision FROM Tipo_Pago WHERE ID_Tipo_Pago=2", "2.5"},
        {"INSERT INTO Pago(ID_Comanda,Control,Num_Cuenta,ID_Tipo_Pago,Monto_Pago,Propina,Referencia,Id_Empleado,"
         "comision) VALUES(997,2,2,2,150.5,20,'4521',1,2.5)", {}},
        {"INSERT INTO Bitacora(FechaHora,ID_Empleado,Texto) VALUES(GETDATE(),1,'Pago Com 997 cta 2 monto 150.5 prop 20')",
         {}},
        {"SELECT (SELECT SUM(Monto_Pago) FROM Pago WHERE ID_Comanda=997 AND Control=2) AS Pagos, (SELECT SUM(Total) "
         "FROM Cuenta WHERE ID_Comanda=997 AND Control=2) AS TotalComanda", "250.5"},
        {"SELECT Num_Cuenta FROM Cuenta WHERE ID_Comanda=997 AND Control=2", "1"},
        {"SELECT tp.SATMetodoDePago, tp.Nombre_Tipo_Pago, p.Referencia, SUM(p.Monto_Pago) AS Monto FROM Pago p INNER "
         "JOIN Tipo_Pago tp ON tp.ID_Tipo_Pago=p.ID_Tipo_Pago WHERE p.ID_Comanda=997 AND p.Control=2 AND "
         "p.Num_Cuenta=2 GROUP BY tp.SATMetodoDePago, tp.Nombre_Tipo_Pago, p.Referencia ORDER BY SUM(p.Monto_Pago) "
         "DESC", "04"},
        {"UPDATE Cuenta SET cfdi_formapago='Pago en una sola exhibicion, Tarjeta:4521', SATMetodosDePago='04' WHERE "
         "ID_Comanda=997 AND Control=2 AND Num_Cuenta=2", {}},
        {"UPDATE Cuenta SET Num_Impresiones=Num_Impresiones+1 WHERE ID_Comanda=997 AND Control=2 AND Num_Cuenta=2", {}},
        {"UPDATE Comanda SET Abierta=0, Fecha_Cierre='" + today("yyyy-MM-dd") + "T13:05:00' WHERE ID_Comanda=997 AND "
         "Control=2 AND Abierta=1 AND Fecha_Cierre IS NULL AND EnUsoPor IN (0,1)", {}},
        {"UPDATE Cuenta SET Pagada=1 WHERE ID_Comanda=997 AND Control=2 AND Num_Cuenta=2", {}},
        {"SELECT Num_Impresiones, Pagada, SATMetodosDePago FROM Cuenta WHERE ID_Comanda=997 AND Control=2 AND "
         "Num_Cuenta=2", "2"},
    };
}

// Runs every statement of the list, in order, against a fresh demo file through one connection.
TEST(DemoStatements, RunOnTheDemoBranch)
{
    TempEnvironment environment;
    const QString file = environment.path() + "/demo.db";
    // A new demo file in a temporary folder, so the list's writes touch no other test.
    sqlite_engine::createDemoDatabase(file);
    sqlite_engine::SqliteConnection connection;
    connection.openFile(file, false);
    // statements() is called once, building the list with today's dates before the loop begins.
    for (const Statement& statement : statements()) {
        // SCOPED_TRACE adds the statement's text to any failure inside the loop, so the failing
        // entry is named.
        SCOPED_TRACE(statement.text.toStdString());
        // A DbError becomes a non-fatal failure so the remaining statements still run. The ASSERT
        // below, however, ends the whole test when a checked statement returns no rows.
        try {
            // query is used for updates, inserts and deletes as well. Their rows are never
            // inspected, since every such entry leaves firstValue empty.
            const auto rows = connection.query(statement.text);
            if (!statement.firstValue.isEmpty()) {
                ASSERT_FALSE(rows->eof());
                // Values compare as text, so booleans read back as "false" and numbers in forms
                // such as "17.25", "2.5" or "600012345678901".
                EXPECT_EQ(rows->field(0).toString(), statement.firstValue);
            }
        } catch (const db::DbError& error) {
            // The engine's own message goes into the failure report.
            ADD_FAILURE() << error.description().toStdString();
        }
    }
}

} // namespace

namespace {

// The steps of a statement's plan, as the engine runs it on the connection.
QStringList plan(sqlite_engine::SqliteConnection& connection, const QString& text)
{
    // The text goes through the same dialect translation, with the connection's catalog, before
    // EXPLAIN QUERY PLAN is put in front. The plan is therefore of the statement SQLite actually
    // runs, with the tables behind any view.
    const QByteArray sql = ("EXPLAIN QUERY PLAN " + sqlite_dialect::translate(text, connection.catalog()).sql).toUtf8();
    sqlite3_stmt* statement = nullptr;
    // The text is prepared directly through the SQLite API on the connection's handle. If it fails
    // to prepare, SQLite's message is reported and an empty plan returned, which the caller's
    // non-empty check flags again.
    if (sqlite3_prepare_v2(connection.handle(), sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(connection.handle());
        return {};
    }
    QStringList steps;
    // Column 3 of EXPLAIN QUERY PLAN output is the detail text of each step, for instance a line
    // starting with SCAN or SEARCH followed by the table or alias.
    while (sqlite3_step(statement) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    // Finalizing releases the prepared statement before the steps are returned.
    sqlite3_finalize(statement);
    return steps;
}

} // namespace

// A branch keeps a year of orders and their lines: what the screens look for
// among them is found through an index, never by reading every row.
TEST(DemoStatements, OrdersAndLinesAreFoundByIndexNeverByReadingThemAll)
{
    TempEnvironment environment;
    const QString file = environment.path() + "/demo.db";
    // A fresh demo file, read only through plans, so nothing in it changes.
    sqlite_engine::createDemoDatabase(file);
    sqlite_engine::SqliteConnection connection;
    connection.openFile(file, false);
    // The texts the screens send against orders and lines, including the open-tables,
    // closed-tables, account-selection, sales, guests and covers views. The plan of each must
    // reach Comanda and ProductosXCuenta without a bare scan.
    const QStringList texts{
        "SELECT * FROM Vw_MesasAbiertas ORDER BY Num_Mesa",
        "SELECT * FROM Vw_MesasAbiertas WHERE ID_Empleado=2 ORDER BY Num_Mesa",
        "SELECT * FROM Vw_MesaOcupada WHERE Num_Mesa=12",
        "SELECT MAX(Num_Mesa) + 1 FROM vw_mesasabiertas",
        "SELECT MAX(Num_Mesa) + 1 FROM vw_mesasabiertas WHERE id_empleado=3",
        "UPDATE Comanda SET EnUsoPor=0 WHERE EnUsoPor=4",
        "SELECT * FROM Vw_MesasCerradas ",
        "SELECT ID_Comanda,Num_Mesa,Nombre_Empleado,Fecha_apertura,Control FROM Comanda,Empleado WHERE "
        "Comanda.ID_Empleado=Empleado.ID_Empleado AND Abierta=1 AND NOT EXISTS (SELECT 1 FROM ProductosXCuenta WHERE "
        "ProductosXCuenta.ID_Comanda=Comanda.ID_Comanda AND ProductosXCuenta.Control=Comanda.Control AND "
        "ID_Tipo_Anulacion IS NULL)",
        "UPDATE Comanda SET Abierta=0,CantHuespedes=0 WHERE ID_Comanda =1004 AND Control=1 AND Abierta=1 AND NOT EXISTS "
        "(SELECT 1 FROM ProductosXCuenta WHERE ID_Comanda =1004 AND Control=1 AND ID_Tipo_Anulacion IS NULL)",
        "SELECT top 1 substring(fecha_trabajo,5,4) + substring(fecha_trabajo,3,2) + substring(fecha_trabajo,1,2) as "
        "yyyymmdd FROM Comanda ORDER BY id_comanda DESC",
        "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1001 AND Control=1 AND Abierta=1 AND Fecha_Cierre IS NULL AND "
        "EnUsoPor IN (0,2)",
        "SELECT Nombre_Boton FROM Vw_SeleccionarCta WHERE ID_Comanda=1001 AND Num_Cuenta=1",
        "UPDATE ProductosXCuenta SET Num_Cuenta=2 WHERE ID_Paquete=5",
        "SELECT Count(*) FROM Comanda WHERE Fecha_Cierre IS NOT NULL AND ID_Comanda=1001 AND Control=1",
        "Vw_Anulaciones",
        "SELECT Nombre_Categoria,Precio+Impuestos+Modificadores FROM Vw_Resumen_Ventas WHERE ID_Empleado=2",
        "SELECT SUM(CantHuespedes) HUESPEDES FROM Comanda WHERE Fecha_Trabajo=(SELECT Valor_Cad FROM parametros "
        "WHERE Id_parametro='FECHA_TRABAJO') AND ID_Empleado=2",
        "SELECT * FROM Vw_HuespedesXEmpleado ORDER BY Nombre",
        "SELECT Nombre_Categoria, Precio as Monto, Total FROM Vw_Total_Ventas",
        "SELECT Nombre_Tipo_Pago, ISNULL(Monto,0)+ISNULL(Propina,0) as Monto, isnull(Propina,0) as Propina FROM "
        "Vw_Total_Pagos",
        "select Cantidad from Vw_HuespedesXDia where fecha_trabajo=(select valor_cad from parametros where "
        "id_parametro='fecha_trabajo')",
        "select Cantidad from Vw_CubiertosXDia where fecha_trabajo=(select valor_cad from parametros where "
        "id_parametro='fecha_trabajo')",
    };
    // A step that reads a whole table of orders or lines: "SCAN" it without an index.
    const QRegularExpression todas("^SCAN (Comanda|ProductosXCuenta|c|p)$");
    // The pattern matches only a step that is exactly SCAN of Comanda or ProductosXCuenta, or of
    // the aliases c or p. Because of the $ anchor, a SCAN that goes on to name an index does not
    // match, and neither does a SEARCH.
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Each text is planned on the same connection, so the indexes the demo file has are the
        // ones the engine uses.
        const QStringList steps = plan(connection, text);
        // An empty plan means the text did not prepare, so it fails here as well as in plan.
        EXPECT_FALSE(steps.isEmpty());
        for (const QString& step : steps)
            EXPECT_FALSE(todas.match(step).hasMatch()) << step.toStdString();
    }
    // The day's guests and covers: the work date reaches the orders' index,
    // nothing reads the orders of every day.
    for (const char* vista : {"Vw_HuespedesXDia", "Vw_CubiertosXDia"}) {
        // The two day views get a stricter check. No step may scan any table at all, and at least
        // one step must search c by an index on fecha_trabajo equal to a value: the work date the
        // subquery reads from parametros.
        SCOPED_TRACE(vista);
        // The same text as in the list above, built for each view in turn.
        const QStringList steps = plan(connection, QString("select Cantidad from %1 where fecha_trabajo=(select "
                                                           "valor_cad from parametros where id_parametro='fecha_trabajo')")
                                                       .arg(vista));
        // Any step starting with SCAN fails, whatever table it names.
        EXPECT_TRUE(steps.filter(QRegularExpression("^SCAN ")).isEmpty()) << steps.join('\n').toStdString();
        // The full plan is printed when the search on fecha_trabajo is missing, so the failure
        // shows which path was taken instead.
        EXPECT_FALSE(steps.filter(QRegularExpression("^SEARCH c .*\\(fecha_trabajo=\\?\\)$")).isEmpty())
            << steps.join('\n').toStdString();
    }
}
