/*
 * Builds the payment-type chooser on SelectorDeBotones. llenarBotones lays the types of Tipo_Pago
 * onto the grid in groups of three cells, of which only the button cell shows. celdaTocada keeps
 * the touched type in tipo_ and its name in txtPago. cmdAceptar_Click hands both to
 * CambiarTipoDelRenglon for the active row of the adjustment list. The paging arrows appear only
 * from onActivate, once the grid is laid out and rows lie below its view.
 */
#include "payments/FrmAjustarPagos.h"

#include "core/BaseDatos.h"
#include "core/EnteroDeCelda.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "payments/FrmAjustarPropinas.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QFontMetrics>

namespace {

// Each type takes three cells: its button, its key and its class.
constexpr int kCeldasPorTipo = 3;
constexpr int kAltoPaginado = 1000;
constexpr int kLadoFlecha = 900;
// A type's whole name, as Tipo_Pago holds it.
constexpr int kLargoTipo = 50;
constexpr double kLetraTipo = 12;
constexpr double kLetraMinima = 6;

// The box's letter, smaller as needed for its whole text to show.
void letraQueCabe(TextBox* caja)
{
    // Each call starts again at 12 points, so a shorter text grows back. The size drops by half a
    // point until the text fits; at 6 points it stays, even if the text still overflows.
    QFont letra = StationFont(QStringLiteral("Arial"), kLetraTipo, true);
    // The usable width is the content rectangle less two average character widths, one for each
    // side.
    const int ancho = caja->contentsRect().width() - 2 * caja->fontMetrics().averageCharWidth();
    while (letra.pointSizeF() > kLetraMinima && QFontMetrics(letra).horizontalAdvance(caja->text()) > ancho)
        letra.setPointSizeF(letra.pointSizeF() - 0.5);
    caja->setFont(letra);
}

} // namespace

FrmAjustarPagos::FrmAjustarPagos(Grid& pagos)
    : SelectorDeBotones("FrmAjustarPagos", QStringLiteral("Ajustar Tipo de Pago"), QStringLiteral("Tipos de pago"))
    , FraBotones(new QWidget(this))
    , CmdMasBotones(PictureButton(FraBotones, "CmdMasBotones", PictureArrow(false), QStringLiteral("Más")))
    , CmdMenosBotones(PictureButton(FraBotones, "CmdMenosBotones", PictureArrow(true), QStringLiteral("Menos")))
    , pagos_(pagos)
{
    FraBotones->setObjectName(QStringLiteral("FraBotones"));
    // The paging frame sits just below the types' frame, inset 240 twips from each side of the
    // window.
    FraBotones->setGeometry(twips::rect(240, kArribaMarco + kAltoMarco, kAncho - 480, kAltoPaginado));
    // The arrows are placed in the frame's coordinates, whose left edge is 240 twips in, so kAncho
    // / 2 - 240 is the window's centre. Menos ends 60 twips left of it and Más starts 60 twips
    // right of it.
    CmdMenosBotones->setGeometry(twips::rect(kAncho / 2 - 240 - kLadoFlecha - 60, 50, kLadoFlecha, kLadoFlecha));
    CmdMasBotones->setGeometry(twips::rect(kAncho / 2 - 240 + 60, 50, kLadoFlecha, kLadoFlecha));
    PaintTeal(FraBotones);
    PaintTeal(fraFormasPago);
    // The chosen type's name whole, across the types' frame.
    txtPago->setMaxLength(kLargoTipo);
    txtPago->setGeometry(fraFormasPago->x(), txtPago->y(), fraFormasPago->width(), txtPago->height());
    connect(txtPago, &QLineEdit::textChanged, this, [this] { letraQueCabe(txtPago); });

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmAjustarPagos::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { hide(); });
    connect(CmdMasBotones, &QPushButton::clicked, this, &FrmAjustarPagos::CmdMasBotones_Click);
    connect(CmdMenosBotones, &QPushButton::clicked, this, &FrmAjustarPagos::CmdMenosBotones_Click);

    llenarBotones();
    FraBotones->hide();  // until the chooser shows (onActivate)
}

// The paging frame, measured on the grid as it is laid out, shows when the
// rows do not all fit, and pushes the choice and the buttons down.
void FrmAjustarPagos::onActivate()
{
    // This runs on every activation but shifts the controls at most once. Once the frame is
    // visible it returns, so the 1000-twip move and the resize never repeat.
    if (FraBotones->isVisibleTo(this) || !sprBotones->rowsBelowView())
        return;
    FraBotones->show();
    for (QWidget* abajo :
         {static_cast<QWidget*>(txtPago), static_cast<QWidget*>(cmdAceptar), static_cast<QWidget*>(cmdCancelar)})
        abajo->move(abajo->x(), abajo->y() + twips::toPixels(kAltoPaginado));
    resize(width(), twips::toPixels(kAlto + kAltoPaginado));
    CentreOverOpener(this);
}

void FrmAjustarPagos::llenarBotones()
{
    const auto tipos = AbrirRecordset(QStringLiteral("Select * from Tipo_Pago where id_tipo_pago > 0"));
    const int cuantos = tipos ? tipos->recordCount() : 0;
    // The row count rounds up. With three types to a row, 7 types give (7 + 2) / 3 = 3 rows, so a
    // partial last row still gets room. A failed read gives 0 rows.
    prepararBotones(kColumnas * kCeldasPorTipo, (cuantos + kColumnas - 1) / kColumnas);
    for (int columna = 1; columna <= sprBotones->maxCols(); ++columna)
        sprBotones->setColHidden(columna, columna % kCeldasPorTipo != 1);
    for (int celda = 0; tipos && !tipos->eof(); ++celda, tipos->moveNext()) {
        // Types fill the grid left to right. The fifth type (celda 4) lands at column 4 % 3 * 3 +
        // 1 = 4, row 4 / 3 + 1 = 2.
        const int columna = celda % kColumnas * kCeldasPorTipo + 1;
        const int renglon = celda / kColumnas + 1;
        sprBotones->setButton(columna, renglon, tipos->field(QStringLiteral("Nombre_Tipo_Pago")).toString());
        sprBotones->fitFontToWidth(columna, renglon);  // the whole name reads
        sprBotones->setValue(columna + 1, renglon, tipos->field(QStringLiteral("ID_Tipo_Pago")));
        sprBotones->setValue(columna + 2, renglon, tipos->field(QStringLiteral("Clase")));
    }
}

void FrmAjustarPagos::celdaTocada(int columna, int renglon)
{
    const QString nombre = sprBotones->buttonText(columna, renglon);
    // An empty button is a cell past the last type in a partial last row. Touching it keeps the
    // earlier choice.
    if (nombre.isEmpty())
        return;
    // The key is read from the hidden cell right of the button. A cell that holds no whole number
    // leaves the choice as it was.
    const std::optional<qint16> tipo = EnteroDeCelda<qint16>(sprBotones->text(columna + 1, renglon));
    if (!tipo)
        return;
    txtPago->setText(nombre);
    tipo_ = tipo;
    cmdAceptar->setFocus();
}

void FrmAjustarPagos::cmdAceptar_Click()
{
    // Without a touched type, Aceptar only closes the window. The name the caller preset in
    // txtPago is not used.
    if (tipo_)
        CambiarTipoDelRenglon(pagos_, pagos_.activeRow(), *tipo_, txtPago->text());
    hide();
}

void FrmAjustarPagos::CmdMasBotones_Click()
{
    // The two steps differ: two rows down, but one row back up.
    sprBotones->scrollDown(2);
}

void FrmAjustarPagos::CmdMenosBotones_Click()
{
    sprBotones->scrollUp(1);
}
