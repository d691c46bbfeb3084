#pragma once

// The account shown on the order screen: its saved lines read from
// Vw_Comanda into the order's lines (under course headers where terminal function 6
// is on), the guest, table and course labels, the peso and dollar totals,
// and "Prep. Time", which shows the lines' preparation times in place of
// their prices. Failures reach the screen, which applies its convention.

#include <QList>
#include <QString>
#include <QtGlobal>

struct ClaveCuenta;
class LineasDeComanda;
class PantallaDeLineas;
class QLabel;
class VistaDeLineas;
struct LineaComanda;
namespace db {
class Recordset;
}

class PresentacionCuenta {
public:
    // The widgets it drives: the lines' prices or times, and the labels.
    struct Controles {
        VistaDeLineas* vista = nullptr;
        QLabel* huespedes = nullptr;
        QLabel* mesa = nullptr;
        QLabel* tiempo = nullptr;
        QLabel* suma = nullptr;
        QLabel* totalUS = nullptr;
    };

    PresentacionCuenta(PantallaDeLineas& pantalla, LineasDeComanda& lineas, const Controles& controles)
        : pantalla_(pantalla), lineas_(lineas), controles_(controles)
    {
    }

    // The account `clave`; its guests.
    qint16 Mostrar(const ClaveCuenta& clave);
    void CalculaTotal();
    // "Prep. Time": preparation times and prices change places.
    void VerTiempos();

    bool MbVerTiempos = false;

private:
    // The lines of the view row that starts a line, after `lineas`; the index of its own.
    qsizetype leerLinea(const db::Recordset& fila, bool encabezadosDeTiempo, qint32& ultimoTiempo,
                        QList<LineaComanda>& lineas);
    void leerPaquete(LineaComanda& linea, const db::Recordset& fila);
    static LineaComanda nota(const QString& comentario, qint32 folio);
    qsizetype leerModificador(const db::Recordset& fila, QList<LineaComanda>& lineas);
    void mostrarPrecios(bool precios);
    // The guests, table and course labels; the guests.
    qint16 mostrarEncabezado(const ClaveCuenta& clave);

    PantallaDeLineas& pantalla_;
    LineasDeComanda& lineas_;
    Controles controles_;
};
