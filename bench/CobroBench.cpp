// The cashier's "Aceptar" that settles a table, in a branch with a year of
// history: an order of two accounts of 60 lines each, the second paid
// earlier; on the first, three new payments (two cards with tips and
// references, cash with change), the close question answered "Si", terminal
// function 14 on (tax fields and both receipts into the spool). Timed from
// "Aceptar" to the moment the screen would press the order screen's "Lista
// mesas" (no order screen is loaded, so the lock's release and the
// open-tables refresh, timed by their own benchmark, are left out). The
// counters are the statements one "Aceptar" runs, by kind.

#include "DemoBranch.h"
#include "SucursalDeUnAnio.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/frmMsg.h"
#include "payments/FrmTecladoPago.h"
#include "payments/frmCaja.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int kFolio = 900002;

const QString& anioConMesaPorCobrar()
{
    static const QString archivo = [] {
        QString script = QString("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, "
                                 "CantHuespedes) VALUES (%1, 1, 62, 'N', 1, 1, 6);"
                                 "INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Num_Impresiones) VALUES "
                                 "(%1, 1, 1, 1), (%1, 1, 2, 1);")
                             .arg(kFolio);
        script += lineasConImpuesto(kFolio, 60, 1) + lineasConImpuesto(kFolio, 60, 2);
        script += QString("UPDATE Cuenta SET Total = 1.16 * (SELECT SUM(p.Precio_Neto) FROM ProductosXCuenta p "
                          "WHERE p.ID_Comanda = Cuenta.ID_Comanda AND p.Num_Cuenta = Cuenta.Num_Cuenta) "
                          "WHERE ID_Comanda = %1;")
                      .arg(kFolio);
        return anioCon("COBRO_ANIO.db", script);
    }();
    return archivo;
}

// The order open again, its second account paid earlier, nothing printed.
void reabrir()
{
    const QString folio = QString::number(kFolio);
    for (const QString& sql :
         {"DELETE FROM Pago WHERE ID_Comanda=" + folio,
          "INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina) "
          "SELECT ID_Comanda, Control, Num_Cuenta, 1, Total, 1, 0 FROM Cuenta WHERE ID_Comanda="
              + folio + " AND Num_Cuenta=2",
          "UPDATE Comanda SET Abierta=1, Fecha_Cierre=NULL, EnUsoPor=1 WHERE ID_Comanda=" + folio,
          "UPDATE Cuenta SET Pagada=0, Num_Impresiones=1, cfdi_formapago=NULL, SATMetodosDePago=NULL "
          "WHERE ID_Comanda=" + folio})
        MoConexion().execute(sql);
}

// Presses, once it shows, the keys of the next keypad or the named button of the next message.
void alAbrirse(const std::function<bool(QWidget*)>& responder)
{
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, responder] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && responder(modal))
            reloj->deleteLater();
    });
    reloj->start(0);
}

void pagar(frmCaja& caja, int columna, const QString& teclas)
{
    alAbrirse([teclas](QWidget* ventana) {
        auto* teclado = qobject_cast<FrmTecladoPago*>(ventana);
        if (!teclado)
            return false;
        for (const QChar tecla : teclas) {
            if (tecla.isDigit())
                teclado->cmdDigito.at(tecla.digitValue())->click();
            else if (tecla == '.')
                teclado->cmdDigito.at(12)->click();
            else if (tecla == 'C')
                teclado->cmdCuenta->click();
            else if (tecla == 'P')
                teclado->cmdPropina->click();
            else if (tecla == 'R')
                teclado->cmdReferencia->click();
        }
        teclado->cmdAceptar->click();
        return true;
    });
    emit caja.sprBotones->ButtonClicked(columna, 1);
}

QPointer<frmCaja> cajaConPagos()
{
    QPointer<frmCaja> caja = new frmCaja;
    caja->Numero_Comanda(kFolio);
    caja->Numero_Control(1);
    caja->Numero_Cuenta(1);
    caja->show();
    pagar(*caja, 4, "3000C50P1111R");  // Tarjeta
    pagar(*caja, 4, "2000C30P2222R");
    pagar(*caja, 1, "3200C");          // Efectivo: 45.20 of change
    return caja;
}

void aceptar(frmCaja& caja)
{
    alAbrirse([](QWidget* ventana) {
        auto* mensaje = qobject_cast<frmMsg*>(ventana);
        if (!mensaje)
            return false;
        for (QPushButton* boton : mensaje->findChildren<QPushButton*>())
            if (boton->text() == "Si" && boton->isVisible())
                boton->click();
        return true;
    });
    caja.cmdAceptar->click();
}

void Caja_AceptarCierraMesaDeDosCuentasConUnAnioDeHistoria(benchmark::State& state)
{
    aplicacion();
    conectarA(anioConMesaPorCobrar());
    kalvo.MnTerminal = 1;
    kalvo.MnIDEmpleado = 1;
    kalvo.MnAnchoTicket = 40;
    kalvo.MbFunciones[14] = true;
    const auto cerrada = [] {
        return MoConexion().query("SELECT Abierta FROM Comanda WHERE ID_Comanda=" + QString::number(kFolio))->field(0)
               .toInt() == 0;
    };
    reabrir();
    QPointer<frmCaja> caja = cajaConPagos();
    for (const auto& [clase, veces] : sentenciasPorClase([&] { aceptar(*caja); }).asKeyValueRange())
        state.counters[clase.toStdString()] = veces;
    if (!cerrada())
        std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quitarTrabajosDelSpool();
        reabrir();
        caja = cajaConPagos();
        state.ResumeTiming();
        aceptar(*caja);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    quitarTrabajosDelSpool();
    kalvo.MbFunciones[14] = false;
    conectarA(demoBranchFile());
}
BENCHMARK(Caja_AceptarCierraMesaDeDosCuentasConUnAnioDeHistoria)->Unit(benchmark::kMillisecond);

} // namespace
