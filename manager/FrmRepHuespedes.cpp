/*
 * Shows a read-only list of guests per employee: the name, tables and guests from
 * Vw_HuespedesXEmpleado, ordered by name. It has scroll arrows and the three shared exits of the
 * maintenance-list base, and it resizes its columns to the list's width.
 */
#include "manager/FrmRepHuespedes.h"

#include "platform/Twips.h"

namespace {

constexpr int kColumnaNombre = 1;
constexpr int kColumnaMesas = 2;
constexpr int kColumnaHuespedes = 3;

} // namespace

FrmRepHuespedes::FrmRepHuespedes()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("HUESPEDES POR EMPLEADO")),
      sprEmpleados(sprMesas),
      cmdListaMesas(boton(QStringLiteral("Lista mesas"), "cmdListaMesas", QColor(255, 255, 128))),
      cmdUtilierias(boton(QStringLiteral("Utlierias"), "cmdUtilierias", QColor(128, 128, 255))),
      cmdCancelar(boton(QStringLiteral("Salir"), "cmdCancelar", QColor(255, 81, 171)))
{
    setObjectName(QStringLiteral("FrmRepHuespedes"));
    setWindowTitle(QStringLiteral("Reporte de Huespedes"));
    sprEmpleados->setObjectName(QStringLiteral("sprEmpleados"));
    cmdCancelar->setToolTip(QStringLiteral("Salir del sistema"));
    setCancelButton(cmdCancelar);

    conectarSalidas(cmdListaMesas, cmdUtilierias, cmdCancelar);
    // Each arrow moves the list by one row.
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprEmpleados->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprEmpleados->scrollDown(1); });

    // Load
    cargar();
    // The three headers name columns 1 to 3, the same numbers acomodarColumnas uses for the name,
    // tables and guests.
    llenarLista(QStringLiteral("SELECT * FROM Vw_HuespedesXEmpleado ORDER BY Nombre"),
                {QStringLiteral("Nombre"), QStringLiteral("Mesas"), QStringLiteral("Huespedes")});
}

void FrmRepHuespedes::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarBotones();
    // This is the height left for the list, in twips: the form's height less the title, the button
    // row and 500. For example, 11520 - 600 - 900 - 500 = 9520.
    const int alto = twips::fromPixels(height()) - twips::fromPixels(lblTitulo->height())
                     - twips::fromPixels(cmdCancelar->height()) - 500;
    // The list is placed first, because the column widths and the arrows' x position both read its
    // new width.
    colocarLista(twips::fromPixels(width()), alto, 200);
    acomodarColumnas();
    colocarFlechas(twips::fromPixels(sprEmpleados->width()) + 150);
}

// The tables and the guests at a quarter of the list each, wider when their
// texts need it; the name takes what they leave of the view, beside the
// vertical scroll bar of a long list.
void FrmRepHuespedes::acomodarColumnas()
{
    // This is integer division: an 8000-twip list gives 8000 / 4 - 50 = 1950 twips for each of the
    // two number columns.
    const int cuarto = twips::fromPixels(sprEmpleados->width()) / 4 - 50;
    sprEmpleados->fitColWidths({{kColumnaMesas, cuarto}, {kColumnaHuespedes, cuarto}}, kColumnaNombre,
                               sprEmpleados->viewWidth());
}
