/*
 * Loads a customer's Clientes row by key, and also by card number when one is set, into text
 * members. The members are cleared before every load, so a failed load never leaves an earlier
 * customer's data behind.
 */
#include "loyalty/clsCliente.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Variante.h"

double ClaveDeTexto(const QString& texto)
{
    bool entero = false;
    // Example: " 123 " gives 123, while "12a" or "" gives 0.
    const qint64 valor = texto.trimmed().toLongLong(&entero);
    return entero ? static_cast<double>(valor) : 0;
}

void clsCliente::vaciar()
{
    for (QString* campo : {&tel_, &nombre_, &apellidos_, &dir1_, &dir2_, &dir3_, &cp_, &rfc_, &razon_, &cumple_})
        campo->clear();
    activo_ = false;
}

bool clsCliente::getLocalData()
{
    vaciar();
    if (clave_ == 0)
        return false;
    QString sql = QStringLiteral("SELECT Tel, NombreCliente, ApPaterno, ApMaterno, DirCalle, DirCol, DirDelMun, DirCP, "
                                 "RFC, Razon, FechaNacimiento, Activo, Numtarjeta FROM Clientes WHERE CveCliente=")
                  + NumeroSQL(clave_);
    // The card number is compared as quoted text, so it is written as digits first and then
    // quoted.
    if (tarjeta_ != 0)
        sql += QStringLiteral(" AND Numtarjeta=") + TextoSQL(NumeroSQL(tarjeta_));
    const auto fila = AbrirRecordset(sql);
    if (!fila || fila->eof())
        return false;
    auto texto = [&fila](const char* campo) { return TextoDeValor(fila->field(QString::fromLatin1(campo))); };
    tel_ = texto("Tel");
    nombre_ = texto("NombreCliente");
    // The two surnames are joined with nothing between them.
    apellidos_ = texto("ApPaterno") + texto("ApMaterno");
    dir1_ = texto("DirCalle");
    dir2_ = texto("DirCol");
    dir3_ = texto("DirDelMun");
    cp_ = texto("DirCP");
    rfc_ = texto("RFC");
    razon_ = texto("Razon");
    cumple_ = texto("FechaNacimiento");
    activo_ = fila->field(QStringLiteral("Activo")).toInt() == 1;
    // Replaced by the row's own card number, so a load by key alone still yields the card.
    tarjeta_ = ClaveDeTexto(texto("Numtarjeta"));
    return true;
}
