#include "tables/FrmReabrirMesa.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "platform/Twips.h"
#include "tables/ListaDeComandas.h"

#include <algorithm>

namespace {

// The list: folio and control hidden; the table, the waiter and the closing time shown.
constexpr int kColumnaMesero = 4;
constexpr int kColumnaCierre = 5;
constexpr int kAnchoMesa = 1500;
constexpr int kAnchoCierre = 3300;
// Rows move by this many at a time.
constexpr int kPaso = 8;

} // namespace

FrmReabrirMesa::FrmReabrirMesa()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("REABRIR MESA")),
      cmdAceptar(boton(QStringLiteral("Aceptar"), "cmdAceptar", QColor(0, 192, 192))),
      cmdListaMesas(boton(QStringLiteral("Lista mesas"), "cmdListaMesas", QColor(255, 255, 128))),
      cmdCancelar(boton(QStringLiteral("Utilerias"), "cmdCancelar", QColor(128, 128, 255))),
      cmdSalir(boton(QStringLiteral("Salir"), "cmdSalir", QColor(255, 81, 171)))
{
    setObjectName(QStringLiteral("FrmReabrirMesa"));
    setWindowTitle(QStringLiteral("Reabrir mesa"));
    setCancelButton(cmdCancelar);
    setDefaultButton(cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmReabrirMesa::cmdAceptar_Click);
    conectarSalidas(cmdListaMesas, cmdCancelar, cmdSalir);
    connect(cmdArriba, &QPushButton::clicked, this, &FrmReabrirMesa::cmdArriba_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &FrmReabrirMesa::CmdAbajo_Click);

    // Load
    cargar();
    Llenar_Spread();
}

void FrmReabrirMesa::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarLista(twips::fromPixels(width()), twips::fromPixels(height()) - 1800, 325);
    colocarBotones();
    acomodarColumnas();
}

void FrmReabrirMesa::Llenar_Spread()
{
    llenarLista(QStringLiteral("SELECT * FROM Vw_MesasCerradas "),
                {QStringLiteral("Folio"), QStringLiteral("Terminal"), QStringLiteral("Mesa"), QStringLiteral("Mesero"),
                 QStringLiteral("Cierre")});
    acomodarColumnas();
}

// The table and the closing time at their widths, or as their headings and
// values need; the waiter takes what they leave of the grid's width less
// 200, clear of its vertical scroll bar.
void FrmReabrirMesa::acomodarColumnas()
{
    for (int col = 1; col <= sprMesas->maxCols(); ++col)
        sprMesas->setColHidden(col, col < kColumnaMesa);
    sprMesas->fitColWidths({{kColumnaMesa, kAnchoMesa}, {kColumnaCierre, kAnchoCierre}}, kColumnaMesero,
                           std::min(twips::fromPixels(sprMesas->width()) - 200, sprMesas->viewWidth()));
}

void FrmReabrirMesa::cmdAceptar_Click()
{
    const int renglon = renglonElegido();
    if (renglon == 0)
        return;
    // The view's first three columns are those of the open tables' list.
    const MesaAbierta cerrada = MesaDelRenglon(*sprMesas, renglon);
    const QString comanda = "ID_Comanda=" + NumeroSQL(cerrada.folio) + " AND Control = " + NumeroSQL(cerrada.control);
    if (!ActualizarTabla(QStringLiteral("Comanda"), QStringLiteral("Abierta=1,Fecha_Cierre = NULL"), comanda))
        return;
    ActualizarTabla(QStringLiteral("Cuenta"), QStringLiteral("cfdi_sincronizado=null"), comanda);
    MostrarMensaje("Mesa " + cerrada.mesa + " reabierta", EstiloMsg::AceptarCancelar);
    Llenar_Spread();
}

void FrmReabrirMesa::CmdAbajo_Click()
{
    sprMesas->scrollDown(kPaso);
}

void FrmReabrirMesa::cmdArriba_Click()
{
    sprMesas->scrollUp(kPaso);
}
