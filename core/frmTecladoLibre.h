#pragma once

#include "core/Teclado.h"
#include "core/RelojInactividad.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QList>
#include <QPushButton>

// The on-screen keyboard: upper-case text typed by touch on a QWERTY layout
// or an alphabetical one with a digit pad. Callers set MsTitulo (and may set
// txtTexto's maximum length or password character), show it with exec(),
// and read MsTexto; an empty text means cancelled or nothing typed. Every
// show starts on QWERTY with an empty box. The close box presses Cancelar.
class frmTecladoLibre : public Teclado {
    Q_OBJECT
public:
    explicit frmTecladoLibre(QWidget* parent = nullptr);

    QString MsTitulo;              // the title bar at every show
    bool MfTecladoQWERTY = true;  // the layout built next; every show builds QWERTY
    QString MsTexto;               // the accepted text, empty after Cancelar
    QString getTexto() const { return MsTexto; }

    QPushButton* cmdTipoTeclado;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    TextBox* txtTexto;
    QList<QPushButton*> cmdLetra;   // by index; index 0 always exists
    QList<QPushButton*> cmdDigito;  // by index; index 0 always exists, shown on the alphabetical layout
    RelojInactividad* UsrInactivo;

protected:
    void onActivate() override;
    bool onQueryUnload(UnloadMode mode) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    void buildQwerty();
    void buildAlphabetical();
    // Key `index` of `keys` (key 0 itself, or a new copy of it), placed and captioned.
    QPushButton* placeKey(QList<QPushButton*>& keys, int index, const QString& caption, int left, int top,
                          int width);
    void pressLetter(const QString& caption);
    void pressDigit(const QString& caption);
    void insertAtCaret(const QString& text);
    void backToBox();

    int keyWidth_ = 0;
    int keyHeight_ = 0;
};

// The text typed on the shared keyboard titled `titulo`, `largo` characters
// at most; empty when cancelled. The keyboard is unloaded afterwards.
QString TextoDelTecladoLibre(const QString& titulo, int largo);
