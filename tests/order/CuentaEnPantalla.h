#pragma once

// The order screen with a demo account on it, as the open-tables screen puts
// it there, for the tests of its grid, display and layout. Demo table 2
// (folio 996, terminal 1, Ana) holds, in two courses, starters and beers;
// a held fish; a set meal with its articles, one with a note; and mains with
// modifiers. Table 10 (folio 997, terminal 2) has two accounts.

#include "tests/core/BaseSucursal.h"

#include "core/General.h"
#include "core/Literales.h"
#include "order/RegistrarPantallasComanda.h"
#include "order/frmComanda.h"
#include "order/LineasComanda.h"
#include "platform/Grid.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>

#include <initializer_list>
#include <string>

class CuentaEnPantalla : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        ConfigurarPantalla(nullptr);
        RegistrarPantallasComanda();
    }

    static void ejecutar(const QString& sql) { MoConexion().execute(sql); }

    // Switches these terminal functions on, and only these, for the next load of the screen.
    static void funciones(std::initializer_list<int> encendidas)
    {
        kalvo.MbFunciones.fill(false);
        for (int funcion : encendidas)
            kalvo.MbFunciones[funcion] = true;
    }

    // Unloads the screen, so that the next one lays itself out anew.
    static void descargar()
    {
        forms::unload<frmComanda>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The account on the screen, as the account chooser puts it there.
    static frmComanda& cuenta(qint32 folio, qint16 control, qint32 numero = 1)
    {
        frmComanda& pantalla = forms::get<frmComanda>();
        pantalla.NumCuenta(numero);
        pantalla.IDComanda(folio);
        pantalla.Control(control);
        pantalla.DatosEmpleado();
        pantalla.NumCuenta(numero);
        pantalla.MostrarProductosComandaActual();
        return pantalla;
    }

    // A saved note that shows two rows high (two "<N>" marks).
    static inline const QString kNotaDeDosRenglones = QStringLiteral("Sin sal<N>Aparte<N>Aparte");

    // The rows above the lines a test adds: none, or sent lines each under a note two rows high.
    struct RenglonesArriba {
        const char* caso;
        int notasAltas;
    };
    static constexpr RenglonesArriba kConYSinNotasAltas[] = {{"rows of one line", 0}, {"notes two rows high above", 6}};

    // `cuantas` T-bones sent on account 1 of order `folio`, their line folios
    // from `primera` on; with `nota`, each under that note.
    static void tbonesEnviados(qint32 folio, int cuantas, qint32 primera, const QString& nota = {})
    {
        for (int i = 0; i < cuantas; ++i)
            ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, "
                     "ID_Producto, Nombre_Cuenta, Precio_Neto, Comentario, Preparado) VALUES ("
                     + NumeroSQL(primera + i) + ", " + NumeroSQL(folio) + ", 1, 1, 28, 'T-bone', 420, "
                     + (nota.isEmpty() ? QStringLiteral("NULL") : TextoSQL(nota)) + ", 1)");
    }

    static LineaComanda lineaDeTipo(const QString& tipo)
    {
        LineaComanda linea;
        linea.tipo = tipo;
        return linea;
    }

    // Each row as kind|folio|identifier|text|price|section, "|E" after a row drawn as sent.
    static QStringList filasDe(const frmComanda& pantalla)
    {
        const Grid* grid = pantalla.fpsComanda;
        QStringList filas;
        for (int r = 1; r <= grid->maxRows(); ++r) {
            QStringList celdas;
            for (int columna : {lineas::kTipo, lineas::kFolio, lineas::kIdentificador, lineas::kTexto,
                                lineas::kPrecio, lineas::kSeccion})
                celdas << grid->text(columna, r);
            filas << celdas.join('|') + (grid->foreColor(lineas::kTipo, r) == lineas::kColorEnviado ? "|E" : "");
        }
        return filas;
    }
    // The same, one row a line, as the failures print it.
    static std::string renglones(const frmComanda& pantalla) { return comoTexto(filasDe(pantalla)); }
    static std::string comoTexto(const QStringList& filas) { return filas.join('\n').toStdString(); }

    static QList<int> seleccionados(const frmComanda& pantalla)
    {
        QList<int> filas;
        for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r)
            if (pantalla.fpsComanda->isRowSelected(r))
                filas << r;
        return filas;
    }

    // A touch on the text of a row, as a finger gives it.
    static void tocar(frmComanda& pantalla, int renglon)
    {
        auto* tabla = pantalla.fpsComanda->findChild<QTableWidget*>();
        tabla->scrollTo(tabla->model()->index(renglon - 1, lineas::kTexto - 1));
        const QRect celda = tabla->visualRect(tabla->model()->index(renglon - 1, lineas::kTexto - 1));
        QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
    }
};
