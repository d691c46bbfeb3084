/*
 * Rebuilds the order's lines from the saved account and fills the screen's labels. Mostrar reads
 * the view sorted by course and time. A row that starts a new folio becomes a product line with
 * its course header, note and first modifier, and each further row of that folio becomes a
 * modifier. The built list then replaces the order's lines in one step. mostrarPrecios and
 * MbVerTiempos hold the view's choice of prices or times, which VerTiempos flips.
 */
#include "order/PresentacionCuenta.h"

#include "core/BaseDatos.h"
#include "core/ClaveCuenta.h"
#include "core/FallaComanda.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "order/LineasComanda.h"
#include "order/PantallaDeLineas.h"
#include "order/VistaDeLineas.h"

#include <QLabel>

#include <QList>

using namespace lineas;

namespace {

constexpr int kCorteNota = 20;  // a note shows its first characters only
const QString kSangria = QStringLiteral("    ");
const QString kMarcaRenglon = QStringLiteral("<N>");

// The value is rounded with Redondear before conversion, and a NULL field reads as 0.
Currency precio(const QVariant& valor)
{
    return Currency::fromDouble(Redondear(valor.toDouble()));
}

// How many "<N>" a note holds, found without regard to case.
int marcasDeRenglon(const QString& nota)
{
    // The count ignores case, so "a<N>b<n>" gives 2. Each search starts one past the last find.
    int marcas = 0;
    for (qsizetype at = nota.indexOf(kMarcaRenglon, 0, Qt::CaseInsensitive); at >= 0;
         at = nota.indexOf(kMarcaRenglon, at + 1, Qt::CaseInsensitive))
        ++marcas;
    return marcas;
}

} // namespace

// ---- the display

qint16 PresentacionCuenta::Mostrar(const ClaveCuenta& clave)
{
    const auto filas = FilasDe(
        "SELECT ID_ProductosXCuenta, Tiempo_requerido, Precio, Hora_Preparacion, ID_Producto, Nombre_Cuenta, "
        "ID_Grupo_Impresoras, ID_Paquete, Comentario, Nombre_Tipo_Modificador, ID_Tipo_Modificador, "
        "Precio_Modificador, Preparado FROM Vw_Comanda WHERE " + CondicionCuenta(clave)
        + " ORDER BY tiempo_requerido, Hora_Preparacion, ID_Paquete DESC, ID_ProductosXCuenta, Orden");
    QList<LineaComanda> lineas;
    const bool encabezadosDeTiempo = kalvo.MbFunciones[6];
    // ultimoTiempo starts at 0, so lines of course 0 at the top get no header. Courses 0 then 1
    // give a single header, "Tiempo: 1", before the first line of course 1.
    qint32 ultimoTiempo = 0;
    qint32 ultimoFolio = 0;
    for (; !filas->eof(); filas->moveNext()) {
        const qint32 folio = filas->field(QStringLiteral("ID_ProductosXCuenta")).toInt();
        // primera is the index of the row's product or modifier line, taken after any course
        // header. A prepared row therefore marks that line and the note and modifier read with it,
        // never the header.
        const auto primera = folio != ultimoFolio ? leerLinea(*filas, encabezadosDeTiempo, ultimoTiempo, lineas)
                                                  : leerModificador(*filas, lineas);
        if (BooleanoDeValor(filas->field(QStringLiteral("Preparado"))).value_or(false))
            for (auto linea = lineas.begin() + primera; linea != lineas.end(); ++linea)
                linea->marca = Marca::Enviada;
        ultimoFolio = folio;
    }
    // The lines are loaded before the total is computed, since the total sums them.
    lineas_.cargar(std::move(lineas));
    const qint16 huespedes = mostrarEncabezado(clave);
    pantalla_.CalculaTotal();
    return huespedes;
}

qsizetype PresentacionCuenta::leerLinea(const db::Recordset& fila, bool encabezadosDeTiempo, qint32& ultimoTiempo,
                                        QList<LineaComanda>& lineas)
{
    const qint32 tiempo = fila.field(QStringLiteral("Tiempo_requerido")).toInt();
    // A header is added only when the course differs from the last line's, and only where function
    // 6 is on.
    if (encabezadosDeTiempo && tiempo != ultimoTiempo) {
        LineaComanda encabezado;
        encabezado.tipo = kEncabezadoTiempo;
        encabezado.texto = "Tiempo:\t" + QString::number(tiempo);
        encabezado.tiempo = static_cast<qint16>(tiempo);
        lineas << encabezado;
        ultimoTiempo = tiempo;
    }
    const QVariant hora = fila.field(QStringLiteral("Hora_Preparacion"));
    const QVariant grupo = fila.field(QStringLiteral("ID_Grupo_Impresoras"));
    LineaComanda linea;
    linea.folio = fila.field(QStringLiteral("ID_ProductosXCuenta")).toInt();
    linea.tipo = kProducto;
    linea.identificador = fila.field(QStringLiteral("ID_Producto")).toInt();
    linea.texto = TextoDeValor(fila.field(QStringLiteral("Nombre_Cuenta")));
    linea.precio = precio(fila.field(QStringLiteral("Precio")));
    if (!grupo.isNull())
        linea.grupo = grupo.toInt();
    if (!hora.isNull())
        linea.hora = hora.toDateTime().toString(QStringLiteral("hh:mm"));
    // Each line read switches the view back to prices, so an account with lines opens showing
    // prices, not times.
    mostrarPrecios(true);
    if (!fila.field(QStringLiteral("ID_Paquete")).isNull())
        leerPaquete(linea, fila);
    const qsizetype primera = lineas.size();
    lineas << linea;
    const QString comentario = TextoDeValor(fila.field(QStringLiteral("Comentario")));
    if (!comentario.isEmpty())
        lineas << nota(comentario, linea.folio);
    if (!fila.field(QStringLiteral("Nombre_Tipo_Modificador")).isNull())
        leerModificador(fila, lineas);
    return primera;
}

// The package's own line is "PP"; an article takes its section and is "PA",
// unless its section cannot be found: then it shows as a package marked ">>".
void PresentacionCuenta::leerPaquete(LineaComanda& linea, const db::Recordset& fila)
{
    const QVariant paquete = fila.field(QStringLiteral("ID_Paquete"));
    linea.tipo = kPaquete;
    // A row whose own folio is the package's folio is the package's line, and it stays a package.
    if (linea.folio == paquete.toLongLong())
        return;
    // The section looked up is the one, under the package's held folio, that lists this product.
    // An empty result keeps the package type.
    const QString seccion = TextoDeValor(ObtenerCampo(
        QStringLiteral("Control_Paquetes.ID_Seccion_Paquete"),
        QStringLiteral("Control_Paquetes INNER JOIN ProductosXSeccion "
                       "ON Control_Paquetes.ID_Seccion_Paquete = ProductosXSeccion.ID_Seccion_Paquete"),
        "ProductosXSeccion.ID_Producto=" + NumeroSQL(fila.field(QStringLiteral("ID_Producto")).toLongLong())
            + " AND Control_Paquetes.ID_ProductosXCuenta=" + NumeroSQL(paquete.toLongLong())));
    if (!seccion.isEmpty()) {
        linea.seccion = seccion.toInt();
        linea.tipo = kArticulo;
    } else {
        linea.texto = ">>" + linea.texto;
    }
}

// A note row, its text orange, as high as its "<N>" marks ask (one row without any).
LineaComanda PresentacionCuenta::nota(const QString& comentario, qint32 folio)
{
    LineaComanda nota;
    nota.folio = folio;
    nota.tipo = kNota;
    nota.identificador = 0;
    nota.precio = Currency();
    nota.marca = Marca::NotaGuardada;
    nota.marcasDeRenglon = marcasDeRenglon(comentario);
    const QString texto = kSangria + comentario;
    // The cut counts the four-space indent. A 25-character note shows the indent and its first 16
    // characters, while an 18-character note shows whole.
    nota.texto = comentario.size() > kCorteNota ? texto.left(kCorteNota) : texto;
    return nota;
}

qsizetype PresentacionCuenta::leerModificador(const db::Recordset& fila, QList<LineaComanda>& lineas)
{
    LineaComanda modificador;
    modificador.folio = fila.field(QStringLiteral("ID_ProductosXCuenta")).toInt();
    modificador.tipo = kModificador;
    modificador.identificador = fila.field(QStringLiteral("ID_Tipo_Modificador")).toInt();
    modificador.texto = kSangria + TextoDeValor(fila.field(QStringLiteral("Nombre_Tipo_Modificador")));
    modificador.precio = precio(fila.field(QStringLiteral("Precio_Modificador")));
    lineas << modificador;
    // This is the index of the modifier just added, which Mostrar uses as the point where marking
    // starts.
    return lineas.size() - 1;
}

void PresentacionCuenta::mostrarPrecios(bool precios)
{
    controles_.vista->mostrarPrecios(precios);
    // MbVerTiempos is true while times show, so VerTiempos, which passes it here, flips the view
    // on each press.
    MbVerTiempos = !precios;
}

qint16 PresentacionCuenta::mostrarEncabezado(const ClaveCuenta& clave)
{
    const QString deLaComanda = CondicionDeComanda(clave);
    // ISNULL makes a missing guest count "0", shown as "0 huéspedes". Only "1" reads as singular.
    const QString huespedes = TextoDeValor(
        ObtenerCampo(QStringLiteral("ISNULL(CantHuespedes,0)"), QStringLiteral("Comanda"), deLaComanda));
    controles_.huespedes->setText(huespedes == QLatin1String("1") ? QStringLiteral("Un huésped")
                                                                 : huespedes + " huéspedes");
    controles_.mesa->setText(
        "Mesa: " + TextoDeValor(ObtenerCampo(QStringLiteral("Num_Mesa"), QStringLiteral("comanda"), deLaComanda)));
    // The course label shows the screen's current course, not one read from the account.
    controles_.tiempo->setText("Tiempo: " + QString::number(pantalla_.getTiempoActual()));
    return static_cast<qint16>(NumeroAlInicio(huespedes));
}

void PresentacionCuenta::CalculaTotal()
{
    const double suma = lineas_.suma().toDouble();
    controles_.suma->setText(TextoMoneda(suma) + " M.N.");
    // Without function 1, the dollar label is left as it was.
    if (!kalvo.MbFunciones[1])
        return;
    const QString tipoCambio = TextoDeValor(
        ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"), QStringLiteral("ID_Parametro='TC_US'")));
    // A missing TC_US parameter is a failure, raised after the peso total is already shown.
    if (tipoCambio.isEmpty())
        throw FallaComanda(kErrorNulo, QStringLiteral("Uso no válido de Null"));
    // A rate that reads as 0 counts as 1. With a rate of 20, a sum of 200 shows as 10 dollars.
    const double tasa = NumeroAlInicio(tipoCambio) != 0 ? NumeroAlInicio(tipoCambio) : 1;
    controles_.totalUS->setText(TextoMoneda(suma / tasa) + " U.S.");
}

void PresentacionCuenta::VerTiempos()
{
    mostrarPrecios(MbVerTiempos);
}
