#include "tests/core/BaseSucursal.h"

#include "core/Pantallas.h"
#include "payments/AbrirCaja.h"
#include "payments/RegistrarPantallasPagos.h"
#include "payments/frmCaja.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <functional>

// Accounts whose keys hold a zero catch a load made before all three
// numbers are set.
class Caja : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        for (const char* fila : {"5,1,1,100.93", "5,0,0,33", "5,1,0,44", "0,1,1,55", "5,0,1,66"})
            ASSERT_TRUE(InsertarEnTabla("Cuenta", "ID_Comanda,Control,Num_Cuenta,Total", fila));
    }
};

TEST_F(Caja, TheAccountLoadsOnceTheThirdNumberArrivesWithItsTotalRounded)
{
    frmCaja caja;
    caja.Numero_Comanda(5);
    EXPECT_EQ(caja.nMonto, Currency());
    caja.Numero_Control(1);
    EXPECT_EQ(caja.nMonto, Currency());
    caja.Numero_Cuenta(1);
    EXPECT_EQ(caja.nMonto, Currency::fromUnits(1010000));
}

TEST_F(Caja, AnyOrderOfTheNumbersLoadsWhenTheLastArrives)
{
    frmCaja caja;
    caja.Numero_Cuenta(1);
    caja.Numero_Control(1);
    EXPECT_EQ(caja.nMonto, Currency());
    caja.Numero_Comanda(5);
    EXPECT_EQ(caja.nMonto, Currency::fromUnits(1010000));
}

TEST_F(Caja, AZeroNumberNeverLoads)
{
    const struct {
        qint32 comanda;
        qint16 control, cuenta;
    } casos[] = {{0, 1, 1}, {5, 0, 1}, {5, 1, 0}, {5, 0, 0}};
    for (const auto& caso : casos) {
        frmCaja caja;
        caja.Numero_Comanda(caso.comanda);
        caja.Numero_Control(caso.control);
        caja.Numero_Cuenta(caso.cuenta);
        EXPECT_EQ(caja.nMonto, Currency()) << caso.comanda << "," << caso.control << "," << caso.cuenta;
    }
}

TEST_F(Caja, AnAccountWithoutRowHasNothingDue)
{
    frmCaja caja;
    caja.Numero_Comanda(9);
    caja.Numero_Control(1);
    caja.Numero_Cuenta(1);
    EXPECT_EQ(caja.nMonto, Currency());
}

TEST_F(Caja, AbrirCajaShowsTheLoadedAccountModallyAndReturnsWhenItCloses)
{
    Currency mostrado;
    QString titulo;
    answerNextModal([&](QWidget* ventana) {
        auto* caja = qobject_cast<frmCaja*>(ventana);
        ASSERT_NE(caja, nullptr);
        mostrado = caja->nMonto;
        titulo = caja->windowTitle();
        caja->close();
    });
    AbrirCaja(5, 1, 1);
    EXPECT_EQ(pendingModalAnswers(), 0);
    EXPECT_EQ(mostrado, Currency::fromUnits(1010000));
    EXPECT_EQ(titulo, "Pago");
}

TEST_F(Caja, CancelarEscAndTheCloseBoxLeaveWritingNothingWithTheOrderScreenInFrontAgain)
{
    const QList<std::pair<const char*, std::function<void(frmCaja&)>>> salidas{
        {"Cancelar", [](frmCaja& caja) { caja.cmdCancelar->click(); }},
        {"Esc", [](frmCaja& caja) { QTest::keyClick(&caja, Qt::Key_Escape); }},
        {"the close box", [](frmCaja& caja) { caja.close(); }},
    };
    auto estado = [] {
        QStringList filas;
        for (const char* sql : {"SELECT * FROM Cuenta ORDER BY 1, 2, 3", "SELECT * FROM Pago", "SELECT * FROM Comanda"}) {
            const auto recordset = MoConexion().query(sql);
            for (const auto& fila : recordset->rows())
                for (const QVariant& valor : fila)
                    filas << valor.toString();
        }
        return filas;
    };
    for (const auto& [salida, salir] : salidas) {
        SCOPED_TRACE(salida);
        QWidget comanda;  // the order screen that opens the cashier
        comanda.setObjectName("frmComanda");
        comanda.show();
        comanda.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&comanda));
        const QStringList antes = estado();
        QPointer<frmCaja> abierta;
        answerNextModal([&](QWidget* ventana) {
            abierta = qobject_cast<frmCaja*>(ventana);
            ASSERT_NE(abierta, nullptr);
            EXPECT_TRUE(abierta->cmdCancelar->isVisible());
            EXPECT_EQ(abierta->cmdCancelar->text(), "Cancelar");
            salir(*abierta);
        });
        AbrirCaja(5, 1, 1);
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_TRUE(!abierta || !IsLoaded(abierta)) << "unloaded";
        EXPECT_EQ(estado(), antes);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&comanda));
    }
}

TEST_F(Caja, ALoadThatCannotRunReachesTheCallerOfAbrirCaja)
{
    MoConexion().close();
    QStringList mensajes;
    responderMensaje(mensajes);
    EXPECT_THROW(AbrirCaja(5, 1, 1), db::DbError);
    EXPECT_EQ(mensajes.size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Caja, LowerScreensReachTheCashierThroughItsSlot)
{
    RegistrarPantallasPagos();
    Currency mostrado;
    answerNextModal([&](QWidget* ventana) {
        mostrado = qobject_cast<frmCaja*>(ventana)->nMonto;
        ventana->close();
    });
    pantallas::abrirCaja(5, 1, 1);
    pantallas::abrirCaja.registrar({});
    EXPECT_EQ(mostrado, Currency::fromUnits(1010000));
}
