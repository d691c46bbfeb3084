// The cashier's payments as values: the sums the panel shows and the change
// out of the first cash payment. A bill of 1000 taxed at 16%, 600 paid, so
// 400 still due.

#include "payments/PagosCaja.h"

#include <gtest/gtest.h>

namespace {

Currency pesos(double monto)
{
    return Currency::fromDouble(monto);
}

// The recorded payments sum 600, matching pagado; with the 1000 bill that leaves the 400 due that
// every case below is measured against.
CuentaEnCaja cuenta()
{
    CuentaEnCaja cuenta;
    cuenta.monto = pesos(1000);
    cuenta.pagado = pesos(600);
    cuenta.porcentaje = 0.16;
    cuenta.pagos = {{"Efectivo", pesos(500), Currency()}, {"Tarjeta", pesos(100), pesos(25.5)}};
    return cuenta;
}

// One payment as keyed: a type id, its class letter (class "E" is the one whose first payment
// gives change in these cases), the amount and the tip.
struct Tecleado {
    qint32 tipo;
    const char* clase;
    double monto;
    double propina;
};

// Opens and completes each keyed payment in order on the freshly loaded account, naming each type
// "Tipo n" with an empty reference; the order matters because the change comes out of the first
// cash payment.
PagosDeCaja conPagos(const QList<Tecleado>& tecleados)
{
    PagosDeCaja pagos;
    pagos.cargar(cuenta());
    for (const Tecleado& pago : tecleados) {
        pagos.abrir(pago.tipo, QStringLiteral("Tipo %1").arg(pago.tipo), pago.clase);
        pagos.completar(pesos(pago.monto), pesos(pago.propina), QString());
    }
    return pagos;
}

// Flattens payments to "tipo:monto+propina" so that amounts and tips compare as one string list,
// e.g. "1:-50+0" for cash that gave 60 back.
QStringList montos(const QList<PagoNuevo>& pagos)
{
    QStringList textos;
    for (const PagoNuevo& pago : pagos)
        textos << QString::number(pago.tipo) + ":" + pago.monto.toShortString() + "+" + pago.propina.toShortString();
    return textos;
}

} // namespace

// In the third case 150 + 10 + 300 tender 460 against 400 due; the 60 of change comes off the
// first cash payment (type 1), leaving it at -50, while type 6, also class "E", keeps its 300. In
// the fourth the tip of 50 counts for nothing: 390 + 20 = 410, so 10 of change leaves the cash at
// 10. In the last case 501 against 400 needs change and no payment is class "E", so nothing can be
// registered.
TEST(PagosDeCaja, TheChangeComesOutOfTheFirstCashPaymentOnlyWhenTheTenderedPassesWhatIsDue)
{
    const struct {
        const char* caso;
        QList<Tecleado> pagos;
        std::optional<QStringList> registrados;  // none: refused for want of cash
    } casos[] = {
        {"short of what is due", {{2, "T", 300, 20}, {1, "E", 50, 0}}, QStringList{"2:300+20", "1:50+0"}},
        {"exactly what is due, by card", {{2, "T", 400, 0}}, QStringList{"2:400+0"}},
        {"card, then two cash payments", {{2, "T", 150, 5}, {1, "E", 10, 0}, {6, "E", 300, 0}},
         QStringList{"2:150+5", "1:-50+0", "6:300+0"}},
        {"a tip is no part of the change", {{2, "T", 390, 50}, {1, "E", 20, 0}}, QStringList{"2:390+50", "1:10+0"}},
        {"change and no cash", {{2, "T", 500, 0}, {3, "V", 1, 0}}, std::nullopt},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        PagosDeCaja pagos = conPagos(caso.pagos);
        const std::optional<QList<PagoNuevo>> registrados = pagos.aRegistrar();
        ASSERT_EQ(registrados.has_value(), caso.registrados.has_value());
        if (registrados) {
            EXPECT_EQ(montos(*registrados), *caso.registrados);
        }
        // Read before tomarCambio so that a refused case can show the payments left exactly as
        // keyed.
        const QStringList tecleados = montos(pagos.nuevos());
        pagos.tomarCambio();
        if (registrados)
            EXPECT_EQ(montos(pagos.nuevos()), *caso.registrados) << "the cash shows what it kept";
        else
            EXPECT_EQ(montos(pagos.nuevos()), tecleados);
    }
}

// A card of 150 with a tip of 5 plus 300 cash tender 450 against 400 due: 50 of change, and the
// covered amount is the whole 1000 bill.
TEST(PagosDeCaja, TheSumsCountWhatWasTenderedBeforeAndAfterTheChangeIsTaken)
{
    PagosDeCaja pagos = conPagos({{2, "T", 150, 5}, {1, "E", 300, 0}});
    EXPECT_TRUE(pagos.sumado());
    EXPECT_EQ(pagos.resta(), pesos(400));
    EXPECT_EQ(pagos.pagos(), pesos(450));
    EXPECT_EQ(pagos.propinas(), pesos(5));
    EXPECT_EQ(pagos.totales().cambio, pesos(50));
    EXPECT_EQ(pagos.totales().cubierto, pesos(1000));
    // pagos() and the change stay at 450 and 50 once the change is taken, so the sums count what
    // was tendered and not what is left in the cash row.
    pagos.tomarCambio();
    EXPECT_EQ(pagos.pagos(), pesos(450));
    EXPECT_EQ(pagos.totales().cambio, pesos(50));
    // A second tomarCambio must not take another 50: the cash row stays at 300 - 50 = 250, and
    // aRegistrar then finds nothing more to take.
    pagos.tomarCambio();
    EXPECT_EQ(pagos.nuevos()[1].monto, pesos(250)) << "taken once";
    ASSERT_TRUE(pagos.aRegistrar().has_value());
    EXPECT_EQ(montos(*pagos.aRegistrar()), montos(pagos.nuevos())) << "nothing more to take";
}

TEST(PagosDeCaja, TakingOffAPaymentOrItsTipChangesTheSumsAndALoadStartsAgain)
{
    // A card of 300 with a tip of 20 plus 200 cash; once the cash (index 1) is removed, 300 falls
    // short of the 400 due, so the covered amount and the breakdown total are 300 and not the
    // whole bill.
    PagosDeCaja pagos = conPagos({{2, "T", 300, 20}, {1, "E", 200, 0}});
    pagos.quitarPropina(0);
    EXPECT_EQ(pagos.propinas(), Currency());
    EXPECT_EQ(pagos.pagos(), pesos(500));
    pagos.quitar(1);
    EXPECT_EQ(pagos.pagos(), pesos(300));
    EXPECT_EQ(pagos.totales().cubierto, pesos(300));
    EXPECT_EQ(pagos.totales().desglose.total, pesos(300));

    pagos.abrir(1, "Efectivo", "E");
    EXPECT_TRUE(pagos.abierto());
    pagos.descartar();
    EXPECT_FALSE(pagos.abierto());
    EXPECT_EQ(pagos.nuevos().size(), 1);

    // Loading again drops the new payments and the sums, and the bill's breakdown returns to its
    // full 1000.
    pagos.cargar(cuenta());
    EXPECT_TRUE(pagos.nuevos().isEmpty());
    EXPECT_FALSE(pagos.sumado());
    EXPECT_EQ(pagos.desgloseDeLaCuenta().total, pesos(1000));
}
