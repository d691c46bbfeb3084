/*
 * Carries one request and reply with another terminal over a SocketTcp. The socket's signals set
 * flags (enviado_, llegoRespuesta_) and store the reply's text, and every step polls those flags
 * through Esperar until its time runs out. Comando, Consulta and ping all run ConectarTcp, then
 * enviar and respuesta where needed, then Desconectar. enviar clears both flags, so a reply can
 * only be read after a send.
 */
#include "core/ctlComCliente.h"

#include "core/Bitacora.h"
#include "core/Espera.h"
#include "platform/Ansi.h"
#include "platform/Settings.h"

namespace {

// Waits in seconds, as handed to Esperar.
constexpr qint16 kEsperaConexion = 5;
constexpr qint16 kEsperaReintento = 3;
constexpr qint16 kEsperaEnvio = 10;
constexpr qint16 kEsperaRespuesta = 8;

// The first character after leading blanks.
QChar primeroSinBlancos(const QString& texto)
{
    for (const QChar c : texto) {
        if (c != ' ')
            return c;
    }
    return {};
}

} // namespace

ctlComCliente::ctlComCliente(QWidget* parent) : QWidget(parent), tcpclient(SocketTcp::create())
{
    setObjectName("ctlComCliente");
    hide();
    connect(tcpclient.get(), &SocketTcp::DataArrival, this, [this] {
        // Each arrival replaces the stored reply, so a reply that comes in several pieces leaves
        // only its last piece.
        respuesta_ = Ansi::toUnicode(tcpclient->GetData());
        llegoRespuesta_ = true;
    });
    connect(tcpclient.get(), &SocketTcp::SendComplete, this, [this] { enviado_ = true; });
    connect(tcpclient.get(), &SocketTcp::Error, this,
            [](qint32 number, const QString& description) { EscribirBitacora("Error " + QString::number(number) + description); });

    ActivarBitacora(true);
    Settings::write("Mandar_Bitacora", "1");
}

ctlComCliente::~ctlComCliente() = default;

bool ctlComCliente::ConectarTcp(const QString& IP_Terminal, quint16 puerto, qint16 TimeEspera, qint16 nIntentos)
{
    // Three retries after the first attempt when it failed by timing out, and two when the socket
    // threw.
    qint16 intentosPermitidos = 3;
    try {
        // An attempt that finds the socket open only closes it, leaving the real connect to the
        // retry.
        if (tcpclient->State() == SocketTcp::kClosed)
            tcpclient->Connect(IP_Terminal, puerto);
        else
            tcpclient->Close();
        Esperar(TimeEspera, [this] { return tcpclient->State() == SocketTcp::kConnected; });
        if (tcpclient->State() == SocketTcp::kConnected)
            return true;
    } catch (const SocketError&) {
        intentosPermitidos = 2;
    }
    // Recursion counts attempts: starting at nIntentos 0, a timeout at every level ends only after
    // the call with nIntentos 3 fails, so four attempts, the last three of 3 seconds each.
    return nIntentos < intentosPermitidos && ConectarTcp(IP_Terminal, puerto, kEsperaReintento, nIntentos + 1);
}

bool ctlComCliente::enviar(const QString& Datos, qint16 tmaximo)
{
    // Both flags are cleared first so that a send completion or reply from an earlier exchange is
    // not taken for this one.
    enviado_ = false;
    llegoRespuesta_ = false;
    if (tcpclient->State() != SocketTcp::kConnected)
        return false;
    tcpclient->SendData(Ansi::fromUnicode(Datos));
    return Esperar(tmaximo, [this] { return enviado_; });
}

QString ctlComCliente::respuesta(qint16 TimeEspera)
{
    return Esperar(TimeEspera, [this] { return llegoRespuesta_; }) ? respuesta_ : QStringLiteral("0");
}

QString ctlComCliente::RecuperaField(const QString& strResult, qint16 Col, qint16 Row)
{
    // Positions from 1, as the reply format counts them.
    const qsizetype largo = strResult.size();
    const auto en = [&strResult](qsizetype p) { return strResult[p - 1]; };
    qsizetype p = 1;
    for (qint32 fila = 0; p <= largo; ++fila, ++p) {
        // The inner loop stops at CR, and the outer loop's ++p steps past it into the next row.
        for (qint32 columna = 0; p < largo && en(p) != '\r'; ++columna) {
            qsizetype fin = p;
            while (fin <= largo && en(fin) != '|' && en(fin) != '\r')
                ++fin;
            if (fila == Row && columna == Col)
                return strResult.mid(p - 1, fin - p);
            // Example: in "1abc|x|\r", field 0 runs from p 1 to the '|' at 5, so field 1 starts at
            // 6 and is "x".
            p = fin + 1;  // past the character that ended the field
        }
    }
    return QStringLiteral("0");
}

void ctlComCliente::RefreshBuffer()
{
    // llegoRespuesta_ is left as it is; only the stored text is cleared.
    Esperar(1, [this] { return llegoRespuesta_; });
    respuesta_.clear();
}

QString ctlComCliente::Comando(const QString& IP_Terminal, const QString& strCommand, quint16 pPuerto)
{
    if (!ConectarTcp(IP_Terminal, pPuerto, kEsperaConexion, 0))
        return QStringLiteral("0");
    const QString resultado = enviar(strCommand, kEsperaEnvio) ? respuesta(kEsperaRespuesta) : QStringLiteral("0");
    Desconectar();
    return resultado;
}

bool ctlComCliente::Consulta(const QString& IP_Terminal, QString& strSQL, QString* ResultString)
{
    // strSQL is rewritten in the caller's string, so a second call with the same string does not
    // add the prefix again.
    if (primeroSinBlancos(strSQL) != '!')
        strSQL = "!SQL " + strSQL;
    if (!ConectarTcp(IP_Terminal, kPuerto, kEsperaConexion, 0))
        return false;
    bool estado = false;
    if (enviar(strSQL, kEsperaEnvio)) {
        const QString campo = RecuperaField(respuesta(kEsperaRespuesta), 0, 0);
        const QChar digito = primeroSinBlancos(campo);
        // A timeout gives respuesta "0", and RecuperaField then finds no field and returns "0", so
        // the status is false and ResultString gets "".
        estado = digito >= '1' && digito <= '9';
        if (ResultString)
            *ResultString = campo.mid(1);
    }
    Desconectar();
    return estado;
}

void ctlComCliente::Desconectar()
{
    try {
        tcpclient->Close();
    } catch (const SocketError&) {
        // The socket's state goes to BANDERAS so the failed close leaves a trace.
        Settings::write("BANDERAS", QString::number(tcpclient->State()));
    }
}

bool ctlComCliente::ping(const QString& IP)
{
    if (!ConectarTcp(IP, kPuerto, kEsperaConexion, 0))
        return false;
    Desconectar();
    return true;
}
