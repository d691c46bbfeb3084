#pragma once

// One account of one order. An order is the pair (folio, control): a folio
// can recur under another terminal's control on a server whose folios are
// counted per terminal. What works on the order alone reads only those two.

#include <QString>
#include <QtGlobal>

struct ClaveCuenta {
    qint32 folio = 0;
    qint16 control = 0;
    qint16 cuenta = 0;

    bool operator==(const ClaveCuenta&) const = default;
};

// "ID_Comanda=… AND Control=…": the order out of Comanda or its accounts.
QString CondicionDeComanda(const ClaveCuenta& clave);
// "ID_Comanda=… AND Control=… AND Num_Cuenta=…": the account.
QString CondicionCuenta(const ClaveCuenta& clave);
