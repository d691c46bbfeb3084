#pragma once

// Puts the station's process-wide state back as a new process has it: the
// shared state `kalvo`, the database connection (closed), the screen slots
// and the card-reader and socket factories (empty), the restart and
// shutdown requests recorded, the log prefix and
// switch, and every shared form instance (deleted). Fixtures call it as they set up and tear down.
void ReiniciarEstadoGlobal();
