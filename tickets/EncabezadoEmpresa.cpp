#include "tickets/EncabezadoEmpresa.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "order/FallaComanda.h"
#include "tickets/PiezasTicket.h"

#include <cmath>

namespace {

const QString kSalto = QStringLiteral("\r\n");

// Half of what the text lacks to fill the width; negative when it is too long.
qsizetype MitadDeLoQueFalta(const QString& texto, qint16 ancho)
{
    return static_cast<qsizetype>(std::nearbyint((ancho - texto.size()) / 2.0));
}

} // namespace

QString CentrarEnTicket(const QString& texto, qint16 ancho)
{
    if (texto.size() < ancho)
        return Blancos(MitadDeLoQueFalta(texto, ancho)) + texto;
    const QString resto = texto.mid(ancho);
    const QString lado = Blancos(MitadDeLoQueFalta(resto, ancho));
    return texto.left(ancho) + kSalto + lado + resto + lado;
}

QString SangrarEnTicket(const QString& texto, qint16 ancho)
{
    if (texto.size() >= ancho)
        return texto;
    return Blancos(MitadDeLoQueFalta(texto, ancho)) + texto;
}

QString BloqueEmpresa(qint16 ancho)
{
    const QVariant clave = ObtenerCampo(QStringLiteral("Valor_Num"), QStringLiteral("Parametros"),
                                        QStringLiteral("Id_Parametro='CVEEMPRESA'"));
    if (TextoDeValor(clave).isEmpty())
        throw FallaComanda(kErrorSinObjeto, QStringLiteral("Variable de objeto no establecida"));
    const auto filas = AbrirRecordset("SELECT RazonSocial, Calle, Colonia, DelMunicipio, Estado, CP, RFC, Telefono1 "
                                      "FROM Empresas WHERE CveEmpresa="
                                      + NumeroSQL(clave.toDouble()));
    const db::Recordset& empresa = Abiertas(filas);
    const auto campo = [&empresa](const char* nombre) { return TextoDeValor(empresa.field(QLatin1String(nombre))); };
    return CentrarEnTicket(campo("RazonSocial"), ancho) + kSalto + CentrarEnTicket(campo("Calle"), ancho) + kSalto
           + CentrarEnTicket(campo("Colonia"), ancho) + kSalto + CentrarEnTicket(campo("DelMunicipio"), ancho) + kSalto
           + CentrarEnTicket(campo("Estado") + " C.P." + campo("CP"), ancho) + kSalto
           + SangrarEnTicket("R.F.C. " + campo("RFC"), ancho) + kSalto
           + SangrarEnTicket("Tel. " + campo("Telefono1"), ancho) + kSalto + kSalto;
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
