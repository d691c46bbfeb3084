// The access screen's watch timer: the logo, the work-date line, the alert
// lists, the day close and the restart request.

#include "staff/frmAcceso.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/PeticionEnCurso.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "platform/Apagado.h"
#include "platform/FinEstacion.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"

#include <QLocale>

namespace {

constexpr int kPasoHorizontal = 100;
constexpr int kPasoVertical = 110;
// The day close runs from this many whole hours after the work date's midnight.
constexpr qint64 kHorasDelDia = 30;
const QString kAvisoDesconectada = QStringLiteral("ESTA TERMINAL NO SE ENCUENTRA ACTIVA");
constexpr qsizetype kPuntosDesconectada = 12;
constexpr int kEstadoFinDia = 0;
// Once a tick has failed, the watch is tried again this many seconds later.
constexpr qint64 kSegundosEntreIntentos = 30;

QString condicionTerminal()
{
    return "ID_Terminal=" + NumeroSQL(kalvo.MnTerminal);
}

// "ddmmyyyy" as a date; an invalid date when it holds none.
QDate fechaDeTrabajo(const QString& texto)
{
    bool dia = false;
    bool mes = false;
    bool anio = false;
    const QDate fecha(texto.right(4).toInt(&anio), texto.mid(2, 2).toInt(&mes), texto.left(2).toInt(&dia));
    return texto.size() == 8 && dia && mes && anio ? fecha : QDate();
}

// Centred becomes left, left becomes right, right becomes centred.
void siguienteAlineacion(QLabel* etiqueta)
{
    const Qt::Alignment actual = etiqueta->alignment() & Qt::AlignHorizontal_Mask;
    Qt::Alignment siguiente = Qt::AlignHCenter;
    if (actual & Qt::AlignHCenter)
        siguiente = Qt::AlignLeft;
    else if (actual & Qt::AlignLeft)
        siguiente = Qt::AlignRight;
    etiqueta->setAlignment(siguiente | Qt::AlignVCenter);
}

// Shows the rows in the list, one line each, the list as tall as its rows.
void mostrarFilas(Grid* lista, const db::Recordset& filas, const QList<int>& anchos)
{
    constexpr int kAltoFila = 300;
    lista->bind(filas);
    int ancho = 0;
    for (int columna = 1; columna <= anchos.size(); ++columna) {
        lista->setColWidth(columna, anchos[columna - 1]);
        ancho += anchos[columna - 1];
    }
    const GridBlock todas = GridBlock::rows(1, lista->maxRows());
    for (int fila = 1; fila <= lista->maxRows(); ++fila)
        lista->setRowHeight(fila, kAltoFila);
    lista->setBlockForeColor(todas, QColor(255, 255, 0));
    lista->setBlockFont(todas, StationFont(QStringLiteral("Arial"), 9, true));
    lista->resize(twips::toPixels(ancho), twips::toPixels(kAltoFila * lista->maxRows()));
    lista->show();
}

} // namespace

// A failed tick stops the watch's own duties, not the sign-in: the watch is
// tried again now and then, and the first tick that succeeds restores it.
// No tick runs while a request to the loyalty service waits for its reply.
void frmAcceso::tmrMoverLogo_Timer()
{
    if (PeticionEnCurso::activa())
        return;
    moverLogo();
    if (!kalvo.MbConectado) {
        crecerAvisoDesconectada();
        return;
    }
    if (proximoIntento_.isValid() && reloj() < proximoIntento_)
        return;
    bool sigue = false;
    try {
        sigue = vigilar();
    } catch (const std::exception&) {
        sigue = false;
    }
    proximoIntento_ = sigue ? QDateTime() : reloj().addSecs(kSegundosEntreIntentos);
}

// The warning grows by ".." at every tick, back to its caption after a few.
void frmAcceso::crecerAvisoDesconectada()
{
    QString puntos = lblDesconectada->text().mid(kAvisoDesconectada.size()) + QStringLiteral("..");
    if (puntos.size() > kPuntosDesconectada)
        puntos.clear();
    lblDesconectada->setText(kAvisoDesconectada + puntos);
}

// Bounces the logo inside the screen; each vertical bounce moves the
// work-date line and the caption to their next alignment.
void frmAcceso::moverLogo()
{
    if (pasoHorizontal_ == 0) {
        pasoHorizontal_ = kPasoHorizontal;
        pasoVertical_ = kPasoVertical;
    }
    const double ancho = twips::fromPixels(width());
    const double alto = twips::fromPixels(height());
    if (logoIzquierda_ <= 0 || logoIzquierda_ + twips::fromPixels(PicLogo->width()) + pasoHorizontal_ > ancho)
        pasoHorizontal_ = -pasoHorizontal_;
    if (logoArriba_ <= 0 || logoArriba_ + twips::fromPixels(PicLogo->height()) + pasoVertical_ > alto) {
        pasoVertical_ = -pasoVertical_;
        siguienteAlineacion(lblFechaTrabajo);
        siguienteAlineacion(lblKalvo);
    }
    logoIzquierda_ += pasoHorizontal_;
    logoArriba_ += pasoVertical_;
    PicLogo->move(twips::toPixels(logoIzquierda_), twips::toPixels(logoArriba_));
}

// The connected part of a tick; false when something failed and the watch stops.
bool frmAcceso::vigilar()
{
    const std::unique_ptr<db::Recordset> fila = AbrirRecordset(QStringLiteral("SELECT * FROM Vw_FechaTrabajo"));
    if (!fila || fila->eof())
        return false;
    const QDate trabajo = fechaDeTrabajo(TextoDeValor(fila->field(QStringLiteral("Valor_Cad"))));
    if (!trabajo.isValid())
        return false;

    const QDateTime ahora = reloj();
    const QLocale idioma = QLocale::system();
    lblFechaTrabajo->setText(QStringLiteral("Trabajo: ") + idioma.toString(trabajo, QStringLiteral("dd MMM yy"))
                             + QStringLiteral("     ") + QStringLiteral(" Sistema: ")
                             + idioma.toString(ahora, QStringLiteral("dd MMM yy   hh:mm")));

    if (trabajo < ahora.date()) {
        // Whole hours from the work date's midnight: the day ends at 06:00 of the next.
        if (QDateTime(trabajo, QTime(0, 0)).secsTo(ahora) / 3600 >= kHorasDelDia)
            return cerrarDia();
    } else if (!atenderReinicio()) {
        return false;
    }
    return mostrarAlertas();
}

// Closes the business day, signs out, restarts and ends the station. A
// failing close restarts nothing: the watch stops, so a terminal never
// restarts over and over.
bool frmAcceso::cerrarDia()
{
    if (!EjecutarSQL(QStringLiteral("Fin_Dia")))
        return false;
    ActualizarTabla(QStringLiteral("Terminal"), QStringLiteral("Reiniciar=0"), condicionTerminal());
    SalirSistema(this, false);
    tmrMoverLogo->stop();
    Apagado::actual().solicitar(Apagado::Accion::Reiniciar);
    TerminarEstacion(kEstadoFinDia);
    return true;
}

// The terminal's restart request, honoured once it is cleared; false when it
// cannot be read or cleared.
bool frmAcceso::atenderReinicio()
{
    const std::unique_ptr<db::Recordset> terminal =
        AbrirRecordset("SELECT Reiniciar FROM Terminal WHERE " + condicionTerminal());
    if (!terminal || terminal->eof())
        return false;
    if (!BooleanoDeValor(terminal->field(0)).value_or(false))
        return true;
    if (!ActualizarTabla(QStringLiteral("Terminal"), QStringLiteral("Reiniciar=0"), condicionTerminal()))
        return false;
    Apagado::actual().solicitar(Apagado::Accion::Reiniciar);
    return true;
}

// Terminals that are not active, and printers redirected to another.
bool frmAcceso::mostrarAlertas()
{
    const std::unique_ptr<db::Recordset> terminales =
        AbrirRecordset(QStringLiteral("SELECT Nombre_Terminal, 'INACTIVA' FROM Terminal WHERE Estado_Terminal <> 'A'"));
    if (!terminales)
        return false;
    const std::unique_ptr<db::Recordset> impresoras = AbrirRecordset(QStringLiteral(
        "SELECT Nombre_Impresora, Estado_1,' REDIRIGIDO A ', Nombre_Impresora1 FROM Vw_Impresoras "
        "WHERE Id_Impresora <> Redirigido AND Estado_1 <> 'L'"));
    if (!impresoras)
        return false;
    if (terminales->recordCount() == 0)
        spfTerminales->hide();
    else
        mostrarFilas(spfTerminales, *terminales, {2400, 1200});
    if (impresoras->recordCount() == 0) {
        spfImpresoras->hide();
        return true;
    }
    if (terminales->recordCount() > 0)
        spfImpresoras->move(spfImpresoras->x(), spfTerminales->y() + spfTerminales->height()
                                                    + spfTerminales->height() / spfTerminales->maxRows());
    else if (spfImpresoras->y() == 0)
        spfImpresoras->move(spfImpresoras->x(), spfTerminales->y());
    mostrarFilas(spfImpresoras, *impresoras, {2000, 400, 2000, 2000});
    return true;
}
