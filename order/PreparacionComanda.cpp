/*
 * Sends the selected lines that are not yet sent to the kitchen through a temporary dispatch
 * table, and marks them sent only after the server accepts them. Ejecutar walks the rows, and
 * preparar screens each one and gathers the rows to mark. despachar inserts the table rows for a
 * line and for the lines under it, and marcar draws a row as sent. enviados_ and agotado_ carry
 * the results of the walk to the end of the press.
 */
#include "order/PreparacionComanda.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/TablaTemporal.h"
#include "order/DespachoCocina.h"
#include "order/LineasComanda.h"
#include "order/ProductosDelMenu.h"
#include "tables/Comandas.h"

#include <optional>

using namespace lineas;

PreparacionComanda::PreparacionComanda(LineasDeComanda& lineas, const ClaveCuenta& clave, qint16 huespedes,
                                       qint16 tiempo)
    : lineas_(lineas), clave_(clave), huespedes_(huespedes), tiempo_(tiempo)
{
}

void PreparacionComanda::Ejecutar()
{
    TablaTemporal tabla(despacho::kCrearParaPreparar, despacho::kBorrar);
    const int renglones = lineas_.renglones();
    // The row count is read once, since preparing adds no lines to the order, only table rows and
    // entries in enviados_.
    for (int renglon = 1; renglon <= renglones; ++renglon)
        if (lineas_.seleccionado(renglon) && !lineas_.linea(renglon).enviada())
            preparar(renglon);
    bool recibidos = false;
    // The kitchen gets them only while the order is open and this screen's to work on.
    const std::optional<TomaDeComanda> rechazo = EnComandaReservada(clave_, kalvo.MnIDEmpleado, [&] {
        recibidos = EjecutarSQL(despacho::MandarImpresion(static_cast<qint32>(NumeroAlInicio(kalvo.MsMesa)),
                                                          despacho::MeseroDeLaComanda(clave_), clave_.folio,
                                                          huespedes_));
        return recibidos;
    });
    if (rechazo)
        AvisarRechazo(*rechazo);
    if (agotado_)
        MostrarMensaje(QStringLiteral("Producto agotado!"), EstiloMsg::Exclamacion);
    if (recibidos)
        for (int renglon : enviados_)
            marcar(renglon);
    tabla.Borrar();
}

void PreparacionComanda::preparar(int renglon)
{
    const LineaComanda& linea = lineas_.linea(renglon);
    const QString tipo = linea.tipo;
    // A new line whose product sold out meanwhile is refused, as adding it would be.
    if (esProducto(tipo) && !esTipo(tipo, kPaquete) && linea.nueva()
        && ProductoAgotado(linea.identificador.value_or(0))) {
        agotado_ = true;
        return;
    }
    if (esTipo(tipo, kArticulo)) {
        // The package header is listed with its first article, and the contains check keeps later
        // articles of the same package from listing it again.
        const int paquete = lineas_.paqueteDe(renglon);
        if (paquete > 0 && !lineas_.linea(paquete).enviada() && !enviados_.contains(paquete))
            enviados_ << paquete;
    }
    // Only these three kinds send rows. Package headers, modifiers and notes reach the table only
    // as rows below a line of these kinds.
    if (esTipo(tipo, kProducto) || esTipo(tipo, kProductoConNotas) || esTipo(tipo, kArticulo))
        despachar(renglon, linea.grupo);
}

void PreparacionComanda::despachar(int renglon, std::optional<qint32> grupo)
{
    // Directly on the connection, unlogged; a line without a group has no printer.
    const auto aLaTabla = [this, grupo](const QString& texto, const QString& tipo) {
        if (grupo)
            MoConexion().execute(despacho::RenglonDeDespacho(texto, tipo, *grupo, tiempo_));
    };
    aLaTabla(lineas_.linea(renglon).texto + despacho::kCierraRenglon, QStringLiteral("P"));
    // The line is listed for marking even when it has no group and so sent no row.
    enviados_ << renglon;
    // A course header after the line ends its group: it is no part of the line.
    for (int bajo = renglon + 1; bajo <= lineas_.finDelGrupo(renglon); ++bajo) {
        aLaTabla(despacho::kAbreRenglon + lineas_.linea(bajo).texto + despacho::kCierraRenglon, QStringLiteral("M"));
        enviados_ << bajo;
    }
}

void PreparacionComanda::marcar(int renglon)
{
    lineas_.cambiar(renglon, [](LineaComanda& linea) {
        linea.estado = kEnviado;
        linea.marca = Marca::Enviada;
    });
}
