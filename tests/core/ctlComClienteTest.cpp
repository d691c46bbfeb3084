/*
 * Tests ctlComCliente, the link to another terminal, in two ways. A loopback TerminalDePrueba
 * records the bytes sent and answers with a set reply. SocketGuionado, installed through
 * SocketTcp::setFactory, produces states a real peer cannot, such as a connection that never
 * completes or a Close that throws. RelojDePrueba stands in for the clock, so the retry waits can
 * be measured without the time passing.
 */
#include "Dialogos.h"
#include "RelojDePrueba.h"
#include "TerminalDePrueba.h"

#include "core/ctlComCliente.h"
#include "platform/Settings.h"

#include <QSignalSpy>

class Enlace : public Dialogos {};

namespace {

// A socket whose every step the test decides, for the states a loopback
// peer cannot produce.
class SocketGuionado : public SocketTcp {
public:
    qint16 State() const override { return estado; }
    // Records each call so the cases can compare the exact sequence of Connect and Close.
    void Connect(const QString& host, quint16 port) override
    {
        llamadas << QString("Connect %1:%2").arg(host).arg(port);
        if (rechazaConexion)
            throw SocketError(10049, "Address not available");
        // Setting estadoAlConectar to kConnecting imitates a peer that never answers.
        estado = estadoAlConectar;
    }
    void SendData(const QByteArray&) override {}
    QByteArray GetData() override { return {}; }
    void Close() override
    {
        llamadas << "Close";
        // Throwing here leaves estado as it was, which is what the BANDERAS test reads.
        if (fallaCierre)
            throw SocketError(40006, "Wrong protocol or connection state");
        estado = kClosed;
    }

    qint16 estado = kClosed;
    qint16 estadoAlConectar = kConnected;
    bool rechazaConexion = false;
    bool fallaCierre = false;
    QStringList llamadas;
};

// Hands the next link created the scripted socket.
class ConSocketGuionado {
public:
    ConSocketGuionado()
    {
        // setFactory returns the factory it replaces, which the destructor puts back so later
        // links get real sockets. socket_ stays null until a link is created, and the link owns
        // the socket, so the test must create ConSocketGuionado first and use it only while that
        // link lives.
        anterior_ = SocketTcp::setFactory([this] {
            auto socket = std::make_unique<SocketGuionado>();
            socket_ = socket.get();
            return socket;
        });
    }
    ~ConSocketGuionado() { SocketTcp::setFactory(anterior_); }
    SocketGuionado& operator*() const { return *socket_; }
    SocketGuionado* operator->() const { return socket_; }

private:
    SocketTcp::Factory anterior_;
    SocketGuionado* socket_ = nullptr;
};

} // namespace

TEST_F(Enlace, CreatingTheControlOnAScreenWritesMandarBitacora)
{
    Settings::write("Mandar_Bitacora", "0");
    QWidget pantalla;
    // Only giving the control a parent screen writes Mandar_Bitacora as "1"; the control itself
    // stays hidden when the screen is shown.
    auto* enlace = new ctlComCliente(&pantalla);
    EXPECT_EQ(Settings::read("Mandar_Bitacora"), "1");
    pantalla.show();
    EXPECT_FALSE(enlace->isVisible());
}

TEST_F(Enlace, RepliesAreReadByFieldAndRow)
{
    TerminalDePrueba terminal;
    ASSERT_TRUE(terminal.escuchar());
    const struct {
        QByteArray respuesta;
        qint16 col, row;
        QString campo;
    } cases[] = {
        {"a|b|\rc|d|\r", 1, 1, "d"},
        {"a|b|\rc|d|\r", 0, 1, "c"},
        {"a|b|\rc|d|\r", 2, 0, "0"},
        {"a|b\rc|d\r", 3, 0, "d"},
        {"a|b\rc|d\r", 0, 1, "0"},
        {"12|3", 0, 0, "12"},
        {"12|3", 1, 0, "0"},
        {"1Ma\xf1""ana|\r", 0, 0, "1Mañana"},
    };
    ctlComCliente enlace;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.respuesta.toStdString() + " col " + std::to_string(c.col) + " row " + std::to_string(c.row));
        terminal.respuesta = c.respuesta;
        terminal.recibido.clear();
        // Comando connects to the given port, sends the text and returns the reply, which is
        // decoded as Latin-1 (\xf1 reads as ñ).
        const QString respuesta = enlace.Comando("127.0.0.1", "DAME", terminal.puerto());
        EXPECT_EQ(terminal.recibido, "DAME");  // unchanged, without terminator
        EXPECT_EQ(ctlComCliente::RecuperaField(respuesta, c.col, c.row), c.campo);
    }
    EXPECT_EQ(ctlComCliente::RecuperaField("", 0, 0), "0");
}

TEST_F(Enlace, ConsultaSendsQueriesWithTheirPrefixAndReadsTheStatusDigit)
{
    TerminalDePrueba terminal;
    // Consulta takes no port, so the peer must listen on ctlComCliente::kPuerto, each test on its
    // own loopback address.
    ASSERT_TRUE(terminal.escucharEnPuertoDeTerminal());
    const struct {
        QString texto;
        QByteArray enviado;
        QByteArray respuesta;
        bool estado;
        QString resultado;
    } cases[] = {
        {"SELECT Nombre FROM Empleado", "!SQL SELECT Nombre FROM Empleado", "1abc|\r", true, "abc"},
        {"!REGEDIT Restart|1", "!REGEDIT Restart|1", "0|\r", false, ""},
        {"  !REGEDIT Servidor|CAJA", "  !REGEDIT Servidor|CAJA", "1|\r", true, ""},
        {"UPDATE Clientes SET Nombre='Muñoz'", "!SQL UPDATE Clientes SET Nombre='Mu\xf1oz'", "9Pe\xf1""a|x|\r", true, "Peña"},
        {"SELECT 1", "!SQL SELECT 1", "x|\r", false, ""},
    };
    ctlComCliente enlace;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texto.toStdString());
        terminal.respuesta = c.respuesta;
        terminal.recibido.clear();
        QString texto = c.texto;
        QString resultado = "sin leer";
        // Text not starting with "!", after any leading spaces, is sent with the "!SQL " prefix in
        // Latin-1 and rewritten in place to what was sent. The reply's first character decides the
        // result: '0' or a non-digit gives false, '1' and '9' give true. The first field after
        // that character becomes the result.
        EXPECT_EQ(enlace.Consulta(terminal.direccion(), texto, &resultado), c.estado);
        EXPECT_EQ(terminal.recibido, c.enviado);
        EXPECT_EQ(texto, QString::fromLatin1(c.enviado));
        EXPECT_EQ(resultado, c.resultado);
        EXPECT_EQ(enlace.tcpclient->State(), SocketTcp::kClosed);
    }
}

TEST_F(Enlace, OnlyTheLatestPieceSinceTheSendIsTheReply)
{
    TerminalDePrueba terminal;
    ASSERT_TRUE(terminal.escuchar());
    ctlComCliente enlace;
    ASSERT_TRUE(enlace.ConectarTcp("127.0.0.1", terminal.puerto()));
    ASSERT_TRUE(enlace.enviar("HOLA"));
    QSignalSpy llegadas(enlace.tcpclient.get(), &SocketTcp::DataArrival);
    terminal.mandar("uno|");
    // Waiting between pieces makes them arrive as two separate DataArrival signals, so the reply
    // has to replace, not append.
    ASSERT_TRUE(llegadas.wait());
    terminal.mandar("dos|\r");
    ASSERT_TRUE(llegadas.wait());
    EXPECT_EQ(enlace.respuesta(0), "dos|\r");
    // A new send forgets the reply of the one before.
    ASSERT_TRUE(enlace.enviar("OTRA"));
    EXPECT_EQ(enlace.respuesta(0), "0");
    enlace.Desconectar();
    EXPECT_EQ(enlace.tcpclient->State(), SocketTcp::kClosed);
    EXPECT_FALSE(enlace.enviar("YA NO")) << "nothing is sent without a connection";
}

TEST_F(Enlace, NothingListeningGivesUpAfterFourAttempts)
{
    quint16 puerto = 0;
    {
        // The peer closes as it goes out of scope, leaving a port where connections are refused.
        TerminalDePrueba cerrada;
        ASSERT_TRUE(cerrada.escuchar());
        puerto = cerrada.puerto();
    }
    RelojDePrueba reloj(0, 250);
    ctlComCliente enlace;
    EXPECT_FALSE(enlace.ConectarTcp("127.0.0.1", puerto));
    EXPECT_GE(reloj.ahora(), 14000);  // 5 + 3 + 3 + 3 seconds
    EXPECT_LT(reloj.ahora(), 16000);
    EXPECT_TRUE(bitacora().contains("Error 10061Connection refused")) << bitacora().join('\n').toStdString();
    // A link that cannot connect answers "0", the same as a missing field.
    EXPECT_EQ(enlace.Comando("127.0.0.1", "HOLA", puerto), "0");
}

TEST_F(Enlace, AttemptsFollowTheSocketsState)
{
    const struct {
        const char* nombre;
        qint16 estadoInicial;
        qint16 estadoAlConectar;
        bool rechazaConexion;
        bool conecta;
        QStringList llamadas;
        qint64 segundos;
    } cases[] = {
        {"conectada a la primera", SocketTcp::kClosed, SocketTcp::kConnected, false, true, {"Connect 127.0.0.1:7500"}, 0},
        {"dejada conectando: la primera vuelta solo cierra", SocketTcp::kConnecting, SocketTcp::kConnected, false, true,
         {"Close", "Connect 127.0.0.1:7500"}, 5},
        {"sin respuesta del otro lado", SocketTcp::kClosed, SocketTcp::kConnecting, false, false,
         {"Connect 127.0.0.1:7500", "Close", "Connect 127.0.0.1:7500", "Close"}, 14},
        {"direccion rechazada: tres intentos sin esperar", SocketTcp::kClosed, SocketTcp::kConnected, true, false,
         QStringList(3, "Connect 127.0.0.1:7500"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nombre);
        ConSocketGuionado socket;
        ctlComCliente enlace;
        socket->estado = c.estadoInicial;
        socket->estadoAlConectar = c.estadoAlConectar;
        socket->rechazaConexion = c.rechazaConexion;
        RelojDePrueba reloj(0, 500);
        EXPECT_EQ(enlace.ConectarTcp("127.0.0.1"), c.conecta);
        EXPECT_EQ(socket->llamadas, c.llamadas);
        // The upper bound allows 4 extra seconds on top of the expected waits.
        EXPECT_GE(reloj.ahora(), c.segundos * 1000);
        EXPECT_LE(reloj.ahora(), c.segundos * 1000 + 4 * 1000);
    }
}

TEST_F(Enlace, AFailedCloseLeavesTheSocketsStateInBanderas)
{
    ConSocketGuionado socket;
    ctlComCliente enlace;
    socket->estado = SocketTcp::kConnected;
    socket->fallaCierre = true;
    enlace.Desconectar();
    // After the throw, the socket is still kConnected and the test expects BANDERAS to hold "7".
    EXPECT_EQ(Settings::read("BANDERAS"), "7");
    socket->fallaCierre = false;
    enlace.Desconectar();
    EXPECT_EQ(socket->estado, SocketTcp::kClosed);
}
