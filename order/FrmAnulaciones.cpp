/*
 * A modal picker of cancellation reasons: each row of Tipos_Anulacion becomes a grid button, three
 * to a button row, with its id and stock flag kept in hidden cells to its right. A press copies
 * the reason's name, id and flag into the public fields and hides the dialog, and Cancelar sets
 * the id to -1. The caller reads those fields after the dialog hides, and the arrows scroll two
 * grid rows, one button row and its spacer, at a time.
 */
#include "order/FrmAnulaciones.h"

#include "core/BaseDatos.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "engine/Database.h"
#include "platform/Twips.h"

#include <algorithm>
#include <array>

namespace {

// Columns: buttons at 1, 5 and 9, with the ids at 2, 6 and 10, the flags at 3, 7 and 11, and the
// gaps at 4 and 8.
constexpr int kColumnas = 11;
// A button column, then its reason's id and flag; the gap columns 4 and 8.
constexpr std::array kBotones{1, 5, 9};
constexpr std::array kHuecos{4, 8};
constexpr int kAnchoBoton = 15 * 120;  // 15 units of the grid's columns, where the view holds them
constexpr int kAnchoHueco = 120;
constexpr int kAltoBoton = 35 * 20;    // 35 units of the grid's rows
constexpr int kPaso = 2;               // a button row and its spacer

// Both arrows share a left edge and size and differ only in their top; auto-default is off so an
// arrow never becomes the dialog's default button.
QPushButton* flecha(QWidget* forma, const char* nombre, bool arriba, int top)
{
    QPushButton* button = PictureButton(forma, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
    button->setGeometry(twips::rect(6180, top, 855, 735));
    button->setAutoDefault(false);
    return button;
}

} // namespace

FrmAnulaciones::FrmAnulaciones()
    : Form<QDialog>(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , sprAnulaciones(new Grid(this))
    , FraScroll(new QWidget(this))
    , cmdArriba(flecha(this, "cmdArriba", true, 60))
    , CmdAbajo(flecha(this, "CmdAbajo", false, 2040))
    , cmdCancelar(new QPushButton(PictureCancelar(), QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("FrmAnulaciones"));
    setWindowTitle(QStringLiteral("Anulaciones de productos"));
    setFixedSize(twips::toPixels(7104), twips::toPixels(3984));
    sprAnulaciones->setObjectName(QStringLiteral("sprAnulaciones"));
    sprAnulaciones->setGeometry(twips::rect(60, 60, 6135, 2715));
    sprAnulaciones->setColHeadersVisible(false);
    sprAnulaciones->setRowHeadersVisible(false);
    sprAnulaciones->setGridLinesVisible(false);
    sprAnulaciones->setScrollBarsVisible(false);
    sprAnulaciones->setSelectionKind(Grid::Selection::None);
    sprAnulaciones->setMaxCols(kColumnas);
    // The reasons' ids and flags stay out of view; the gaps keep the buttons apart.
    for (int col = 1; col <= kColumnas; ++col)
        sprAnulaciones->setColHidden(col, std::ranges::find(kBotones, col) == kBotones.end()
                                              && std::ranges::find(kHuecos, col) == kHuecos.end());
    for (int col : kHuecos) {
        sprAnulaciones->setColWidth(col, kAnchoHueco);
        sprAnulaciones->setBlockBackColor(GridBlock::cols(col, col), kTeal);
    }
    FraScroll->setObjectName(QStringLiteral("FraScroll"));
    FraScroll->setGeometry(twips::rect(6180, 60, 855, 2715));
    SetBackColor(FraScroll, Qt::white);
    // The white frame goes behind the grid and arrows, filling the strip the arrows sit on.
    FraScroll->lower();
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips::rect(2820, 2880, 1800, 1000));
    cmdCancelar->setFont(StationFont(QStringLiteral("Arial"), 8.4, true));
    cmdCancelar->setAutoDefault(false);
    setCancelButton(cmdCancelar);

    connect(sprAnulaciones, &Grid::ButtonClicked, this, &FrmAnulaciones::sprAnulaciones_ButtonClicked);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmAnulaciones::cmdCancelar_Click);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprAnulaciones->scrollUp(kPaso); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprAnulaciones->scrollDown(kPaso); });

    // Load
    PaintTeal(this);
    sprAnulaciones->setGrayAreaBackColor(kTeal);
    // The reasons are read from the database each time the dialog is built.
    llenar();
}

void FrmAnulaciones::llenar()
{
    // When the recordset cannot be opened, the loop below never runs and the grid stays without
    // rows.
    const auto tipos = AbrirRecordset(QStringLiteral("SELECT * FROM Tipos_Anulacion"));
    // The gaps take at least the grid's narrowest column; the three buttons
    // share what they leave of the view, in whole pixels, up to their width.
    int libre = sprAnulaciones->viewWidth();
    for (int col : kHuecos)
        libre -= sprAnulaciones->colWidth(col);
    // Example: if the view leaves 300 pixels after the gaps, each button gets 100 pixels converted
    // back to twips, capped at 1800.
    const int porBoton = twips::fromPixels(twips::toPixels(libre) / static_cast<int>(kBotones.size()));
    for (int col : kBotones)
        sprAnulaciones->setColWidth(col, std::min(kAnchoBoton, porBoton));
    while (tipos && !tipos->eof()) {
        // Each pass adds two rows: on the first pass row 1 holds buttons and row 2 is a teal
        // spacer, then rows 3 and 4, and so on.
        const int botones = sprAnulaciones->maxRows() + 1;
        sprAnulaciones->setMaxRows(botones + 1);
        sprAnulaciones->setRowHeight(botones, kAltoBoton);
        sprAnulaciones->setBlockBackColor(GridBlock::rows(botones + 1, botones + 1), kTeal);
        for (int col : kBotones) {
            if (tipos->eof())
                break;  // the cell stays static text
            sprAnulaciones->setButton(col, botones, tipos->field(QStringLiteral("Nombre_Tipos_Anulacion")).toString());
            sprAnulaciones->fitFontToWidth(col, botones);  // the whole reason reads
            sprAnulaciones->setText(col + 1, botones, TextoDeValor(tipos->field(QStringLiteral("ID_Tipo_Anulacion"))));
            sprAnulaciones->setText(col + 2, botones, TextoDeValor(tipos->field(QStringLiteral("Regresa_Existencia"))));
            tipos->moveNext();
        }
    }
}

void FrmAnulaciones::sprAnulaciones_ButtonClicked(int col, int row)
{
    MsNombreAnulacion = sprAnulaciones->buttonText(col, row);
    // The id comes from the hidden cell beside the button; text that is not a number reads as 0.
    MnTipoAnulacion = static_cast<qint16>(sprAnulaciones->text(col + 1, row).toInt());
    // An unreadable flag counts as not returning stock.
    MbRegresarExistencia = BooleanoDeValor(sprAnulaciones->text(col + 2, row)).value_or(false);
    hide();
}

void FrmAnulaciones::cmdCancelar_Click()
{
    // An id of -1 marks that no reason was chosen.
    MnTipoAnulacion = -1;
    MbRegresarExistencia = false;
    hide();
}

bool FrmAnulaciones::onQueryUnload(UnloadMode mode)
{
    return cancelInsteadOfUnload(mode);
}
