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
