#include "manager/FrmArtAnulados.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/EnteroDeCelda.h"
#include "manager/ReimpresionAnulacion.h"
#include "platform/Twips.h"

#include <array>

namespace {

// The view's columns, by position.
constexpr int kColumnaArticulo = 1;
constexpr int kColumnaRazon = 2;
constexpr int kColumnaGerente = 3;
constexpr int kColumnaHora = 4;
constexpr int kColumnaMesa = 5;
constexpr int kColumnaComanda = 6;
constexpr int kColumnaControl = 7;

// The first five columns' shares of the screen's width, in twelve-thousandths.
constexpr std::array<int, 5> kAnchos{3100, 2800, 3300, 800, 800};
constexpr int kAnchoPorOmision = 1500;  // twips, the grid's default column width

} // namespace

FrmArtAnulados::FrmArtAnulados()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("ARTICULOS ANULADOS")),
      cmdImprimir(boton(QStringLiteral("Imprimir"), "cmdImprimir", QColor(0, 192, 192))),
      cmdCancelar(boton(QStringLiteral("Utilerias"), "cmdCancelar", QColor(128, 128, 255))),
      cmdLista(boton(QStringLiteral("Lista de mesas"), "cmdLista", QColor(255, 255, 128))),
      cmdSalir(boton(QStringLiteral("Salir"), "cmdSalir", QColor(255, 81, 171))),
      CtlSpooler1(kalvo.MnTerminal)
{
    setObjectName(QStringLiteral("FrmArtAnulados"));
    setWindowTitle(QStringLiteral("Articulos anulados"));
    sprMesas->setObjectName(QStringLiteral("sprDatos"));

    connect(cmdImprimir, &QPushButton::clicked, this, &FrmArtAnulados::cmdImprimir_Click);
    conectarSalidas(cmdLista, cmdCancelar, cmdSalir);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprMesas->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprMesas->scrollDown(1); });

    // Load
    cargar();
    llenarLista(QStringLiteral("Vw_Anulaciones"),
                {QStringLiteral("Artículo"), QStringLiteral("Razón"), QStringLiteral("Gerente"), QStringLiteral("Hora"),
                 QStringLiteral("Mesa"), QStringLiteral("Comanda"), QStringLiteral("Terminal")});
    acomodarColumnas();
}

void FrmArtAnulados::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarBotones();
    colocarLista(twips::fromPixels(width()),
                 twips::fromPixels(height()) - twips::fromPixels(FraBotones->height()) - 800, 300);
    colocarFlechas(twips::fromPixels(width()) - 100 - twips::fromPixels(FraScroll->width()));
    acomodarColumnas();
}

// Every column within the list: the item, the reason, the hour and the
// table at their shares, the folio and the control at the grid's default
// width, each wider where its texts need it (the hour after the date in
// "Hora"); the manager, whose share is far wider than a name, takes what
// they leave of the view.
void FrmArtAnulados::acomodarColumnas()
{
    const int ancho = twips::fromPixels(width());
    QList<QPair<int, int>> anchos;
    for (int columna = 1; columna <= static_cast<int>(kAnchos.size()); ++columna)
        if (columna != kColumnaGerente)
            anchos.append({columna, ancho * kAnchos[columna - 1] / 12000});
    for (int columna : {kColumnaComanda, kColumnaControl})
        anchos.append({columna, kAnchoPorOmision});
    sprMesas->fitColWidths(anchos, kColumnaGerente, sprMesas->viewWidth());
}

// Nothing without a touched row, or with a folio or control that is no whole number.
void FrmArtAnulados::cmdImprimir_Click()
{
    const int renglon = renglonElegido();
    if (renglon == 0)
        return;
    const std::optional<qint32> comanda = EnteroDeCelda<qint32>(sprMesas->text(kColumnaComanda, renglon));
    const std::optional<qint32> control = EnteroDeCelda<qint32>(sprMesas->text(kColumnaControl, renglon));
    if (!comanda || !control)
        return;
    const auto celda = [&](int columna) { return sprMesas->text(columna, renglon); };
    ReimprimirAnulacion(CtlSpooler1, {.hora = celda(kColumnaHora),
                                      .articulo = celda(kColumnaArticulo),
                                      .gerente = celda(kColumnaGerente),
                                      .empleado = MeseroDeLaComanda(*comanda, *control),
                                      .mesa = celda(kColumnaMesa),
                                      .comanda = *comanda,
                                      .razon = celda(kColumnaRazon)});
}
