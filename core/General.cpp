/*
 * Station-wide helpers: screen size defaults, the machine name and the configured terminal number.
 * It also reads amounts and numbers from text, rounds to a tenth or a cent, reads the server's
 * time and trims spaces.
 */
#include "core/General.h"

#include "core/BaseDatos.h"
#include "core/Kalvo_Term_Globales.h"
#include "platform/Currency.h"
#include "platform/HostName.h"
#include "platform/Settings.h"

#include <cstdint>
#include <limits>

void ConfigurarPantalla(QWidget*)
{
    // A width of 0 is taken as no width set: the full 24000×13500 defaults go in with large
    // buttons and list font. Otherwise the stored size is kept and smaller buttons are used.
    // Button fonts are 8 either way.
    if (kalvo.MnAnchoPantalla == 0) {
        kalvo.MnAnchoPantalla = 24000;
        kalvo.MnAltoPantalla = 13500;
        kalvo.MnFuenteListas = 22;
        kalvo.MnAnchoBotonProducto = 1800;
        kalvo.MnAltoBotonProducto = 600;
        kalvo.MnAnchoBotonMenu = 1620;
        kalvo.MnAltoBotonMenu = 1200;
        kalvo.MnAnchoBotonFuncion = 1620;
        kalvo.MnAltoBotonFuncion = 1200;
    } else {
        kalvo.MnFuenteListas = 12;
        kalvo.MnAnchoBotonProducto = 1150;
        kalvo.MnAltoBotonProducto = 620;
        kalvo.MnAnchoBotonMenu = 1480;
        kalvo.MnAltoBotonMenu = 870;
        kalvo.MnAnchoBotonFuncion = 1300;
        kalvo.MnAltoBotonFuncion = 800;
    }
    kalvo.MnFuenteBotonProducto = 8;
    kalvo.MnFuenteBotonMenu = 8;
    kalvo.MnFuenteBotonFuncion = 8;
}

QString NombreEquipo()
{
    return HostName::local();
}

qint16 TerminalConfigurada()
{
    bool numero = false;
    const int terminal = Settings::read(QStringLiteral("Terminal"), QStringLiteral("0")).trimmed().toInt(&numero);
    // A missing, non-numeric or out-of-range value (for example 40000) gives terminal 0.
    if (!numero || terminal < std::numeric_limits<qint16>::min() || terminal > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<qint16>(terminal);
}

namespace {

// The digits and the first point of a formatted amount, in order.
QString CifrasDeMonto(const QString& texto)
{
    QString numero;
    bool punto = false;
    for (const QChar c : texto) {
        if (c == '.') {
            // A second point ends the scan and any other character is skipped. "$1,234.50" gives
            // "1234.50", "1.2.3" gives "1.2", and the sign of "-5" is dropped, giving "5".
            if (punto)
                break;
            punto = true;
            numero += c;
        } else if (c >= '0' && c <= '9') {
            numero += c;
        }
    }
    return numero;
}

} // namespace

double ValorNumerico(const QString& texto)
{
    return CifrasDeMonto(texto).toDouble(); // "" and "." give 0
}

Currency MontoNumerico(const QString& texto)
{
    Currency monto;
    // Text that cannot be parsed gives a default Currency.
    return Currency::parse(CifrasDeMonto(texto), monto) ? monto : Currency();
}

double NumeroAlInicio(const QString& texto)
{
    qsizetype i = 0;
    // Only spaces and tabs are skipped. No exponent is read: " -3.2x" gives -3.2 and "12.5e3"
    // gives 12.5; a lone "-" gives 0.
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
        ++i;
    const qsizetype inicio = i;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
        ++i;
    auto digitos = [&] {
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
            ++i;
    };
    digitos();
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        digitos();
    }
    return texto.mid(inicio, i - inicio).toDouble(); // nothing numeric gives 0
}

double Redondear(double valor)
{
    constexpr std::int64_t kUnidad = Currency::kScale;
    const std::int64_t diezmilesimos = Currency::fromDouble(valor).units();
    // Whole part rounded down and a fraction of 0 to 9999 ten-thousandths.
    std::int64_t entero = diezmilesimos / kUnidad;
    std::int64_t fraccion = diezmilesimos % kUnidad;
    // C++ division truncates toward zero, so negatives are moved down one unit: -1.25 is −12500
    // units, which gives −1 and −2500, then −2 and 7500.
    if (fraccion < 0) {
        entero -= 1;
        fraccion += kUnidad;
    }
    // A fraction above 0.9 goes up to the next whole number and one below 0.1 is dropped: 2.95
    // gives 3 and 2.05 gives 2.
    if (fraccion > 9000)
        return static_cast<double>(entero + 1);
    if (fraccion < 1000)
        return static_cast<double>(entero);
    std::int64_t centesimos = fraccion / 100;
    const std::int64_t resto = fraccion % 100;
    // Otherwise the value rounds to cents, with an exact half going to the even cent. 2.125 gives
    // 2.12, 2.135 gives 2.14 and 2.1251 gives 2.13.
    if (resto > 50 || (resto == 50 && centesimos % 2 == 1))
        ++centesimos;
    return static_cast<double>(entero * 100 + centesimos) / 100.0;
}

QDateTime FechaHoraServidor()
{
    const auto rs = AbrirRecordset(QStringLiteral("SELECT getdate() as Hora"), CursorType::Static,
                                   LockType::Optimistic);
    if (!rs)
        throw db::DbError(db::kGeneralFailure, QStringLiteral("No se pudo leer la hora del servidor"));
    return HoraDeFilas(*rs);
}

QDateTime HoraDeFilas(db::Recordset& filas)
{
    filas.moveFirst();
    if (filas.eof())
        return QDateTime::currentDateTime();
    return filas.field(QStringLiteral("Hora")).toDateTime();
}

QString SinEspaciosExtremos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    // Only the space character is trimmed, not tabs or newlines; text made only of spaces gives an
    // empty string.
    while (inicio < fin && texto[inicio] == u' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == u' ')
        --fin;
    return texto.mid(inicio, fin - inicio);
}
