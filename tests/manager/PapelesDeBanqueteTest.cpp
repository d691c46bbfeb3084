// Every paper the station prints, at 32 and 40 columns, for a banquet: an
// account of 999,999.99 (thirty T-bones at 420.00, a cut of 1,234.56, a
// line of 12,345.67, nine bars of 99,999.99 and a seafood dish), a day of
// 9,999,999.99 for its waiter, and every name as long as its column takes.
// No printed line passes the paper and every amount prints whole, to the
// cent. The kitchen's paper is 32 columns whatever the tickets' width.

#include "tests/order/GuardadoDePrueba.h"

#include "core/Literales.h"
#include "core/Variante.h"
#include "manager/FrmArtAnulados.h"
#include "manager/PruebaImpresoras.h"
#include "manager/frmResumen.h"
#include "order/FrmAnulaciones.h"
#include "payments/PapelFactura.h"
#include "platform/CtlSpooler.h"
#include "tickets/FrmReimprimircta.h"
#include "tickets/ImprimirCuenta.h"
#include "tickets/VerificacionEmpleado.h"
#include "tickets/VerificacionSalida.h"
#include "Mostrada.h"
#include "Spool.h"

#include <QTableWidget>

namespace {

// Words up to exactly `largo` characters, as a name that fills its column.
QString Largo(const QString& palabras, int largo)
{
    // Repeats the words enough times to pass `largo`, then cuts to exactly `largo`. The
    // 22-character "Maximiliano Bartolomé " at 50 repeats 50 / 22 + 1 = 3 times (66 characters)
    // and keeps the first 50, so the cut can fall inside a word. `palabras` must not be empty, or
    // the division is by zero.
    return palabras.repeated(largo / palabras.size() + 1).left(largo);
}

// Built once, before any test runs. The same 50-character name goes to the waiter, customer,
// courtesy type, payment type, department and printer, so every paper meets it.
const QString kNombre = Largo("Maximiliano Bartolomé ", 50);
const QString kApellido = Largo("Fernández de Córdoba ", 50);
// The 16-character word repeats twice (32 characters) and is cut to 20.
const QString kLogin = Largo("MESERO_BANQUETES", 20);

// One value for each paper `imprimir` can drive. Only `Cocina` is checked against 32 columns
// instead of the case's width.
enum class Papel {
    Cuenta,
    CuentaDeLista,
    Recibo,
    Reimpresion,
    Factura,
    Cancelacion,
    ReimpresionDeCancelacion,
    Reporte,
    Verificacion,
    Salida,
    Prueba,
    Cocina,
};

// `nombre` names the test instance through the suite's name generator and `PrintTo`. `ancho`
// becomes `kalvo.MnAnchoTicket` in `SetUp`.
struct Caso {
    const char* nombre;
    Papel papel;
    qint16 ancho;
};

// Lets gtest print a parameter by its name rather than its raw bytes.
void PrintTo(const Caso& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

// What a paper printed, and what must print whole on one of its lines:
// its amounts, and the words of the texts that break at blanks.
struct Impreso {
    // `enteros` are substrings that must each appear within a single entry of `lineas`, so an
    // amount or word split across two lines fails.
    QStringList lineas;
    QStringList enteros;
};

} // namespace

// Every instance rebuilds the same banquet in `SetUp`, prints one paper through `imprimir`, and
// the test checks that paper's lines.
class PapelesDeBanquete : public GuardadoDePrueba, public ::testing::WithParamInterface<Caso> {
protected:
    // `SetUp` writes 4567 literally into its SQL, so this folio and those rows must change
    // together.
    static constexpr qint32 kFolio = 4567;

    void SetUp() override
    {
        GuardadoDePrueba::SetUp();
        funciones({});
        kalvo.MnAnchoTicket = GetParam().ancho;
        kalvo.MsUsuario = "ADMIN";
        kalvo.MsNombreEmpleado = kNombre;
        // The work date is read from `Parametros` and quoted for SQL, so both orders carry the
        // date the station holds.
        const QString fecha = TextoSQL(TextoDeValor(
            ObtenerCampo("Valor_Cad", "Parametros", "Id_Parametro='FECHA_TRABAJO'")));
        // The banquet's waiter, 17, and every employee named as long as the columns take.
        ejecutar("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (17, " + TextoSQL(kLogin) + ")");
        // Having no WHERE clause, this renames every employee, so whichever employee a paper names
        // prints 50-character names.
        ejecutar("UPDATE Empleado SET Nombre_Empleado=" + TextoSQL(kNombre) + ", Apellido_Paterno="
                 + TextoSQL(kApellido) + ", Apellido_Materno=" + TextoSQL(kApellido));
        // Customer 905 is the one account 4567 and the courtesies refer to.
        ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente, ApPaterno, ApMaterno, NuevoSaldoP, NuevoSaldo) "
                 "VALUES (905, " + TextoSQL(kNombre) + ", " + TextoSQL(kApellido) + ", " + TextoSQL(kApellido)
                 + ", 99999.5, 99999.99)");
        // Two closed orders (`Abierta` 0) of waiter 17. Order 4568's payment of 9,000,000 by type
        // 2 joins 4567's 99,999.99 to make the 9,099,999.99 that `Reporte` and `Verificacion`
        // expect.
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Fecha_apertura, CantHuespedes, "
                 "Abierta, fecha_trabajo) VALUES (4567, 1, 12, 17, getdate(), 30, 0, " + fecha + "), "
                 "(4568, 1, 14, 17, getdate(), 300, 0, " + fecha + ")");
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, CveCliente, Total) VALUES "
                 "(4567, 1, 1, 905, 999999.99), (4568, 1, 1, 0, 9000000)");
        // Each T-bone is 362.07 net plus 57.93 tax = 420.00, so thirty come to 12,600.00.
        for (int i = 0; i < 30; ++i)
            lineaDelBanquete("Corte T-Bone Angus madurado 30", "362.07", "57.93", 1);
        // 1,064.28 + 170.28 = 1,234.56.
        lineaDelBanquete("Corte del día al carbón grande", "1064.28", "170.28", 2);
        // 10,642.82 + 1,702.85 = 12,345.67. The folio is kept so `CuentaDeLista` can hang a
        // courtesy on this line.
        banquete_ = lineaDelBanquete("Banquete de bodas para treinta", "10642.82", "1702.85", 3);
        // Each bar is 86,206.89 + 13,793.10 = 99,999.99, so nine come to 899,999.91. The net parts
        // of all lines sum to 862,069.01 and the taxes to 137,930.98.
        for (int i = 0; i < 9; ++i)
            lineaDelBanquete("Barra libre de vinos y licores", "86206.89", "13793.10", 4);
        // 63,637.80 + 10,182.05 = 73,819.85. This brings the lines to 999,999.99, the account's
        // `Total`.
        lineaDelBanquete("Mariscada gigante al ajo negro", "63637.80", "10182.05", 5);
        // Charges to the customer's account, on lines of their own.
        ejecutar("INSERT INTO Tipo_Cortesia (ID_Tipo_Cortesia, Tipo_Cortesia, Nombre_Tipo_Cortesia) VALUES (91, 'A', "
                 + TextoSQL(kNombre) + "), (92, 'E', " + TextoSQL(kApellido) + ")");
        // Each charge hangs on its own zero-priced "Cargo" line of product 6. The "0" tax adds no
        // `ImpuestosXCuenta` row.
        cortesia(91, "12345.67", lineaDelBanquete("Cargo", "0", "0", 6), 905);
        cortesia(91, "99999.99", lineaDelBanquete("Cargo", "0", "0", 6), 905);
        // The dollar rate the account prints by. `Cuenta` expects 57971.00 among its amounts.
        ejecutar("UPDATE Parametros SET Valor_Num=17.25 WHERE Id_Parametro='TC_US'");
        // The waiter's payments of the day.
        ejecutar("UPDATE Tipo_Pago SET Nombre_Tipo_Pago=" + TextoSQL(kNombre) + " WHERE ID_Tipo_Pago=1");
        // 900,000.01 with a tip of 12,345.67 plus 99,999.99 with a tip of 99,999.99 pay order
        // 4567. Order 4568's 9,000,000 fills the waiter's day.
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
                 "VALUES (4567, 1, 1, 17, 900000.01, 1, 12345.67), (4567, 1, 1, 17, 99999.99, 2, 99999.99), "
                 "(4568, 1, 1, 17, 9000000, 2, 0)");
    }

    void TearDown() override
    {
        // Unloads every form the cases can leave open, before the base tear-down.
        forms::unload<FrmReimprimircta>();
        forms::unload<FrmArtAnulados>();
        forms::unload<frmResumen>();
        forms::unload<FrmAnulaciones>();
        GuardadoDePrueba::TearDown();
    }

    // A line of the banquet's account with its tax; its folio.
    int lineaDelBanquete(const QString& nombre, const QString& neto, const QString& impuesto, int producto)
    {
        // Folios count up from `siguiente_`, so the first line gets 900001.
        const int id = ++siguiente_;
        ejecutar(QString("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                         "ID_Producto, Nombre_Cuenta, Precio_Neto) VALUES (%1, 4567, 1, 1, %2, %3, %4)")
                     .arg(id)
                     .arg(producto)
                     .arg(TextoSQL(nombre), neto));
        // An `impuesto` of exactly "0" skips the tax row.
        if (impuesto != "0")
            ejecutar(QString("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) "
                             "VALUES (%1, %2)")
                         .arg(id)
                         .arg(impuesto));
        return id;
    }

    // `cliente` is 905 for the charges and 0 for the list courtesy.
    static void cortesia(int tipo, const QString& monto, int linea, int cliente)
    {
        ejecutar(QString("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Monto, CveCliente) "
                         "VALUES (%1, %2, %3, %4)")
                     .arg(linea)
                     .arg(tipo)
                     .arg(monto)
                     .arg(cliente));
    }

    // The lines of every job printed since the test began.
    static QStringList lineasDeLosTrabajos()
    {
        QStringList lineas;
        // Joins the lines of all jobs in the order `trabajosImpresos` gives them, so a paper
        // spread over several jobs is checked as one.
        for (const TrabajoImpreso& trabajo : trabajosImpresos())
            lineas << LineasImpresas(trabajo.textos);
        return lineas;
    }

    static QStringList lineasDeCocina()
    {
        QStringList textos;
        // Kitchen text is read from the `Cola_Cocina_Texto` queue in job and row order, not from
        // the print jobs.
        const auto filas = MoConexion().query("SELECT Texto FROM Cola_Cocina_Texto ORDER BY ID_Trabajo, Renglon");
        for (; !filas->eof(); filas->moveNext())
            textos << filas->field(0).toString();
        return LineasImpresas(textos);
    }

    static void imprimirCuenta(bool conPagos)
    {
        CtlSpooler impresion(kalvo.MnTerminal);
        // Printing must return true and show no message.
        EXPECT_TRUE(mensajesDurante([&] { EXPECT_TRUE(ImprimirCuenta(impresion, {kFolio, 1, 1}, conPagos)); })
                        .isEmpty());
    }

    static void tocarRenglon(Grid* lista, int row)
    {
        // Grid rows count from 1 and model indexes from 0, hence `row - 1`. The scroll comes first
        // so that `visualRect` lies in the viewport and the click lands on the row.
        auto* tabla = lista->findChild<QTableWidget*>();
        tabla->scrollTo(tabla->model()->index(row - 1, 0));
        QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {},
                          tabla->visualRect(tabla->model()->index(row - 1, 0)).center());
    }

    // Shared by `Cuenta`, `Recibo` and `Reimpresion`, and built once on first use.
    static const QStringList& importesDeLaCuenta()
    {
        // The bars' 899,999.91 rounds up as the bill rounds a line's cents above 90.
        static const QStringList importes{"12600.00", "1234.56", "12345.67", "900000.00", "73819.85", "999999.99"};
        return importes;
    }

    Impreso imprimir(Papel papel)
    {
        switch (papel) {
        case Papel::Cuenta:
            // Sets four station function flags before printing. Besides the line amounts, this
            // paper must show the net 862,069.01, the tax 137,930.98, 57971.00 and 99,999.99.
            for (const int funcion : {10, 19, 23, 25})
                kalvo.MbFunciones[funcion] = true;
            imprimirCuenta(false);
            return {lineasDeLosTrabajos(),
                    importesDeLaCuenta() + QStringList{"862069.01", "137930.98", "57971.00", "99999.99"}};
        case Papel::CuentaDeLista:
            // Whole list amounts: 12600, 1235, 12346 and 73820, the wedding banquet taken off in full.
            kalvo.MbFunciones[24] = true;
            // With the charges and the nine bars gone, the lines are 12,600 + 1,234.56 + 12,345.67
            // + 73,819.85. Taken whole, they are 12,600 + 1,235 + 12,346 + 73,820 = 100,001. The
            // type-92 courtesy of 12,345.67 then leaves 100,001 − 12,345.67 = 87,655.33.
            ejecutar("DELETE FROM Cortesia");
            ejecutar("DELETE FROM ProductosXCuenta WHERE Nombre_Cuenta LIKE 'Barra%'");
            cortesia(92, "12345.67", banquete_, 0);
            imprimirCuenta(false);
            return {lineasDeLosTrabajos(), {"12600.00", "12346.00", "73820.00", "100001.00", "-12345.67", "87655.33"}};
        case Papel::Recibo:
            imprimirCuenta(true);
            return {lineasDeLosTrabajos(), importesDeLaCuenta() + QStringList{"900000.01", "99999.99", "12345.67"}};
        case Papel::Reimpresion: {
            // Employee 1 is the one who reprints.
            kalvo.MnIDEmpleado = 1;
            pantallas::funciones.registrar([] {});
            FrmReimprimircta& reimprimir = *Mostrada<FrmReimprimircta>();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&reimprimir));
            // `searchCol` gives the row whose column 1 holds the folio. The row must be above 0 to
            // be found.
            const int row = reimprimir.sprMesas->searchCol(1, QString::number(kFolio));
            EXPECT_GT(row, 0);
            tocarRenglon(reimprimir.sprMesas, row);
            // Accepting the chosen account must show no message.
            EXPECT_TRUE(mensajesDurante([&] { reimprimir.CmdAceptar->click(); }).isEmpty());
            return {lineasDeLosTrabajos(), importesDeLaCuenta()};
        }
        case Papel::Factura: {
            // Names that a break every 32 or 40 characters would cut inside a word.
            const QString razon = "Banquetes y Eventos Especiales del Bajío Guanajuatense, Sociedad Anónima de "
                                  "Capital Variable";
            const QString calle = "Calzada de los Insurgentes Sur número mil seiscientos dos, Col. Crédito "
                                  "Constructor, Benito Juárez";
            // The same long street fills all three address fields.
            const DatosFiscales cliente{905, "XAXX010101000", razon, calle, calle, calle};
            CtlSpooler impresion(kalvo.MnTerminal);
            mensajesDurante([&] { EXPECT_TRUE(ImprimirFactura(impresion, kFolio, 1, 1, cliente)); });
            // Each blank-separated word of the name and street must sit whole on one line, along
            // with the total, net and tax.
            return {lineasDeLosTrabajos(), QStringList{"999999.99", "862069.01", "137930.98"}
                                               + QString(razon + " " + calle).split(' ')};
        }
        case Papel::Cancelacion: {
            // Demo table 2's guacamole, sent, under the longest name at a banquet's price.
            ejecutar("UPDATE ProductosXCuenta SET Precio_Neto=86206.89, Nombre_Cuenta='Guacamole con totopos de "
                     "elote' WHERE ID_ProductosXCuenta=99601");
            kalvo.MsMesa = "2";
            frmComanda& pantalla = cuenta(996, 1);
            pantalla.mostrar();
            const int r = renglon(pantalla, "Guacamole con totopos de elote");
            // The expected amount is what the screen shows, formatted by `TextoMoneda` without its
            // "$". It must print both bare and with "$".
            const QString importe =
                TextoMoneda(pantalla.fpsComanda->value(lineas::kPrecio, r).toDouble()).remove(u'$');
            pantalla.lineas().limpiarSeleccion();
            pantalla.lineas().seleccionar(r, r, true);
            // Cancelling the selected line for "Demora" must return no messages.
            EXPECT_EQ(cancelar(pantalla, "Demora"), QStringList{});
            return {lineasDeLosTrabajos(), {importe, "$" + importe}};
        }
        case Papel::ReimpresionDeCancelacion: {
            // Every cancellation type takes a 50-character name, and every cancelled line takes a
            // 30-character one.
            ejecutar("UPDATE Tipos_Anulacion SET Nombre_Tipos_Anulacion=" + TextoSQL(kApellido));
            ejecutar("UPDATE ProductosXCuenta SET Nombre_Cuenta='Corte T-Bone Angus madurado 30' "
                     "WHERE ID_Tipo_Anulacion IS NOT NULL");
            pantallas::funciones.registrar([] {});
            FrmArtAnulados& anulados = *Mostrada<FrmArtAnulados>();
            // Selects the first cancelled row before printing it.
            anulados.sprMesas->setActiveCell(1, 1);
            EXPECT_TRUE(mensajesDurante([&] { anulados.cmdImprimir->click(); }).isEmpty());
            return {lineasDeLosTrabajos(), {}};
        }
        case Papel::Reporte: {
            kalvo.MnIDEmpleado = 17;
            frmResumen& resumen = *Mostrada<frmResumen>();
            EXPECT_TRUE(mensajesDurante([&] { resumen.cmdImprimir->click(); }).isEmpty());
            // Waiter 17's type 1 pays 900,000.01. His type 2 pays 99,999.99 + 9,000,000 =
            // 9,099,999.99.
            return {lineasDeLosTrabajos(), {"900000.01", "9099999.99"}};
        }
        case Papel::Verificacion: {
            CtlSpooler impresion(kalvo.MnTerminal);
            mensajesDurante([&] { ImprimirVerificacionEmpleado(impresion, 17); });
            // Also expects each tip and order 4568's 9,000,000.00 as printed.
            return {lineasDeLosTrabajos(), {"900000.01", "9099999.99", "12345.67", "99999.99", "9000000.00"}};
        }
        case Papel::Salida: {
            ejecutar("INSERT INTO Departamento (ID_Departamento, Nombre) VALUES (91, " + TextoSQL(kNombre) + ")");
            // One shift of waiter 17 in the 50-character department, on the work date read from
            // `Parametros`.
            ejecutar("INSERT INTO HorasxEmpleado (Id_Entrada, Id_Empleado, Id_Departamento, Hora_Inicio, Hora_Fin, "
                     "Fecha_Trabajo) SELECT 9001, 17, 91, '2024-03-05T08:05:00', '2024-03-05T23:55:00', Valor_Cad "
                     "FROM Parametros WHERE Id_Parametro='FECHA_TRABAJO'");
            CtlSpooler impresion(kalvo.MnTerminal);
            mensajesDurante([&] { ImprimirVerificacionSalida(impresion, 17); });
            return {lineasDeLosTrabajos(), {}};
        }
        case Papel::Prueba: {
            // Renames every printer, so the test page prints a 50-character printer name.
            ejecutar("UPDATE Impresora SET Nombre_Impresora=" + TextoSQL(kNombre));
            CtlSpooler impresion(kalvo.MnTerminal);
            ProbarImpresoras(impresion);
            return {lineasDeLosTrabajos(), {}};
        }
        case Papel::Cocina: {
            // Juan's take-away with its waiter's login as long as it goes, a modifier as long as its text.
            ejecutar("UPDATE Empleado SET Usuario=" + TextoSQL(kLogin) + " WHERE ID_Empleado=2");
            frmComanda& pantalla = cuenta(1004, 1);
            // The modifier carries the 50-character surname as its text.
            agregar(pantalla, {{.id = 1, .texto = "Corte T-Bone Angus madurado 30", .precio = "420", .grupo = "4",
                                .neto = "362.07"},
                               modificador(16, kApellido, "18"),
                               nota("Sin sal ni limón")});
            guardar(pantalla);
            return {lineasDeCocina(), {}};
        }
        }
        // No case falls through to here. An empty `Impreso` would fail the test's first assertion.
        return {};
    }

    // Folio counter for `lineaDelBanquete`. `banquete_` holds the wedding banquet's folio once
    // `SetUp` runs.
    int siguiente_ = 900000;
    int banquete_ = 0;
};

TEST_P(PapelesDeBanquete, NoLinePassesThePaperAndEveryAmountPrintsWhole)
{
    const Caso caso = GetParam();
    const Impreso impreso = imprimir(caso.papel);
    // The kitchen's limit stays at 32 whatever the case's width.
    const qsizetype papel = caso.papel == Papel::Cocina ? 32 : caso.ancho;
    // Requires at least two lines, so that nothing printed, or a single unbroken line, fails.
    ASSERT_GT(impreso.lineas.size(), 1);
    for (const QString& linea : impreso.lineas)
        EXPECT_LE(linea.size(), papel) << '"' << linea.toStdString() << '"';
    for (const QString& entero : impreso.enteros)
        EXPECT_TRUE(std::any_of(impreso.lineas.begin(), impreso.lineas.end(),
                                [&](const QString& linea) { return linea.contains(entero); }))
            << entero.toStdString() << " in\n" << impreso.lineas.join('\n').toStdString();
}

// Each paper at both 32 and 40 columns. Test names come from `nombre`.
INSTANTIATE_TEST_SUITE_P(
    Papeles, PapelesDeBanquete,
    ::testing::ValuesIn(std::vector<Caso>{
        {"Cuenta32", Papel::Cuenta, 32},
        {"Cuenta40", Papel::Cuenta, 40},
        {"CuentaDeLista32", Papel::CuentaDeLista, 32},
        {"CuentaDeLista40", Papel::CuentaDeLista, 40},
        {"Recibo32", Papel::Recibo, 32},
        {"Recibo40", Papel::Recibo, 40},
        {"Reimpresion32", Papel::Reimpresion, 32},
        {"Reimpresion40", Papel::Reimpresion, 40},
        {"Factura32", Papel::Factura, 32},
        {"Factura40", Papel::Factura, 40},
        {"Cancelacion32", Papel::Cancelacion, 32},
        {"Cancelacion40", Papel::Cancelacion, 40},
        {"ReimpresionDeCancelacion32", Papel::ReimpresionDeCancelacion, 32},
        {"ReimpresionDeCancelacion40", Papel::ReimpresionDeCancelacion, 40},
        {"Reporte32", Papel::Reporte, 32},
        {"Reporte40", Papel::Reporte, 40},
        {"Verificacion32", Papel::Verificacion, 32},
        {"Verificacion40", Papel::Verificacion, 40},
        {"Salida32", Papel::Salida, 32},
        {"Salida40", Papel::Salida, 40},
        {"Prueba32", Papel::Prueba, 32},
        {"Prueba40", Papel::Prueba, 40},
        {"Cocina32", Papel::Cocina, 32},
        {"Cocina40", Papel::Cocina, 40},
    }),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });
