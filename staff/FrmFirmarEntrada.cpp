/*
 * Builds the clock-in dialog: the employee's name, a frame of three read-only boxes, a department
 * picker hidden over that frame, two "Fichar" buttons on the same spot, and "Cancelar". The
 * server's time is read once at load, and tmrHora then advances its own copy every second.
 * onActivate fills in the clock-in time and the department for an employee already clocked in, and
 * hides "Fichar Entrada". cmdFirmar_Click either opens the picker or goes straight to
 * FirmarEmpleado. FirmarEmpleado asks for a permission card, runs procFirmarEmpleado if the card
 * is valid, and always unloads the dialog.
 */
#include "staff/FrmFirmarEntrada.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Twips.h"
#include "staff/FrmValidaPermiso.h"

#include <QLocale>
#include <QPointer>

namespace {

constexpr qint16 kPermisoEntrada = 66;
constexpr qint16 kPermisoSalida = 67;

// This is the employee id formatted for SQL, used in every WHERE clause of this screen.
QString delEmpleado()
{
    return NumeroSQL(kalvo.MnIDEmpleado);
}

// A clock-in state that cannot be read counts as not clocked in.
bool firmado()
{
    return BooleanoDeValor(ObtenerCampo(QStringLiteral("Firmado"), QStringLiteral("Empleado"),
                                        "Id_Empleado=" + delEmpleado()))
        .value_or(false);
}

// One row of the frame: a caption and a locked box, green on black.
TextBox* caja(QWidget* marco, QLabel*& etiqueta, const QString& texto, const char* nombre, int top)
{
    etiqueta = new QLabel(texto, marco);
    etiqueta->setGeometry(twips::rect(120, top, 1800, 495));
    etiqueta->setFont(StationFont(QStringLiteral("MS Sans Serif"), 9.6, true));
    SetForeColor(etiqueta, Qt::white);
    auto* box = new TextBox(marco);
    box->setObjectName(QLatin1String(nombre));
    // The box starts where its caption ends: 120 + 1800 = 1920. Caption and box share the same top
    // and a height of 495. Rows at 300, 900 and 1500 end by 1995, inside the frame's 2160.
    box->setGeometry(twips::rect(1920, top, 2640, 495));
    // Read-only and not focusable, so only this code writes these boxes.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(StationFont(QStringLiteral("MS Sans Serif"), 15.6));
    SetBackColor(box, Qt::black);
    SetForeColor(box, QColor(0, 255, 0));
    return box;
}

QPushButton* boton(QWidget* padre, const QString& texto, const char* nombre, int top)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    // A button 1560 twips wide at left 120, inside the 1800-wide fraBotones, leaves 120 twips on
    // each side.
    button->setGeometry(twips::rect(120, top, 1560, 900));
    button->setFont(StationFont(QStringLiteral("MS Sans Serif"), 9.6, true));
    button->setAutoDefault(false);
    FitFontToText(button);
    return button;
}

QGroupBox* marco(QWidget* padre, const QString& titulo, const char* nombre)
{
    auto* frame = new QGroupBox(titulo, padre);
    frame->setObjectName(QLatin1String(nombre));
    // Both frames get this same rectangle, so the department picker, once shown and raised, covers
    // the data frame exactly.
    frame->setGeometry(twips::rect(120, 540, 4680, 2160));
    SetForeColor(frame, Qt::white);
    return frame;
}

QString textoHora(const QTime& hora, const char* formato)
{
    // Formats with the default locale, so the AM/PM text follows it.
    return QLocale().toString(hora, QLatin1String(formato));
}

} // namespace

FrmFirmarEntrada::FrmFirmarEntrada(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtEmpleado(new QLabel(QStringLiteral("FIRMAR EMPLEADO"), this)),
      fraDatos(marco(this, QStringLiteral("Horas"), "fraDatos")),
      txtHora(caja(fraDatos, lblHora, QStringLiteral("Hora Actual:"), "txtHora", 300)),
      txtDepartamento(caja(fraDatos, lblDepartamento, QStringLiteral("Departamento:"), "txtDepartamento", 900)),
      txtEntrada(caja(fraDatos, lblEntrada, QStringLiteral("Entrada:"), "txtEntrada", 1500)),
      fraSelDepartamento(marco(this, QStringLiteral("Elige el departamento"), "fraSelDepartamento")),
      fpsDepartamentos(new Grid(fraSelDepartamento)),
      cmdArriba(PictureButton(fraSelDepartamento, "cmdArriba", PictureArrow(true), QStringLiteral("Arriba"))),
      CmdAbajo(PictureButton(fraSelDepartamento, "CmdAbajo", PictureArrow(false), QStringLiteral("Abajo"))),
      fraBotones(new QFrame(this)),
      cmdFirmar{boton(fraBotones, QStringLiteral("Fichar Salida"), "cmdFirmar", 120),
                boton(fraBotones, QStringLiteral("Fichar Entrada"), "cmdFirmar", 120)},
      cmdCancelar(boton(fraBotones, QStringLiteral("Cancelar"), "cmdCancelar", 1140)),
      txtId_Departamento(new TextBox(this))
{
    setObjectName(QStringLiteral("FrmFirmarEntrada"));
    setWindowTitle(QStringLiteral("Firmar Entrada"));
    setFixedSize(twips::toPixels(6840), twips::toPixels(2880));

    txtEmpleado->setObjectName(QStringLiteral("txtEmpleado"));
    txtEmpleado->setGeometry(twips::rect(120, 60, 6600, 420));
    txtEmpleado->setAlignment(Qt::AlignCenter);
    txtEmpleado->setFont(StationFont(QStringLiteral("MS Sans Serif"), 12, true));
    SetForeColor(txtEmpleado, Qt::white);

    fraSelDepartamento->hide();
    fpsDepartamentos->setObjectName(QStringLiteral("fpsDepartamentos"));
    fpsDepartamentos->setGeometry(twips::rect(120, 300, 3900, 1740));
    fpsDepartamentos->setRowHeadersVisible(false);
    fpsDepartamentos->setSelectionKind(Grid::Selection::Row);
    SetForeColor(fpsDepartamentos, Qt::black);  // not the frame's white title
    cmdArriba->setGeometry(twips::rect(4080, 300, 480, 840));
    CmdAbajo->setGeometry(twips::rect(4080, 1200, 480, 840));

    fraBotones->setObjectName(QStringLiteral("fraBotones"));
    fraBotones->setGeometry(twips::rect(4920, 540, 1800, 2160));
    for (int indice = 0; indice < 2; ++indice) {
        // Both buttons get the shared name with indexes 0 and 1 and the same handler. The clock-in
        // state, not the index, decides what a click does.
        SetControlIndex(cmdFirmar[indice], QStringLiteral("cmdFirmar"), indice);
        connect(cmdFirmar[indice], &QPushButton::clicked, this, [this] { cmdFirmar_Click(); });
    }
    // "Fichar Entrada" sits on top of "Fichar Salida". Hiding it in onActivate is what reveals
    // "Fichar Salida".
    cmdFirmar[1]->raise();
    txtId_Departamento->setObjectName(QStringLiteral("txtId_Departamento"));
    // The department id defaults to 0 when the picker is never used.
    txtId_Departamento->setText(QStringLiteral("0"));
    txtId_Departamento->hide();

    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(this); });
    connect(fpsDepartamentos, &Grid::Click, this, &FrmFirmarEntrada::fpsDepartamentos_Click);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { fpsDepartamentos->scrollUp(1); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { fpsDepartamentos->scrollDown(1); });
    connect(&tmrHora, &QTimer::timeout, this, &FrmFirmarEntrada::tmrHora_Timer);

    // Load
    for (QWidget* parte : std::initializer_list<QWidget*>{this, fraDatos, fraSelDepartamento, fraBotones, txtEmpleado})
        SetBackColor(parte, kTeal);
    try {
        hora_ = FechaHoraServidor().time();
        // Milliseconds are dropped, so every tick lands on a whole second.
        hora_.setHMS(hora_.hour(), hora_.minute(), hora_.second());
    } catch (const db::DbError&) {
        hora_ = QTime::currentTime();  // already reported: the terminal's own clock
    }
    txtEmpleado->setText(kalvo.MsNombreEmpleado);
    // This value is read once at load. It drives onActivate and whether the picker is offered.
    MbFirmado = firmado();
    txtDepartamento->setText(TextoDeValor(ObtenerCampo(QStringLiteral("Nombre"),
                                                       QStringLiteral("Vw_DepartamentosXEmpleado"),
                                                       "Id_Empleado=" + delEmpleado())));
    tmrHora.start(1000);
}

void FrmFirmarEntrada::onActivate()
{
    // For an employee not clocked in, the boxes keep their load values and "Fichar Entrada" stays
    // on top.
    if (!MbFirmado)
        return;
    const QVariant entrada = ObtenerCampo(QStringLiteral("Hora_Inicio"), QStringLiteral("Vw_EmpleadosFirmados"),
                                          "id_empleado=" + delEmpleado());
    // A missing or non-date value leaves the box empty. Otherwise the time shows in 12-hour form,
    // such as 02:05 PM for 14:05 in an English locale.
    txtEntrada->setText(entrada.typeId() == QMetaType::QDateTime ? textoHora(entrada.toDateTime().time(), "hh:mm Ap")
                                                                 : QString());
    cmdFirmar[1]->hide();
    // This replaces the department read at load with the one from the employee's current clock-in
    // row.
    txtDepartamento->setText(TextoDeValor(ObtenerCampo(QStringLiteral("Departamento"),
                                                       QStringLiteral("Vw_EmpleadosFirmados"),
                                                       "Id_Empleado=" + delEmpleado())));
}

void FrmFirmarEntrada::onUnload()
{
    // Stopping the timer on unload ends the ticking of the displayed time.
    tmrHora.stop();
}

void FrmFirmarEntrada::tmrHora_Timer()
{
    // QTime::addSecs wraps at midnight, so 11:59:59 PM is followed by 12:00:00 AM.
    txtHora->setText(textoHora(hora_, "hh:mm:ss Ap"));
    hora_ = hora_.addSecs(1);
}

void FrmFirmarEntrada::cmdFirmar_Click()
{
    // The picker appears only for an employee who is not clocked in and has more than one
    // CostosxEmpleado row. For example, a count of 2 opens the picker, while a count of 1 signs
    // the employee with department 0. The clock-in state used here is the one read at load.
    if (NumeroDeCampo(QStringLiteral("COUNT(*)"), QStringLiteral("CostosxEmpleado"), "id_empleado=" + delEmpleado()) > 1
        && !MbFirmado) {
        const auto departamentos = AbrirRecordset(
            "select id_departamento,Nombre from Vw_DepartamentosXEmpleado WHere id_Empleado = " + delEmpleado());
        if (departamentos)
            fpsDepartamentos->bind(*departamentos);  // a failure is reported; the list stays empty
        // The key 1200 wide or as its heading and values need, the name taking the rest.
        fpsDepartamentos->fitColWidths({{1, 1200}}, 2, fpsDepartamentos->viewWidth());
        // The picker takes the data frame's place, and the buttons on the right stay usable.
        fraSelDepartamento->show();
        fraSelDepartamento->raise();
        return;
    }
    FirmarEmpleado();
}

void FrmFirmarEntrada::fpsDepartamentos_Click(int, int row)
{
    // Clicks on the heading or below the last row are ignored.
    if (row < 1 || row > fpsDepartamentos->maxRows())
        return;
    // Column 1 holds id_departamento and column 2 holds Nombre, in the order of the SELECT.
    txtId_Departamento->setText(fpsDepartamentos->text(1, row));
    txtDepartamento->setText(fpsDepartamentos->text(2, row));
    fraSelDepartamento->hide();
    FirmarEmpleado();
}

void FrmFirmarEntrada::FirmarEmpleado()
{
    // "Cancelar" unloads the prompt: it may be gone once the modal show returns.
    QPointer<FrmValidaPermiso> permiso = new FrmValidaPermiso(this);
    permiso->setTitle(QStringLiteral("Validar Permiso"));
    // The clock-in state is read again here rather than taken from MbFirmado, so the permission
    // asked for matches the database at this moment.
    permiso->setPermiso(firmado() ? kPermisoSalida : kPermisoEntrada);
    permiso->exec();
    if (permiso && permiso->getValido())
        EjecutarSQL("procFirmarEmpleado " + NumeroSQL(static_cast<qint32>(NumeroAlInicio(txtId_Departamento->text())))
                    + "," + delEmpleado());
    Unload(permiso);
    Unload(this);  // which stops the clock
}
