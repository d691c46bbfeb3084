/*
 * Builds the table-number keypad shared by the new-table and transfer dialogs: a fixed layout in
 * twips, digit keys, three mutually exclusive type buttons, and Aceptar and Cancelar, which call
 * the derived dialog's handlers. On-screen keys and keyboard keys both go through pulsar, which
 * rewrites txtMesa through textoTrasTecla, so the box holds only what the keys produce. Activation
 * and mouse activity restart the inactivity clock, and derived dialogs call cargar last in their
 * own load.
 */
#include "tables/TecladoDeMesa.h"

#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tables/Comandas.h"

#include <QButtonGroup>

namespace {

// This is the x in twips of the right-hand column that holds Aceptar, Cancelar and the number box.
constexpr int kIzquierdaDerecha = 5280;
constexpr int kAnchoDerecha = 1575;

} // namespace

TecladoDeMesa::TecladoDeMesa(const QString& titulo, const std::array<QString, 3>& tipos)
    : Teclado(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(titulo, this))
    , OptNormal(opcion(tipos[0], "OptNormal", 600))
    , optBar(opcion(tipos[1], "optBar", 2040))
    , optSinMesa(opcion(tipos[2], "optSinMesa", 3480))
    , cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
    , txtMesa(new TextBox(this))
    , UsrInactividad(new RelojInactividad(this))
{
    resize(twips::toPixels(7344), twips::toPixels(6660));

    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setGeometry(twips::rect(0, 120, 7335, 375));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    SetBackColor(lblTitulo, QColor(0, 255, 255));

    // The keys are laid out from 840 twips. Each key passes its index to pulsar, where 10 is
    // "Borrar" and 11 is "<---".
    cmdDigito = teclasDeNumeros(840, [this](int tecla) { pulsar(tecla); });
    for (int digito = 0; digito <= 9; ++digito)
        cmdDigito[digito]->setToolTip(QString::number(digito));
    cmdDigito[kTeclaBorrar]->setToolTip(QStringLiteral("Supr"));
    cmdDigito[kTeclaAtras]->setToolTip(QStringLiteral("BackSpace"));

    // The group is exclusive, so checking one type unchecks the others. The dining room type is
    // checked at start.
    auto* opciones = new QButtonGroup(this);
    for (QPushButton* boton : {OptNormal, optBar, optSinMesa})
        opciones->addButton(boton);
    OptNormal->setChecked(true);

    cmdAceptar->setGeometry(twips::rect(kIzquierdaDerecha, 960, kAnchoDerecha, 855));
    cmdCancelar->setGeometry(twips::rect(kIzquierdaDerecha, 1920, kAnchoDerecha, 855));
    // The buttons never take focus, so focus stays on txtMesa.
    cmdAceptar->setFocusPolicy(Qt::NoFocus);
    cmdCancelar->setFocusPolicy(Qt::NoFocus);
    // The lambdas call the virtual handlers at click time, so the derived dialog's overrides run.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    txtMesa->setObjectName(QStringLiteral("txtMesa"));
    txtMesa->setGeometry(twips::rect(kIzquierdaDerecha, 3120, kAnchoDerecha, 555));
    // The box accepts at most four characters, which also bounds MnMesa in the transfer dialog.
    txtMesa->setMaxLength(4);
    txtMesa->setAlignment(Qt::AlignCenter);
    prepararPantalla(txtMesa);
    soloLoDeLasTeclas(txtMesa);
}

void TecladoDeMesa::cargar()
{
    cargarMarco(*UsrInactividad, cmdCancelar, cmdAceptar);
}

// An option button drawn as a push button, one of the three down.
QPushButton* TecladoDeMesa::opcion(const QString& texto, const char* nombre, int izquierda)
{
    QPushButton* boton = nuevaTecla(texto, StationFont(QStringLiteral("MS Sans Serif"), 10.8, true));
    boton->setObjectName(QLatin1String(nombre));
    boton->setCheckable(true);
    boton->setGeometry(twips::rect(izquierda, 5220, 1455, 1095));
    FitFontToText(boton);
    return boton;
}

void TecladoDeMesa::onActivate()
{
    // Each activation restarts the clock and gives the number box the focus again.
    UsrInactividad->Reiniciar();
    txtMesa->setFocus();
}

bool TecladoDeMesa::onKeyPreview(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;  // "Aceptar" and "Cancelar"
    case Qt::Key_Delete:
        pulsar(kTeclaBorrar);
        return true;
    case Qt::Key_Backspace:
        pulsar(kTeclaAtras);
        return true;
    default:
        // A digit's key code becomes its index; for example, Key_7 - Key_0 = 7. Any other key is
        // swallowed.
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            pulsar(key->key() - Qt::Key_0);
        return true;  // nothing else reaches the number
    }
}

bool TecladoDeMesa::eventFilter(QObject* watched, QEvent* event)
{
    // Presses and moves on the watched objects restart the clock, and the base filter still runs.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
        UsrInactividad->Reiniciar();
    return Teclado::eventFilter(watched, event);
}

void TecladoDeMesa::pulsar(int tecla)
{
    txtMesa->setText(textoTrasTecla(txtMesa->text(), tecla));
}

// Bar is checked first, then no-table. With neither checked, the result is the dining room type.
char TecladoDeMesa::tipoElegido() const
{
    if (optBar->isChecked())
        return kTipoParaLlevar;
    if (optSinMesa->isChecked())
        return kTipoSinMesa;
    return kTipoComedor;
}

// Aceptar and Cancelar are always enabled or disabled together.
void TecladoDeMesa::habilitarBotones(bool habilitar)
{
    cmdAceptar->setEnabled(habilitar);
    cmdCancelar->setEnabled(habilitar);
}
