/*
 * Carries a press of a courtesy button from its checks to the recorded courtesies. AplicarCortesia
 * reads the type's row and stops when the account already holds a courtesy of that type or has no
 * lines. When the type works by selection, it also checks the selected product against
 * ProductoXTipo_Cortesia, and it asks for confirmation before any keyboard is shown. The type's
 * Tipo_Cortesia letter then picks the route: "V" goes back to the screen, "A" also asks for an
 * amount and reads the account's customer, and any other letter goes straight to the calls.
 * LineasElegidas and LlamadasDeCortesia build the Ingresar_Cortesia texts, and RegistrarCortesia
 * runs them in one transaction that repeats the check made with yaDados.
 */
#include "loyalty/AplicarCortesia.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/FrmTecladoNum.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Transaccion.h"
#include "core/Variante.h"
#include "core/frmTecladoLibre.h"
#include "tables/Comandas.h"

#include <algorithm>

namespace {

constexpr int kLargoMotivo = 255;
// The styles of the Windows message box that these messages keep.
constexpr qint32 kEstiloAviso = 1;
constexpr qint32 kEstiloPregunta = 36;

// Shared by the early check in AplicarCortesia and the one inside the transaction, so both
// refusals read the same.
const QString kUnoPorCuenta = QStringLiteral("Solo se permite un descuento del mismo tipo por cuenta!");

// Courtesies of the type already on the account; "E" is never counted.
QString conteoDelTipo(const ClaveCuenta& cuenta, qint32 tipo)
{
    // The join to Tipo_Cortesia is on the same type that is being counted, so for a type whose
    // letter is "E" the count is always 0 and that type can be given any number of times on one
    // account.
    return "select count(*) as Cuenta from cortesia cor inner join productosxcuenta pxc"
           " on cor.id_productosxcuenta = pxc.id_productosxcuenta inner join Tipo_Cortesia  tip on "
           "tip.id_tipo_cortesia = cor.id_tipo_cortesia where pxc.id_comanda = "
           + NumeroSQL(cuenta.folio) + " and num_cuenta= " + NumeroSQL(cuenta.cuenta)
           + " AND cor.ID_Tipo_Cortesia=" + NumeroSQL(tipo) + " AND tip.Tipo_Cortesia<>'E' AND pxc.Control="
           + NumeroSQL(cuenta.control);
}

// What the courtesies of the type take off the account's lines, in the order given.
QString dadasDelTipo(const ClaveCuenta& cuenta, qint32 tipo)
{
    // The Monto read here is what each courtesy actually took off its line, ordered by ID_Cortesia
    // so the courtesies come in the order they were recorded; AplicarCortesia compares each one
    // with the typed amount.
    return "SELECT cor.ID_ProductosXCuenta, cor.Monto FROM Cortesia cor INNER JOIN ProductosXCuenta pxc"
           " ON cor.ID_ProductosXCuenta = pxc.ID_ProductosXCuenta WHERE "
           + CondicionCuenta(cuenta) + " AND cor.ID_Tipo_Cortesia=" + NumeroSQL(tipo)
           + " ORDER BY cor.ID_Cortesia";
}

// The count; nothing when it cannot be read (already reported).
std::optional<int> yaDados(const ClaveCuenta& cuenta, qint32 tipo)
{
    const auto filas = AbrirRecordset(conteoDelTipo(cuenta, tipo));
    // A failed read and an empty result both give nothing, so callers stop instead of taking the
    // count as 0.
    if (!filas || filas->eof())
        return std::nullopt;
    return filas->field(0).toInt();
}

} // namespace

QString LlamadaIngresarCortesia(qint32 linea, qint32 tipo, const QString& motivo)
{
    return "Ingresar_Cortesia " + NumeroSQL(linea) + "," + NumeroSQL(tipo) + "," + TextoSQL(motivo) + ","
           + NumeroSQL(kalvo.MnIDEmpleado);
}

QString MotivoTecleado()
{
    return TextoDelTecladoLibre(QStringLiteral("Motivo de la cortesia"), kLargoMotivo);
}

namespace {

// The amount typed; empty when cancelled.
QString montoTecleado()
{
    // The keypad form is fetched and titled here because TextoDelTecladoNum is given no title of
    // its own.
    forms::get<FrmTecladoNum>().setWindowTitle(QStringLiteral("Ingrese el monto de la cortesia"));
    return TextoDelTecladoNum(QString());
}

// The customer of the account shown; 0 without one.
qint64 clienteDeLaCuenta(const ClaveCuenta& cuenta)
{
    return static_cast<qint64>(NumeroDeCampo(QStringLiteral("CveCliente"), QStringLiteral("Cuenta"),
                                             CondicionCuenta(cuenta)));
}

} // namespace

QList<LineaDeCortesia> LineasElegidas(const QList<LineaDeCortesia>& lineas, const QList<LineaDeCortesia>& seleccion,
                                      bool porSeleccion)
{
    QList<LineaDeCortesia> elegidas;
    if (porSeleccion)
        for (const LineaDeCortesia& linea : seleccion)
            if (std::none_of(elegidas.cbegin(), elegidas.cend(),
                             [&](const LineaDeCortesia& elegida) { return elegida.linea == linea.linea; }))
                elegidas << linea;
    // The fallback also covers porSeleccion with nothing selected; with no lines at all the result
    // is empty.
    if (elegidas.isEmpty() && !lineas.isEmpty())
        elegidas << lineas.first();
    return elegidas;
}

QStringList LlamadasDeCortesia(const QString& clase, qint32 tipo, const QString& motivo,
                               const QList<LineaDeCortesia>& elegidas, const QList<LineaDeCortesia>& lineas,
                               Currency monto, qint64 cliente)
{
    QStringList llamadas;
    // "P", "E" and "F" get no suffix, and "A" appends the amount and customer. Any other letter
    // ignores `elegidas` and makes at most one call, on the first line, with ",0,0"; an empty
    // `lineas` then gives no calls.
    const bool sinMonto = clase == u"P" || clase == u"E" || clase == u"F";
    if (sinMonto || clase == u"A") {
        const QString deLaCuenta = sinMonto ? QString() : "," + MonedaSQL(monto) + "," + NumeroSQL(cliente);
        for (const LineaDeCortesia& linea : elegidas)
            llamadas << LlamadaIngresarCortesia(linea.linea, tipo, motivo) + deLaCuenta;
    } else if (!lineas.isEmpty()) {
        llamadas << LlamadaIngresarCortesia(lineas.first().linea, tipo, motivo) + ",0,0";
    }
    return llamadas;
}

std::optional<QList<ParteDeCortesia>> RegistrarCortesia(const ClaveCuenta& cuenta, qint32 tipo,
                                                        const QStringList& llamadas)
{
    // ExigirComandaReservada fills this when the order is not free for the employee; it is
    // reported after the transaction has ended, whether or not the transaction was carried out.
    std::optional<TomaDeComanda> rechazo;
    QList<ParteDeCortesia> dadas;
    const bool hecha = EnTransaccion([&] {
        ExigirComandaReservada(cuenta, kalvo.MnIDEmpleado, rechazo);
        const std::optional<int> dados = yaDados(cuenta, tipo);
        Exigir(dados.has_value());
        // The count is taken again inside the transaction, so a courtesy of the type given from
        // another terminal since the first check fails the whole transaction before any call is
        // made.
        if (*dados > 0)
            FallarTransaccion(kUnoPorCuenta);
        for (const QString& llamada : llamadas)
            EjecutarSQL(llamada);
        // Read inside the same transaction, so the result includes the courtesies the calls above
        // just recorded.
        const auto filas = AbrirRecordset(dadasDelTipo(cuenta, tipo));
        Exigir(filas != nullptr);
        for (const auto& fila : filas->rows())
            dadas.append({fila[0].toInt(), Currency::fromDouble(fila[1].toDouble())});
    });
    if (rechazo)
        AvisarRechazo(*rechazo);
    if (!hecha)
        return std::nullopt;
    return dadas;
}

FinDeCortesia AplicarCortesia(const ClaveCuenta& cuenta, const QList<LineaDeCortesia>& lineas,
                              const QList<LineaDeCortesia>& seleccion, qint32 tipo, const QString& boton)
{
    const auto tipos = AbrirRecordset("SELECT * FROM Tipo_Cortesia WHERE ID_Tipo_Cortesia=" + NumeroSQL(tipo));
    if (!tipos || tipos->eof())
        return FinDeCortesia::Detenida;  // a type removed since the layout: nothing to give
    const std::optional<int> dados = yaDados(cuenta, tipo);
    if (!dados)
        return FinDeCortesia::Detenida;
    if (*dados > 0) {
        MostrarMensaje(kUnoPorCuenta, kEstiloAviso);
        return FinDeCortesia::Detenida;
    }
    // All these refusals come before the confirmation, so they return Detenida and the screen
    // keeps its lines.
    if (lineas.isEmpty()) {
        MostrarMensaje(QStringLiteral("La cuenta no tiene productos"), EstiloMsg::Aceptar);
        return FinDeCortesia::Detenida;
    }

    const bool porSeleccion = BooleanoDeValor(tipos->field(QStringLiteral("Sel_Articulo"))).value_or(false);
    QString pregunta = "¿Aplicar la cortesía " + boton;
    // The product is checked and named only when exactly one line is selected; with two or more
    // selected, neither happens.
    if (porSeleccion && seleccion.size() == 1) {
        const LineaDeCortesia& linea = seleccion.first();
        const auto incluido = AbrirRecordset("SELECT ID_Producto FROM ProductoXTipo_Cortesia WHERE ID_Tipo_Cortesia="
                                             + NumeroSQL(tipo) + " AND Id_Producto=" + NumeroSQL(linea.producto));
        if (!incluido)
            return FinDeCortesia::Detenida;
        if (incluido->eof()) {
            MostrarMensaje(QStringLiteral("El tipo de cortesía elegida no incluye el producto seleccionado"),
                           kEstiloAviso);
            return FinDeCortesia::Detenida;
        }
        pregunta += " al producto " + linea.nombre;
    }
    if (MostrarMensaje(pregunta + "?", kEstiloPregunta) != RespuestaMsg::Si)
        return FinDeCortesia::Detenida;

    // Trimmed so that spaces around the letter do not stop "V" or "A" from matching.
    const QString clase = TextoDeValor(tipos->field(QStringLiteral("Tipo_Cortesia"))).trimmed();
    if (clase == u"V")
        return FinDeCortesia::Redimir;
    const QString motivo = MotivoTecleado();
    const QList<LineaDeCortesia> elegidas = LineasElegidas(lineas, seleccion, porSeleccion);
    // Any letter other than "A" needs no amount, and the result is Hecha whatever
    // RegistrarCortesia recorded, so the screen reads its lines again.
    if (clase != u"A") {
        RegistrarCortesia(cuenta, tipo, LlamadasDeCortesia(clase, tipo, motivo, elegidas, lineas));
        return FinDeCortesia::Hecha;
    }
    const QString tecleado = montoTecleado();
    // A cancelled keypad still ends as Hecha, after the reason was typed, even though nothing was
    // recorded.
    if (tecleado.isEmpty())
        return FinDeCortesia::Hecha;
    Currency monto;
    if (!Currency::parse(tecleado, monto)) {
        MostrarMensaje("El monto " + tecleado + " no es un número, no se registró la cortesía", EstiloMsg::Aceptar);
        return FinDeCortesia::Hecha;
    }
    // When nothing was recorded the list is empty and no message is shown. For example, with an
    // amount of 100 and a line whose courtesy took 60, the message reports $60.
    const std::optional<QList<ParteDeCortesia>> dadas = RegistrarCortesia(
        cuenta, tipo, LlamadasDeCortesia(clase, tipo, motivo, elegidas, lineas, monto, clienteDeLaCuenta(cuenta)));
    // A line worth less than the amount took off its worth alone: said, so the rest is known not given.
    for (const ParteDeCortesia& dada : dadas.value_or(QList<ParteDeCortesia>()))
        if (dada.monto < monto)
            MostrarMensaje("Se aplicaron $" + dada.monto.toString() + ", lo que vale el producto.",
                           EstiloMsg::Informacion);
    return FinDeCortesia::Hecha;
}
