// The customer screen and its search list on the demo branch: customers 1
// to 60 recorded on the screen (17 without telephone, 45 an invoice customer
// without name nor card number), and two card customers keyed by their card
// numbers. Keyboards and keypads are answered as a cashier would.

#include "tests/core/BaseSucursal.h"
#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"

#include "core/FrmTecladoNum.h"
#include "core/Literales.h"
#include "core/PantallaClientes.h"
#include "core/Pantallas.h"
#include "core/frmTecladoLibre.h"
#include "loyalty/GuardadoCliente.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "loyalty/frmClientes.h"
#include "loyalty/frmClientesList.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

#include <QTest>

namespace {

// A card customer's key, which is also its card number.
constexpr double kTarjeta = 600012345678901;

// The keyboard answered with `texto`, or cancelled when it is null.
void teclear(const char* texto)
{
    // The answer runs when the next modal dialog opens. The ASSERT there returns from the lambda
    // only, not from the test.
    answerNextModal([texto](QWidget* modal) {
        auto* teclado = qobject_cast<frmTecladoLibre*>(modal);
        ASSERT_NE(teclado, nullptr);
        if (!texto) {
            teclado->cmdCancelar->click();
            return;
        }
        teclado->txtTexto->setText(QString::fromUtf8(texto));
        teclado->cmdAceptar->click();
    });
}

// The keypad: "<---" `borrar` times, then the digits, then "Aceptar".
void marcar(const QString& digitos, int borrar = 0)
{
    answerNextModal([digitos, borrar](QWidget* modal) {
        auto* teclado = qobject_cast<FrmTecladoNum*>(modal);
        ASSERT_NE(teclado, nullptr);
        for (int vez = 0; vez < borrar; ++vez)
            teclado->cmdDigito[11]->click();
        for (const QChar digito : digitos)
            teclado->cmdDigito[digito.digitValue()]->click();
        teclado->cmdAceptar->click();
    });
}

// A record with only the name set and every other field left at its default.
FichaCliente nombrado(const char* nombre)
{
    FichaCliente ficha;
    ficha.nombre = QString::fromUtf8(nombre);
    return ficha;
}

QString campo(const QString& columna, double clave)
{
    // The key is cast to qint64 so that a 15-digit card key is written whole; QString::number on a
    // double would give it in exponent form.
    return ObtenerCampo(columna, "Clientes", "CveCliente=" + QString::number(static_cast<qint64>(clave))).toString();
}

} // namespace

class Clientes : public BaseSucursal {
protected:
    // RegistrarPantallasLealtad makes pantallas::clientes() give a frmClientes, which pantalla()
    // relies on.
    void SetUp() override
    {
        BaseSucursal::SetUp();
        RegistrarPantallasLealtad();
    }

    void TearDown() override
    {
        // Both screens stay loaded while hidden, so each test unloads them to keep them from
        // carrying into the next test.
        forms::unload<frmClientes>();
        forms::unload<frmClientesList>();
        BaseSucursal::TearDown();
    }

    // The dynamic_cast throws std::bad_cast if the registered customer screen is not a
    // frmClientes.
    static frmClientes& pantalla() { return dynamic_cast<frmClientes&>(pantallas::clientes()); }

    // Shows the screen; `accion` runs on it (the dialogs it opens answered
    // as `respuestas` schedules), then "Aceptar" is pressed and the messages
    // of the save are answered and given back.
    static QStringList aceptar(const std::function<void(frmClientes&)>& accion = [](frmClientes&) {},
                               const std::function<void()>& respuestas = [] {})
    {
        frmClientes& clientes = pantalla();
        QStringList mensajes;
        // This answer is queued before respuestas(), so it meets the screen itself, which opens
        // first. The keyboards that accion opens from inside it take the answers queued after.
        answerNextModal([&](QWidget*) {
            accion(clientes);
            mensajes = mensajesDurante([&] { clientes.cmdAceptar->click(); }, false);
        });
        respuestas();
        // Blocks until the screen is hidden; a successful save hides it.
        clientes.mostrarModal();
        EXPECT_FALSE(clientes.isVisible());
        return mensajes;
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }
};

TEST_F(Clientes, KeepsTheCustomerItShowsUntilCleared)
{
    PantallaClientes& clientes = pantallas::clientes();
    EXPECT_EQ(clientes.getCveCliente(), 0);
    // A 15-digit key is kept whole.
    clientes.setCveCliente(123456789012345);
    answerNextModal([](QWidget* ventana) {
        EXPECT_EQ(ventana->windowTitle(), "Alta y Busqueda de Clientes");
        pressButton(ventana, "Cancelar");
    });
    clientes.mostrarModal();
    // Cancelar and Escape keep the customer; only limpiar clears it.
    EXPECT_EQ(&pantallas::clientes(), &clientes) << "hidden, not unloaded";
    EXPECT_EQ(clientes.getCveCliente(), 123456789012345);

    answerNextModal([](QWidget* ventana) { QTest::keyClick(ventana, Qt::Key_Escape); });
    clientes.mostrarModal();
    EXPECT_EQ(clientes.getCveCliente(), 123456789012345);

    clientes.limpiar();
    EXPECT_EQ(clientes.getCveCliente(), 0);
}

TEST_F(Clientes, ClosedByItsCloseBoxItComesBackWithoutACustomer)
{
    pantallas::clientes().setCveCliente(7);
    // Unlike Cancelar and Escape, the close box drops the customer.
    answerNextModal([](QWidget* ventana) { ventana->close(); });
    pantallas::clientes().mostrarModal();
    EXPECT_EQ(pantallas::clientes().getCveCliente(), 0);
}

TEST_F(Clientes, SurnamesSplitAfterTheFirstSpace)
{
    // Leading spaces are dropped, and the first surname keeps the space that ends it. A second
    // space goes with the second surname: "ALFA  BETA" gives "ALFA " and " BETA".
    const struct {
        const char* tecleados;
        Apellidos esperados;
    } casos[] = {
        {"ALFA BETA", {"ALFA ", "BETA"}},
        {"ALFA", {"ALFA", ""}},
        {"   ALFA BETA", {"ALFA ", "BETA"}},
        {"ALFA  BETA", {"ALFA ", " BETA"}},
        {"ALFA BETA GAMA", {"ALFA ", "BETA GAMA"}},
        {"", {"", ""}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleados);
        EXPECT_EQ(SepararApellidos(caso.tecleados), caso.esperados);
    }
}

TEST_F(Clientes, ANewCustomerTypedOnTheKeyboardsIsRecordedUnderTheNextScreenKey)
{
    pantalla().limpiar();
    // The answers are consumed in the order the dialogs open: telephone, name, surnames twice,
    // address, postal code, reason.
    const auto respuestas = [] {
        marcar("5512345678");
        teclear("  JUAN");
        teclear("PRIMERO");
        teclear("O'NEIL  PEÑA");
        teclear("CALLE 5 DE MAYO");
        marcar("0310099");
        // The reason keyboard is cancelled.
        teclear(nullptr);
    };
    const QStringList mensajes = aceptar([](frmClientes& clientes) {
        clientes.txtrazon->setText("LO QUE HABIA");
        clientes.findChild<QPushButton*>("cmdKeytel")->click();
        clientes.findChild<QPushButton*>("cmdKeyNom")->click();
        // Called directly, it opens the same keyboard as cmdKeyAp; the second typing replaces this
        // one.
        clientes.TecladoApellidos();
        EXPECT_EQ(clientes.txtapellidos->text(), "PRIMERO");
        clientes.findChild<QPushButton*>("cmdKeyAp")->click();
        clientes.findChild<QPushButton*>("cmdKeyDir1")->click();
        // After typing, the first address line is expected in grey, while the third line, which
        // was not touched, stays black.
        EXPECT_EQ(clientes.txtdir1->palette().color(QPalette::Text), QColor(100, 100, 100));
        EXPECT_EQ(clientes.txtdir3->palette().color(QPalette::Text), QColor(0, 0, 0));
        clientes.findChild<QPushButton*>("cmdKeyCP")->click();
        // From "0310099", only "03100" is kept.
        EXPECT_EQ(clientes.txtcp->text(), "03100") << "five characters kept";
        clientes.findChild<QPushButton*>("cmdKeyRazon")->click();
        EXPECT_EQ(clientes.txtrazon->text(), "") << "a cancelled keyboard empties its box";
    }, respuestas);
    EXPECT_EQ(mensajes, QStringList{"Datos Almacenados correctamente!"});
    // Demo customers hold keys 1 to 60, so the new one gets 61; the large card keys are left out
    // of that count.
    EXPECT_EQ(pantalla().getCveCliente(), 61) << "the card customers' keys are not screen keys";
    const struct {
        const char* columna;
        const char* valor;
    } columnas[] = {
        {"nombrecliente", "  JUAN"}, {"ApPaterno", "O'NEIL "}, {"ApMaterno", " PEÑA"}, {"tel", "5512345678"},
        {"dircalle", "CALLE 5 DE MAYO"}, {"dircp", "03100"}, {"razon", ""}, {"FechaNacimiento", ""},
        {"Numtarjeta", "0"}, {"idtipocliente", "2"}, {"Activo", "1"},
    };
    // A new row keeps the name's leading spaces as typed, unlike a correction. The surnames follow
    // SepararApellidos, and the card number, type and active flag are filled in by the save.
    for (const auto& c : columnas)
        EXPECT_EQ(campo(c.columna, 61), QString::fromUtf8(c.valor)) << c.columna;
    EXPECT_TRUE(IsLoaded(&pantalla())) << "hidden, kept for the next use";
}

TEST_F(Clientes, TheNextKeyIsOneAboveTheHighestScreenKey)
{
    const FichaCliente ficha = nombrado("EVA");
    // Screen keys 1 to 60 lead to 61.
    EXPECT_EQ(InsertarCliente(ficha, 0), 61);
    EXPECT_EQ(campo("NombreCliente", 61), "EVA");

    ejecutar("DELETE FROM Clientes");
    // An empty table gives key 1.
    EXPECT_EQ(InsertarCliente(ficha, 0), 1) << "an empty table";
    ejecutar("DELETE FROM Clientes WHERE CveCliente=1");
    ejecutar("INSERT INTO Clientes (CveCliente, Numtarjeta) VALUES (123456789012345, '123456789012345')");
    // A table holding only a card customer's key also gives 1: card keys are left out of the
    // maximum.
    EXPECT_EQ(InsertarCliente(ficha, 0), 1) << "with card customers alone";
}

TEST_F(Clientes, ANewCustomersKeyIsItsOwnWhateverAnotherTerminalRecords)
{
    OtraTerminal otra;
    const FichaCliente ficha = nombrado("PROPIO");
    // The other terminal's customer, recorded just before: the next key.
    otra.entre("BEGIN", [&otra] {
        // Key 61 is taken by the other terminal just before this insert starts, so this insert has
        // to take 62.
        EXPECT_TRUE(otra.ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente) VALUES (61, 'AJENO')"));
    });
    EXPECT_EQ(InsertarCliente(ficha, 0), 62);
    // Between the insert and the read-back the other terminal cannot record
    // the next customer, which the read-back would take for this one.
    bool escribio = true;
    otra.entre("SELECT MAX(cvecliente)", [&otra, &escribio] {
        // The other terminal tries to record 64 while this insert reads back its own key. The
        // insert must fail (escribio false), or the read-back of the maximum would give 64 instead
        // of 63.
        escribio = otra.ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente) VALUES (64, 'AJENO')");
    });
    EXPECT_EQ(InsertarCliente(ficha, 0), 63);
    // pasoDado confirms the other terminal's step really ran.
    EXPECT_TRUE(otra.pasoDado());
    EXPECT_FALSE(escribio);
    // The bound below 1000 leaves out card customers, and 64 was never written.
    EXPECT_EQ(otra.filas("SELECT CveCliente, NombreCliente FROM Clientes WHERE CveCliente>60 AND CveCliente<1000"),
              (QStringList{"61\tAJENO", "62\tPROPIO", "63\tPROPIO"}));
    EXPECT_FALSE(otra.ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente) VALUES (63, 'AJENO')"))
        << "no two customers share a key";
}

TEST_F(Clientes, AFailedSaveSaysSoKeepsWhatWasTypedAndReturnsNoCustomer)
{
    const struct {
        const char* caso;
        double clave;
        const char* falla;
    } casos[] = {
        {"insert", 0, "BEFORE INSERT ON Clientes"},
        {"update", 5, "BEFORE UPDATE ON Clientes"},
        {"update of a customer gone", 5, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case starts from a fresh branch, which brings back row 5 after the third case
        // deletes it.
        nuevaSucursal();
        if (caso.clave)
            pantalla().setCveCliente(caso.clave);
        else
            pantalla().limpiar();
        if (caso.falla)
            fallarCuando(caso.falla);
        else
            ejecutar("DELETE FROM Clientes WHERE CveCliente=5");
        const QStringList mensajes = aceptar([](frmClientes& clientes) { clientes.txtnombre->setText("NUEVO"); });
        ASSERT_FALSE(mensajes.isEmpty());
        EXPECT_EQ(mensajes.last(), "Ocurrio un error al guardar los datos");
        EXPECT_FALSE(mensajes.contains("Datos Almacenados correctamente!"));
        // The key is 0 even when updating customer 5: a failed save leaves no customer current.
        EXPECT_EQ(pantalla().getCveCliente(), 0);
        EXPECT_EQ(pantalla().txtnombre->text(), "NUEVO");
        EXPECT_FALSE(transaccionAbierta());
        // The forced failure is cleared before the count below, so the count reads the table
        // unhindered.
        fallarCuando("");
        EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Clientes", "NombreCliente='NUEVO'"), 0);
        // Unloaded so the next case gets a fresh screen.
        forms::unload<frmClientes>();
    }
}

TEST_F(Clientes, ACustomerShownIsCorrectedInItsOwnRowAndStaysTheCurrentOne)
{
    const struct {
        const char* caso;
        double clave;
        const char* apellidos;
    } casos[] = {
        {"a screen customer", 5, "O'FARRILL CHÁVEZ"},
        {"a card customer", kTarjeta, "IBÁÑEZ ROJAS"},
        {"an invoice customer without card number", 45, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Everyone starts inactive and the box is unchecked on purpose; the save is still expected
        // to store Activo=1.
        ejecutar("UPDATE Clientes SET Activo=0");
        pantalla().limpiar();
        pantalla().setCveCliente(caso.clave);
        // The two surnames are shown joined in one box; customer 45 has none.
        EXPECT_EQ(pantalla().txtapellidos->text(), QString::fromUtf8(caso.apellidos));
        EXPECT_FALSE(pantalla().chkActivo->isChecked());
        const QStringList mensajes = aceptar([](frmClientes& clientes) {
            clientes.txtnombre->setText("  EL NOMBRE");
            clientes.chkActivo->setChecked(false);
        });
        EXPECT_EQ(mensajes, QStringList{"Datos Almacenados correctamente!"});
        EXPECT_EQ(pantalla().getCveCliente(), caso.clave);
        EXPECT_EQ(campo("NombreCliente", caso.clave), "EL NOMBRE") << "leading spaces dropped";
        EXPECT_EQ(campo("Activo", caso.clave), "1");
        EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Clientes", "NombreCliente='EL NOMBRE'"), 1);
        // Renamed so the next case again finds exactly one "EL NOMBRE".
        ejecutar("UPDATE Clientes SET NombreCliente='OTRO' WHERE NombreCliente='EL NOMBRE'");
    }
    // A correction leaves the card number as it was.
    EXPECT_EQ(campo("Numtarjeta", kTarjeta), "600012345678901");
}

// Two surnames of 50 characters, the first with its space: the box shows
// them whole and a correction writes them back as they were.
TEST_F(Clientes, TwoFullSurnamesAreShownAndWrittenBackWhole)
{
    // 49 letters plus the space make 50, and 50 letters for the second surname: 100 characters in
    // the box. Splitting them again at the first space, position 49, gives back the same pair.
    const QString paterno = QString(49, u'P') + u' ';
    const QString materno(50, u'M');
    ejecutar("UPDATE Clientes SET ApPaterno=" + TextoSQL(paterno) + ", ApMaterno=" + TextoSQL(materno)
             + " WHERE CveCliente=5");
    pantalla().limpiar();
    pantalla().setCveCliente(5);
    EXPECT_EQ(pantalla().txtapellidos->text(), paterno + materno);
    EXPECT_EQ(aceptar([](frmClientes&) {}), QStringList{"Datos Almacenados correctamente!"});
    EXPECT_EQ(campo("ApPaterno", 5), paterno);
    EXPECT_EQ(campo("ApMaterno", 5), materno);
}

// A screen customer (5, card "0"), one without card number (45) and a
// card customer: an update given another card than the row's changes nothing.
TEST_F(Clientes, AnUpdateWritesOnlyTheRowOfItsKeyAndCardNumber)
{
    const struct {
        const char* caso;
        double clave;
        double tarjeta;
        bool escrito;
    } casos[] = {
        {"a screen customer", 5, 0, true},
        {"a screen customer under a card", 5, kTarjeta, false},
        {"no card number, as card 0", 45, 0, true},
        {"a card customer under its card", kTarjeta, kTarjeta, true},
        {"a card customer under card 0", kTarjeta, 0, false},
        {"a card customer under another card", kTarjeta, 600012345678902, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString fila = "CveCliente=" + QString::number(static_cast<qint64>(caso.clave));
        // The case's row, and any row left named DESPUES, start as "ANTES" and inactive.
        ejecutar("UPDATE Clientes SET NombreCliente='ANTES', Activo=0 WHERE " + fila + " OR NombreCliente='DESPUES'");
        // ActualizarCliente reports whether it wrote. It writes only when the card given matches
        // the row's card, and an empty card number matches 0.
        EXPECT_EQ(ActualizarCliente(nombrado("DESPUES"), caso.clave, caso.tarjeta), caso.escrito);
        EXPECT_EQ(campo("NombreCliente", caso.clave), caso.escrito ? "DESPUES" : "ANTES");
        EXPECT_EQ(campo("Activo", caso.clave), caso.escrito ? "1" : "0");
        EXPECT_EQ(NumeroDeCampo("COUNT(*)", "Clientes", "NombreCliente='DESPUES'"), caso.escrito ? 1 : 0)
            << "no other row";
    }
}

TEST_F(Clientes, CardNumbersReachTheLogMaskedAndTheTableWhole)
{
    pantalla().setCveCliente(kTarjeta);
    // Saving the shown card customer logs an UPDATE.
    aceptar();
    // A new customer with a card gets the next screen key, 61.
    InsertarCliente(nombrado("CON TARJETA"), 600012345678903);
    const QString log = bitacora().join('\n');
    EXPECT_TRUE(log.contains("UPDATE Clientes SET")) << log.toStdString();
    EXPECT_TRUE(log.contains("INSERT INTO CLIENTES"));
    // Neither card number nor the name reaches the log.
    for (const char* tarjeta : {"600012345678901", "600012345678903", "CON TARJETA"})
        EXPECT_FALSE(log.contains(tarjeta)) << tarjeta;
    EXPECT_EQ(campo("Numtarjeta", 61), "600012345678903");
}

// The searches, as the list runs them.
TEST_F(Clientes, EachBoxSearchesItsColumnsForTheTextAsTyped)
{
    // The three rows carry an Ñ, an apostrophe, an underscore and a NULL telephone.
    ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente, ApPaterno, ApMaterno, Tel, Numtarjeta) VALUES "
             "(70, 'ANA', 'MORA ', 'PEÑA', '5599', '0'), (71, 'LUIS', 'RÍOS ', 'DE LA PEÑA', NULL, '0'), "
             "(72, 'EVA_1', 'D''ARCY ', '', '5598', '0')");
    const struct {
        const char* caja;
        const char* texto;
        QStringList claves;
    } casos[] = {
        {"txtapellidos", "peña", {"70", "71"}},      // either surname, without regard to case
        {"txtapellidos", "d'arcy", {"72"}},           // the apostrophe searched for
        {"txtnombre", "_", {"70", "71", "72"}},       // a wildcard keeps its meaning
        {"txttel", "", {"70", "72"}},                 // no telephone: never found by it
        {"txttel", "559", {"70", "72"}},
        {"txtnombre", "' OR 1=1 --", {}},              // text, never statement
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.caja) + " " + caso.texto);
        // The statement is built from the box's name and the text, then run as the list would run
        // it.
        const auto filas = AbrirRecordset(SentenciaBusquedaClientes(caso.caja, QString::fromUtf8(caso.texto)));
        ASSERT_NE(filas, nullptr);
        QStringList claves;  // of the three customers added
        // Only keys 70 to 72 are kept, so demo customers that also match do not change the result.
        for (; !filas->eof(); filas->moveNext())
            if (const double clave = filas->field(0).toDouble(); clave >= 70 && clave <= 72)
                claves << filas->field(0).toString();
        claves.sort();
        EXPECT_EQ(claves, caso.claves);
    }
    const auto filas = AbrirRecordset(SentenciaBusquedaClientes("txtrazon", "peña y"));
    ASSERT_NE(filas, nullptr);
    ASSERT_FALSE(filas->eof());
    // The first row found by reason is customer 45, who has no name.
    EXPECT_EQ(filas->field("cvecliente").toString(), "45");
    EXPECT_EQ(filas->field("Nombre").toString(), "") << "no name: an empty name cell";
    // A box with no search gives the empty statement.
    EXPECT_EQ(SentenciaBusquedaClientes("txtdir1", "X"), "");
}

TEST_F(Clientes, APickFromTheListShowsThatCustomerAsTheCurrentOne)
{
    // Rows as the list shows them: demo customers whose name holds "JOSÉ".
    const struct {
        const char* caso;
        std::function<void(frmClientesList&)> eleccion;
        int renglon;  // 0: none picked
    } casos[] = {
        {"row 3", [](frmClientesList& lista) { lista.fpsClientes->setActiveCell(3, 3); lista.cmdAceptar->click(); }, 3},
        {"without touching the grid", [](frmClientesList& lista) { lista.cmdAceptar->click(); }, 1},
        {"Cancelar", [](frmClientesList& lista) { lista.cmdCancelar->click(); }, 0},
        {"the close box", [](frmClientesList& lista) { lista.close(); }, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        frmClientes& clientes = pantalla();
        // A card customer is shown first, so that the clearing done by the search can be seen.
        clientes.setCveCliente(kTarjeta);
        clientes.txtnombre->setText("josé");
        QString clave;
        QString tarjeta = "0";
        answerNextModal([&](QWidget* modal) {
            auto& lista = dynamic_cast<frmClientesList&>(*modal);
            EXPECT_EQ(lista.windowTitle(), "Clientes");
            EXPECT_EQ(lista.fpsClientes->maxRows(), 3);
            // The screen is cleared before the list opens, all but the box being searched.
            EXPECT_EQ(clientes.getCveCliente(), 0) << "the screen cleared";
            EXPECT_EQ(clientes.txtapellidos->text(), "");
            EXPECT_EQ(clientes.txtnombre->text(), "josé") << "but for the searched box";
            if (caso.renglon) {
                clave = lista.fpsClientes->text(1, caso.renglon);
                tarjeta = lista.fpsClientes->text(2, caso.renglon);
            }
            caso.eleccion(lista);
        });
        clientes.findChild<QPushButton*>("cmdSearchName")->click();
        // With no pick, clave stays empty and turns into 0.
        EXPECT_EQ(clientes.getCveCliente(), clave.toDouble());
        EXPECT_EQ(clientes.getNumTarjeta(), tarjeta.toDouble());
        EXPECT_EQ(clientes.txtnombre->text(), caso.renglon ? "JOSÉ" : "");
        EXPECT_EQ(clientes.txttel->text(), caso.renglon ? campo("Tel", clave.toDouble()) : "");
        // Pending deferred deletions run before the next case opens its own list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Clientes, NoMatchSaysSoAndLeavesTheScreenClearedButForTheSearchedBox)
{
    frmClientes& clientes = pantalla();
    clientes.setCveCliente(5);
    clientes.txttel->setText("0000000");
    QStringList mensajes;
    // The message box is answered and its text kept in mensajes.
    responderMensaje(mensajes);
    clientes.findChild<QPushButton*>("cmdSearchTel")->click();
    EXPECT_EQ(mensajes, QStringList{"Cliente no encontrado!"});
    EXPECT_EQ(clientes.getCveCliente(), 0);
    EXPECT_EQ(clientes.txtnombre->text(), "");
    EXPECT_EQ(clientes.txttel->text(), "0000000");
    EXPECT_EQ(forms::loaded<frmClientesList>(), nullptr) << "unloaded";
}

TEST_F(Clientes, TheListShowsFiftyRowsAtATimeAndTheNextOnesWhenActivatedAgain)
{
    QString script;
    // 120 customers named REPETIDO, keys 100 to 219.
    for (int i = 0; i < 120; ++i)
        script += QString("INSERT INTO Clientes (CveCliente, NombreCliente, Tel, Numtarjeta) VALUES (%1, 'REPETIDO', "
                          "'55%1', '0');")
                      .arg(100 + i);
    dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).executeScript(script);
    frmClientes& clientes = pantalla();
    clientes.txtnombre->setText("repetido");
    QList<int> llenados;
    answerNextModal([&](QWidget* modal) {
        auto& lista = dynamic_cast<frmClientesList&>(*modal);
        llenados << lista.fpsClientes->maxRows();
        EXPECT_EQ(lista.fpsClientes->text(3, 1), "REPETIDO ");
        // Each deactivate and activate pair loads the next rows: 120 rows give 50, 50, 20, then an
        // empty fill.
        for (int vez = 0; vez < 3; ++vez) {
            QEvent fuera(QEvent::WindowDeactivate);
            QApplication::sendEvent(&lista, &fuera);
            QEvent dentro(QEvent::WindowActivate);
            QApplication::sendEvent(&lista, &dentro);
            llenados << lista.fpsClientes->maxRows();
        }
        lista.cmdCancelar->click();
    });
    clientes.findChild<QPushButton*>("cmdSearchName")->click();
    EXPECT_EQ(llenados, (QList<int>{50, 50, 20, 0}));
}
