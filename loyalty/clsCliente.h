#pragma once

// A customer as its Clientes row holds it: set the key (and the card number,
// when the row must carry it too), load, read the members. Key 0, or a row
// that is not there, gives empty texts and an inactive customer.

#include <QString>

// A key or card number written as a whole number of up to 18 digits, as a
// Double holds it; 0 for any other text.
double ClaveDeTexto(const QString& texto);

class clsCliente {
public:
    void setCveCliente(double clave) { clave_ = clave; }
    void setNumTarjeta(double tarjeta) { tarjeta_ = tarjeta; }
    // Reads the row; false when there is none (or the read failed).
    bool getLocalData();

    // The key and card number of the row loaded: what an update of it names.
    double getCveCliente() const { return clave_; }
    double getNumTarjeta() const { return tarjeta_; }

    QString getTel() const { return tel_; }
    QString nombre() const { return nombre_; }
    // Both surnames as one typed text: the first keeps the space that followed it.
    QString apellidos() const { return apellidos_; }
    QString getDir1() const { return dir1_; }
    QString getDir2() const { return dir2_; }
    QString getDir3() const { return dir3_; }
    QString CP() const { return cp_; }
    QString getRFC() const { return rfc_; }
    QString getRazon() const { return razon_; }
    QString getCumple() const { return cumple_; }
    // Not stored: always empty.
    QString Email() const { return {}; }
    bool getActivo() const { return activo_; }

private:
    void vaciar();

    double clave_ = 0;
    double tarjeta_ = 0;
    QString tel_, nombre_, apellidos_, dir1_, dir2_, dir3_, cp_, rfc_, razon_, cumple_;
    bool activo_ = false;
};
