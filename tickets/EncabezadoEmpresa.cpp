/*
 * Reads the company's data from the Empresas table and the branch's from the parameters, and lays
 * them out on the ticket's width. Centring and indenting share one count, half of the gap. The
 * company block composes seven lines with them for both the bill and the report header. The two
 * differ only in how a missing key or row and an over-long centred rest are handled.
 */
#include "tickets/EncabezadoEmpresa.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "tickets/PiezasTicket.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kSalto = QStringLiteral("\r\n");

// Half of what the text lacks to fill the width; negative when it is too long.
qsizetype MitadDeLoQueFalta(const QString& texto, qint16 ancho)
{
    // std::nearbyint in the default rounding mode takes halves to even: width 40 and a
    // 33-character text give 3.5, so 4 blanks.
    return static_cast<qsizetype>(std::nearbyint((ancho - texto.size()) / 2.0));
}

QVariant ClaveDeEmpresa()
{
    return ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                        QStringLiteral("Id_Parametro='CVEEMPRESA'"));
}

std::unique_ptr<db::Recordset> LeerEmpresa(const QVariant& clave)
{
    return AbrirRecordset("SELECT RazonSocial, Calle, Colonia, DelMunicipio, Estado, CP, RFC, Telefono1 "
                          "FROM Empresas WHERE CveEmpresa="
                          + NumeroSQL(clave.toDouble()));
}

QString ComponerBloque(const db::Recordset& empresa, qint16 ancho, RestoLargo resto)
{
    const auto campo = [&empresa](const char* nombre) { return TextoDeValor(empresa.field(QLatin1String(nombre))); };
    return CentrarEnTicket(campo("RazonSocial"), ancho, resto) + kSalto + CentrarEnTicket(campo("Calle"), ancho, resto)
           + kSalto + CentrarEnTicket(campo("Colonia"), ancho, resto) + kSalto
           + CentrarEnTicket(campo("DelMunicipio"), ancho, resto) + kSalto
           + CentrarEnTicket(campo("Estado") + " C.P." + campo("CP"), ancho, resto) + kSalto
           + SangrarEnTicket("R.F.C. " + campo("RFC"), ancho) + kSalto
           + SangrarEnTicket("Tel. " + campo("Telefono1"), ancho) + kSalto + kSalto;
}

} // namespace

QString CentrarEnTicket(const QString& texto, qint16 ancho, RestoLargo resto)
{
    // A text exactly as wide as the ticket takes the breaking path: its characters, CR LF, then an
    // empty rest framed by twice half the width in blanks (40 blanks for width 40).
    if (texto.size() < ancho)
        return Blancos(MitadDeLoQueFalta(texto, ancho)) + texto;
    const QString despues = texto.mid(ancho);
    // A rest of width + 1 gives -0.5, which rounds to 0 blanks; from width + 2 the count is
    // negative.
    const qsizetype blancos = MitadDeLoQueFalta(despues, ancho);
    const QString lado = Blancos(resto == RestoLargo::SinBlancos ? std::max<qsizetype>(blancos, 0) : blancos);
    return texto.left(ancho) + kSalto + lado + despues + lado;
}

QString SangrarEnTicket(const QString& texto, qint16 ancho)
{
    // Unlike centring, a text of exactly the width comes back unchanged.
    if (texto.size() >= ancho)
        return texto;
    return Blancos(MitadDeLoQueFalta(texto, ancho)) + texto;
}

QString BloqueEmpresa(qint16 ancho)
{
    const QVariant clave = ClaveDeEmpresa();
    // An empty key text fails as run-time error 91 before any company query runs.
    if (TextoDeValor(clave).isEmpty())
        throw FallaComanda(kErrorSinObjeto, QStringLiteral("Variable de objeto no establecida"));
    const auto filas = LeerEmpresa(clave);
    // The row is not checked for end of data here, so a missing company fails on the first field
    // read.
    return ComponerBloque(Abiertas(filas), ancho, RestoLargo::Falla);
}

QString BloqueEmpresaDeReporte(qint16 ancho)
{
    const QVariant clave = ClaveDeEmpresa();
    if (TextoDeValor(clave).isEmpty())
        return {};
    const auto filas = LeerEmpresa(clave);
    const db::Recordset& empresa = Abiertas(filas);
    return empresa.eof() ? QString() : ComponerBloque(empresa, ancho, RestoLargo::SinBlancos);
}

std::optional<DatosSucursal> LeerSucursal()
{
    DatosSucursal sucursal;
    sucursal.sucursal = ParametroTexto(QStringLiteral("SUCURSAL"));
    if (sucursal.sucursal.isEmpty())
        return std::nullopt;
    sucursal.calle = ParametroTexto(QStringLiteral("DIRECCIONCALLE"));
    sucursal.calle2 = ParametroTexto(QStringLiteral("DIRECCIONCALLE2"));
    sucursal.colonia = ParametroTexto(QStringLiteral("DIRECCIONCOL"));
    sucursal.delegacion = ParametroTexto(QStringLiteral("DIRECCIONDEL"));
    sucursal.estadoYCiudad = ParametroTexto(QStringLiteral("DIRECCIONEYC"));
    sucursal.codigoPostal = ParametroTexto(QStringLiteral("DIRECCIONCP"));
    sucursal.rfc = ParametroTexto(QStringLiteral("RFC"));
    return sucursal;
}

QString ParametroTexto(const QString& clave)
{
    return TextoDeValor(
        ObtenerCampo(QStringLiteral("Valor_Cad"), QStringLiteral("Parametros"), "Id_Parametro=" + TextoSQL(clave)));
}
