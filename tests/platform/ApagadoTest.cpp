#include <gtest/gtest.h>

#include "platform/ApagadoDePrueba.h"
#include "platform/FinEstacion.h"

TEST(Apagado, EveryTestHasTheRecordingAdapter)
{
    EXPECT_NE(dynamic_cast<ApagadoDePrueba*>(&Apagado::actual()), nullptr);
}

TEST(Apagado, OnTheStationOnlyARestartEndsItToStartAnewAndAShutdownEndsIt)
{
    const struct {
        Apagado::Accion accion;
        bool deNuevo;
    } casos[] = {{Apagado::Accion::Reiniciar, true}, {Apagado::Accion::Apagar, false}};
    for (const auto& caso : casos) {
        TerminacionRegistrada fin;
        ApagadoEstacion().solicitar(caso.accion);
        EXPECT_TRUE(fin.terminada());
        EXPECT_EQ(fin.estado(), 0);
        EXPECT_EQ(fin.iniciarDeNuevo(), caso.deNuevo);
    }
}
