/*
 * Tests the form lifecycle that screens built on PantallaDePrueba follow, checked through the
 * `seen` list of the events each form records. Every show records Activate. Unload from code and
 * the close box both ask QueryUnload first, and a refusal keeps the form loaded and visible.
 * Deactivate follows the active window, and a form can opt in to being activated again when it
 * comes back in front. forms::get keeps one shared instance per type until it is unloaded.
 * Unloaded forms are deleted only by deleteUnloaded, which is why heap forms are checked through a
 * QPointer.
 */
#include "Dialogos.h"
#include "PantallaDePrueba.h"

#include <QPointer>
#include <QTest>

class FormLifecycle : public Dialogos {};

TEST_F(FormLifecycle, ShowsActivateAndUnloadAsksFirst)
{
    auto* screen = new PantallaDePrueba;
    QPointer<PantallaDePrueba> alive = screen;
    EXPECT_TRUE(screen->seen.isEmpty()) << "loading is construction alone";
    // Each show records an Activate and the hide in between records nothing, so show, hide, show
    // gives exactly two entries.
    screen->show();
    screen->hide();
    screen->show();
    EXPECT_EQ(screen->seen, (QStringList{"Activate", "Activate"}));

    screen->seen.clear();
    // With the refusal set, both paths ask QueryUnload and say which one asked, "code" or "close
    // box", and neither hides or unloads the form.
    screen->refuseUnload = true;
    EXPECT_FALSE(Unload(screen));
    screen->close();
    EXPECT_TRUE(IsLoaded(screen));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->seen, (QStringList{"QueryUnload code", "QueryUnload close box"}));

    screen->seen.clear();
    screen->refuseUnload = false;
    // Once the form agrees, Unload follows QueryUnload, and the form ends hidden and no longer
    // loaded.
    EXPECT_TRUE(Unload(screen));
    EXPECT_EQ(screen->seen, (QStringList{"QueryUnload code", "Unload"}));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(IsLoaded(screen));
    // A second Unload returns true without asking QueryUnload again, so `seen` stays at its two
    // entries.
    EXPECT_TRUE(Unload(screen)) << "an unloaded form stays unloaded";
    EXPECT_EQ(screen->seen.size(), 2);
    // Unload does not delete the object; only deleteUnloaded does, and the QPointer turning null
    // proves it.
    deleteUnloaded();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FormLifecycle, TheCloseBoxUnloadsAFormThatAgrees)
{
    auto* screen = new PantallaDePrueba;
    screen->show();
    // The close box on a form that agrees runs the whole chain in order: QueryUnload with the
    // close-box reason, then Unload.
    screen->close();
    EXPECT_EQ(screen->seen, (QStringList{"Activate", "QueryUnload close box", "Unload"}));
    EXPECT_FALSE(IsLoaded(screen));
    deleteUnloaded();
}

TEST_F(FormLifecycle, DeactivateFollowsTheActiveWindow)
{
    // Both forms live on the stack for the whole test, so only the window that loses activation
    // may record Deactivate.
    PantallaDePrueba first;
    PantallaDePrueba second;
    first.show();
    first.activateWindow();
    // Activation comes from the window system, so each step waits for it, and ASSERT stops the
    // test if the platform never activates the window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_TRUE(first.seen.contains("Deactivate"));
    EXPECT_FALSE(second.seen.contains("Deactivate"));
}

// A screen that asks to be activated again when it comes back in front.
class PantallaQueVuelve : public PantallaDePrueba {
public:
    PantallaQueVuelve() { setActivateOnReturn(true); }
};

TEST_F(FormLifecycle, AFormThatAsksIsActivatedAgainOnlyWhenItComesBackInFront)
{
    PantallaQueVuelve first;
    PantallaDePrueba second;
    first.show();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(first.seen, (QStringList{"Activate"})) << "the first show activates once";
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(first.seen, (QStringList{"Activate", "Deactivate", "Activate"}));
    // A WindowActivate sent by hand while the form is already in front adds nothing, because
    // Activate is recorded again only after a Deactivate.
    QEvent dentro(QEvent::WindowActivate);
    QApplication::sendEvent(&first, &dentro);
    EXPECT_EQ(first.seen.size(), 3) << "active without having left the front";

    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    // After the form is hidden, an activation event records nothing. Showing it again and sending
    // the event gives one Activate, not one from each.
    first.hide();
    first.seen.clear();
    QApplication::sendEvent(&first, &dentro);
    EXPECT_TRUE(first.seen.isEmpty()) << "hidden: nothing to activate";
    first.show();
    QApplication::sendEvent(&first, &dentro);
    EXPECT_EQ(first.seen, (QStringList{"Activate"})) << "shown again: activated once";

    second.seen.clear();
    // `second` never called setActivateOnReturn, so deactivating and then reactivating it records
    // only the Deactivate.
    QEvent fuera(QEvent::WindowDeactivate);
    QApplication::sendEvent(&second, &fuera);
    QApplication::sendEvent(&second, &dentro);
    EXPECT_EQ(second.seen, (QStringList{"Deactivate"})) << "a form that does not ask";
}

TEST_F(FormLifecycle, TheSharedInstanceLivesUntilUnloaded)
{
    // No instance exists before the first get. Repeated gets return the same object, and loaded
    // reports it.
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), nullptr);
    PantallaDePrueba& screen = forms::get<PantallaDePrueba>();
    EXPECT_EQ(&forms::get<PantallaDePrueba>(), &screen);
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), &screen);

    screen.refuseUnload = true;
    // forms::unload passes the form's refusal on as false and keeps the instance in the shared
    // slot.
    EXPECT_FALSE(forms::unload<PantallaDePrueba>());
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), &screen);

    screen.refuseUnload = false;
    EXPECT_TRUE(Unload(&screen));  // unloaded directly: the shared slot follows
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), nullptr);
    // After the unload, get builds a form whose `seen` is empty. Unloading twice returns true both
    // times, even when nothing is loaded.
    PantallaDePrueba& fresh = forms::get<PantallaDePrueba>();
    EXPECT_TRUE(IsLoaded(&fresh));
    EXPECT_TRUE(fresh.seen.isEmpty());
    EXPECT_TRUE(forms::unload<PantallaDePrueba>());
    EXPECT_TRUE(forms::unload<PantallaDePrueba>());
}

namespace {

// Makes the protected setDefaultButton callable from the test.
class PantallaConPredeterminado : public PantallaDePrueba {
public:
    using PantallaDePrueba::setDefaultButton;
};

} // namespace

TEST_F(FormLifecycle, EnterPressesTheFocusedButtonElseTheDefaultOne)
{
    PantallaConPredeterminado screen;
    screen.setDefaultButton(screen.cmdUtilierias);
    QStringList pressed;
    // Each button's clicks append its text, so `pressed` records which button each key reached and
    // in what order.
    for (QPushButton* button : {screen.cmdListaMesas, screen.cmdUtilierias, screen.cmdSalir})
        QObject::connect(button, &QPushButton::clicked, [&pressed, button] { pressed << button->text(); });
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    // Return and keypad Enter on widgets that are not buttons press the default button (Utilerias
    // twice). Return on the focused button presses that button (Salir). Once the default button is
    // disabled, Return and Ctrl+Return press nothing.
    QTest::keyClick(screen.sprMesas, Qt::Key_Return);
    QTest::keyClick(screen.txtBuscar, Qt::Key_Enter, Qt::KeypadModifier);
    screen.cmdSalir->setFocus();
    QTest::keyClick(screen.cmdSalir, Qt::Key_Return);
    screen.cmdUtilierias->setEnabled(false);
    screen.sprMesas->setFocus();
    QTest::keyClick(screen.sprMesas, Qt::Key_Return);
    QTest::keyClick(screen.sprMesas, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(pressed, (QStringList{"Utilerias", "Utilerias", "Salir"}));
}
