#pragma once

// What the customer-card dialog does with one card text, swiped or typed.

#include "loyalty/ClienteDeTarjeta.h"

#include <QString>

struct LecturaTarjetaCliente {
    enum class Resultado {
        Invalida,   // not a genuine loyalty card: nothing asked, nothing written
        Rechazada,  // the service refused it or gave no readable balance
        Aceptada,
    } resultado = Resultado::Invalida;
    ClienteDeTarjeta cliente;  // Aceptada: key, and on-line also name, balances and type
    QString aviso;             // Rechazada: "Error: " and the service's message
};

// The card number of a genuine loyalty card text ("%" + digest + "_Ñ" +
// number + "_"): its digest checks with the loyalty prefix and its second
// track is 15 digits; empty otherwise.
QString NumeroDeTarjetaCliente(const QString& textoTarjeta);

// Checks the card text; off-line the card number alone is the customer;
// on-line the loyalty service's balance query gives its owner and balances,
// and the card type is kTipoClienteTarjeta. Writes nothing.
LecturaTarjetaCliente LeerTarjetaCliente(const QString& textoTarjeta, bool enLinea);
