// "AJUSTAR PAGO" on the demo branch, terminal 1. The work day's payments:
// 1 table 3 in cash (10) and 2 table 7 by card (232, tip 35), both recorded
// by María, 3 table 10 by card (100, tip 15) recorded by Ana, and here 4
// table 7 in cash (10) recorded by Juan. Ana (1) holds 30, 47, 56 and 65;
// María (3) 47 and 65 without 56; Juan (2) none.

#include "tests/core/BaseSucursal.h"
#include "tests/core/FallasDePrueba.h"
#include "tests/core/FilasDeConsulta.h"
#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/OtraTerminal.h"
#include "tests/core/Shots.h"
#include "tests/payments/TiposDePago.h"

#include "core/FrmTecladoNum.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "payments/AjustePagos.h"
#include "payments/FrmAjustarPagos.h"
#include "payments/FrmAjustarPropinas.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "Spool.h"
#include "TextosDeGrid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTest>

namespace {

class AjustarPagos : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        // Terminal 1 and Ana (employee 1), who holds every permission the screen checks, unless
        // ajuste is given another employee.
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        kalvo.MsNombreEmpleado = "Ana García López";
        ConfigurarPantalla(nullptr);
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        pantallas::funciones.registrar([this] { funciones_ << "funciones"; });
        // Payment 4 of the work day: Juan's (employee 2) cash payment of 10 on order 999.
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago) "
                 "VALUES (999, 1, 1, 2, 10, 1)");
    }

    static FrmAjustarPropinas& ajuste(qint16 empleado = 1)
    {
        // The employee is set before the screen is shown, because the list and the Borrar button
        // depend on that employee's permissions.
        kalvo.MnIDEmpleado = empleado;
        FrmAjustarPropinas& forma = forms::get<FrmAjustarPropinas>();
        forma.mostrar();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&forma));
        return forma;
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    static QStringList filas(const QString& sql)
    {
        // Each row of the result comes back as one string, its columns joined by '|', as in
        // "1|100".
        return FilasDeConsulta(MoConexion(), sql, u'|');
    }

    // Answers the keypad: types `texto` and accepts, or cancels with an empty text.
    static void responderTeclado(const QString& texto)
    {
        answerNextModal([texto](QWidget* dialogo) {
            auto* teclado = qobject_cast<FrmTecladoNum*>(dialogo);
            ASSERT_NE(teclado, nullptr);
            // Every keypad answered this way must accept at most 10 characters, checked each time
            // it opens.
            EXPECT_EQ(teclado->txtPantalla->maxLength(), 10);
            if (texto.isEmpty()) {
                pressButton(teclado, "cmdCancelar");
                return;
            }
            teclado->txtPantalla->setText(texto);
            pressButton(teclado, "cmdAceptar");
        });
    }

    MesasAbiertasDePrueba mesas_;
    // Records each time the functions screen is asked for.
    QStringList funciones_;
};

TEST_F(AjustarPagos, TheListIsOnesOwnWithoutPermissions47And65AndBorrarNeeds56)
{
    const struct {
        qint16 empleado;
        QStringList pagos;
        bool borrar;
    } casos[] = {
        {2, {"4"}, false},                 // Juan: his own only
        {3, {"1", "2", "3", "4"}, false},  // María: 47 and 65, no 56
        {1, {"1", "2", "3", "4"}, true},   // Ana: all of them
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        FrmAjustarPropinas& pantalla = ajuste(caso.empleado);
        EXPECT_EQ(ColumnaDeGrid(pantalla.sprPagos, 1), caso.pagos);
        EXPECT_EQ(pantalla.cmdBorrar->isEnabled(), caso.borrar);
        // Unloaded between cases so the next ajuste shows a screen loaded under the next employee.
        Unload(&pantalla);
    }
    // 47 alone opens the whole list too.
    ejecutar("INSERT INTO PermisosXGrupo_Trabajo (ID_Grupo_Trabajo, ID_Permiso) VALUES (2, 47)");
    EXPECT_EQ(ColumnaDeGrid(ajuste(2).sprPagos, 1), (QStringList{"1", "2", "3", "4"}));
}

// Juan (2) is given 55 alone, Luis (4) 56 alone.
TEST_F(AjustarPagos, BorrarIsEnabledBy56AndNotByItsNeighbour55)
{
    // Group 11 has only 55 and group 12 only 56; employee 2 joins 11 and employee 4 joins 12.
    ejecutar("INSERT INTO Grupo_Trabajo (ID_Grupo_Trabajo, Nombre_Grupo_Trabajo) "
             "VALUES (11, 'Reportes'), (12, 'Ajustes')");
    ejecutar("INSERT INTO PermisosXGrupo_Trabajo (ID_Grupo_Trabajo, ID_Permiso) VALUES (11, 55), (12, 56)");
    ejecutar("INSERT INTO EmpleadosXGrupo (ID_Empleado, ID_Grupo_Trabajo) VALUES (2, 11), (4, 12)");
    const struct {
        qint16 empleado;
        bool borrar;
    } casos[] = {{2, false}, {4, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        FrmAjustarPropinas& pantalla = ajuste(caso.empleado);
        EXPECT_EQ(pantalla.cmdBorrar->isEnabled(), caso.borrar);
        Unload(&pantalla);
    }
}

TEST_F(AjustarPagos, ScreenShowsTheViewsColumnsUnderItsTitleAndButtons)
{
    FrmAjustarPropinas& pantalla = ajuste();
    EXPECT_EQ(pantalla.windowTitle(), "Ajustar propina");
    EXPECT_EQ(pantalla.lblTitulo->text(), "AJUSTAR PAGO");
    // The list has 8 columns: payment, table, type, folio, then four more, among them amount in 6
    // and tip in 7.
    EXPECT_EQ(pantalla.sprPagos->maxCols(), 8);
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprPagos, 2), (QStringList{"3", "7", "10", "7"}));
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprPagos, 3), (QStringList{"Efectivo", "Tarjeta", "Tarjeta", "Efectivo"}));
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprPagos, 7), (QStringList{"0", "35", "15", "0"}));
    QStringList textos;
    for (QPushButton* boton : {pantalla.cmdAjustarTipo, pantalla.cmdAjustarPago, pantalla.cmdBorrar, pantalla.cmdPrint,
                               pantalla.cmdListaMesas, pantalla.cmdUtilierias, pantalla.cmdCancelar})
        textos << boton->text();
    EXPECT_EQ(textos, (QStringList{"Ajustar Tipo", "Ajustar Propina", "Borrar", "Imprimir", "Lista mesas",
                                   "Utlierias", "Salir"}));
    // Columns 2, 3 and 5 to 8 at their shares of the screen's width; the folio, column 4, takes what is left.
    const int ancho = twips::fromPixels(pantalla.width());
    const QList<QPair<int, int>> partes{{2, 7}, {3, 12}, {5, 10}, {6, 12}, {7, 12}, {8, 7}};
    // Columns 1 and 4 are added to the sum as they come, so the sum covers all 8 columns, and
    // together they must fill the list's viewport exactly, in pixels.
    int anchos = pantalla.sprPagos->colWidth(1) + pantalla.sprPagos->colWidth(4);
    for (const auto& [columna, caracteres] : partes) {
        EXPECT_GE(pantalla.sprPagos->colWidth(columna), caracteres * ancho / 12000.0 * 120 - twips::kPerPixel)
            << "column " << columna;
        anchos += pantalla.sprPagos->colWidth(columna);
    }
    EXPECT_EQ(ColumnasFueraDeVista(pantalla.sprPagos), QStringList{});
    EXPECT_EQ(twips::toPixels(anchos), pantalla.sprPagos->findChild<QTableWidget*>()->viewport()->width());
    // The buttons' frame ends 25 twips above the screen's last pixel row.
    EXPECT_EQ(pantalla.FraBotones->geometry().bottom(), pantalla.height() - 1 - twips::toPixels(25));
}

TEST_F(AjustarPagos, TheTipChangesOnTheKeypadOnlyOnceStored)
{
    FrmAjustarPropinas& pantalla = ajuste();
    Grid* lista = pantalla.sprPagos;

    // The first row counts as no choice.
    lista->setActiveCell(1, 1);
    QStringList mensajes;
    responderMensaje(mensajes);
    pantalla.cmdAjustarPago->click();
    EXPECT_EQ(mensajes, QStringList{"Seleccione alguna cuenta para modificar!"});

    // Row 2 is payment 2, María's card payment with a tip of 35.
    lista->setActiveCell(1, 2);
    const struct {
        const char* caso;
        QString tecleado;
        QString falla;  // a trigger that makes the UPDATE fail
        QString celda;
        QString guardada;
    } casos[] = {
        {"cancelled", "", "", "35", "35"},
        {"accepted", "15", "", "15", "15"},
        {"no digits: 0", ".", "", "0", "0"},
        {"the keypad's ten digits", "9999999999", "", "9999999999", "9999999999"},
        {"the update fails", "20", "BEFORE UPDATE ON Pago", "9999999999", "9999999999"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        fallarCuando(caso.falla);
        responderTeclado(caso.tecleado);
        QStringList errores;
        if (!caso.falla.isEmpty())
            responderMensaje(errores);
        pantalla.cmdAjustarPago->click();
        // No answer is left pending, so the keypad, and the error message when expected, were
        // actually shown.
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(lista->text(7, 2), caso.celda);
        EXPECT_EQ(filas("SELECT Propina FROM Pago WHERE ID_Pago=2"), QStringList{caso.guardada});
        EXPECT_EQ(errores.isEmpty(), caso.falla.isEmpty());
        EXPECT_EQ(CeldasCortadas(lista), QStringList{}) << "the tip read whole";
        // The trigger is removed before the next case.
        fallarCuando("");
    }
    // Payments 1, 3 and 4 keep their tips of 0, 15 and 0.
    EXPECT_EQ(filas("SELECT Propina FROM Pago WHERE ID_Pago<>2 ORDER BY ID_Pago"), (QStringList{"0", "15", "0"}))
        << "other payments kept";
    EXPECT_TRUE(IsLoaded(&pantalla));
}

// The keypad proposes the payment's tip as stored, which another terminal
// changed after the list was read, not the list's text.
TEST_F(AjustarPagos, TheKeypadProposesThePaymentsStoredTip)
{
    FrmAjustarPropinas& pantalla = ajuste();
    pantalla.sprPagos->setActiveCell(1, 2);
    OtraTerminal otra;
    // The tip is changed to 40.5 after the list was read, so the list still shows 35.
    ASSERT_TRUE(otra.ejecutar("UPDATE Pago SET Propina=40.5 WHERE ID_Pago=2"));
    QString propuesta;
    answerNextModal([&propuesta](QWidget* dialogo) {
        auto* teclado = qobject_cast<FrmTecladoNum*>(dialogo);
        ASSERT_NE(teclado, nullptr);
        propuesta = teclado->txtPantalla->text();
        pressButton(teclado, "cmdCancelar");
    });
    pantalla.cmdAjustarPago->click();
    // The keypad starts from the stored 40.5, not from the list's 35, and cancelling leaves both
    // as they were.
    EXPECT_EQ(propuesta, "40.5");
    EXPECT_EQ(pantalla.sprPagos->text(7, 2), "35") << "cancelled: the list as it was read";
    EXPECT_EQ(filas("SELECT Propina FROM Pago WHERE ID_Pago=2"), QStringList{"40.5"});
}

// At 1600 x 900 the amounts and tips read as money with two decimals, a tip
// changed here too, every text of the list whole, and the list's empty part
// in the screen's teal.
TEST_F(AjustarPagos, AmountsAndTipsAsMoneyTextsWholeAndTheEmptyPartTealAt1600By900)
{
    // Payment 3's tip of 141.8 must read as $141.80.
    ejecutar("UPDATE Pago SET Propina=141.8 WHERE ID_Pago=3");
    FrmAjustarPropinas& pantalla = ajuste();
    pantalla.showNormal();
    pantalla.resize(1600, 900);
    QCoreApplication::processEvents();
    // The screen really took the 1600-pixel width, which the checks below depend on.
    ASSERT_EQ(pantalla.width(), 1600);
    pantalla.sprPagos->setActiveCell(1, 2);
    responderTeclado("9999999999");
    pantalla.cmdAjustarPago->click();
    Grid* lista = pantalla.sprPagos;
    QStringList montos;
    for (int renglon = 1; renglon <= lista->maxRows(); ++renglon)
        montos << lista->shownText(6, renglon) + " " + lista->shownText(7, renglon);
    // A ten-digit tip reads as $9,999,999,999.00 and still fits its cell.
    EXPECT_EQ(montos, (QStringList{"$10.00 $0.00", "$232.00 $9,999,999,999.00", "$100.00 $141.80", "$10.00 $0.00"}));
    EXPECT_EQ(CeldasCortadas(lista), QStringList{});
    for (int columna = 1; columna <= lista->maxCols(); ++columna)
        EXPECT_LE(lista->colTextWidth(columna), lista->colWidth(columna)) << "column " << columna;
    EXPECT_EQ(ColumnasFueraDeVista(lista), QStringList{}) << "the last, id_empleado, too";
    const QImage imagen = lista->grab().toImage();
    // A point halfway across and three quarters down lies below the four rows, in the list's empty
    // part, which must be teal.
    EXPECT_EQ(imagen.pixelColor(imagen.width() / 2, imagen.height() * 3 / 4), kTeal);
    saveShot(&pantalla, "FrmAjustarPropinas-1600x900");
}

// At 1600 x 900 every column reads whole within the list, with a few
// payments and with more than fit beside the list's scroll bar: the folio,
// far narrower than its share, gives the room; the others keep theirs.
TEST_F(AjustarPagos, EveryColumnWithinTheListAt1600By900)
{
    // A pass with the 4 day's payments and one with 40 more, enough to bring up the list's scroll
    // bar.
    for (const int mas : {0, 40}) {
        SCOPED_TRACE(mas);
        for (int pago = 0; pago < mas; ++pago)
            ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago) "
                     "VALUES (999, 1, 1, 2, 10, 1)");
        FrmAjustarPropinas& pantalla = ajuste();
        pantalla.showNormal();
        pantalla.resize(1600, 900);
        Grid* lista = pantalla.sprPagos;
        ASSERT_EQ(lista->maxRows(), 4 + mas);
        EXPECT_EQ(CeldasCortadas(lista), QStringList{});
        EXPECT_EQ(ColumnasFueraDeVista(lista), QStringList{});
        const QList<QPair<int, int>> partes{{2, 7}, {3, 12}, {5, 10}, {6, 12}, {7, 12}, {8, 7}};
        for (const auto& [columna, caracteres] : partes)
            EXPECT_GE(lista->colWidth(columna), caracteres * 2 * 120 - twips::kPerPixel) << "column " << columna;
        // The folio column ends narrower than its 30-character share, so it is the one that gives
        // up the room.
        EXPECT_LT(lista->colWidth(4), 30 * 2 * 120) << "the folio gave the room";
        saveShot(&pantalla, "FrmAjustarPropinas-1600x900-" + QString::number(mas));
        Unload(&pantalla);
        // Deferred deletions are run so the next pass loads the screen again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The payment deleted on another terminal just before the tip or the type
// is written: nothing comes back, the cells stay, and the user is told.
TEST_F(AjustarPagos, AChangeToAPaymentDeletedMeanwhileIsNotShownAsStored)
{
    FrmAjustarPropinas& pantalla = ajuste();
    pantalla.sprPagos->setActiveCell(1, 2);
    const struct {
        const char* caso;
        std::function<void()> responder;  // the keypad or the chooser
        QPushButton* boton;
    } casos[] = {
        {"tip", [] { responderTeclado("15"); }, pantalla.cmdAjustarPago},
        {"type",
         [] {
             answerNextModal([](QWidget* dialogo) {
                 auto* tipos = qobject_cast<FrmAjustarPagos*>(dialogo);
                 ASSERT_NE(tipos, nullptr);
                 tipos->sprBotones->findChildren<QPushButton*>().at(0)->click();
                 pressButton(tipos, "cmdAceptar");
             });
         },
         pantalla.cmdAjustarTipo},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Puts payment 2 back after the previous case deleted it; in the first case it still
        // exists and the insert is ignored.
        ejecutar("INSERT OR IGNORE INTO Pago (ID_Pago, ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, "
                 "ID_Tipo_Pago, Propina) VALUES (2, 999, 1, 1, 3, 232, 2, 35)");
        OtraTerminal otra;
        // The other terminal deletes payment 2 when the screen reaches its UPDATE Pago, so the row
        // is gone just before the change is written.
        otra.entre("UPDATE Pago", [&] { EXPECT_TRUE(otra.ejecutar("DELETE FROM Pago WHERE ID_Pago=2")); });
        caso.responder();
        QStringList mensajes;
        responderMensaje(mensajes);
        caso.boton->click();
        // The delete did run between the screen's read and its write.
        EXPECT_TRUE(otra.pasoDado());
        EXPECT_EQ(mensajes, QStringList{"El pago ya no existe, fue borrado en otra terminal"});
        // The cells keep the payment's old type and tip, since the change was never stored.
        EXPECT_EQ(pantalla.sprPagos->text(3, 2), "Tarjeta");
        EXPECT_EQ(pantalla.sprPagos->text(7, 2), "35");
        EXPECT_TRUE(otra.filas("SELECT * FROM Pago WHERE ID_Pago=2").isEmpty()) << "nothing written back";
    }
}

// The changes on a payment number, without the list: the tip as the display
// reads, and nothing for a payment that is gone.
TEST_F(AjustarPagos, TheTipAndTheTypeChangeOnAPaymentAndNotOnOneThatIsGone)
{
    const struct {
        const char* pantalla;
        const char* propina;
    } casos[] = {{"12.5", "12.5"}, {"7abc", "7"}, {"abc", "0"}};
    for (const auto& caso : casos) {
        const std::optional<Currency> propina = CambiarPropina(3, caso.pantalla);
        ASSERT_TRUE(propina.has_value()) << caso.pantalla;
        EXPECT_EQ(propina->toShortString(), caso.propina);
        EXPECT_EQ(filas("SELECT Propina FROM Pago WHERE ID_Pago=3"), QStringList{caso.propina});
    }
    EXPECT_TRUE(CambiarTipoDePago(3, 1));
    // Changing the type keeps the payment's amount of 100.
    EXPECT_EQ(filas("SELECT ID_Tipo_Pago, Monto_Pago FROM Pago WHERE ID_Pago=3"), QStringList{"1|100"});

    // A payment number that does not exist changes nothing, and each of the two calls tells the
    // user once.
    const QStringList mensajes = mensajesAceptados(2, [] {
        EXPECT_FALSE(CambiarPropina(99, "5").has_value());
        EXPECT_FALSE(CambiarTipoDePago(99, 1));
    });
    EXPECT_EQ(mensajes, QStringList(2, "El pago ya no existe, fue borrado en otra terminal"));
}

TEST_F(AjustarPagos, AKeypadClosedByTheProgramSignsOut)
{
    FrmAjustarPropinas& pantalla = ajuste();
    pantalla.sprPagos->setActiveCell(1, 2);
    // The keypad is unloaded by the program instead of being answered, and the screen then signs
    // out and unloads without changing the tip.
    answerNextModal([](QWidget* dialogo) { Unload(dialogo); });
    pantalla.cmdAjustarPago->click();
    EXPECT_FALSE(IsLoaded(&pantalla));
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmAjustarPropinas"));
    EXPECT_EQ(forms::loaded<FrmTecladoNum>(), nullptr);
    EXPECT_EQ(filas("SELECT Propina FROM Pago WHERE ID_Pago=2"), QStringList{"35"});
}

TEST_F(AjustarPagos, TheChooserGivesThePaymentAnotherTypeAndKeepsItsCommission)
{
    FrmAjustarPropinas& pantalla = ajuste();
    Grid* lista = pantalla.sprPagos;

    // "Ajustar Tipo" ignores the first row.
    lista->setActiveCell(1, 1);
    // With row 1 active the type change does nothing, so no chooser is answered here.
    pantalla.cmdAjustarTipo->click();

    lista->setActiveCell(1, 2);
    // Accepted without a touch: nothing changes.
    answerNextModal([](QWidget* dialogo) {
        auto* tipos = qobject_cast<FrmAjustarPagos*>(dialogo);
        ASSERT_NE(tipos, nullptr);
        EXPECT_EQ(tipos->txtPago->text(), "Tarjeta") << "the current type's name";
        pressButton(tipos, "cmdAceptar");
    });
    pantalla.cmdAjustarTipo->click();
    EXPECT_EQ(lista->text(3, 2), "Tarjeta");
    EXPECT_EQ(filas("SELECT ID_Tipo_Pago FROM Pago WHERE ID_Pago=2"), QStringList{"2"});

    // "Vales" touched and accepted.
    answerNextModal([](QWidget* dialogo) {
        auto* tipos = qobject_cast<FrmAjustarPagos*>(dialogo);
        ASSERT_NE(tipos, nullptr);
        // The type buttons stand in columns 1, 4 and 7 of each row, so the third type is in column
        // 7 of row 1 and is the third push button.
        const int columna = 7;  // the third type's button
        EXPECT_EQ(tipos->sprBotones->buttonText(columna, 1), "Vales");
        tipos->sprBotones->findChildren<QPushButton*>().at(2)->click();
        EXPECT_EQ(tipos->txtPago->text(), "Vales");
        pressButton(tipos, "cmdAceptar");
    });
    pantalla.cmdAjustarTipo->click();
    EXPECT_EQ(lista->text(3, 2), "Vales");
    // The new type brings its commission of 2.5, while the amount of 232 and the tip of 35 stay.
    EXPECT_EQ(filas("SELECT ID_Tipo_Pago, comision, Monto_Pago, Propina FROM Pago WHERE ID_Pago=2"),
              QStringList{"3|2.5|232|35"});
    EXPECT_EQ(filas("SELECT ID_Tipo_Pago FROM Pago WHERE ID_Pago<>2 ORDER BY ID_Pago"), (QStringList{"1", "2", "1"}));

    // An update that fails leaves the name cell as stored.
    fallarCuando("BEFORE UPDATE ON Pago");
    QStringList errores;
    answerNextModal([](QWidget* dialogo) {
        auto* tipos = qobject_cast<FrmAjustarPagos*>(dialogo);
        ASSERT_NE(tipos, nullptr);
        tipos->sprBotones->findChildren<QPushButton*>().at(0)->click();
        pressButton(tipos, "cmdAceptar");
    });
    responderMensaje(errores);
    pantalla.cmdAjustarTipo->click();
    EXPECT_EQ(errores.size(), 1);
    EXPECT_EQ(lista->text(3, 2), "Vales");
}

// A type named with all 50 characters its column holds: the chooser shows
// it whole and the list takes it whole.
TEST_F(AjustarPagos, ALongTypeNameIsShownAndWrittenWhole)
{
    const QString nombre = QStringLiteral("VALES DE DESPENSA ELECTRONICOS DE LA EMPRESA SA CV");
    // Exactly 50 characters, the most the name column holds.
    ASSERT_EQ(nombre.size(), 50);
    ejecutar("UPDATE Tipo_Pago SET Nombre_Tipo_Pago=" + TextoSQL(nombre) + " WHERE ID_Tipo_Pago=3");
    FrmAjustarPropinas& pantalla = ajuste();
    Grid* lista = pantalla.sprPagos;
    lista->setActiveCell(1, 2);
    answerNextModal([&nombre](QWidget* dialogo) {
        auto* tipos = qobject_cast<FrmAjustarPagos*>(dialogo);
        ASSERT_NE(tipos, nullptr);
        tipos->sprBotones->findChildren<QPushButton*>().at(2)->click();
        EXPECT_EQ(tipos->txtPago->text(), nombre);
        // The chooser's field is wide enough to show all 50 characters in its own font.
        EXPECT_LE(QFontMetrics(tipos->txtPago->font()).horizontalAdvance(nombre),
                  tipos->txtPago->contentsRect().width())
            << "read in full";
        pressButton(tipos, "cmdAceptar");
    });
    pantalla.cmdAjustarTipo->click();
    EXPECT_EQ(lista->text(3, 2), nombre);
    EXPECT_EQ(CeldasCortadas(lista), QStringList{});
    EXPECT_EQ(filas("SELECT ID_Tipo_Pago FROM Pago WHERE ID_Pago=2"), QStringList{"3"});
}

// The demo's types 1 to 7 are offered; its type 0 is not.
TEST_F(AjustarPagos, SevenTypesTakeThreeRowsOfButtons)
{
    // The demo has types 0 to 7; the chooser offers 1 to 7, three to a row, so it needs 3 rows.
    ASSERT_EQ(filas("SELECT ID_Tipo_Pago FROM Tipo_Pago ORDER BY 1"),
              (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    Grid lista;
    FrmAjustarPagos tipos(lista);
    EXPECT_EQ(tipos.windowTitle(), "Ajustar pagos");
    EXPECT_EQ(tipos.Label1->text(), "Ajustar Tipo de Pago");
    EXPECT_EQ(tipos.fraFormasPago->title(), "Tipos de pago");
    Grid* botones = tipos.sprBotones;
    ASSERT_EQ(botones->maxRows(), 3);
    QStringList captions;
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 7; col += 3)
            captions << botones->buttonText(col, row);
    EXPECT_EQ(captions, (QStringList{"Efectivo", "Tarjeta", "Vales", "Dolares", "Tarjeta debito", "Transferencia",
                                   "Cheque", "", ""}));
    EXPECT_EQ(botones->text(2, 3), "7");
    EXPECT_EQ(botones->text(3, 2), "E");
    // Column 2 is hidden and holds the type's number, as "7" for "Cheque" in row 3; column 4 holds
    // the next visible button.
    EXPECT_TRUE(botones->isColHidden(2));
    EXPECT_FALSE(botones->isColHidden(4));
    // All three rows fit, so the paging frame stays hidden.
    EXPECT_FALSE(tipos.FraBotones->isVisibleTo(&tipos)) << "three rows fit";
    botones->setActiveCell(4, 3);
    // A click on an empty place of the last row chooses nothing and leaves the field empty.
    emit botones->Click(4, 3);  // an empty place of the last row
    EXPECT_EQ(tipos.txtPago->text(), "");
}

// Measured as the chooser shows: the paging frame, and the room it takes
// below the types, only while the buttons do not all fit.
TEST_F(AjustarPagos, TheChoosersPagingFrameShowsOnlyWhileTheButtonsDoNotAllFit)
{
    QList<bool> paginas;
    // Five passes of 3 more types each (ids 10 to 24), kept from pass to pass, so the rows grow
    // from fitting to not fitting.
    for (int id = 10; id < 25; id += 3) {
        AgregarTiposDePago(id, 3);
        Grid lista;
        FrmAjustarPagos tipos(lista);
        const int alto = tipos.height();
        const int aceptar = tipos.cmdAceptar->y();
        tipos.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tipos));
        SCOPED_TRACE(tipos.sprBotones->maxRows());
        const bool pagina = tipos.FraBotones->isVisible();
        EXPECT_EQ(pagina, tipos.sprBotones->rowsBelowView());
        // When the paging frame shows, the chooser grows by 1000 twips and the accept button moves
        // down by the same.
        const int corrimiento = pagina ? twips::toPixels(1000) : 0;
        EXPECT_EQ(tipos.height(), alto + corrimiento);
        EXPECT_EQ(tipos.cmdAceptar->y(), aceptar + corrimiento);
        if (pagina) {
            EXPECT_GT(tipos.txtPago->y(), tipos.FraBotones->geometry().bottom()) << "the choice below the paging frame";
        }
        paginas << pagina;
    }
    EXPECT_TRUE(paginas.contains(false) && paginas.contains(true)) << "from rows that fit to rows that do not";
}

TEST_F(AjustarPagos, BorrarReopensThePaymentsOrderOnlyAfterSi)
{
    // The same folio under another control, closed too.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, ID_Empleado, Abierta, Fecha_Cierre, fecha_trabajo) "
             "VALUES (999, 2, 8, 2, 0, '2026-01-01T10:00:00', '01012026')");
    FrmAjustarPropinas& pantalla = ajuste();
    pantalla.sprPagos->setActiveCell(1, 2);
    const QString comandas = "SELECT Control, Abierta, Fecha_Cierre IS NULL FROM Comanda WHERE ID_Comanda=999 ORDER BY 1";
    const QStringList cerradas{"1|false|0", "2|false|0"};
    ASSERT_EQ(filas(comandas), cerradas);

    QStringList mensajes;
    // Answering "No" leaves both orders closed and the list's 4 rows.
    responderMensaje(mensajes, "No");
    pantalla.cmdBorrar->click();
    EXPECT_EQ(filas(comandas), cerradas);
    EXPECT_EQ(pantalla.sprPagos->maxRows(), 4);

    // "Si" to the question, then the notice that the table was reopened.
    responderMensaje(mensajes, "Si");
    responderMensaje(mensajes);
    pantalla.cmdBorrar->click();
    EXPECT_EQ(mensajes, (QStringList{"¿Esta seguro de querer borrar el pago?", "¿Esta seguro de querer borrar el pago?",
                                     "La mesa fue reabierta"}));
    // Order 999 on control 1 is open again with its closing date cleared, the DELETE is written to
    // the transaction journal, and the account's Pagada stays as it was.
    EXPECT_EQ(filas(comandas), (QStringList{"1|true|1", "2|false|0"}));
    EXPECT_EQ(filas("SELECT ID_Pago FROM Pago ORDER BY 1"), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(filas("SELECT Transaccion FROM Transacciones"), QStringList{"DELETE FROM Pago WHERE ID_Pago=2"});
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprPagos, 1), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(filas("SELECT Pagada FROM Cuenta WHERE ID_Comanda=999"), QStringList{"true"}) << "left as it was";

    // The first row can be deleted too.
    pantalla.sprPagos->setActiveCell(1, 1);
    responderMensaje(mensajes, "Si");
    responderMensaje(mensajes);
    pantalla.cmdBorrar->click();
    EXPECT_EQ(ColumnaDeGrid(pantalla.sprPagos, 1), (QStringList{"3", "4"}));
    // Row 1 is payment 1, whose order 998 is reopened in turn.
    EXPECT_EQ(filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=998"), QStringList{"true"});
}

TEST_F(AjustarPagos, AFailedOrImpossibleDeleteKeepsEverythingAndFreesTheDatabase)
{
    // Payment 5 belongs to no order.
    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago) "
             "VALUES (12345, 1, 1, 3, 5, 1)");
    const struct {
        const char* caso;
        int renglon;
        QString falla;
        QString mensaje;
    } casos[] = {
        {"the DELETE fails", 2, "BEFORE DELETE ON Pago", "Falla de prueba"},
        {"the reopening fails", 2, "BEFORE UPDATE ON Comanda", "Falla de prueba"},
        {"the journal fails", 2, "BEFORE INSERT ON Transacciones", "Falla de prueba"},
    };
    FrmAjustarPropinas& pantalla = ajuste();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        pantalla.sprPagos->setActiveCell(1, caso.renglon);
        fallarCuando(caso.falla);
        QStringList mensajes;
        responderMensaje(mensajes, "Si");
        responderMensaje(mensajes);
        pantalla.cmdBorrar->click();
        fallarCuando("");
        ASSERT_EQ(mensajes.size(), 2);
        EXPECT_TRUE(mensajes[1].contains(caso.mensaje)) << mensajes[1].toStdString();
        // After any failure no transaction is left open, the order stays closed, all 5 payments
        // and an empty journal remain, and another terminal can write at once.
        EXPECT_FALSE(transaccionAbierta());
        EXPECT_EQ(filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=999"), QStringList{"false"});
        EXPECT_EQ(filas("SELECT count(*) FROM Pago"), QStringList{"5"});
        EXPECT_EQ(filas("SELECT count(*) FROM Transacciones"), QStringList{"0"});
        EXPECT_EQ(pantalla.sprPagos->maxRows(), 4);
        OtraTerminal otra;
        EXPECT_TRUE(otra.ejecutar("UPDATE Comanda SET CantHuespedes=3 WHERE ID_Comanda=999"))
            << "another terminal writes at once";
    }
    Unload(&pantalla);

    // A payment whose order is not found: nothing deleted, and said so.
    FrmAjustarPropinas& otra = ajuste();
    // The view lists the payments of orders only: the row stands for one read before its order went.
    otra.sprPagos->setMaxRows(otra.sprPagos->maxRows() + 1);
    otra.sprPagos->setText(1, otra.sprPagos->maxRows(), "5");
    otra.sprPagos->setActiveCell(1, otra.sprPagos->maxRows());
    const int antes = otra.sprPagos->maxRows();
    QStringList mensajes;
    responderMensaje(mensajes, "Si");
    responderMensaje(mensajes);
    otra.cmdBorrar->click();
    // The second message says the order was not found, and nothing is deleted.
    EXPECT_EQ(mensajes.value(1), "No se encontró la comanda del pago");
    EXPECT_EQ(filas("SELECT count(*) FROM Pago"), QStringList{"5"});
    EXPECT_EQ(otra.sprPagos->maxRows(), antes);
    EXPECT_FALSE(transaccionAbierta());
}

// Another terminal that writes while the delete is under way waits for it:
// the delete holds the database from its read of the order to its commit.
TEST_F(AjustarPagos, TheDeleteIsDecidedAtOnceAgainstAnotherTerminal)
{
    FrmAjustarPropinas& pantalla = ajuste();
    pantalla.sprPagos->setActiveCell(1, 2);
    OtraTerminal otra;
    bool escribio = true;
    QStringList vistoPorLaOtra;
    // The other terminal tries to write and to read when the screen reaches its UPDATE Comanda,
    // inside the delete.
    otra.entre("UPDATE Comanda", [&] {
        escribio = otra.ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago) VALUES (999, 1, 1, 1)");
        vistoPorLaOtra = otra.filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=999 AND Control=1");
    });
    QStringList mensajes;
    responderMensaje(mensajes, "Si");
    responderMensaje(mensajes);
    pantalla.cmdBorrar->click();
    ASSERT_TRUE(otra.pasoDado());
    // The insert is refused while the delete holds the database, and the read still sees the order
    // closed; after the commit it reads open and payment 2 is gone.
    EXPECT_FALSE(escribio) << "refused while the delete holds the database";
    EXPECT_EQ(vistoPorLaOtra, QStringList{"false"}) << "the order still closed until the commit";
    EXPECT_EQ(otra.filas("SELECT Abierta FROM Comanda WHERE ID_Comanda=999 AND Control=1"), QStringList{"true"});
    EXPECT_EQ(otra.filas("SELECT count(*) FROM Pago WHERE ID_Pago=2"), QStringList{"0"});
    EXPECT_EQ(mensajes.value(1), "La mesa fue reabierta");
}

TEST_F(AjustarPagos, ImprimirPrintsTableTypeAmountAndTipAfterTheHeadings)
{
    // A 40-character ticket.
    kalvo.MnAnchoTicket = 40;
    FrmAjustarPropinas& pantalla = ajuste();
    pantalla.sprPagos->setActiveCell(1, 2);
    // Payment 2's tip becomes 1234.5 first, so the print must show the stored tip.
    responderTeclado("1234.5");
    pantalla.cmdAjustarPago->click();
    EXPECT_TRUE(mensajesDurante([&] { pantalla.cmdPrint->click(); }).isEmpty());
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    // One ticket job of type "T" to printer 4.
    EXPECT_EQ(trabajos[0].tipo, "T");
    EXPECT_EQ(trabajos[0].impresora, 4);
    const QString texto = trabajos[0].textos.join("");
    const qsizetype encabezados = texto.indexOf("MESA");
    ASSERT_GE(encabezados, 0);
    EXPECT_LT(encabezados, texto.indexOf("TIPO"));
    EXPECT_LT(texto.indexOf("PAGO"), texto.indexOf("PROPINA"));
    EXPECT_LT(encabezados, texto.indexOf("Efectivo"));
    // The list's id columns are not printed.
    for (const char* oculto : {"ID_Pago", "ID_Comanda", "Num_Cuenta", "id_empleado"})
        EXPECT_FALSE(texto.contains(oculto)) << oculto;
    EXPECT_TRUE(texto.contains("$232.00"));
    // The print shows $1234.50 without a thousands separator, unlike the list's own money text.
    EXPECT_TRUE(texto.contains("$1234.50")) << "the tip as stored here";
    EXPECT_TRUE(texto.contains("$100.00"));
    EXPECT_TRUE(texto.contains("$10.00"));
}

TEST_F(AjustarPagos, PagingAndTheWaysOut)
{
    // 40 more payments give 44 rows, enough to page.
    for (int i = 0; i < 40; ++i)
        ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago) "
                 "VALUES (998, 1, 1, 3, 1, 1)");
    FrmAjustarPropinas& pantalla = ajuste();
    // One page down puts row 9 at the top; two pages up stop at row 1.
    pantalla.CmdAbajo->click();
    EXPECT_EQ(pantalla.sprPagos->topRow(), 9);
    pantalla.cmdArriba->click();
    pantalla.cmdArriba->click();
    EXPECT_EQ(pantalla.sprPagos->topRow(), 1);
    for (int vez = 0; vez < 20; ++vez)
        pantalla.CmdAbajo->click();
    // Twenty pages down stop with the top row at most 43 of the 44.
    EXPECT_LE(pantalla.sprPagos->topRow(), 43);
    Unload(&pantalla);

    // The open-tables screen loads itself when shown, so going back to it asks for mostrar,
    // DatosEmpleado and Llenar_Spread.
    mesas_.cargaAlMostrarse = true;
    const struct {
        const char* caso;
        std::function<void(FrmAjustarPropinas&)> salir;
        QStringList funciones;
        QStringList mesas;
        bool salirSistema;
    } casos[] = {
        {"Utlierias", [](FrmAjustarPropinas& f) { f.cmdUtilierias->click(); }, {"funciones"}, {}, false},
        {"Lista mesas", [](FrmAjustarPropinas& f) { f.cmdListaMesas->click(); }, {},
         {"mostrar", "DatosEmpleado", "Llenar_Spread"}, false},
        {"Salir", [](FrmAjustarPropinas& f) { f.cmdCancelar->click(); }, {}, {}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        funciones_.clear();
        mesas_.pedidos.clear();
        FrmAjustarPropinas& forma = ajuste();
        caso.salir(forma);
        EXPECT_FALSE(IsLoaded(&forma));
        EXPECT_EQ(funciones_, caso.funciones);
        EXPECT_EQ(mesas_.pedidos, caso.mesas);
        EXPECT_EQ(bitacora().contains("SalirSistema-FrmAjustarPropinas"), caso.salirSistema);
    }
}

} // namespace
