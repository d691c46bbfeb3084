#pragma once

#include <QHash>
#include <QString>

// The loyalty service's side of the messages, as the test service keeps it:
// cards with owner and balances, and the rules that answer an activation, a
// balance query and a redemption ("D"). Requests are read in exactly the
// station's formats; anything else is answered as an invalid format.
class TarjetasLealtadDePrueba {
public:
    struct Tarjeta {
        QString numero;
        QString dueno;
        qint64 diezmilesimos = 0;  // pesos, in ten-thousandths
        qint64 puntos = 0;
        QString temporal;  // folio of the provisional card; empty until activated
    };

    // `llave` and `prefijo` sign the transactions, as the station's settings do.
    TarjetasLealtadDePrueba(QString llave, QString prefijo);

    // Cards from a text file, one a line: number|owner|pesos|points, with '#'
    // starting a comment. False, with the reason, when a line does not read.
    bool cargar(const QString& archivo, QString& problema);
    void agregar(const Tarjeta& tarjeta);
    const Tarjeta* tarjeta(const QString& numero) const;

    // The reply to a request of operation "Activate", "Process" or "Register".
    QString atender(const QString& operacion, const QString& mensaje);

    // Pesos in ten-thousandths from a decimal text ("500", "18.5175"); -1 when it reads none.
    static qint64 leerPesos(const QString& texto);
    // The shortest decimal text of an amount in ten-thousandths.
    static QString escribirPesos(qint64 diezmilesimos);

private:
    QString activar(const QString& mensaje);
    QString procesar(const QString& mensaje);
    QString saldo(const Tarjeta& tarjeta, const QString& aviso) const;

    QString llave_;
    QString prefijo_;
    QHash<QString, Tarjeta> tarjetas_;
    int folios_ = 0;
};
