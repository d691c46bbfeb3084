// A courtesy's lines, calls and recording as values, without the courtesy
// screen (the demo account of CortesiaEnPantalla.h: line 1 a steak of
// 115.50, line 2 a flan of 58, line 3 a soda of 34.80).

#include "tests/core/FallasDePrueba.h"
#include "CortesiaEnPantalla.h"

#include "loyalty/AplicarCortesia.h"

namespace {

// Parses a decimal text into Currency; a text that does not parse fails the current test and the
// default-constructed monto is returned.
Currency pesos(const char* texto)
{
    Currency monto;
    EXPECT_TRUE(Currency::parse(QString::fromLatin1(texto), monto)) << texto;
    return monto;
}

QList<LineaDeCortesia> cuenta()
{
    // The ids run 1 to 3 in this order, which lineasDe relies on: it fetches id N at index N - 1,
    // so an id outside 1..3 is out of range for at().
    return {{1, "Arrachera", pesos("115.5"), 1}, {2, "Flan", pesos("58"), 5}, {3, "Refresco", pesos("34.8"), 3}};
}

// The lines of the account with those ids, in that order.
QList<LineaDeCortesia> lineasDe(const QList<qint32>& ids)
{
    QList<LineaDeCortesia> lineas;
    for (qint32 id : ids)
        lineas << cuenta().at(id - 1);
    return lineas;
}

// Reduces lines to their ids, so each case can state its expectation as a plain list of numbers.
QList<qint32> ids(const QList<LineaDeCortesia>& lineas)
{
    QList<qint32> lista;
    for (const LineaDeCortesia& linea : lineas)
        lista << linea.linea;
    return lista;
}

} // namespace

TEST(LineasElegidas, TheSelectedLinesOnceInTheOrderSelectedOtherwiseTheFirstLine)
{
    const struct {
        const char* caso;
        QList<qint32> seleccion;
        bool porSeleccion;
        QList<qint32> elegidas;
    } casos[] = {
        {"nothing selected", {}, true, {1}},
        {"two lines, as selected", {3, 1}, true, {3, 1}},
        {"a line selected twice", {2, 2}, true, {2}},
        {"a type without selection", {3}, false, {1}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ids(LineasElegidas(cuenta(), lineasDe(caso.seleccion), caso.porSeleccion)), caso.elegidas)
            << caso.caso;
    // With no lines in the account there is no first line to fall back on, so nothing is chosen.
    EXPECT_TRUE(LineasElegidas({}, {}, true).isEmpty()) << "an account without lines";
}

class CortesiaSinPantalla : public CortesiaEnPantalla {};

TEST_F(CortesiaSinPantalla, TheCallsByKind)
{
    const struct {
        const char* clase;
        QList<qint32> elegidas;
        const char* monto;
        qint64 cliente;
        QStringList llamadas;
    } casos[] = {
        {"P", {3, 1}, "0", 0, {"Ingresar_Cortesia 3,11,'O''HARA',1", "Ingresar_Cortesia 1,11,'O''HARA',1"}},
        {"E", {2}, "0", 0, {"Ingresar_Cortesia 2,11,'O''HARA',1"}},
        {"F", {2}, "9", 7, {"Ingresar_Cortesia 2,11,'O''HARA',1"}},
        {"A", {2, 3}, "25.5", 600012345678901,
         {"Ingresar_Cortesia 2,11,'O''HARA',1,25.5,600012345678901",
          "Ingresar_Cortesia 3,11,'O''HARA',1,25.5,600012345678901"}},
        {"p", {3}, "9", 7, {"Ingresar_Cortesia 1,11,'O''HARA',1,0,0"}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(LlamadasDeCortesia(caso.clase, 11, "O'HARA", lineasDe(caso.elegidas), cuenta(), pesos(caso.monto),
                                     caso.cliente),
                  caso.llamadas)
            << caso.clase;
    // An unknown kind over an account without lines produces no calls.
    EXPECT_TRUE(LlamadasDeCortesia("X", 11, "", {}, {}).isEmpty()) << "an account without lines";
}

TEST_F(CortesiaSinPantalla, RecordedOnceATypeAndNotOnAnOrderHeldElsewhere)
{
    const ClaveCuenta clave{1002, 2, 1};
    std::optional<QList<ParteDeCortesia>> dadasDelTipo;
    EXPECT_EQ(mensajesDurante([&] { dadasDelTipo = RegistrarCortesia(clave, 11, {"Ingresar_Cortesia 1,11,'',1"}); }),
              QStringList{});
    EXPECT_EQ(dadasDelTipo, (QList<ParteDeCortesia>{{1, pesos("115.5")}})) << "what came off, read back";
    EXPECT_EQ(dadas(), QStringList{"1|11||1|115.5|0"});

    bool hecha = false;
    // A second courtesy of type 11 on the same account is refused with a message, and nothing is
    // returned.
    EXPECT_EQ(mensajesDurante(
                  [&] { hecha = RegistrarCortesia(clave, 11, {"Ingresar_Cortesia 2,11,'',1"}).has_value(); }),
              QStringList{"Solo se permite un descuento del mismo tipo por cuenta!"});
    EXPECT_FALSE(hecha);

    // Once user 2 holds the order, even a different type (13) is refused, with the holder's name.
    ejecutar({"UPDATE Comanda SET EnUsoPor=2 WHERE ID_Comanda=1002"});
    EXPECT_EQ(mensajesDurante(
                  [&] { hecha = RegistrarCortesia(clave, 13, {"Ingresar_Cortesia 2,13,'',1"}).has_value(); }),
              QStringList{"Mesa en uso por Juan Pérez Soto"});
    EXPECT_FALSE(hecha);
    // Neither refusal adds a row or leaves a transaction open.
    EXPECT_EQ(dadas(), QStringList{"1|11||1|115.5|0"});
    EXPECT_FALSE(transaccionAbierta());
}
