#pragma once

#include <QIcon>

class QPushButton;
class QWidget;

// The pictures of the dialogs' buttons, drawn rather than loaded.
QIcon PictureAceptar();   // a green tick
QIcon PictureCancelar();  // a red cross
QIcon PictureArrow(bool up);
QIcon PictureArrowAcross(bool forward);  // pointing right, or left
QIcon PictureTecla();      // a key of a keyboard
QIcon PictureApagar();     // the power sign
QIcon PictureReiniciar();  // a circular arrow
QIcon PictureCerrar();     // a closed window
QIcon PictureRemplazar();  // two arrows exchanging places
QIcon PictureSalir();      // an arrow leaving through a door

// A button that shows a picture instead of a caption; `tip` names it.
QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& picture, const QString& tip);
