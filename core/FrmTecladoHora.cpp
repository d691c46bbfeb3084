/*
 * A time picker. The four arrow buttons move a working value by ±1 hour or ±1 minute, and the
 * display shows it. Aceptar copies the working value into the result and accepts; Cancelar rejects
 * and leaves the result as setHora last set it. Unload requests go to cancelInsteadOfUnload with
 * bActivo, so the close box presses Cancelar instead.
 */
#include "core/FrmTecladoHora.h"

#include "core/Pictures.h"
#include "platform/Twips.h"

#include <QLocale>

namespace {

QPushButton* arrow(QWidget* parent, const char* name, bool up, const QString& tip, int left, int top)
{
    QPushButton* button = PictureButton(parent, name, PictureArrow(up), tip);
    button->setFlat(true);
    // No focus keeps the arrows from taking the keyboard, so Enter still goes to the default
    // button through Form::keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(32, 32));
    button->setGeometry(twips::rect(left, top, 1245, 570));
    return button;
}

// Wall-clock arithmetic: an hour is always an hour on the display, whatever
// the daylight-saving rules of the place.
QDateTime shifted(const QDateTime& value, qint64 seconds)
{
    // Reading the same date and time as UTC makes addSecs plain clock arithmetic with calendar
    // carry. Example: 23:30 plus 3600 gives 00:30 on the next day.
    const QDateTime moved = QDateTime(value.date(), value.time(), Qt::UTC).addSecs(seconds);
    // Copying the input keeps its time spec; only the date and time are replaced.
    QDateTime result = value;
    result.setDate(moved.date());
    result.setTime(moved.time());
    return result;
}

} // namespace

FrmTecladoHora::FrmTecladoHora(QWidget* parent)
    : Teclado(parent, kVentanaTeclado),
      txtPantalla(new TextBox(this)),
      imgHoraArriba(arrow(this, "imgHoraArriba", true, "Hora +", 120, 840)),
      imgHoraAbajo(arrow(this, "imgHoraAbajo", false, "Hora -", 120, 1440)),
      imgMinArriba(arrow(this, "imgMinArriba", true, "Minuto +", 1680, 840)),
      imgMinAbajo(arrow(this, "imgMinAbajo", false, "Minuto -", 1680, 1440)),
      cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), "Aceptar")),
      cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), "Cancelar")),
      UsrInactivo(new RelojInactividad(this))
{
    setObjectName("FrmTecladoHora");
    setWindowTitle("Teclado Hora");
    resize(twips::toPixels(4848), twips::toPixels(2196));

    txtPantalla->setObjectName("txtPantalla");
    txtPantalla->setGeometry(twips::rect(120, 180, 2775, 555));
    txtPantalla->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPantalla->setReadOnly(true);
    txtPantalla->setMaxLength(12);
    prepararPantalla(txtPantalla);

    connect(imgHoraArriba, &QPushButton::clicked, this, [this] { step(3600); });
    connect(imgHoraAbajo, &QPushButton::clicked, this, [this] { step(-3600); });
    connect(imgMinArriba, &QPushButton::clicked, this, [this] { step(60); });
    connect(imgMinAbajo, &QPushButton::clicked, this, [this] { step(-60); });

    cmdAceptar->setGeometry(twips::rect(3120, 180, 1575, 855));
    cmdCancelar->setGeometry(twips::rect(3120, 1150, 1575, 855));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // Only Aceptar writes the result; closing any other way leaves hora_ as it was.
        hora_ = trabajo_;
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Load
    cargarMarco(*UsrInactivo, cmdCancelar, cmdAceptar);
}

void FrmTecladoHora::setHora(const QDateTime& value)
{
    hora_ = value;
    // display also sets trabajo_, so the arrows start from the preset value.
    display(value);
}

bool FrmTecladoHora::onQueryUnload(UnloadMode mode)
{
    // The flag is passed by address, so the first refused unload from code clears it and the next
    // one goes ahead.
    return cancelInsteadOfUnload(mode, &bActivo);
}

void FrmTecladoHora::step(qint64 seconds)
{
    // Steps build up on the working value, never on hora_.
    display(shifted(trabajo_, seconds));
}

void FrmTecladoHora::display(const QDateTime& value)
{
    trabajo_ = value;
    // "Ap": the locale's own morning or afternoon marker, as it writes it.
    txtPantalla->setText(QLocale().toString(value.time(), "hh:mm Ap"));
}
