// Giving courtesies on the courtesy screen (see CortesiaEnPantalla.h). The
// demo types: 11 "CORTESIA GERENTE" (P, 100 %), 12 "ALIMENTO EMPLEADO" (E,
// 50 %), 13 "POSTRE CUMPLEAÑOS" (F, 100 %, flan and chocolate cake only),
// 14 "DESCUENTO" (A), 15 "MONEDERO" (V), 16 "PROMOCION" (another letter).

#include "tests/core/FallasDePrueba.h"
#include "tests/core/OtraTerminal.h"
#include "CortesiaEnPantalla.h"

#include "core/FrmTecladoNum.h"
#include "core/frmTecladoLibre.h"
#include "payments/frmCaja.h"
#include "tables/Cuentas.h"

namespace {

void confirmar(const QString& boton = QStringLiteral("Si"))
{
    answerNextModal(boton);
}

// The keyboard answered with `texto`, or cancelled when it is null.
void teclear(const QString& texto)
{
    answerNextModal([texto](QWidget* ventana) {
        auto* teclado = qobject_cast<frmTecladoLibre*>(ventana);
        ASSERT_NE(teclado, nullptr);
        EXPECT_EQ(teclado->txtTexto->maxLength(), 255);
        EXPECT_TRUE(forms::loaded<FrmVerComandaC>()->UsrInactivo->Enabled()) << "the screen's clock stays on";
        if (texto.isNull()) {
            pressButton(ventana, "cmdCancelar");
            return;
        }
        teclado->txtTexto->setText(texto);
        pressButton(ventana, "cmdAceptar");
    });
}

void montoTecleado(const QString& texto)
{
    answerNextModal([texto](QWidget* ventana) {
        auto* teclado = qobject_cast<FrmTecladoNum*>(ventana);
        ASSERT_NE(teclado, nullptr);
        EXPECT_EQ(teclado->windowTitle(), "Ingrese el monto de la cortesia");
        EXPECT_EQ(teclado->txtPantalla->text(), "");
        for (QPushButton* opcion : teclado->chkMonto)
            EXPECT_FALSE(opcion->isVisible());
        if (texto.isNull()) {
            pressButton(ventana, "cmdCancelar");
            return;
        }
        teclado->txtPantalla->setText(texto);
        pressButton(ventana, "cmdAceptar");
    });
}

} // namespace

class AplicarCortesia : public CortesiaEnPantalla {};

TEST_F(AplicarCortesia, OneOfATypePerAccountOfThisOrderButStaffMealsAnyNumberOfTimes)
{
    // The same folio under terminal 1 already has a manager's courtesy on its account 2.
    ejecutar({"INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Abierta) VALUES (1002, 1, 30, 1)",
              "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (1002, 1, 2)",
              "INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
              "Nombre_Cuenta, Precio_Neto) VALUES (9, 1002, 1, 2, 1, 'Arrachera', 200)",
              "INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Monto) VALUES (9, 11, 10)"});
    FrmVerComandaC& pantalla = abrir();
    pantalla.cmdSiguiente->click();
    ASSERT_EQ(pantalla.lblCuenta->text(), "2");
    QStringList mensajes;
    responderMensaje(mensajes, "Si");
    teclear("Gerencia");
    boton(pantalla, "CORTESIA GERENTE")->click();
    EXPECT_EQ(mensajes, QStringList{"¿Aplicar la cortesía CORTESIA GERENTE?"});
    EXPECT_EQ(dadas(), QStringList{"4|11|Gerencia|1|232|0"});
    EXPECT_EQ(pantalla.sprCuenta->value(3, 1).toDouble(), 0) << "the grid filled again";

    mensajes.clear();
    responderMensaje(mensajes);
    boton(pantalla, "CORTESIA GERENTE")->click();
    EXPECT_EQ(mensajes, QStringList{"Solo se permite un descuento del mismo tipo por cuenta!"});
    EXPECT_EQ(dadas().size(), 1);

    for (int vez = 0; vez < 2; ++vez) {
        confirmar();
        teclear("");
        boton(pantalla, "ALIMENTO EMPLEADO")->click();
    }
    EXPECT_EQ(dadas().mid(1), (QStringList{"4|12||1|0|0", "4|12||1|0|0"})) << "nothing left of the steak to take";

    pantalla.cmdAnterior->click();
    confirmar();
    teclear("");
    boton(pantalla, "CORTESIA GERENTE")->click();
    EXPECT_EQ(dadas().size(), 4) << "account 1 may have it";
    EXPECT_EQ(dadas().last(), "1|11||1|115.5|0");
}

TEST_F(AplicarCortesia, TheChosenLinesBySelectionBlocksAndTheEligibleProducts)
{
    struct Caso {
        const char* caso;
        QString boton;
        QList<GridBlock> bloques;
        QStringList mensajes;
        QStringList lineas;  // the lines that got it
    };
    const Caso casos[] = {
        {"nothing selected", "POSTRE CUMPLEAÑOS", {}, {"¿Aplicar la cortesía POSTRE CUMPLEAÑOS?"}, {"1"}},
        {"one eligible line", "POSTRE CUMPLEAÑOS", {GridBlock::rows(2, 2)},
         {"¿Aplicar la cortesía POSTRE CUMPLEAÑOS al producto Flan?"}, {"2"}},
        {"one ineligible line", "POSTRE CUMPLEAÑOS", {GridBlock::rows(3, 3)},
         {"El tipo de cortesía elegida no incluye el producto seleccionado"}, {}},
        {"a block of three", "POSTRE CUMPLEAÑOS", {GridBlock::rows(1, 3)},
         {"El tipo de cortesía elegida no incluye el producto seleccionado"}, {}},
        {"two blocks, no test", "POSTRE CUMPLEAÑOS", {GridBlock::rows(3, 3), GridBlock::rows(1, 2)},
         {"¿Aplicar la cortesía POSTRE CUMPLEAÑOS?"}, {"3", "1"}},
        {"a type without selection", "CORTESIA GERENTE", {GridBlock::rows(3, 3)},
         {"¿Aplicar la cortesía CORTESIA GERENTE?"}, {"1"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        MoConexion().execute("DELETE FROM Cortesia WHERE ID_ProductosXCuenta < 10");
        FrmVerComandaC& pantalla = abrir();
        for (const GridBlock& bloque : caso.bloques)
            pantalla.sprCuenta->addSelection(bloque);
        QStringList mensajes;
        responderMensaje(mensajes, caso.lineas.isEmpty() ? "Aceptar" : "Si");
        if (!caso.lineas.isEmpty())
            teclear("");
        boton(pantalla, caso.boton)->click();
        EXPECT_EQ(mensajes, caso.mensajes);
        QStringList lineas;
        for (const QString& dada : dadas())
            lineas << dada.section('|', 0, 0);
        EXPECT_EQ(lineas, caso.lineas);
        Unload(&pantalla);
    }
}

TEST_F(AplicarCortesia, ReasonsAmountsAndCustomersByKind)
{
    struct Caso {
        const char* caso;
        QString boton;
        int cuenta;
        QString motivo;  // null: the keyboard cancelled
        QString monto;   // null: no keypad; empty text: the keypad cancelled
        QStringList llamadas;
        QStringList mensajes;  // after the confirmation
    };
    const Caso casos[] = {
        {"keyboard cancelled", "CORTESIA GERENTE", 1, QString(), QString(),
         {"Ingresar_Cortesia 1,11,'',1"}, {}},
        {"an apostrophe", "ALIMENTO EMPLEADO", 1, "O'HARA", QString(), {"Ingresar_Cortesia 1,12,'O''HARA',1"}, {}},
        {"amount cancelled", "DESCUENTO", 1, "", "", {}, {}},
        {"amount on account 2", "DESCUENTO", 2, "SOCIO", "25.5",
         {"Ingresar_Cortesia 4,14,'SOCIO',1,25.5,'***'"}, {}},  // the card customer masked in the log
        {"amount without digits", "DESCUENTO", 1, "", ".", {}, {"El monto . no es un número, no se registró la cortesía"}},
        {"another letter", "PROMOCION", 1, "DOS POR UNO", QString(), {"Ingresar_Cortesia 1,16,'DOS POR UNO',1,0,0"}, {}},
        {"the loyalty redemption without a card", "MONEDERO", 1, QString(), QString(), {}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const qsizetype antes = llamadas().size();
        FrmVerComandaC& pantalla = abrir();
        if (caso.cuenta == 2)
            pantalla.cmdSiguiente->click();
        confirmar();
        if (QString(caso.boton) != "MONEDERO")
            teclear(caso.motivo);
        else {
            answerNextModal("cmdCancelar");  // the card dialog: nothing more than the keypad
            answerNextModal("cmdAceptar");
        }
        if (!caso.monto.isNull())
            montoTecleado(caso.monto.isEmpty() ? QString() : caso.monto);
        const QStringList mensajes = mensajesDurante([&] { boton(pantalla, caso.boton)->click(); }, false);
        EXPECT_EQ(mensajes, caso.mensajes);
        EXPECT_EQ(llamadas().mid(antes), caso.llamadas);
        Unload(&pantalla);
    }
    EXPECT_EQ(dadas(), (QStringList{"1|11||1|115.5|0", "1|12|O'HARA|1|0|0", "4|14|SOCIO|1|25.5|600012345678901",
                                    "1|16|DOS POR UNO|1|0|0"}))
        << "the staff meal finds the steak already free";
}

TEST_F(AplicarCortesia, ALowerCaseLetterIsAnotherKind)
{
    MoConexion().execute("UPDATE Tipo_Cortesia SET Tipo_Cortesia='p' WHERE ID_Tipo_Cortesia=11");
    FrmVerComandaC& pantalla = abrir();
    pantalla.sprCuenta->addSelection(GridBlock::rows(2, 2));
    confirmar();
    teclear("");
    boton(pantalla, "CORTESIA GERENTE")->click();
    EXPECT_EQ(llamadas(), QStringList{"Ingresar_Cortesia 1,11,'',1,0,0"});
}

TEST_F(AplicarCortesia, TheTotalTheCashierAndASplitSeeTheCourtesy)
{
    ASSERT_EQ(total(1), 208.3);
    FrmVerComandaC& pantalla = abrir();
    pantalla.sprCuenta->addSelection(GridBlock::rows(2, 2));
    confirmar();
    teclear("");
    boton(pantalla, "POSTRE CUMPLEAÑOS")->click();
    EXPECT_EQ(total(1), 150.3) << "the flan's 58 off";
    frmCaja caja;
    caja.Numero_Comanda(1002);
    caja.Numero_Control(2);
    caja.Numero_Cuenta(1);
    EXPECT_EQ(caja.Pagos().monto().toShortString(), "150.3");

    const std::optional<qint16> nueva = DividirCuenta({1002, 2}, {{2, "Flan"}, {3, "Refresco"}});
    ASSERT_TRUE(nueva.has_value());
    EXPECT_EQ(total(1), 115.5);
    EXPECT_EQ(total(*nueva), 34.8) << "the free flan and the soda";
    MoConexion().execute(QString("Totalizar_Cuenta 1002,%1,2").arg(*nueva));
    EXPECT_EQ(total(*nueva), 34.8) << "as the procedure totals it";
}

// Another terminal gives the same courtesy while the keyboard is up: the
// press records nothing; once this terminal records, the other waits.
TEST_F(AplicarCortesia, TheOnePerAccountRuleIsDecidedAgainAsTheCourtesyIsRecorded)
{
    FrmVerComandaC& pantalla = abrir();
    OtraTerminal otra;
    bool laOtraEscribio = false;
    otra.entre("BEGIN", [&] {
        laOtraEscribio = otra.ejecutar("Ingresar_Cortesia 3,11,'OTRA',2");
    });
    confirmar();
    teclear("");
    const QStringList mensajes = mensajesDurante([&] { boton(pantalla, "CORTESIA GERENTE")->click(); }, false);
    EXPECT_TRUE(laOtraEscribio);
    EXPECT_EQ(mensajes, QStringList{"Solo se permite un descuento del mismo tipo por cuenta!"});
    EXPECT_EQ(dadas(), QStringList{"3|11|OTRA|2|34.8|0"});
    EXPECT_TRUE(llamadas().isEmpty());

    MoConexion().execute("DELETE FROM Cortesia");
    bool bloqueada = false;
    otra.entre("INSERT INTO Cortesia", [&] { bloqueada = !otra.ejecutar("Ingresar_Cortesia 3,11,'OTRA',2"); });
    confirmar();
    teclear("");
    boton(pantalla, "CORTESIA GERENTE")->click();
    EXPECT_TRUE(otra.pasoDado());
    EXPECT_TRUE(bloqueada) << "the other terminal waits for the write lock";
    EXPECT_EQ(dadas(), QStringList{"1|11||1|115.5|0"});
    EXPECT_EQ(otra.filas("SELECT COUNT(*) FROM Cortesia"), QStringList{"1"});
}

// The order another terminal holds open, or closed, takes no courtesy: the
// manager is told why, and nothing is recorded.
TEST_F(AplicarCortesia, ACourtesyOnAnOrderHeldElsewhereOrClosedIsRefusedAndSaysWhy)
{
    const struct {
        const char* caso;
        const char* otra;
        const char* mensaje;
    } casos[] = {
        {"held by Juan", "UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1002", "Mesa en uso por Juan Pérez Soto"},
        {"closed", "UPDATE Comanda SET Abierta=0, Fecha_Cierre=getdate() WHERE ID_Comanda=1002",
         "La Mesa ya fue cerrada!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ejecutar({"UPDATE Comanda SET EnUsoPor=0, Abierta=1, Fecha_Cierre=NULL WHERE ID_Comanda=1002"});
        FrmVerComandaC& pantalla = abrir();
        OtraTerminal otra;
        ASSERT_TRUE(otra.ejecutar(caso.otra));
        confirmar();
        teclear("Gerencia");
        QStringList mensajes;
        responderMensaje(mensajes);
        boton(pantalla, "CORTESIA GERENTE")->click();
        EXPECT_EQ(mensajes, QStringList{caso.mensaje});
        EXPECT_TRUE(dadas().isEmpty());
        EXPECT_EQ(total(1), 208.3);
        EXPECT_FALSE(transaccionAbierta());
    }
}

// A "DESCUENTO" typed far beyond its line, on an account whose soda already
// has a discount written larger than itself: each line comes off whole and
// no more, and no line of the grid shows below 0.
TEST_F(AplicarCortesia, AnAmountBeyondItsLineTakesOffWhatTheLineIsWorth)
{
    ejecutar({"INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Monto) VALUES (3, 16, 500)",
              "Totalizar_Cuenta 1002,1,2"});
    ASSERT_NEAR(total(1), 173.5, 1e-9);
    FrmVerComandaC& pantalla = abrir();
    EXPECT_EQ(pantalla.sprCuenta->value(3, 3).toDouble(), 0);
    confirmar();
    teclear("SOCIO");
    montoTecleado("9999999999");
    EXPECT_EQ(mensajesDurante([&] { boton(pantalla, "DESCUENTO")->click(); }, false),
              QStringList{"Se aplicaron $115.50, lo que vale el producto."});
    EXPECT_EQ(llamadas(), QStringList{"Ingresar_Cortesia 1,14,'SOCIO',1,9999999999,0"});
    EXPECT_EQ(dadas().last(), "1|14|SOCIO|1|115.5|0") << "the steak's 115.5 with its modifiers came off";
    EXPECT_NEAR(total(1), 58, 1e-9);
    QList<double> precios;
    for (int renglon = 1; renglon <= pantalla.sprCuenta->maxRows(); ++renglon)
        precios << pantalla.sprCuenta->value(3, renglon).toDouble();
    EXPECT_EQ(precios, (QList<double>{0, 58, 0}));
}

// The steak, with 15.50 of it already given, is still worth 100: a
// "DESCUENTO" of exactly that takes it all and says nothing more; a cent
// beyond takes the 100 and says so.
TEST_F(AplicarCortesia, AnAmountBeyondWhatTheLineIsStillWorthSaysWhatCameOff)
{
    ejecutar({"INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Monto) VALUES (1, 16, 15.5)",
              "Totalizar_Cuenta 1002,1,2"});
    const struct {
        const char* monto;
        QStringList mensajes;
    } casos[] = {
        {"100", {}},
        {"100.01", {"Se aplicaron $100.00, lo que vale el producto."}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.monto);
        ejecutar({"DELETE FROM Cortesia WHERE ID_Tipo_Cortesia=14", "Totalizar_Cuenta 1002,1,2"});
        FrmVerComandaC& pantalla = abrir();
        confirmar();
        teclear("SOCIO");
        montoTecleado(caso.monto);
        EXPECT_EQ(mensajesDurante([&] { boton(pantalla, "DESCUENTO")->click(); }, false), caso.mensajes);
        EXPECT_EQ(dadas().last(), "1|14|SOCIO|1|100|0");
        EXPECT_NEAR(total(1), 92.8, 1e-9) << "the flan and the soda left";
        Unload(&pantalla);
    }
}
