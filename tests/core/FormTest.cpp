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
    screen->show();
    screen->hide();
    screen->show();
    EXPECT_EQ(screen->seen, (QStringList{"Activate", "Activate"}));

    screen->seen.clear();
    screen->refuseUnload = true;
    EXPECT_FALSE(Unload(screen));
    screen->close();
    EXPECT_TRUE(IsLoaded(screen));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->seen, (QStringList{"QueryUnload code", "QueryUnload close box"}));

    screen->seen.clear();
    screen->refuseUnload = false;
    EXPECT_TRUE(Unload(screen));
    EXPECT_EQ(screen->seen, (QStringList{"QueryUnload code", "Unload"}));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(IsLoaded(screen));
    EXPECT_TRUE(Unload(screen)) << "an unloaded form stays unloaded";
    EXPECT_EQ(screen->seen.size(), 2);
    deleteUnloaded();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FormLifecycle, TheCloseBoxUnloadsAFormThatAgrees)
{
    auto* screen = new PantallaDePrueba;
    screen->show();
    screen->close();
    EXPECT_EQ(screen->seen, (QStringList{"Activate", "QueryUnload close box", "Unload"}));
    EXPECT_FALSE(IsLoaded(screen));
    deleteUnloaded();
}

TEST_F(FormLifecycle, DeactivateFollowsTheActiveWindow)
{
    PantallaDePrueba first;
    PantallaDePrueba second;
    first.show();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_TRUE(first.seen.contains("Deactivate"));
    EXPECT_FALSE(second.seen.contains("Deactivate"));
}

TEST_F(FormLifecycle, TheSharedInstanceLivesUntilUnloaded)
{
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), nullptr);
    PantallaDePrueba& screen = forms::get<PantallaDePrueba>();
    EXPECT_EQ(&forms::get<PantallaDePrueba>(), &screen);
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), &screen);

    screen.refuseUnload = true;
    EXPECT_FALSE(forms::unload<PantallaDePrueba>());
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), &screen);

    screen.refuseUnload = false;
    EXPECT_TRUE(Unload(&screen));  // unloaded directly: the shared slot follows
    EXPECT_EQ(forms::loaded<PantallaDePrueba>(), nullptr);
    PantallaDePrueba& fresh = forms::get<PantallaDePrueba>();
    EXPECT_TRUE(IsLoaded(&fresh));
    EXPECT_TRUE(fresh.seen.isEmpty());
    EXPECT_TRUE(forms::unload<PantallaDePrueba>());
    EXPECT_TRUE(forms::unload<PantallaDePrueba>());
}

namespace {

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
    for (QPushButton* button : {screen.cmdListaMesas, screen.cmdUtilierias, screen.cmdSalir})
        QObject::connect(button, &QPushButton::clicked, [&pressed, button] { pressed << button->text(); });
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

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
