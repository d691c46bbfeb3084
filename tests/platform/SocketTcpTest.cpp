/*
 * Drives SocketTcp against a QTcpServer on loopback. Covered: connecting, sending, receiving, the
 * peer's close and a refused connection. The socket reports through signals, so the tests wait
 * with QSignalSpy or with eventsUntil, which runs events for at most five seconds.
 */
#include <gtest/gtest.h>

#include "platform/SocketTcp.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Lets events run until `condition` holds; false when it has not within a few seconds.
template <class Condition>
bool eventsUntil(Condition condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Checked once more after the loop, so a condition met on the last pass still counts.
    return condition();
}

} // namespace

TEST(SocketTcp, ConnectsSendsReceivesAndClosesOnLoopback)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    const auto socket = SocketTcp::create();
    QSignalSpy errores(socket.get(), &SocketTcp::Error);
    EXPECT_EQ(socket->State(), SocketTcp::kClosed);

    socket->Connect("127.0.0.1", servidor.serverPort());
    // Connect returns at once in the connecting state; the connection completes through events.
    EXPECT_EQ(socket->State(), SocketTcp::kConnecting);
    ASSERT_TRUE(servidor.waitForNewConnection(5000));
    QTcpSocket* otro = servidor.nextPendingConnection();
    ASSERT_TRUE(eventsUntil([&] { return socket->State() == SocketTcp::kConnected; }));

    QSignalSpy enviados(socket.get(), &SocketTcp::SendComplete);
    socket->SendData("hola");
    ASSERT_TRUE(enviados.wait());
    ASSERT_TRUE(otro->waitForReadyRead(5000));
    EXPECT_EQ(otro->readAll(), "hola");

    QSignalSpy llegadas(socket.get(), &SocketTcp::DataArrival);
    otro->write("\xf1|\r");
    otro->flush();
    ASSERT_TRUE(llegadas.wait());
    // The bytes read back are the ones the peer sent, carriage return included.
    EXPECT_EQ(socket->GetData(), "\xf1|\r");

    // The peer closing its end ends the exchange without an error.
    otro->disconnectFromHost();
    ASSERT_TRUE(eventsUntil([&] { return socket->State() != SocketTcp::kConnected; }));
    EXPECT_EQ(errores.count(), 0);
    socket->Close();
    EXPECT_EQ(socket->State(), SocketTcp::kClosed);
}

TEST(SocketTcp, AnEmptyAddressIsRefusedAndARefusedConnectionReported)
{
    const auto socket = SocketTcp::create();
    // An address of spaces only throws SocketError at once and leaves the socket closed.
    EXPECT_THROW(socket->Connect("  ", 7500), SocketError);
    EXPECT_EQ(socket->State(), SocketTcp::kClosed);

    quint16 puerto = 0;
    {
        // The server closes at the end of the block, leaving a loopback port with no listener.
        QTcpServer cerrado;
        ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost, 0));
        puerto = cerrado.serverPort();
    }
    QSignalSpy errores(socket.get(), &SocketTcp::Error);
    socket->Connect("127.0.0.1", puerto);
    ASSERT_TRUE(errores.wait());
    // The error signal's first argument is a numeric code, and this refused connect gives 10061.
    EXPECT_EQ(errores.at(0).at(0).toInt(), 10061);
    EXPECT_EQ(socket->State(), SocketTcp::kClosed);
}
