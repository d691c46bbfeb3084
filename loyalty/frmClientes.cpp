#include "loyalty/frmClientes.h"

#include "core/ScreenFrame.h"
#include "platform/Twips.h"

frmClientes::frmClientes(QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint)
    , cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("frmClientes"));
    setWindowTitle(QStringLiteral("Alta y Busqueda de Clientes"));
    setFixedSize(twips::toPixels(9600), twips::toPixels(7200));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(twips::rect(7800, 6000, 1500, 855));
    setCancelButton(cmdCancelar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::hide);
    // GAP: the customer's boxes with their keyboards, the five searches and "Aceptar",
    // which records the customer, come with the customer records.
    PaintTeal(this);
}

void frmClientes::limpiar()
{
    // GAP: the boxes, "Activo" and the current card number are cleared here too, with the customer records.
    MdCveCliente = 0;
}

void frmClientes::setCveCliente(double clave)
{
    // GAP: the boxes show the customer's stored data (LlenarForma), with the customer records.
    MdCveCliente = clave;
}

void frmClientes::mostrarModal()
{
    exec();
}
