#pragma once

// How the transfer dialogs close. While MbYaCierrame is false, an unload that
// the program itself asks for is refused once: the dialog sets both flags and
// stays. Its caller, once the dialog has returned, sets MbYaCierrame so that
// its own unload passes, and signs the user out when bSalirSistema is set.
class CierreDeTransferencia {
public:
    void MbYaCierrame(bool cierrame) { yaCierrame_ = cierrame; }
    bool bSalirSistema() const { return salirSistema_; }

protected:
    // The answer to an unload from code: false refuses it and marks the sign-out.
    bool descargaPermitida()
    {
        if (yaCierrame_)
            return true;
        yaCierrame_ = true;
        salirSistema_ = true;
        return false;
    }

private:
    bool yaCierrame_ = false;
    bool salirSistema_ = false;
};
