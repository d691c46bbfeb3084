// The server search, which the station never starts: the screen shown
// directly, the other terminals on loopback, and the access screen's
// server-search tick run by hand.

#include "AccesoDePrueba.h"
#include "tests/core/RelojDePrueba.h"
#include "tests/core/TerminalDePrueba.h"

#include "core/General.h"
#include "platform/FinEstacion.h"
#include "staff/FrmBuscaServidor.h"

// Terminal 1 is this one; Ana (1), who holds permission 57, also has a card.
class BuscaServidor : public AccesoDePrueba {
protected:
    // Terminal 2 points at a live listener whose received text the tests inspect. Terminal 3
    // points at the address of a listener that is gone by the end of SetUp, so it stands for a
    // terminal that is off. The settings start at a previous server and ServEncontrado 0, so a
    // test can tell whether the search rewrote them to kalvo.MsServidor.
    void SetUp() override
    {
        AccesoDePrueba::SetUp();
        Settings::write("Terminal", "1");
        Settings::write("Servidor", "ANTERIOR");
        Settings::write("ServEncontrado", "0");
        kalvo.MsServidor = "CAJA-NUEVA";
        // Employee 1's card is stored as the credential form of Ñ plus the track, which later
        // swipes and typed lines must match.
        ASSERT_TRUE(ActualizarTabla("Empleado", "Num_Tarjeta='" + FormaCredencial(QStringLiteral("Ñ") + kPistaAna) + "'",
                                    "ID_Empleado=1"));
        ASSERT_TRUE(viva_.escucharEnPuertoDeTerminal());
        {
            TerminalDePrueba apagada;
            ASSERT_TRUE(apagada.escucharEnPuertoDeTerminal());
            direccionApagada_ = apagada.direccion();
        }
        ASSERT_TRUE(ActualizarTabla("Terminal", "Direccion_IP='" + viva_.direccion() + "'", "ID_Terminal=2"));
        MoConexion().execute("INSERT INTO Terminal (ID_Terminal, Nombre_Terminal, Direccion_IP) VALUES (3, 'BARRA 3', '"
                             + direccionApagada_ + "')");
    }

    // The access screen with its watch running, then the search shown over it.
    FrmBuscaServidor& buscando()
    {
        // The access screen must be up first, with its logo timer running; vigilando() later reads
        // that timer to see whether the search stopped it.
        acceso();
        FrmBuscaServidor& pantalla = forms::get<FrmBuscaServidor>();
        pantalla.show();
        return pantalla;
    }

    // The whole line is set at once and then ended with Return, as a keyboard-wedge reader types a
    // track followed by Enter.
    static void teclear(FrmBuscaServidor& pantalla, const QString& linea)
    {
        pantalla.txtPassword->setText(linea);
        QTest::keyClick(pantalla.txtPassword, Qt::Key_Return);
    }

    static QString estado(int terminal)
    {
        return ObtenerCampo("Estado_Terminal", "Terminal", "ID_Terminal=" + QString::number(terminal)).toString();
    }

    static bool vigilando() { return forms::get<frmAcceso>().tmrMoverLogo->isActive(); }

    static inline const QString kPistaAna = QStringLiteral("4000009876543210");

    TerminalDePrueba viva_;
    QString direccionApagada_;
};

TEST_F(BuscaServidor, ACardWithPermission57MakesThisComputerTheServerOfEveryOtherTerminal)
{
    FrmBuscaServidor& pantalla = buscando();
    EXPECT_EQ(pantalla.txtMensaje->text(), "Convertir en Servidor?");
    pantalla.cmdAceptar->click();
    EXPECT_EQ(pantalla.txtMensaje->text(), "Pase su tarjeta!");
    EXPECT_FALSE(pantalla.cmdAceptar->isEnabled());

    // Sends to the silent terminal spend time on this test clock, which starts at zero, so the
    // elapsed time can be checked below.
    RelojDePrueba reloj(0, 250);
    // The first track is the MD5 hex of the second; a first track that is no such digest is
    // refused in a later test.
    ASSERT_TRUE(lector_->swipe(MD5().DigestStrToHexStr(kPistaAna), kPistaAna));
    EXPECT_EQ(kalvo.MnIDEmpleado, 1);
    EXPECT_EQ(forms::loaded<FrmBuscaServidor>(), nullptr) << "it closes once the terminals were told";
    EXPECT_EQ(Settings::read("Servidor"), "CAJA-NUEVA");
    EXPECT_EQ(Settings::read("ServEncontrado"), "1");
    EXPECT_FALSE(vigilando()) << "the access screen's watch stops";
    // The live terminal receives three REGEDIT commands back to back: the new server name, the
    // found flag, then a restart request.
    EXPECT_EQ(viva_.recibido, "!REGEDIT Servidor|CAJA-NUEVA!REGEDIT ServEncontrado|1!REGEDIT Restart|1");
    EXPECT_EQ(estado(1), "A");
    EXPECT_EQ(estado(2), "A");
    // Only the terminal nobody listened for ends in D; this one and the live one stay A.
    EXPECT_EQ(estado(3), "D");
    // At least 14000 clock units must pass, because the unanswered link uses up every attempt
    // before giving up.
    EXPECT_GE(reloj.ahora(), 14000) << "a terminal that does not answer costs the link's every attempt";
}

TEST_F(BuscaServidor, WithNoOtherTerminalTheSettingsAreWrittenAndNothingIsSent)
{
    // Only this terminal remains, so there is no one to notify.
    MoConexion().execute("DELETE FROM Terminal WHERE ID_Terminal <> 1");
    FrmBuscaServidor& pantalla = buscando();
    // The wedge form of the first line wraps the digest in % and _, and the screen must wait for a
    // second line.
    teclear(pantalla, "%" + MD5().DigestStrToHexStr(kPistaAna) + "_");
    EXPECT_NE(forms::loaded<FrmBuscaServidor>(), nullptr) << "the first of two wedge lines waits for the second";
    // Typed with a lower-case ñ, the second line still matches the Ñ stored in SetUp.
    teclear(pantalla, QStringLiteral("ñ") + kPistaAna + "_");
    EXPECT_EQ(forms::loaded<FrmBuscaServidor>(), nullptr);
    EXPECT_EQ(Settings::read("Servidor"), "CAJA-NUEVA");
    EXPECT_EQ(Settings::read("ServEncontrado"), "1");
    EXPECT_FALSE(vigilando());
    EXPECT_TRUE(viva_.recibido.isEmpty());
}

TEST_F(BuscaServidor, ACardWithoutPermission57ChangesNothingAndAnInvalidOneIsRefused)
{
    // Each case presses Aceptar, swipes once and expects exactly one message box; abierta tells
    // whether the screen should still be showing afterwards.
    const struct {
        const char* caso;
        QString pista1;
        QString mensaje;
        bool abierta;
    } casos[] = {
        {"Juan, a waiter", pista1(), "No tiene permisos!", false},
        {"a card that fails the check", "NO-ES-MD5", "Tarjeta inválida", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        FrmBuscaServidor& pantalla = buscando();
        pantalla.cmdAceptar->click();
        const QStringList mensajes = mensajesAceptados(1, [&] { ASSERT_TRUE(lector_->swipe(caso.pista1, kPista2)); });
        EXPECT_EQ(mensajes, QStringList{caso.mensaje});
        EXPECT_EQ(forms::loaded<FrmBuscaServidor>() != nullptr, caso.abierta);
        // A refused card leaves the screen ready for another try: the button is enabled again and
        // reader events are back on. Unloading it lets the next case start on a new screen.
        if (caso.abierta) {
            EXPECT_EQ(pantalla.txtMensaje->text(), "Convertir en servidor?");
            EXPECT_TRUE(pantalla.cmdAceptar->isEnabled());
            EXPECT_TRUE(lector_->isDataEventEnabled());
            Unload(&pantalla);
        }
        // Nothing of the promotion happened: settings are untouched, the watch is still running,
        // nothing was sent, and terminal 3 is still A.
        EXPECT_EQ(Settings::read("Servidor"), "ANTERIOR");
        EXPECT_EQ(Settings::read("ServEncontrado"), "0");
        EXPECT_TRUE(vigilando());
        EXPECT_TRUE(viva_.recibido.isEmpty());
        EXPECT_EQ(estado(3), "A");
    }
}

// The access screen without its database, its server search ticked by hand
// with the connections it tries scripted.
class BusquedaDelAcceso : public AccesoDePrueba {
protected:
    // Each call to the replaced connect step records the server name held in kalvo.MsServidor at
    // that moment and consumes the next scripted result. The test can thus see which servers were
    // tried and in what order. A case's list must hold one result per attempt the tick makes.
    frmAcceso& desconectada(QList<bool> conexiones)
    {
        kalvo.MbConectado = false;
        frmAcceso& pantalla = forms::get<frmAcceso>();
        pantalla.conectar = [this, conexiones]() mutable {
            servidores_ << kalvo.MsServidor;
            return conexiones.takeFirst();
        };
        return pantalla;
    }

    QStringList servidores_;
};

TEST_F(BusquedaDelAcceso, ATickConnectsOrMakesTheBackupTerminalTheServer)
{
    Settings::write("Terminal", "1");
    const QString equipo = NombreEquipo();
    const struct {
        const char* caso;
        const char* servidor;
        const char* respaldo;
        QList<bool> conexiones;
        QStringList servidores;
        QStringList mensajes;
        bool busqueda;
        bool conectada;
    } casos[] = {
        {"no server named", "", "1", {}, {}, {"Servidor Invalido, llame a soporte!"}, false, false},
        {"the server answers", "CAJA", "1", {true}, {"CAJA"}, {}, false, true},
        {"this terminal is the backup", "CAJA", " 1", {false, true}, {"CAJA", equipo}, {}, true, false},
        {"backup, but this computer has no database", "CAJA", "1", {false, false}, {"CAJA", equipo}, {}, false, false},
        {"another terminal is the backup", "CAJA", "2", {false}, {"CAJA"}, {}, false, false},
        {"a backup that is no number", "CAJA", "CAJA", {false}, {"CAJA"}, {}, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Settings::write("Servidor", caso.servidor);
        Settings::write("BackupNameServer", caso.respaldo);
        servidores_.clear();
        frmAcceso& pantalla = desconectada(caso.conexiones);
        // The search timer runs and the logo timer is stopped, as on a disconnected screen, so the
        // checks below show which one the tick leaves running.
        pantalla.tmrBuscaServidor->start();
        pantalla.tmrMoverLogo->stop();
        const QString aviso = pantalla.lblDesconectada->text();
        bool buscada = false;
        // When the tick is expected to open the search screen modally, the answer records that it
        // was that screen and cancels it.
        if (caso.busqueda)
            answerNextModal([&buscada](QWidget* dialogo) {
                buscada = dialogo->objectName() == "FrmBuscaServidor";
                pressButton(dialogo, "Cancelar");
            });
        // The tick is called directly instead of waiting for the timer, and its message boxes are
        // collected.
        QStringList mensajes = mensajesAceptados(caso.mensajes.size(), [&] { pantalla.tmrBuscaServidor_Timer(); });
        EXPECT_EQ(mensajes, caso.mensajes);
        EXPECT_EQ(servidores_, caso.servidores);
        EXPECT_EQ(buscada, caso.busqueda);
        EXPECT_EQ(kalvo.MbConectado, caso.conectada);
        EXPECT_EQ(pantalla.cmdAccesar->isEnabled(), caso.conectada);
        EXPECT_EQ(pantalla.tmrBuscaServidor->isActive(), !caso.conectada);
        EXPECT_EQ(pantalla.tmrMoverLogo->isActive(), caso.conectada);
        // The disconnected label gains ".." only after a named server was tried and failed without
        // the search taking over.
        const bool avisoCrece = !caso.conectada && !caso.busqueda && caso.servidor[0];
        EXPECT_EQ(pantalla.lblDesconectada->text(), avisoCrece ? aviso + ".." : aviso);
        forms::unload<frmAcceso>();
    }

    // Once connected, a tick does nothing.
    servidores_.clear();
    frmAcceso& conectada = desconectada({});
    // A connected tick returns before trying any server, even though the empty Servidor would
    // otherwise raise the invalid-server message.
    kalvo.MbConectado = true;
    Settings::write("Servidor", "");
    conectada.tmrBuscaServidor_Timer();
    EXPECT_TRUE(servidores_.isEmpty());
}

TEST_F(BusquedaDelAcceso, ATerminalNumberOfZeroEndsTheStationOnceConnected)
{
    Settings::write("Servidor", "CAJA");
    Settings::write("Terminal", "0");
    // Records whether the station was ended, and with which state, so the test can read both
    // afterwards.
    TerminacionRegistrada fin;
    // The server connects, but terminal number 0 is then refused, the station is ended as
    // rejected, and the connection is closed again.
    frmAcceso& pantalla = desconectada({true});
    const QStringList mensajes = mensajesAceptados(1, [&] { pantalla.tmrBuscaServidor_Timer(); });
    EXPECT_EQ(mensajes, QStringList{"El numero de terinal es invalido!"});
    EXPECT_TRUE(fin.terminada());
    EXPECT_EQ(fin.estado(), kEstadoRechazado);
    EXPECT_FALSE(kalvo.MbConectado);
    EXPECT_FALSE(MoConexion().isOpen());
}
