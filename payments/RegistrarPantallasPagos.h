#pragma once

// Fills the cashier's slot (core/Pantallas.h).
void RegistrarPantallasPagos();
