/*
 * Lays out the ticket search dialog for invoicing on a fixed design in twips. Four labelled fields
 * run down the left, a keypad and a search button sit beside the first two, and four invoice
 * buttons run along the foot. The helpers place each widget from its row and slot, so changing one
 * constant moves a whole row or column. The code here connects only the two keypad buttons.
 */
#include "manager/frmFacturaTicket.h"

#include "core/FrmTecladoNum.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QLabel>

namespace {

const QColor kFondo(255, 192, 128);
const QColor kNaranja(255, 128, 0);
const QColor kApagado(255, 224, 192);

// Sizes of the design (twips).
constexpr int kAncho = 9000;
constexpr int kAlto = 4200;
constexpr int kMargen = 240;
constexpr int kAnchoRotulo = 1200;
constexpr int kAnchoCaja = 3000;
constexpr int kAlto1 = 495;
constexpr int kEntreRenglones = 720;
constexpr int kAnchoBoton = 1950;
constexpr int kAltoBoton = 855;

TextBox* campo(QWidget* forma, const char* nombre, const QString& etiqueta, int renglon)
{
    // For example, row 2 starts 240 + 2*720 = 1680 twips down.
    const int arriba = kMargen + renglon * kEntreRenglones;
    auto* rotulo = new QLabel(etiqueta, forma);
    rotulo->setGeometry(twips::rect(kMargen, arriba, kAnchoRotulo, kAlto1));
    auto* caja = new TextBox(forma);
    caja->setObjectName(QLatin1String(nombre));
    // The box starts right after the label, at 240 + 1200 = 1440 twips.
    caja->setGeometry(twips::rect(kMargen + kAnchoRotulo, arriba, kAnchoCaja, kAlto1));
    return caja;
}

QPushButton* boton(QWidget* forma, const char* nombre, const QString& texto, int izquierda, int arriba, int ancho,
                   int alto)
{
    auto* b = new QPushButton(texto, forma);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(twips::rect(izquierda, arriba, ancho, alto));
    // With autoDefault off, Return in a field does not press a button.
    b->setAutoDefault(false);
    MakeFlatButton(b, kNaranja);
    return b;
}

QPushButton* botonDeCampo(QWidget* forma, const char* nombre, int renglon, int lugar)
{
    constexpr int kAnchoBotonCampo = 1200;
    // Slot 0 starts at 240+1200+3000+240 = 4680 twips and slot 1 at 4680+1440 = 6120, ending at
    // 7320, inside the 9000-twip width.
    const int izquierda = kMargen + kAnchoRotulo + kAnchoCaja + kMargen + lugar * (kAnchoBotonCampo + kMargen);
    auto* b = boton(forma, nombre, lugar == 0 ? QString() : QStringLiteral("Buscar"), izquierda,
                    kMargen + renglon * kEntreRenglones, kAnchoBotonCampo, kAlto1);
    // Slot 0 shows only the keypad picture; slot 1 shows "Buscar".
    if (lugar == 0)
        b->setIcon(PictureTecla());
    return b;
}

QPushButton* botonDeFactura(QWidget* forma, const char* nombre, const QString& texto, int lugar)
{
    // Slot n starts at 240 + n*2070, giving 240, 2310, 4380 and 6450; the last ends at 8400. All
    // four sit at 4200-240-855 = 3105 twips down.
    return boton(forma, nombre, texto, kMargen + lugar * (kAnchoBoton + kMargen / 2), kAlto - kMargen - kAltoBoton,
                 kAnchoBoton, kAltoBoton);
}

} // namespace

frmFacturaTicket::frmFacturaTicket(QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint)
    , txtFolio(campo(this, "txtFolio", QStringLiteral("Folio:"), 0))
    , txtCodigo(campo(this, "txtCodigo", QStringLiteral("Codigo:"), 1))
    , Text1(campo(this, "Text1", QStringLiteral("Fecha:"), 2))
    , Text2(campo(this, "Text2", QStringLiteral("Monto:"), 3))
    , cmdKeytel(botonDeCampo(this, "cmdKeytel", 0, 0))
    , cmdBuscaFolio(botonDeCampo(this, "cmdBuscaFolio", 0, 1))
    , Command1(botonDeCampo(this, "Command1", 1, 0))
    , cmdBuscaCodigo(botonDeCampo(this, "cmdBuscaCodigo", 1, 1))
    , cmdUnaFactura(botonDeFactura(this, "cmdUnaFactura", QStringLiteral("UNA FACTURA"), 0))
    , cmdVariasFacturas(botonDeFactura(this, "cmdVariasFacturas", QStringLiteral("VARIAS FACTURAS"), 1))
    , cmdImprimirFactura(botonDeFactura(this, "cmdImprimirFactura", QStringLiteral("IMPRIMIR FACTURA"), 2))
    , cmdCancelaFactura(botonDeFactura(this, "cmdCancelaFactura", QStringLiteral("CANCELA FACTURA"), 3))
{
    setObjectName(QStringLiteral("frmFacturaTicket"));
    setWindowTitle(QStringLiteral("Busqueda de Ticket para facturar"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    SetBackColor(this, kFondo);
    // The two fields the user types in stay white.
    for (TextBox* entrada : {txtFolio, txtCodigo})
        SetBackColor(entrada, Qt::white);
    // Date and amount are disabled and shaded.
    for (TextBox* vacio : {Text1, Text2}) {
        vacio->setEnabled(false);
        SetBackColor(vacio, kApagado);
    }
    // Text1 is also read-only, so it stays closed to typing even if it is enabled.
    Text1->setReadOnly(true);
    // The keypad opens on the field's text and gives back what it shows when
    // it hides: empty after "Cancelar".
    connect(cmdKeytel, &QPushButton::clicked, this,
            [this] { txtFolio->setText(TextoDelTecladoNum(txtFolio->text())); });
    // The code field uses the keypad in the same way as the folio.
    connect(Command1, &QPushButton::clicked, this,
            [this] { txtCodigo->setText(TextoDelTecladoNum(txtCodigo->text())); });
}
