/*
 * Tests FrmTecladoHora, a modal time picker whose arrow images move the hour and minute of a
 * preset QDateTime and whose display uses the locale's "hh:mm Ap" format. A change lives only on
 * the display until cmdAceptar copies it into getHora. Cancelar, the close box and a first Unload
 * from code all leave the preset. Tests that end with a picker still active clear bActivo before
 * unloading it.
 */
#include "Dialogos.h"
#include "Shots.h"

#include "core/FrmTecladoHora.h"

#include <QLocale>

class TecladoHora : public Dialogos {};

namespace {

QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// Formats a time the way the display is expected to show it, using the default locale.
QString shown(int hour, int minute)
{
    return QLocale().toString(QTime(hour, minute), "hh:mm Ap");
}

} // namespace

TEST_F(TecladoHora, ArrowsCarryAcrossMidnightAndAceptarKeepsTheResult)
{
    const struct {
        QDateTime preset;
        QStringList arrows;
        QDateTime result;
    } cases[] = {
        {at(10, 23, 30), {"imgHoraArriba", "imgHoraArriba"}, at(11, 1, 30)},
        {at(10, 0, 0), {"imgMinAbajo"}, at(9, 23, 59)},
        {at(10, 8, 59), {"imgMinArriba"}, at(10, 9, 0)},
        {at(1, 0, 30), {"imgHoraAbajo"}, QDateTime(QDate(2026, 2, 28), QTime(23, 30))},
        {at(10, 12, 0), {"imgHoraArriba", "imgHoraAbajo", "imgMinArriba", "imgMinAbajo"}, at(10, 12, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset.toString().toStdString());
        auto* picker = new FrmTecladoHora;
        picker->setHora(c.preset);
        showModal<FrmTecladoHora>(*picker, [&](FrmTecladoHora& p) {
            EXPECT_EQ(p.txtPantalla->text(), shown(c.preset.time().hour(), c.preset.time().minute()));
            press(&p, c.arrows);
            EXPECT_EQ(p.txtPantalla->text(), shown(c.result.time().hour(), c.result.time().minute()));
            // While the picker is open, getHora still returns the preset.
            EXPECT_EQ(p.getHora(), c.preset) << "nothing changes before Aceptar";
            press(&p, {"cmdAceptar"});
        });
        EXPECT_EQ(picker->getHora(), c.result);
        // With bActivo cleared the Unload succeeds; the next test shows an Unload while open being
        // refused.
        picker->bActivo = false;
        Unload(picker);
    }
}

TEST_F(TecladoHora, CancelarAndTheCloseBoxReturnThePreset)
{
    auto* picker = new FrmTecladoHora;
    picker->setHora(at(10, 23, 30));
    showModal<FrmTecladoHora>(*picker, [](FrmTecladoHora& p) {
        saveShot(&p, "FrmTecladoHora");
        press(&p, {"imgHoraArriba", "imgHoraArriba", "cmdCancelar"});
    });
    EXPECT_EQ(picker->getHora(), at(10, 23, 30));

    showModal<FrmTecladoHora>(*picker, [](FrmTecladoHora& p) {
        press(&p, {"imgMinArriba"});
        p.close();
    });
    EXPECT_EQ(picker->getHora(), at(10, 23, 30));
    // The close box hides the picker without unloading it.
    EXPECT_TRUE(IsLoaded(picker));

    // Unloaded from code while open: refused once, as Cancelar.
    showModal<FrmTecladoHora>(*picker, [](FrmTecladoHora& p) {
        press(&p, {"imgMinArriba"});
        // The first Unload from code while open returns false, acts as Cancelar and leaves bActivo
        // false, so the later Unload succeeds.
        EXPECT_FALSE(Unload(&p));
    });
    EXPECT_FALSE(picker->bActivo);
    EXPECT_EQ(picker->getHora(), at(10, 23, 30));
    EXPECT_TRUE(Unload(picker));
}

TEST_F(TecladoHora, TheDisplayCarriesTheSystemsOwnMorningAndAfternoonMarker)
{
    const QLocale before;
    // The previous default locale is restored afterward; the expected markers come from the same
    // locale, so their case matches.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));  // markers written in lower case
    FrmTecladoHora picker;
    picker.setHora(at(10, 23, 30));
    const QString evening = picker.txtPantalla->text();
    picker.setHora(at(10, 9, 5));
    const QString morning = picker.txtPantalla->text();
    QLocale::setDefault(before);

    EXPECT_EQ(evening, "11:30 " + QLocale(QLocale::Spanish, QLocale::Mexico).pmText());
    EXPECT_EQ(morning, "09:05 " + QLocale(QLocale::Spanish, QLocale::Mexico).amText());
    picker.bActivo = false;
}
