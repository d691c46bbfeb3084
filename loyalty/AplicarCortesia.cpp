#include "loyalty/AplicarCortesia.h"

#include "core/BaseDatos.h"
#include "core/EnteroDeCelda.h"
#include "core/Form.h"
#include "core/FrmTecladoNum.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Transaccion.h"
#include "core/Variante.h"
#include "core/frmTecladoLibre.h"
#include "loyalty/RedencionLealtad.h"
#include "platform/Grid.h"
#include "tables/Comandas.h"

namespace {

constexpr int kColumnaProducto = 1;
constexpr int kColumnaNombre = 2;
constexpr int kColumnaLinea = 4;
constexpr int kLargoMotivo = 255;
// The styles of the Windows message box that these messages keep.
constexpr qint32 kEstiloAviso = 1;
constexpr qint32 kEstiloPregunta = 36;

const QString kUnoPorCuenta = QStringLiteral("Solo se permite un descuento del mismo tipo por cuenta!");

// Courtesies of the type already on the account; "E" is never counted.
QString conteoDelTipo(const ClaveCuenta& cuenta, qint32 tipo)
{
    return "select count(*) as Cuenta from cortesia cor inner join productosxcuenta pxc"
           " on cor.id_productosxcuenta = pxc.id_productosxcuenta inner join Tipo_Cortesia  tip on "
           "tip.id_tipo_cortesia = cor.id_tipo_cortesia where pxc.id_comanda = "
           + NumeroSQL(cuenta.folio) + " and num_cuenta= " + NumeroSQL(cuenta.cuenta)
           + " AND cor.ID_Tipo_Cortesia=" + NumeroSQL(tipo) + " AND tip.Tipo_Cortesia<>'E' AND pxc.Control="
           + NumeroSQL(cuenta.control);
}

// The count; nothing when it cannot be read (already reported).
std::optional<int> yaDados(const ClaveCuenta& cuenta, qint32 tipo)
{
    const auto filas = AbrirRecordset(conteoDelTipo(cuenta, tipo));
    if (!filas || filas->eof())
        return std::nullopt;
    return filas->field(0).toInt();
}

} // namespace

qint32 LineaDelRenglon(const Grid& lineas, int renglon)
{
    return EnteroDeCelda<qint32>(lineas.text(kColumnaLinea, renglon)).value_or(0);
}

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
    forms::get<FrmTecladoNum>().setWindowTitle(QStringLiteral("Ingrese el monto de la cortesia"));
    return TextoDelTecladoNum(QString());
}

// The customer of the account shown; 0 without one.
qint64 clienteDeLaCuenta(const ClaveCuenta& cuenta)
{
    return static_cast<qint64>(NumeroDeCampo(QStringLiteral("CveCliente"), QStringLiteral("Cuenta"),
                                             CondicionCuenta(cuenta)));
}

// The calls, with the order's hold and the rule checked again first, in one
// transaction; a call that fails is reported and the others are still made.
// An order another terminal holds or closed is told here.
void registrar(const ClaveCuenta& cuenta, qint32 tipo, const QStringList& llamadas)
{
    std::optional<TomaDeComanda> rechazo;
    EnTransaccion([&] {
        ExigirComandaReservada(cuenta, kalvo.MnIDEmpleado, rechazo);
        const std::optional<int> dados = yaDados(cuenta, tipo);
        Exigir(dados.has_value());
        if (*dados > 0)
            FallarTransaccion(kUnoPorCuenta);
        for (const QString& llamada : llamadas)
            EjecutarSQL(llamada);
    });
    if (rechazo)
        AvisarRechazo(*rechazo);
}

// The rows a courtesy goes to: with `porSeleccion` and blocks selected, the
// first row of each block in the order they were selected; otherwise row 1.
QList<int> RenglonesElegidos(const Grid& lineas, bool porSeleccion)
{
    QList<int> renglones;
    if (porSeleccion)
        for (const GridBlock& bloque : lineas.selectionBlocks())
            if (!renglones.contains(bloque.row))
                renglones << bloque.row;
    if (renglones.isEmpty())
        renglones << 1;
    return renglones;
}

} // namespace

FinDeCortesia AplicarCortesia(const ClaveCuenta& cuenta, const Grid& lineas, qint32 tipo, const QString& boton)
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
    if (lineas.maxRows() < 1) {
        MostrarMensaje(QStringLiteral("La cuenta no tiene productos"), EstiloMsg::Aceptar);
        return FinDeCortesia::Detenida;
    }

    const bool porSeleccion = BooleanoDeValor(tipos->field(QStringLiteral("Sel_Articulo"))).value_or(false);
    const QList<GridBlock> bloques = lineas.selectionBlocks();
    const QList<int> elegidos = RenglonesElegidos(lineas, porSeleccion);
    QString pregunta = "¿Aplicar la cortesía " + boton;
    if (porSeleccion && bloques.size() == 1) {
        const int renglon = elegidos.first();
        const std::optional<qint32> producto = EnteroDeCelda<qint32>(lineas.text(kColumnaProducto, renglon));
        const auto incluido = AbrirRecordset("SELECT ID_Producto FROM ProductoXTipo_Cortesia WHERE ID_Tipo_Cortesia="
                                             + NumeroSQL(tipo) + " AND Id_Producto=" + NumeroSQL(producto.value_or(0)));
        if (!incluido)
            return FinDeCortesia::Detenida;
        if (incluido->eof()) {
            MostrarMensaje(QStringLiteral("El tipo de cortesía elegida no incluye el producto seleccionado"),
                           kEstiloAviso);
            return FinDeCortesia::Detenida;
        }
        pregunta += " al producto " + lineas.text(kColumnaNombre, renglon);
    }
    if (MostrarMensaje(pregunta + "?", kEstiloPregunta) != RespuestaMsg::Si)
        return FinDeCortesia::Detenida;

    const QString clase = TextoDeValor(tipos->field(QStringLiteral("Tipo_Cortesia"))).trimmed();
    if (clase == u"V") {
        RedimirLealtad(cuenta, tipo);
        return FinDeCortesia::Hecha;
    }
    const QString motivo = MotivoTecleado();
    const auto llamada = [&](int renglon) {
        return LlamadaIngresarCortesia(LineaDelRenglon(lineas, renglon), tipo, motivo);
    };
    QStringList llamadas;
    if (clase == u"P" || clase == u"E" || clase == u"F") {
        for (int renglon : elegidos)
            llamadas << llamada(renglon);
    } else if (clase == u"A") {
        const QString tecleado = montoTecleado();
        if (tecleado.isEmpty())
            return FinDeCortesia::Hecha;
        Currency monto;
        if (!Currency::parse(tecleado, monto)) {
            MostrarMensaje("El monto " + tecleado + " no es un número, no se registró la cortesía", EstiloMsg::Aceptar);
            return FinDeCortesia::Hecha;
        }
        const QString deLaCuenta = "," + MonedaSQL(monto) + "," + NumeroSQL(clienteDeLaCuenta(cuenta));
        for (int renglon : elegidos)
            llamadas << llamada(renglon) + deLaCuenta;
    } else {
        llamadas << llamada(1) + ",0,0";
    }
    registrar(cuenta, tipo, llamadas);
    return FinDeCortesia::Hecha;
}
