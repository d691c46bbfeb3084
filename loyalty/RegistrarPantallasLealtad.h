#pragma once

// Fills the slots of the customer and courtesy screens (core/Pantallas.h).
void RegistrarPantallasLealtad();
