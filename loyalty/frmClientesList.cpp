/*
 * Runs the customer screen's searches and shows their results as a pick list.
 * SentenciaBusquedaClientes turns a box's object name and text into one SELECT, and busqueda opens
 * it and keeps the recordset. Each activation of the window moves the next 50 rows of that same
 * recordset into the grid. "Aceptar" and "Cancelar" store the picked key and card (or zeros) and
 * hide the window, and the caller reads them after exec.
 */
#include "loyalty/frmClientesList.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/PantallaClientes.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "core/Variante.h"
#include "loyalty/clsCliente.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <algorithm>

namespace {

// Rows moved per activation: with 73 matches, the grid shows 50 rows, then 23, then none.
constexpr int kFilasPorLlenado = 50;

// Columns count from 1, and row 0 holds the headers, so data rows start at 1.
enum Columna { kClave = 1, kTarjeta, kNombre, kTelefono };

} // namespace

QString SentenciaBusquedaClientes(const QString& caja, const QString& texto)
{
    // The text is wrapped in % on both sides and passed to TextoSQL, so "55" matches any value
    // that contains 55.
    const QString patron = QStringLiteral(" LIKE ") + TextoSQL(u'%' + texto + u'%');
    QString condicion;
    // The box's object name picks the column. For the surnames box either surname may match, and
    // any other name returns an empty statement.
    if (caja == u"txttel")
        condicion = QStringLiteral("tel") + patron;
    else if (caja == u"txtnombre")
        condicion = QStringLiteral("nombrecliente") + patron;
    else if (caja == u"txtapellidos")
        condicion = QStringLiteral("appaterno") + patron + QStringLiteral(" OR apmaterno") + patron;
    else if (caja == u"txtrfc")
        condicion = QStringLiteral("rfc") + patron;
    else if (caja == u"txtrazon")
        condicion = QStringLiteral("razon") + patron;
    else
        return {};
    // Four columns, named as llenar reads them; ISNULL lets a customer without a paternal surname
    // still get a name, and one without a phone get an empty phone.
    return QStringLiteral("SELECT cvecliente, numtarjeta, nombrecliente + ' ' + ISNULL(appaterno,'') AS Nombre, "
                          "ISNULL(tel,'') AS tel FROM clientes WHERE ")
           + condicion;
}

frmClientesList::frmClientesList(QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint)
    , fpsClientes(new Grid(this))
    , cmdAceptar(PictureButton(this, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(this, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
{
    setActivateOnReturn(true);
    setObjectName(QStringLiteral("frmClientesList"));
    setWindowTitle(QStringLiteral("Clientes"));
    setFixedSize(twips::toPixels(5868), twips::toPixels(6516));
    fpsClientes->setObjectName(QStringLiteral("fpsClientes"));
    fpsClientes->setGeometry(twips::rect(120, 120, 5628, 4980));
    fpsClientes->setMaxCols(kTelefono);
    fpsClientes->setMaxRows(0);
    fpsClientes->setRowHeadersVisible(false);
    fpsClientes->setSelectionKind(Grid::Selection::Row);
    fpsClientes->setText(kNombre, 0, QStringLiteral("Nombre"));
    fpsClientes->setText(kTelefono, 0, QStringLiteral("Telefono"));
    // Key and card stay in hidden columns for cmdAceptar_Click to read back.
    fpsClientes->setColHidden(kClave, true);
    fpsClientes->setColHidden(kTarjeta, true);
    fpsClientes->setColWidth(kNombre, 3600);
    fpsClientes->setColWidth(kTelefono, 1700);
    cmdAceptar->setGeometry(twips::rect(1200, 5280, 1500, 855));
    cmdCancelar->setGeometry(twips::rect(3168, 5280, 1500, 855));
    for (QPushButton* boton : {cmdAceptar, cmdCancelar})
        boton->setAutoDefault(false);
    setDefaultButton(cmdAceptar);
    setCancelButton(cmdCancelar);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmClientesList::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmClientesList::cmdCancelar_Click);
    PaintTeal(this);
}

bool frmClientesList::busqueda(TextBox* caja)
{
    // The text is saved first because limpiar on the customer screen also empties this box; it is
    // put back afterwards and used for the search.
    const QString texto = caja->text();
    if (auto* pantalla = dynamic_cast<PantallaClientes*>(caja->window()))
        pantalla->limpiar();
    caja->setText(texto);
    sentencia_ = SentenciaBusquedaClientes(caja->objectName(), texto);
    // An empty statement opens nothing; the assignment releases any recordset from an earlier
    // search.
    resultado_ = sentencia_.isEmpty() ? nullptr : AbrirRecordset(sentencia_);
    // True only when at least one row matched; a null recordset counts as none.
    return resultado_ && !resultado_->eof();
}

void frmClientesList::onActivate()
{
    llenar();
}

void frmClientesList::llenar()
{
    // The grid is grown to 50 rows, filled from row 1, then cut to the rows actually read.
    fpsClientes->setMaxRows(kFilasPorLlenado);
    int filas = 0;
    for (; resultado_ && !resultado_->eof() && filas < kFilasPorLlenado; resultado_->moveNext()) {
        ++filas;
        fpsClientes->setText(kClave, filas, TextoDeValor(resultado_->field(QStringLiteral("cvecliente"))));
        fpsClientes->setText(kTarjeta, filas, TextoDeValor(resultado_->field(QStringLiteral("numtarjeta"))));
        fpsClientes->setText(kNombre, filas, TextoDeValor(resultado_->field(QStringLiteral("Nombre"))));
        fpsClientes->setText(kTelefono, filas, TextoDeValor(resultado_->field(QStringLiteral("tel"))));
    }
    fpsClientes->setMaxRows(filas);
    // Scrolls to the first row and touches its name when there is one.
    fpsClientes->setTopRow(1);
    if (filas > 0)
        fpsClientes->setActiveCell(kNombre, 1);
}

void frmClientesList::cmdAceptar_Click()
{
    // With no active row (0), row 1 is taken.
    const int fila = std::max(fpsClientes->activeRow(), 1);
    clave_ = ClaveDeTexto(fpsClientes->text(kClave, fila));
    tarjeta_ = ClaveDeTexto(fpsClientes->text(kTarjeta, fila));
    hide();
}

void frmClientesList::cmdCancelar_Click()
{
    // Zeros tell the customer screen that nothing was picked.
    clave_ = 0;
    tarjeta_ = 0;
    hide();
}
