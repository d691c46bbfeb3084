#pragma once

// Marks a request to an outside service in flight for its lifetime. The
// request waits in a local event loop, where timers still fire: a timer that
// starts work of its own (the access screen's watch, which may close the day)
// skips its ticks while one lives.
class PeticionEnCurso {
public:
    PeticionEnCurso();
    ~PeticionEnCurso();
    PeticionEnCurso(const PeticionEnCurso&) = delete;
    PeticionEnCurso& operator=(const PeticionEnCurso&) = delete;

    static bool activa();
};
