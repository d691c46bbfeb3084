#pragma once

// Fills the order screen's slot (core/Pantallas.h).
void RegistrarPantallasComanda();
