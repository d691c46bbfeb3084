// The invoice screen on the demo branch: customers 1 to 60 (45 an invoice
// customer with its tax data alone, 24 and 36 with tax numbers that share
// "ABC") and two card customers keyed by 15-digit card numbers; terminal 1
// with its invoice printer 6, terminal 2 without one. Keyboards, the keypad
// and the message boxes are answered as a cashier would.

#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"
#include "tests/tickets/CuentaDePrueba.h"

#include "core/FrmTecladoNum.h"
#include "core/frmTecladoLibre.h"
#include "engine/sqlite/SqliteConnection.h"
#include "payments/PapelFactura.h"
#include "payments/frmCaja.h"
#include "payments/frmFacturas.h"
#include "platform/TextBox.h"
#include "tickets/FechaHoraTicket.h"

#include <QMessageBox>
#include <QPointer>

namespace {

// What the keyboard was asked to be when it showed.
struct TecladoVisto {
    // The defaults differ from anything a shown keyboard reports, so a keyboard that never showed
    // is visible in a failure.
    QString titulo;
    int largo = -1;
    bool reloj = true;
};

// The keyboard answered with `texto`, or cancelled when it is null.
void teclear(const char* texto, TecladoVisto* visto = nullptr)
{
    // The text pointer is captured by value; callers pass string literals, which outlive the
    // queued answer.
    answerNextModal([texto, visto](QWidget* modal) {
        auto* teclado = qobject_cast<frmTecladoLibre*>(modal);
        ASSERT_NE(teclado, nullptr);
        if (visto)
            *visto = {teclado->windowTitle(), teclado->txtTexto->maxLength(), teclado->UsrInactivo->Enabled()};
        if (!texto) {
            teclado->cmdCancelar->click();
            return;
        }
        // Decoded from UTF-8 so accented letters in the tests' texts arrive whole.
        teclado->txtTexto->setText(QString::fromUtf8(texto));
        teclado->cmdAceptar->click();
    });
}

// The keypad: its starting display into `inicial`, then the keys ("." too)
// and "Aceptar", or "Cancelar" when `teclas` is null.
void marcar(const char* teclas, QString* inicial = nullptr)
{
    answerNextModal([teclas, inicial](QWidget* modal) {
        auto* teclado = qobject_cast<FrmTecladoNum*>(modal);
        ASSERT_NE(teclado, nullptr);
        if (inicial)
            *inicial = teclado->txtPantalla->text();
        if (!teclas) {
            teclado->cmdCancelar->click();
            return;
        }
        for (const char tecla : QByteArray(teclas))
            teclado->cmdDigito[tecla == '.' ? 12 : tecla - '0']->click();
        teclado->cmdAceptar->click();
    });
}

// The next box: the platform's standard one with the information icon; its text into `textos`.
void informar(QStringList& textos)
{
    answerNextModal([&textos](QWidget* modal) {
        auto* caja = qobject_cast<QMessageBox*>(modal);
        // Fails on any other modal, such as a keyboard left unanswered.
        ASSERT_NE(caja, nullptr) << "the standard message box";
        EXPECT_EQ(caja->icon(), QMessageBox::Information);
        textos << caja->text();
        pressButton(caja, "Aceptar");
    });
}

} // namespace

class Facturas : public CuentaDePrueba {
protected:
    void SetUp() override
    {
        CuentaDePrueba::SetUp();
        // Forty columns is the ticket width the printed-line tests measure against.
        kalvo.MnAnchoTicket = 40;
    }

    void TearDown() override
    {
        // The QPointer is null if the screen deleted itself, and deleting null does nothing.
        delete pantalla_;
        CuentaDePrueba::TearDown();
    }

    // The screen as an opener loads it: the first customer shown.
    frmFacturas& abrir()
    {
        // Deletes any previous screen, so each case starts from a fresh load on the first
        // customer.
        delete pantalla_;
        pantalla_ = new frmFacturas;
        return *pantalla_;
    }

    // Key, tax number, business name and the three address lines on screen.
    static QStringList enPantalla(const frmFacturas& f)
    {
        // Same order as guardado's columns, so the two lists compare directly.
        return {f.txtCliente->text(), f.txtRFC->text(), f.txtRazon->toPlainText(),
                f.txtDir1->text(),    f.txtDir2->text(), f.txtDir3->text()};
    }

    // The same columns of the customer's row, as the other terminals read it.
    static QStringList guardado(qint64 clave)
    {
        const auto fila = MoConexion().query(
            "SELECT CveCliente, RFC, Razon, DirCalle, DirCol, DirDelMun FROM Clientes WHERE CveCliente="
            + QString::number(clave));
        QStringList columnas;
        // The eof check returns an empty list when the key has no row.
        for (int i = 0; !fila->eof() && i < fila->fieldCount(); ++i)
            columnas << fila->field(i).toString();
        return columnas;
    }

    static int contar(const QString& condicion)
    {
        return MoConexion().query("SELECT COUNT(*) FROM Clientes WHERE " + condicion)->field(0).toInt();
    }

    QPointer<frmFacturas> pantalla_;
};

const QStringList kCliente1{"1", "", "", "CALLE MADERO 3", "COL. CENTRO", ""};
// Customer 45 on screen and as stored; several tests compare against it to prove nothing was
// saved.
const QStringList kCliente45{"45", "CPE980101QW3", "COMERCIALIZADORA PEÑA Y ASOCIADOS SA DE CV", "AV. CHAPULTEPEC 480",
                             "COL. ROMA NORTE", "PISO 3"};

TEST_F(Facturas, ItOpensOnTheFirstCustomerAndNuevoClienteProposesTheNextKeyBelowTheCards)
{
    const struct {
        const char* caso;
        const char* cambio;
        QStringList mostrado;
        const char* propuesta;
    } casos[] = {
        {"the demo", nullptr, kCliente1, "61"},
        {"an empty table", "DELETE FROM Clientes", {"", "", "", "", "", ""}, "1"},
        {"a card customer alone", "INSERT INTO Clientes (CveCliente, RFC) VALUES (123456789012345, 'TARJETA')",
         {"123456789012345", "TARJETA", "", "", "", ""}, "1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A null change keeps the demo data.
        if (caso.cambio)
            ejecutar(caso.cambio);
        frmFacturas& factura = abrir();
        EXPECT_EQ(factura.windowTitle(), "Factura");
        EXPECT_EQ(enPantalla(factura), caso.mostrado);
        EXPECT_FALSE(factura.getCancelado());
        factura.cmdNuevo->click();
        EXPECT_EQ(enPantalla(factura), (QStringList{caso.propuesta, "", "", "", "", ""}));
    }
    // Below the card customer the new key is a small one, its own.
    QStringList textos;
    // Saving runs after the last case, with only the card customer and the proposed key 1. The new
    // customer is inserted under 1, and the card row is untouched.
    informar(textos);
    pantalla_->cmdAceptar->click();
    EXPECT_EQ(textos, QStringList{"Se guardo con exito el cliente!"});
    EXPECT_EQ(guardado(1), (QStringList{"1", "", "", "", "", ""}));
    EXPECT_EQ(guardado(123456789012345).value(1), "TARJETA");
}

TEST_F(Facturas, ATaxNumberSearchShowsTheHighestKeyThatHoldsTheTextAsTyped)
{
    const struct {
        const char* tecleado;
        QStringList mostrado;
    } casos[] = {
        {"ABC", {"36", "OACC851130ABC", "CLAUDIA O'FARRILL CHÁVEZ", "AV. UNIVERSIDAD 108", "COL. DEL VALLE",
                 "ENTRE CALLES"}},
        {"KJ2", {"24", "ABC950714KJ2", "ABC ALIMENTOS DEL BAJÍO SA DE CV", "AV. INSURGENTES SUR 72", "COL. DEL VALLE",
                 "ENTRE CALLES"}},
        {"A_C", kCliente1},  // no wildcard
        {"ZZZ", kCliente1},  // nobody: nothing changes, nothing said
        {nullptr, kCliente1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado ? caso.tecleado : "cancelled");
        frmFacturas& factura = abrir();
        TecladoVisto visto;
        teclear(caso.tecleado, &visto);
        factura.cmdFindRFC->click();
        EXPECT_EQ(enPantalla(factura), caso.mostrado);
        // The search keyboard has no title, takes at most 15 characters and runs no inactivity
        // clock.
        EXPECT_EQ(visto.titulo, "");
        EXPECT_EQ(visto.largo, 15);
        EXPECT_FALSE(visto.reloj) << "its inactivity clock off";
    }
}

TEST_F(Facturas, AKeySearchTakesTheNearestWholeNumberTypedOnTheKeypad)
{
    const struct {
        const char* teclas;
        QStringList mostrado;
    } casos[] = {
        {"45", kCliente45},
        {"44.6", kCliente45},
        {"9999", kCliente1},    // nobody
        {nullptr, kCliente1},  // cancelled: key 0, nobody
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.teclas ? caso.teclas : "cancelled");
        frmFacturas& factura = abrir();
        // "?" shows whether the keypad's starting display was read at all.
        QString inicial = "?";
        marcar(caso.teclas, &inicial);
        factura.cmdFindCliente->click();
        EXPECT_EQ(inicial, "") << "nothing preset";
        EXPECT_EQ(enPantalla(factura), caso.mostrado);
    }
}

TEST_F(Facturas, EachEditButtonReplacesItsFieldWithTheKeyboardsTextAndACancelKeepsIt)
{
    const struct {
        const char* boton;
        const char* titulo;
        int largo;
        int campo;
    } casos[] = {
        {"cmdEditRFC", "Ingresa RFC", 15, 1},
        {"cmdEditRazon", "Ingresa la Razón Solcial", 80, 2},
        {"cmdEditDir1", "Ingresa la Dirección 1", 80, 3},
        {"cmdEditDir2", "Ingresa la Dirección 2", 80, 4},
        {"cmdEditDir3", "Ingresa la Dirección 3", 80, 5},
    };
    frmFacturas& factura = abrir();
    // Customer 45 is loaded so each edit replaces a field that already holds text.
    factura.BuscarCliente(45, {});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        auto* boton = factura.findChild<QPushButton*>(caso.boton);
        ASSERT_NE(boton, nullptr);
        TecladoVisto visto;
        teclear("NUEVO TEXTO", &visto);
        boton->click();
        EXPECT_EQ(visto.titulo, QString::fromUtf8(caso.titulo));
        EXPECT_EQ(visto.largo, caso.largo);
        EXPECT_FALSE(visto.reloj);
        EXPECT_EQ(enPantalla(factura)[caso.campo], "NUEVO TEXTO");
        teclear(nullptr);
        boton->click();
        EXPECT_EQ(enPantalla(factura)[caso.campo], "NUEVO TEXTO") << "a cancelled keyboard changes nothing";
    }
    EXPECT_EQ(enPantalla(factura)[0], "45");
    EXPECT_EQ(guardado(45), kCliente45) << "nothing saved before Guardar Cambios";
}

TEST_F(Facturas, ANewCustomerIsInsertedOnceAndThenCorrectedUnderItsKeyApostrophesWhole)
{
    frmFacturas& factura = abrir();
    factura.cmdNuevo->click();
    teclear("XAXX010101000");
    factura.cmdEditRFC->click();
    teclear("D'ORO Y CÍA");
    factura.cmdEditRazon->click();
    teclear("CALLE O'DONOJÚ 5");
    factura.cmdEditDir1->click();
    QStringList textos;
    informar(textos);
    factura.cmdAceptar->click();
    EXPECT_TRUE(factura.getCancelado());
    // Apostrophes and accents are stored and shown whole, and the first save inserts under the
    // proposed key 61.
    const QStringList nuevo{"61", "XAXX010101000", "D'ORO Y CÍA", "CALLE O'DONOJÚ 5", "", ""};
    EXPECT_EQ(enPantalla(factura), nuevo);
    EXPECT_EQ(guardado(61), nuevo);

    teclear("COL. JUÁREZ");
    factura.cmdEditDir2->click();
    informar(textos);
    factura.cmdAceptar->click();
    // The second save updates customer 61, with the changes message instead of the insert message.
    EXPECT_EQ(textos, (QStringList{"Se guardo con exito el cliente!", "Se guardaron con exito ls datos del cliente!"}));
    EXPECT_EQ(guardado(61),
              (QStringList{"61", "XAXX010101000", "D'ORO Y CÍA", "CALLE O'DONOJÚ 5", "COL. JUÁREZ", ""}));
    // Exactly 61 customers below the card keys: the second save did not insert again.
    EXPECT_EQ(contar("CveCliente<100000000000000"), 61) << "inserted once";

    abrir().BuscarCliente(61, {});
    EXPECT_EQ(enPantalla(*pantalla_), guardado(61)) << "read back whole";
}

TEST_F(Facturas, ASearchThatShowsACustomerEndsTheNewCustomerMode)
{
    frmFacturas& factura = abrir();
    factura.cmdNuevo->click();
    // A search that finds nobody keeps the new-customer mode and its proposed key.
    factura.BuscarCliente(0, "ZZZ");
    EXPECT_EQ(enPantalla(factura)[0], "61") << "nobody found: still the new customer";
    marcar("45");
    factura.cmdFindCliente->click();
    teclear("PISO 4");
    factura.cmdEditDir3->click();
    QStringList textos;
    informar(textos);
    factura.cmdAceptar->click();
    // Once the key search showed 45, saving updates 45, and key 61 is never inserted.
    EXPECT_EQ(textos, QStringList{"Se guardaron con exito ls datos del cliente!"});
    EXPECT_EQ(guardado(45).value(5), "PISO 4");
    EXPECT_EQ(contar("CveCliente=61"), 0);
}

TEST_F(Facturas, SavingWithoutAProposedKeyNorAKeyDoesNothingAndCancelarClearsTheFlag)
{
    // With no customers, the opened screen has neither a key nor a proposed key.
    ejecutar("DELETE FROM Clientes");
    frmFacturas& factura = abrir();
    factura.cmdAceptar->click();  // no box: an unanswered one fails the test
    EXPECT_TRUE(factura.getCancelado());
    EXPECT_EQ(contar("1=1"), 0);

    factura.cmdCancelar->click();
    // Cancelar clears the flag that Aceptar set and unloads the screen.
    EXPECT_FALSE(factura.getCancelado());
    EXPECT_FALSE(IsLoaded(&factura));
}

TEST_F(Facturas, AnotherTerminalTakingTheProposedKeyLeavesThisCustomerTheNextOne)
{
    frmFacturas& factura = abrir();
    factura.cmdNuevo->click();
    ASSERT_EQ(enPantalla(factura)[0], "61");
    teclear("PROPIO SA");
    factura.cmdEditRazon->click();
    OtraTerminal otra;
    // The other terminal inserts key 61 at the point this screen's save begins its transaction, as
    // pasoDado confirms afterwards.
    otra.entre("BEGIN", [&otra] {
        EXPECT_TRUE(otra.ejecutar("INSERT INTO Clientes (CveCliente, Razon) VALUES (61, 'AJENO SA')"));
    });
    QStringList textos;
    informar(textos);
    factura.cmdAceptar->click();
    EXPECT_TRUE(otra.pasoDado());
    EXPECT_EQ(textos, QStringList{"Se guardo con exito el cliente!"});
    // The new customer is still inserted, under the next free key, 62, and the other terminal's 61
    // stays as it wrote it.
    EXPECT_EQ(enPantalla(factura)[0], "62");
    EXPECT_EQ(otra.filas("SELECT CveCliente, Razon FROM Clientes WHERE CveCliente IN (61, 62) ORDER BY CveCliente"),
              (QStringList{"61\tAJENO SA", "62\tPROPIO SA"}));
}

TEST_F(Facturas, AFailedSaveSaysSoAndKeepsWhatWasTyped)
{
    const struct {
        const char* caso;
        bool nuevo;
        const char* falla;
        const char* mensaje;
    } casos[] = {
        {"insert", true, "BEFORE INSERT ON Clientes", "Imposible Insertar Cliente!"},
        {"update", false, "BEFORE UPDATE ON Clientes", "Imposible Guardar Cambios!"},
        {"customer deleted by another terminal", false, nullptr, "Imposible Guardar Cambios!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A fresh branch per case, so a row saved by an earlier case cannot make the count below
        // pass or fail.
        nuevaSucursal();
        prepararCuenta();
        kalvo.MnAnchoTicket = 40;
        frmFacturas& factura = abrir();
        factura.BuscarCliente(45, {});
        if (caso.nuevo)
            factura.cmdNuevo->click();
        teclear("TECLEADO SA");
        factura.cmdEditRazon->click();
        const QStringList tecleado = enPantalla(factura);
        if (caso.falla) {
            fallarCuando(caso.falla);
        } else {
            OtraTerminal otra;
            ASSERT_TRUE(otra.ejecutar("DELETE FROM Clientes WHERE CveCliente=45"));
        }
        const QStringList mensajes = mensajesDurante([&] { factura.cmdAceptar->click(); });
        ASSERT_FALSE(mensajes.isEmpty());
        EXPECT_EQ(mensajes.last(), caso.mensaje);
        // After any failure, the typed text stays on screen, nothing is written and no transaction
        // remains open.
        EXPECT_EQ(enPantalla(factura), tecleado);
        EXPECT_EQ(contar("Razon='TECLEADO SA'"), 0);
        EXPECT_FALSE(transaccionAbierta());
        if (!caso.falla)
            continue;
        // Once the database takes it, the same press saves what stayed on screen.
        fallarCuando("");
        QStringList textos;
        informar(textos);
        factura.cmdAceptar->click();
        EXPECT_EQ(contar("Razon='TECLEADO SA'"), 1);
    }
}

TEST_F(Facturas, TheCustomerLinesAtTheTicketsWidth)
{
    // The printed lines, at width 40: the account header; the business name, centred, with its
    // apostrophe doubled; each address line padded to 40, e.g. "AV. CHAPULTEPEC 480" (19) plus 21
    // blanks; and the tax number line.
    const DatosFiscales cliente{45, "CPE980101QW3", "D'ORO Y CÍA", "AV. CHAPULTEPEC 480", "COL. ROMA NORTE", "PISO 3"};
    const QDate fecha(2026, 9, 30);
    const QString b4(4, u' ');
    EXPECT_EQ(LineasClienteFactura(fecha, 512, 1, cliente),
              (QStringList{b4 + "miércoles, 30 sep 2026 Cuenta:512" + b(3),
                           b(13) + "<N>D''ORO Y CÍA" + b(13),
                           "AV. CHAPULTEPEC 480" + b(21),
                           "COL. ROMA NORTE" + b(25),
                           "PISO 3" + b(34),
                           "R.F.C. CPE980101QW3" + b(21)}));
    // Account number 2 adds "-2" to the header, which is then centred again.
    EXPECT_EQ(LineasClienteFactura(fecha, 512, 2, cliente)[0], b(2) + "miércoles, 30 sep 2026 Cuenta:512-2" + b(2));
    kalvo.MnAnchoTicket = 30;
    // At width 30, the header is cut to the width rather than wrapped.
    EXPECT_EQ(LineasClienteFactura(fecha, 512, 2, cliente)[0], "miércoles, 30 sep 2026 Cuenta:") << "cut";

    // Stored or typed marks and line breaks print as data, never as marks.
    kalvo.MnAnchoTicket = 40;
    const DatosFiscales marcado{1, "AB\tC", "<B>GRANDE</B>\r\nSA", "CALLE <<N>N>5", "<h>COL</H>", "X\nY"};
    // Tabs, CR LF and newlines become blanks, and stored marks such as <B> or <h> are removed, so
    // "R.F.C. AB C" (11) is padded with 29 blanks.
    EXPECT_EQ(LineasClienteFactura(fecha, 512, 1, marcado).mid(1),
              (QStringList{b(14) + "<N>GRANDE  SA" + b(13), "CALLE 5" + b(33), "COL" + b(37), "X Y" + b(37),
                           "R.F.C. AB C" + b(29)}));
}

// A business name or address longer than the line breaks at blanks, never
// inside a word; each line keeps its alignment and the width.
TEST_F(Facturas, LongCustomerLinesBreakAtBlanks)
{
    kalvo.MnAnchoTicket = 32;
    const DatosFiscales cliente{45, "CPE980101QW3", "BANQUETES Y EVENTOS DEL BAJIO SA DE CV",
                                "CALZADA DE LOS INSURGENTES SUR 1602", "COL. CREDITO CONSTRUCTOR", "PISO 3"};
    const QStringList lineas = LineasClienteFactura(QDate(2026, 9, 30), 512, 1, cliente);
    // At width 32, the name breaks with CR LF at the blank before "SA DE CV", and that second line
    // is centred on its own.
    EXPECT_EQ(lineas[1], "<N>BANQUETES Y EVENTOS DEL BAJIO\r\n" + b(12) + "SA DE CV" + b(12));
    // The street breaks before "1602": the first line keeps its padding to 32, and the rest starts
    // the next line.
    EXPECT_EQ(lineas[2], "CALZADA DE LOS INSURGENTES SUR" + b(2) + "\r\n1602" + b(28));
}

class FacturaImpresa : public Facturas {
protected:
    void SetUp() override
    {
        Facturas::SetUp();
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, fecha_trabajo) "
                 "VALUES (512, 1, 7, 17, '05032024')");
        // Order 512 has two accounts; by the totals expected below, only account 2 holds the line
        // of 100 with 16 of tax.
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (512, 1, 1), (512, 1, 2)");
        linea("Comida", "100", "16", 1, 512, 1, 2);
    }

    // The invoice screen on account `cuenta` of order 512, showing customer 45.
    frmFacturas& sobreCuenta(qint16 cuenta)
    {
        frmFacturas& factura = abrir();
        factura.Id_Comanda(512);
        factura.Control(1);
        factura.Num_Cuenta(cuenta);
        factura.BuscarCliente(45, {});
        return factura;
    }

    // The long date as the header prints it, read before and after printing so a change of day in
    // between does not fail the check.
    static QString fechaDeHoy() { return FechaHoraTicket(QDateTime::currentDateTime(), FormatoTicket::FechaLarga); }
};

TEST_F(FacturaImpresa, ImprimirSendsTheTextsOnScreenAndTheAccountsTotalsToTheInvoicePrinter)
{
    const struct {
        qint16 cuenta;
        const char* cuentaImpresa;
        QStringList totales;
    } casos[] = {
        {1, " Cuenta:512",
         {"<N>" + b(17) + "Consumo :" + b(9) + "0.00", b(18) + "0% IVA :" + b(9) + "0.00",
          b(19) + "Total :" + b(9) + "0.00", "<N>(Cero pesos 00/100 M.N.)" + b(13)}},
        {2, " Cuenta:512-2",
         {"<N>" + b(17) + "Consumo :" + b(7) + "100.00", b(17) + "16% IVA :" + b(8) + "16.00",
          b(19) + "Total :" + b(7) + "116.00", "<N>(Ciento dieciseis pesos 00/100 M.N.)" + b(1)}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cuenta);
        frmFacturas& factura = sobreCuenta(caso.cuenta);
        teclear("SIN GUARDAR 1");
        factura.cmdEditDir1->click();
        const QString antes = fechaDeHoy();
        factura.cmdPrint->click();
        const QList<TrabajoImpreso> trabajos = trabajosImpresos();
        ASSERT_FALSE(trabajos.isEmpty());
        const TrabajoImpreso& trabajo = trabajos.last();
        // The job is an invoice ("F") sent to printer 6, terminal 1's invoice printer.
        EXPECT_EQ(trabajo.tipo, "F");
        EXPECT_EQ(trabajo.impresora, 6);
        EXPECT_EQ(trabajo.usuario, "System");
        // Ten texts: the header, the name, three address lines, the tax number and four totals
        // lines.
        ASSERT_EQ(trabajo.textos.size(), 10);
        const QString encabezado = trabajo.textos[0].trimmed();
        EXPECT_TRUE(encabezado == antes + caso.cuentaImpresa || encabezado == fechaDeHoy() + caso.cuentaImpresa)
            << encabezado.toStdString();
        EXPECT_EQ(trabajo.textos[1], "<N>COMERCIALIZADORA PEÑA Y ASOCIADOS SA\r\n" + b(18) + "DE CV" + b(17))
            << "longer than the width: not cut but broken at a blank, each line centred";
        EXPECT_EQ(trabajo.textos.mid(2, 4),
                  (QStringList{"SIN GUARDAR 1" + b(27), "COL. ROMA NORTE" + b(25), "PISO 3" + b(34),
                               "R.F.C. CPE980101QW3" + b(21)}))
            << "the texts on screen, saved or not";
        EXPECT_EQ(trabajo.textos.mid(6), caso.totales);
        // Printing saves nothing: the unsaved address text was printed, but the stored row is
        // unchanged.
        EXPECT_EQ(guardado(45), kCliente45);
        EXPECT_TRUE(IsLoaded(&factura)) << "the screen stays";
    }
}

TEST_F(FacturaImpresa, WithoutAnInvoicePrinterOrWhenTheTotalsFailNoJobPrintsAndTheScreenKeepsItsTexts)
{
    frmFacturas& factura = sobreCuenta(2);
    kalvo.MnTerminal = 2;
    // Terminal 2 has no invoice printer, so the message shows and no job file is even opened.
    EXPECT_EQ(mensajesDurante([&] { factura.cmdPrint->click(); }),
              QStringList{"No hay impresoras fiscales en esta terminal!"});
    EXPECT_TRUE(archivosDelSpool().isEmpty()) << "no job opened";

    kalvo.MnTerminal = 1;
    // Without this view, the totals cannot be read, and printing stops with a single error
    // message.
    ejecutar("DROP VIEW Vw_TotalesImpuestos");
    const QStringList mensajes = mensajesDurante([&] { factura.cmdPrint->click(); });
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].startsWith("Error al imprimir el ticket: ")) << mensajes[0].toStdString();
    EXPECT_TRUE(trabajosImpresos().isEmpty());
    EXPECT_EQ(enPantalla(factura), kCliente45);
}

TEST_F(FacturaImpresa, AnInvoicePrinterNumbered0OrNotANumberIsNone)
{
    frmFacturas& factura = sobreCuenta(2);
    for (const char* numero : {"0", "'SEIS'"}) {
        SCOPED_TRACE(numero);
        // Written past the translator, which would refuse a text for a number.
        dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion())
            .executeScript(QString("UPDATE Impresora SET ID_Impresora=%1 WHERE Fiscal=1 AND ID_Terminal=1").arg(numero));
        // A printer number of 0, or a stored text, counts as no invoice printer.
        EXPECT_EQ(mensajesDurante([&] { factura.cmdPrint->click(); }),
                  QStringList{"No hay impresoras fiscales en esta terminal!"});
        EXPECT_TRUE(archivosDelSpool().isEmpty()) << "no job opened";
        EXPECT_EQ(enPantalla(factura), kCliente45);
    }
}

TEST_F(FacturaImpresa, TheCashiersOpenerShowsTheInvoiceOfItsAccountModally)
{
    // Created with new and deleted at the end, since the test manages the cashier's lifetime
    // itself.
    auto* caja = new frmCaja;
    caja->Numero_Comanda(512);
    caja->Numero_Control(1);
    caja->Numero_Cuenta(2);
    QPointer<frmFacturas> abierta;
    answerNextModal([&abierta](QWidget* modal) {
        abierta = qobject_cast<frmFacturas*>(modal);
        ASSERT_NE(abierta, nullptr);
        abierta->BuscarCliente(45, {});
        abierta->cmdPrint->click();
        abierta->cmdCancelar->click();
    });
    // AbrirFactura carries the cashier's order, control and account into the invoice and shows it
    // modally until the callback cancels it.
    caja->AbrirFactura();
    EXPECT_TRUE(!abierta || !IsLoaded(abierta)) << "unloaded";
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_TRUE(trabajos[0].textos[0].trimmed().endsWith(" Cuenta:512-2"));
    // Text 8 is the total line, 116.00 for account 2.
    EXPECT_EQ(trabajos[0].textos[8], b(19) + "Total :" + b(7) + "116.00");
    delete caja;
}
