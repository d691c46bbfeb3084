/*
 * A frameless red message box whose text shows in a one-cell borderless Grid and whose answer
 * buttons are made once and hidden. On activation chooseButtons shows the buttons that MnBotones
 * asks for, and layOut sizes the text cell, moves the button row below it and fits the form's
 * height. A click stores the button's index + 1 in kalvo.MnRespuestaMsg and unloads the form.
 * resizeEvent keeps the drawn border on the form's edge.
 */
#include "core/frmMsg.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

#include <algorithm>

namespace {

const QColor kRed(255, 0, 0);
const QColor kLightRed(255, 192, 192);

constexpr int kWidth = 6432;
constexpr int kTextLeft = 240;
constexpr int kTextTop = 480;
constexpr int kTextWidth = 5775;
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 735;
constexpr int kButtonGap = 20;
constexpr int kTextToButtons = 300;
constexpr int kMinRowHeight = 210;
// Indexes of cmdBotones; a button leaves its index + 1 (RespuestaMsg) as the answer.
constexpr int kAceptar = RespuestaMsg::Aceptar - 1;
constexpr int kSi = RespuestaMsg::Si - 1;
constexpr int kNo = RespuestaMsg::No - 1;

// Captions by index, matching cmdBotones; their order must keep RespuestaMsg - 1 pointing at the
// right caption.
const char* const kCaptions[] = {"Aceptar", "Cancelar", "Abortar", "Reintentar", "Ignorar", "Si", "No"};

} // namespace

frmMsg::frmMsg(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::FramelessWindowHint), sslabel(new Grid(this)), shaBorde(new QFrame(this))
{
    setObjectName("frmMsg");
    SetBackColor(this, kRed);
    const QFont font = StationFont("Arial", 14.4);

    shaBorde->setObjectName("shaBorde");
    shaBorde->setFrameStyle(QFrame::Box | QFrame::Plain);
    shaBorde->setLineWidth(3);
    // The border and the text grid ignore the mouse so that clicks reach what lies beneath them.
    shaBorde->setAttribute(Qt::WA_TransparentForMouseEvents);

    sslabel->setObjectName("sslabel");
    sslabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    sslabel->setFocusPolicy(Qt::NoFocus);
    sslabel->setFont(font);
    sslabel->setColHeadersVisible(false);
    sslabel->setRowHeadersVisible(false);
    sslabel->setGridLinesVisible(false);
    sslabel->setScrollBarsVisible(false);
    sslabel->setBorderVisible(false);
    sslabel->setSelectionKind(Grid::Selection::None);
    sslabel->setMaxCols(1);
    sslabel->setMaxRows(1);
    sslabel->setBackColor(kRed);
    sslabel->setGrayAreaBackColor(kRed);
    sslabel->setGeometry(twips::rect(kTextLeft, kTextTop, kTextWidth, kButtonHeight));

    for (int i = 0; i < static_cast<int>(cmdBotones.size()); ++i) {
        auto* button = new QPushButton(kCaptions[i], this);
        SetControlIndex(button, "cmdBotones", i);
        button->setFont(font);
        button->setAutoDefault(false);
        MakeFlatButton(button, kLightRed);
        button->resize(twips::toPixels(kButtonWidth), twips::toPixels(kButtonHeight));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] {
            // The answer is the index + 1, so "Si" at index 5 answers 6.
            kalvo.MnRespuestaMsg = static_cast<quint8>(i + 1);
            Unload(this);
        });
        cmdBotones[i] = button;
    }
    // The starting height fits one button-high text line: 480 + 735 + 300 + 735 + 480 = 2730
    // twips.
    resize(twips::toPixels(kWidth), twips::toPixels(kTextTop + kButtonHeight + kTextToButtons + kButtonHeight + kTextTop));
}

void frmMsg::onActivate()
{
    chooseButtons();
    layOut();
    // Focus goes to the leftmost shown button, so a key press answers it.
    auto first = std::find_if(cmdBotones.begin(), cmdBotones.end(), [](QPushButton* b) { return !b->isHidden(); });
    if (first != cmdBotones.end())
        (*first)->setFocus();
}

void frmMsg::chooseButtons()
{
    if ((MnBotones & EstiloMsg::SiNoCancelar) == EstiloMsg::SiNoCancelar || (MnBotones & EstiloMsg::SiNo) != 0) {
        cmdBotones[kSi]->show();
        cmdBotones[kNo]->show();
    }
    // Aceptar is the fallback, shown when no other button has been shown.
    if (std::none_of(cmdBotones.begin(), cmdBotones.end(), [](QPushButton* b) { return !b->isHidden(); }))
        cmdBotones[kAceptar]->show();
}

void frmMsg::layOut()
{
    sslabel->setColWidth(1, kTextWidth);
    sslabel->setText(1, 1, MsTexto);
    sslabel->setActiveCell(1, 1);
    const int textHeight = sslabel->textHeight(1, 1);
    // The row is only made taller; text under 210 twips keeps the grid's own row height.
    if (textHeight >= kMinRowHeight)
        sslabel->setRowHeight(sslabel->activeRow(), textHeight);
    sslabel->setGeometry(twips::rect(kTextLeft, kTextTop, kTextWidth, textHeight));

    // Example: text 600 twips high puts the buttons at 480 + 600 + 300 = 1380 and the form at 1380
    // + 735 + 480 = 2595 twips.
    const int buttonsTop = kTextTop + textHeight + kTextToButtons;
    for (QPushButton* button : cmdBotones)
        button->move(button->x(), twips::toPixels(buttonsTop));
    resize(width(), twips::toPixels(buttonsTop + kButtonHeight + kTextTop));
    // PlaceButtonRow is given the form's middle (3216 twips), the row's top and the gap between
    // buttons.
    PlaceButtonRow({cmdBotones.begin(), cmdBotones.end()}, kWidth / 2, buttonsTop, kButtonGap);
}

void frmMsg::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // The border frame is resized with the form so it always outlines the whole window.
    shaBorde->setGeometry(rect());
}
