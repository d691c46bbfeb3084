/*
 * Builds the course picker on the shared button selector. It reads the branch's course count, lays
 * out one button per course and records the value of the cell touched. Aceptar or Cancelar sets
 * the accept flag and hides the form, so the caller reads the choice afterwards.
 */
#include "order/FrmElegirTiempo.h"

#include "core/BaseDatos.h"
#include "core/Variante.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

#include <cmath>
#include <limits>

namespace {

QString titulo(int tiempo)
{
    return tiempo == 0 ? QStringLiteral("Trabaja y Sale") : "Tiempo " + QString::number(tiempo);
}

} // namespace

qint16 NumeroDeTiempos()
{
    bool esNumero = false;
    // The parameter's text is read as a double. The range test also rejects NaN, because every
    // comparison with NaN is false. With the default rounding mode, "3.6" rounds to 4, while "-1"
    // or "abc" give 0.
    const double valor = TextoDeValor(ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                                                   QStringLiteral("Id_Parametro='Num_Tiempos'")))
                             .toDouble(&esNumero);
    if (!esNumero || !(valor >= 0 && valor <= std::numeric_limits<qint16>::max()))
        return 0;
    return static_cast<qint16>(std::nearbyint(valor));
}

FrmElegirTiempo::FrmElegirTiempo()
    : SelectorDeBotones("FrmElegirTiempo", QStringLiteral("Elegir Tiempo"), QStringLiteral("Tiempos"))
{
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmElegirTiempo::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmElegirTiempo::cmdCancelar_Click);
    llenarBotones(NumeroDeTiempos());
}

// Every course from 0 to `tiempos`, three to a row; the cells after the last
// stay empty, and an empty cell reads as course 0.
void FrmElegirTiempo::llenarBotones(qint16 tiempos)
{
    // There are tiempos + 1 buttons, course 0 included, so the rows are rounded up from that
    // count. For 4 courses there are 5 buttons and (4 + 3) / 3 = 2 rows.
    prepararBotones(kColumnas, (tiempos + kColumnas) / kColumnas);
    for (int celda = 0; celda <= tiempos; ++celda) {
        // Cells fill left to right from column 1. Cell 4 goes to column 2 of row 2.
        const int columna = celda % kColumnas + 1;
        const int renglon = celda / kColumnas + 1;
        sprBotones->setButton(columna, renglon, titulo(celda));
        sprBotones->setValue(columna, renglon, celda);
    }
}

void FrmElegirTiempo::celdaTocada(int columna, int renglon)
{
    // The course comes from the cell's stored value, not its caption. An empty cell's value reads
    // as 0.
    MnTiempo = static_cast<qint16>(sprBotones->value(columna, renglon).toInt());
    txtPago->setText("Tiempo " + QString::number(MnTiempo));
}

void FrmElegirTiempo::cmdAceptar_Click()
{
    MbAceptar = true;
    hide();
}

void FrmElegirTiempo::cmdCancelar_Click()
{
    MbAceptar = false;
    hide();
}
