/*
 * Builds the payment keypad on Teclado. The digit keys and the point feed the entry txtPantalla
 * through pulsar. The Cuenta, Propina and Referencia keys each move the entry into their field and
 * clear it, and Total is recomputed from the amount and tip. Every field is read-only and takes no
 * focus, so text reaches them only through these keys and PorPagar. Aceptar and Cancelar end
 * exec() with accept or reject.
 */
#include "payments/FrmTecladoPago.h"

#include "core/General.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Twips.h"

#include <QLabel>

#include <algorithm>

namespace {

// The point key's index in cmdDigito, after Teclado's own keys 0–11.
constexpr int kTeclaPunto = 12;
constexpr int kLargoEntrada = 10;

// Sizes of the design (twips).
constexpr int kAncho = 9300;
constexpr int kAlto = 5400;
constexpr int kIzquierdaEtiquetas = 5100;
constexpr int kIzquierdaCampos = 6600;
constexpr int kAnchoCampo = 2520;
constexpr int kAltoCampo = 555;
constexpr int kEntreCampos = 600;
constexpr int kArribaTeclas = 840;
constexpr int kArribaCamposTeclas = 3240;
constexpr int kArribaUltimaFila = 4080;

} // namespace

FrmTecladoPago::FrmTecladoPago(QWidget* parent)
    : Teclado(parent, kVentanaTeclado),
      txtPantalla(new TextBox(this)),
      txtXPagar(new TextBox(this)),
      txtCuenta(new TextBox(this)),
      txtPropina(new TextBox(this)),
      txtTotal(new TextBox(this)),
      txtReferencia(new TextBox(this)),
      cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), "Aceptar")),
      cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), "Cancelar")),
      UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmTecladoPago"));
    setWindowTitle(QStringLiteral("Cantidad del pago"));
    setFixedSize(twips::toPixels(kAncho), twips::toPixels(kAlto));

    txtPantalla->setObjectName(QStringLiteral("txtPantalla"));
    txtPantalla->setGeometry(twips::rect(600, 120, 4335, kAltoCampo));
    const struct {
        TextBox* campo;
        const char* nombre;
        const char* etiqueta;
    } campos[] = {{txtXPagar, "txtXPagar", "POR PAGAR"},  {txtCuenta, "txtCuenta", "Cuenta:"},
                  {txtPropina, "txtPropina", "Propina:"}, {txtTotal, "txtTotal", "Total:"},
                  {txtReferencia, "txtReferencia", "Referencia:"}};
    // The fields stack from 120 twips, 600 apart: POR PAGAR at 120, Cuenta at 720, and so on to
    // Referencia at 4 × 600 + 120 = 2520.
    int arriba = 120;
    for (const auto& c : campos) {
        c.campo->setObjectName(QString::fromLatin1(c.nombre));
        c.campo->setGeometry(twips::rect(kIzquierdaCampos, arriba, kAnchoCampo, kAltoCampo));
        auto* etiqueta = new QLabel(QString::fromLatin1(c.etiqueta), this);
        etiqueta->setFont(StationFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        SetForeColor(etiqueta, Qt::white);
        etiqueta->setGeometry(twips::rect(kIzquierdaEtiquetas, arriba, kIzquierdaCampos - kIzquierdaEtiquetas, kAltoCampo));
        arriba += kEntreCampos;
    }
    for (TextBox* pantalla : {txtPantalla, txtXPagar, txtCuenta, txtPropina, txtTotal, txtReferencia}) {
        pantalla->setReadOnly(true);
        pantalla->setFocusPolicy(Qt::NoFocus);
        pantalla->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        prepararPantalla(pantalla);
    }
    txtPantalla->setMaxLength(kLargoEntrada);
    // The tip starts at 0.00, so Total equals the amount until a tip is put.
    txtPropina->setText(QStringLiteral("0.00"));

    const auto numeros = teclasDeNumeros(kArribaTeclas, [this](int tecla) { pulsar(tecla); });
    // cmdDigito takes the number keys at the indexes teclasDeNumeros gives them, from 0.
    for (int tecla = 0; tecla < int(numeros.size()); ++tecla)
        cmdDigito[tecla] = numeros[tecla];
    const QFont letra = StationFont(QStringLiteral("MS Sans Serif"), 10.8, true);
    QPushButton* punto = nuevaTecla(QStringLiteral("."), letra);
    SetControlIndex(punto, QStringLiteral("cmdDigito"), kTeclaPunto);
    punto->setGeometry(twips::rect(kIzquierdaEtiquetas, kArribaUltimaFila, 1455, 1095));
    connect(punto, &QPushButton::clicked, this, [this] { pulsar(kTeclaPunto); });
    cmdDigito[kTeclaPunto] = punto;

    cmdCuenta = nuevaTecla(QStringLiteral("Cuenta"), letra);
    cmdPropina = nuevaTecla(QStringLiteral("Propina"), letra);
    cmdReferencia = nuevaTecla(QStringLiteral("Referencia"), letra);
    int izquierda = kIzquierdaEtiquetas;
    for (QPushButton* tecla : {cmdCuenta, cmdPropina, cmdReferencia}) {
        // The object names come from the key texts: cmdCuenta, cmdPropina, cmdReferencia.
        tecla->setObjectName("cmd" + tecla->text());
        tecla->setGeometry(twips::rect(izquierda, kArribaCamposTeclas, 1335, 780));
        FitFontToText(tecla);
        // The keys are 1335 twips wide and placed 1380 apart, which leaves a 45-twip gap between
        // them.
        izquierda += 1380;
    }
    connect(cmdCuenta, &QPushButton::clicked, this, [this] { ponerMonto(txtCuenta); });
    connect(cmdPropina, &QPushButton::clicked, this, [this] { ponerMonto(txtPropina); });
    connect(cmdReferencia, &QPushButton::clicked, this, &FrmTecladoPago::ponerReferencia);

    cmdAceptar->setGeometry(twips::rect(6720, kArribaUltimaFila, 1200, 1095));
    cmdCancelar->setGeometry(twips::rect(7980, kArribaUltimaFila, 1200, 1095));
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Load
    cargarMarco(*UsrInactivo, cmdCancelar, cmdAceptar);
}

void FrmTecladoPago::PorPagar(Currency resta)
{
    // POR PAGAR shows the amount as given, sign included. For -50, POR PAGAR shows the negative
    // amount while the amount and total propose 0.
    txtXPagar->setText(TextoMiles(resta));
    // A minus sign would be dropped when the amount is read back.
    const QString propuesta = TextoMiles(std::max(resta, Currency()));
    txtCuenta->setText(propuesta);
    txtTotal->setText(propuesta);
}

Currency FrmTecladoPago::Monto() const
{
    // The shown, formatted text is read back; MontoNumerico turns it into Currency.
    return MontoNumerico(txtCuenta->text());
}

Currency FrmTecladoPago::Propina() const
{
    return MontoNumerico(txtPropina->text());
}

void FrmTecladoPago::onActivate()
{
    cmdAceptar->setFocus();
}

bool FrmTecladoPago::onQueryUnload(UnloadMode mode)
{
    // The mode is handed to cancelInsteadOfUnload, so the close box ends the dialog as Cancelar
    // does instead of unloading it.
    return cancelInsteadOfUnload(mode);
}

void FrmTecladoPago::pulsar(int tecla)
{
    const QString entrada = txtPantalla->text();
    // Digits 0–9 and the point stop once the entry holds 10 characters. Keys 10 and 11 (Borrar,
    // "<---") still work.
    const bool cifra = tecla <= 9 || tecla == kTeclaPunto;
    if (cifra && entrada.size() >= kLargoEntrada)
        return;
    // A second point is ignored, so the entry holds at most one.
    if (tecla == kTeclaPunto) {
        if (!entrada.contains(u'.'))
            txtPantalla->setText(entrada + u'.');
        return;
    }
    // Every other key goes through Teclado's textoTrasTecla.
    txtPantalla->setText(textoTrasTecla(entrada, tecla));
}

void FrmTecladoPago::ponerMonto(TextBox* campo)
{
    const QString entrada = txtPantalla->text();
    // An empty entry puts 0.00, so pressing the key without typing clears that field rather than
    // leaving it.
    campo->setText(entrada.isEmpty() ? QStringLiteral("0.00") : TextoMiles(MontoNumerico(entrada)));
    // Total is recomputed from both fields' texts each time: an amount of 100 and a tip of 15 give
    // a total of 115.
    txtTotal->setText(TextoMiles(Monto() + Propina()));
    txtPantalla->clear();
}

void FrmTecladoPago::ponerReferencia()
{
    const QString entrada = txtPantalla->text();
    // An empty entry sets the reference to "0", not to an empty text.
    txtReferencia->setText(entrada.isEmpty() ? QStringLiteral("0") : entrada);
    txtPantalla->clear();
}
