// A request to the loyalty service holds the station: taps do nothing and
// the access screen's watch (which may close the day) skips its ticks until
// the request has ended, within the wait's bound.

#include "tests/staff/AccesoDePrueba.h"

#include "loyalty/clsLealtad.h"
#include "platform/ServicioLealtadDePrueba.h"
#include "platform/SoapClient.h"

#include <QElapsedTimer>
#include <QPushButton>

using namespace std::chrono_literals;

class EsperaLealtad : public AccesoDePrueba {
protected:
    void SetUp() override
    {
        AccesoDePrueba::SetUp();
        ASSERT_TRUE(Settings::write("LlaveLealtad", "llave"));
        ASSERT_TRUE(Settings::write("PrefijoLealtad", "PREF"));
        ASSERT_TRUE(servicio_.escuchar());
        kalvo.MsURLLealtad = servicio_.urlDescripcion();
        // setLimits returns the limits in force before this call; they are kept in limites_ so
        // TearDown can put them back and later tests do not inherit this test's short bounds.
        limites_ = SoapClient::setLimits({3 * kLimite, kLimite});
    }
    void TearDown() override
    {
        SoapClient::setLimits(limites_);
        AccesoDePrueba::TearDown();
    }

    static constexpr std::chrono::milliseconds kLimite{1000};
    ServicioLealtadDePrueba servicio_{QStringLiteral("llave"), QStringLiteral("PREF")};
    SoapClient::Limits limites_;
};

TEST_F(EsperaLealtad, AReplyBeyondTheBoundEndsTheRequestAndNoTapNorWatchTickRunsMeanwhile)
{
    frmAcceso& pantalla = acceso();
    int ticks = 0;
    // Each call to the screen's clock is counted as one watch tick, so ticks stays 0 only if the
    // watch never ran while the request was waiting.
    pantalla.reloj = [&ticks] {
        ++ticks;
        return QDateTime::currentDateTime();
    };
    ASSERT_TRUE(pantalla.tmrMoverLogo->isActive());
    // The fake service holds its reply for 20 × 1000 ms = 20 s, far beyond the bound, so only the
    // bound can end the request.
    servicio_.fallarLlamada(ServicioLealtadDePrueba::Falla::Demora, 20 * kLimite);
    // A button tapped while the request waits.
    QPushButton boton(QStringLiteral("Otra vez"));
    boton.show();
    int pulsaciones = 0;
    QObject::connect(&boton, &QPushButton::clicked, [&pulsaciones] { ++pulsaciones; });
    bool tocado = false;
    QTimer toque;
    toque.setSingleShot(true);
    QObject::connect(&toque, &QTimer::timeout, [&] {
        QTest::mouseClick(&boton, Qt::LeftButton);
        QTest::keyClick(&boton, Qt::Key_Space);
        tocado = true;
    });
    // The tap fires after 500 ms, while Saldo is still waiting.
    toque.start(kLimite / 2);
    clsLealtad cliente;
    cliente.cardnumber = QStringLiteral("123456789012345");
    cliente.responsemessage = QStringLiteral("previo");
    QElapsedTimer reloj;
    reloj.start();
    // Saldo returns false, and responsemessage keeps "previo", so a request ended by its bound
    // writes no reply text.
    EXPECT_FALSE(cliente.Saldo());
    // An elapsed time of at least 1 s and under 10 s shows that the bound ended the request, not
    // the 20 s reply.
    EXPECT_LT(reloj.elapsed(), (10 * kLimite).count()) << "ended by its bound, not by the reply";
    EXPECT_GE(reloj.elapsed(), kLimite.count());
    EXPECT_EQ(cliente.responsemessage, "previo");
    EXPECT_TRUE(tocado);
    EXPECT_EQ(pulsaciones, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(servicio_.peticiones().size(), 1);

    // Afterwards the watch ticks again.
    QElapsedTimer despues;
    despues.start();
    // This polls in 50 ms slices for up to 3 s, until the watch ticks again after the request.
    while (ticks == 0 && despues.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(pulsaciones, 0) << "the taps were not kept for later";
    // A new click counts as 1, so the button works; only the taps made during the wait were
    // dropped.
    QTest::mouseClick(&boton, Qt::LeftButton);
    EXPECT_EQ(pulsaciones, 1);
}
