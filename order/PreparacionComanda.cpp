#include "order/PreparacionComanda.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Transaccion.h"
#include "order/DespachoCocina.h"
#include "order/LineasComanda.h"
#include "order/ProductosDelMenu.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"
#include "tables/Comandas.h"

#include <optional>

using namespace lineas;

namespace {

const QString kCierra = QStringLiteral("</B></H>");
const QString kAbreBajoLinea = QStringLiteral("<N><H><B>");

bool esTipo(const QString& tipo, const QString& clase)
{
    return tipo.compare(clase, Qt::CaseInsensitive) == 0;
}

// One row of #Tmp_Imprimir for every existing printer of the group.
QString renglonDeDespacho(const QString& texto, const QString& tipo, qint32 grupo, qint16 tiempo)
{
    return "INSERT INTO #Tmp_Imprimir (Texto,ID_Impresora,Tipo,Tiempo) SELECT " + TextoSQL(texto)
           + ",ImpresorasXGrupo.ID_Impresora," + TextoSQL(tipo) + "," + NumeroSQL(tiempo)
           + " FROM ImpresorasXGrupo INNER JOIN Impresora ON ImpresorasXGrupo.ID_Impresora = Impresora.ID_Impresora"
             " WHERE ImpresorasXGrupo.ID_Grupo_Impresoras=" + NumeroSQL(grupo);
}

} // namespace

PreparacionComanda::PreparacionComanda(frmComanda& pantalla) : pantalla_(pantalla), lineas_(pantalla.lineas_) {}

void PreparacionComanda::Ejecutar()
{
    const frmComanda& p = pantalla_;
    try {
        MoConexion().execute(despacho::kCrearParaPreparar);
        const int renglones = lineas_.renglones();
        for (int renglon = 1; renglon <= renglones; ++renglon)
            if (p.fpsComanda->isRowSelected(renglon) && !lineas_.enviado(kEstado, renglon))
                preparar(renglon);
        bool recibidos = false;
        std::optional<TomaDeComanda> rechazo;
        {
            // The kitchen gets them only while the order is open and this screen's to work on.
            Transaccion transaccion;
            rechazo = ReservarComanda(p.MnIDComanda, p.MnControl, kalvo.MnIDEmpleado);
            if (!rechazo
                && EjecutarSQL(despacho::MandarImpresion(static_cast<qint32>(NumeroAlInicio(kalvo.MsMesa)),
                                                         despacho::MeseroDeLaComanda(p.MnIDComanda, p.MnControl),
                                                         p.MnIDComanda, p.MnHuespedes))) {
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
        despacho::BorrarTabla(despacho::kBorrar);
    } catch (...) {
        try {
            despacho::BorrarTabla(despacho::kBorrar);
        } catch (...) {
            // The press's own failure is the one to tell.
        }
        throw;
    }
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
    insertar(pantalla_.fpsComanda->text(kTexto, renglon) + kCierra, QStringLiteral("P"), grupo);
    enviados_ << renglon;
    // A course header after the line ends its group: it is no part of the line.
    for (int bajo = renglon + 1; bajo <= lineas_.finDelGrupo(renglon); ++bajo) {
        insertar(kAbreBajoLinea + pantalla_.fpsComanda->text(kTexto, bajo) + kCierra, QStringLiteral("M"), grupo);
        enviados_ << bajo;
    }
}

// Directly on the connection, unlogged; a line without a group has no printer.
void PreparacionComanda::insertar(const QString& texto, const QString& tipo, const QString& grupo)
{
    if (grupo.isEmpty())
        return;
    MoConexion().execute(renglonDeDespacho(texto, tipo, static_cast<qint32>(NumeroAlInicio(grupo)),
                                           pantalla_.MnTiempoActual));
}

void PreparacionComanda::marcar(int renglon)
{
    pantalla_.fpsComanda->setValue(kEstado, renglon, 1);
    lineas_.pintar(renglon, renglon, kColorEnviado);
}
