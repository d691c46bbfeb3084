// The closing's own check, inside its transaction: folio 40 (table 40,
// control 1) with a bill of 500 on account 1, held by Ana (1), closed by
// her whatever the screen read before.

#include "tests/core/BaseSucursal.h"

#include "core/ClaveCuenta.h"
#include "payments/CierreComanda.h"

namespace {

// Each test starts with order 40 seeded by SetUp, and each case in the loop below seeds it again
// after nuevaSucursal. The closing is therefore judged only against that case's own payments and
// accounts.
class CierreComandaTest : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        sembrar();
    }

    // Makes terminal 1 and employee 1 the current session, so CerrarComanda(..., 1, ...) runs as
    // the holder of the order. Inserts Comanda 40 with EnUsoPor=1 and one account of 500.
    static void sembrar()
    {
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, CantHuespedes) "
                 "VALUES (40, 1, 40, 'N', 1, 1, 2)");
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Num_Impresiones) "
                 "VALUES (40, 1, 1, 500, 1)");
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // Abierta|Pagada|closing audit rows of the order.
    static QString estado()
    {
        // Builds three counts: open Comanda rows, account 1's Pagada with NULL read as 0, and
        // Bitacora rows starting "Comanda 40 cerrada". "0|1|1" is closed, paid and logged once;
        // "1|0|0" is untouched.
        return QString("%1|%2|%3")
            .arg(NumeroDeCampo("COUNT(*)", "Comanda", "ID_Comanda=40 AND Control=1 AND Abierta=1"))
            .arg(NumeroDeCampo("COALESCE(Pagada, 0)", "Cuenta", "ID_Comanda=40 AND Control=1 AND Num_Cuenta=1"))
            .arg(NumeroDeCampo("COUNT(*)", "Bitacora", "Texto LIKE 'Comanda 40 cerrada%'"));
    }
};

} // namespace

TEST_F(CierreComandaTest, AnOrderItsPaymentsNoLongerReachIsNotClosed)
{
    // The order closes only when its payments reach the sum of all its account totals. 300+250=550
    // reaches 500; 300+150=450 falls short. 500 falls short of 500+60=560 once a second account
    // exists, and no payments never reach 500.
    const struct {
        const char* caso;
        QStringList pagos;       // Monto_Pago of account 1
        const char* otraCuenta;  // the total of a second account, when there is one
        bool cerrada;
    } casos[] = {
        {"paid", {"500"}, nullptr, true},
        {"paid beyond the bill", {"300", "250"}, nullptr, true},
        {"short of the bill", {"300", "150"}, nullptr, false},
        {"an account added meanwhile", {"500"}, "60", false},
        {"without payments", {}, nullptr, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        nuevaSucursal();
        sembrar();
        for (const QString& monto : caso.pagos)
            ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, ID_Tipo_Pago, Monto_Pago) "
                     "VALUES (40, 1, 1, 1, 1, " + monto + ")");
        if (caso.otraCuenta)
            ejecutar(QString("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Num_Impresiones) "
                             "VALUES (40, 1, 2, %1, 1)")
                         .arg(caso.otraCuenta));
        CierreDeComanda cierre;
        // The debt is read after this case's rows are written, so the outcome rests on the check
        // CerrarComanda makes against the sums. mensajesDurante collects whatever message that
        // check shows.
        const std::optional<DeudaDeComanda> deuda = LeerDeuda({40, 1, 1});
        ASSERT_TRUE(deuda.has_value());
        const QStringList mensajes = mensajesDurante([&] { cierre = CerrarComanda({40, 1, 1}, 1, *deuda); });
        EXPECT_EQ(cierre.hecho, caso.cerrada);
        // A refusal is kept apart from a failed check: here the order is open and held by employee
        // 1 in every case, so only hecho changes.
        EXPECT_FALSE(cierre.rechazo.has_value()) << "the order itself was open and hers";
        EXPECT_EQ(estado(), caso.cerrada ? "0|1|1" : "1|0|0");
        EXPECT_EQ(mensajes, caso.cerrada ? QStringList{}
                                         : QStringList{"La cuenta cambió y ya no está pagada: la mesa sigue abierta"});
    }
}
