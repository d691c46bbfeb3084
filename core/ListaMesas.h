#pragma once

// "Lista mesas", the way back to the open-tables screen from every full
// screen: shows it and, while it is loaded, refreshes its buttons and its
// list for the signed-in employee. The screen being left then hides or
// unloads itself.
void ListaMesas();
