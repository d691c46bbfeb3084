#pragma once

// Fills the bill's slot (core/Pantallas.h).
void RegistrarPantallasTickets();
