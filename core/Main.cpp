/*
 * Runs the station's start-up: it reads the server setting, connects, and on success loads the
 * terminal's settings and parameters into kalvo, checking each step. A failing check calls
 * Rechazar, which throws Rechazo; Main catches it and returns kEstadoRechazado. Without a
 * connection, no check runs and the access screen still shows. The access screen is reached only
 * through the callback: first to mark the server reached, then to show it.
 */
#include "core/Main.h"

#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/FrmTecladoNum.h"
#include "core/FuncionesTerminal.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/MostrarMensaje.h"
#include "core/Variante.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Thrown by Rechazar and caught only by Main: nothing runs after a refusal.
struct Rechazo {};

// Start-up refuses to run: the message, ShutDown where asked, the connection
// closed; main() then ends the process.
[[noreturn]] void Rechazar(const QString& mensaje, qint32 estilo, bool apagar)
{
    MostrarMensaje(mensaje, estilo);
    if (apagar)
        Settings::write(QStringLiteral("ShutDown"), QStringLiteral("1"));
    MoConexion().close();
    // Unwinding from any depth of CargarTerminal means no step after the failing check runs.
    throw Rechazo{};
}

QString Parametro(const QString& columna, const QString& clave)
{
    // Reads one column of the Parametros row with that key. A missing row or NULL gives empty
    // text, which NumeroAlInicio reads as 0.
    return TextoDeValor(ObtenerCampo(columna, QStringLiteral("Parametros"),
                                     QStringLiteral("Id_Parametro='") + clave + '\''));
}

// A number rounded to a whole of type T, halves to even; nullopt outside T's range.
template <class T>
std::optional<T> Entero(double numero)
{
    // In the default rounding mode, halves go to even: 2.5 gives 2, 3.5 gives 4.
    const double redondeado = std::nearbyint(numero);
    // The negated form also rejects NaN, which fails both comparisons, and infinity.
    if (!(redondeado >= std::numeric_limits<T>::min() && redondeado <= std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(redondeado);
}

// A numeric parameter into a whole field; a value outside the field refuses.
template <class T>
T LeerEntero(const QString& columna, const QString& clave, double factor = 1)
{
    // The factor applies before rounding: a TIEMPO_INACT of 1.5 times 1000 gives 1500.
    const std::optional<T> valor = Entero<T>(NumeroAlInicio(Parametro(columna, clave)) * factor);
    if (!valor)
        Rechazar(QStringLiteral("El parámetro ") + clave + QStringLiteral(" está fuera de rango, llame a soporte"),
                 EstiloMsg::Critico, false);
    return *valor;
}

void OfrecerTipoDeCambio()
{
    const QString texto = Parametro(QStringLiteral("Valor_Num"), QStringLiteral("TC_US"));
    if (texto.isEmpty())
        Rechazar(QStringLiteral("No se encontró el tipo de cambio (TC_US), llame a soporte"), EstiloMsg::Critico, false);
    const double tipo = NumeroAlInicio(texto);
    // Only a Si answer opens the keypad; any other answer leaves TC_US as it is.
    if (MostrarMensaje(QStringLiteral("Desea modificar el T.C. $") + TextoNumero(tipo) + QStringLiteral(" ?"),
                       EstiloMsg::SiNo)
        != RespuestaMsg::Si)
        return;
    FrmTecladoNum& teclado = forms::get<FrmTecladoNum>();
    teclado.ValorDefault(tipo);
    teclado.exec();
    // The display is read after the modal exec returns. When it is empty, nothing is written.
    const QString nuevo = teclado.txtPantalla->text();
    if (!nuevo.isEmpty())
        ActualizarTabla(QStringLiteral("Parametros"), QStringLiteral("Valor_Num=") + TextoNumero(NumeroAlInicio(nuevo)),
                        QStringLiteral("Id_Parametro='TC_US'"));
}

// On a connected database: the terminal, its checks, the branch parameters,
// the terminal functions and the marker file.
void CargarTerminal()
{
    bool esNumero = false;
    const QString terminal = Settings::read(QStringLiteral("Terminal"), QStringLiteral("1"));
    // The setting defaults to "1", surrounding blanks are ignored, and anything outside 16 bits
    // refuses.
    const int numero = terminal.trimmed().toInt(&esNumero);
    if (!esNumero || numero < std::numeric_limits<qint16>::min() || numero > std::numeric_limits<qint16>::max())
        Rechazar(QStringLiteral("El número de terminal \"") + terminal
                     + QStringLiteral("\" de la configuración no es válido, llame a soporte"),
                 EstiloMsg::Critico, false);
    kalvo.MnTerminal = static_cast<qint16>(numero);

    kalvo.MnConcepto = LeerEntero<qint16>(QStringLiteral("Valor_num"), QStringLiteral("CONCEPTO"));
    kalvo.MnSucursal = LeerEntero<qint16>(QStringLiteral("Valor_num"), QStringLiteral("SUCURSAL"));
    kalvo.MsSucursal = Parametro(QStringLiteral("Valor_cad"), QStringLiteral("SUCURSAL"));
    kalvo.MsURLLealtad = Parametro(QStringLiteral("Valor_Cad"), QStringLiteral("URL_LEALTAD"));

    // Rearranges the newest order's fecha_trabajo into the yyyymmdd form its alias names, so that
    // text order is date order.
    QString ultimaFecha = TextoDeValor(ObtenerCampo(
        QStringLiteral("top 1 substring(fecha_trabajo,5,4) + substring(fecha_trabajo,3,2) + "
                       "substring(fecha_trabajo,1,2) as yyyymmdd"),
        QStringLiteral("Comanda ORDER BY id_comanda DESC"), QString()));
    // With no orders, the server's date is used in the same form; a failed query refuses.
    if (ultimaFecha.isEmpty()) {
        try {
            ultimaFecha = FechaHoraServidor().toString(QStringLiteral("yyyyMMdd"));
        } catch (const db::DbError&) {
            Rechazar(QStringLiteral("No se pudo leer la fecha del servidor, llame a soporte"), EstiloMsg::Critico,
                     false);
        }
    }

    // A setting of 0 passes the range check above and is refused here.
    if (kalvo.MnTerminal == 0)
        Rechazar(QStringLiteral("El programa está mal instalado"), EstiloMsg::Critico, false);

    // Count(*) returns one row. Text that is not a number means the read failed, and a count of 0
    // also sets ShutDown.
    const QString terminales = TextoDeValor(ObtenerCampo(QStringLiteral("Count(*)"), QStringLiteral("Terminal"),
                                                         QStringLiteral("id_terminal=") + QString::number(kalvo.MnTerminal)));
    bool cuentaLeida = false;
    const long long cuenta = terminales.toLongLong(&cuentaLeida);
    if (!cuentaLeida)
        Rechazar(QStringLiteral("No se pudo leer la configuración de la terminal, llame a soporte"), EstiloMsg::Critico,
                 false);
    if (cuenta == 0)
        Rechazar(QStringLiteral("La terminal esta mal configurada, llame a soporte"), EstiloMsg::Critico, true);

    const QString fechaTrabajo = TextoDeValor(ObtenerCampo(
        QStringLiteral("substring(Valor_Cad,5,4) + substring(Valor_Cad,3,2) + substring(Valor_Cad,1,2)"),
        QStringLiteral("Parametros"), QStringLiteral("ID_Parametro='FECHA_TRABAJO'")));
    // Both dates are yyyymmdd text. An order dated after the work date refuses and sets ShutDown.
    if (ultimaFecha > fechaTrabajo)
        Rechazar(QStringLiteral("Solo puede revivir el día anterior!"), EstiloMsg::Aceptar, true);

    kalvo.MnIntervaloInactividad = LeerEntero<qint32>(QStringLiteral("Valor_Num"), QStringLiteral("TIEMPO_INACT"), 1000);
    kalvo.MsStore = Parametro(QStringLiteral("Valor_Cad"), QStringLiteral("STORE"));
    kalvo.MnAnchoTicket = LeerEntero<qint16>(QStringLiteral("Valor_Num"), QStringLiteral("ANCHO_TICKET"));
    // A missing or zero ANCHO_TICKET falls back to 32 characters.
    if (kalvo.MnAnchoTicket == 0)
        kalvo.MnAnchoTicket = 32;

    // The functions must be loaded before MbFunciones[1] decides the exchange-rate offer.
    if (!CargarFuncionesTerminal())
        Rechazar(QStringLiteral("No se pudieron leer las funciones de la terminal, llame a soporte"),
                 EstiloMsg::Critico, false);
    if (kalvo.MbFunciones[1])
        OfrecerTipoDeCambio();

    // Append mode creates the file when it is missing and keeps an existing one unchanged.
    QFile marca(QDir::current().filePath(QStringLiteral("Kalvo.up")));
    if (!marca.open(QIODevice::Append))
        Rechazar(QStringLiteral("No se pudo crear el archivo Kalvo.up en la carpeta de trabajo, llame a soporte"),
                 EstiloMsg::Critico, false);
}

} // namespace

ResultadoArranque Main(const std::function<PantallaAcceso&()>& acceso)
{
    kalvo.MsServidor = Settings::read(QStringLiteral("Servidor"));
    kalvo.MbConectado = false;
    if (!ConectarBaseDatos()) {
        Settings::write(QStringLiteral("ServEncontrado"), QStringLiteral("0"));
    } else {
        Settings::write(QStringLiteral("ServEncontrado"), QStringLiteral("1"));
        kalvo.MbConectado = true;
        // Marked before the checks, so the screen knows the server was reached even when start-up
        // then refuses.
        acceso().Servidor(true);
        try {
            CargarTerminal();
        } catch (const Rechazo&) {
            // A refusal returns without showing the access screen or turning on the log.
            return {true, kEstadoRechazado};
        }
    }
    acceso().mostrar();
    ActivarBitacora(true);
    PrefijoBitacora(QStringLiteral("\\Kalvo"));
    return {};
}
