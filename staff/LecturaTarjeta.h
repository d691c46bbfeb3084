#pragma once

// How the card dialogs take a swipe from the reader control: as the line a
// keyboard-wedge reader would type into the dialog's hidden text box.

class CardReader;
class QLineEdit;
class QPushButton;

// The reader's data event: with data events off, the swipe's card text
// ("%" + first track + "_Ñ" + second track + "_") goes into `caja` and
// `boton` is pressed, as the Enter of a wedge reader would; then data events
// come back on. A failure empties `caja`, is logged ("ErrorMSR") and leaves
// data events off, so the reader stays silent until the screen arms it again.
void TomarDeslizamiento(CardReader& lector, QLineEdit& caja, QPushButton& boton);
