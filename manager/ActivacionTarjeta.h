#pragma once

// Activating a customer's permanent loyalty card against the folio of the
// provisional card handed to him: the folio typed twice on the keyboard, the
// card read off-line on the customer-card dialog, the activation asked of
// the loyalty service. Every outcome is shown.
void ActivarTarjetaCliente();
