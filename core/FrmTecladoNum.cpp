/*
 * An amount keypad built from a table of twelve keys plus four hidden, checkable option toggles.
 * Key presses append to the read-only display, subject to a single point and an optional limit on
 * decimals. Aceptar runs refusal() and accepts only when it returns no message; Cancelar clears
 * the display, then rejects. TextoDelTecladoNum runs the shared instance modally and returns what
 * the display held.
 */
#include "core/FrmTecladoNum.h"

#include "core/General.h"
#include "core/MostrarMensaje.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

namespace {

// Backspace and point use indices past the digits; they are the keys of cmdDigito and the keys'
// ControlIndex.
constexpr int kAtras = 11;
constexpr int kPunto = 12;
// Indices into chkMonto.
constexpr int kAgotarPuntos = 0;
constexpr int kPorcentaje = 3;
// Left edges of the four columns and tops of the four rows, in twips; column 3 holds backspace and
// the options.
constexpr int kLefts[] = {120, 1560, 3000, 4680};
constexpr int kTops[] = {960, 2040, 3120, 4200};
constexpr int kKeyWidth = 1455;
constexpr int kKeyHeight = 1095;

QString caption(int index)
{
    // The caption is also the text pressKey appends, so digit keys add their number and the point
    // key adds ".".
    if (index == kAtras)
        return "<---";
    if (index == kPunto)
        return ".";
    return QString::number(index);
}

} // namespace

FrmTecladoNum::FrmTecladoNum(QWidget* parent)
    : Teclado(parent, kVentanaTeclado),
      txtPantalla(new TextBox(this)),
      cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), "Aceptar")),
      cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), "Cancelar")),
      UsrInactivo(new RelojInactividad(this))
{
    setObjectName("FrmTecladoNum");
    setWindowTitle(QString::fromUtf8("Teclado numérico"));
    resize(twips::toPixels(6348), twips::toPixels(6456));

    txtPantalla->setObjectName("txtPantalla");
    txtPantalla->setGeometry(twips::rect(120, 180, 4335, 555));
    txtPantalla->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPantalla->setReadOnly(true);
    txtPantalla->setMaxLength(10);
    prepararPantalla(txtPantalla);

    // Rows and columns of the keys: {index, column, row}; "0" spans two columns.
    const struct {
        int index;
        int col;
        int row;
    } keys[] = {{7, 0, 0}, {8, 1, 0}, {9, 2, 0}, {kAtras, 3, 0}, {4, 0, 1}, {5, 1, 1},      {6, 2, 1},
                {1, 0, 2}, {2, 1, 2}, {3, 2, 2}, {0, 0, 3},      {kPunto, 2, 3}};
    const QFont keyFont = StationFont("MS Sans Serif", 10.8, true);
    for (const auto& k : keys) {
        QPushButton* key = nuevaTecla(caption(k.index), keyFont);
        SetControlIndex(key, "cmdDigito", k.index);
        // The "0" key spans from column 0's left edge to the right edge of column 1: 1560 + 1455 −
        // 120 = 2895 twips, the gap included.
        const int width = k.index == 0 ? kLefts[1] + kKeyWidth - kLefts[0] : kKeyWidth;
        key->setGeometry(twips::rect(kLefts[k.col], kTops[k.row], width, kKeyHeight));
        connect(key, &QPushButton::clicked, this, [this, index = k.index] { pressKey(index); });
        cmdDigito[k.index] = key;
    }

    const char* const options[] = {"Agotar Puntos", "Monto Puntos", "Monto $", "% de la Cuenta"};
    // The last option sits below the grid at 5280, under row 3.
    const int optionTops[] = {kTops[1], kTops[2], kTops[3], 5280};
    for (int i = 0; i < 4; ++i) {
        QPushButton* option = nuevaTecla(options[i], StationFont("MS Sans Serif", 8.25, true));
        SetControlIndex(option, "chkMonto", i);
        option->setCheckable(true);
        option->setGeometry(twips::rect(kLefts[3], optionTops[i], kKeyWidth, kKeyHeight));
        FitFontToText(option);
        option->hide();
        chkMonto[i] = option;
    }
    // Both toggles act whether they go down or up, and when the program sets them.
    connect(chkMonto[kAgotarPuntos], &QPushButton::toggled, this, [this] { txtPantalla->setText("0"); });
    connect(chkMonto[kPorcentaje], &QPushButton::toggled, this, [this] {
        // Clamps to 100 only when the leading number exceeds it: "150" becomes "100"; an empty
        // display reads as 0 and is left alone.
        if (NumeroAlInicio(txtPantalla->text()) > 100)
            txtPantalla->setText("100");
    });

    cmdAceptar->setGeometry(twips::rect(360, 5400, 1575, 855));
    cmdCancelar->setGeometry(twips::rect(2640, 5400, 1575, 855));
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmTecladoNum::pressAceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmTecladoNum::pressCancelar);

    // Load
    cargarMarco(*UsrInactivo, cmdCancelar, cmdAceptar);
}

void FrmTecladoNum::ValorDefault(double value)
{
    valorDefault_ = value;
    // Up to 15 significant digits without trailing zeros: 100 shows "100" and 2.5 shows "2.5".
    txtPantalla->setText(QString::number(value, 'g', 15));
}

void FrmTecladoNum::Validar(qint32 check)
{
    // Only stored; refusal reads it when Aceptar is pressed.
    validar_ = check;
}

bool FrmTecladoNum::onQueryUnload(UnloadMode mode)
{
    return cancelInsteadOfUnload(mode, &bActivo);
}

void FrmTecladoNum::Decimales(qint32 maximo)
{
    // The default of -1 means no limit on decimals.
    decimales_ = maximo;
}

void FrmTecladoNum::pressKey(int index)
{
    const QString shown = txtPantalla->text();
    const qsizetype punto = shown.indexOf('.');
    // Backspace drops the last character (an empty display stays empty). A second point is
    // ignored. With a decimals limit of 2 and "3.14" shown, 4 − 1 − 1 = 2 reaches the limit, so
    // the digit is refused. Backspace is handled first, so it is never blocked.
    if (index == kAtras)
        txtPantalla->setText(shown.left(shown.size() - 1));
    else if (index == kPunto && punto >= 0)
        return;
    else if (index != kPunto && punto >= 0 && decimales_ >= 0 && shown.size() - punto - 1 >= decimales_)
        return;
    else
        txtPantalla->setText(shown + caption(index));
}

QString FrmTecladoNum::refusal() const
{
    // Reads the leading number, so an empty display or "." counts as 0.
    const double value = NumeroAlInicio(txtPantalla->text());
    // With the percentage option checked, only the 100 cap applies and the Validar check is
    // skipped.
    if (chkMonto[kPorcentaje]->isChecked())
        return value > 100 ? "El valor no puede ser mayor a 100%" : QString();
    switch (validar_) {
    case 1:
        return value < valorDefault_ ? "El valor no puede ser menor al original" : QString();
    case 2:
        return value > valorDefault_ ? "El valor no puede ser mayor al valor original" : QString();
    case 3:
        // An exact double comparison: the value must match the reference bit for bit.
        return value != valorDefault_ ? "El valor no es igual al valor original" : QString();
    default:
        return {};
    }
}

void FrmTecladoNum::pressAceptar()
{
    const QString message = refusal();
    if (!message.isEmpty()) {
        // The keypad stays open with its text for correction; accept is not reached.
        MostrarMensaje(message, EstiloMsg::Aceptar);
        return;
    }
    accept();
}

void FrmTecladoNum::pressCancelar()
{
    // Cleared before reject, so a caller reading the display after a cancel gets an empty text.
    txtPantalla->clear();
    reject();
}

QString TextoDelTecladoNum(const QString& inicial)
{
    // Reuses the loaded shared instance with its earlier reference value, decimals and toggles;
    // only the check is reset here.
    FrmTecladoNum& teclado = forms::get<FrmTecladoNum>();
    teclado.Validar(0);
    teclado.txtPantalla->setText(inicial);
    teclado.exec();
    const QString texto = teclado.txtPantalla->text();
    // Clearing the flag lets cancelInsteadOfUnload allow this code unload instead of pressing
    // Cancelar.
    teclado.bActivo = false;
    // The text is read first; the form is deleted later, from the event loop.
    Unload(&teclado);
    return texto;
}
