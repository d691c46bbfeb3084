/*
 * Tests the dialog that assigns a swiped card to an employee, reading the card from a reader
 * device or from lines typed by a wedge reader. The fixture gives every dialog a test reader that
 * either opens or fails to open, and either reads its tracks or throws. asignar shows the dialog
 * modally, runs one step from inside its modal answer, answers the expected message boxes, unloads
 * the dialog, and returns the messages, whether the dialog stayed visible and the reader's call
 * log. The tests check the stored card, its removal from other holders, refusal of mismatched
 * tracks, rollback when a statement fails, and that failures inside the handling are only logged.
 */
#include "TarjetasDePrueba.h"

#include "core/Transaccion.h"
#include "core/frmMsg.h"
#include "engine/sqlite/SqliteConnection.h"
#include "staff/FrmNuevaContraseña.h"

#include <QApplication>
#include <QFile>

#include <map>
#include <stdexcept>

namespace {

// The second track used by most cases; digesto of it is the matching first track.
const QString kPista2 = QStringLiteral("4000001234567899");

// The stored form of the card whose second track is `pista2`.
QString forma(const QString& pista2)
{
    // Upper-cases the track before forming it, so a lower-case track such as "40000ab" is stored
    // like "40000AB".
    return FormaCredencial(QStringLiteral("Ñ") + pista2.toUpper());
}

// What a card screen hands to the identification for that card.
QString credencial(const QString& pista2)
{
    // Drops the last character of TextoTarjeta's result and upper-cases the rest;
    // IdentificarEmpleado is given this to find the card's holder.
    return TextoTarjeta(MD5().DigestStrToHexStr(pista2), pista2).chopped(1).toUpper();
}

// A reader whose tracks cannot be read.
class LectorQueFalla : public TestCardReader {
public:
    // Reading the first track throws. FailuresInsideTheHandlingAreOnlyLogged expects this to yield
    // one ErrorMSR log line and no message box.
    QString Track1Data() const override { throw std::runtime_error("lectura"); }
};

struct Resultado {
    QStringList mensajes;       // texts of the boxes shown, in order
    bool quedoAbierto = false;  // still shown after the swipe
    // Copied from the reader before the dialog is flushed, so it includes the calls made when the
    // dialog unloads.
    QStringList llamadasLector;
};

// The demo branch, a branch key, and a test reader in every card screen,
// one that opens or not, and reads its tracks or fails.
class AsignacionTarjeta : public TarjetasDePrueba {
protected:
    std::unique_ptr<TestCardReader> nuevoLector() override
    {
        std::unique_ptr<TestCardReader> lector =
            lectorFalla_ ? std::make_unique<LectorQueFalla>() : std::make_unique<TestCardReader>();
        // kNoSuchDevice lets the wedge cases run with no reader device open.
        lector->openResult = lectorAbre_ ? CardReader::kSuccess : CardReader::kNoSuchDevice;
        return lector;
    }

    // Loads the dialog, gives it `empleado` and shows it modally, as a card
    // list does; runs `pasar` once it is up, then unloads it. Each of the
    // `cajas` message boxes it is to show is answered with "Aceptar", after
    // `alMostrar` has run.
    Resultado asignar(qint16 empleado, int cajas, const std::function<void(FrmNuevaContraseña&)>& pasar)
    {
        Resultado resultado;
        auto* dialogo = new FrmNuevaContraseña;
        dialogo->ID_Empleado(empleado);
        // Answers are used in order, so this first one takes the dialog itself as exec shows it.
        // Hiding the dialog ends exec once pasar has run.
        answerNextModal([&](QWidget*) {
            pasar(*dialogo);
            resultado.quedoAbierto = dialogo->isVisible();
            dialogo->hide();
        });
        // Queued after the dialog's answer, these take the boxes that pasar causes. Each box's
        // text is recorded before alMostrar runs and Aceptar is pressed.
        for (int i = 0; i < cajas; ++i)
            answerNextModal([&](QWidget* caja) {
                resultado.mensajes << textoDelMensaje(caja);
                if (alMostrar)
                    alMostrar();
                pressButton(caja, "Aceptar");
            });
        // exec blocks until the first answer hides the dialog, so the lambdas' references to
        // resultado and dialogo stay valid.
        dialogo->exec();
        Unload(dialogo);
        // An unused answer means the dialog showed fewer boxes than cajas.
        EXPECT_EQ(discardModalAnswers(), 0) << "message boxes fewer than expected";
        resultado.llamadasLector = lector_->calls;
        // Flushes the unloaded dialog's deferred deletion before the next case builds another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return resultado;
    }

    // A swipe on the reader control.
    std::function<void(FrmNuevaContraseña&)> pasarPorLector(const QString& pista1, const QString& pista2)
    {
        // The reader must accept the swipe. In FailuresInsideTheHandlingAreOnlyLogged a swipe is
        // refused once data events are off.
        return [this, pista1, pista2](FrmNuevaContraseña&) { EXPECT_TRUE(lector_->swipe(pista1, pista2)); };
    }

    static QString tarjetaDe(int empleado)
    {
        return ObtenerCampo("Num_Tarjeta", "Empleado", "ID_Empleado=" + QString::number(empleado)).toString();
    }

    // Num_Tarjeta of every demo employee.
    static std::map<int, std::string> tarjetas()
    {
        std::map<int, std::string> todas;
        for (int empleado = 1; empleado <= 4; ++empleado)
            todas[empleado] = tarjetaDe(empleado).toStdString();
        return todas;
    }

    // Written straight to the database: no log line.
    static void darTarjeta(int empleado, const QString& numTarjeta)
    {
        MoConexion().execute("UPDATE Empleado SET Num_Tarjeta='" + numTarjeta + "' WHERE ID_Empleado=" +
                             QString::number(empleado));
    }

    // Every logged write to Empleado, card changes included.
    static QStringList escrituras() { return bitacora().filter("UPDATE Empleado"); }

    // Runs while each box is shown, so a test can take a snapshot of the cards at that moment,
    // before or after a rollback.
    std::function<void()> alMostrar;
    bool lectorAbre_ = true;
    bool lectorFalla_ = false;
};

} // namespace

TEST_F(AsignacionTarjeta, AReaderSwipeStoresTheCardOnceAndItSignsTheEmployeeIn)
{
    const QString clave = FormaCredencial("CLAVE3");
    MoConexion().execute("UPDATE Empleado SET Contraseña='" + clave + "' WHERE ID_Empleado=3");

    // Employee 3 gets the card and one box is expected.
    const Resultado resultado = asignar(3, 1, pasarPorLector(digesto(kPista2), kPista2));

    EXPECT_EQ(resultado.mensajes, QStringList{"Contraseña cambiada"});
    EXPECT_FALSE(resultado.quedoAbierto);
    EXPECT_EQ(tarjetaDe(3), forma(kPista2));
    EXPECT_EQ(IdentificarEmpleado(credencial(kPista2), true), 3);
    // The card is stored alongside the password set just above, which must be left as it was.
    EXPECT_EQ(ObtenerCampo("Contraseña", "Empleado", "ID_Empleado=3").toString(), clave);
    EXPECT_EQ(tarjetaDe(2), "");

    // One pair of statements, each logged twice, the card form masked.
    const QStringList escritas = escrituras();
    ASSERT_EQ(escritas.size(), 4);
    EXPECT_EQ(escritas[0], escritas[1]);
    EXPECT_EQ(escritas[2], escritas[3]);
    EXPECT_NE(escritas[0], escritas[2]);
    EXPECT_EQ(bitacora().filter(forma(kPista2)), QStringList{});
    EXPECT_EQ(bitacora().filter("tres").size(), 2);

    // The reader is opened, claimed and enabled when the dialog opens. Data events go off and back
    // on around the swipe, and the unload releases and closes the reader.
    EXPECT_EQ(resultado.llamadasLector,
              (QStringList{"DeviceEnabled true", "Open MCRST", "Claim 100", "DataEventEnabled true",
                           "DeviceEnabled true", "DataEventEnabled false", "DataEventEnabled true", "Release",
                           "Close"}));
}

TEST_F(AsignacionTarjeta, TheCardIsTakenFromEveryOtherHolder)
{
    const QString tarjeta = forma(kPista2);
    const QString otra = forma("5555");
    const struct {
        const char* caso;
        std::map<int, QString> antes;
        std::map<int, std::string> despues;
    } casos[] = {
        {"held by another", {{2, tarjeta}}, {{1, ""}, {2, "XXX"}, {3, tarjeta.toStdString()}, {4, ""}}},
        {"held by two others", {{2, tarjeta}, {4, tarjeta}},
         {{1, ""}, {2, "XXX"}, {3, tarjeta.toStdString()}, {4, "XXX"}}},
        {"already held by the receiver", {{3, tarjeta}, {2, otra}},
         {{1, ""}, {2, otra.toStdString()}, {3, tarjeta.toStdString()}, {4, ""}}},
        {"the receiver's former card is replaced", {{3, otra}},
         {{1, ""}, {2, ""}, {3, tarjeta.toStdString()}, {4, ""}}},
    };
    for (const auto& caso : casos) {
        for (int empleado = 1; empleado <= 4; ++empleado)
            darTarjeta(empleado, caso.antes.count(empleado) ? caso.antes.at(empleado) : "");
        const Resultado resultado = asignar(3, 1, pasarPorLector(digesto(kPista2), kPista2));
        EXPECT_EQ(resultado.mensajes, QStringList{"Contraseña cambiada"}) << caso.caso;
        EXPECT_EQ(tarjetas(), caso.despues) << caso.caso;
        EXPECT_EQ(IdentificarEmpleado(credencial(kPista2), true), 3) << caso.caso;
        // The other card still identifies Juan only when he kept it; otherwise it identifies
        // nobody (-1).
        EXPECT_EQ(IdentificarEmpleado(credencial("5555"), true), tarjetaDe(2) == otra ? 2 : -1) << caso.caso;
    }
}

TEST_F(AsignacionTarjeta, ACardThatFailsItsCheckWritesNothing)
{
    // Juan holds the card, so any write would show up as it being taken from him.
    darTarjeta(2, forma(kPista2));
    const std::map<int, std::string> antes = tarjetas();
    const struct {
        const char* caso;
        QString pista1;
    } casos[] = {
        {"digest of another track", digesto("4000001234567898")},
        {"empty first track", ""},
        {"digest cut short", digesto(kPista2).chopped(1)},
    };
    for (const auto& caso : casos) {
        // A first track that does not match the second, an empty one and one cut short all give
        // one "Tarjeta invalida" box and close the dialog.
        const Resultado resultado = asignar(3, 1, pasarPorLector(caso.pista1, kPista2));
        EXPECT_EQ(resultado.mensajes, QStringList{"Tarjeta invalida"}) << caso.caso;
        EXPECT_FALSE(resultado.quedoAbierto) << caso.caso;
    }
    EXPECT_EQ(tarjetas(), antes);
    EXPECT_EQ(escrituras(), QStringList{});
}

TEST_F(AsignacionTarjeta, AFailingStatementLeavesEveryCardAsItWas)
{
    auto& sqlite = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    const struct {
        const char* caso;
        const char* condicion;
    } casos[] = {
        {"taking the card from its holder fails", "NEW.Num_Tarjeta = 'XXX'"},
        {"giving it to the employee fails", "NEW.Num_Tarjeta <> 'XXX'"},
    };
    for (const auto& caso : casos) {
        darTarjeta(2, forma(kPista2));
        darTarjeta(3, forma("5555"));
        const std::map<int, std::string> antes = tarjetas();
        // The first condition aborts the update that takes the card from its holder. The second
        // aborts the update that gives it to employee 3.
        sqlite.executeScript(QString("CREATE TRIGGER Falla BEFORE UPDATE OF Num_Tarjeta ON Empleado WHEN %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'Tarjeta bloqueada'); END")
                                 .arg(caso.condicion));
        std::map<int, std::string> alAvisar;
        alMostrar = [&] { alAvisar = tarjetas(); };

        const Resultado resultado = asignar(3, 1, pasarPorLector(digesto(kPista2), kPista2));

        ASSERT_EQ(resultado.mensajes.size(), 1) << caso.caso;
        // The box shows the database error, including the trigger's text.
        EXPECT_TRUE(resultado.mensajes[0].startsWith("BDME")) << caso.caso;
        EXPECT_TRUE(resultado.mensajes[0].contains("Tarjeta bloqueada")) << caso.caso;
        // The snapshot taken while the box was up already equals the starting cards, so the
        // rollback happens before the message is shown.
        EXPECT_EQ(alAvisar, antes) << caso.caso << ": shown before the rollback";
        EXPECT_EQ(tarjetas(), antes) << caso.caso;
        EXPECT_FALSE(resultado.quedoAbierto) << caso.caso;
        EXPECT_EQ(bitacora().filter(forma(kPista2)), QStringList{}) << caso.caso;
        // Dropped so the next case can create its own trigger under the same name.
        sqlite.executeScript("DROP TRIGGER Falla");
    }
}

TEST_F(AsignacionTarjeta, ACardForAnEmployeeWhoIsGoneIsNotTakenFromItsHolder)
{
    darTarjeta(2, forma(kPista2));
    const std::map<int, std::string> antes = tarjetas();
    std::map<int, std::string> alAvisar;
    alMostrar = [&] { alAvisar = tarjetas(); };

    // Employee 9 does not exist, so the whole assignment is rolled back and Juan keeps the card.
    const Resultado resultado = asignar(9, 1, pasarPorLector(digesto(kPista2), kPista2));

    EXPECT_EQ(resultado.mensajes, QStringList{"No se encontró el empleado: la tarjeta no se asignó"});
    EXPECT_EQ(alAvisar, antes) << "shown once rolled back";
    EXPECT_EQ(tarjetas(), antes) << "Juan keeps his card";
    EXPECT_FALSE(resultado.quedoAbierto);
    EXPECT_TRUE(bitacora().contains(kTransaccionDeshecha));
}

TEST_F(AsignacionTarjeta, AWedgeReaderTypesTheSameCard)
{
    const struct {
        const char* caso;
        bool lectorAbre;
        QStringList lineas;
    } casos[] = {
        {"two lines, no reader device", false, {"%" + digesto(kPista2) + "_", QStringLiteral("ñ") + kPista2 + "_"}},
        {"one line beside an open reader", true, {"%" + digesto(kPista2) + QStringLiteral("_ñ") + kPista2 + "_"}},
        {"lower-case digest and track", true,
         {"%" + digesto("40000AB").toLower() + "_", QStringLiteral("ñ40000ab_")}},
    };
    for (const auto& caso : casos) {
        darTarjeta(3, "");
        lectorAbre_ = caso.lectorAbre;
        // Each line is typed into txtContraseña as the wedge would send it.
        const Resultado resultado = asignar(3, 1, [&](FrmNuevaContraseña& dialogo) {
            for (const QString& linea : caso.lineas)
                teclear(dialogo.txtContraseña, linea);
        });
        EXPECT_EQ(resultado.mensajes, QStringList{"Contraseña cambiada"}) << caso.caso;
        // Takes the track from the last line: the text after "ñ", with the trailing "_" removed.
        // For example, "ñ40000ab_" gives "40000ab", which is stored as forma("40000ab") and
        // identified through its upper-case form.
        const QString pista2 = caso.lineas.last().mid(caso.lineas.last().indexOf(QStringLiteral("ñ")) + 1).chopped(1);
        EXPECT_EQ(tarjetaDe(3), forma(pista2)) << caso.caso;
        EXPECT_EQ(IdentificarEmpleado(credencial(pista2.toUpper()), true), 3) << caso.caso;
    }
}

TEST_F(AsignacionTarjeta, LinesThatBeginNoCardKeepTheDialogWaitingUntilEscape)
{
    const Resultado resultado = asignar(3, 3, [&](FrmNuevaContraseña& dialogo) {
        // A line with extra "%" clears the field. A track line with no first line pending and an
        // empty line are refused too, each with its own box, which makes three.
        teclear(dialogo.txtContraseña, "%%%" + digesto(kPista2) + "_");
        EXPECT_EQ(dialogo.txtContraseña->text(), "");
        teclear(dialogo.txtContraseña, QStringLiteral("ñ") + kPista2 + "_");
        teclear(dialogo.txtContraseña, "");
        EXPECT_TRUE(dialogo.isVisible());
        // Escape is the only way these lines let the dialog close.
        QTest::keyClick(dialogo.txtContraseña, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible());
    });
    EXPECT_EQ(resultado.mensajes, QStringList(3, "Tarjeta invalida"));
    EXPECT_EQ(escrituras(), QStringList{});
    EXPECT_EQ(tarjetaDe(3), "");
}

TEST_F(AsignacionTarjeta, FailuresInsideTheHandlingAreOnlyLogged)
{
    lectorFalla_ = true;
    // No box is expected. The throwing reader turns data events off after the first swipe, so the
    // second swipe is refused.
    Resultado resultado = asignar(3, 0, [&](FrmNuevaContraseña&) {
        EXPECT_TRUE(lector_->swipe(digesto(kPista2), kPista2));
        EXPECT_FALSE(lector_->isDataEventEnabled());
        EXPECT_FALSE(lector_->swipe(digesto(kPista2), kPista2));
    });
    EXPECT_TRUE(resultado.quedoAbierto);
    EXPECT_EQ(resultado.mensajes, QStringList{});
    EXPECT_EQ(bitacora().filter("ErrorMSR").size(), 1);

    lectorFalla_ = false;
    // Removing the branch key file makes the accept handling fail. The failure appears as a single
    // "cmdaceptar" log line, with no box and no write.
    ASSERT_TRUE(QFile::remove(clsLlaves::archivoLlave()));
    resultado = asignar(3, 0, pasarPorLector(digesto(kPista2), kPista2));
    EXPECT_TRUE(resultado.quedoAbierto);
    EXPECT_EQ(bitacora().filter("cmdaceptar"), QStringList{"cmdaceptar"});

    EXPECT_EQ(resultado.mensajes, QStringList{});
    EXPECT_EQ(escrituras(), QStringList{});
    EXPECT_EQ(tarjetaDe(3), "");
}
