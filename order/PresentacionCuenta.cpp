#include "order/PresentacionCuenta.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"

using namespace lineas;

namespace {

constexpr int kCorteNota = 20;  // a note shows its first characters only
const QString kSangria = QStringLiteral("    ");
const QString kMarcaRenglon = QStringLiteral("<N>");

QString precio(const QVariant& valor)
{
    return TextoNumero(Redondear(valor.toDouble()));
}

// How many "<N>" a note holds, found without regard to case.
int marcasDeRenglon(const QString& nota)
{
    int marcas = 0;
    for (qsizetype at = nota.indexOf(kMarcaRenglon, 0, Qt::CaseInsensitive); at >= 0;
         at = nota.indexOf(kMarcaRenglon, at + 1, Qt::CaseInsensitive))
        ++marcas;
    return marcas;
}

} // namespace

// ---- the screen's procedures

void frmComanda::MostrarProductosComandaActual()
{
    Atrapar(QStringLiteral("MostrarProductosComandaActual"), TrasFalla::Salir, [this] {
        RefrescarEncabezado();
        cuenta_.Mostrar();
    });
}

void frmComanda::CalculaTotal()
{
    Atrapar(QStringLiteral("CalculaTotal"), TrasFalla::Salir, [this] { cuenta_.CalculaTotal(); });
}

// ---- the display

void PresentacionCuenta::Mostrar()
{
    frmComanda& p = pantalla_;
    const auto filas = AbrirRecordset(
        "SELECT ID_ProductosXCuenta, Tiempo_requerido, Precio, Hora_Preparacion, ID_Producto, Nombre_Cuenta, "
        "ID_Grupo_Impresoras, ID_Paquete, Comentario, Nombre_Tipo_Modificador, ID_Tipo_Modificador, "
        "Precio_Modificador, Preparado FROM Vw_Comanda WHERE ID_Comanda=" + NumeroSQL(p.MnIDComanda)
        + " AND Control=" + NumeroSQL(p.MnControl) + " AND Num_Cuenta=" + NumeroSQL(p.MnNumCuenta)
        + " ORDER BY tiempo_requerido, Hora_Preparacion, ID_Paquete DESC, ID_ProductosXCuenta, Orden");
    if (!filas)
        throw FallaComanda(kErrorSinObjeto, QStringLiteral("Variable de objeto no establecida"));
    p.fpsComanda->setMaxRows(0);
    const bool encabezadosDeTiempo = kalvo.MbFunciones[6];
    qint32 ultimoTiempo = 0;
    qint32 ultimoFolio = 0;
    for (; !filas->eof(); filas->moveNext()) {
        const qint32 folio = filas->field(QStringLiteral("ID_ProductosXCuenta")).toInt();
        const int primero = folio != ultimoFolio ? escribirLinea(*filas, encabezadosDeTiempo, ultimoTiempo)
                                                 : escribirModificador(*filas);
        if (BooleanoDeValor(filas->field(QStringLiteral("Preparado"))).value_or(false))
            p.lineas_.pintar(primero, p.lineas_.renglones(), kColorEnviado);
        ultimoFolio = folio;
    }
    mostrarEncabezado();
    p.CalculaTotal();
}

int PresentacionCuenta::escribirLinea(const db::Recordset& fila, bool encabezadosDeTiempo, qint32& ultimoTiempo)
{
    LineasComanda& lineas = pantalla_.lineas_;
    Grid* grid = lineas.grid();
    int renglon = lineas.agregar();
    const qint32 tiempo = fila.field(QStringLiteral("Tiempo_requerido")).toInt();
    if (encabezadosDeTiempo && tiempo != ultimoTiempo) {
        grid->setText(kTipo, renglon, kEncabezadoTiempo);
        grid->setText(kTexto, renglon, "Tiempo:\t" + QString::number(tiempo));
        grid->setValue(kTiempo, renglon, tiempo);
        grid->setBlockForeColor(GridBlock::cell(kTexto, renglon), kColorTiempo);
        grid->setBlockForeColor(GridBlock::cell(kTiempo, renglon), kColorTiempo);
        ultimoTiempo = tiempo;
        renglon = lineas.agregar();
    }
    const QVariant hora = fila.field(QStringLiteral("Hora_Preparacion"));
    lineas.escribir(renglon, {TextoDeValor(fila.field(QStringLiteral("ID_ProductosXCuenta"))), kProducto,
                              TextoDeValor(fila.field(QStringLiteral("ID_Producto"))),
                              TextoDeValor(fila.field(QStringLiteral("Nombre_Cuenta"))),
                              precio(fila.field(QStringLiteral("Precio"))), QString(),
                              TextoDeValor(fila.field(QStringLiteral("ID_Grupo_Impresoras"))),
                              hora.isNull() ? QString() : hora.toDateTime().toString(QStringLiteral("hh:mm"))});
    mostrarPrecios(true);
    if (!fila.field(QStringLiteral("ID_Paquete")).isNull())
        escribirPaquete(renglon, fila);
    const QString comentario = TextoDeValor(fila.field(QStringLiteral("Comentario")));
    if (!comentario.isEmpty())
        escribirNota(comentario, fila.field(QStringLiteral("ID_ProductosXCuenta")).toInt());
    if (!fila.field(QStringLiteral("Nombre_Tipo_Modificador")).isNull())
        escribirModificador(fila);
    return renglon;
}

// The package's own line is "PP"; an article takes its section and is "PA",
// unless its section cannot be found: then it shows as a package marked ">>".
void PresentacionCuenta::escribirPaquete(int renglon, const db::Recordset& fila)
{
    Grid* grid = pantalla_.fpsComanda;
    const QVariant folio = fila.field(QStringLiteral("ID_ProductosXCuenta"));
    const QVariant paquete = fila.field(QStringLiteral("ID_Paquete"));
    if (folio.toLongLong() == paquete.toLongLong()) {
        grid->setText(kTipo, renglon, kPaquete);
        return;
    }
    const QString seccion = TextoDeValor(ObtenerCampo(
        QStringLiteral("Control_Paquetes.ID_Seccion_Paquete"),
        QStringLiteral("Control_Paquetes INNER JOIN ProductosXSeccion "
                       "ON Control_Paquetes.ID_Seccion_Paquete = ProductosXSeccion.ID_Seccion_Paquete"),
        "ProductosXSeccion.ID_Producto=" + NumeroSQL(fila.field(QStringLiteral("ID_Producto")).toLongLong())
            + " AND Control_Paquetes.ID_ProductosXCuenta=" + NumeroSQL(paquete.toLongLong())));
    if (!seccion.isEmpty()) {
        grid->setText(kSeccion, renglon, seccion);
        grid->setText(kTipo, renglon, kArticulo);
    } else {
        grid->setText(kTipo, renglon, kPaquete);
        grid->setText(kTexto, renglon, ">>" + grid->text(kTexto, renglon));
    }
}

// A note row, orange, as high as its "<N>" marks ask (one row without any).
void PresentacionCuenta::escribirNota(const QString& comentario, qint32 folio)
{
    LineasComanda& lineas = pantalla_.lineas_;
    Grid* grid = lineas.grid();
    const int renglon = lineas.agregar();
    grid->setValue(kFolio, renglon, folio);
    grid->setText(kTipo, renglon, kNota);
    grid->setText(kIdentificador, renglon, QStringLiteral("0"));
    grid->setBlockForeColor(GridBlock::cell(kTexto, renglon), kColorEnviado);
    grid->setText(kPrecio, renglon, QStringLiteral("0"));
    const int marcas = marcasDeRenglon(comentario);
    if (marcas > 0)
        grid->setRowHeight(renglon, grid->rowHeight(renglon) * marcas - 1);
    const QString texto = kSangria + comentario;
    grid->setText(kTexto, renglon, comentario.size() > kCorteNota ? texto.left(kCorteNota) : texto);
}

int PresentacionCuenta::escribirModificador(const db::Recordset& fila)
{
    LineasComanda& lineas = pantalla_.lineas_;
    const int renglon = lineas.agregar();
    lineas.escribir(renglon, {TextoDeValor(fila.field(QStringLiteral("ID_ProductosXCuenta"))), kModificador,
                              TextoDeValor(fila.field(QStringLiteral("ID_Tipo_Modificador"))),
                              kSangria + TextoDeValor(fila.field(QStringLiteral("Nombre_Tipo_Modificador"))),
                              precio(fila.field(QStringLiteral("Precio_Modificador"))), QString()});
    return renglon;
}

void PresentacionCuenta::mostrarPrecios(bool precios)
{
    pantalla_.fpsComanda->setColHidden(kPrecio, !precios);
    pantalla_.fpsComanda->setColHidden(kNetoOHora, precios);
    MbVerTiempos = !precios;
}

void PresentacionCuenta::mostrarEncabezado()
{
    frmComanda& p = pantalla_;
    const QString huespedes = TextoDeValor(
        ObtenerCampo(QStringLiteral("ISNULL(CantHuespedes,0)"), QStringLiteral("Comanda"), p.deLaComanda()));
    p.MnHuespedes = static_cast<qint16>(NumeroAlInicio(huespedes));
    p.lblHuespedes->setText(huespedes == QLatin1String("1") ? QStringLiteral("Un huésped") : huespedes + " huéspedes");
    p.lblMesa->setText(
        "Mesa: " + TextoDeValor(ObtenerCampo(QStringLiteral("Num_Mesa"), QStringLiteral("comanda"), p.deLaComanda())));
    p.lblTiempo->setText("Tiempo: " + QString::number(p.MnTiempoActual));
}

void PresentacionCuenta::CalculaTotal()
{
    frmComanda& p = pantalla_;
    const double suma = p.lineas_.sumaPrecios();
    p.lblSuma->setText(TextoMoneda(suma) + " M.N.");
    if (!kalvo.MbFunciones[1])
        return;
    const QString tipoCambio = TextoDeValor(
        ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"), QStringLiteral("ID_Parametro='TC_US'")));
    if (tipoCambio.isEmpty())
        throw FallaComanda(kErrorNulo, QStringLiteral("Uso no válido de Null"));
    const double tasa = NumeroAlInicio(tipoCambio) != 0 ? NumeroAlInicio(tipoCambio) : 1;
    p.lblTotalUS->setText(TextoMoneda(suma / tasa) + " U.S.");
}

void PresentacionCuenta::VerTiempos()
{
    mostrarPrecios(MbVerTiempos);
}
