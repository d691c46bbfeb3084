#pragma once

// Puts the station's process-wide state back as a new process has it: the
// shared state `kalvo`, the database connection (closed), the screen slots
// and the card-reader and socket factories (empty), the recorded restart and
// shutdown requests and programs started (none), the running processes the
// test adapter lists (none), the log prefix and switch, and every shared form
// instance (deleted). Fixtures call it as they set up and tear down.
void ReiniciarEstadoGlobal();
