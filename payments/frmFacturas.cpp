/*
 * Builds and runs the invoice screen. The constructor lays out a group of read-only fields with
 * keypad and search buttons beside them plus a row of action buttons, wires every button, and
 * shows the customer PrimerClienteFactura returns, if any. Fields change only through code:
 * mostrar fills them from a DatosFiscales record, each keypad button replaces one field from the
 * on-screen keyboard, and enPantalla reads them all back into a record. That record is what
 * cmdAceptar_Click inserts or updates and what cmdPrint_Click prints for the account the opener
 * set; MbNuevo decides between insert and update.
 */
#include "payments/frmFacturas.h"

#include "core/FrmTecladoNum.h"
#include "core/General.h"
#include "core/Avisos.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/frmTecladoLibre.h"
#include "payments/PapelFactura.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QLabel>

#include <cmath>
#include <functional>

namespace {

// Sizes of the design (twips).
constexpr int kAncho = 9600;
constexpr int kAlto = 6300;
constexpr int kMargen = 120;
// Inner width of the group and the button row: the dialog width less a margin on each side, 9600 −
// 240 = 9360 twips.
constexpr int kAnchoMarco = kAncho - 2 * kMargen;
constexpr int kPrimerRenglon = 360;
// Distance between row tops; a row's top is 360 + row × 570, so row 4 starts at 360 + 2280 = 2640
// twips.
constexpr int kEntreRenglones = 570;
constexpr int kAltoCaja = 435;
constexpr int kIzquierdaCaja = 1800;
constexpr int kAnchoCaja = 5700;
constexpr int kAnchoBotonCampo = 750;
constexpr int kAnchoBoton = 2100;
constexpr int kAltoBoton = 855;

// Longest RFC the keyboard accepts, both when editing it and when searching by it.
const int kLargoRFC = 15;

// A right-aligned white caption in the strip left of the boxes, as tall as a box, at the given
// top.
QLabel* rotulo(QWidget* marco, const QString& texto, int arriba)
{
    auto* etiqueta = new QLabel(texto, marco);
    etiqueta->setGeometry(twips::rect(kMargen, arriba, kIzquierdaCaja - 2 * kMargen, kAltoCaja));
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetForeColor(etiqueta, Qt::white);
    return etiqueta;
}

// Rows 2 and 3 are never passed here: the constructor fills them with the two-row business name
// box.
TextBox* caja(QWidget* marco, const char* nombre, const QString& etiqueta, int renglon)
{
    const int arriba = kPrimerRenglon + renglon * kEntreRenglones;
    rotulo(marco, etiqueta, arriba);
    // Filled by the program alone, with no length of its own: a stored text shows whole.
    auto* texto = new TextBox(marco);
    texto->setObjectName(QLatin1String(nombre));
    texto->setReadOnly(true);
    texto->setGeometry(twips::rect(kIzquierdaCaja, arriba, kAnchoCaja, kAltoCaja));
    return texto;
}

// A button beside a field's box: the first or second place right of it.
QPushButton* botonDeCampo(QWidget* marco, const char* nombre, int renglon, int lugar, bool teclado)
{
    auto* boton = teclado ? new QPushButton(PictureTecla(), QString(), marco)
                          : new QPushButton(QStringLiteral("Buscar"), marco);
    boton->setObjectName(QLatin1String(nombre));
    // Example: place 1 starts at 1800 + 5700 + 120 + 870 = 8490 twips, right of a keypad button at
    // place 0, and ends at 9240, inside the 9360-twip group.
    boton->setGeometry(twips::rect(kIzquierdaCaja + kAnchoCaja + kMargen + lugar * (kAnchoBotonCampo + kMargen),
                                   kPrimerRenglon + renglon * kEntreRenglones, kAnchoBotonCampo, kAltoCaja));
    // Keeps the button from becoming the dialog's default when it has focus, so Enter does not
    // press it; the action buttons do the same.
    boton->setAutoDefault(false);
    FitFontToText(boton);
    return boton;
}

QPushButton* accion(QWidget* marco, const char* nombre, const QString& texto, int lugar)
{
    auto* boton = new QPushButton(texto, marco);
    boton->setObjectName(QLatin1String(nombre));
    // Buttons sit 2220 twips apart, so place 3 ("Cancelar") starts at 6660 and ends at 8760.
    boton->setGeometry(twips::rect(lugar * (kAnchoBoton + kMargen), 0, kAnchoBoton, kAltoBoton));
    boton->setAutoDefault(false);
    return boton;
}

// Every result message of this screen, failures included, is an information box.
void avisar(const QString& texto)
{
    MostrarAviso(texto, QMessageBox::Information);
}

} // namespace

// The member initializers run in the header's declaration order, so frmDatos and
// frmBotonesAcciones exist before the boxes and buttons placed in them.
frmFacturas::frmFacturas(QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint)
    , frmDatos(new QGroupBox(QStringLiteral("Datos del Cliente:"), this))
    , txtCliente(caja(frmDatos, "txtCliente", QStringLiteral("Cliente:"), 0))
    , txtRFC(caja(frmDatos, "txtRFC", QStringLiteral("RFC:"), 1))
    , txtRazon(new QPlainTextEdit(frmDatos))
    , txtDir1(caja(frmDatos, "txtDir1", QStringLiteral("Dirección1.:"), 4))
    , txtDir2(caja(frmDatos, "txtDir2", QStringLiteral("Dirección2:"), 5))
    , txtDir3(caja(frmDatos, "txtDir3", QStringLiteral("Dirección3:"), 6))
    , cmdFindCliente(botonDeCampo(frmDatos, "cmdFindCliente", 0, 0, false))
    , cmdFindRFC(botonDeCampo(frmDatos, "cmdFindRFC", 1, 1, false))
    , cmdEditRFC(botonDeCampo(frmDatos, "cmdEditRFC", 1, 0, true))
    , cmdEditRazon(botonDeCampo(frmDatos, "cmdEditRazon", 2, 0, true))
    , cmdEditDir1(botonDeCampo(frmDatos, "cmdEditDir1", 4, 0, true))
    , cmdEditDir2(botonDeCampo(frmDatos, "cmdEditDir2", 5, 0, true))
    , cmdEditDir3(botonDeCampo(frmDatos, "cmdEditDir3", 6, 0, true))
    , frmBotonesAcciones(new QWidget(this))
    , cmdNuevo(accion(frmBotonesAcciones, "cmdNuevo", QStringLiteral("Nuevo Cliente"), 0))
    , cmdAceptar(accion(frmBotonesAcciones, "cmdAceptar", QStringLiteral("Guardar Cambios"), 1))
    , cmdPrint(accion(frmBotonesAcciones, "cmdPrint", QStringLiteral("Imprimir"), 2))
    , cmdCancelar(accion(frmBotonesAcciones, "cmdCancelar", QStringLiteral("Cancelar"), 3))
    , CtlSpooler(kalvo.MnTerminal)
{
    setObjectName(QStringLiteral("frmFacturas"));
    setWindowTitle(QStringLiteral("Factura"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));
    frmDatos->setObjectName(QStringLiteral("frmDatos"));
    // Height 360 + 7 × 570 = 4350 twips holds rows 0 to 6; row 6's box ends at 3780 + 435 = 4215.
    frmDatos->setGeometry(twips::rect(kMargen, kMargen, kAnchoMarco, kPrimerRenglon + 7 * kEntreRenglones));
    rotulo(frmDatos, QStringLiteral("Razón Soc.:"), kPrimerRenglon + 2 * kEntreRenglones);
    txtRazon->setObjectName(QStringLiteral("txtRazon"));
    txtRazon->setReadOnly(true);
    // Spans rows 2 and 3: 570 + 435 = 1005 twips tall, ending at 2505, exactly where a row 3 box
    // would end.
    txtRazon->setGeometry(
        twips::rect(kIzquierdaCaja, kPrimerRenglon + 2 * kEntreRenglones, kAnchoCaja, kEntreRenglones + kAltoCaja));
    frmBotonesAcciones->setObjectName(QStringLiteral("frmBotonesAcciones"));
    // Pinned to the bottom: top 6300 − 120 − 855 = 5325 twips.
    frmBotonesAcciones->setGeometry(twips::rect(kMargen, kAlto - kMargen - kAltoBoton, kAnchoMarco, kAltoBoton));
    setCancelButton(cmdCancelar);

    // Free texts may hold twice the terminal's ticket width in characters.
    const int kLargoTexto = 2 * kalvo.MnAnchoTicket;
    // One entry per keypad button: the field it edits, the keyboard's title, the longest text
    // allowed, and how to put the result in that field.
    const struct {
        QPushButton* boton;
        const char* titulo;
        int largo;
        std::function<void(const QString&)> poner;
    } ediciones[] = {
        {cmdEditRFC, "Ingresa RFC", kLargoRFC, [this](const QString& t) { txtRFC->setText(t); }},
        {cmdEditRazon, "Ingresa la Razón Solcial", kLargoTexto,
         [this](const QString& t) { txtRazon->setPlainText(t); }},
        {cmdEditDir1, "Ingresa la Dirección 1", kLargoTexto, [this](const QString& t) { txtDir1->setText(t); }},
        {cmdEditDir2, "Ingresa la Dirección 2", kLargoTexto, [this](const QString& t) { txtDir2->setText(t); }},
        {cmdEditDir3, "Ingresa la Dirección 3", kLargoTexto, [this](const QString& t) { txtDir3->setText(t); }},
    };
    for (const auto& edicion : ediciones) {
        const QString titulo = QString::fromUtf8(edicion.titulo);
        // The lambda copies the title, length and setter, so it never refers to the ediciones
        // array, which ends with the constructor.
        connect(edicion.boton, &QPushButton::clicked, this, [titulo, largo = edicion.largo, poner = edicion.poner] {
            // A cancelled keyboard leaves the field as it was.
            const QString texto = teclear(titulo, largo);
            // An empty result can therefore never clear a field through these buttons; only "Nuevo
            // Cliente" clears them.
            if (!texto.isEmpty())
                poner(texto);
        });
    }
    connect(cmdFindCliente, &QPushButton::clicked, this, &frmFacturas::cmdFindCliente_Click);
    connect(cmdFindRFC, &QPushButton::clicked, this, &frmFacturas::cmdFindRFC_Click);
    connect(cmdNuevo, &QPushButton::clicked, this, &frmFacturas::cmdNuevo_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmFacturas::cmdAceptar_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFacturas::cmdPrint_Click);
    // Resets MbGuardado, so getCancelado reads false after "Cancelar" even if a save happened
    // earlier.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        MbGuardado = false;
        Unload(this);
    });

    // Load
    for (QWidget* marco : {static_cast<QWidget*>(this), static_cast<QWidget*>(frmDatos), frmBotonesAcciones})
        SetBackColor(marco, kTeal);
    // With no customer every field stays empty; MbNuevo stays false, so a save then only updates,
    // and with an empty key does nothing.
    if (const std::optional<DatosFiscales> primero = PrimerClienteFactura())
        mostrar(*primero);
}

void frmFacturas::BuscarCliente(qint64 clave, const QString& rfc)
{
    // A found customer also ends a pending "Nuevo Cliente", so the next save updates it instead of
    // inserting.
    if (const std::optional<DatosFiscales> cliente = BuscarClienteFactura(clave, rfc)) {
        mostrar(*cliente);
        MbNuevo = false;
    }
}

void frmFacturas::mostrar(const DatosFiscales& cliente)
{
    // The key is shown in decimal; enPantalla reads it back with toLongLong.
    txtCliente->setText(QString::number(cliente.clave));
    txtRFC->setText(cliente.rfc);
    txtRazon->setPlainText(cliente.razon);
    txtDir1->setText(cliente.dir1);
    txtDir2->setText(cliente.dir2);
    txtDir3->setText(cliente.dir3);
}

DatosFiscales frmFacturas::enPantalla() const
{
    // An empty or non-numeric key box reads as 0, since toLongLong returns 0 when it fails.
    return {txtCliente->text().toLongLong(), txtRFC->text(), txtRazon->toPlainText(),
            txtDir1->text(),                 txtDir2->text(), txtDir3->text()};
}

QString frmFacturas::teclear(const QString& titulo, int largo)
{
    forms::get<frmTecladoLibre>().UsrInactivo->setEnabled(false);
    return TextoDelTecladoLibre(titulo, largo);
}

// The key typed on the keypad, to the nearest whole number (0 when cancelled).
void frmFacturas::cmdFindCliente_Click()
{
    const QString tecleado = TextoDelTecladoNum(QString());
    // nearbyint in the default rounding mode sends halves to even, so 12.5 becomes 12 and 13.5
    // becomes 14; the empty tax number makes the search go by key.
    BuscarCliente(static_cast<qint64>(std::nearbyint(NumeroAlInicio(tecleado))), QString());
}

void frmFacturas::cmdFindRFC_Click()
{
    // The search keyboard has no title; a cancelled keyboard searches nothing.
    const QString rfc = teclear(QString(), kLargoRFC);
    if (!rfc.isEmpty())
        BuscarCliente(0, rfc);
}

void frmFacturas::cmdNuevo_Click()
{
    // A proposed key of 0 or less leaves the key box empty; the other fields are cleared either
    // way.
    const qint64 propuesta = SiguienteClaveFactura();
    MbNuevo = true;
    txtCliente->setText(propuesta > 0 ? QString::number(propuesta) : QString());
    txtRFC->clear();
    txtRazon->clear();
    txtDir1->clear();
    txtDir2->clear();
    txtDir3->clear();
}

// A new customer takes the next key as it is written (the one proposed,
// unless another terminal took it meanwhile) and from then on is the
// customer that a save corrects. A failure keeps every text on screen.
void frmFacturas::cmdAceptar_Click()
{
    // Set before the outcome is known, so getCancelado reads true even after a failed save.
    MbGuardado = true;
    if (MbNuevo) {
        const qint64 clave = InsertarClienteFactura(enPantalla());
        // 0 means the insert failed; MbNuevo stays true, so pressing again tries another insert.
        if (clave == 0) {
            avisar(QStringLiteral("Imposible Insertar Cliente!"));
            return;
        }
        MbNuevo = false;
        txtCliente->setText(QString::number(clave));
        avisar(QStringLiteral("Se guardo con exito el cliente!"));
        return;
    }
    // With no key shown there is nothing to update, and no message is given.
    if (txtCliente->text().isEmpty())
        return;
    avisar(ActualizarClienteFactura(enPantalla()) ? QStringLiteral("Se guardaron con exito ls datos del cliente!")
                                                   : QStringLiteral("Imposible Guardar Cambios!"));
}

void frmFacturas::cmdPrint_Click()
{
    // Prints what the fields show, saved or not.
    ImprimirFactura(CtlSpooler, comanda_, control_, cuenta_, enPantalla());
}
