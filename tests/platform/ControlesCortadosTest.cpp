/*
 * Checks ControlesCortados, which reports each control on a screen whose text is cut or that lies
 * past its parent's edge, one line per control as "name (Class): text". Each parameterized case
 * builds controls on a fresh 800 by 600 screen. The controls are sized from their own font metrics
 * and style margins, so a single pixel separates a fitting text from a cut one. The joined report
 * is compared with the expected lines, and names in fueraDeVista are handed over as placed out of
 * sight. The other tests measure a top-level window against the station's 1600 by 900 display
 * through ComoEnLaEstacion, and leave grid cells to CeldasCortadas.
 */
#include <gtest/gtest.h>

#include "ControlesCortados.h"
#include "TextosDeGrid.h"
#include "platform/Grid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <functional>

namespace {

const QString kTexto = QStringLiteral("Num huespedes:");
const QString kLargo = QStringLiteral("Cambiar contraseña a otro usuario");

// What the text takes across, as Qt lays it out to draw it.
int ancho(const QWidget& control, const QString& texto)
{
    // With Qt::TextShowMnemonic an '&' is measured as the underline Qt draws, not as a character,
    // the way button and label captions are laid out.
    return control.fontMetrics().size(Qt::TextShowMnemonic, texto).width();
}

int margenDeBoton(const QWidget& boton)
{
    // The style's padding on each side of a button's caption; callers add it twice to get the
    // width that just holds the caption.
    return boton.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &boton);
}

// Unwrapped, the label gets kTexto at its measured width less menos, so 0 just fits and 1 cuts a
// pixel. Wrapped, it gets kLargo at the width of "contraseña a otro" plus 2, so the text needs
// several lines and only the height decides: 80 shows them all, 20 cuts them.
QLabel* etiqueta(QWidget& pantalla, int menos, bool enRenglones = false, int alto = 30)
{
    auto* label = new QLabel(enRenglones ? kLargo : kTexto, &pantalla);
    label->setObjectName("etiqueta");
    label->setWordWrap(enRenglones);
    label->resize(enRenglones ? ancho(*label, "contraseña a otro") + 2 : ancho(*label, kTexto) - menos, alto);
    return label;
}

// A caption `menos` pixels short of what its margins leave it.
QPushButton* boton(QWidget& pantalla, int menos)
{
    auto* boton = new QPushButton(kTexto, &pantalla);
    boton->setObjectName("boton");
    // Height 40 holds the caption, so only the width decides; with menos 1 the caption reaches a
    // pixel into a margin.
    boton->resize(ancho(*boton, kTexto) + 2 * margenDeBoton(*boton) - menos, 40);
    return boton;
}

// One case of the suite: caso is its description, poner builds its controls, cortados is the
// expected report in order, and fueraDeVista lists the names handed to ControlesCortados as out of
// sight on purpose.
struct Caso {
    const char* caso;
    std::function<void(QWidget& pantalla)> poner;  // puts the control on the screen
    QStringList cortados;
    QStringList fueraDeVista = {};
};

const Caso kCasos[] = {
    {"a label as wide as its text", [](QWidget& p) { etiqueta(p, 0); }, {}},
    {"a label a pixel narrower", [](QWidget& p) { etiqueta(p, 1); }, {"etiqueta (QLabel): Num huespedes:"}},
    {"a label lower than its font", [](QWidget& p) { etiqueta(p, 0, false, 8); },
     {"etiqueta (QLabel): Num huespedes:"}},
    {"a word-wrapped label high enough for its lines", [](QWidget& p) { etiqueta(p, 0, true, 80); }, {}},
    {"a word-wrapped label of one line's height", [](QWidget& p) { etiqueta(p, 0, true, 20); },
     {"etiqueta (QLabel): Cambiar contraseña a otro usuario"}},
    {"a caption within the button's margins", [](QWidget& p) { boton(p, 0); }, {}},
    {"a caption a pixel into a margin", [](QWidget& p) { boton(p, 1); }, {"boton (QPushButton): Num huespedes:"}},
    {"a caption beside a picture that leaves it no room",
     [](QWidget& p) {
         QPushButton* b = boton(p, 0);
         // The icon takes part of the same width beside the caption, so a caption that fit without
         // it is now cut.
         b->setIcon(b->style()->standardIcon(QStyle::SP_DialogOkButton));
     },
     {"boton (QPushButton): Num huespedes:"}},
    {"a long caption that the button wraps on its lines",
     [](QWidget& p) {
         auto* b = new QPushButton(kLargo, &p);
         b->setProperty("wordWrap", true);  // it draws its caption on lines, as the utilities menu's buttons do
         b->setObjectName("funcion");
         b->resize(ancho(*b, "contraseña a otro") + 2 * margenDeBoton(*b) + 2, 60);
     },
     {}},
    {"the same caption on a button that does not wrap",
     [](QWidget& p) {
         auto* b = new QPushButton(kLargo, &p);
         b->setObjectName("funcion");
         // The same caption and size as the wrapping case; without the wordWrap property its
         // single line is wider than the button.
         b->resize(ancho(*b, "contraseña a otro") + 2 * margenDeBoton(*b) + 2, 60);
     },
     {"funcion (QPushButton): Cambiar contraseña a otro usuario"}},
    {"a check box whose caption runs past it",
     [](QWidget& p) {
         auto* casilla = new QCheckBox(kTexto, &p);
         casilla->setObjectName("casilla");
         // The check box's indicator takes room before the caption, so a width equal to the
         // caption alone leaves it short.
         casilla->resize(ancho(*casilla, kTexto), 30);
     },
     {"casilla (QCheckBox): Num huespedes:"}},
    {"a text box whose text runs past it",
     [](QWidget& p) {
         auto* caja = new QLineEdit(kLargo, &p);
         caja->setObjectName("caja");
         // The line edit's frame and text margins take part of the width, so text exactly as wide
         // as the box is cut.
         caja->resize(ancho(*caja, kLargo), 30);
     },
     {"caja (QLineEdit): Cambiar contraseña a otro usuario"}},
    {"a text box with room for its text",
     [](QWidget& p) {
         auto* caja = new QLineEdit(kTexto, &p);
         // Twenty extra pixels cover the frame and margins, so nothing is reported.
         caja->resize(ancho(*caja, kTexto) + 20, 30);
     },
     {}},
    {"a group box narrower than its title",
     [](QWidget& p) {
         auto* marco = new QGroupBox(kLargo, &p);
         marco->setObjectName("marco");
         marco->resize(ancho(*marco, kLargo) / 2, 100);
     },
     {"marco (QGroupBox): Cambiar contraseña a otro usuario"}},
    {"a button half below the screen's edge",
     [](QWidget& p) { boton(p, 0)->move(10, p.height() - 20); },
     {"boton (QPushButton): Num huespedes:"}},
    {"a frame past its parent's right edge, and its button within it",
     [](QWidget& p) {
         auto* marco = new QWidget(&p);
         marco->setObjectName("marco");
         // The frame spans from 100 pixels inside the right edge to 100 past it, so it is reported
         // with an empty text; its button at the frame's top left lies in the visible half and is
         // not reported.
         marco->setGeometry(p.width() - 100, 0, 200, 100);
         boton(*marco, 0);
     },
     {"marco (QWidget): "}},
    {"a hidden button off the screen",
     [](QWidget& p) {
         QPushButton* b = boton(p, 1);
         b->move(p.width() + 10, 0);
         // Off the screen and a pixel short for its caption, yet hidden, it is reported for
         // neither.
         b->hide();
     },
     {}},
    {"a box and a button put out of sight on purpose",
     [](QWidget& p) {
         auto* caja = new QLineEdit(&p);
         caja->setObjectName("txtPassword");
         caja->move(p.width(), 0);
         // The box lies wholly past the right edge and its child button is a pixel short; naming
         // txtPassword in fueraDeVista keeps both out of the report.
         boton(*caja, 1);
     },
     {},
     {"txtPassword"}},
    {"a grid's button cell, which the grid's own check measures",
     [](QWidget& p) {
         auto* grid = new Grid(&p);
         grid->resize(300, 200);
         grid->setMaxCols(1);
         grid->setMaxRows(1);
         // Column widths are in twips, so 300 leaves kLargo far wider than its button; the empty
         // report shows the grid's cells are left to CeldasCortadas.
         grid->setColWidth(1, 300);
         grid->setButton(1, 1, kLargo);
     },
     {}},
};

// gtest finds this overload beside Caso by argument-dependent lookup and prints the case's
// description for a failing case, in place of its bytes.
void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.caso;
}

} // namespace

class ControlesCortadosEn : public ::testing::TestWithParam<Caso> {};

TEST_P(ControlesCortadosEn, AScreenOf800By600)
{
    // A new, unshown screen per case, so no control outlives its case; its children are destroyed
    // with it.
    QWidget pantalla;
    pantalla.setObjectName("pantalla");
    pantalla.resize(800, 600);
    GetParam().poner(pantalla);
    // Joining both lists with newlines turns a wrong, missing or misordered line into a readable
    // string difference.
    EXPECT_EQ(ControlesCortados(&pantalla, GetParam().fueraDeVista).join('\n').toStdString(),
              GetParam().cortados.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Casos, ControlesCortadosEn, ::testing::ValuesIn(kCasos));

TEST(ControlesCortados, AWindowWiderOrLowerThanTheDisplayIsReportedByItsTitle)
{
    const struct {
        QSize tamano;
        bool cortada;
    } casos[] = {{{1600, 900}, false}, {{1601, 900}, true}, {{1600, 901}, true}};
    for (const auto& caso : casos) {
        QWidget ventana(nullptr, Qt::FramelessWindowHint);
        ventana.setObjectName("ventana");
        ventana.setWindowTitle("Caja");
        ventana.resize(caso.tamano);
        ventana.show();
        // ComoEnLaEstacion makes the window be measured at the station's display rather than the
        // test machine's; a cut window is reported with its title as its text.
        ComoEnLaEstacion(&ventana);
        EXPECT_EQ(ControlesCortados(&ventana).join('\n').toStdString(), caso.cortada ? "ventana (QWidget): Caja" : "")
            << caso.tamano.width() << " x " << caso.tamano.height();
    }
}

// The window system lays a full screen over the test display's own screen
// after it is shown; the check measures it at the station's display all the same.
TEST(ControlesCortados, AFullScreenIsMeasuredOverTheWholeDisplay)
{
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    ventana.showFullScreen();
    ComoEnLaEstacion(&ventana);
    // processEvents delivers the geometry changes the window system queued, so the check reads the
    // settled geometry.
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana.geometry(), QRect(0, 0, 1600, 900));
}

// A cell reads whole on one line, or wrapped at its blanks in a row tall
// enough for its lines; an amount has no blanks to wrap at.
TEST(CeldasCortadas, ACellReadsWholeOnOneLineOrWrappedAtBlanksWithinItsRow)
{
    const struct {
        const char* texto;
        // The column is 1500 twips wide: a row of 300 holds one line, a row of 1500 several.
        int alto;  // the row's, twips
        bool cortada;
    } casos[] = {
        {"Pescado", 300, false},
        {"Desea cerrar la mesa 12 de Fernanda", 300, true},
        {"Desea cerrar la mesa 12 de Fernanda", 1500, false},
        {"$12,345,678.90", 1500, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        Grid grid;
        grid.setMaxCols(1);
        grid.setMaxRows(1);
        grid.setColHeadersVisible(false);
        grid.setColWidth(1, 1500);
        grid.setRowHeight(1, caso.alto);
        grid.setText(1, 1, caso.texto);
        // One entry per cut cell, so a single cell gives 0 or 1.
        EXPECT_EQ(CeldasCortadas(&grid).size(), caso.cortada ? 1 : 0);
        EXPECT_EQ(ControlesCortados(&grid).size(), 0) << "a grid's cells are CeldasCortadas' only";
    }
}
