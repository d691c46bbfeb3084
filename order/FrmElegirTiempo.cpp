#include "order/FrmElegirTiempo.h"

#include "core/BaseDatos.h"
#include "core/RelojInactividad.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <cmath>
#include <limits>

namespace {

// The form's design (twips).
constexpr int kAncho = 5400;
constexpr int kAlto = 6000;
constexpr int kColumnas = 3;
constexpr int kAnchoCelda = 1500;
constexpr int kAltoCelda = 640;  // 32 points
constexpr int kAnchoBoton = 1900;
constexpr int kAltoBoton = 900;
constexpr int kLargoPago = 15;

QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, int izquierda)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->setGeometry(twips::rect(izquierda, 4860, kAnchoBoton, kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 10, true));
    button->setAutoDefault(false);
    return button;
}

QString titulo(int tiempo)
{
    return tiempo == 0 ? QStringLiteral("Trabaja y Sale") : "Tiempo " + QString::number(tiempo);
}

} // namespace

qint16 NumeroDeTiempos()
{
    bool esNumero = false;
    const double valor = TextoDeValor(ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                                                   QStringLiteral("Id_Parametro='Num_Tiempos'")))
                             .toDouble(&esNumero);
    if (!esNumero || !(valor >= 0 && valor <= std::numeric_limits<qint16>::max()))
        return 0;
    return static_cast<qint16>(std::nearbyint(valor));
}

FrmElegirTiempo::FrmElegirTiempo()
    : Form<QDialog>(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , Label1(new QLabel(QStringLiteral("Elegir Tiempo"), this))
    , fraFormasPago(new QGroupBox(QStringLiteral("Tiempos"), this))
    , sprBotones(new Grid(fraFormasPago))
    , txtPago(new TextBox(this))
    , cmdAceptar(boton(QStringLiteral("Aceptar"), this, "cmdAceptar", 500))
    , cmdCancelar(boton(QStringLiteral("Cancelar"), this, "cmdCancelar", kAncho - 500 - kAnchoBoton))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmElegirTiempo"));
    setWindowTitle(QStringLiteral("Ajustar pagos"));
    setDefaultButton(cmdAceptar);
    setCancelButton(cmdCancelar);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(0, 120, kAncho, 500));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(StationFont(QStringLiteral("Arial"), 14, true));
    SetForeColor(Label1, Qt::white);
    fraFormasPago->setObjectName(QStringLiteral("fraFormasPago"));
    fraFormasPago->setGeometry(twips::rect(240, 720, kAncho - 480, 3240));
    SetForeColor(fraFormasPago, Qt::white);
    sprBotones->setObjectName(QStringLiteral("sprBotones"));
    sprBotones->setGeometry(twips::rect(120, 300, kAncho - 720, 2820));
    sprBotones->setColHeadersVisible(false);
    sprBotones->setRowHeadersVisible(false);
    sprBotones->setSelectionKind(Grid::Selection::None);
    sprBotones->setFont(StationFont(QStringLiteral("Arial"), 10, true));
    txtPago->setObjectName(QStringLiteral("txtPago"));
    txtPago->setGeometry(twips::rect(1200, 4140, kAncho - 2400, 500));
    txtPago->setMaxLength(kLargoPago);
    txtPago->setAlignment(Qt::AlignCenter);
    txtPago->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    SetForeColor(txtPago, Qt::green);
    SetBackColor(txtPago, Qt::black);

    connect(sprBotones, &Grid::Click, this, &FrmElegirTiempo::sprBotones_Click);
    connect(sprBotones, &Grid::ButtonClicked, this, &FrmElegirTiempo::sprBotones_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmElegirTiempo::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmElegirTiempo::cmdCancelar_Click);

    // Load
    PaintTeal(this);
    JoinClock(*UsrInactivo, this);
    llenarBotones(NumeroDeTiempos());
    resize(twips::toPixels(kAncho), twips::toPixels(kAlto));
}

// Every course from 0 to `tiempos`, three to a row; the cells after the last
// stay empty, and an empty cell reads as course 0.
void FrmElegirTiempo::llenarBotones(qint16 tiempos)
{
    const int renglones = (tiempos + kColumnas) / kColumnas;
    sprBotones->setMaxCols(kColumnas);
    sprBotones->setMaxRows(renglones);
    sprBotones->setRowHeight(GridBlock::kAll, kAltoCelda);
    for (int columna = 1; columna <= kColumnas; ++columna)
        sprBotones->setColWidth(columna, kAnchoCelda);
    for (int celda = 0; celda <= tiempos; ++celda) {
        const int columna = celda % kColumnas + 1;
        const int renglon = celda / kColumnas + 1;
        sprBotones->setButton(columna, renglon, titulo(celda));
        sprBotones->setValue(columna, renglon, celda);
    }
}

void FrmElegirTiempo::sprBotones_Click()
{
    MnTiempo = static_cast<qint16>(sprBotones->value(sprBotones->activeCol(), sprBotones->activeRow()).toInt());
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
