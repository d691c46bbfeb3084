#pragma once

// The order screen with new lines, put on its lines as product entry,
// modifiers and notes put them, saved and sent by Pagar; the
// cashier is a stand-in that notes the orders it was opened on. Demo folio
// 1004 (table 13, take-away, Juan, terminal 1, no guests) has no lines;
// folio 996 (table 2, Ana) has the saved lines of CuentaEnPantalla.h. The
// highest line folio is 100303. Printer groups: 1 hot kitchen (printer 2),
// 3 bar (printer 3), 4 kitchen and bar (both).

#include "CuentaEnPantalla.h"
#include "tests/core/FallasDePrueba.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/Pantallas.h"
#include "order/LineasComanda.h"

#include <initializer_list>
#include <string>
#include <vector>

// What a save that failed on a test's injected failure tells, once.
inline const QString kNoSeGuardo =
    QStringLiteral("Error: Falla de prueba\nLos productos nuevos no se guardaron: siguen en pantalla.");

class GuardadoDePrueba : public CuentaEnPantalla {
protected:
    using Filas = std::vector<std::string>;

    // A line's columns 1 to 11 as text, as the order screen shows a new line.
    struct Renglon {
        QString tipo = lineas::kProducto;
        int id = 0;
        QString texto = {};
        QString precio = "0";
        QString estado = {};
        QString grupo = {};
        QString neto = "0";
        QString seccion = {};
        QString marca = {};  // column 10
        QString tiempo = "1";
        QString folio = "0";
    };

    void SetUp() override
    {
        CuentaEnPantalla::SetUp();
        kalvo.MsMesa = "13";
        pantallas::abrirCaja.registrar([this](qint32 folio, qint16, qint16) { cobradas_ << folio; });
    }

    static Renglon modificador(int id, const QString& nombre, const QString& precio = "0")
    {
        return {.tipo = lineas::kModificador, .id = id, .texto = "    " + nombre, .precio = precio, .estado = "1",
                .marca = "1"};
    }
    static Renglon nota(const QString& texto)
    {
        return {.tipo = lineas::kNota, .texto = "    " + texto, .estado = "1", .marca = "0"};
    }

    // Appends the lines to the screen's; the row of the first.
    static int agregar(frmComanda& pantalla, std::initializer_list<Renglon> renglones)
    {
        LineasDeComanda& lineas = pantalla.lineas();
        const int primero = lineas.renglones() + 1;
        for (const Renglon& r : renglones)
            lineas.agregar(linea(r));
        return primero;
    }
    static LineaComanda linea(const Renglon& r)
    {
        const auto importe = [](const QString& texto) {
            Currency valor;
            Currency::parse(texto, valor);
            return valor;
        };
        LineaComanda linea = lineaDeTipo(r.tipo);
        linea.folio = r.folio.toInt();
        linea.identificador = r.id;
        linea.texto = r.texto;
        linea.precio = importe(r.precio);
        linea.estado = r.estado;
        linea.neto = importe(r.neto);
        linea.seccion = r.seccion.toInt();
        linea.modificadorNuevo = !r.marca.isEmpty();
        linea.tiempo = static_cast<qint16>(r.tiempo.toInt());
        if (!r.grupo.isEmpty())
            linea.grupo = r.grupo.toInt();
        return linea;
    }

    // Saves and sends through Pagar, accepting the messages it shows; their texts.
    static QStringList guardar(frmComanda& pantalla, int mensajes = 0)
    {
        return mensajesAceptados(mensajes, [&pantalla] { pantalla.Pagar(); });
    }

    // The rows of a query, each as its values joined by "|" (NULL for null).
    static Filas filas(const QString& sql)
    {
        Filas textos;
        const auto resultado = MoConexion().query(sql);
        for (const auto& fila : resultado->rows()) {
            QStringList valores;
            for (const QVariant& valor : fila)
                valores << (valor.isNull() ? QStringLiteral("NULL") : valor.toString());
            textos.push_back(valores.join('|').toStdString());
        }
        return textos;
    }
    static QVariant escalar(const QString& sql) { return MoConexion().query(sql)->field(0); }

    // The kitchen jobs, each as its printer and its texts after the header, joined by " / ".
    static Filas trabajos()
    {
        Filas textos;
        qlonglong trabajo = 0;
        const auto resultado = MoConexion().query("SELECT c.ID_Trabajo, c.ID_Impresora, t.Texto FROM Cola_Cocina c "
                                                  "JOIN Cola_Cocina_Texto t ON t.ID_Trabajo = c.ID_Trabajo "
                                                  "WHERE t.Renglon > 4 ORDER BY c.ID_Trabajo, t.Renglon");
        for (const auto& fila : resultado->rows()) {
            if (fila[0].toLongLong() != trabajo)
                textos.push_back(fila[1].toString().toStdString() + ":");
            else
                textos.back() += " /";
            textos.back() += " " + fila[2].toString().toStdString();
            trabajo = fila[0].toLongLong();
        }
        return textos;
    }

    // Column 1 of every row, with "|E" after a row drawn as sent.
    static Filas folios(const frmComanda& pantalla)
    {
        Filas textos;
        for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r)
            textos.push_back((pantalla.fpsComanda->text(lineas::kFolio, r)
                              + (pantalla.fpsComanda->foreColor(lineas::kTexto, r) == lineas::kColorEnviado ? "|E" : ""))
                                 .toStdString());
        return textos;
    }

    // The first row whose text, without its indent, is `texto`; 0 when there is none.
    static int renglonSiHay(const frmComanda& pantalla, const QString& texto)
    {
        for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r)
            if (pantalla.fpsComanda->text(lineas::kTexto, r).trimmed() == texto)
                return r;
        return 0;
    }
    // The same row, which must be there.
    static int renglon(const frmComanda& pantalla, const QString& texto)
    {
        const int r = renglonSiHay(pantalla, texto);
        if (r == 0)
            ADD_FAILURE() << "no row " << texto.toStdString();
        return r;
    }

    // Presses "Cancelar", answering the picker with `razon` (an empty one: no
    // picker) and accepting `mensajes` messages; their texts.
    static QStringList cancelar(frmComanda& pantalla, const QString& razon = {}, int mensajes = 0)
    {
        if (!razon.isEmpty())
            answerNextModal([razon](QWidget* picker) {
                for (QPushButton* boton : picker->findChildren<QPushButton*>())
                    if (boton->text() == razon) {
                        boton->click();
                        return;
                    }
                ADD_FAILURE() << "no reason " << razon.toStdString();
            });
        return mensajesAceptados(mensajes, [&pantalla] { pantalla.cmdCancelar->click(); });
    }

    QList<qint32> cobradas_;
};
