#include "loyalty/FrmVerComandaC.h"

#include "core/Literales.h"
#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/ListaMesas.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tables/Comandas.h"

#include <QHash>
#include <QScreen>

namespace {

constexpr int kAltoBoton = 915;
constexpr int kAnchoBoton = 1395;
constexpr int kAltoEtiqueta = 400;
constexpr int kIzquierdaGrid = 60;
constexpr int kArribaGrid = 720;
constexpr int kAnchoGrid = 11000;

QLabel* etiqueta(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* label = new QLabel(texto, padre);
    label->setObjectName(QLatin1String(nombre));
    SetForeColor(label, Qt::white);
    label->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    return label;
}

QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre, const QColor& color)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    button->resize(twips::toPixels(kAnchoBoton), twips::toPixels(kAltoBoton));
    button->setFont(StationFont(QStringLiteral("Arial"), 7.8, true));
    MakeFlatButton(button, color);
    return button;
}

} // namespace

FrmVerComandaC::FrmVerComandaC()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , lblTitulo(etiqueta(QStringLiteral("MESA"), this, "lblTitulo"))
    , Label1(etiqueta(QStringLiteral("Num. de cuentas:"), this, "Label1"))
    , lblNumCtas(etiqueta({}, this, "lblNumCtas"))
    , lblTituloCta(etiqueta(QStringLiteral("Cuenta:"), this, "lblTituloCta"))
    , lblCuenta(etiqueta({}, this, "lblCuenta"))
    , sprCuenta(new Grid(this))
    , cmdCancelar(boton(QStringLiteral("Utilerias"), this, "cmdCancelar", QColor(128, 128, 255)))
    , cmdMesas(boton(QStringLiteral("Lista de Mesas"), this, "cmdMesas", QColor(0, 192, 192)))
    , cmdSalir(boton(QStringLiteral("Salir"), this, "cmdSalir", QColor(255, 81, 171)))
    , UsrInactivo(new RelojInactividad(this))
    , connRemo(new ctlComCliente(this))
{
    setObjectName(QStringLiteral("FrmVerComandaC"));
    setWindowTitle(QStringLiteral("Ve Comanda para cortesia"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    sprCuenta->setObjectName(QStringLiteral("sprCuenta"));
    connRemo->setObjectName(QStringLiteral("connRemo"));
    sprCuenta->setBackColor(Qt::white);
    sprCuenta->setGrayAreaBackColor(Qt::black);
    sprCuenta->setColHeadersVisible(false);
    sprCuenta->setRowHeadersVisible(false);
    sprCuenta->setSelectionKind(Grid::Selection::ExtendedRows);
    sprCuenta->setFont(StationFont(QStringLiteral("Arial"), kalvo.MnFuenteListas));
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmVerComandaC::cmdCancelar_Click);
    connect(cmdMesas, &QPushButton::clicked, this, &FrmVerComandaC::cmdMesas_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &FrmVerComandaC::cmdSalir_Click);

    // Load
    PaintTeal(this);
    JoinClock(*UsrInactivo, this);
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmVerComandaC::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    const int ancho = twips::fromPixels(width());
    const int alto = twips::fromPixels(height());
    const int arribaBotones = alto - kAltoBoton - 100;
    const int arribaCuenta = arribaBotones - kAltoEtiqueta - 100;
    lblTitulo->setGeometry(twips::rect(0, 120, ancho, kAltoEtiqueta));
    Label1->setGeometry(twips::rect(kIzquierdaGrid, 120, 2400, kAltoEtiqueta));
    lblNumCtas->setGeometry(twips::rect(kIzquierdaGrid + 2400, 120, 800, kAltoEtiqueta));
    lblTituloCta->setGeometry(twips::rect(kIzquierdaGrid, arribaCuenta, 1200, kAltoEtiqueta));
    lblCuenta->setGeometry(twips::rect(kIzquierdaGrid + 1200, arribaCuenta, 800, kAltoEtiqueta));
    sprCuenta->setGeometry(
        twips::rect(kIzquierdaGrid, kArribaGrid, kAnchoGrid, alto - kAltoBoton - kAltoEtiqueta - 1500));
    sprCuenta->setColWidth(3, 2200);
    sprCuenta->setColWidth(2, kAnchoGrid - 2200 - 60);
    PlaceButtonRow({cmdCancelar, cmdMesas, cmdSalir}, ancho / 2, arribaBotones, 45);
}

void FrmVerComandaC::Control(qint16 control)
{
    control_ = control;
}

void FrmVerComandaC::Comanda(qint32 folio)
{
    folio_ = folio;
    cuentas_ = AbrirRecordset("SELECT Num_Cuenta FROM Cuenta WHERE ID_Comanda=" + NumeroSQL(folio_)
                              + " AND Control=" + NumeroSQL(control_) + " ORDER BY Num_Cuenta");
    lblNumCtas->setText(QString::number(cuentas_ ? cuentas_->recordCount() : 0));
    lblCuenta->setText(cuentas_ && !cuentas_->eof() ? cuentas_->field(0).toString() : QString());
    Llenar_Spread();
}

void FrmVerComandaC::Llenar_Spread()
{
    sprCuenta->setMaxRows(0);
    bool numero = false;
    const int cuenta = lblCuenta->text().toInt(&numero);
    if (!numero)
        return;  // an order without accounts shows no lines
    const QString deLaCuenta = "Num_Cuenta=" + NumeroSQL(cuenta) + " AND ID_Comanda=" + NumeroSQL(folio_)
                               + " AND Control=" + NumeroSQL(control_);
    const auto lineas = AbrirRecordset(
        "SELECT ID_Producto,Nombre_Cuenta,Precio,ID_ProductosXCuenta,Precio_Venta FROM Vw_Comanda_cortesias WHERE "
        + deLaCuenta);
    const auto modificadores = AbrirRecordset(
        "SELECT Modificador.ID_ProductosXCuenta,SUM(Precio_Modificador) AS TotalMod FROM Modificador,ProductosXCuenta "
        "WHERE Modificador.ID_ProductosXCuenta=ProductosXCuenta.ID_ProductosXCuenta AND ID_Tipo_Anulacion IS NULL AND "
        + deLaCuenta + " GROUP BY Modificador.ID_ProductosXCuenta");
    if (!lineas || !modificadores)
        return;  // already reported
    QHash<qlonglong, double> totalModificadores;
    for (const auto& fila : modificadores->rows())
        totalModificadores.insert(fila[0].toLongLong(), fila[1].toDouble());

    sprCuenta->bind(*lineas);
    sprCuenta->unbind();
    for (int columna : {1, 4, 5})
        sprCuenta->setColHidden(columna, true);
    const int alto = static_cast<int>(kalvo.MnAltoPantalla * 465 / 9000);
    for (int renglon = 1; renglon <= sprCuenta->maxRows(); ++renglon) {
        sprCuenta->setRowHeight(renglon, alto);
        const double precio = sprCuenta->value(3, renglon).toDouble()
                              + totalModificadores.value(sprCuenta->value(4, renglon).toLongLong());
        sprCuenta->setValue(3, renglon, Redondear(precio));
    }
}

void FrmVerComandaC::mostrar()
{
    setGeometry(screen()->geometry());
    showFullScreen();
}

void FrmVerComandaC::cmdCancelar_Click()
{
    LiberarComanda(folio_, control_);
    pantallas::funciones();
    Unload(this);
}

void FrmVerComandaC::cmdMesas_Click()
{
    LiberarComanda(folio_, control_);
    ListaMesas();
    Unload(this);
}

void FrmVerComandaC::cmdSalir_Click()
{
    LiberarComanda(folio_, control_);
    SalirSistema(this, true);
}
