// The forced-exit watcher on the demo branch, its poll ticked by hand:
// nothing in the station loads it or switches its poll on.

#include "BaseSucursal.h"

#include "core/FrmSalir.h"
#include "platform/FinEstacion.h"
#include "platform/ProcesosDePrueba.h"

#include <QDir>

class Salida : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        // The station's employee is set to row 2, and that row gets terminal 1, so the forced-exit
        // test can check the row keeps ID_Terminal 1.
        kalvo.MnIDEmpleado = 2;
        ASSERT_TRUE(ActualizarTabla("Empleado", "ID_Terminal=1", "ID_Empleado=2"));
        // The Kalvo.up marker is looked for in the current folder, so the tests run inside the
        // temporary environment, and TearDown restores the previous folder.
        carpetaAnterior_ = QDir::currentPath();
        QDir::setCurrent(environment_.path());
    }

    void TearDown() override
    {
        QDir::setCurrent(carpetaAnterior_);
        BaseSucursal::TearDown();
    }

    // Always deletes the FINALIZAR row. A null QString leaves no row at all, while any other text
    // is put into the SQL as it stands, so "NULL" writes a row whose value is NULL.
    static void finalizar(const QString& valor)
    {
        MoConexion().execute("DELETE FROM Parametros WHERE Id_Parametro='FINALIZAR'");
        if (!valor.isNull())
            MoConexion().execute("INSERT INTO Parametros (Id_Parametro, Valor_Num) VALUES ('FINALIZAR', " + valor + ")");
    }

    static bool marcaPresente() { return QFile::exists(QDir::current().filePath("Kalvo.up")); }
    static void crearMarca()
    {
        QFile marca(QDir::current().filePath("Kalvo.up"));
        ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    }

    static ProcesosDePrueba& procesos() { return dynamic_cast<ProcesosDePrueba&>(Procesos::actual()); }

    QString carpetaAnterior_;
};

// With no server name, get returns a form that is already unloaded. With a name, the form stays
// loaded and both of its timers stay off.
TEST_F(Salida, WithoutAServerNameItClosesAsItLoads)
{
    kalvo.MsServidor.clear();
    EXPECT_FALSE(IsLoaded(&forms::get<FrmSalir>()));
    kalvo.MsServidor = "localhost";
    FrmSalir& vigilante = forms::get<FrmSalir>();
    EXPECT_TRUE(IsLoaded(&vigilante));
    EXPECT_FALSE(vigilante.tmrForzarSalida->isActive()) << "the poll is off in its design";
    EXPECT_EQ(vigilante.tmrForzarSalida->interval(), 2000);
    EXPECT_FALSE(vigilante.TmrCerrarForma->isActive());
}

TEST_F(Salida, AnyValueButOneLeavesTheStationRunning)
{
    crearMarca();
    // Five cases: no row, a NULL value, 0, 2 and 1.5. None of them ends the station, removes the
    // marker or starts a process.
    for (const QString& valor : {QString(), QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("2"),
                                 QStringLiteral("1.5")}) {
        SCOPED_TRACE(valor.isNull() ? "no row" : valor.toStdString());
        finalizar(valor);
        TerminacionRegistrada fin;
        forms::get<FrmSalir>().tmrForzarSalida_Timer();
        EXPECT_FALSE(fin.terminada());
        EXPECT_TRUE(marcaPresente());
        EXPECT_TRUE(procesos().iniciados.isEmpty());
    }
}

TEST_F(Salida, OneShowsTheBoxThenStartsTheLockProgramAndEndsTheStation)
{
    finalizar("1");
    // The same exit must happen whether the marker is still present or is already gone.
    for (const bool conMarca : {true, false}) {
        SCOPED_TRACE(conMarca ? "marker present" : "marker already gone");
        if (conMarca)
            crearMarca();
        procesos().iniciados.clear();
        TerminacionRegistrada fin;
        FrmSalir& vigilante = forms::get<FrmSalir>();
        // The poll is started by hand so the test can see the tick stop it while the box is up.
        vigilante.tmrForzarSalida->start();
        QString mostrado;
        // Runs when the form is shown modally. It checks the state while the box is up, then fires
        // the close timer by hand so the modal call returns.
        answerNextModal([&](QWidget* caja) {
            EXPECT_EQ(caja, &vigilante);
            mostrado = vigilante.lblMensaje->text();
            EXPECT_FALSE(vigilante.tmrForzarSalida->isActive()) << "no poll while the box is up";
            EXPECT_TRUE(vigilante.TmrCerrarForma->isActive());
            EXPECT_FALSE(fin.terminada());
            vigilante.TmrCerrarForma_Timer();
        });
        vigilante.tmrForzarSalida_Timer();
        EXPECT_EQ(mostrado, "Cerrando terminal por petición del servidor");
        EXPECT_FALSE(vigilante.isVisible());
        EXPECT_FALSE(marcaPresente());
        // Exactly one process is started, candado.exe from the application's folder, and the
        // station is then ended.
        EXPECT_EQ(procesos().iniciados, QStringList{QCoreApplication::applicationDirPath() + "/candado.exe"});
        EXPECT_TRUE(fin.terminada());
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=2"), 1) << "nobody is signed out";
    }
}
