// A bill's print job through the print queue: open, 80 texts (a 60-line
// bill with its header and totals), close, the file written and renamed
// into the spool folder. The queue program's part, taking the job away, is
// left out of the timing.

#include "DemoBranch.h"

#include "platform/CtlSpooler.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>

namespace {

QStringList textosDeCuenta()
{
    QStringList textos;
    textos << "<H>KALVO Centro</H><N>" << "Sucursal Centro<N>Av. Juárez 12, Centro<N>" << "Mesa 5   Mesero: JPEREZ<N>";
    for (int i = 0; i < 60; ++i)
        textos << QString("%1 ARRACHERA A LA PARRILLA      $%2.50").arg(1 + i % 3).arg(180 + i).left(40);
    for (int i = 0; i < 17; ++i)
        textos << QString("<B>Subtotal %1:</B>              $%2.00<N>").arg(i).arg(1000 + i);
    return textos;
}

void Spooler_CuentaDe80Textos(benchmark::State& state)
{
    demoBranchFile();  // a temporary data folder, so the spool folder is one too
    const QStringList textos = textosDeCuenta();
    CtlSpooler spooler(1);
    for (auto _ : state) {
        const qint32 trabajo = spooler.AbrirTrabajo("T", 4, "Ana García López");
        for (const QString& texto : textos)
            spooler.AgregarLinea(trabajo, texto);
        spooler.CerrarTrabajo(trabajo);
        state.PauseTiming();
        QFile::remove(CtlSpooler::carpeta() + QString("/%1.trabajo").arg(trabajo, 10, 10, QChar('0')));
        state.ResumeTiming();
    }
}
BENCHMARK(Spooler_CuentaDe80Textos)->Unit(benchmark::kMillisecond);

} // namespace
