#include "staff/frmAcceso.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Variante.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<frmAcceso>& cargada()
{
    static QPointer<frmAcceso> pantalla;
    return pantalla;
}

int twips(int valor)
{
    return valor / 15;
}

} // namespace

frmAcceso& frmAcceso::instancia()
{
    if (!cargada())
        cargada() = new frmAcceso;
    return *cargada();
}

void frmAcceso::descargar()
{
    delete cargada().data();
}

frmAcceso::frmAcceso()
    : lblKalvo(new QLabel(QStringLiteral("KALVO POS"), this))
    , lblterm(new QLabel(QStringLiteral("Nombre Terminal"), this))
{
    setObjectName(QStringLiteral("frmAcceso"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::black);
    setPalette(fondo);

    lblKalvo->setObjectName(QStringLiteral("lblKalvo"));
    lblKalvo->setStyleSheet(QStringLiteral("color: white;"));
    lblKalvo->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    lblterm->setObjectName(QStringLiteral("lblterm"));
    lblterm->setStyleSheet(QStringLiteral("color: #80FF80;"));
    lblterm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Form_Load();
}

void frmAcceso::Form_Load()
{
    ConfigurarPantalla(this);
    lblKalvo->setText(lblKalvo->text() + ' ' + QCoreApplication::applicationVersion() + QStringLiteral(" (")
                      + Settings::read(QStringLiteral("mesero")) + ')');
    if (!kalvo.MbConectado)
        return;
    // The setting goes into the statement only as a number.
    bool numero = false;
    const int terminal = Settings::read(QStringLiteral("Terminal")).trimmed().toInt(&numero);
    lblterm->setText(numero ? TextoDeValor(ObtenerCampo(QStringLiteral("Nombre_Terminal"), QStringLiteral("Terminal"),
                                                        QStringLiteral("id_terminal=") + QString::number(terminal)))
                            : QString());
}

void frmAcceso::Servidor(bool conectado)
{
    kalvo.MbConectado = conectado;
}

void frmAcceso::mostrar()
{
    showFullScreen();
}

void frmAcceso::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    lblKalvo->adjustSize();
    lblKalvo->setGeometry(0, height() - lblKalvo->height() - twips(200), width(), lblKalvo->height());
    lblterm->adjustSize();
    lblterm->move(width() - lblterm->width(), height() - lblterm->height());
}
