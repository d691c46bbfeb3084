// The terminal's configuration on the demo branch: Juan (2) is signed in on
// this terminal while it is open.

#include "BaseSucursal.h"
#include "Shots.h"

#include "core/ctlComCliente.h"
#include "core/frmConfiguracion.h"
#include "core/frmTecladoLibre.h"
#include "core/frmTecladoNumerico.h"
#include "platform/ApagadoDePrueba.h"
#include "platform/FinEstacion.h"

#include <QTest>

// Employee 2 is signed in on terminal 1 through Empleado.ID_Terminal, so the exit tests can check
// that nobody is signed out.
class Configuracion : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 2;
        ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=1", "ID_Empleado=2"));
    }

    // The screen loaded now and shown without waiting, as a test drives it.
    static frmConfiguracion& abierta()
    {
        // Unloading and then flushing deferred deletes makes forms::get build a new screen, which
        // reads the settings again instead of reusing the old instance.
        forms::unload<frmConfiguracion>();
        deleteUnloaded();
        frmConfiguracion& pantalla = forms::get<frmConfiguracion>();
        // show rather than exec, so the test keeps control while the screen is open.
        pantalla.show();
        return pantalla;
    }

    static void deleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Presses "Command6" and gives the message it shows.
    static QString guardar(frmConfiguracion& pantalla)
    {
        // Expects exactly one message box; value(0) gives an empty text if none was captured.
        return mensajesAceptados(1, [&pantalla] { pantalla.Command6->click(); }).value(0);
    }

    // The reference cast throws unless the current Apagado is the test double, so no real shutdown
    // can be requested.
    static ApagadoDePrueba& apagado() { return dynamic_cast<ApagadoDePrueba&>(Apagado::actual()); }
};

TEST_F(Configuracion, LoadingShowsTheStoredSettingsAndEmptyForMissingOnes)
{
    Settings::write("Terminal", "3");
    Settings::write("AjusteALVOK", "20");
    Settings::write("BASE_DE_DATOS", "DIVUDUZ");
    Settings::write("RutaServidor", "\\\\srv\\kalvo");
    frmConfiguracion& pantalla = abierta();
    saveShot(&pantalla, "frmConfiguracion");
    EXPECT_EQ(pantalla.windowTitle(), "Configuracion");
    EXPECT_EQ(pantalla.txt2->text(), "3");
    EXPECT_EQ(pantalla.txt3->text(), "20");
    EXPECT_EQ(pantalla.txt4->text(), "localhost");
    EXPECT_EQ(pantalla.txt5->text(), "") << "BackupNameServer is missing";
    EXPECT_EQ(pantalla.txt6->text(), "DIVUDUZ");
    EXPECT_EQ(pantalla.txt7->text(), "\\\\srv\\kalvo");
    EXPECT_FALSE(pantalla.chk1->isEnabled()) << "Servidor Activo is only shown";
    EXPECT_TRUE(pantalla.chk2->isEnabled());
    // Turning both modes off must disable the fields and Command10 alike.
    pantalla.setConfig(false);
    pantalla.setAction(false);
    EXPECT_FALSE(pantalla.txt2->isEnabled());
    EXPECT_FALSE(pantalla.Command10->isEnabled());

    const struct {
        const char* guardado;
        Qt::CheckState estado;
    } casillas[] = {{nullptr, Qt::Unchecked}, {"0", Qt::Unchecked}, {"1", Qt::Checked},
                    {"2", Qt::PartiallyChecked}, {"si", Qt::Unchecked}};
    for (const auto& casilla : casillas) {
        SCOPED_TRACE(casilla.guardado ? casilla.guardado : "missing");
        // Removing the whole settings file makes every setting missing, which is why txt4 is empty
        // inside this loop.
        QFile::remove(Settings::filePath());
        if (casilla.guardado) {
            Settings::write("ServEncontrado", casilla.guardado);
            Settings::write("Mandar_Bitacora", casilla.guardado);
        }
        frmConfiguracion& otra = abierta();
        EXPECT_EQ(otra.chk1->checkState(), casilla.estado);
        EXPECT_EQ(otra.chk2->checkState(), casilla.estado);
        EXPECT_TRUE(otra.txt4->text().isEmpty());
    }
    // Each box shows its own setting.
    Settings::write("ServEncontrado", "1");
    // Different values for the two settings prove each box reads its own.
    Settings::write("Mandar_Bitacora", "0");
    frmConfiguracion& cada = abierta();
    EXPECT_EQ(cada.chk1->checkState(), Qt::Checked);
    EXPECT_EQ(cada.chk2->checkState(), Qt::Unchecked);
}

TEST_F(Configuracion, SavingWritesWhatIsShownWithBackslashesForTheServersAndTheFolder)
{
    Settings::write("ServEncontrado", "1");
    frmConfiguracion& pantalla = abierta();
    // Slashes become backslashes only for Servidor, BackupNameServer and RutaServidor; Terminal
    // and BASE_DE_DATOS are stored exactly as typed.
    pantalla.txt2->setText("1/2");
    pantalla.txt3->setText("");
    pantalla.txt4->setText("CAJA/SQLEXPRESS");
    pantalla.txt5->setText("RESPALDO/B/C");
    pantalla.txt6->setText("DI/VU");
    pantalla.txt7->setText("//SERVIDOR/KALVO/");
    pantalla.chk2->setChecked(false);  // unlike chk1: each box goes to its own setting
    EXPECT_EQ(guardar(pantalla), "Los datos fueron guardados");
    EXPECT_TRUE(pantalla.isVisible()) << "saving leaves the screen open";
    const struct {
        const char* ajuste;
        const char* valor;
    } escritos[] = {
        {"Terminal", "1/2"},
        {"AjusteALVOK", ""},
        {"Servidor", "CAJA\\SQLEXPRESS"},
        {"BackupNameServer", "RESPALDO\\B\\C"},
        {"BASE_DE_DATOS", "DI/VU"},
        {"ServEncontrado", "1"},
        {"Mandar_Bitacora", "0"},
        {"RutaServidor", "\\\\SERVIDOR\\KALVO\\"},
    };
    for (const auto& escrito : escritos) {
        SCOPED_TRACE(escrito.ajuste);
        // contains is checked as well, because the "sin valor" default would hide an empty
        // AjusteALVOK that was never written.
        EXPECT_TRUE(Settings::contains(escrito.ajuste));
        EXPECT_EQ(Settings::read(escrito.ajuste, "sin valor"), escrito.valor);
    }

    // A box that cannot be changed is written back as it shows.
    Settings::write("ServEncontrado", "0");
    // chk1 is disabled but still shows checked, so saving writes "1" back over the "0" just
    // stored.
    guardar(pantalla);
    EXPECT_EQ(Settings::read("ServEncontrado"), "1");
}

TEST_F(Configuracion, KeyButtonsPutTheDialogsResultInTheirField)
{
    Settings::write("Terminal", "4");
    using Boton = QPushButton* frmConfiguracion::*;
    using Campo = TextBox* frmConfiguracion::*;
    const struct {
        const char* caso;
        Boton boton;
        Campo campo;
        QString titulo;
        QStringList teclas;
        QString resultado;
    } casos[] = {
        {"terminal typed", &frmConfiguracion::cmdKey2, &frmConfiguracion::txt2, "NUMERO DE TERMINAL",
         {"7", "cmdAceptar"}, "7"},
        {"terminal left empty", &frmConfiguracion::cmdKey2, &frmConfiguracion::txt2, "NUMERO DE TERMINAL",
         {"cmdAceptar"}, "0"},
        {"adjustment cancelled", &frmConfiguracion::cmdKey3, &frmConfiguracion::txt3, "AJUSTE DE MONITOREO",
         {"2", "cmdCancelar"}, "0"},
        {"server typed", &frmConfiguracion::cmdKey4, &frmConfiguracion::txt4, "NOMBRE DEL SERVIDOR",
         {"C", "A", "J", "A", "/", "B", "cmdAceptar"}, "CAJA/B"},
        {"backup cancelled", &frmConfiguracion::cmdKey5, &frmConfiguracion::txt5, "NOMBRE DEL SERVIDOR DE RESPALDO",
         {"X", "cmdCancelar"}, ""},
        {"database cancelled", &frmConfiguracion::cmdKey6, &frmConfiguracion::txt6, "NOMBRE DE LA BASE DE DATOS",
         {"cmdCancelar"}, ""},
        {"folder typed", &frmConfiguracion::cmdKey7, &frmConfiguracion::txt7, "RUTA DEL SERVIDOR",
         {"K", "cmdAceptar"}, "K"},
    };
    frmConfiguracion& pantalla = abierta();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        (pantalla.*caso.campo)->setText("antes");
        QString titulo;
        QString mostrado = "sin ver";
        // Whichever keypad opens, its title and starting text are recorded before the case's keys
        // are pressed by button name.
        answerNextModal([&](QWidget* dialogo) {
            if (auto* teclado = qobject_cast<frmTecladoLibre*>(dialogo)) {
                titulo = teclado->windowTitle();
                mostrado = teclado->txtTexto->text();
            } else if (auto* keypad = qobject_cast<frmTecladoNumerico*>(dialogo)) {
                titulo = keypad->lblTituloForma->text();
                mostrado = keypad->txtNumero->text();
            }
            for (const QString& tecla : caso.teclas)
                pressButton(dialogo, tecla);
        });
        (pantalla.*caso.boton)->click();
        EXPECT_EQ(titulo, caso.titulo);
        EXPECT_EQ(mostrado, "") << "the dialogs start empty whatever they are handed";
        // The cases expect "0" for terminal and adjustment when left empty or cancelled, but ""
        // for cancelled text fields.
        EXPECT_EQ((pantalla.*caso.campo)->text(), caso.resultado);
        EXPECT_EQ(forms::loaded<frmTecladoLibre>(), nullptr) << "the dialog is unloaded";
        EXPECT_EQ(forms::loaded<frmTecladoNumerico>(), nullptr);
    }
    // The cancelled values are saved as they stand.
    guardar(pantalla);
    // The "0" and "" left by the cancellations are saved as such, not skipped.
    EXPECT_EQ(Settings::read("AjusteALVOK", "sin valor"), "0");
    EXPECT_EQ(Settings::read("BackupNameServer", "sin valor"), "");
    EXPECT_EQ(Settings::read("Servidor"), "CAJA\\B");
}

TEST_F(Configuracion, ActivarBitacoraShowsTickedOnceAScreenHoldingALinkWasLoaded)
{
    Settings::write("Mandar_Bitacora", "0");
    EXPECT_EQ(abierta().chk2->checkState(), Qt::Unchecked);
    {
        QWidget pantallaConEnlace;
        // The screen and its link are destroyed at the end of this scope, but the "1" the link
        // wrote stays, so the next load shows chk2 ticked.
        new ctlComCliente(&pantallaConEnlace);
    }
    EXPECT_EQ(abierta().chk2->checkState(), Qt::Checked);
}

TEST_F(Configuracion, EnterSavesAndEscapeClosesWithoutSaving)
{
    frmConfiguracion& pantalla = forms::get<frmConfiguracion>();
    QStringList mensajes;
    // This runs inside exec's modal loop. Return in txt4 saves "CAJA/UNO" and raises one message,
    // which responderMensaje must already be waiting to answer. Escape then closes without saving
    // "CAJA/DOS".
    answerNextModal([&](QWidget*) {
        pantalla.txt4->setText("CAJA/UNO");
        pantalla.txt4->setFocus();
        responderMensaje(mensajes);
        QTest::keyClick(pantalla.txt4, Qt::Key_Return);
        pantalla.txt4->setText("CAJA/DOS");
        QTest::keyClick(&pantalla, Qt::Key_Escape);
    });
    pantalla.exec();
    EXPECT_EQ(mensajes, QStringList{"Los datos fueron guardados"});
    EXPECT_EQ(Settings::read("Servidor"), "CAJA\\UNO");
    EXPECT_EQ(forms::loaded<frmConfiguracion>(), nullptr) << "Escape unloads it";

    // Both buttons leave like Escape: the screen is unloaded and the stored Servidor is unchanged.
    const char* const salidas[] = {"cmdcancelar2", "Command11"};
    for (const char* salida : salidas) {
        SCOPED_TRACE(salida);
        frmConfiguracion& otra = abierta();
        otra.txt4->setText("OTRA");
        pressButton(&otra, salida);
        EXPECT_EQ(forms::loaded<frmConfiguracion>(), nullptr);
        EXPECT_EQ(Settings::read("Servidor"), "CAJA\\UNO");
    }
}

TEST_F(Configuracion, ApagarAndReiniciarAskFirst)
{
    const struct {
        const char* boton;
        QString pregunta;
        const char* respuesta;
        std::optional<Apagado::Accion> solicitud;
    } casos[] = {
        {"Command8", "Realmente desea apagar el equipo!", "No", std::nullopt},
        {"Command8", "Realmente desea apagar el equipo!", "Si", Apagado::Accion::Apagar},
        {"Command9", "Realmente desea reiniciar el equipo!", "No", std::nullopt},
        {"Command9", "Realmente desea reiniciar el equipo!", "Si", Apagado::Accion::Reiniciar},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.boton) + " " + caso.respuesta);
        apagado().solicitudes.clear();
        TerminacionRegistrada fin;
        frmConfiguracion& pantalla = abierta();
        QStringList preguntas;
        // The answer is queued before the press because the question blocks inside the click.
        responderMensaje(preguntas, caso.respuesta);
        pressButton(&pantalla, caso.boton);
        EXPECT_EQ(preguntas, QStringList{caso.pregunta});
        ASSERT_EQ(apagado().solicitudes.size(), caso.solicitud ? 1 : 0);
        if (caso.solicitud) {
            EXPECT_EQ(apagado().solicitudes.first(), *caso.solicitud);
        }
        // Requesting the shutdown alone must not end the station, and the screen stays open.
        EXPECT_FALSE(fin.terminada()) << "the shutdown itself ends the station";
        EXPECT_TRUE(pantalla.isVisible());
    }
}

TEST_F(Configuracion, CerrarAndRemplazarLeaveTheirSettingAndEndWithoutSigningOut)
{
    const struct {
        const char* boton;
        const char* ajuste;
        const char* otro;
    } casos[] = {{"Command10", "Exit", "RemplazarProgramas"}, {"Command1", "RemplazarProgramas", "Exit"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        // Starting each case without a settings file lets the absence of the other setting prove
        // that only one was written.
        QFile::remove(Settings::filePath());
        TerminacionRegistrada fin;
        pressButton(&abierta(), caso.boton);
        EXPECT_EQ(Settings::read(caso.ajuste), "1");
        EXPECT_FALSE(Settings::contains(caso.otro));
        EXPECT_TRUE(fin.terminada());
        EXPECT_EQ(fin.estado(), 0);
        // Ending this way must not sign employee 2 out or log SalirSistema.
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 1) << "nobody is signed out";
        EXPECT_TRUE(bitacora().filter("SalirSistema").isEmpty());
        EXPECT_TRUE(apagado().solicitudes.isEmpty());
    }
}

TEST_F(Configuracion, ASaveThatCannotBeWrittenIsReportedAsSuch)
{
    frmConfiguracion& pantalla = abierta();
    // A folder where the file should be: nothing can be saved there, not even by root.
    ASSERT_TRUE(QFile::remove(Settings::filePath()));
    // A directory in place of the settings file makes the write fail, and the message names that
    // path.
    ASSERT_TRUE(QDir().mkpath(Settings::filePath()));
    EXPECT_EQ(guardar(pantalla), "No se pudieron guardar los datos en " + Settings::filePath());
}
