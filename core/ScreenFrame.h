#pragma once

// The station's frame and looks: the teal background that screens and
// dialogs take when they load, the inactivity clock they join there, button
// rows centred on a screen, flat coloured buttons, fonts in points and texts
// that read whole.

#include <QColor>
#include <QFont>
#include <QList>

class QLabel;
class QPushButton;
class QWidget;
class RelojInactividad;

inline const QColor kTeal(0, 128, 128);

void SetBackColor(QWidget* widget, const QColor& color);
void SetForeColor(QWidget* widget, const QColor& color);

// The load steps of the frame: teal background, then the clock joined to
// the form (Forma, Enabled true, Intervalo = MnIntervaloInactividad).
void PaintTeal(QWidget* form);
void JoinClock(RelojInactividad& clock, QWidget* form);

// Places the shown buttons of `buttons` side by side in list order at `top`,
// `gap` apart, the row centred on `centre` (all in twips); the hidden ones
// keep their places.
void PlaceButtonRow(const QList<QPushButton*>& buttons, int centre, int top, int gap);

// Puts `bar` centred across `form`, its lower edge `margin` twips above the form's.
void PlaceAtFoot(QWidget* bar, const QWidget* form, int margin);

// A button drawn flat in one colour, darker while pressed.
void MakeFlatButton(QPushButton* button, const QColor& color);
// The colour MakeFlatButton gave the button; invalid when it gave none.
QColor FlatButtonColor(const QPushButton* button);

QFont StationFont(const QString& family, double points, bool bold = false);

// Makes a caption read whole, as a grid fits its cells (Grid::fitFontToWidth):
// from the control's design font (DesignFont) the size goes down half a point
// at a time, to half that size at most, until the caption fits within the
// button's margins, or the text within the label (a word-wrapped label by its
// height too). Called again after each new text or size.
void FitFontToText(QPushButton* button);
void FitFontToText(QLabel* label);
// The font a control had before its text was fitted; its font when it never
// was, or when the program has set another since.
QFont DesignFont(const QWidget* control);
