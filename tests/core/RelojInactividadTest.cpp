/*
 * Checks the inactivity clock that screens own, a RelojInactividad reached through a screen's
 * UsrInactivo or UsrInactividad member. Each test sets kalvo.MnIntervaloInactividad before
 * building a screen, because the screen's clock is expected to take that interval and start its
 * QTimer TmrBloquear. The tests then check five things: that expiry alone changes nothing, which
 * pairs of interval and enabled flag run the timer, that unloading or deleting the screen stops
 * it, which controls get a watcher, and that key preview hands keys to the screen first.
 */
#include "Dialogos.h"
#include "PantallaDePrueba.h"
#include "Shots.h"

#include "core/frmTecladoNumerico.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class Reloj : public Dialogos {};

TEST_F(Reloj, ExpiryChangesNothing)
{
    // 20 ms lets three expiries fit well inside the two-second wait below.
    kalvo.MnIntervaloInactividad = 20;
    auto* screen = new PantallaDePrueba;
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    saveShot(screen, "PantallaDePrueba");
    screen->txtBuscar->setText("MESA 4");
    // The spy counts real timeouts of the clock's own timer, so after three of them any effect of
    // expiry would already show.
    QSignalSpy expiries(&screen->UsrInactivo->TmrBloquear, &QTimer::timeout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return expiries.count() >= 3; }, 2000));

    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(screen->txtBuscar->text(), "MESA 4");
    // Expiry is expected to write nothing to the log returned by bitacora().
    EXPECT_TRUE(bitacora().isEmpty());
    EXPECT_TRUE(screen->UsrInactivo->Enabled());
    Unload(screen);
}

TEST_F(Reloj, IntervalDecidesWhetherTheTimerRuns)
{
    // The timer runs only when the clock is enabled and the interval is positive; zero, negative
    // and disabled cases stay idle. 65535, 65536 and the largest qint32 all run with that exact
    // interval, so the interval is not cut to 16 bits.
    const struct {
        qint32 intervalo;
        bool enabled;
        bool runs;
    } cases[] = {
        {0, false, false},      {0, true, false},          {-5, true, false}, {1000, false, false},
        {1000, true, true},     {65535, true, true},       {65536, true, true},
        {3600000, true, true},  {2147483647, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intervalo);
        RelojInactividad clock;
        EXPECT_FALSE(clock.TmrBloquear.isActive()) << "a clock does nothing until its screen sets it";
        // Enabling comes before the interval, so the runs column checks that setIntervalo starts a
        // clock that is already enabled.
        clock.setEnabled(c.enabled);
        clock.setIntervalo(c.intervalo);
        EXPECT_EQ(clock.Intervalo(), c.intervalo);
        EXPECT_EQ(clock.Enabled(), c.enabled);
        EXPECT_EQ(clock.TmrBloquear.isActive(), c.runs);
        if (c.runs) {
            EXPECT_EQ(clock.TmrBloquear.interval(), c.intervalo);
        }
        // Disabling must stop the timer in every case, including those that ran.
        clock.setEnabled(false);
        EXPECT_FALSE(clock.TmrBloquear.isActive());
    }
}

TEST_F(Reloj, ABranchInactivityTimeOverAMinuteIsTakenAsItIs)
{
    // 300000 ms is five minutes; the keypad's clock is expected to keep it as given and be running
    // right after construction.
    kalvo.MnIntervaloInactividad = 300000;
    auto* keypad = new frmTecladoNumerico;
    EXPECT_EQ(keypad->UsrInactividad->Intervalo(), 300000);
    EXPECT_TRUE(keypad->UsrInactividad->TmrBloquear.isActive());
    Unload(keypad);
}

TEST_F(Reloj, UnloadingTheScreenStopsItsClock)
{
    kalvo.MnIntervaloInactividad = 5000;
    auto* screen = new PantallaDePrueba;
    // The QPointer turns null when the clock is deleted, which lets the test see that
    // deleteUnloaded frees the clock along with its screen.
    QPointer<RelojInactividad> clock = screen->UsrInactivo;
    ASSERT_TRUE(clock->TmrBloquear.isActive());
    // After Unload the clock is disabled and stopped but still alive until deleteUnloaded runs.
    EXPECT_TRUE(Unload(screen));
    EXPECT_FALSE(clock->Enabled());
    EXPECT_FALSE(clock->TmrBloquear.isActive());
    deleteUnloaded();
    EXPECT_TRUE(clock.isNull());

    // A clock that outlives its screen stops as well.
    RelojInactividad outside;
    auto* other = new PantallaDePrueba;
    // This clock has no screen as parent; setForma ties it to another screen, and deleting that
    // screen at the next lines must stop it.
    outside.setForma(other);
    outside.setIntervalo(5000);
    outside.setEnabled(true);
    delete other;
    EXPECT_FALSE(outside.TmrBloquear.isActive());
}

TEST_F(Reloj, WatchersKeepOnlyTheControlsOutsideArraysOfTheKindsTheyKnow)
{
    auto* keypad = new frmTecladoNumerico;
    std::map<QString, AuxReloj::Kind> watched;
    // Each watcher must point back at this clock; only watchers that have a control are mapped, by
    // object name, to their kind.
    for (const auto& watcher : keypad->UsrInactividad->watchers()) {
        EXPECT_EQ(watcher->timer(), keypad->UsrInactividad);
        if (watcher->control())
            watched[watcher->control()->objectName()] = watcher->kind();
    }
    // Exactly five watchers and none for the cmdDigito keys, which sit in an array; the map lists
    // which kinds of control get one.
    EXPECT_EQ(keypad->UsrInactividad->watchers().size(), 5u);  // no key of cmdDigito
    EXPECT_EQ(watched, (std::map<QString, AuxReloj::Kind>{{"lblTituloForma", AuxReloj::Kind::Label},
                                                         {"cmdAceptar", AuxReloj::Kind::Button},
                                                         {"cmdCancelar", AuxReloj::Kind::Button},
                                                         {"cmdDesc", AuxReloj::Kind::Button},
                                                         {"txtNumero", AuxReloj::Kind::TextBox}}));
    Unload(keypad);

    auto* screen = new PantallaDePrueba;
    // An image label and a checkable button are added after the screen is built; only the label is
    // expected to be watched.
    auto* logo = new QLabel(screen);
    logo->setObjectName("imgLogo");
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    logo->setPixmap(picture);
    auto* toggle = new QPushButton(screen);
    toggle->setObjectName("chkActivo");
    toggle->setCheckable(true);
    // A second setForma on the same screen adds a second set of watchers: sprMesas and cmdSalir
    // appear twice, imgLogo, added after construction, appears once, and the checkable button and
    // FraBotones get none.
    screen->UsrInactivo->setForma(screen);  // a second Forma adds a second set
    std::map<QString, std::vector<AuxReloj::Kind>> kinds;
    for (const auto& watcher : screen->UsrInactivo->watchers())
        if (watcher->control())
            kinds[watcher->control()->objectName()].push_back(watcher->kind());
    EXPECT_EQ(kinds["sprMesas"], std::vector<AuxReloj::Kind>(2, AuxReloj::Kind::Grid));
    EXPECT_EQ(kinds["imgLogo"], std::vector<AuxReloj::Kind>{AuxReloj::Kind::Image});
    EXPECT_EQ(kinds["cmdSalir"].size(), 2u);
    EXPECT_EQ(kinds.count("chkActivo"), 0u);
    EXPECT_EQ(kinds.count("FraBotones"), 0u);
    Unload(screen);
}

TEST_F(Reloj, AfterFormaTheScreenSeesEveryKeyFirst)
{
    PantallaDePrueba screen;
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.txtBuscar->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), screen.txtBuscar);
    // Key preview starts on for the test screen.
    EXPECT_TRUE(KeyPreview(&screen));

    // keptKeys lists keys the screen keeps for itself: with preview on, both keys reach seen, but
    // only 'a' reaches the text box.
    screen.keptKeys = {Qt::Key_F};
    screen.seen.clear();
    QTest::keyClicks(screen.txtBuscar, "af");
    EXPECT_EQ(screen.seen, (QStringList{"Key a", "Key f"}));
    EXPECT_EQ(screen.txtBuscar->text(), "a");

    // With preview off the screen sees no key and 'f' is typed into the box.
    SetKeyPreview(&screen, false);
    screen.seen.clear();
    QTest::keyClicks(screen.txtBuscar, "f");
    EXPECT_TRUE(screen.seen.isEmpty());
    EXPECT_EQ(screen.txtBuscar->text(), "af");
}
