// The form's design: every control of the order screen with its name,
// caption and frame, and the places the layout keeps.

#include "order/frmComanda.h"

#include "core/Form.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "order/ArregloDeBotones.h"
#include "order/DisenoComanda.h"
#include "order/MenuEmergente.h"
#include "order/MenuFijo.h"
#include "order/Modificadores.h"
#include "order/PanelPaquetes.h"
#include "order/PanelProductos.h"
#include "order/PresentacionCuenta.h"
#include "order/Repeticion.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

using namespace diseno;

namespace {

// Each helper below creates its widget as a child of padre, so Qt's parent ownership deletes it
// with the form, and sets nombre as its object name.
QLabel* etiqueta(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* label = new QLabel(texto, padre);
    label->setObjectName(QLatin1String(nombre));
    return label;
}

QPushButton* boton(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* button = new QPushButton(texto, padre);
    button->setObjectName(QLatin1String(nombre));
    return button;
}

// autoFillBackground lets a colour set later with SetBackColor be painted; without it a plain
// QWidget would show its parent through.
QWidget* marco(QWidget* padre, const char* nombre)
{
    auto* frame = new QWidget(padre);
    frame->setObjectName(QLatin1String(nombre));
    frame->setAutoFillBackground(true);
    return frame;
}

// A titled group box whose text is white, as on the form's other panels.
QGroupBox* panel(const QString& titulo, QWidget* padre, const char* nombre)
{
    auto* frame = new QGroupBox(titulo, padre);
    frame->setObjectName(QLatin1String(nombre));
    SetForeColor(frame, Qt::white);
    return frame;
}

// A picture button showing an up or a down arrow, with "Arriba" or "Abajo" as its text.
QPushButton* flecha(QWidget* padre, const char* nombre, bool arriba)
{
    return PictureButton(padre, nombre, PictureArrow(arriba), arriba ? "Arriba" : "Abajo");
}

// Element 0 of a panel's button array, where the form has it; the others
// copy it (PanelProductos).
QPushButton* primerBotonDe(QWidget* panel, const char* nombre)
{
    // Bold 8-point Tahoma on a light blue face (153, 204, 255).
    return PrimerElemento(panel, QLatin1String(nombre), StationFont(QStringLiteral("Tahoma"), 8, true),
                          QColor(153, 204, 255));
}

// A side button, hidden until the layout shows those of the functions on;
// its caption reads whole ("Prep. Time").
QPushButton* lateral(const QString& texto, QWidget* padre, const char* nombre)
{
    // The size is fixed before FitFontToText, so the font shrinks to fit the caption into that
    // width rather than the button growing.
    QPushButton* button = boton(texto, padre, nombre);
    button->resize(twips::toPixels(kAnchoLateral), twips::toPixels(kAltoLateral));
    FitFontToText(button);
    button->hide();
    return button;
}

} // namespace

// Builds every control first, then the helper objects that receive them, and only after that the
// helpers' own controls. Each step needs the controls made before it.
void frmComanda::CrearControles()
{
    setObjectName(QStringLiteral("frmComanda"));

    lblMesa = etiqueta({}, this, "lblMesa");
    lblTiempo = etiqueta({}, this, "lblTiempo");
    lblHuespedes = etiqueta({}, this, "lblHuespedes");
    lblEmpleado = etiqueta({}, this, "lblEmpleado");
    lblTotal = etiqueta(QStringLiteral("TOTAL:"), this, "lblTotal");
    lblSuma = etiqueta({}, this, "lblSuma");
    lblTotalUS = etiqueta({}, this, "lblTotalUS");
    // Geometry is given in twips and converted by twips::rect. lblHuespedes and lblEmpleado both
    // start at x 0.
    lblMesa->setGeometry(twips::rect(kIzquierdaGrid, 60, 3000, 400));
    lblTiempo->setGeometry(twips::rect(3300, 60, 3000, 400));
    lblHuespedes->setGeometry(twips::rect(0, 60, 4000, 400));
    lblEmpleado->setGeometry(twips::rect(0, 60, 6000, 400));
    lblEmpleado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHuespedes->setAlignment(Qt::AlignCenter);
    // The width kIzquierdaSuma - kIzquierdaTotal makes lblTotal end exactly where lblSuma begins.
    lblTotal->setGeometry(twips::rect(kIzquierdaTotal, 0, kIzquierdaSuma - kIzquierdaTotal, kAltoTotal));
    lblSuma->setGeometry(twips::rect(kIzquierdaSuma, 0, 4000, kAltoTotal));
    // lblTotalUS takes the same rectangle as lblSuma.
    lblTotalUS->setGeometry(twips::rect(kIzquierdaSuma, 0, 4000, kAltoTotal));
    // All seven header labels share white bold 12-point Arial.
    for (QLabel* label : {lblMesa, lblTiempo, lblHuespedes, lblEmpleado, lblTotal, lblSuma, lblTotalUS}) {
        SetForeColor(label, Qt::white);
        label->setFont(StationFont(QStringLiteral("Arial"), 12, true));
    }

    // fpsComanda is not constructed in this method; it only receives its object name here.
    fpsComanda->setObjectName(QStringLiteral("fpsComanda"));

    fraMenuFijo = marco(this, "fraMenuFijo");
    fraMenuFijo->move(twips::toPixels(kIzquierdaMenuFijo), twips::toPixels(kArribaMenuFijo));
    const QString fijos[] = {QStringLiteral("TODOS"), QStringLiteral("PAQUETES"), QStringLiteral("PRODUCTOS"),
                             QStringLiteral("OBSEQUIOS")};
    for (const QString& caption : fijos) {
        auto* button = new QPushButton(caption, fraMenuFijo);
        // The index is the array size before the append, so each button's index matches its
        // position in cmdMenuFijo.
        SetControlIndex(button, QStringLiteral("cmdMenuFijo"), static_cast<int>(cmdMenuFijo.size()));
        cmdMenuFijo << button;
    }
    // fraMenu and its shadow frame start hidden.
    fraMenu = marco(this, "fraMenu");
    fraMenu->move(twips::toPixels(150), 0);
    SetBackColor(fraMenu, QColor(128, 128, 255));
    fraMenu->hide();
    fraMenuSombra = marco(this, "fraMenuSombra");
    SetBackColor(fraMenuSombra, QColor(64, 64, 64));
    fraMenuSombra->hide();

    fraProductos = panel(QStringLiteral("   Menú   "), this, "fraProductos");
    FraPaquetes = panel(QStringLiteral("   Paquetes "), this, "FraPaquetes");
    fraModificadores = panel(QStringLiteral("   Modificadores   "), this, "fraModificadores");
    // The three panels share one x position, kIzquierdaPaneles.
    for (QWidget* frame : {fraProductos, FraPaquetes, fraModificadores})
        frame->move(twips::toPixels(kIzquierdaPaneles), 0);
    fraProductos->setFont(StationFont(QStringLiteral("Times New Roman"), 12, true));
    // Only element 0 of each array is made here.
    cmdProductos << primerBotonDe(fraProductos, "cmdProductos");
    cmdModificadores << primerBotonDe(fraModificadores, "cmdModificadores");
    imgProdArriba = flecha(this, "imgProdArriba", true);
    imgProdAbajo = flecha(this, "imgProdAbajo", false);
    // The product arrows start hidden, at kAnchoFlechaProductos by kAltoFlechaProductos.
    for (QPushButton* arrow : {imgProdArriba, imgProdAbajo}) {
        arrow->resize(twips::toPixels(kAnchoFlechaProductos), twips::toPixels(kAltoFlechaProductos));
        arrow->hide();
    }

    fraModosPreparacion = marco(this, "fraModosPreparacion");
    // The outer frame is 20 twips wider than the side buttons of the inner FraDespFunciones. Both
    // start with a height of 0.
    fraModosPreparacion->resize(twips::toPixels(kAnchoLateral + 20), 0);
    FraDespFunciones = marco(fraModosPreparacion, "FraDespFunciones");
    FraDespFunciones->resize(twips::toPixels(kAnchoLateral), 0);
    fraArriba = marco(this, "fraArriba");
    fraAbajo = marco(this, "fraAbajo");
    imgFunArriba = flecha(fraArriba, "imgFunArriba", true);
    imgFuncAbajo = flecha(fraAbajo, "imgFuncAbajo", false);
    // The frames and their arrows share one size, kAnchoLateral by kAltoFlechaLateral.
    for (QWidget* frame : {fraArriba, fraAbajo})
        frame->resize(twips::toPixels(kAnchoLateral), twips::toPixels(kAltoFlechaLateral));
    for (QPushButton* arrow : {imgFunArriba, imgFuncAbajo})
        arrow->resize(twips::toPixels(kAnchoLateral), twips::toPixels(kAltoFlechaLateral));
    // Every side button comes from lateral, so each starts hidden.
    cmdModificar = lateral(QStringLiteral("Modificar"), FraDespFunciones, "cmdModificar");
    // The keyboard picture is not made by lateral: it has its own fixed size of 1050 by 930 twips
    // and is hidden by hand.
    imgTecladoModif = PictureButton(FraDespFunciones, "imgTecladoModif", PictureTecla(), QStringLiteral("Teclado"));
    imgTecladoModif->resize(twips::toPixels(1050), twips::toPixels(930));
    imgTecladoModif->hide();
    cmdPreparar = lateral(QStringLiteral("Preparar"), FraDespFunciones, "cmdPreparar");
    cmdRetener = lateral(QStringLiteral("Retener"), FraDespFunciones, "cmdRetener");
    cmdCancelar = lateral(QStringLiteral("Cancelar"), FraDespFunciones, "cmdCancelar");
    cmdBuscar = lateral(QStringLiteral("Buscar"), FraDespFunciones, "cmdBuscar");
    cmdSigTiempo = lateral(QStringLiteral("Sale Tiem."), FraDespFunciones, "cmdSigTiempo");
    cmdTiempo = lateral(QStringLiteral("Elegir Tiem."), FraDespFunciones, "cmdTiempo");
    cmdVerTiempos = lateral(QStringLiteral("Prep. Time"), FraDespFunciones, "cmdVerTiempos");
    cmdAsignarCliente = lateral(QStringLiteral("Cliente"), FraDespFunciones, "cmdAsignarCliente");
    cmdDomicilio = lateral(QStringLiteral("Reparto"), FraDespFunciones, "cmdDomicilio");

    frmNavegacion = marco(this, "frmNavegacion");
    frmNavegacion->resize(twips::toPixels(kAnchoGrid), twips::toPixels(kAltoNavegacion));
    imgComandaArriba = flecha(frmNavegacion, "imgComandaArriba", true);
    imgComandaAbajo = flecha(frmNavegacion, "imgComandaAbajo", false);
    imgTodoArriba = flecha(frmNavegacion, "imgTodoArriba", true);
    imgTodoAbajo = flecha(frmNavegacion, "imgTodoAbajo", false);
    cmdRepetir = boton(QStringLiteral("Repetir"), frmNavegacion, "cmdRepetir");
    CmdMultiplicar = boton(QStringLiteral("Cantidad"), frmNavegacion, "CmdMultiplicar");
    // Two rows, at y 60 and y 630, each 525 twips high. The arrow columns are 900 wide at x 60 and
    // x 1020, which leaves a 60-twip gap (60+900=960, then 1020). The wide buttons start at
    // 1020+900+60=1980.
    imgComandaArriba->setGeometry(twips::rect(60, 60, 900, 525));
    imgComandaAbajo->setGeometry(twips::rect(1020, 60, 900, 525));
    cmdRepetir->setGeometry(twips::rect(1980, 60, 1935, 525));
    imgTodoArriba->setGeometry(twips::rect(60, 630, 900, 525));
    imgTodoAbajo->setGeometry(twips::rect(1020, 630, 900, 525));
    CmdMultiplicar->setGeometry(twips::rect(1980, 630, 1935, 525));

    fraOpciones = marco(this, "fraOpciones");
    cmdAbrirMesa = boton(QStringLiteral("Abrir mesa"), fraOpciones, "cmdAbrirMesa");
    cmdDividir = boton(QStringLiteral("Dividir"), fraOpciones, "cmdDividir");
    cmdListaMesas = boton(QStringLiteral("Lista mesas"), fraOpciones, "cmdListaMesas");
    cmdOperaciones = boton(QStringLiteral("Imprimir cuenta"), fraOpciones, "cmdOperaciones");
    cmdOtrasCuentas = boton(QStringLiteral("Ver cuentas"), fraOpciones, "cmdOtrasCuentas");
    cmdUtilierias = boton(QStringLiteral("Utilerias"), fraOpciones, "cmdUtilierias");
    cmdSalir = boton(QStringLiteral("Salir"), fraOpciones, "cmdSalir");

    // Outside the visible area: a barcode reader types into the box and its Enter presses "ins".
    txtInsBarras = new TextBox(this);
    txtInsBarras->setObjectName(QStringLiteral("txtInsBarras"));
    // Placed 300 twips past the screen width and 1500 wide, the box ends at kScreenWidth+1800. The
    // ins button follows 100 twips later.
    txtInsBarras->setGeometry(twips::rect(twips::kScreenWidth + 300, 0, 1500, 400));
    cmdInsBarras = boton(QStringLiteral("ins"), this, "cmdInsBarras");
    cmdInsBarras->setGeometry(twips::rect(twips::kScreenWidth + 1900, 0, 600, 400));
    // As the default button, cmdInsBarras is the one that Enter presses.
    setDefaultButton(cmdInsBarras);

    // A single and a double touch on the grid both go to the same slot.
    connect(fpsComanda, &Grid::Click, this, &frmComanda::fpsComanda_Click);
    connect(fpsComanda, &Grid::DblClick, this, &frmComanda::fpsComanda_Click);
    connect(imgComandaArriba, &QPushButton::clicked, this, &frmComanda::imgComandaArriba_Click);
    connect(imgComandaAbajo, &QPushButton::clicked, this, &frmComanda::imgComandaAbajo_Click);
    // A failure in VerTiempos is trapped with Quedarse. Focus then returns to the barcode box
    // either way.
    connect(cmdVerTiempos, &QPushButton::clicked, this, [this] {
        Atrapar(QStringLiteral("cmdVerTiempos"), TrasFalla::Quedarse, [this] { cuenta_->VerTiempos(); });
        EnfocarCodigoBarras();
    });
    // Only button 0 is wired here.
    connect(cmdProductos[0], &QPushButton::clicked, this, [this] { productos_->Pulsar(0); });
    connect(imgProdAbajo, &QPushButton::clicked, this, [this] { productos_->Paginar(1); });
    connect(imgProdArriba, &QPushButton::clicked, this, [this] { productos_->Paginar(-1); });
    connect(imgFunArriba, &QPushButton::clicked, this, [this] { productos_->SubirLaterales(); });
    connect(imgFuncAbajo, &QPushButton::clicked, this, [this] { productos_->BajarLaterales(); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmComanda::cmdBuscar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmComanda::cmdCancelar_Click);
    connect(cmdInsBarras, &QPushButton::clicked, this, &frmComanda::cmdInsBarras_Click);
    // These connect the bill, split, account chooser, customer, delivery and guest actions, and
    // then the exits.
    ConectarAcciones();
    ConectarSalidas();
    connect(cmdPreparar, &QPushButton::clicked, this, &frmComanda::cmdPreparar_Click);
    connect(cmdRetener, &QPushButton::clicked, this, &frmComanda::cmdRetener_Click);
    connect(cmdTiempo, &QPushButton::clicked, this, &frmComanda::cmdTiempo_Click);
    connect(cmdSigTiempo, &QPushButton::clicked, this, &frmComanda::cmdSigTiempo_Click);
    // cuenta_ receives vista_ and the header labels it writes.
    cuenta_ = std::make_unique<PresentacionCuenta>(
        *this, lineas_,
        PresentacionCuenta::Controles{vista_.get(), lblHuespedes, lblMesa, lblTiempo, lblSuma, lblTotalUS});
    // modificadores_ is built before productos_, because productos_ keeps a reference to it.
    modificadores_ = std::make_unique<Modificadores>(
        *this, lineas_, menus_, Modificadores::Controles{fraModificadores, cmdModificadores, imgProdArriba, imgProdAbajo});
    // paquetes_ is dereferenced here, so it must already be set when this method runs. diseno_
    // needs productos_, so it comes after it.
    productos_ = std::make_unique<PanelProductos>(*this, menus_, *modificadores_, *paquetes_);
    diseno_ = std::make_unique<DisenoComanda>(*this, *productos_, *paquetes_);
    // These lambdas read modificadores_ and repeticion_ only at click time. repeticion_ is not set
    // in this method and must be set before a click.
    connect(cmdModificar, &QPushButton::clicked, this, [this] { modificadores_->cmdModificar_Click(); });
    connect(imgTecladoModif, &QPushButton::clicked, this, [this] { modificadores_->imgTecladoModif_Click(); });
    // This connects element 0 of the modifier buttons, with index 0.
    modificadores_->Conectar(cmdModificadores[0], 0);
    connect(cmdRepetir, &QPushButton::clicked, this, [this] { repeticion_->cmdRepetir_Click(); });
    connect(CmdMultiplicar, &QPushButton::clicked, this, [this] { repeticion_->CmdMultiplicar_Click(); });

    // The menu, fixed menu and package helpers create their controls last, once every form control
    // they may use exists.
    menu_->CrearControles();
    menuFijo_->CrearControles();
    paquetes_->CrearControles();
}
