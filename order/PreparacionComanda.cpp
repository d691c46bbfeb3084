#include "order/PreparacionComanda.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/TablaTemporal.h"
#include "core/Transaccion.h"
#include "order/DespachoCocina.h"
#include "order/LineasComanda.h"
#include "order/ProductosDelMenu.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"
#include "engine/sqlite/procedures/Despacho.h"
#include "tables/Comandas.h"

#include <optional>

using namespace lineas;

PreparacionComanda::PreparacionComanda(frmComanda& pantalla, const ClaveCuenta& clave)
    : pantalla_(pantalla), clave_(clave), lineas_(pantalla.lineas_)
{
}

void PreparacionComanda::Ejecutar()
{
    const frmComanda& p = pantalla_;
    TablaTemporal tabla(despacho::kCrearParaPreparar, despacho::kBorrar);
    const int renglones = lineas_.renglones();
    for (int renglon = 1; renglon <= renglones; ++renglon)
        if (p.fpsComanda->isRowSelected(renglon) && !lineas_.enviado(kEstado, renglon))
            preparar(renglon);
    bool recibidos = false;
    std::optional<TomaDeComanda> rechazo;
    {
        // The kitchen gets them only while the order is open and this screen's to work on.
        Transaccion transaccion;
        rechazo = ReservarComanda(clave_, kalvo.MnIDEmpleado);
        if (!rechazo
            && EjecutarSQL(despacho::MandarImpresion(static_cast<qint32>(NumeroAlInicio(kalvo.MsMesa)),
                                                     despacho::MeseroDeLaComanda(clave_), clave_.folio,
                                                     p.MnHuespedes))) {
            transaccion.Confirmar();
            recibidos = true;
        }
    }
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
    const QString tipo = lineas_.tipo(renglon);
    // A new line whose product sold out meanwhile is refused, as adding it would be.
    if (esProducto(tipo) && !esTipo(tipo, kPaquete) && NumeroAlInicio(pantalla_.fpsComanda->text(kFolio, renglon)) == 0
        && ProductoAgotado(static_cast<qint32>(NumeroAlInicio(pantalla_.fpsComanda->text(kIdentificador, renglon))))) {
        agotado_ = true;
        return;
    }
    if (esTipo(tipo, kArticulo)) {
        int paquete = renglon - 1;
        while (paquete > 0 && !esTipo(lineas_.tipo(paquete), kPaquete))
            --paquete;
        if (paquete > 0 && !lineas_.enviado(kEstado, paquete) && !enviados_.contains(paquete))
            enviados_ << paquete;
    }
    if (esTipo(tipo, kProducto) || esTipo(tipo, kProductoConNotas) || esTipo(tipo, kArticulo))
        despachar(renglon, pantalla_.fpsComanda->text(kGrupo, renglon));
}

void PreparacionComanda::despachar(int renglon, const QString& grupo)
{
    // Directly on the connection, unlogged; a line without a group has no printer.
    const qint32 impresoras = static_cast<qint32>(NumeroAlInicio(grupo));
    if (!grupo.isEmpty())
        procedures::despacharLinea(MoConexion(), procedures::kDespachoPreparar, pantalla_.fpsComanda->text(kTexto, renglon),
                                   impresoras, pantalla_.MnTiempoActual);
    enviados_ << renglon;
    // A course header after the line ends its group: it is no part of the line.
    for (int bajo = renglon + 1; bajo <= lineas_.finDelGrupo(renglon); ++bajo) {
        if (!grupo.isEmpty())
            procedures::despacharBajoLinea(MoConexion(), procedures::kDespachoPreparar,
                                           pantalla_.fpsComanda->text(kTexto, bajo), impresoras,
                                           pantalla_.MnTiempoActual);
        enviados_ << bajo;
    }
}

void PreparacionComanda::marcar(int renglon)
{
    pantalla_.fpsComanda->setValue(kEstado, renglon, 1);
    lineas_.pintar(renglon, renglon, kColorEnviado);
}
