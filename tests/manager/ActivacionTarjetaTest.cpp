// "Activar Tarjeta Cliente": the provisional folio typed twice, the
// permanent card swiped on the customer-card dialog, the activation asked of
// the test loyalty service on 127.0.0.1. María (3) holds permission 68.

#include "MenuDePrueba.h"
#include "tests/loyalty/ServicioLealtadEnPrueba.h"

#include "core/frmTecladoLibre.h"
#include "loyalty/FrmValidaCliente.h"
#include "platform/TestCardReader.h"
#include "platform/TextBox.h"
#include "staff/crypto/MD5.h"

#include <memory>

using Peticion = ServicioLealtadDePrueba::Peticion;

namespace {

// The card number of the test loyalty service, the one swiped and expected in requests.
const QString& kTarjeta = ServicioLealtadEnPrueba::kTarjeta;

// The next keyboard answered with `folio`, or cancelled when it is null.
void teclearFolio(const char* folio)
{
    answerNextModal([folio](QWidget* modal) {
        auto* teclado = qobject_cast<frmTecladoLibre*>(modal);
        ASSERT_NE(teclado, nullptr);
        // The folio keyboard takes at most seven characters.
        EXPECT_EQ(teclado->txtTexto->maxLength(), 7);
        if (!folio) {
            teclado->cmdCancelar->click();
            return;
        }
        teclado->txtTexto->setText(folio);
        teclado->cmdAceptar->click();
    });
}

} // namespace

class ActivacionTarjeta : public Funciones {
protected:
    void SetUp() override
    {
        Funciones::SetUp();
        lealtad_ = std::make_unique<ServicioLealtadEnPrueba>();
        lealtad_->iniciar();
        // Each reader the code creates is recorded in lector_, so enElDialogo swipes on the reader
        // the dialog has just opened; the unique_ptr keeps owning it.
        CardReader::setFactory([this]() -> std::unique_ptr<CardReader> {
            auto lector = std::make_unique<TestCardReader>();
            lector_ = lector.get();
            return lector;
        });
    }

    void TearDown() override
    {
        // The loyalty service is stopped before the base fixture tears down.
        lealtad_.reset();
        Funciones::TearDown();
    }

    ServicioLealtadDePrueba& servicio() { return lealtad_->servicio(); }

    // The card's swipe on the dialog's reader, or "Cancelar" when `tarjeta` is empty.
    void enElDialogo(const QString& tarjeta)
    {
        answerNextModal([this, tarjeta](QWidget* modal) {
            auto* dialogo = qobject_cast<FrmValidaCliente*>(modal);
            ASSERT_NE(dialogo, nullptr);
            EXPECT_FALSE(dialogo->getOnLine());
            if (tarjeta.isEmpty()) {
                pressButton(dialogo, "Cancelar");
                return;
            }
            // The swiped track is the MD5 hex digest of the service's prefix, the card and "_",
            // given alongside the card number.
            const QString digesto = MD5().DigestStrToHexStr(ServicioLealtadEnPrueba::kPrefijo + tarjeta + "_");
            EXPECT_TRUE(lector_->swipe(digesto, tarjeta));
        });
    }

    // Presses "Activar Tarjeta Cliente" on María's menu with the two folios
    // (null: cancelled) and, when the folios agree, the card (empty:
    // cancelled); gives the texts of every message shown, in order.
    QStringList activar(const char* folio, const char* otraVez, const QString& tarjeta, int avisosDelCliente = 0)
    {
        FrmFunciones& menu = menuDe(3);
        EXPECT_TRUE(menu.cmdAltaCliente->isEnabled());
        QStringList mensajes;
        // The answers queue in the order the prompts open: a message, then its keyboard, for each
        // folio.
        responderMensaje(mensajes);
        teclearFolio(folio);
        responderMensaje(mensajes);
        teclearFolio(otraVez);
        // Two null folios compare equal here as well, so the dialog's answer is queued then too.
        if (QString::fromUtf8(folio) == QString::fromUtf8(otraVez))
            enElDialogo(tarjeta);
        // The final messages number avisosDelCliente + 1: the loyalty client's warnings and then
        // the result.
        for (int aviso = 0; aviso <= avisosDelCliente; ++aviso)
            responderMensaje(mensajes);
        menu.cmdAltaCliente->click();
        EXPECT_EQ(forms::loaded<FrmFunciones>(), &menu) << "the menu stays";
        EXPECT_EQ(forms::loaded<FrmValidaCliente>(), nullptr);
        // The menu is unloaded so the next activar builds it afresh.
        Unload(&menu);
        return mensajes;
    }

    static inline const QStringList kPedirFolios = {"Inserta el Folio de la Tarjeta provisional",
                                                    "Inserta de nuevo el Folio de la Tarjeta provisional"};
    TestCardReader* lector_ = nullptr;

private:
    std::unique_ptr<ServicioLealtadEnPrueba> lealtad_;
};

TEST_F(ActivacionTarjeta, TheSwipedCardIsActivatedAgainstTheFolioTypedTwice)
{
    EXPECT_EQ(activar("AB12345", "AB12345", kTarjeta), (kPedirFolios + QStringList{"Activación correcta!"}));
    // One Activate request carries the folio, the swiped card and operation type A.
    EXPECT_EQ(servicio().peticiones(),
              (QList<Peticion>{{"Activate", R"({"TempCard:AB12345","CardNumber:123456789012345","OperationType:A"})"}}));

    // The same card sent a second time is refused by the service, and its message is shown.
    EXPECT_EQ(activar("AB12345", "AB12345", kTarjeta), (kPedirFolios + QStringList{"Error: Tarjeta ya activada"}))
        << "a refusal of the service";
}

TEST_F(ActivacionTarjeta, FoliosThatDifferAskNoCardAndSendNothing)
{
    EXPECT_EQ(activar("AB12345", "AB12346", kTarjeta),
              (kPedirFolios + QStringList{"El folio no corresponde, intenta nuevamente!"}));
    EXPECT_EQ(servicio().peticiones(), QList<Peticion>{});
}

TEST_F(ActivacionTarjeta, CancelledKeyboardsOrDialogAreRefusedByTheLoyaltyClient)
{
    // Both keyboards cancelled: the loyalty client rejects the empty folio itself, and nothing is
    // sent.
    EXPECT_EQ(activar(nullptr, nullptr, kTarjeta, 2),
              (kPedirFolios
               + QStringList{"Completar Tarjeta Temporal", "Tarjeta temporal debe ser a 7 dígitos",
                             "Error: Validación de parámetros incorrecta."}));
    // With the dialog cancelled, the card is 0, which the client rejects before sending.
    EXPECT_EQ(activar("AB12345", "AB12345", {}, 1),
              (kPedirFolios
               + QStringList{"Tarjeta Permanente debe ser a 15 dígitos", "Error: Validación de parámetros incorrecta."}))
        << "card 0";
    EXPECT_EQ(servicio().peticiones(), QList<Peticion>{});
}
