/*
 * Builds the touch keyboard at run time from a single model key per key list. The constructor
 * creates only key 0 of cmdLetra and cmdDigito. buildLayout deletes every later key, then
 * buildQwerty or buildAlphabetical captions and places keys by index through placeKey, which makes
 * a new key from key 0 for any index not yet present. All placement is done in twips, and most
 * keys take their left edge from the previous key's right edge, so keys must be placed in index
 * order. Letter keys edit txtTexto at the caret and digit keys append. TextoDelTecladoLibre runs
 * the shared form modally and returns MsTexto.
 */
#include "core/frmTecladoLibre.h"

#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

#include <QResizeEvent>

namespace {

constexpr int kLeft = 600;        // L0, the left edge of letter key 0
constexpr int kKeysTop = 2280;    // the top of letter key 0
// The design size of a square key in twips, before buildQwerty scales it to the screen.
constexpr int kDesignKey = 740;
constexpr int kGap = 20;
constexpr int kBoxTop = 1560;
constexpr int kBoxHeight = 555;

// Forty characters in four rows of ten, so index 30 is "Z". The alphabetical string has 31
// characters, filling indexes 0 to 30 in rows of eight.
const QString kQwerty = QString::fromUtf8("1234567890QWERTYUIOPASDFGHJKLÑZXCVBNM,.-");
const QString kAlphabet = QString::fromUtf8("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ,.-/");

// These turn pixel geometry back into twips, so that neighbour-based placement stays in the same
// unit as the constants.
int leftOf(const QWidget* w) { return twips::fromPixels(w->x()); }
int topOf(const QWidget* w) { return twips::fromPixels(w->y()); }
int rightOf(const QWidget* w) { return twips::fromPixels(w->x() + w->width()); }

} // namespace

frmTecladoLibre::frmTecladoLibre(QWidget* parent)
    : Teclado(parent, kVentanaTeclado),
      cmdTipoTeclado(new QPushButton(this)),
      cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), "Aceptar")),
      cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), "Cancelar")),
      txtTexto(new TextBox(this)),
      UsrInactivo(new RelojInactividad(this))
{
    setObjectName("frmTecladoLibre");

    cmdTipoTeclado->setObjectName("cmdTipoTeclado");
    cmdTipoTeclado->setGeometry(twips::rect(600, 600, 1875, 855));
    cmdTipoTeclado->setFont(StationFont("Garamond", 12));
    cmdTipoTeclado->setFocusPolicy(Qt::NoFocus);
    cmdAceptar->setGeometry(twips::rect(3360, 600, 1815, 855));
    cmdCancelar->setGeometry(twips::rect(5160, 600, 1815, 855));

    txtTexto->setObjectName("txtTexto");
    txtTexto->setGeometry(twips::rect(600, kBoxTop, 8775, kBoxHeight));
    txtTexto->setFont(StationFont("Garamond", 14.4, true));
    txtTexto->setUpperCase(true);

    const QFont keyFont = StationFont("Garamond", 14.4);
    // These are the only keys created here. placeKey uses them as models, copying key 0's font and
    // object name for every later index.
    QPushButton* letter = nuevaTecla({}, keyFont);
    letter->setGeometry(twips::rect(kLeft, kKeysTop, kDesignKey, kDesignKey));
    QPushButton* digit = nuevaTecla("#", keyFont);
    digit->setGeometry(twips::rect(7920, 2520, kDesignKey, kDesignKey));
    // This registers each model as index 0 of its named control array, which is the name placeKey
    // copies for new keys.
    SetControlIndex(letter, "cmdLetra", 0);
    SetControlIndex(digit, "cmdDigito", 0);
    connect(letter, &QPushButton::clicked, this, [this, letter] { pressLetter(letter->text()); });
    connect(digit, &QPushButton::clicked, this, [this, digit] { pressDigit(digit->text()); });
    cmdLetra << letter;
    cmdDigito << digit;

    // buildLayout builds the layout that MfTecladoQWERTY names and then flips the flag, so each
    // press switches to the other layout.
    connect(cmdTipoTeclado, &QPushButton::clicked, this, [this] {
        buildLayout();
        backToBox();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        MsTexto = txtTexto->text();
        accept();
    });
    // Both MsTexto and the box are cleared, so the caller reads an empty text after Cancelar.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        MsTexto.clear();
        txtTexto->clear();
        reject();
    });

    // Load: scaled from the design size to the screen.
    MfTecladoQWERTY = true;
    cargarMarco(*UsrInactivo, cmdCancelar, cmdAceptar);
    // The design size of 9984 by 6372 twips is scaled by screen width over 12000 and height over
    // 9000. On a screen 9600 twips wide, the width becomes 9984 × 9600 / 12000 = 7987 twips.
    resize(twips::toPixels(9984.0 * twips::kScreenWidth / 12000), twips::toPixels(6372.0 * twips::kScreenHeight / 9000));
}

void frmTecladoLibre::onActivate()
{
    // Resetting the flag here makes every show build QWERTY, whatever layout was on screen when
    // the keyboard was last closed.
    MfTecladoQWERTY = true;
    txtTexto->clear();
    setWindowTitle(MsTitulo);
    buildLayout();
    txtTexto->setFocus();
}

bool frmTecladoLibre::onQueryUnload(UnloadMode mode)
{
    return cancelInsteadOfUnload(mode);
}

void frmTecladoLibre::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // This keeps the box centred horizontally after a resize, without changing its top.
    txtTexto->move((width() - txtTexto->width()) / 2, txtTexto->y());
}

void frmTecladoLibre::buildLayout()
{
    // Every key but index 0 is deleted, so each build starts from the two models and placeKey
    // recreates the rest in order.
    for (QList<QPushButton*>* keys : {&cmdLetra, &cmdDigito})
        while (keys->size() > 1)
            delete keys->takeLast();
    // The flag is read and then flipped. The button caption therefore names the other layout, the
    // one that the next press will build.
    if (MfTecladoQWERTY) {
        cmdDigito[0]->hide();
        MfTecladoQWERTY = false;
        cmdTipoTeclado->setText("ABCDEF...");
        buildQwerty();
    } else {
        cmdDigito[0]->show();
        MfTecladoQWERTY = true;
        cmdTipoTeclado->setText("QWERTY...");
        buildAlphabetical();
    }
}

void frmTecladoLibre::buildQwerty()
{
    // The key size is only computed here, and buildAlphabetical reuses it, so QWERTY must be built
    // first. Every show does that. With a screen width of 9600, keyWidth_ = 740 × 9600 / 12000 =
    // 592.
    keyWidth_ = kDesignKey * twips::kScreenWidth / 12000;
    keyHeight_ = kDesignKey * twips::kScreenHeight / 9000;
    const int W = keyWidth_;
    const int rowStep = keyHeight_ + kGap;
    txtTexto->setGeometry(twips::rect(kLeft, topOf(txtTexto), 12 * W + 200, kBoxHeight));

    for (int i = 0; i < kQwerty.size(); ++i) {
        // There are ten keys per row. A row's first key starts at kLeft for row 0 and at kLeft +
        // 30 × (i + 1) otherwise: i = 10 gives 930, i = 20 gives 1230, and i = 30 gives 1530.
        const int row = i / 10;
        // Rows after the first start 30 twips per character further right.
        const int left = i % 10 == 0 ? kLeft + (row == 0 ? 0 : 30 * (i + 1))
                                     : rightOf(cmdLetra[i - 1]) + kGap;
        placeKey(cmdLetra, i, kQwerty.mid(i, 1), left, kKeysTop + row * rowStep, W);
    }
    const QPushButton* z = cmdLetra[30];
    // The "/" key ends exactly where "Z" (index 30) begins, with no gap.
    placeKey(cmdLetra, 40, "/", leftOf(z) - W, topOf(z), W);
    placeKey(cmdLetra, 41, "Espacio", kLeft + 3 * W, kKeysTop + 4 * rowStep, twips::fromPixels(width()) / 2 - 2 * kLeft);
    placeKey(cmdLetra, 42, "BORRAR", rightOf(cmdLetra[9]) + kGap, kKeysTop, 2 * W);
    placeKey(cmdLetra, 43, "Borrar todo", rightOf(cmdLetra[19]) + kGap, kKeysTop + rowStep, W * 3 / 2);
}

void frmTecladoLibre::buildAlphabetical()
{
    const int W = keyWidth_;
    const int rowStep = keyHeight_ + kGap;
    for (int i = 0; i < kAlphabet.size(); ++i) {
        // There are eight keys per row. The 31 characters fill rows 0 to 3, and row 3 holds seven
        // keys.
        const int left = i % 8 == 0 ? kLeft : rightOf(cmdLetra[i - 1]) + kGap;
        placeKey(cmdLetra, i, kAlphabet.mid(i, 1), left, kKeysTop + (i / 8) * rowStep, W);
    }
    const int half = twips::fromPixels(width()) / 2;
    const int spaceWidth = half - 2 * kLeft;
    const int lastRow = kKeysTop + 4 * rowStep;
    placeKey(cmdLetra, 31, "Espacio", kLeft, lastRow, spaceWidth);
    placeKey(cmdLetra, 32, "Borrar", half + kLeft, lastRow, spaceWidth / 2);
    placeKey(cmdLetra, 33, "Borrar todo", rightOf(cmdLetra[32]), lastRow, spaceWidth / 2);

    // Digit pad: three touching columns, 300 twips right of "H".
    const int padLeft = rightOf(cmdLetra[7]) + 300;
    for (int i = 0; i < 10; ++i) {
        // Digits 1 to 9 form a 3×3 grid, and "0" (i = 9) sits alone in column 0 of the fourth row.
        // For example, i = 4 lands at row 1, column 1 with caption "5". The model digit key itself
        // becomes "1".
        const int row = i / 3;
        const int col = i == 9 ? 0 : i % 3;
        placeKey(cmdDigito, i, QString::number((i + 1) % 10), padLeft + col * W, kKeysTop + row * rowStep, W);
    }
}

QPushButton* frmTecladoLibre::placeKey(QList<QPushButton*>& keys, int index, const QString& caption, int left,
                                       int top, int width)
{
    // A new key is appended at the end of the list. Callers therefore pass consecutive indexes
    // starting at keys.size(), which every build here does.
    QPushButton* key = index < keys.size() ? keys[index] : nullptr;
    if (!key) {
        const QPushButton* model = keys[0];
        key = nuevaTecla({}, model->font());
        SetControlIndex(key, model->objectName(), index);
        // Which list the key belongs to decides whether its press inserts at the caret or appends
        // as a digit.
        const bool letter = &keys == &cmdLetra;
        connect(key, &QPushButton::clicked, this, [this, key, letter] {
            letter ? pressLetter(key->text()) : pressDigit(key->text());
        });
        keys << key;
    }
    key->setText(caption);
    key->setGeometry(twips::rect(left, top, width, keyHeight_));
    key->show();
    return key;
}

void frmTecladoLibre::pressLetter(const QString& caption)
{
    // Captions are compared in upper case, so "BORRAR" on QWERTY and "Borrar" on the alphabetical
    // layout both delete one character. Any other caption is inserted as shown.
    const QString key = caption.toUpper();
    if (key == "ESPACIO") {
        insertAtCaret(" ");
    } else if (key == "BORRAR") {
        const int caret = txtTexto->cursorPosition();
        // This removes the character before the caret and moves the caret back one place. When the
        // caret is at 0 or the box is empty, nothing changes.
        if (!txtTexto->text().isEmpty() && caret > 0) {
            txtTexto->setText(txtTexto->text().remove(caret - 1, 1));
            txtTexto->setCursorPosition(caret - 1);
        }
    } else if (key == "BORRAR TODO") {
        txtTexto->clear();
    } else {
        insertAtCaret(caption);
    }
    backToBox();
}

void frmTecladoLibre::pressDigit(const QString& caption)
{
    // A digit always goes to the end of the text, whatever the caret position. The caret is then
    // moved to the end.
    txtTexto->setText(txtTexto->text() + caption);
    txtTexto->end(false);
    txtTexto->setFocus();
}

void frmTecladoLibre::insertAtCaret(const QString& text)
{
    const int caret = txtTexto->cursorPosition();
    const QString shown = txtTexto->text();
    txtTexto->setText(shown.left(caret) + text + shown.mid(caret));  // the box cuts it to its maximum
    // The caret moves past the inserted text. For example, caret 2 in "ABCD" with "X" inserted
    // gives "ABXCD" with the caret at 3.
    txtTexto->setCursorPosition(caret + text.size());
}

void frmTecladoLibre::backToBox()
{
    txtTexto->deselect();
    txtTexto->setFocus();
}

QString TextoDelTecladoLibre(const QString& titulo, int largo)
{
    // The form is the shared instance. Its maximum length is set on every call, and MsTexto is
    // read before Unload.
    frmTecladoLibre& teclado = forms::get<frmTecladoLibre>();
    teclado.MsTitulo = titulo;
    teclado.txtTexto->setMaxLength(largo);
    teclado.exec();
    const QString texto = teclado.MsTexto;
    Unload(&teclado);
    return texto;
}
