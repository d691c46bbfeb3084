/*
 * Builds the configuration dialog by hand in twips, with one settings frame and one actions frame.
 * Layout helpers place labels, fields, key buttons, check boxes and action buttons by row from
 * shared constants. The constructor fills the fields from Settings, and each key button opens a
 * keyboard seeded from the stored setting. Command6_Click writes the shown values back, the
 * actions either confirm and ask Apagado for a shutdown or restart, or write a flag and end the
 * station at once.
 */
#include "core/frmConfiguracion.h"

#include "core/MostrarMensaje.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/frmTecladoLibre.h"
#include "core/frmTecladoNumerico.h"
#include "platform/Apagado.h"
#include "platform/FinEstacion.h"
#include "platform/Settings.h"
#include "platform/Twips.h"

namespace {

// The exit status handed to TerminarEstacion by "Cerrar" and "Remplazar".
constexpr int kEstadoCerrar = 0;

// What the keyboards are handed when a setting is missing.
const QString kServidorPropuesto = QStringLiteral("localhost");
// The C++ literal is the UNC path \\localhost\Kalvo.
const QString kRutaPropuesta = QStringLiteral("\\\\localhost\\Kalvo");

// Sizes of the design (twips).
constexpr int kArribaFila = 360;
// Each field row sits 480 twips below the last, so row i has its top at 360 + 480·i: row 0 at 360
// and row 7 at 3720.
constexpr int kEntreFilas = 480;
constexpr int kAltoCampo = 375;
constexpr int kIzquierdaCampo = 2640;
constexpr int kAnchoCampo = 2640;
// Spacing of the action buttons; order 4 has its top at 3960 and its 720-high button ends at 4680,
// inside the 5040-high frame.
constexpr int kEntreAcciones = 900;

QLabel* etiqueta(QWidget* marco, const QString& texto, int izquierda, int arriba, int ancho)
{
    auto* rotulo = new QLabel(texto, marco);
    rotulo->setGeometry(twips::rect(izquierda, arriba, ancho, kAltoCampo));
    rotulo->setFont(StationFont(QStringLiteral("Arial"), 9, true));
    SetForeColor(rotulo, Qt::white);
    return rotulo;
}

TextBox* campo(QWidget* marco, const char* nombre, int fila)
{
    auto* caja = new TextBox(marco);
    caja->setObjectName(QLatin1String(nombre));
    caja->setGeometry(twips::rect(kIzquierdaCampo, kArribaFila + fila * kEntreFilas, kAnchoCampo, kAltoCampo));
    caja->setFont(StationFont(QStringLiteral("Arial"), 9));
    return caja;
}

QPushButton* tecla(QWidget* marco, const char* nombre, int fila)
{
    // The key sits right of its field (2640 + 2640 + 60 = 5340). Its top at -45 with a height of
    // 465 centres it on the 375-high field, since both centres fall 187.5 twips below the row top.
    QPushButton* boton = PictureButton(marco, nombre, PictureTecla(), QStringLiteral("Teclado"));
    boton->setGeometry(twips::rect(kIzquierdaCampo + kAnchoCampo + 60, kArribaFila + fila * kEntreFilas - 45, 525, 465));
    boton->setIconSize(QSize(24, 24));
    return boton;
}

QCheckBox* casilla(QWidget* marco, const char* nombre, int fila)
{
    auto* caja = new QCheckBox(marco);
    caja->setObjectName(QLatin1String(nombre));
    caja->setGeometry(twips::rect(kIzquierdaCampo, kArribaFila + fila * kEntreFilas, 375, kAltoCampo));
    return caja;
}

QPushButton* accion(QWidget* marco, const char* nombre, const QIcon& dibujo, const QString& texto, int orden)
{
    const int arriba = kArribaFila + orden * kEntreAcciones;
    QPushButton* boton = PictureButton(marco, nombre, dibujo, texto);
    boton->setGeometry(twips::rect(180, arriba, 720, 720));
    // The label goes 180 twips lower, which roughly centres its 375-high box on the 720-high
    // button.
    etiqueta(marco, texto, 1020, arriba + 180, 1800);
    return boton;
}

// A check box's state as its setting holds it: "0" clear, "1" ticked, "2"
// greyed; any other value shows clear.
Qt::CheckState estadoDe(const QString& valor)
{
    // Trimmed first, so " 1 " still ticks the box.
    const QString numero = valor.trimmed();
    if (numero == QLatin1String("1"))
        return Qt::Checked;
    if (numero == QLatin1String("2"))
        return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

QString valorDe(Qt::CheckState estado)
{
    switch (estado) {
    case Qt::Checked:
        return QStringLiteral("1");
    case Qt::PartiallyChecked:
        return QStringLiteral("2");
    case Qt::Unchecked:
        break;
    }
    return QStringLiteral("0");
}

QString conBarrasInversas(const QString& texto)
{
    // For example "//srv/Kalvo" becomes "\\srv\Kalvo".
    return QString(texto).replace('/', '\\');
}

} // namespace

// Members are built in the order the header declares them, so each frame exists before the helpers
// place controls in it; reordering those declarations would hand the helpers a frame not yet made.
frmConfiguracion::frmConfiguracion(QWidget* parent)
    : Form<QDialog>(parent)
    , fraConfiguracion(new QGroupBox(QStringLiteral("Calibracion y Configuracion"), this))
    , txt2(campo(fraConfiguracion, "txt2", 0))
    , txt3(campo(fraConfiguracion, "txt3", 1))
    , txt4(campo(fraConfiguracion, "txt4", 2))
    , txt5(campo(fraConfiguracion, "txt5", 3))
    , txt6(campo(fraConfiguracion, "txt6", 4))
    , txt7(campo(fraConfiguracion, "txt7", 5))
    , cmdKey2(tecla(fraConfiguracion, "cmdKey2", 0))
    , cmdKey3(tecla(fraConfiguracion, "cmdKey3", 1))
    , cmdKey4(tecla(fraConfiguracion, "cmdKey4", 2))
    , cmdKey5(tecla(fraConfiguracion, "cmdKey5", 3))
    , cmdKey6(tecla(fraConfiguracion, "cmdKey6", 4))
    , cmdKey7(tecla(fraConfiguracion, "cmdKey7", 5))
    , chk1(casilla(fraConfiguracion, "chk1", 6))
    , chk2(casilla(fraConfiguracion, "chk2", 7))
    , Command6(PictureButton(fraConfiguracion, "Command6", PictureAceptar(), QStringLiteral("Guardar")))
    , cmdcancelar2(PictureButton(fraConfiguracion, "cmdcancelar2", PictureCancelar(), QStringLiteral("Cancelar")))
    , fraAcciones(new QGroupBox(QStringLiteral("Acciones"), this))
    , Command8(accion(fraAcciones, "Command8", PictureApagar(), QStringLiteral("Apagar"), 0))
    , Command9(accion(fraAcciones, "Command9", PictureReiniciar(), QStringLiteral("Reiniciar"), 1))
    , Command10(accion(fraAcciones, "Command10", PictureCerrar(), QStringLiteral("Cerrar"), 2))
    , Command1(accion(fraAcciones, "Command1", PictureRemplazar(), QStringLiteral("Remplazar"), 3))
    , Command11(accion(fraAcciones, "Command11", PictureSalir(), QStringLiteral("Salir"), 4))
{
    setObjectName(QStringLiteral("frmConfiguracion"));
    setWindowTitle(QStringLiteral("Configuracion"));
    resize(twips::toPixels(9720), twips::toPixels(5244));

    // The palette change makes both frame titles white.
    for (QGroupBox* marco : {fraConfiguracion, fraAcciones}) {
        marco->setFont(StationFont(QStringLiteral("Arial"), 9, true));
        QPalette titulo = marco->palette();
        titulo.setColor(QPalette::WindowText, Qt::white);
        marco->setPalette(titulo);
    }
    fraConfiguracion->setGeometry(twips::rect(120, 60, 6240, 5040));
    fraAcciones->setGeometry(twips::rect(6480, 60, 3120, 5040));
    const char* const rotulos[] = {"Numero de Terminal:", "Ajuste de Monitoreo:", "Nombre del Servidor:",
                                   "Servidor de Respaldo:", "Base de Datos:", "Ruta del Servidor:",
                                   "Servidor Activo:", "Activar Bitacora:"};
    // Eight labels for eight rows: rows 0–5 go with the text fields and rows 6–7 with the two
    // check boxes.
    for (int fila = 0; fila < 8; ++fila)
        etiqueta(fraConfiguracion, QString::fromUtf8(rotulos[fila]), 120, kArribaFila + fila * kEntreFilas, 2460);
    Command6->setGeometry(twips::rect(3360, 4200, 1215, 735));
    cmdcancelar2->setGeometry(twips::rect(4680, 4200, 1215, 735));
    // findChildren searches both frames, so no button takes Enter while it has focus, and only the
    // default Command6 answers Enter.
    for (QPushButton* boton : findChildren<QPushButton*>())
        boton->setAutoDefault(false);
    Command6->setDefault(true);
    setCancelButton(cmdcancelar2);
    // ServEncontrado is shown but cannot be changed here, though saving still writes its shown
    // state back.
    chk1->setEnabled(false);

    connect(cmdKey2, &QPushButton::clicked, this, [this] {
        // The last argument is what the keypad starts from when the setting is missing.
        tecladoNumerico(txt2, QStringLiteral("NUMERO DE TERMINAL"), QStringLiteral("Terminal"), QStringLiteral("19"));
    });
    connect(cmdKey3, &QPushButton::clicked, this, [this] {
        tecladoNumerico(txt3, QStringLiteral("AJUSTE DE MONITOREO"), QStringLiteral("AjusteALVOK"), QStringLiteral("15"));
    });
    connect(cmdKey4, &QPushButton::clicked, this, [this] {
        tecladoLibre(txt4, QStringLiteral("NOMBRE DEL SERVIDOR"), QStringLiteral("Servidor"), kServidorPropuesto);
    });
    connect(cmdKey5, &QPushButton::clicked, this, [this] {
        tecladoLibre(txt5, QStringLiteral("NOMBRE DEL SERVIDOR DE RESPALDO"), QStringLiteral("BackupNameServer"),
                     kServidorPropuesto);
    });
    connect(cmdKey6, &QPushButton::clicked, this, [this] {
        tecladoLibre(txt6, QStringLiteral("NOMBRE DE LA BASE DE DATOS"), QStringLiteral("BASE_DE_DATOS"),
                     QStringLiteral("DIVUDUZ"));
    });
    connect(cmdKey7, &QPushButton::clicked, this, [this] {
        tecladoLibre(txt7, QStringLiteral("RUTA DEL SERVIDOR"), QStringLiteral("RutaServidor"), kRutaPropuesta);
    });
    connect(Command6, &QPushButton::clicked, this, &frmConfiguracion::Command6_Click);
    connect(cmdcancelar2, &QPushButton::clicked, this, [this] { Unload(this); });
    connect(Command11, &QPushButton::clicked, this, [this] { Unload(this); });
    connect(Command8, &QPushButton::clicked, this,
            [this] { confirmarYApagar(QStringLiteral("Realmente desea apagar el equipo!"), false); });
    connect(Command9, &QPushButton::clicked, this,
            [this] { confirmarYApagar(QStringLiteral("Realmente desea reiniciar el equipo!"), true); });
    connect(Command10, &QPushButton::clicked, this, [this] { terminarCon(QStringLiteral("Exit")); });
    connect(Command1, &QPushButton::clicked, this, [this] { terminarCon(QStringLiteral("RemplazarProgramas")); });

    // Load
    PaintTeal(this);
    // Text settings are read with no fallback, so a missing one shows as an empty field.
    txt2->setText(Settings::read(QStringLiteral("Terminal")));
    txt3->setText(Settings::read(QStringLiteral("AjusteALVOK")));
    txt4->setText(Settings::read(QStringLiteral("Servidor")));
    txt5->setText(Settings::read(QStringLiteral("BackupNameServer")));
    txt6->setText(Settings::read(QStringLiteral("BASE_DE_DATOS")));
    txt7->setText(Settings::read(QStringLiteral("RutaServidor")));
    // The check boxes fall back to "0", which shows clear.
    chk1->setCheckState(estadoDe(Settings::read(QStringLiteral("ServEncontrado"), QStringLiteral("0"))));
    chk2->setCheckState(estadoDe(Settings::read(QStringLiteral("Mandar_Bitacora"), QStringLiteral("0"))));
}

// The keyboard empties its box when shown: the stored value handed to it is
// not seen, and a cancelled keyboard empties the field.
void frmConfiguracion::tecladoLibre(TextBox* destino, const QString& titulo, const QString& ajuste,
                                    const QString& omision)
{
    frmTecladoLibre& teclado = forms::get<frmTecladoLibre>();
    teclado.MsTitulo = titulo;
    // The stored value is read again here rather than taken from the field, so an unsaved edit is
    // not what the keyboard is given.
    teclado.txtTexto->setText(Settings::read(ajuste, omision));
    teclado.exec();
    destino->setText(teclado.MsTexto);
    // The shared instance from forms::get is unloaded only after its result has been read.
    Unload(&teclado);
}

// Either button of the keypad replaces its number: the field gets the
// number typed, or "0" for an empty display or a cancelled keypad.
void frmConfiguracion::tecladoNumerico(TextBox* destino, const QString& titulo, const QString& ajuste,
                                       const QString& omision)
{
    frmTecladoNumerico& teclado = forms::get<frmTecladoNumerico>();
    teclado.MsTituloForma = titulo;
    // A value that is not a number becomes 0.
    teclado.MnDato = Settings::read(ajuste, omision).trimmed().toInt();
    teclado.exec();
    destino->setText(QString::number(teclado.MnDato));
    Unload(&teclado);
}

// Writes the eight settings as they are shown, nothing checked.
void frmConfiguracion::Command6_Click()
{
    bool guardado = true;
    const auto escribir = [&guardado](const QString& nombre, const QString& valor) {
        // The write comes before the && so that every setting is still attempted after an earlier
        // failure, and one failure makes guardado false.
        guardado = Settings::write(nombre, valor) && guardado;
    };
    escribir(QStringLiteral("Terminal"), txt2->text());
    escribir(QStringLiteral("AjusteALVOK"), txt3->text());
    escribir(QStringLiteral("Servidor"), conBarrasInversas(txt4->text()));
    escribir(QStringLiteral("BackupNameServer"), conBarrasInversas(txt5->text()));
    escribir(QStringLiteral("BASE_DE_DATOS"), txt6->text());
    escribir(QStringLiteral("ServEncontrado"), valorDe(chk1->checkState()));
    escribir(QStringLiteral("Mandar_bitacora"), valorDe(chk2->checkState()));
    escribir(QStringLiteral("RutaServidor"), conBarrasInversas(txt7->text()));
    if (guardado)
        MostrarMensaje(QStringLiteral("Los datos fueron guardados"), EstiloMsg::Informacion);
    else
        MostrarMensaje(QStringLiteral("No se pudieron guardar los datos en ") + Settings::filePath(),
                       EstiloMsg::Critico);
}

void frmConfiguracion::confirmarYApagar(const QString& pregunta, bool reiniciar)
{
    // Any answer but Si, a closed box included, does nothing.
    if (MostrarMensaje(pregunta, EstiloMsg::SiNo) != RespuestaMsg::Si)
        return;
    Apagado::actual().solicitar(reiniciar ? Apagado::Accion::Reiniciar : Apagado::Accion::Apagar);
}

// Leaves `ajuste` = "1" for the companion program and ends the station now:
// no screen closes in order and nobody is signed out.
void frmConfiguracion::terminarCon(const QString& ajuste)
{
    // The flag is written before the station ends, because nothing runs after TerminarEstacion.
    Settings::write(ajuste, QStringLiteral("1"));
    TerminarEstacion(kEstadoCerrar);
}
