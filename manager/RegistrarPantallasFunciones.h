#pragma once

// Fills the utilities menu's slot (core/Pantallas.h).
void RegistrarPantallasFunciones();
