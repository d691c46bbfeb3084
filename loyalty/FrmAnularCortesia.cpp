/*
 * Lists the courtesies in force from a view and cancels the touched one with a stored call. The
 * constructor lays out the buttons, loads the list once and shows the amount column as currency;
 * resizeEvent places the buttons and the list again each time the window changes size.
 * cmdAceptar_Click reads a row's keys by column position, so the column constants must follow the
 * order of the names given to llenarLista: Folio is 2, Monto 5, Razon 6, Cuenta 7, ID_Cortesia 8
 * and Control 9.
 */
#include "loyalty/FrmAnularCortesia.h"

#include "core/Avisos.h"
#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/EnteroDeCelda.h"
#include "core/FallaComanda.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

namespace {

// The view's columns that the call takes, by position.
constexpr int kColumnaFolio = 2;
constexpr int kColumnaMonto = 5;
constexpr int kColumnaRazon = 6;
constexpr int kColumnaCuenta = 7;
constexpr int kColumnaCortesia = 8;
constexpr int kColumnaControl = 9;
// The step passed to scrollUp and scrollDown for each press of the arrow buttons.
constexpr int kPaso = 8;

} // namespace

std::optional<QString> LlamadaAnularCortesia(const QString& cortesia, const QString& folio, const QString& control,
                                             const QString& cuenta, qint32 empleado)
{
    // All four texts are parsed before anything is built, and the call is written in this order:
    // courtesy, folio, control, account. For example, texts "15", "200", "3" and "1" with employee
    // 7 give the numbers 15, 200, 3, 1 and 7 in that order.
    const std::optional<qint64> numeros[] = {EnteroDeCelda<qint64>(cortesia), EnteroDeCelda<qint64>(folio),
                                             EnteroDeCelda<qint64>(control), EnteroDeCelda<qint64>(cuenta)};
    QString llamada = QStringLiteral("Anular_Cortesia ");
    for (const std::optional<qint64>& numero : numeros) {
        // A single text that is not a whole number drops the whole call, so no partial text is
        // ever returned.
        if (!numero)
            return std::nullopt;
        llamada += NumeroSQL(*numero) + ",";
    }
    return llamada + NumeroSQL(empleado);
}

FrmAnularCortesia::FrmAnularCortesia()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint),
      ListaDeMantenimiento(this, QStringLiteral("Anular cortesías")),
      cmdAceptar(boton(QStringLiteral("Anular"), "cmdAceptar", QColor(0, 192, 192))),
      cmdListaMesas(boton(QStringLiteral("Lista mesas"), "cmdListaMesas", QColor(255, 255, 128))),
      cmdUtilierias(boton(QStringLiteral("Utlierias"), "cmdUtilierias", QColor(128, 128, 255))),
      cmdCancelar(boton(QStringLiteral("Salir"), "cmdCancelar", QColor(255, 81, 171)))
{
    setObjectName(QStringLiteral("FrmAnularCortesia"));
    setWindowTitle(QStringLiteral("Anular cortesía"));
    sprMesas->setObjectName(QStringLiteral("sprDatos"));

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmAnularCortesia::cmdAceptar_Click);
    conectarSalidas(cmdListaMesas, cmdUtilierias, cmdCancelar);
    setCancelButton(cmdCancelar);
    connect(cmdArriba, &QPushButton::clicked, this, [this] { sprMesas->scrollUp(kPaso); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { sprMesas->scrollDown(kPaso); });

    // Load
    cargar();
    llenarLista(QStringLiteral("Vw_Anular_Cortesias"),
                {QStringLiteral("Mesa"), QStringLiteral("Folio"), QStringLiteral("Producto"), QStringLiteral("Cortesia"),
                 QStringLiteral("Monto"), QStringLiteral("Razon"), QStringLiteral("Cuenta"),
                 QStringLiteral("ID_Cortesia"), QStringLiteral("Control")});
    sprMesas->setCurrencyCells(GridBlock::cols(kColumnaMonto, kColumnaMonto), {.showSeparator = true});
    sprMesas->setGrayAreaBackColor(kTeal);
}

void FrmAnularCortesia::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarBotones();
    // The list takes the window's width and its height minus the Salir button's height and another
    // 800 twips.
    colocarLista(twips::fromPixels(width()),
                 twips::fromPixels(height()) - twips::fromPixels(cmdCancelar->height()) - 800, 300);
    // Every column of the view whole within the list, the reason taking the room left.
    sprMesas->fitColsToView(kColumnaRazon);
}

// No confirmation. An empty list, or a row whose keys are not whole numbers,
// makes no call; the row leaves the list only once the call succeeded.
void FrmAnularCortesia::cmdAceptar_Click()
{
    try {
        const int renglon = renglonElegido();
        // 0 means no row is chosen, which is also the case when the list is empty.
        if (renglon == 0)
            return;
        const auto celda = [&](int columna) { return sprMesas->text(columna, renglon); };
        const std::optional<QString> llamada =
            LlamadaAnularCortesia(celda(kColumnaCortesia), celda(kColumnaFolio), celda(kColumnaControl),
                                  celda(kColumnaCuenta), kalvo.MnIDEmpleado);
        if (llamada && EjecutarSQL(*llamada))
            sprMesas->deleteRows(renglon, 1);
    } catch (...) {
        // Any exception raised here is turned into one text, made of the handler's name followed
        // directly by the current failure's number and description, which is both shown and
        // written to the log.
        const FallaComanda falla = FallaComanda::actual();
        const QString texto = "CmdAceptar_AnularCor" + QString::number(falla.numero()) + falla.descripcion();
        MostrarAviso(texto);
        EscribirBitacora(texto);
    }
}
