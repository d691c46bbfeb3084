#include "tables/frmMesaNueva.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/PantallaComanda.h"
#include "core/Pantallas.h"
#include "tables/Comandas.h"
#include "tables/PedirHuespedes.h"

frmMesaNueva::frmMesaNueva()
    : TecladoDeMesa(QStringLiteral("Mesa Nueva"),
                    {QStringLiteral("Comedor"), QStringLiteral("Para llevar"), QStringLiteral("Domicilio")})
{
    setObjectName(QStringLiteral("frmMesaNueva"));

    // Load
    EscribirBitacora(QStringLiteral("frmMesaNueva.Load"));
    cargar();
}

bool frmMesaNueva::onQueryUnload(UnloadMode mode)
{
    // Closed from outside, the dialog answers as "Cancelar" does, so that its
    // caller never reads the table number of an earlier use.
    return cancelInsteadOfUnload(mode);
}

void frmMesaNueva::onUnload()
{
    EscribirBitacora(QStringLiteral("frmMesaNueva.Unload"));
}

void frmMesaNueva::cmdAceptar_Click()
{
    cancelado_ = false;
    const char tipo = tipoElegido();
    if (txtMesa->text().isEmpty() && tipo == kTipoComedor) {
        MostrarMensaje(QStringLiteral("No se indico el número de mesa"), EstiloMsg::Aceptar);
        return;
    }
    habilitarBotones(false);
    MnMesa = static_cast<qint16>(txtMesa->text().toInt());

    qint32 folio = 0;
    try {
        const std::optional<QString> ocupante = MesaOcupadaPor(MnMesa);
        if (tipo == kTipoComedor && ocupante) {
            MostrarMensaje("La mesa " + QString::number(MnMesa) + " está abierta por " + *ocupante,
                           EstiloMsg::Exclamacion);
            txtMesa->clear();
            habilitarBotones(true);
            return;
        }
        UsrInactividad->setEnabled(false);
        const qint16 huespedes = tipo == kTipoComedor ? PedirHuespedes() : 0;
        MnMesa = MesaDeComandaNueva(tipo, MnMesa);
        folio = AbrirMesa(MnMesa, kalvo.MnTerminal, kalvo.MnIDEmpleado, tipo, huespedes);
    } catch (const db::DbError& error) {
        // Nothing was opened: the dialog stays for another try.
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        UsrInactividad->setEnabled(true);
        habilitarBotones(true);
        return;
    }
    kalvo.MsMesa = txtMesa->text();
    hide();

    PantallaComanda& comanda = pantallas::comanda();
    comanda.IDComanda(folio);
    comanda.Control(kalvo.MnTerminal);
    comanda.NumCuenta(PrimeraCuenta(folio, kalvo.MnTerminal));
    comanda.setTipo(QString(QChar::fromLatin1(tipo)));
    if (tipo == kTipoSinMesa) {
        comanda.getCliente(0);
        comanda.DatosCliente();
    }
    comanda.mostrar();
    Unload(this);
}

void frmMesaNueva::cmdCancelar_Click()
{
    MnMesa = -1;
    hide();
    cancelado_ = true;
}
