/*
 * Builds the head of an account's bill and adds it, text by text, to an open print job. The order
 * row is read first. Then each block is composed and added in print order: company, branch, folio,
 * waiter and date, closing text. The customer is read last, and only for the closing text. A
 * helper's text may hold several CR LF lines and markup, and every text passes through
 * DuplicarApostrofes on its way to the spooler.
 */
#include "tickets/EncabezadoCuenta.h"

#include "core/BaseDatos.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "platform/CtlSpooler.h"
#include "tickets/AjustarTexto.h"
#include "tickets/EncabezadoEmpresa.h"
#include "tickets/FechaHoraTicket.h"
#include "tickets/PiezasTicket.h"

namespace {

const QString kSalto = QStringLiteral("\r\n");

// What the order row gives the head; empty texts and zeros without one.
struct DatosDeLaMesa {
    QString mesero;
    QString mesa;
    qint16 impresiones = 0;
    qint16 huespedes = 0;
    QString fecha;
    QString hora;
};

DatosDeLaMesa LeerMesa(const ClaveCuenta& cuenta)
{
    const auto fila = MoConexion().query(
        "SELECT c.ID_Empleado, e.Nombre_Empleado, c.Num_Mesa, a.Num_Impresiones, c.CantHuespedes FROM Comanda c "
        "INNER JOIN Empleado e ON e.ID_Empleado = c.ID_Empleado "
        "INNER JOIN Cuenta a ON a.ID_Comanda = c.ID_Comanda AND a.Control = c.Control WHERE c.ID_Comanda="
        + NumeroSQL(cuenta.folio) + " AND c.Control=" + NumeroSQL(cuenta.control)
        + " AND a.Num_Cuenta=" + NumeroSQL(cuenta.cuenta));
    DatosDeLaMesa datos;
    // With no matching row, the waiter, table, date and time stay empty and both counts stay zero,
    // and the head still prints.
    if (fila->eof())
        return datos;
    // With terminal function 25 set this prints the waiter's name; without it, the employee ID.
    datos.mesero = TextoDeValor(fila->field(kalvo.MbFunciones[25] ? "Nombre_Empleado" : "ID_Empleado"));
    datos.mesa = TextoDeValor(fila->field("Num_Mesa"));
    datos.impresiones = static_cast<qint16>(fila->field("Num_Impresiones").toInt());
    datos.huespedes = static_cast<qint16>(fila->field("CantHuespedes").toInt());
    // The date and the time each come from the server's clock, and they are read only when the row
    // is found.
    datos.fecha = FechaHoraTicket(FechaHoraServidor(), FormatoTicket::Fecha);
    datos.hora = FechaHoraTicket(FechaHoraServidor(), FormatoTicket::Hora);
    return datos;
}

// The account's customer: its three names joined; nullopt without a customer row.
std::optional<QString> NombreDelCliente(const ClaveCuenta& cuenta)
{
    const auto filas = AbrirRecordset("SELECT NombreCliente, ApPaterno, ApMaterno FROM Clientes "
                                      "INNER JOIN Cuenta ON Clientes.CveCliente = Cuenta.CveCliente WHERE "
                                      + CondicionCuenta(cuenta));
    const db::Recordset& cliente = Abiertas(filas);
    if (cliente.eof())
        return std::nullopt;
    // A customer row with a NULL first name gives an empty name, not nullopt, so the "Cliente: "
    // text is still added.
    if (cliente.field("NombreCliente").isNull())
        return QString();
    return TextoDeValor(cliente.field("NombreCliente")) + TextoDeValor(cliente.field("ApPaterno"))
           + TextoDeValor(cliente.field("ApMaterno"));
}

// The waiter and the date on one line when they fit; else the waiter on
// lines of the width, broken at blanks, the last filled with blanks, and
// the date alone below.
QString LineaMeseroYFecha(const QString& mesero, const QString& fecha, qint16 ancho)
{
    const QString texto = "Mesero: " + mesero;
    // Width 40 with "Mesero: Juan" (12) and "05/ene/2026" (11) fits on one line, with 17 blanks
    // between them.
    if (texto.size() + fecha.size() <= ancho)
        return texto + Blancos(ancho - texto.size() - fecha.size()) + fecha;
    QStringList lineas = PartirEnBlancos(texto, ancho);
    // Only the last broken line is padded; the date then sits right-aligned on its own line.
    lineas.last() = Ajustado(lineas.last(), ancho, Alineacion::Izquierda);
    return lineas.join(kSalto) + kSalto + Blancos(ancho - fecha.size()) + fecha;
}

QString TextoDeCierre(const DatosDeLaMesa& mesa, const std::optional<QString>& cliente, qint16 ancho)
{
    const QString textoMesa = "Mesa " + mesa.mesa;
    // The table and the time share one line, with the time pushed to the right edge.
    QString cierre = "<N>" + kSalto + textoMesa + Blancos(ancho - textoMesa.size() - mesa.hora.size()) + mesa.hora
                     + "<N>Clientes: " + QString::number(mesa.huespedes);
    if (cliente) {
        QString textoCliente = "Cliente: " + *cliente;
        // Cut to the width when longer and padded to it when shorter; with `truncar` set,
        // AjustarTexto leaves the "<N>" in the text it is given.
        cierre += "<N>" + AjustarTexto(textoCliente, ancho, Alineacion::Izquierda, true);
    }
    if (mesa.impresiones != 0)
        cierre += "<N>Reimpresiones: " + QString::number(mesa.impresiones);
    return cierre;
}

} // namespace

void EncabezadoCuenta(CtlSpooler& impresion, qint32 trabajo, const ClaveCuenta& cuenta)
{
    const qint16 ancho = AnchoTicket();
    // Terminal function 13 leaves out both the company block and the series after the folio.
    const bool sinEmpresa = kalvo.MbFunciones[13];
    const auto agregar = [&](const QString& texto) { impresion.AgregarLinea(trabajo, DuplicarApostrofes(texto)); };
    const DatosDeLaMesa mesa = LeerMesa(cuenta);

    // When left out, the company block still goes to the job as an empty text.
    agregar(sinEmpresa ? QString() : BloqueEmpresa(ancho));
    if (const std::optional<DatosSucursal> sucursal = LeerSucursal()) {
        for (const QString& texto : {sucursal->sucursal, sucursal->calle, sucursal->calle2, sucursal->colonia,
                                     sucursal->delegacion, sucursal->estadoYCiudad + sucursal->codigoPostal})
            agregar(SangrarEnTicket(texto, ancho));
        agregar(SangrarEnTicket(sucursal->rfc, ancho) + "<N>");
    }
    QString folio = "<B>Folio: " + QString::number(cuenta.folio) + "-" + QString::number(cuenta.cuenta);
    if (!sinEmpresa)
        folio += "  Serie: " + ParametroTexto(QStringLiteral("SERIE"));
    agregar(folio + "</B>");
    agregar(LineaMeseroYFecha(mesa.mesero, mesa.fecha, ancho));
    agregar(TextoDeCierre(mesa, NombreDelCliente(cuenta), ancho));
}
