#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class clsWebService;

// The station's client of the loyalty web service: card activation, balance
// query and signed transaction, one text message each through clsWebService.
// A caller sets the inputs, calls one operation and reads the results.
// Failed field checks show their messages in the standard message box;
// otherwise the client shows and logs nothing. Every property is a text.
class clsLealtad {
public:
    clsLealtad();
    ~clsLealtad();
    clsLealtad(const clsLealtad&) = delete;
    clsLealtad& operator=(const clsLealtad&) = delete;

    // Activates the permanent card `cardnumber` against the provisional folio `tempcard`.
    bool Activar();
    // Reads the card's owner and balances.
    bool Saldo();
    // Sends a transaction signed with the digest of the loyalty settings;
    // throws FaltaConfiguracionLealtad, before anything is sent, when their
    // key or prefix is missing.
    bool Transaccion();

    QString cardownername;
    QString seller;
    QString bill;
    QString ticket;
    QString transactiontype;
    QString amount;
    QString Description;
    QString authorization;
    QString branchid;
    QString pesos;
    QString points;
    QString tempcard;
    // The text of a card swipe ("%" track 1 "_Ñ" track 2 "_"); sets `cardnumber`
    // to what follows the first "_" and the character after it.
    void setCardTrack(const QString& texto);
    QString cardnumber;
    QString responsemessage;

    // The swiped card is genuine: its first track is the MD5 of the loyalty
    // prefix and `cardnumber`. False for a text without "_", before any card
    // text, or without a prefix.
    bool ValidaTarjetaMD5() const;

    // The station's clock, read once per transaction for its date.
    std::function<QDate()> reloj = [] { return QDate::currentDate(); };

private:
    bool ValidarDatosActivacion() const;
    bool ValidarDatosTransaccion() const;
    void nuevoServicio();
    // The values of a reply, `responsemessage` set from it; nothing when it
    // does not read (its message set only when it is not in the format).
    std::optional<QStringList> leer(const QString& respuesta, int filas);
    // Reads the reply to a balance query or a transaction into the results.
    bool leerSaldo(const QString& respuesta);

    QString cardTrack_;
    QString fecha_;
    QString hash_;
    std::unique_ptr<clsWebService> servicio_;
};
