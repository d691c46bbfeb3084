#pragma once

// The way from the access screen to card administration (Ctrl+A, a click on
// the logo): the supervisor login opens only when some employee holds no
// card; otherwise nothing happens and nothing is shown.
void AbrirAltaTarjetas();

// Some row in Vw_Empleados_Sin_Tarjeta; false too when the view cannot be read (reported).
bool HayEmpleadosSinTarjeta();
