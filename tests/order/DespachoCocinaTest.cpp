// The calls that hand the dispatch tables, or a course, to the server: every
// value enters them as a literal, a login's apostrophe doubled inside its quotes.

#include <gtest/gtest.h>

#include "order/DespachoCocina.h"

TEST(DespachoCocina, CallsCarryTheirValuesAsLiterals)
{
    const struct {
        QString llamada;
        const char* esperada;
    } casos[] = {
        {despacho::MandarImpresion(2, "ADMIN", 996, 3), "Mandar_Impresion 2,'ADMIN','996',3"},
        {despacho::MandarImpresion(0, "O'NEIL", 1004, 0), "Mandar_Impresion 0,'O''NEIL','1004',0"},
        {despacho::MandarImpresionC(12, "O'NEIL", 1003, 3), "Mandar_Impresion_C 12,'O''NEIL','1003',3,1"},
        {despacho::MandarTiempo({.folio = 996, .cuenta = 1}, "O'NEIL", 2), "Mandar_Tiempo 996,1,'O''NEIL',2"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(caso.llamada.toStdString(), caso.esperada);
}
