#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

// A request the socket refuses outright (an empty address, a close it cannot
// make), with the socket's error number.
class SocketError : public std::runtime_error {
public:
    SocketError(qint32 number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number) {}
    qint32 number() const { return number_; }

private:
    qint32 number_;
};

// The TCP client socket of the terminal link, driven as the Winsock control:
// its state read as a number, one connection at a time, sends and arrivals
// reported by signals, errors by number and description.
class SocketTcp : public QObject {
    Q_OBJECT

public:
    // States by number.
    static constexpr qint16 kClosed = 0;
    static constexpr qint16 kOpen = 1;
    static constexpr qint16 kListening = 2;
    static constexpr qint16 kResolvingHost = 4;
    static constexpr qint16 kConnecting = 6;
    static constexpr qint16 kConnected = 7;
    static constexpr qint16 kClosing = 8;

    // The socket a link gets: over the system's TCP unless a factory is set.
    static std::unique_ptr<SocketTcp> create();
    using Factory = std::function<std::unique_ptr<SocketTcp>()>;
    // Replaces the factory (an empty one restores the system's socket) and
    // returns the one it replaces.
    static Factory setFactory(Factory factory);

    virtual qint16 State() const = 0;
    // Starts connecting; throws SocketError when the request is refused.
    virtual void Connect(const QString& host, quint16 port) = 0;
    virtual void SendData(const QByteArray& data) = 0;
    // Everything received and not read yet.
    virtual QByteArray GetData() = 0;
    // Throws SocketError when the socket cannot be closed.
    virtual void Close() = 0;

signals:
    void DataArrival(qint64 bytesTotal);
    void SendComplete();
    void Error(qint32 number, const QString& description);

protected:
    explicit SocketTcp(QObject* parent = nullptr) : QObject(parent) {}
};
