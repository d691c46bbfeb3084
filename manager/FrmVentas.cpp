/*
 * Shows one employee's sales by category. The constructor fixes the employee from the last
 * Empleado call, loads his category rows and makes the amount column currency. The first
 * activation rounds the amounts and adds the total and guest rows. Every activation checks the
 * signed-in employee's verification permission again. Each resize places the list and the arrows,
 * then refits the two columns.
 */
#include "manager/FrmVentas.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "manager/ResumenVentas.h"
#include "platform/Twips.h"
#include "tickets/VerificacionEmpleado.h"

namespace {

// Checked against the signed-in employee (kalvo.MnIDEmpleado), not against the employee shown.
constexpr int kPermisoVerificacion = 46;
constexpr int kColumnaCategoria = 1;
constexpr int kColumnaTotal = 2;
// The amount's share of the grid's width, in thousandths, less 100 twips.
constexpr int kAnchoTotal = 350;

} // namespace

FrmVentas::FrmVentas()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("RESUMEN DE VENTAS")),
      cmdVerificacion(boton(QStringLiteral("Verificación"), "cmdVerificacion", QColor(0, 192, 192))),
      cmdOperaciones(boton(QStringLiteral("Lista mesas"), "cmdOperaciones", QColor(255, 255, 128))),
      cmdUtilierias(boton(QStringLiteral("Utilerias"), "cmdUtilierias", QColor(128, 128, 255))),
      cmdSalir(boton(QStringLiteral("Salir"), "cmdSalir", QColor(255, 81, 171))),
      CtlSpooler1(kalvo.MnTerminal),
      empleado_(proximoEmpleado_)
{
    setActivateOnReturn(true);
    setObjectName(QStringLiteral("FrmVentas"));
    setWindowTitle(QStringLiteral("Resumen de ventas"));
    sprMesas->setObjectName(QStringLiteral("sprDatos"));
    // Stays disabled until onActivate has checked the permission.
    cmdVerificacion->setEnabled(false);

    connect(cmdVerificacion, &QPushButton::clicked, this,
            [this] { ImprimirVerificacionEmpleado(CtlSpooler1, empleado_); });
    conectarSalidas(cmdOperaciones, cmdUtilierias, cmdSalir);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprMesas->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprMesas->scrollDown(1); });

    // Load
    cargar();
    // One row per category, with the sum of price, taxes and modifiers for this employee only.
    llenarLista("SELECT Nombre_Categoria,Precio+Impuestos+Modificadores FROM Vw_Resumen_Ventas WHERE ID_Empleado="
                    + NumeroSQL(empleado_),
                {QStringLiteral("Categoria"), QStringLiteral("Total")});
    // Only two columns, so the total rows added later fall in the same two.
    sprMesas->setMaxCols(2);
    sprMesas->setCurrencyCells(GridBlock::cols(kColumnaTotal, kColumnaTotal), {.showSeparator = true});
}

void FrmVentas::onActivate()
{
    // Runs once per instance. A second call would round the amounts again and append another TOTAL
    // and guest block below the grid's last row.
    if (!totalesPuestos_) {
        totalesPuestos_ = true;
        CompletarResumenVentas(*sprMesas, HuespedesDelDia(empleado_));
        acomodarColumnas();
    }
    // Every activation reads the permission again, so the button follows whoever is signed in at
    // that moment.
    const auto permiso = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado="
                                        + NumeroSQL(kalvo.MnIDEmpleado)
                                        + " AND ID_Permiso= " + NumeroSQL(kPermisoVerificacion));
    // A query that cannot be opened counts as no permission.
    cmdVerificacion->setEnabled(permiso && !permiso->eof());
}

void FrmVentas::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarBotones();
    PlaceAtFoot(FraBotones, this, 100);
    const int anchoForma = twips::fromPixels(width());
    const int alto = twips::fromPixels(height()) - twips::fromPixels(FraBotones->height())
                     - twips::fromPixels(lblTitulo->height()) - 300;
    colocarLista(anchoForma, alto, 200);
    // The arrows sit at the right edge, 100 twips in, less their own frame's width.
    colocarFlechas(anchoForma - 100 - twips::fromPixels(FraScroll->width()));
    // The grid's width has just changed, so the column shares are recomputed.
    acomodarColumnas();
}

// The amount at its share, wider when its texts need it; the category takes
// what it leaves of the view, beside the vertical scroll bar of a long list.
void FrmVentas::acomodarColumnas()
{
    const int ancho = twips::fromPixels(sprMesas->width());
    // For example, a 6000-twip grid gives the amount 6000*350/1000-100 = 2000 twips, before any
    // widening for its texts.
    sprMesas->fitColWidths({{kColumnaTotal, ancho * kAnchoTotal / 1000 - 100}}, kColumnaCategoria,
                           sprMesas->viewWidth());
}
