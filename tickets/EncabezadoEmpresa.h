#pragma once

// What heads the bills and the report grids: the company's data (the
// Empresas row that parameter CVEEMPRESA names) and the branch's (the
// parameters SUCURSAL, DIRECCION…, RFC), placed on the ticket's width. The
// texts come as stored; doubling their apostrophes is the caller's.

#include <QString>
#include <QtGlobal>

#include <optional>

// What a centred line does with a rest too long to take blanks: the bill
// fails, the report header prints the rest without any.
enum class RestoLargo { Falla, SinBlancos };

// A text shorter than `ancho` with half the difference in blanks (to the
// nearest whole number, halves to the even one) in front of it. A longer one
// is broken: its first `ancho` characters, CR LF, then the rest with such
// blanks in front and behind; a rest longer than `ancho` + 1 fails as the
// ticket's run-time error 5, or gets no blanks with RestoLargo::SinBlancos.
QString CentrarEnTicket(const QString& texto, qint16 ancho, RestoLargo resto = RestoLargo::Falla);
// The same blanks in front of a text shorter than `ancho`; a longer one as it is.
QString SangrarEnTicket(const QString& texto, qint16 ancho);

// The company block, one text: the name, street, neighbourhood, borough, and
// state with " C.P." and the postcode, each centred; "R.F.C. " and the tax
// number, and "Tel. " and the phone, each indented; separated by CR LF and
// followed by two. Without a CVEEMPRESA parameter it fails as the run-time
// error 91; without its company row, as the database's error for reading
// past the last row.
QString BloqueEmpresa(qint16 ancho);
// The same block as the report header prints it: empty without a CVEEMPRESA
// parameter or its company row, and a rest too long for blanks without any.
QString BloqueEmpresaDeReporte(qint16 ancho);

// The branch's name and address as the parameters hold them.
struct DatosSucursal {
    QString sucursal;       // SUCURSAL
    QString calle;          // DIRECCIONCALLE
    QString calle2;         // DIRECCIONCALLE2
    QString colonia;        // DIRECCIONCOL
    QString delegacion;     // DIRECCIONDEL
    QString estadoYCiudad;  // DIRECCIONEYC
    QString codigoPostal;   // DIRECCIONCP
    QString rfc;            // RFC
};

// The branch's data; nullopt when SUCURSAL is empty or missing, and then
// no other key is read.
std::optional<DatosSucursal> LeerSucursal();

// The Valor_Cad of one parameter; empty when it is missing or NULL.
QString ParametroTexto(const QString& clave);
