// An exception that escapes an event handler reaches the reporter in place,
// named by what was running, and the event loop goes on. The handlers below
// ask the loop to end before they throw: it ends only if events are still
// delivered after the failure. The button's clicked signal comes as a
// queued call, an event of the loop: a click of the mouse or by click()
// would pass the exception through Qt's widget code, built without
// unwinding, which then loses some of its memory (the sanitizer build
// reports it).

#include <gtest/gtest.h>

#include "platform/AplicacionProtegida.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

struct Reporte {
    QString falla;
    bool avisar;
    bool operator==(const Reporte&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Reporte& reporte)
{
    return os << reporte.falla.toStdString() << (reporte.avisar ? " (avisar)" : " (anotar)");
}

} // namespace

class AplicacionProtegidaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        boton_.setObjectName("boton");
        QObject::connect(&boton_, &QPushButton::clicked, [this] { alPulsar_(); });
        anterior_ = AplicacionProtegida::reemplazarReportero([this](const QString& falla, bool avisar) {
            reportes_.push_back({falla, avisar});
            alReportar_(avisar);
        });
    }

    void TearDown() override { AplicacionProtegida::reemplazarReportero(anterior_); }

    // Runs the event loop with `provocar` as its first event.
    void correr(const std::function<void()>& provocar)
    {
        QCoreApplication::removePostedEvents(&bucle_);  // an end asked for twice last time
        QMetaObject::invokeMethod(&bucle_, provocar, Qt::QueuedConnection);
        bucle_.exec();
    }

    // A handler that ends the loop, then throws `excepcion`.
    template <typename Excepcion>
    std::function<void()> fallar(Excepcion excepcion)
    {
        return [this, excepcion] {
            QMetaObject::invokeMethod(&bucle_, &QEventLoop::quit, Qt::QueuedConnection);
            throw excepcion;
        };
    }

    // The button's clicked signal, queued.
    void pulsar() { QMetaObject::invokeMethod(&boton_, "clicked", Qt::QueuedConnection, Q_ARG(bool, false)); }

    QEventLoop bucle_;
    QPushButton boton_;
    std::function<void()> alPulsar_ = [] {};
    std::vector<Reporte> reportes_;
    std::function<void(bool)> alReportar_ = [](bool) {};
    AplicacionProtegida::Reportero anterior_;
};

TEST_F(AplicacionProtegidaTest, EveryTestProgramRunsOnIt)
{
    EXPECT_NE(dynamic_cast<AplicacionProtegida*>(QCoreApplication::instance()), nullptr);
}

TEST_F(AplicacionProtegidaTest, AnEscapedExceptionIsReportedWithWhatWasRunningAndTheLoopGoesOn)
{
    QObject contexto;
    contexto.setObjectName("contexto");
    const struct {
        const char* caso;
        std::function<void()> provocar;
        QString termina;  // how the report ends
    } casos[] = {
        {"a button's clicked slot",
         [this] {
             alPulsar_ = fallar(std::runtime_error("Sin papel"));
             pulsar();
         },
         "QPushButton boton (MetaCall): Sin papel"},
        {"a single-shot timer", [this] { QTimer::singleShot(1, fallar(std::runtime_error("Sin red"))); },
         "(Timer): Sin red"},
        {"no std::exception, from a queued call",
         [&] { QMetaObject::invokeMethod(&contexto, fallar(42), Qt::QueuedConnection); },
         "QObject contexto (MetaCall): excepción sin descripción"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        reportes_.clear();
        correr(caso.provocar);
        ASSERT_EQ(reportes_.size(), 1u);
        EXPECT_TRUE(reportes_[0].falla.endsWith(caso.termina)) << reportes_[0];
        EXPECT_TRUE(reportes_[0].avisar);
    }
}

TEST_F(AplicacionProtegidaTest, AFailureWhileOneIsReportedIsOnlyWrittenDownAndAFailingReporterEndsNothing)
{
    alPulsar_ = fallar(std::runtime_error("Otra vez"));
    // The first report runs the loop, as a message does, meets the failure again, then throws.
    alReportar_ = [this](bool avisar) {
        if (!avisar)
            return;
        pulsar();
        QCoreApplication::processEvents();
        throw std::runtime_error("Sin bitácora");
    };
    correr([this] { pulsar(); });
    const QString falla = "QPushButton boton (MetaCall): Otra vez";
    EXPECT_EQ(reportes_, (std::vector<Reporte>{{falla, true}, {falla, false}}));

    // Over with it, the next failure is told again.
    reportes_.clear();
    alReportar_ = [](bool) {};
    correr([this] { pulsar(); });
    EXPECT_EQ(reportes_, (std::vector<Reporte>{{falla, true}}));
}
