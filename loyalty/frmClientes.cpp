/*
 * Builds the customer dialog as eleven rows, each with a label, a text box and a button that opens
 * the keyboard or numeric keypad for that box, plus a search button on five of the rows, with an
 * "Activo" check below them. The current customer is held in MdCveCliente and MdNumTarjeta, while
 * MoCliente holds the record last loaded. setCveCliente and a search both fill the boxes through
 * LlenarForma, which replaces MoCliente, and limpiar zeroes both keys. "Aceptar" updates
 * MoCliente's row when a key is set and inserts a new customer otherwise; both buttons then hide
 * the dialog.
 */
#include "loyalty/frmClientes.h"

#include "core/FrmTecladoNum.h"
#include "core/MostrarMensaje.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/frmTecladoLibre.h"
#include "loyalty/GuardadoCliente.h"
#include "loyalty/frmClientesList.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QLabel>

namespace {

// The system colours of the address boxes' text: the desktop's at first,
// the window frame's once typed on the keyboard.
const QColor kColorEscritorio(0, 0, 0);
const QColor kColorMarco(100, 100, 100);

// Rows of boxes (twips).
constexpr int kPrimerRenglon = 150;
// Row n starts at 150 + 510·n twips, and the 435-twip boxes leave 75 twips between rows: row 10
// (e-mail) starts at 5250, and the "Activo" check on row 11 at 5760.
constexpr int kEntreRenglones = 510;
constexpr int kAltoCaja = 435;
// ApPaterno and ApMaterno each hold 50: the box shows them together.
constexpr int kLargoApellido = 50;

} // namespace

frmClientes::frmClientes(QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint)
    , chkActivo(new QCheckBox(QStringLiteral("Activo"), this))
    , cmdAceptar(new QPushButton(PictureAceptar(), QStringLiteral("Aceptar"), this))
    , cmdCancelar(new QPushButton(PictureCancelar(), QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("frmClientes"));
    setWindowTitle(QStringLiteral("Alta y Busqueda de Clientes"));
    setFixedSize(twips::toPixels(9600), twips::toPixels(7200));
    using enum Entrada;
    // The row index fixes each box's position. The object names given here are what findChild
    // below and the list's search statement match on, so a renamed box must be renamed in both
    // places.
    txttel = agregarCampo(0, "Telefono:", "txttel", 30, "cmdKeytel", Numeros, "cmdSearchTel");
    txtnombre = agregarCampo(1, "Nombre:", "txtnombre", 50, "cmdKeyNom", Letras, "cmdSearchName");
    // Twice the surname length, 100, since both surnames share this one box.
    txtapellidos = agregarCampo(2, "Apellidos:", "txtapellidos", 2 * kLargoApellido, "cmdKeyAp", Letras, "cmSearchAp");
    txtdir1 = agregarCampo(3, "Calle y No.", "txtdir1", 100, "cmdKeyDir1", Letras, nullptr);
    txtdir2 = agregarCampo(4, "Col. Mun.", "txtdir2", 100, "cmdKeyDir2", Letras, nullptr);
    txtdir3 = agregarCampo(5, "Ref.", "txtdir3", 100, "cmdDir3", Letras, nullptr);
    txtcp = agregarCampo(6, "C.P.", "txtcp", 5, "cmdKeyCP", Numeros, nullptr);
    txtrfc = agregarCampo(7, "RFC:", "txtrfc", 20, "cmdKeyrfc", Letras, "cmdSearchRFC");
    txtrazon = agregarCampo(8, "Razon:", "txtrazon", 100, "cmdKeyRazon", Letras, "cmdSearchRazon");
    txtcumple = agregarCampo(9, "Fecha Nacimiento:", "txtcumple", 20, "cmdFecha", Letras, nullptr);
    txtcorreo = agregarCampo(10, "Correo-e:", "txtcorreo", 100, "cmdCorreo", Letras, nullptr);
    // Birthday and e-mail can be shown but not typed: their boxes and their keyboard buttons,
    // found by the names agregarCampo gave them, are disabled.
    for (TextBox* caja : {txtcumple, txtcorreo}) {
        caja->setEnabled(false);
        findChild<QPushButton*>(caja == txtcumple ? "cmdFecha" : "cmdCorreo")->setEnabled(false);
    }
    for (TextBox* caja : {txtdir1, txtdir2, txtdir3, txtrazon})
        SetForeColor(caja, kColorEscritorio);
    // This slot is connected after agregarCampo's keyboard slot on the same button, so Qt runs it
    // only once the modal keyboard has closed and its text is in the box.
    connect(findChild<QPushButton*>(QStringLiteral("cmdKeyDir1")), &QPushButton::clicked, this,
            [this] { SetForeColor(txtdir1, kColorMarco); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdKeyDir2")), &QPushButton::clicked, this,
            [this] { SetForeColor(txtdir2, kColorMarco); });

    chkActivo->setObjectName(QStringLiteral("chkActivo"));
    chkActivo->setGeometry(twips::rect(2040, kPrimerRenglon + 11 * kEntreRenglones, 1500, kAltoCaja));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(twips::rect(6000, 6000, 1500, 855));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips::rect(7800, 6000, 1500, 855));
    setDefaultButton(cmdAceptar);
    setCancelButton(cmdCancelar);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmClientes::cmdAceptar_Click);
    // "Cancelar" hides without clearing, so the boxes and the current customer stay for the next
    // showing.
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::hide);
    PaintTeal(this);
}

TextBox* frmClientes::agregarCampo(int renglon, const QString& etiqueta, const char* caja, int largo,
                                   const char* boton, Entrada entrada, const char* busqueda)
{
    // Row 3 ("Calle y No."), for example, sits at 150 + 3·510 = 1680 twips; the label, box, key
    // and search button all share that top.
    const int arriba = kPrimerRenglon + renglon * kEntreRenglones;
    auto* rotulo = new QLabel(etiqueta, this);
    rotulo->setGeometry(twips::rect(120, arriba, 1850, kAltoCaja));
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetForeColor(rotulo, Qt::white);

    auto* texto = new TextBox(this);
    texto->setObjectName(QString::fromLatin1(caja));
    texto->setMaxLength(largo);
    texto->setGeometry(twips::rect(2040, arriba, 4500, kAltoCaja));

    auto* tecla = new QPushButton(PictureTecla(), QString(), this);
    tecla->setObjectName(QString::fromLatin1(boton));
    tecla->setGeometry(twips::rect(6630, arriba, 700, kAltoCaja));
    // Keeps a focused keyboard button from becoming the dialog's default, so Enter stays with
    // "Aceptar"; the search button below does the same.
    tecla->setAutoDefault(false);
    // The keyboard title is the label without a final colon: "Telefono:" gives "Telefono", while
    // "Calle y No." and "C.P." stay whole.
    const QString titulo = etiqueta.chopped(etiqueta.endsWith(u':') ? 1 : 0);
    connect(tecla, &QPushButton::clicked, this, [this, texto, entrada, titulo] { teclear(texto, entrada, titulo); });

    if (busqueda) {
        auto* buscarBoton = new QPushButton(QStringLiteral("Buscar"), this);
        buscarBoton->setObjectName(QString::fromLatin1(busqueda));
        buscarBoton->setGeometry(twips::rect(7420, arriba, 1880, kAltoCaja));
        buscarBoton->setAutoDefault(false);
        connect(buscarBoton, &QPushButton::clicked, this, [this, texto] { buscar(texto); });
    }
    return texto;
}

void frmClientes::limpiar()
{
    for (TextBox* caja : {txttel, txtnombre, txtapellidos, txtdir1, txtdir2, txtdir3, txtcp, txtrfc, txtrazon,
                          txtcumple, txtcorreo})
        caja->clear();
    chkActivo->setChecked(false);
    // With both keys at 0, the next "Aceptar" inserts a new customer.
    MdCveCliente = 0;
    MdNumTarjeta = 0;
}

void frmClientes::setCveCliente(double clave)
{
    // Loads by key with no card, then takes the card number from the record LlenarForma has just
    // stored in MoCliente.
    LlenarForma(0, clave);
    MdCveCliente = clave;
    MdNumTarjeta = MoCliente.getNumTarjeta();
}

void frmClientes::mostrarModal()
{
    exec();
}

void frmClientes::LlenarForma(double numTarjeta, double clave)
{
    // A fresh record is given the card and key and loaded by getLocalData. Its fields go into the
    // boxes, and then it replaces MoCliente, whose keys the update in cmdAceptar_Click uses.
    clsCliente cliente;
    cliente.setNumTarjeta(numTarjeta);
    cliente.setCveCliente(clave);
    cliente.getLocalData();
    txttel->setText(cliente.getTel());
    txtnombre->setText(cliente.nombre());
    txtapellidos->setText(cliente.apellidos());
    txtdir1->setText(cliente.getDir1());
    txtdir2->setText(cliente.getDir2());
    txtdir3->setText(cliente.getDir3());
    txtcp->setText(cliente.CP());
    txtrfc->setText(cliente.getRFC());
    txtrazon->setText(cliente.getRazon());
    txtcumple->setText(cliente.getCumple());
    txtcorreo->setText(cliente.Email());
    chkActivo->setChecked(cliente.getActivo());
    MoCliente = cliente;
}

void frmClientes::TecladoApellidos()
{
    teclear(txtapellidos, Entrada::Letras, QStringLiteral("Apellidos"), false);
}

// The keyboard starts empty whatever it is handed, so the box gets what was
// typed this time (nothing after "Cancelar"); the keypad starts from the
// box's text and gives it back as extended or shortened (nothing after
// "Cancelar").
void frmClientes::teclear(TextBox* caja, Entrada entrada, const QString& titulo, bool entregarTexto)
{
    if (entrada == Entrada::Letras) {
        // The shared keyboard form gets the box's maximum length, so typed text never exceeds what
        // the box holds; MsTexto is read before the form is unloaded.
        frmTecladoLibre& teclado = forms::get<frmTecladoLibre>();
        teclado.MsTitulo = titulo;
        teclado.txtTexto->setMaxLength(caja->maxLength());
        if (entregarTexto)
            teclado.txtTexto->setText(caja->text());
        teclado.exec();
        caja->setText(teclado.MsTexto);
        Unload(&teclado);
        return;
    }
    caja->setText(TextoDelTecladoNum(caja->text()));
}

void frmClientes::buscar(TextBox* caja)
{
    // The list's busqueda clears this screen except for the searched box. With no match the list
    // is unloaded and only a message is shown, so the screen stays cleared.
    frmClientesList& lista = forms::get<frmClientesList>();
    if (!lista.busqueda(caja)) {
        Unload(&lista);
        MostrarMensaje(QStringLiteral("Cliente no encontrado!"), EstiloMsg::Exclamacion);
        return;
    }
    lista.exec();
    // Closed by its close box, the list is gone: a fresh one answers none.
    const bool cargada = IsLoaded(&lista);
    MdCveCliente = cargada ? lista.getCveCliente() : 0;
    MdNumTarjeta = cargada ? lista.getNumTarjeta() : 0;
    // A cancelled list gives 0 and 0; a picked row loads that customer and makes it current, card
    // included.
    LlenarForma(MdNumTarjeta, MdCveCliente);
}

void frmClientes::cmdAceptar_Click()
{
    // The brace order must follow FichaCliente's member order, since each text lands in the member
    // at its position.
    const FichaCliente ficha{txtnombre->text(), txtapellidos->text(), txtcumple->text(), txtdir1->text(),
                             txtdir2->text(),   txtdir3->text(),      txtcp->text(),     txtrfc->text(),
                             txtrazon->text(),  txttel->text()};
    bool guardado = false;
    if (MdCveCliente != 0) {
        // An update writes to the keys of MoCliente, the record last loaded, not to MdNumTarjeta.
        guardado = ActualizarCliente(ficha, MoCliente.getCveCliente(), MoCliente.getNumTarjeta());
    } else {
        // InsertarCliente's answer becomes the current key, and 0 counts as a failed save.
        MdCveCliente = InsertarCliente(ficha, MdNumTarjeta);
        guardado = MdCveCliente != 0;
        // The row just written is the one a later "Aceptar" corrects.
        MoCliente.setCveCliente(MdCveCliente);
        MoCliente.setNumTarjeta(MdNumTarjeta);
    }
    if (guardado) {
        MostrarMensaje(QStringLiteral("Datos Almacenados correctamente!"), EstiloMsg::Aceptar);
    } else {
        MostrarMensaje(QStringLiteral("Ocurrio un error al guardar los datos"), EstiloMsg::Aceptar);
        // After a failure the key is reset, so the next "Aceptar" tries an insert again.
        MdCveCliente = 0;
    }
    // Hidden whether or not the save succeeded, with the boxes kept as typed.
    hide();
}
