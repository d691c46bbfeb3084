/*
 * Shows the products found for a search in a full-screen, frameless dialog and hands back the ID
 * chosen. The constructor lays out the title and count labels, a five-column grid and four picture
 * buttons from twips constants, and resizeEvent re-centres them whenever the size changes.
 * onActivate fills the screen and calls Buscar, which refills the grid from ConsultaDeBusqueda,
 * sets the count and clears the selection. Given a selected row, Seleccionar accepts with that
 * row's ID, Cancelar rejects with 0, and the arrows scroll the grid by kPaso rows.
 */
#include "order/frmResultBusqueda.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <QScreen>

namespace {

// The form's design (twips).
constexpr int kArribaTitulo = 360;
constexpr int kAltoTitulo = 500;
constexpr int kArribaGrid = 1080;
constexpr int kAnchoBoton = 1200;
constexpr int kAltoBoton = 900;
constexpr int kEntreBotones = 200;
constexpr int kColumnas = 5;
// Column widths in twips, left to right; they add up to 21000, and the grid is made 400 wider than
// that, 21400 twips.
constexpr int kAnchos[kColumnas] = {1500, 4000, 4500, 9000, 2000};
// A 1-based grid column and the last one; it takes the query's fifth field, Precio_Producto, so
// the sixth field, Estado, is never shown.
constexpr int kColumnaPrecio = 5;
// Rows the arrows move the list by.
constexpr int kPaso = 15;

// Each label starts at x 0 and at the title's top; resizeEvent later sets its x.
QLabel* etiqueta(const QString& texto, QWidget* padre, const char* nombre, int ancho)
{
    auto* label = new QLabel(texto, padre);
    label->setObjectName(QLatin1String(nombre));
    label->setFont(StationFont(QStringLiteral("Arial"), 14, true));
    SetForeColor(label, Qt::white);
    label->resize(twips::toPixels(ancho), twips::toPixels(kAltoTitulo));
    label->move(0, twips::toPixels(kArribaTitulo));
    return label;
}

// Buttons sit side by side in the frame: places 0 to 3 give x 0, 1400, 2800 and 4200 twips, so the
// fourth ends at 5400, the frame's width.
QPushButton* botonDe(QWidget* marco, const char* nombre, const QIcon& imagen, const QString& texto, int lugar)
{
    QPushButton* boton = PictureButton(marco, nombre, imagen, texto);
    boton->setGeometry(twips::rect(lugar * (kAnchoBoton + kEntreBotones), 0, kAnchoBoton, kAltoBoton));
    return boton;
}

} // namespace

QString ConsultaDeBusqueda(const QString& texto, qint16 terminal)
{
    return "SELECT Pro.ID_Producto, Nombre_Submenu, Nombre_Boton, nombre_completo, Precio_Producto, Estado "
           "FROM SubMenu Sub, productosxsubmenu PxS, Producto Pro, Vw_ImpuestosXProducto Imp "
           "WHERE Sub.ID_SubMenu = PxS.id_submenu AND PxS.id_producto = Pro.ID_Producto "
           "AND Imp.ID_Producto = Pro.ID_Producto AND Estado = 'A' "
           "AND Id_menu = (SELECT Id_Menu FROM Terminal WHERE Id_Terminal = " + NumeroSQL(terminal)
           + ") AND Nombre_Completo LIKE " + ContieneSQL(texto);
}

// Members are built in their declaration order, so frmBotones exists before botonDe parents the
// buttons to it; the header must keep frmBotones declared before the buttons.
frmResultBusqueda::frmResultBusqueda()
    : Form<QDialog>(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      lblResultados(etiqueta(QStringLiteral("Resultados de la búsqueda:"), this, "lblResultados", 4500)),
      lblNum(etiqueta(QStringLiteral("0"), this, "lblNum", 1500)),
      fpsResultados(new Grid(this)),
      frmBotones(new QWidget(this)),
      cmdSeleccionar(botonDe(frmBotones, "cmdSeleccionar", PictureAceptar(), QStringLiteral("Seleccionar"), 0)),
      cmdAbajo(botonDe(frmBotones, "cmdAbajo", PictureArrow(false), QStringLiteral("Abajo"), 1)),
      cmdArriba(botonDe(frmBotones, "cmdArriba", PictureArrow(true), QStringLiteral("Arriba"), 2)),
      cmdCancelar(botonDe(frmBotones, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar"), 3))
{
    setObjectName(QStringLiteral("frmResultBusqueda"));
    setCancelButton(cmdCancelar);

    fpsResultados->setObjectName(QStringLiteral("fpsResultados"));
    fpsResultados->setMaxCols(kColumnas);
    fpsResultados->setColHeadersVisible(false);
    fpsResultados->setRowHeadersVisible(false);
    fpsResultados->setSelectionKind(Grid::Selection::Row);
    fpsResultados->setFont(StationFont(QStringLiteral("Arial"), 12));
    int anchoGrid = 0;
    for (int columna = 1; columna <= kColumnas; ++columna) {
        fpsResultados->setColWidth(columna, kAnchos[columna - 1]);
        anchoGrid += kAnchos[columna - 1];
    }
    fpsResultados->setCurrencyCells(GridBlock::cols(kColumnaPrecio, kColumnaPrecio));
    // Height 0 here; resizeEvent gives the grid its real height and centres it across.
    fpsResultados->setGeometry(twips::rect(0, kArribaGrid, anchoGrid + 400, 0));
    frmBotones->setObjectName(QStringLiteral("frmBotones"));
    frmBotones->resize(twips::toPixels(4 * kAnchoBoton + 3 * kEntreBotones), twips::toPixels(kAltoBoton));

    connect(cmdSeleccionar, &QPushButton::clicked, this, &frmResultBusqueda::cmdSeleccionar_Click);
    connect(cmdAbajo, &QPushButton::clicked, this, &frmResultBusqueda::cmdAbajo_Click);
    connect(cmdArriba, &QPushButton::clicked, this, &frmResultBusqueda::cmdArriba_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        MnIDProducto = 0;
        reject();
    });

    // Load
    for (QWidget* fondo : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblResultados),
                           static_cast<QWidget*>(lblNum), frmBotones})
        SetBackColor(fondo, kTeal);
    // The design size; onActivate replaces it with the screen's geometry when a screen is known.
    resize(twips::toPixels(twips::kScreenWidth), twips::toPixels(twips::kScreenHeight));
}

void frmResultBusqueda::onActivate()
{
    if (screen())
        setGeometry(screen()->geometry());
    // The search runs again on each activation with whatever MsCadenaABuscar holds then.
    Buscar();
}

// Run directly on the connection, so that the search is not logged.
void frmResultBusqueda::Buscar()
{
    try {
        const auto filas = MoConexion().query(ConsultaDeBusqueda(MsCadenaABuscar, kalvo.MnTerminal));
        // Emptying the grid first drops the rows of an earlier search before it is sized to the
        // new count.
        fpsResultados->setMaxRows(0);
        fpsResultados->setMaxRows(filas->recordCount());
        for (int renglon = 1; !filas->eof(); filas->moveNext(), ++renglon) {
            // Query fields 0 to 3 fill grid columns 1 to 4 as read; only the price is rounded.
            for (int columna = 1; columna < kColumnaPrecio; ++columna)
                fpsResultados->setValue(columna, renglon, filas->field(columna - 1));
            fpsResultados->setValue(kColumnaPrecio, renglon, Redondear(filas->field(kColumnaPrecio - 1).toDouble()));
        }
        lblNum->setText(QString::number(fpsResultados->maxRows()));
        // No product is offered as chosen: only a touched row is.
        fpsResultados->clearSelection();
    } catch (...) {
        // A search that fails leaves the list and its count as they were.
    }
}

void frmResultBusqueda::resizeEvent(QResizeEvent* event)
{
    Form<QDialog>::resizeEvent(event);
    const int ancho = width();
    const int alto = height();
    const int b = cmdSeleccionar->height();
    // The grid is centred across, keeps its top and width, and reaches down to 150 twips above the
    // height of a button.
    fpsResultados->setGeometry(ancho / 2 - fpsResultados->width() / 2, fpsResultados->y(), fpsResultados->width(),
                               alto - fpsResultados->y() - b - twips::toPixels(150));
    // With the design widths of 4500 and 1500 twips, the title starts 3750 left of the middle and
    // the count ends 2250 right of it.
    lblResultados->move(ancho / 2 - lblResultados->width() / 2 - lblNum->width(), lblResultados->y());
    lblNum->move(lblResultados->x() + lblResultados->width(), lblNum->y());
    frmBotones->move(ancho / 2 - frmBotones->width() / 2, alto - b - twips::toPixels(100));
}

void frmResultBusqueda::cmdAbajo_Click()
{
    // Only the up arrow is ever switched; the down arrow stays on whatever the position.
    fpsResultados->scrollDown(kPaso);
    cmdArriba->setEnabled(true);
}

// From a first row within a step of the top, the list goes to row 1 and the arrow goes off.
void frmResultBusqueda::cmdArriba_Click()
{
    // Checked before scrolling: at top row 16 the arrow stays on after this press and goes off on
    // the next one.
    const bool alPrincipio = fpsResultados->topRow() <= kPaso;
    fpsResultados->scrollUp(kPaso);
    if (alPrincipio)
        cmdArriba->setEnabled(false);
}

// Without a row touched nothing is chosen and the results stay.
void frmResultBusqueda::cmdSeleccionar_Click()
{
    const QList<GridBlock> seleccion = fpsResultados->selectionBlocks();
    if (seleccion.isEmpty())
        return;
    // The ID in column 1 of the top row of the first selected block.
    const QString producto = fpsResultados->text(1, seleccion.first().row);
    // An empty ID cell leaves MnIDProducto as it was, yet the dialog still closes as accepted.
    if (!producto.isEmpty())
        MnIDProducto = producto.toInt();
    accept();
}
