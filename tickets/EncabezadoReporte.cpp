/*
 * Adds a report's head to a print job: the company block, the branch lines, a warning when a
 * branch line is too wide, and who printed it and when. The employee and the server time are read
 * before anything is added. The branch lines pass through an indenting lambda that records the
 * warning, and the warning is added once, after them.
 */
#include "tickets/EncabezadoReporte.h"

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

#include <optional>

namespace {

struct ImpresoPor {
    QString nombre;
    QString fecha;
    QString hora;
};

ImpresoPor LeerImpresoPor(qint16 idEmpleado)
{
    const auto filas = AbrirRecordset("SELECT Nombre_Empleado FROM Empleado WHERE ID_Empleado=" + NumeroSQL(idEmpleado));
    const db::Recordset& empleado = Abiertas(filas);
    // An unknown employee gives every field empty, and the clock is not read.
    if (empleado.eof())
        return {};
    ImpresoPor impreso;
    impreso.nombre = TextoDeValor(empleado.field(0));
    impreso.hora = FechaHoraTicket(FechaHoraServidor(), FormatoTicket::HoraSegundosAmPm);
    impreso.fecha = FechaHoraTicket(FechaHoraServidor(), FormatoTicket::Fecha);
    return impreso;
}

} // namespace

void EncabezadoReporte(CtlSpooler& impresion, qint32 trabajo, qint16 idEmpleado)
{
    const qint16 ancho = AnchoTicket();
    const auto agregar = [&](const QString& texto) { impresion.AgregarLinea(trabajo, DuplicarApostrofes(texto)); };
    const ImpresoPor impreso = LeerImpresoPor(idEmpleado);

    agregar(kalvo.MbFunciones[13] ? QString() : BloqueEmpresaDeReporte(ancho));
    QString aviso;
    // Indented; one wider than the ticket goes uncut, and the warning follows the branch block.
    const auto sangrada = [&](const QString& texto) {
        const QString linea = SangrarEnTicket(texto, ancho);
        if (linea.size() > ancho)
            aviso = "\r\n* COLUMNAS MAXIMAS SON " + QString::number(ancho) + "\r\n\r\n";
        return linea;
    };
    if (const std::optional<DatosSucursal> sucursal = LeerSucursal()) {
        for (const QString& texto : {sucursal->sucursal, sucursal->calle, sucursal->calle2, sucursal->colonia,
                                     sucursal->delegacion,
                                     sucursal->estadoYCiudad + " C.P. " + sucursal->codigoPostal})
            agregar(sangrada(texto));
        agregar(sangrada("R.F.C. " + sucursal->rfc) + "<N>");
    }
    // Added even when it is empty, as the company block is under function 13.
    agregar(aviso);
    // The name is broken at blanks onto lines of the ticket's width.
    agregar(EnRenglones("Impreso por: " + impreso.nombre, ancho));
    agregar("Impreso el: " + impreso.fecha);
    agregar("Impreso a las: " + impreso.hora);
}
