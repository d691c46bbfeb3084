/*
 * Finds where a shown screen fails to read whole: controls whose text does not fit their own area
 * or that stick out of their parent, a window that leaves the station's display, and grid cells
 * cut short or columns scrolled out of view. Per-control helpers measure text with each widget's
 * own font metrics and style rectangles; ControlesCortados and CeldasCortadasEn walk the screen's
 * widgets and build one readable line per fault. TextosCortados shows a screen in a given state,
 * places it as the station would, gathers both lists, deletes the screen and returns the lines
 * joined, empty when everything reads whole.
 */
#include "ControlesCortados.h"

#include "platform/Grid.h"
#include "platform/Twips.h"
#include "TextosDeGrid.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <utility>

namespace {

// The station's display in pixels, converted from its size in twips; windows are placed on it and
// checked against it.
const QRect kDisplay(0, 0, twips::toPixels(twips::kScreenWidth), twips::toPixels(twips::kScreenHeight));
constexpr int kIconSpacing = 4;     // pixels between a button's picture and its caption, as Qt draws them
constexpr int kLineEditMargin = 2;  // pixels a text box keeps on each side of its text, as Qt draws it

bool fits(const QSize& text, const QRect& area)
{
    // Both directions must fit; text exactly the area's size counts as fitting.
    return text.width() <= area.width() && text.height() <= area.height();
}

// Where a label draws its text: its contents less its margin and indent.
QRect textArea(const QLabel* label)
{
    // The margin is taken off all four sides of the contents rectangle before any indent.
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent means automatic: with a frame it becomes half the width of 'x' less the
    // margin, e.g. an 'x' 8 px wide and margin 1 give 3; without a frame it stays negative and is
    // ignored.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        // visualAlignment turns leading and trailing into left and right for the layout direction,
        // so the indent comes off the side the text is aligned to.
        const Qt::Alignment side = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        area.adjust(side & Qt::AlignLeft ? indent : 0, side & Qt::AlignTop ? indent : 0,
                    side & Qt::AlignRight ? -indent : 0, side & Qt::AlignBottom ? -indent : 0);
    }
    return area;
}

bool labelFits(const QLabel* label)
{
    // Rich text and empty text are always taken as fitting, since plain-text metrics would measure
    // any markup as if it were characters.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich || label->text().isEmpty())
        return true;
    const QRect area = textArea(label);
    // With word wrap the bounding box wraps at the area's width, so wrapped text fails only by
    // needing more height than there is.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return fits(label->fontMetrics().boundingRect(area, flags, label->text()).size(), area);
}

// The caption (and picture) within the button's margins across, within its
// frame down; a button that wraps its caption (property wordWrap) as a label does.
bool pushButtonFits(const QPushButton* button)
{
    if (button->text().isEmpty())
        return true;
    const QStyle* style = button->style();
    const int across = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int down = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // E.g. a 100×30 button with margin 6 and frame 2 leaves 88×26; an icon 16 px wide then leaves
    // 88 − 16 − 4 = 68 across for the caption.
    QRect area = button->rect().adjusted(across, down, -across, -down);
    QSize picture;
    if (!button->icon().isNull()) {
        picture = button->iconSize();
        area.setWidth(area.width() - picture.width() - kIconSpacing);
    }
    const bool wraps = button->property("wordWrap").toBool();
    // Unwrapped captions are measured as mnemonic text, so an '&' shown as an underline is not
    // counted as a character.
    const int flags = Qt::AlignCenter | (wraps ? Qt::TextWordWrap : Qt::TextShowMnemonic);
    const QSize caption = button->fontMetrics().boundingRect(area, flags, button->text()).size();
    // The picture must also fit the area's height, not just the caption.
    return fits(caption, area) && picture.height() <= area.height();
}

// A check box or option button: its mark and its caption, as the button itself measures them.
bool markedButtonFits(const QAbstractButton* button)
{
    // The size hint already includes the check mark or option circle beside the caption, so it is
    // compared with the whole button.
    return button->text().isEmpty() || fits(button->sizeHint(), button->rect());
}

bool lineEditFits(const QLineEdit* box)
{
    // The displayed text is measured, so a password box is measured by its mask characters.
    const QString text = box->displayText();
    if (text.isEmpty())
        return true;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    // Starts from the style's contents rectangle, takes off the box's own text margins, then 2 px
    // on each side; the text is measured on one line.
    const QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .marginsRemoved(box->textMargins())
                           .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    return fits(QSize(box->fontMetrics().horizontalAdvance(text), box->fontMetrics().height()), area);
}

bool groupBoxTitleFits(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return true;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    // The style computes the title rectangle, placed after a check box when there is one; the
    // title fits only if that rectangle lies inside the box.
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return box->rect().contains(title);
}

// The text a control shows, and whether it reads whole in it.
std::pair<QString, bool> shownText(const QWidget* control)
{
    // QPushButton is tested before QAbstractButton because a push button is also an abstract
    // button and is measured differently.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return {label->text(), labelFits(label)};
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return {button->text(), pushButtonFits(button)};
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return {button->text(), markedButtonFits(button)};
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return {box->displayText(), lineEditFits(box)};
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return {box->title(), groupBoxTitleFits(box)};
    // Any other widget shows no text that is measured here and counts as fitting.
    return {QString(), true};
}

// Inside a grid or a scrolled list, where the view places what it holds.
bool insideAView(const QWidget* control, const QWidget* pantalla)
{
    // The search stops at the screen; a control under a grid or scroll area is skipped, since the
    // view places and may scroll it.
    for (const QWidget* above = control->parentWidget(); above && above != pantalla; above = above->parentWidget())
        if (qobject_cast<const Grid*>(above) || qobject_cast<const QAbstractScrollArea*>(above))
            return true;
    return false;
}

bool outOfSightOnPurpose(const QWidget* control, const QWidget* pantalla, const QStringList& fueraDeVista)
{
    // The control itself or any ancestor up to the screen can be named in fueraDeVista to exclude
    // it and everything inside it.
    for (const QWidget* w = control; w && w != pantalla; w = w->parentWidget())
        if (fueraDeVista.contains(w->objectName()))
            return true;
    return false;
}

} // namespace

QStringList ControlesCortados(const QWidget* pantalla, const QStringList& fueraDeVista)
{
    QStringList cortados;
    const auto report = [&cortados](const QWidget* control, const QString& text) {
        cortados << QString("%1 (%2): %3").arg(control->objectName(), control->metaObject()->className(), text);
    };
    // A top-level screen whose frame leaves the display is reported under its window title.
    if (pantalla->isWindow() && !kDisplay.contains(pantalla->frameGeometry()))
        report(pantalla, pantalla->windowTitle());
    for (const QWidget* control : pantalla->findChildren<QWidget*>()) {
        // Controls in other windows, hidden within the screen, inside a view, or excluded by name
        // are skipped.
        if (control->window() != pantalla->window() || !control->isVisibleTo(pantalla) || insideAView(control, pantalla)
            || outOfSightOnPurpose(control, pantalla, fueraDeVista))
            continue;
        const auto [text, readsWhole] = shownText(control);
        // A control is reported if its text does not read whole, or if its rectangle leaves its
        // parent's, even when the text itself fits.
        if (!readsWhole || !control->parentWidget()->rect().contains(control->geometry()))
            report(control, text);
    }
    return cortados;
}

QStringList CeldasCortadasEn(const QWidget* pantalla)
{
    QStringList cortadas;
    // Every grid found is counted, skipped ones included, so an unnamed grid keeps the same "grid
    // N" name regardless of which grids are visible.
    int numero = 0;
    for (const Grid* grid : pantalla->findChildren<Grid*>()) {
        ++numero;
        if (grid->window() != pantalla->window() || !grid->isVisibleTo(pantalla))
            continue;
        const QString nombre = grid->objectName().isEmpty() ? QString("grid %1").arg(numero) : grid->objectName();
        for (const QString& celda : CeldasCortadas(grid))
            cortadas << QString("%1 (Grid) celda %2").arg(nombre, celda);
        for (const QString& columna : ColumnasFueraDeVista(grid))
            cortadas << QString("%1 (Grid) fuera de vista %2").arg(nombre, columna);
    }
    return cortadas;
}

void ComoEnLaEstacion(QWidget* ventana)
{
    // The window system's pending changes first (a full screen laid over the
    // test display's own screen), so that they do not undo this placement.
    QCoreApplication::processEvents();
    // Full screen is recognised either by window state or by geometry equal to its screen's; such
    // a window is given the whole display.
    const bool pantallaCompleta = (ventana->windowState() & Qt::WindowFullScreen)
                                  || (ventana->screen() && ventana->geometry() == ventana->screen()->geometry());
    if (pantallaCompleta)
        ventana->setGeometry(kDisplay);
    else
        ventana->move(kDisplay.center() - QRect(QPoint(), ventana->frameGeometry().size()).center());
}

std::string TextosCortados(const PantallaEnEstado& enEstado)
{
    // The screen is shown only if mostrar left it hidden, so that visibility checks against it
    // hold.
    QWidget* pantalla = enEstado.mostrar();
    if (!pantalla->isVisible())
        pantalla->show();
    ComoEnLaEstacion(pantalla);
    QStringList cortados = ControlesCortados(pantalla, enEstado.fueraDeVista);
    cortados << CeldasCortadasEn(pantalla);
    // The screen is deleted here, so the caller must not use it after this returns; only the
    // joined lines survive, empty when nothing is cut.
    delete pantalla;
    return cortados.join(u'\n').toStdString();
}
