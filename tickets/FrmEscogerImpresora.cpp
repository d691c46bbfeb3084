/*
 * Builds the modal printer picker in twips: a list of printers that selects whole rows, two arrows
 * that scroll it one row at a time, and the Aceptar and Cancelar buttons. setImpresora must run
 * before the dialog is shown, since it records the printer to redirect and fills the list. Aceptar
 * writes the redirection for the touched row and unloads, and Cancelar only unloads. Both clear
 * abierto_ first, so onQueryUnload can tell them from an unload made by code while the picker is
 * still open.
 */
#include "tickets/FrmEscogerImpresora.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tickets/FrmRedirigirImpresora.h"
#include "tickets/ListaDeImpresoras.h"

namespace {

constexpr int kAnchoLista = 8235;

QPushButton* boton(QWidget* forma, const char* nombre, const QString& texto, const QIcon& dibujo, int izquierda)
{
    auto* button = new QPushButton(dibujo, texto, forma);
    button->setObjectName(QLatin1String(nombre));
    // Both buttons share the same top and size; only their left edge differs.
    button->setGeometry(twips::rect(izquierda, 5460, 1800, 1000));
    button->setFont(StationFont(QStringLiteral("Arial"), 8.4, true));
    return button;
}

QPushButton* flecha(QWidget* forma, const char* nombre, bool arriba, int arribaDe)
{
    QPushButton* button = PictureButton(forma, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    button->setGeometry(twips::rect(8340, arribaDe, 855, 735));
    return button;
}

} // namespace

FrmEscogerImpresora::FrmEscogerImpresora()
    : Form<QDialog>(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , sprImpresoras(new Grid(this))
    , cmdArriba(flecha(this, "cmdArriba", true, 120))
    , CmdAbajo(flecha(this, "CmdAbajo", false, 4620))
    , FraScroll(new QWidget(this))
    , cmdAceptar(boton(this, "cmdAceptar", QStringLiteral("Aceptar"), PictureAceptar(), 2040))
    , cmdCancelar(boton(this, "cmdCancelar", QStringLiteral("Cancelar"), PictureCancelar(), 5040))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmEscogerImpresora"));
    setWindowTitle(QStringLiteral("Seleccionar impresora"));
    setFixedSize(twips::toPixels(9312), twips::toPixels(6672));
    sprImpresoras->setObjectName(QStringLiteral("sprImpresoras"));
    sprImpresoras->setGeometry(twips::rect(60, 120, kAnchoLista, 5235));
    sprImpresoras->setRowHeadersVisible(false);
    sprImpresoras->setSelectionKind(Grid::Selection::Row);
    sprImpresoras->setBackColor(Qt::white);
    FraScroll->setObjectName(QStringLiteral("FraScroll"));
    FraScroll->setGeometry(twips::rect(8340, 720, 855, 3915));
    SetBackColor(FraScroll, Qt::white);
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);
    setDefaultButton(cmdAceptar);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmEscogerImpresora::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmEscogerImpresora::cmdCancelar_Click);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprImpresoras->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprImpresoras->scrollDown(1); });

    // Load
    PaintTeal(this);
    sprImpresoras->setGrayAreaBackColor(kTeal);
    JoinClock(*UsrInactivo, this);
}

void FrmEscogerImpresora::setImpresora(qint32 impresora)
{
    impresora_ = impresora;
    MostrarImpresoras(*sprImpresoras, QStringLiteral("SELECT Id_Impresora, Nombre_Impresora FROM Impresora"));
    // No printer is offered as chosen: only a touched row is.
    sprImpresoras->clearSelection();
    // The name takes the width the number leaves of the list's view.
    sprImpresoras->fitColsToView(2);
}

void FrmEscogerImpresora::cmdAceptar_Click()
{
    // Only the first selected block counts: its row gives the printer, and a row without one gives
    // nothing.
    const QList<GridBlock> tocado = sprImpresoras->selectionBlocks();
    const std::optional<qint32> destino =
        tocado.isEmpty() ? std::nullopt : ImpresoraDelRenglon(*sprImpresoras, tocado.first().row);
    if (!destino)
        return;  // no row touched: nothing chosen yet
    // Sets the given printer's Redirigido to the chosen one and its state to 'A', whichever
    // printer was chosen.
    ActualizarTabla(QStringLiteral("Impresora"), "Redirigido=" + NumeroSQL(*destino) + ", Estado_Impresora='A'",
                    "ID_Impresora=" + NumeroSQL(impresora_));
    // Cleared before unloading so that onQueryUnload does not ask the redirection screen to sign
    // out.
    abierto_ = false;
    Unload(this);
}

void FrmEscogerImpresora::cmdCancelar_Click()
{
    abierto_ = false;
    Unload(this);
}

bool FrmEscogerImpresora::onQueryUnload(UnloadMode mode)
{
    // Only an unload from code before any button has run sets bInactivo, and only when the
    // redirection screen is loaded; closing with the window box leaves it alone.
    if (mode == UnloadMode::Code && abierto_)
        if (FrmRedirigirImpresora* pantalla = forms::loaded<FrmRedirigirImpresora>())
            pantalla->bInactivo = true;
    // The unload is never refused.
    return true;
}
