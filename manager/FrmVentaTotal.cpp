/*
 * Runs the day sales report screen. The constructor wires the exit, print and paging buttons and
 * loads the form. Each activation rebuilds the grid through LlenarVentaTotal and refits its
 * columns. Each resize lays out the buttons, the foot frame and the list. sprDatos is the list's
 * own grid (sprMesas) under another name, so the paging and printing act on the same grid that
 * each activation rebuilds.
 */
#include "manager/FrmVentaTotal.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/ScreenFrame.h"
#include "manager/VentaTotal.h"
#include "platform/Twips.h"
#include "tickets/ImprimirSpread.h"

FrmVentaTotal::FrmVentaTotal()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("REPORTE DE VENTAS")),
      sprDatos(sprMesas),
      cmdOperaciones(boton(QStringLiteral("Lista mesas"), "cmdOperaciones", QColor(255, 255, 128))),
      cmdUtilierias(boton(QStringLiteral("Utilerias"), "cmdUtilierias", QColor(128, 128, 255))),
      cmdImprimir(boton(QStringLiteral("Imprimir"), "cmdImprimir", QColor(0, 192, 192))),
      cmdSalir(boton(QStringLiteral("Salir"), "cmdSalir", QColor(255, 81, 171))),
      CtlSpooler1(kalvo.MnTerminal)
{
    setActivateOnReturn(true);
    setObjectName(QStringLiteral("FrmVentaTotal"));
    setWindowTitle(QStringLiteral("Resumen de ventas"));
    sprDatos->setObjectName(QStringLiteral("sprDatos"));

    conectarSalidas(cmdOperaciones, cmdUtilierias, cmdSalir);
    // Prints the grid as the last activation left it; the figures are not read again.
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { ImprimirSpread(CtlSpooler1, *sprDatos, false); });
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprDatos->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprDatos->scrollDown(1); });

    // Load
    cargar();
}

void FrmVentaTotal::onActivate()
{
    LlenarVentaTotal(*sprDatos);
    ajustarColumnas();
    // The grid's area outside its cells takes the window's colour.
    sprDatos->setGrayAreaBackColor(palette().color(QPalette::Window));
}

void FrmVentaTotal::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarBotones();
    PlaceAtFoot(FraBotones, this, 100);
    // The list gets the height left below the title and above the button frame, less 300 twips.
    // For example, 9000 high with a 1200 frame and a 600 title leaves 6900.
    const int alto = twips::fromPixels(height()) - twips::fromPixels(FraBotones->height())
                     - twips::fromPixels(lblTitulo->height()) - 300;
    colocarLista(twips::fromPixels(width()), alto, 200);
}
