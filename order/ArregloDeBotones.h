#pragma once

// Control arrays of buttons: a new element takes the look of element 0
// (size, font, colours), as a loaded element of an array does, and carries
// the array's name with its index.

class QPushButton;

QPushButton* NuevoElemento(const QPushButton* primero, int indice);
