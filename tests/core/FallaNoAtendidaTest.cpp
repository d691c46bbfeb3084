// The station's report of an exception that escaped an event handler, put
// in place as main() puts it: one log line with what was running, one
// message, given once the handler's transaction has rolled back, and the
// event loop goes on. The handlers below ask the loop to end before they
// throw: it ends only if events are still delivered after the failure. The
// button's clicked signal comes as a queued call, an event of the loop (see
// tests/platform/AplicacionProtegidaTest.cpp).

#include "BaseSucursal.h"
#include "FallasDePrueba.h"

#include "core/FallaNoAtendida.h"
#include "core/Transaccion.h"
#include "platform/AplicacionProtegida.h"

#include <QEventLoop>
#include <QPushButton>

#include <functional>
#include <stdexcept>

namespace {

const QString kOcupada = "Se agotó el tiempo de espera: otra terminal tiene ocupada la base de datos";

} // namespace

class FallaNoAtendida : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        boton_.setObjectName("cmdPrueba");
        QObject::connect(&boton_, &QPushButton::clicked, [this] { fallar(); });
        anterior_ = AplicacionProtegida::reemplazarReportero(ReportarFallaNoAtendida);
    }

    void TearDown() override
    {
        AplicacionProtegida::reemplazarReportero(anterior_);
        BaseSucursal::TearDown();
    }

    // Runs the event loop with `provocar` as its first event.
    void correr(const std::function<void()>& provocar)
    {
        QMetaObject::invokeMethod(&bucle_, provocar, Qt::QueuedConnection);
        bucle_.exec();
    }

    // A handler that ends the loop, then fails inside a transaction that has written.
    void fallar()
    {
        QMetaObject::invokeMethod(&bucle_, &QEventLoop::quit, Qt::QueuedConnection);
        Transaccion transaccion;
        ASSERT_TRUE(ActualizarTabla("Terminal", "Reiniciar=1", "ID_Terminal=1"));
        throw db::DbError(db::kCommandTimeout, kOcupada);
    }

    // The button's clicked signal, queued.
    void pulsar() { QMetaObject::invokeMethod(&boton_, "clicked", Qt::QueuedConnection, Q_ARG(bool, false)); }

    // The log lines of the escaped failures.
    static QStringList fallasAnotadas()
    {
        QStringList lineas;
        for (const QString& linea : bitacora())
            if (linea.startsWith(kBitacoraFallaNoAtendida))
                lineas << linea.mid(kBitacoraFallaNoAtendida.size());
        return lineas;
    }

    QEventLoop bucle_;
    QPushButton boton_;
    AplicacionProtegida::Reportero anterior_;
};

TEST_F(FallaNoAtendida, IsLoggedAndToldOnceTheTransactionRolledBackAndTheStationGoesOn)
{
    const struct {
        const char* caso;
        std::function<void()> provocar;
        QString termina;  // how the log line ends
    } casos[] = {
        {"a button's clicked slot", [this] { pulsar(); }, "QPushButton cmdPrueba (MetaCall): " + kOcupada},
        {"a single-shot timer", [this] { QTimer::singleShot(1, [this] { fallar(); }); }, "(Timer): " + kOcupada},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const qsizetype antes = fallasAnotadas().size();
        QString mensaje;
        QVariant reiniciarAlAvisar;
        bool abiertaAlAvisar = true;
        answerNextModal([&](QWidget* caja) {
            mensaje = textoDelMensaje(caja);
            reiniciarAlAvisar = ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1");
            abiertaAlAvisar = transaccionAbierta();
            pressButton(caja, "Aceptar");
        });
        correr(caso.provocar);
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(mensaje, kFallaNoAtendida);
        EXPECT_EQ(reiniciarAlAvisar, QVariant(false)) << "rolled back before the message";
        EXPECT_FALSE(abiertaAlAvisar);
        const QStringList fallas = fallasAnotadas();
        ASSERT_EQ(fallas.size(), antes + 1);
        EXPECT_TRUE(fallas.last().endsWith(caso.termina)) << fallas.last().toStdString();
        EXPECT_EQ(bitacora().value(bitacora().size() - 2), kTransaccionDeshecha);
    }
}

// Failures while the message is up, one from a button and one from the
// message box itself, are written down; no second message comes.
TEST_F(FallaNoAtendida, FailuresWhileItsMessageIsUpAreOnlyLogged)
{
    struct Lanzador : QObject {
        bool eventFilter(QObject*, QEvent* evento) override
        {
            if (evento->type() == QEvent::User)
                throw std::runtime_error("Caja rota");
            return false;
        }
    } lanzador;
    answerNextModal([&](QWidget* caja) {
        pulsar();
        QCoreApplication::processEvents();
        caja->installEventFilter(&lanzador);
        QEvent evento(QEvent::User);
        QCoreApplication::sendEvent(caja, &evento);
        pressButton(caja, "Aceptar");
    });
    correr([this] { pulsar(); });
    EXPECT_EQ(pendingModalAnswers(), 0);
    const QString boton = "QPushButton cmdPrueba (MetaCall): " + kOcupada;
    EXPECT_EQ(fallasAnotadas().join('\n').toStdString(),
              QStringList({boton, boton, "frmMsg frmMsg (User): Caja rota"}).join('\n').toStdString());
    EXPECT_EQ(ObtenerCampo("Reiniciar", "Terminal", "ID_Terminal=1"), QVariant(false));
}
