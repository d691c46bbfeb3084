#include "tables/frmMesaNueva.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/PantallaComanda.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "tables/Comandas.h"
#include "tables/PedirHuespedes.h"

#include <QButtonGroup>

namespace {

constexpr int kIzquierdaDerecha = 5280;
constexpr int kAnchoDerecha = 1575;

} // namespace

frmMesaNueva::frmMesaNueva(QWidget* parent)
    : Teclado(parent, Qt::Tool | Qt::FramelessWindowHint)
    , lblTitulo(new QLabel(QStringLiteral("Mesa Nueva"), this))
    , OptNormal(opcion(QStringLiteral("Comedor"), "OptNormal", 600))
    , optBar(opcion(QStringLiteral("Para llevar"), "optBar", 2040))
    , optSinMesa(opcion(QStringLiteral("Domicilio"), "optSinMesa", 3480))
    , cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
    , txtMesa(new TextBox(this))
    , UsrInactividad(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("frmMesaNueva"));
    resize(twips::toPixels(7344), twips::toPixels(6660));

    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setGeometry(twips::rect(0, 120, 7335, 375));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    SetBackColor(lblTitulo, QColor(0, 255, 255));

    cmdDigito = teclasDeNumeros(840, [this](int tecla) { pulsar(tecla); });
    for (int digito = 0; digito <= 9; ++digito)
        cmdDigito[digito]->setToolTip(QString::number(digito));
    cmdDigito[kTeclaBorrar]->setToolTip(QStringLiteral("Supr"));
    cmdDigito[kTeclaAtras]->setToolTip(QStringLiteral("BackSpace"));

    auto* opciones = new QButtonGroup(this);
    for (QPushButton* boton : {OptNormal, optBar, optSinMesa})
        opciones->addButton(boton);
    OptNormal->setChecked(true);

    cmdAceptar->setGeometry(twips::rect(kIzquierdaDerecha, 960, kAnchoDerecha, 855));
    cmdCancelar->setGeometry(twips::rect(kIzquierdaDerecha, 1920, kAnchoDerecha, 855));
    cmdAceptar->setFocusPolicy(Qt::NoFocus);
    cmdCancelar->setFocusPolicy(Qt::NoFocus);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmMesaNueva::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmMesaNueva::cmdCancelar_Click);

    txtMesa->setObjectName(QStringLiteral("txtMesa"));
    txtMesa->setGeometry(twips::rect(kIzquierdaDerecha, 3120, kAnchoDerecha, 555));
    txtMesa->setMaxLength(4);
    txtMesa->setAlignment(Qt::AlignCenter);
    prepararPantalla(txtMesa);

    // Load
    EscribirBitacora(QStringLiteral("frmMesaNueva.Load"));
    cargarMarco(*UsrInactividad, cmdCancelar, cmdAceptar);
}

// An option button drawn as a push button, one of the three down.
QPushButton* frmMesaNueva::opcion(const QString& texto, const char* nombre, int izquierda)
{
    QPushButton* boton = nuevaTecla(texto, StationFont(QStringLiteral("MS Sans Serif"), 10.8, true));
    boton->setObjectName(QLatin1String(nombre));
    boton->setCheckable(true);
    boton->setGeometry(twips::rect(izquierda, 5220, 1455, 1095));
    return boton;
}

void frmMesaNueva::onActivate()
{
    UsrInactividad->Reiniciar();
    txtMesa->setFocus();
}

bool frmMesaNueva::onQueryUnload(UnloadMode mode)
{
    // Closed from outside, the dialog answers as "Cancelar" does, so that its
    // caller never reads the table number of an earlier use.
    return cancelInsteadOfUnload(mode);
}

void frmMesaNueva::onUnload()
{
    EscribirBitacora(QStringLiteral("frmMesaNueva.Unload"));
}

bool frmMesaNueva::onKeyPreview(QKeyEvent* key)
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
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            pulsar(key->key() - Qt::Key_0);
        return true;  // nothing else reaches the number
    }
}

bool frmMesaNueva::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
        UsrInactividad->Reiniciar();
    return Teclado::eventFilter(watched, event);
}

void frmMesaNueva::pulsar(int tecla)
{
    txtMesa->setText(textoTrasTecla(txtMesa->text(), tecla));
}

char frmMesaNueva::tipoElegido() const
{
    if (optBar->isChecked())
        return kTipoParaLlevar;
    if (optSinMesa->isChecked())
        return kTipoSinMesa;
    return kTipoComedor;
}

void frmMesaNueva::habilitarBotones(bool habilitar)
{
    cmdAceptar->setEnabled(habilitar);
    cmdCancelar->setEnabled(habilitar);
}

void frmMesaNueva::cmdAceptar_Click()
{
    cancelado_ = false;
    const char tipo = tipoElegido();
    if (txtMesa->text().isEmpty() && tipo == kTipoComedor) {
        MostrarMensaje(QStringLiteral("No se indico el número de mesa"), EstiloMsg::Aceptar);
        return;
    }
    habilitarBotones(false);
    MnMesa = static_cast<qint16>(txtMesa->text().toInt());

    qint32 folio = 0;
    try {
        const std::optional<QString> ocupante = MesaOcupadaPor(MnMesa);
        if (tipo == kTipoComedor && ocupante) {
            MostrarMensaje("La mesa " + QString::number(MnMesa) + " está abierta por " + *ocupante,
                           EstiloMsg::Exclamacion);
            txtMesa->clear();
            habilitarBotones(true);
            return;
        }
        UsrInactividad->setEnabled(false);
        const qint16 huespedes = tipo == kTipoComedor ? PedirHuespedes() : 0;
        MnMesa = MesaDeComandaNueva(tipo, MnMesa);
        folio = AbrirMesa(MnMesa, kalvo.MnTerminal, kalvo.MnIDEmpleado, tipo, huespedes);
    } catch (const db::DbError& error) {
        // Nothing was opened: the dialog stays for another try.
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        UsrInactividad->setEnabled(true);
        habilitarBotones(true);
        return;
    }
    kalvo.MsMesa = txtMesa->text();
    hide();

    PantallaComanda& comanda = pantallas::comanda();
    comanda.IDComanda(folio);
    comanda.Control(kalvo.MnTerminal);
    comanda.NumCuenta(PrimeraCuenta(folio, kalvo.MnTerminal));
    comanda.setTipo(QString(QChar::fromLatin1(tipo)));
    if (tipo == kTipoSinMesa) {
        comanda.getCliente(0);
        comanda.DatosCliente();
    }
    comanda.mostrar();
    Unload(this);
}

void frmMesaNueva::cmdCancelar_Click()
{
    MnMesa = -1;
    hide();
    cancelado_ = true;
}
