/*
 * Puts a QTcpSocket behind the SocketTcp interface. Qt's readyRead, bytesWritten and errorOccurred
 * signals become DataArrival, SendComplete and Error, and socket states and errors are turned into
 * SocketTcp's numbers. create builds this Qt socket unless a factory was installed with
 * setFactory, which hands back the factory it replaces so a caller can restore it.
 */
#include "platform/SocketTcp.h"

#include <QTcpSocket>

namespace {

// Winsock's numbers for the errors a link meets.
qint32 errorNumber(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return 10061;
    case QAbstractSocket::HostNotFoundError:
        return 11001;
    case QAbstractSocket::SocketTimeoutError:
        return 10060;
    case QAbstractSocket::SocketAccessError:
        return 10013;
    case QAbstractSocket::SocketResourceError:
        return 10055;
    case QAbstractSocket::NetworkError:
        return 10050;
    default:
        // Any other error becomes 10000 plus its Qt enum value, so different Qt errors still get
        // different numbers.
        return 10000 + static_cast<qint32>(error);
    }
}

qint16 stateNumber(QAbstractSocket::SocketState state)
{
    switch (state) {
    case QAbstractSocket::UnconnectedState:
        return SocketTcp::kClosed;
    case QAbstractSocket::HostLookupState:
        return SocketTcp::kResolvingHost;
    case QAbstractSocket::ConnectingState:
        return SocketTcp::kConnecting;
    case QAbstractSocket::ConnectedState:
        return SocketTcp::kConnected;
    case QAbstractSocket::BoundState:
        return SocketTcp::kOpen;
    case QAbstractSocket::ListeningState:
        return SocketTcp::kListening;
    case QAbstractSocket::ClosingState:
        return SocketTcp::kClosing;
    }
    // Reached only for a value outside the enum.
    return SocketTcp::kClosed;
}

class QtSocketTcp : public SocketTcp {
public:
    QtSocketTcp()
    {
        // The count is what is pending when the signal fires; GetData reads everything, which may
        // include bytes that arrived after it.
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { emit DataArrival(socket_.bytesAvailable()); });
        connect(&socket_, &QTcpSocket::bytesWritten, this, [this] {
            // bytesWritten can fire once per chunk, so SendComplete waits until the write buffer
            // is empty.
            if (socket_.bytesToWrite() == 0)
                emit SendComplete();
        });
        connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            // The peer closing its end is the end of an exchange, not a fault.
            if (error != QAbstractSocket::RemoteHostClosedError)
                emit Error(errorNumber(error), socket_.errorString());
        });
    }

    qint16 State() const override { return stateNumber(socket_.state()); }

    void Connect(const QString& host, quint16 port) override
    {
        // A blank host throws at once instead of failing later through the Error signal; other
        // failures to connect arrive as Error.
        if (host.trimmed().isEmpty())
            throw SocketError(10049, QStringLiteral("Address not available"));
        socket_.connectToHost(host.trimmed(), port);
    }

    void SendData(const QByteArray& data) override { socket_.write(data); }
    QByteArray GetData() override { return socket_.readAll(); }
    // abort discards unsent data and closes at once, so State then gives kClosed.
    void Close() override { socket_.abort(); }

private:
    QTcpSocket socket_;
};

SocketTcp::Factory& factory()
{
    static SocketTcp::Factory current;
    return current;
}

} // namespace

std::unique_ptr<SocketTcp> SocketTcp::create()
{
    // An empty factory means none is installed.
    if (factory())
        return factory()();
    return std::make_unique<QtSocketTcp>();
}

SocketTcp::Factory SocketTcp::setFactory(Factory replacement)
{
    // Installing an empty factory returns create to the Qt socket.
    Factory previous = std::move(factory());
    factory() = std::move(replacement);
    return previous;
}
