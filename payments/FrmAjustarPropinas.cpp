/*
 * Builds the payment adjustment list on ListaDeMantenimiento. It reads Vw_Ajuste_Pagos once, in
 * the constructor, filtered to the current employee unless Vw_Permisos grants permission 47 or 65.
 * Each action works on the chosen row: the tip through FrmTecladoNum and CambiarPropina, the type
 * through FrmAjustarPagos and CambiarTipoDelRenglon, and deletion through BorrarPago. A grid cell
 * changes only after the store reports success. Printing copies the shown grid into the hidden
 * sprReportePago, hides its key columns and sends it to this form's spooler. Column widths are
 * recomputed after each resize and after each change that can widen a cell.
 */
#include "payments/FrmAjustarPropinas.h"

#include "core/BaseDatos.h"
#include "core/EnteroDeCelda.h"
#include "core/FrmTecladoNum.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/ScreenFrame.h"
#include "payments/AjustePagos.h"
#include "payments/FrmAjustarPagos.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "staff/SalirSistema.h"
#include "tickets/ImprimirSpread.h"

#include <array>
#include <memory>
#include <utility>

namespace {

// The view's columns, by position.
constexpr int kIdPago = 1;
constexpr int kTipo = 3;
constexpr int kComanda = 4;
constexpr int kPago = 6;
constexpr int kPropina = 7;
// The columns left off paper: ID_Pago, ID_Comanda, Num_Cuenta and id_empleado.
constexpr std::array kNoImpresas{1, 4, 5, 8};

constexpr int kPermisoTodos = 47;
constexpr int kPermisoTodosGeneral = 65;
constexpr int kPermisoBorrar = 56;
// Rows moved by each press of the up or down arrow.
constexpr int kPaso = 8;
constexpr int kLargoPropina = 10;

// Columns 2, 3 and 5 to 8 in character widths per twelve-thousandth of the
// screen's width; column 1 at the grid's default width. The order's folio,
// far narrower than the 30 characters it would get, takes what they leave.
constexpr std::array<std::pair<int, int>, 6> kAnchos{{{2, 7}, {3, 12}, {5, 10}, {6, 12}, {7, 12}, {8, 7}}};
constexpr int kAnchoIdPago = 1500;
constexpr int kTwipsPorCaracter = 120;
constexpr int kTwipsPorPunto = 20;
// Amounts and tips as money, on the screen and on paper.
const GridCurrency kMoneda{2, QStringLiteral(","), true};

const QStringList kEncabezados{"ID_Pago", "MESA", "TIPO", "ID_Comanda", "Num_Cuenta", "PAGO", "PROPINA", "id_empleado"};

// `permisos` is the rest of the condition on ID_Permiso, such as "=56" or "in (47,65)". Any row
// found grants the permission; a failed query counts as none.
bool TienePermiso(const QString& permisos)
{
    const auto filas = AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado="
                                      + NumeroSQL(kalvo.MnIDEmpleado) + " AND ID_Permiso " + permisos);
    return filas && !filas->eof();
}

} // namespace

std::optional<qint32> PagoDelRenglon(const Grid& lista, int renglon)
{
    // Row 0 holds the headings. Any row outside 1..maxRows gives none before a cell is read.
    if (renglon < 1 || renglon > lista.maxRows())
        return std::nullopt;
    return EnteroDeCelda<qint32>(lista.text(kIdPago, renglon));
}

void CambiarTipoDelRenglon(Grid& lista, int renglon, qint16 tipo, const QString& nombre)
{
    const std::optional<qint32> pago = PagoDelRenglon(lista, renglon);
    // The type name cell changes only when CambiarTipoDePago reports the store done. On failure
    // the list keeps its old text.
    if (pago && CambiarTipoDePago(*pago, tipo))
        lista.setText(kTipo, renglon, nombre);
}

FrmAjustarPropinas::FrmAjustarPropinas()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("AJUSTAR PAGO")),
      sprPagos(sprMesas),
      sprReportePago(new Grid(this)),
      cmdAjustarTipo(boton(QStringLiteral("Ajustar Tipo"), "cmdAjustarTipo", QColor(0, 192, 192))),
      cmdAjustarPago(boton(QStringLiteral("Ajustar Propina"), "cmdAjustarPago", QColor(0, 192, 192))),
      cmdBorrar(boton(QStringLiteral("Borrar"), "cmdBorrar", QColor(255, 128, 0))),
      cmdPrint(boton(QStringLiteral("Imprimir"), "cmdPrint", QColor(0, 192, 192))),
      cmdListaMesas(boton(QStringLiteral("Lista mesas"), "cmdListaMesas", QColor(255, 255, 128))),
      cmdUtilierias(boton(QStringLiteral("Utlierias"), "cmdUtilierias", QColor(128, 128, 255))),
      cmdCancelar(boton(QStringLiteral("Salir"), "cmdCancelar", QColor(255, 81, 171))),
      CtlSpooler(kalvo.MnTerminal)
{
    setObjectName(QStringLiteral("FrmAjustarPropinas"));
    setWindowTitle(QStringLiteral("Ajustar propina"));
    sprPagos->setObjectName(QStringLiteral("sprPagos"));
    sprReportePago->setObjectName(QStringLiteral("sprReportePago"));
    sprReportePago->hide();
    cmdBorrar->setEnabled(false);
    setDefaultButton(cmdAjustarPago);

    connect(cmdAjustarPago, &QPushButton::clicked, this, &FrmAjustarPropinas::cmdAjustarPago_Click);
    connect(cmdAjustarTipo, &QPushButton::clicked, this, &FrmAjustarPropinas::cmdAjustarTipo_Click);
    connect(cmdBorrar, &QPushButton::clicked, this, &FrmAjustarPropinas::cmdBorrar_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &FrmAjustarPropinas::cmdPrint_Click);
    conectarSalidas(cmdListaMesas, cmdUtilierias, cmdCancelar);
    connect(cmdArriba, &QPushButton::clicked, this, &FrmAjustarPropinas::cmdArriba_Click);
    connect(CmdAbajo, &QPushButton::clicked, this, &FrmAjustarPropinas::CmdAbajo_Click);

    // Load
    cargar();
    SetBackColor(lblTitulo, kTeal);
    const bool todos = TienePermiso("in (" + NumeroSQL(kPermisoTodos) + "," + NumeroSQL(kPermisoTodosGeneral) + ")");
    // With permission the whole view is shown; otherwise only the rows whose id_empleado is the
    // logged-in employee.
    llenarLista(todos ? QStringLiteral("Vw_Ajuste_Pagos")
                      : "SELECT * FROM Vw_Ajuste_Pagos WHERE id_empleado=" + NumeroSQL(kalvo.MnIDEmpleado),
                kEncabezados);
    sprPagos->setCurrencyCells(GridBlock::cols(kPago, kPropina), kMoneda);
    sprPagos->setGrayAreaBackColor(kTeal);
    // Borrar starts disabled in the constructor and is enabled only here, when permission 56 is
    // found.
    cmdBorrar->setEnabled(TienePermiso("=" + NumeroSQL(kPermisoBorrar)));
    acomodarColumnas();
}

void FrmAjustarPropinas::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarBotones();
    colocarLista(twips::fromPixels(width()),
                 twips::fromPixels(height()) - twips::fromPixels(FraBotones->height()) - 800, 300);
    acomodarColumnas();
}

void FrmAjustarPropinas::acomodarColumnas()
{
    // Sizes scale against a 12000 × 9000 twip design. A window 15000 twips wide gives 1.25, so
    // TIPO's 12 characters become 12 × 1.25 × 120 = 1800 twips.
    const double alto = twips::fromPixels(height()) / 9000.0;
    const double ancho = twips::fromPixels(width()) / 12000.0;
    // The heading row is 24 points (480 twips) high at the design height and scales with the
    // window's height.
    sprPagos->setRowHeight(0, static_cast<int>(24 * kTwipsPorPunto * alto));
    QList<QPair<int, int>> anchos{{kIdPago, kAnchoIdPago}};
    for (const auto& [columna, caracteres] : kAnchos)
        anchos.append({columna, static_cast<int>(caracteres * ancho * kTwipsPorCaracter)});
    // The order column, kComanda, takes whatever view width the fixed columns leave.
    sprPagos->fitColWidths(anchos, kComanda, sprPagos->viewWidth());
}

void FrmAjustarPropinas::cmdAjustarPago_Click()
{
    const int renglon = sprPagos->activeRow();
    // The active row must be 2 or more; lower rows get the message and nothing opens.
    if (renglon < 2) {
        MostrarMensaje(QStringLiteral("Seleccione alguna cuenta para modificar!"), EstiloMsg::Exclamacion);
        return;
    }
    const std::optional<qint32> pago = PagoDelRenglon(*sprPagos, renglon);
    if (!pago)
        return;
    FrmTecladoNum& teclado = forms::get<FrmTecladoNum>();
    // The keypad starts at the payment's tip as PropinaDelPago gives it, not at the cell's text.
    teclado.ValorDefault(PropinaDelPago(*pago).toDouble());
    teclado.Validar(0);
    teclado.txtPantalla->setMaxLength(kLargoPropina);
    teclado.exec();
    // When the keypad comes back with bActivo unset, no tip changes; the keypad is unloaded and
    // the system is left through SalirSistema.
    if (!teclado.bActivo) {
        Unload(&teclado);
        SalirSistema(this, true);
        return;
    }
    teclado.bActivo = false;
    const QString pantalla = teclado.txtPantalla->text();
    Unload(&teclado);
    // An empty entry changes nothing.
    if (pantalla.isEmpty())
        return;
    // The cell takes the amount that CambiarPropina returns, not the typed text. A nullopt result
    // leaves the cell as it was.
    if (const std::optional<Currency> propina = CambiarPropina(*pago, pantalla)) {
        sprPagos->setValue(kPropina, renglon, propina->toDouble());
        acomodarColumnas();
    }
}

void FrmAjustarPropinas::cmdAjustarTipo_Click()
{
    const int renglon = sprPagos->activeRow();
    // Unlike the tip, a row below 2 is refused here without a message.
    if (renglon < 2)
        return;
    // The chooser is built for this one use and destroyed on return. It is given the list so that
    // its Aceptar can rewrite the row itself.
    const auto tipos = std::make_unique<FrmAjustarPagos>(*sprPagos);
    // The current type name is preset, so an Aceptar with no type touched leaves the name shown
    // unchanged.
    tipos->txtPago->setText(sprPagos->text(kTipo, renglon));
    tipos->exec();
    acomodarColumnas();  // a longer name read whole
}

void FrmAjustarPropinas::cmdBorrar_Click()
{
    const int renglon = renglonElegido();
    const std::optional<qint32> pago = PagoDelRenglon(*sprPagos, renglon);
    if (!pago)
        return;
    if (MostrarMensaje(QStringLiteral("¿Esta seguro de querer borrar el pago?"), EstiloMsg::SiNo) != RespuestaMsg::Si)
        return;
    // Only a Hecho result removes the row and reports the reopened table. Any other result leaves
    // the list as it is.
    if (BorrarPago(*pago) != BorradoDePago::Hecho)
        return;
    sprPagos->deleteRows(renglon, 1);
    MostrarMensaje(QStringLiteral("La mesa fue reabierta"), EstiloMsg::Informacion);
}

// The list as it shows, with the changes made here.
void FrmAjustarPropinas::cmdPrint_Click()
{
    std::vector<std::vector<QVariant>> filas;
    // Values, not texts, are copied from row 1 on, so amounts stay numbers for the currency
    // format. The headings are read separately from row 0.
    for (int renglon = 1; renglon <= sprPagos->maxRows(); ++renglon) {
        std::vector<QVariant> fila;
        for (int columna = 1; columna <= sprPagos->maxCols(); ++columna)
            fila.push_back(sprPagos->value(columna, renglon));
        filas.push_back(std::move(fila));
    }
    QStringList encabezados;
    for (int columna = 1; columna <= sprPagos->maxCols(); ++columna)
        encabezados << sprPagos->text(columna, 0);
    sprReportePago->bind(encabezados, filas);
    for (const int columna : kNoImpresas)
        sprReportePago->setColHidden(columna, true);
    sprReportePago->setCurrencyCells(GridBlock::cols(kPago, kPropina), kMoneda);
    ImprimirSpread(CtlSpooler, *sprReportePago, true);
}

void FrmAjustarPropinas::cmdArriba_Click()
{
    // kPaso rows at a time, the same step in both directions.
    sprPagos->scrollUp(kPaso);
}

void FrmAjustarPropinas::CmdAbajo_Click()
{
    sprPagos->scrollDown(kPaso);
}
