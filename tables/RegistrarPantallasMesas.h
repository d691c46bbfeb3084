#pragma once

// Fills the open-tables screen's slot (core/Pantallas.h).
void RegistrarPantallasMesas();
