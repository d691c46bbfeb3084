/*
 * Lists the open orders that have no uncancelled line and lets the user close the chosen one. The
 * list, buttons and row selection come from ListaDeMantenimiento: the constructor builds them and
 * fills the list, and resizeEvent lays the list and buttons out again. After each close the list
 * is read again from the database.
 */
#include "tables/FrmMesasEnCero.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "platform/Twips.h"

namespace {

// The list: folio, table, waiter, opening time shown; the control hidden.
constexpr int kColumnaFolio = 1;
constexpr int kColumnaMesa = 2;
constexpr int kColumnaMesero = 3;
constexpr int kColumnaApertura = 4;
constexpr int kColumnaControl = 5;
constexpr int kAnchoFolio = 1500;
constexpr int kAnchoMesa = 1500;
constexpr int kAnchoApertura = 3300;

} // namespace

// The rows hold folio, table, waiter, opening time and control. Column 5 (control) is kept hidden
// because CmdCerrar_Click still needs it to name the order.
FrmMesasEnCero::FrmMesasEnCero()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("CERRAR CUENTA")),
      CmdCerrar(boton(QStringLiteral("Cerrar"), "CmdCerrar", QColor(0, 192, 192))),
      CmdCancelar(boton(QStringLiteral("Utilerias"), "CmdCancelar", QColor(128, 128, 255))),
      cmdLista(boton(QStringLiteral("Lista de mesas"), "cmdLista", QColor(255, 255, 128))),
      cmdSalir(boton(QStringLiteral("Salir"), "cmdSalir", QColor(255, 81, 171)))
{
    setObjectName(QStringLiteral("FrmMesasEnCero"));
    setWindowTitle(QStringLiteral("Mesas en cero"));
    setDefaultButton(CmdCerrar);

    connect(CmdCerrar, &QPushButton::clicked, this, &FrmMesasEnCero::CmdCerrar_Click);
    conectarSalidas(cmdLista, CmdCancelar, cmdSalir);
    connect(cmdArriba, &QPushButton::clicked, this, &FrmMesasEnCero::cmdArriba_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &FrmMesasEnCero::CmdAbajo_Click);

    // Load
    cargar();
    Llenar_Spread();
}

void FrmMesasEnCero::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    // The list takes the form's full width and its height less 1800 twips, which leaves room for
    // the buttons below.
    colocarLista(twips::fromPixels(width()), twips::fromPixels(height()) - 1800, 40);
    colocarBotones();
    acomodarColumnas();
}

void FrmMesasEnCero::Llenar_Spread()
{
    // The fifth heading, "Terminal", labels the control column, which acomodarColumnas hides.
    llenarLista(QStringLiteral("SELECT ID_Comanda,Num_Mesa,Nombre_Empleado,Fecha_apertura,Control FROM "
                               "Comanda,Empleado WHERE Comanda.ID_Empleado=Empleado.ID_Empleado AND Abierta=1 AND "
                               "NOT EXISTS (SELECT 1 FROM ProductosXCuenta WHERE "
                               "ProductosXCuenta.ID_Comanda=Comanda.ID_Comanda AND "
                               "ProductosXCuenta.Control=Comanda.Control AND ID_Tipo_Anulacion IS NULL)"),
                {QStringLiteral("Folio"), QStringLiteral("Mesa"), QStringLiteral("Mesero"), QStringLiteral("Apertura"),
                 QStringLiteral("Terminal")});
    acomodarColumnas();
}

// The folio, the table and the opening time at their widths, or as their
// headings and values need; the waiter takes what they leave of the list.
void FrmMesasEnCero::acomodarColumnas()
{
    sprMesas->setColHidden(kColumnaControl, true);
    // The folio, table and opening time get their set widths, and the waiter column gets whatever
    // remains of the view's width.
    sprMesas->fitColWidths(
        {{kColumnaFolio, kAnchoFolio}, {kColumnaMesa, kAnchoMesa}, {kColumnaApertura, kAnchoApertura}}, kColumnaMesero,
        sprMesas->viewWidth());
}

void FrmMesasEnCero::CmdCerrar_Click()
{
    const int renglon = renglonElegido();
    // Row 0 means no row is chosen, so nothing is written.
    if (renglon == 0)
        return;
    const QString comanda = "ID_Comanda =" + NumeroSQL(sprMesas->value(kColumnaFolio, renglon).toLongLong())
                            + " AND Control=" + NumeroSQL(sprMesas->value(kColumnaControl, renglon).toLongLong());
    // Closed only while still without a live line: another terminal may have saved one since the list was read.
    ActualizarTabla(QStringLiteral("Comanda"), QStringLiteral("Abierta=0,CantHuespedes=0"),
                    comanda + " AND Abierta=1 AND NOT EXISTS (SELECT 1 FROM ProductosXCuenta WHERE " + comanda
                        + " AND ID_Tipo_Anulacion IS NULL)");
    // The list is reloaded even when no row changed, so an order that was not closed reappears,
    // now with its current state.
    Llenar_Spread();
}

void FrmMesasEnCero::CmdAbajo_Click()
{
    sprMesas->scrollDown(1);
}

void FrmMesasEnCero::cmdArriba_Click()
{
    sprMesas->scrollUp(1);
}
