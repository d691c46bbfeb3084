#pragma once

#include <QIcon>

// The pictures of the dialogs' buttons, drawn rather than loaded.
QIcon PictureAceptar();   // a green tick
QIcon PictureCancelar();  // a red cross
QIcon PictureArrow(bool up);
