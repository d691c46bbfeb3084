/*
 * Builds the financial summary window on top of the maintenance-list frame it inherits. The
 * constructor queries the summary for the logged-in employee, fills the grid under four headings,
 * formats the money columns and hides all but the type and total. The summary rows are appended
 * only on the first activation, using the tip setting that the query returned. The two option
 * buttons share one exclusive group and swap which money column shows, and a resize lays out the
 * button frame at the foot with the grid above it.
 */
#include "manager/frmResumen.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "manager/ResumenPagos.h"
#include "platform/Twips.h"
#include "tickets/ImprimirSpread.h"

#include <QButtonGroup>

namespace {

// Grid columns counted from 1, in the order of the headings given to llenarLista, so "Total" is 2;
// kOtros is column 5, past the headings, and stays hidden.
constexpr int kTotal = 2;
constexpr int kPropina = 3;
constexpr int kClase = 4;
constexpr int kOtros = 5;
constexpr int kAnchoPropina = 30 * 120;  // 30 characters of the grid's default width

} // namespace

// sprMesas comes from a base, and bases are built before members, so sprDatos can take it in this
// list.
frmResumen::frmResumen()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("RESUMEN FINANCIERO")),
      sprDatos(sprMesas),
      optPagos(boton(QStringLiteral("Pagos"), "optPagos", QColor(0, 192, 192))),
      optPropina(boton(QStringLiteral("Propina"), "optPropina", QColor(0, 192, 192))),
      cmdImprimir(boton(QStringLiteral("Imprimir"), "cmdImprimir", QColor(0, 192, 192))),
      cmdOperaciones(boton(QStringLiteral("Lista mesas"), "cmdOperaciones", QColor(255, 255, 128))),
      cmdUtilierias(boton(QStringLiteral("Utilerias"), "cmdUtilierias", QColor(128, 128, 255))),
      cmdSalir(boton(QStringLiteral("Salir"), "cmdSalir", QColor(255, 81, 171))),
      CtlSpooler1(kalvo.MnTerminal)
{
    setObjectName(QStringLiteral("frmResumen"));
    setWindowTitle(QStringLiteral("Form1"));
    sprDatos->setObjectName(QStringLiteral("sprDatos"));
    SetControlIndex(cmdOperaciones, QStringLiteral("cmdOperaciones"), 1);
    for (QWidget* sinUso : {static_cast<QWidget*>(cmdArriba), static_cast<QWidget*>(CmdAbajo), FraScroll})
        sinUso->hide();
    // In an exclusive group, checking one button unchecks the other, which then emits
    // toggled(false); the lambdas below ignore that.
    auto* opciones = new QButtonGroup(this);
    for (QPushButton* opcion : {optPagos, optPropina}) {
        opcion->setCheckable(true);
        opciones->addButton(opcion);
    }
    // This is checked before the connections exist, so optPagos_Click does not run here; the
    // column hiding further down gives the same starting state.
    optPagos->setChecked(true);
    setDefaultButton(cmdImprimir);

    connect(optPagos, &QPushButton::toggled, this, [this](bool elegido) {
        if (elegido)
            optPagos_Click();
    });
    connect(optPropina, &QPushButton::toggled, this, [this](bool elegido) {
        if (elegido)
            optPropina_Click();
    });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmResumen::cmdImprimir_Click);
    conectarSalidas(cmdOperaciones, cmdUtilierias, cmdSalir);

    // Load
    cargar();
    // Kept for onActivate, which builds the summary rows later.
    const ConsultaResumen consulta = ConsultaDelResumen(kalvo.MnIDEmpleado);
    descontarPropinas_ = consulta.descontarPropinas;
    llenarLista(consulta.sql, {QStringLiteral("Tipo Pago"), QStringLiteral("Total"), QStringLiteral("Propinas"),
                               QStringLiteral("Clase")});
    sprDatos->setCurrencyCells(GridBlock::cols(kTotal, kPropina), GridCurrency{2, QStringLiteral(","), true});
    sprDatos->setColHidden(kPropina, true);
    sprDatos->setColHidden(kClase, true);
    sprDatos->setColHidden(kOtros, true);
    sprDatos->setGrayAreaBackColor(kTeal);
}

void frmResumen::onActivate()
{
    sprDatos->setGrayAreaBackColor(kTeal);
    // The rows are appended only once; a second pass would add them again below the first set.
    if (resumenHecho_)
        return;
    resumenHecho_ = true;
    AgregarRenglonesDeResumen(*sprDatos, descontarPropinas_);
    ajustarColumnas();
}

void frmResumen::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarBotones();
    PlaceAtFoot(FraBotones, this, 100);
    const int ancho = twips::fromPixels(width());
    // Room for the grid is the window height less the button frame and 800 twips: a 9000-twip
    // window with 1200-twip buttons leaves 7000.
    const int alto = twips::fromPixels(height()) - twips::fromPixels(FraBotones->height()) - 800;
    colocarLista(ancho, alto, 300);
    const QRect lista = sprDatos->geometry();
    // The width is set again after colocarLista, 300 twips narrower than the window, so 12000
    // gives 11700; the height colocarLista chose stays.
    sprDatos->resize(twips::toPixels(ancho - 300), lista.height());
}

void frmResumen::optPagos_Click()
{
    sprDatos->setColHidden(kTotal, false);
    sprDatos->setColHidden(kPropina, true);
    // The last row shows in the amounts view and is hidden in the tips view; an empty grid skips
    // this step.
    if (sprDatos->maxRows() > 0)
        sprDatos->setRowHidden(sprDatos->maxRows(), false);
}

void frmResumen::optPropina_Click()
{
    sprDatos->setColHidden(kTotal, true);
    sprDatos->setColHidden(kPropina, false);
    sprDatos->setColWidth(kPropina, kAnchoPropina);
    if (sprDatos->maxRows() > 0)
        sprDatos->setRowHidden(sprDatos->maxRows(), true);
}

void frmResumen::cmdImprimir_Click()
{
    ImprimirSpread(CtlSpooler1, *sprDatos, true);
}

void frmResumen::BajarRenglon()
{
    sprDatos->scrollDown(1);
}

void frmResumen::SubirRenglon()
{
    sprDatos->scrollUp(1);
}

void frmResumen::VolverAUtilerias()
{
    pantallas::funciones();
    Unload(this);
}
