/*
 * Tests the prompt that is satisfied only by a card whose holder has permission 41, read either
 * from the reader or from lines typed by a wedge reader. The fixture hands Ana and Juan their
 * cards. validar sets the prompt up as a caller does, runs the steps from inside its modal answer,
 * answers the expected boxes and reads getValido before unloading. A QPointer guards every read
 * because Cancelar deletes the prompt.
 */
#include "TarjetasDePrueba.h"

#include "engine/sqlite/SqliteConnection.h"
#include "staff/FrmValidaPermiso.h"

#include <QPointer>

namespace {

const QString kTarjetaAna = QStringLiteral("4000001111111111");   // Gerencia: permission 41
const QString kTarjetaJuan = QStringLiteral("4000002222222222");  // Meseros: no 41
const QString kSinDueno = QStringLiteral("4000009999999999");
constexpr qint16 kPermiso = 41;

struct Resultado {
    bool valido = false;
    QStringList mensajes;       // texts of the messages shown, in order
    bool quedoAbierto = false;  // still shown once the steps ran
    QString mensaje;            // txtMensaje then
    QStringList llamadasLector;
};

class PermisoPorTarjeta : public TarjetasDePrueba {
protected:
    void SetUp() override
    {
        TarjetasDePrueba::SetUp();
        // kSinDueno is given to nobody, so it stands for a card without a holder.
        entregarTarjeta(1, kTarjetaAna);
        entregarTarjeta(2, kTarjetaJuan);
    }

    // Loads the prompt, sets it as a caller does and shows it modally; runs
    // `pasos` once it is up, answering the `cajas` message boxes they show
    // with "Aceptar", then reads the result and unloads it.
    Resultado validar(int cajas, const std::function<void(FrmValidaPermiso&)>& pasos)
    {
        Resultado resultado;
        // The QPointer turns null if the steps delete the prompt, as Cancelar does.
        QPointer<FrmValidaPermiso> dialogo = new FrmValidaPermiso;
        dialogo->setTitle("Validar Permiso");
        dialogo->setPermiso(kPermiso);
        answerNextModal([&](QWidget*) {
            pasos(*dialogo);
            // When the prompt is gone there is nothing left to read, so quedoAbierto and mensaje
            // keep their defaults.
            if (!dialogo)
                return;
            resultado.quedoAbierto = dialogo->isVisible();
            resultado.mensaje = dialogo->txtMensaje->text();
            dialogo->hide();
        });
        for (int caja = 0; caja < cajas; ++caja)
            responderMensaje(resultado.mensajes);
        dialogo->exec();
        EXPECT_EQ(discardModalAnswers(), 0) << "message boxes fewer than expected";
        // A deleted prompt counts as not validated.
        resultado.valido = dialogo && dialogo->getValido();
        // Read before Unload, so the log has no Release or Close, unlike the card assignment
        // dialog.
        resultado.llamadasLector = lector_->calls;
        Unload(dialogo);
        return resultado;
    }
};

} // namespace

TEST_F(PermisoPorTarjeta, ACardHoldingThePermissionProvesItHoweverItIsRead)
{
    const struct {
        const char* caso;
        std::function<void(FrmValidaPermiso&)> pasar;
    } casos[] = {
        {"reader", [this](FrmValidaPermiso&) { pasar(kTarjetaAna); }},
        {"wedge, two lines",
         [](FrmValidaPermiso& d) {
             teclear(d.txtPassword, "%" + digesto(kTarjetaAna) + "_");
             EXPECT_TRUE(d.isVisible());
             teclear(d.txtPassword, QStringLiteral("ñ") + kTarjetaAna + "_");
         }},
        {"wedge, one line",
         [](FrmValidaPermiso& d) {
             teclear(d.txtPassword, "%" + digesto(kTarjetaAna) + QStringLiteral("_ñ") + kTarjetaAna + "_");
         }},
        {"wedge, lower-case digest",
         [](FrmValidaPermiso& d) {
             teclear(d.txtPassword, "%" + digesto(kTarjetaAna).toLower() + "_");
             teclear(d.txtPassword, QStringLiteral("ñ") + kTarjetaAna + "_");
         }},
        {"a pending line dropped by a new swipe",
         [](FrmValidaPermiso& d) {
             // Juan's pending first line is replaced by Ana's, so only Ana's card is checked.
             teclear(d.txtPassword, "%" + digesto(kTarjetaJuan) + "_");
             teclear(d.txtPassword, "%" + digesto(kTarjetaAna) + "_");
             teclear(d.txtPassword, QStringLiteral("ñ") + kTarjetaAna + "_");
         }},
    };
    for (const auto& caso : casos) {
        const Resultado resultado = validar(0, caso.pasar);
        EXPECT_TRUE(resultado.valido) << caso.caso;
        EXPECT_FALSE(resultado.quedoAbierto) << caso.caso;
        EXPECT_EQ(resultado.mensajes, QStringList{}) << caso.caso;
    }
    // The prompt starts with the device disabled, then opens, claims and enables the reader. Data
    // events go off and back on around the swipe.
    const Resultado lector = validar(0, [&](FrmValidaPermiso&) { pasar(kTarjetaAna); });
    EXPECT_EQ(lector.llamadasLector,
              (QStringList{"DeviceEnabled false", "Open MCRST", "Claim 100", "DataEventEnabled true",
                           "DeviceEnabled true", "DataEventEnabled false", "DataEventEnabled true"}));
}

TEST_F(PermisoPorTarjeta, ACardWithoutThePermissionAsksAgainUntilOneHoldsIt)
{
    const Resultado resultado = validar(1, [&](FrmValidaPermiso& dialogo) {
        pasar(kTarjetaJuan);
        EXPECT_TRUE(dialogo.isVisible());
        // The refused card leaves the prompt open and asking to retry, so Ana's card can still
        // validate it.
        EXPECT_EQ(dialogo.txtMensaje->text(), "Reintentar?");
        pasar(kTarjetaAna);
    });
    EXPECT_TRUE(resultado.valido);
    EXPECT_FALSE(resultado.quedoAbierto);
    EXPECT_EQ(resultado.mensajes, QStringList{"No tiene permisos!"});
}

TEST_F(PermisoPorTarjeta, ACardOfNobodyOrNotGenuineIsRefusedAndTheDialogWaits)
{
    const Resultado resultado = validar(3, [&](FrmValidaPermiso& dialogo) {
        pasar(kSinDueno);
        // Juan's first track with Ana's second track does not match, and a digest cut short clears
        // the field. Together with the card without a holder, that makes three refusals.
        EXPECT_TRUE(lector_->swipe(digesto(kTarjetaJuan), kTarjetaAna));
        teclear(dialogo.txtPassword, "%" + digesto(kTarjetaAna).chopped(1) + QStringLiteral("_ñ") + kTarjetaAna + "_");
        EXPECT_EQ(dialogo.txtPassword->text(), "");
    });
    EXPECT_FALSE(resultado.valido);
    EXPECT_TRUE(resultado.quedoAbierto);
    EXPECT_EQ(resultado.mensajes, QStringList(3, "Tarjeta inválida"));
}

TEST_F(PermisoPorTarjeta, AceptarWaitsForTheNextLineAndAnEmptyLineOnlyEnablesItAgain)
{
    const Resultado resultado = validar(0, [&](FrmValidaPermiso& dialogo) {
        pressButton(&dialogo, "Aceptar");
        // Aceptar disables itself and asks for a swipe. An empty line only enables it again, and
        // the prompt stays open.
        EXPECT_FALSE(dialogo.cmdAceptar->isEnabled());
        EXPECT_EQ(dialogo.txtMensaje->text(), "Pase su tarjeta!");
        teclear(dialogo.txtPassword, "");
        EXPECT_TRUE(dialogo.cmdAceptar->isEnabled());
        EXPECT_TRUE(dialogo.isVisible());
    });
    EXPECT_FALSE(resultado.valido);
    EXPECT_EQ(resultado.mensajes, QStringList{});
}

TEST_F(PermisoPorTarjeta, APermissionCountThatCannotBeReadCountsAsNone)
{
    // Without the view, the permission count cannot be read and Ana's card is refused as if she
    // lacked the permission.
    dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).executeScript("DROP VIEW Vw_Permisos");
    const Resultado resultado = validar(1, [&](FrmValidaPermiso&) { pasar(kTarjetaAna); });
    EXPECT_FALSE(resultado.valido);
    EXPECT_TRUE(resultado.quedoAbierto);
    EXPECT_EQ(resultado.mensaje, "Reintentar?");
    EXPECT_EQ(resultado.mensajes, QStringList{"No tiene permisos!"});
}

TEST_F(PermisoPorTarjeta, CancelarBeforeAnySwipeGivesFalse)
{
    QPointer<FrmValidaPermiso> dialogo;
    const Resultado resultado = validar(0, [&](FrmValidaPermiso& abierto) {
        dialogo = &abierto;
        pressButton(&abierto, "Cancelar");
    });
    EXPECT_FALSE(resultado.valido);
    // The prompt is deleted only once deferred deletions are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogo.isNull()) << "Cancelar unloads the dialog";
}
