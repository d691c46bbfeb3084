/*
 * A full-screen list of employees without a card: a touched row gives that employee a card, and
 * the list is then read again so that the row disappears.
 */
#include "staff/FrmAltaTarjetas.h"

#include "core/BaseDatos.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

#include <QScreen>

namespace {

// Button sizes are in twips and are turned into pixels through twips::rect and twips::toPixels.
constexpr int kAltoBoton = 915;
constexpr int kAnchoBoton = 1395;

} // namespace

FrmAltaTarjetas::FrmAltaTarjetas(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ListaEmpleados(this, QStringLiteral("ASIGNACIÓN DE CONTRASEÑAS")),
      cmdCancelar(new QPushButton(QStringLiteral("Salir"), FraBotones))
{
    setObjectName(QStringLiteral("FrmAltaTarjetas"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips::rect(45, 45, kAnchoBoton, kAltoBoton));
    cmdCancelar->setFont(StationFont(QStringLiteral("Arial"), 7.8, true));
    cmdCancelar->setAutoDefault(false);
    MakeFlatButton(cmdCancelar, QColor(255, 81, 171));
    // The frame is 90 twips wider and taller than the button, which leaves a 45-twip margin on
    // each side to match the button's 45,45 position.
    FraBotones->resize(twips::toPixels(kAnchoBoton + 90), twips::toPixels(kAltoBoton + 90));

    connect(sprEmpleados, &Grid::Click, this, &FrmAltaTarjetas::sprEmpleados_Click);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprEmpleados->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprEmpleados->scrollDown(1); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });

    // Load
    PaintTeal(this);
    PaintTeal(FraBotones);
    llenarLista();
    // The window is given the full geometry of its screen, and resizeEvent then lays out the
    // title, list and buttons.
    setGeometry(screen()->geometry());
}

void FrmAltaTarjetas::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    const int altoBotones = twips::fromPixels(FraBotones->height());
    lblTitulo->setGeometry(twips::rect(0, 0, ancho, kAltoTitulo));
    // The list starts 250 twips below the title and ends 250 twips above the button frame.
    colocarLista(ancho, 250, alto - altoBotones - 250 - kAltoTitulo);
    acomodarColumnas();
    PlaceAtFoot(FraBotones, this, 100);
}

// The list is read again each time: whoever has just got a card leaves it.
void FrmAltaTarjetas::llenarLista()
{
    const auto empleados = AbrirRecordset(QStringLiteral("Vw_Empleados_Sin_Tarjeta"));
    // The grid is emptied before the read is used, so a failed read leaves an empty list rather
    // than the old rows.
    sprEmpleados->setMaxRows(0);
    if (empleados)
        sprEmpleados->bind(*empleados);
    acomodarColumnas();
}

void FrmAltaTarjetas::sprEmpleados_Click(int, int row)
{
    const std::optional<qint16> empleado = empleadoDelRenglon(row);
    // Returns without action when the touched row gives no employee.
    if (!empleado)
        return;
    darTarjeta(*empleado);
    llenarLista();
}
