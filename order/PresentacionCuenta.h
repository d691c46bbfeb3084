#pragma once

// The account shown on the order screen: its saved lines read from
// Vw_Comanda into the grid (under course headers where terminal function 6
// is on), the guest, table and course labels, the peso and dollar totals,
// and "Prep. Time", which shows the lines' preparation times in place of
// their prices. Failures reach the screen, which applies its convention.

#include <QtGlobal>

class frmComanda;
namespace db {
class Recordset;
}

class PresentacionCuenta {
public:
    explicit PresentacionCuenta(frmComanda& pantalla) : pantalla_(pantalla) {}

    void Mostrar();
    void CalculaTotal();
    // "Prep. Time": preparation times and prices change places.
    void VerTiempos();

    bool MbVerTiempos = false;

private:
    // The rows of the view row that starts a line; the first row written for it.
    int escribirLinea(const db::Recordset& fila, bool encabezadosDeTiempo, qint32& ultimoTiempo);
    void escribirPaquete(int renglon, const db::Recordset& fila);
    void escribirNota(const QString& comentario, qint32 folio);
    int escribirModificador(const db::Recordset& fila);
    void mostrarPrecios(bool precios);
    void mostrarEncabezado();

    frmComanda& pantalla_;
};
