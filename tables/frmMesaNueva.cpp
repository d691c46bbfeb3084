#include "tables/frmMesaNueva.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/PantallaComanda.h"
#include "core/Pantallas.h"
#include "core/Transaccion.h"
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

    try {
        const std::optional<QString> ocupante = MesaOcupadaPor(MnMesa);
        if (tipo == kTipoComedor && ocupante) {
            rechazarOcupada(*ocupante);
            return;
        }
    } catch (const db::DbError& error) {
        ReportarErrorBD(QStringLiteral("Base de Datos"), error);
        habilitarBotones(true);  // nothing was opened: the dialog stays for another try
        return;
    }
    UsrInactividad->setEnabled(false);
    const qint16 huespedes = tipo == kTipoComedor ? PedirHuespedes().value_or(0) : 0;

    // Another terminal may have opened the table while the guests were asked:
    // the table is looked at again and opened in one transaction.
    qint32 folio = 0;
    std::optional<QString> abiertaEntretanto;
    const bool hecha = EnTransaccion([&] {
        if (tipo == kTipoComedor && (abiertaEntretanto = MesaOcupadaPor(MnMesa)))
            return;  // nothing opened
        MnMesa = MesaDeComandaNueva(tipo, MnMesa);
        folio = AbrirMesa(MnMesa, kalvo.MnTerminal, kalvo.MnIDEmpleado, tipo, huespedes);
    });
    if (!hecha || abiertaEntretanto) {
        if (abiertaEntretanto)
            rechazarOcupada(*abiertaEntretanto);
        UsrInactividad->setEnabled(true);
        habilitarBotones(true);
        return;
    }
    kalvo.MsMesa = txtMesa->text();
    hide();

    PantallaComanda& comanda = pantallas::comanda();
    comanda.IDComanda(folio);
    comanda.Control(kalvo.MnTerminal);
    comanda.NumCuenta(PrimeraCuenta({folio, kalvo.MnTerminal}));
    comanda.setTipo(QString(QChar::fromLatin1(tipo)));
    if (tipo == kTipoSinMesa) {
        comanda.getCliente(0);
        // A customer the database could not record is told, and the order screen shows without him.
        comanda.DatosCliente();
    }
    comanda.mostrar();
    Unload(this);
}

// A dining-room table already open: said, the number cleared, the dialog open for another.
void frmMesaNueva::rechazarOcupada(const QString& ocupante)
{
    MostrarMensaje("La mesa " + QString::number(MnMesa) + " está abierta por " + ocupante, EstiloMsg::Exclamacion);
    txtMesa->clear();
    habilitarBotones(true);
}

void frmMesaNueva::cmdCancelar_Click()
{
    MnMesa = -1;
    hide();
    cancelado_ = true;
}
