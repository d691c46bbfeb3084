#pragma once

// Holds the order screen's busy flag set for the life of one handler,
// whatever way it leaves, so that losing the focus to the handler's dialog
// neither saves nor empties the grid.
class Ocupado {
public:
    explicit Ocupado(bool& bandera) : bandera_(bandera) { bandera_ = true; }
    ~Ocupado() { bandera_ = false; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    bool& bandera_;
};

// Holds the busy flag set for the life of a run that handlers and screen
// events both start, and leaves it as the caller had it.
class OcupadoMientras {
public:
    explicit OcupadoMientras(bool& bandera) : bandera_(bandera), antes_(bandera) { bandera_ = true; }
    ~OcupadoMientras() { bandera_ = antes_; }
    OcupadoMientras(const OcupadoMientras&) = delete;
    OcupadoMientras& operator=(const OcupadoMientras&) = delete;

private:
    bool& bandera_;
    bool antes_;
};
