#pragma once

// The lines of the account shown on the order screen, new and saved alike,
// one per row from row 1, with the selection on them; the grid fpsComanda
// only shows them (VistaDeLineas). A product line owns the run of modifier
// and note rows below it. The fields keep the names of the grid's 11
// columns, by which the order-screen procedures address a line.

#include "platform/Currency.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lineas {

// The grid's columns; only the text, the price and the course show.
enum Columna : int {
    kFolio = 1,              // ID_ProductosXCuenta; 0 while new
    kTipo = 2,               // TipoLinea
    kIdentificador = 3,      // ID_Producto, or ID_Tipo_Modificador on a modifier
    kTexto = 4,
    kPrecio = 5,             // currency, two decimals
    kEstado = 6,             // EstadoLinea
    kGrupo = 7,              // ID_Grupo_Impresoras
    kNetoOHora = 8,          // net price of a new line; Hora_Preparacion "hh:mm" of a saved one
    kSeccion = 9,            // ID_Seccion_Paquete of a package article
    kModificadorNuevo = 10,  // 1 on a catalogue modifier added on the screen, 0 on such a note
    kTiempo = 11,            // the course
    kColumnas = 11
};

// Line kinds (TipoLinea).
inline const QString kProducto = QStringLiteral("P");
inline const QString kProductoConNotas = QStringLiteral("PM");
inline const QString kPaquete = QStringLiteral("PP");
inline const QString kArticulo = QStringLiteral("PA");
inline const QString kModificador = QStringLiteral("M");
inline const QString kNota = QStringLiteral("C");
inline const QString kEncabezadoTiempo = QStringLiteral("T");

// Line states (EstadoLinea).
inline const QString kEnviado = QStringLiteral("1");
inline const QString kRetenido = QStringLiteral("2");

// What column 1 shows for a note folded into its line's comment.
inline constexpr qint32 kNotaIncluida = 991000;

// Text colours: a line sent (and every loaded note), a line held, a course.
inline const QColor kColorEnviado(255, 128, 0);
inline const QColor kColorRetenido(0, 0, 255);
inline const QColor kColorTiempo(80, 128, 255);

// A product line of any kind: "P", "PM", "PP" or "PA".
bool esProducto(const QString& tipo);
// A row of a product's run: a modifier or a note.
bool esDelGrupo(const QString& tipo);
// A line of kind `clase`, in any case.
inline bool esTipo(const QString& tipo, const QString& clase)
{
    return tipo.compare(clase, Qt::CaseInsensitive) == 0;
}

// How a line is drawn.
enum class Marca {
    Ninguna,
    Enviada,       // sent to the kitchen: orange
    Retenida,      // held: blue
    NotaGuardada,  // a note read with its saved line: its text orange
};

} // namespace lineas

struct LineaComanda {
    qint32 folio = 0;                     // kFolio
    bool notaIncluida = false;            // a note the save folded into its line's comment
    QString tipo;                         // kTipo
    std::optional<qint32> identificador;  // kIdentificador; none on a course header
    QString texto;                        // kTexto
    std::optional<Currency> precio;       // kPrecio; none on a course header
    QString estado;                       // kEstado
    std::optional<qint32> grupo;          // kGrupo
    std::optional<Currency> neto;         // kNetoOHora of a new line
    QString hora;                         // kNetoOHora of a saved line
    qint32 seccion = 0;                   // kSeccion; 0 outside a package
    bool modificadorNuevo = false;        // kModificadorNuevo: a modifier or note added on the screen
    std::optional<qint16> tiempo;         // kTiempo
    lineas::Marca marca = lineas::Marca::Ninguna;
    int marcasDeRenglon = 0;              // a note's "<N>": it shows that many rows high

    // Not saved yet: no folio, nor folded into a saved line.
    bool nueva() const { return folio == 0 && !notaIncluida; }
    bool enviada() const { return marca == lineas::Marca::Enviada; }
};

class LineasDeComanda {
public:
    // A run of selected rows, `desde` to `hasta`.
    struct Bloque {
        int desde = 0;
        int hasta = 0;
        bool operator==(const Bloque&) const = default;
    };

    int renglones() const { return static_cast<int>(lineas_.size()); }
    // Rows count from 1.
    const LineaComanda& linea(int renglon) const { return lineas_[renglon - 1]; }
    // The kind of a row; empty outside the lines.
    QString tipo(int renglon) const;

    // A new line after the last; its row.
    int agregar(const LineaComanda& linea);
    // A new line before `renglon` (after the last past them); its row.
    int insertar(int renglon, const LineaComanda& linea);
    void quitar(int renglon, int cuantos = 1);
    // The lines of another account, or none: nothing selected.
    void cargar(QList<LineaComanda> lineas);
    void cambiar(int renglon, const std::function<void(LineaComanda&)>& cambio);

    // The product line a row belongs to: the row itself or the nearest
    // product line above; 0 when there is none.
    int productoDe(int renglon) const;
    // The last row of the run of modifiers and notes below a product line.
    int finDelGrupo(int producto) const;
    // The package line above an article; 0 when there is none.
    int paqueteDe(int articulo) const;
    // The first row after `despues` of kind `tipo`; 0 when there is none.
    int siguiente(const QString& tipo, int despues = 0) const;
    // Where an article of `seccion` goes: the first line, from the top, of
    // package `paquete` whose section holds fewer than `permitidos` articles
    // (0 when none has room), and whether a line of that package was full.
    struct LugarDeArticulo {
        int paquete = 0;
        bool lleno = false;
    };
    LugarDeArticulo lugarDeArticulo(qint32 paquete, qint32 seccion, int permitidos) const;
    // Where a modifier or note for the line at `renglon` goes: after that
    // product's modifiers, before its notes; at a modifier or note, after
    // the modifiers from there.
    int lugarDeModificador(int renglon) const;

    // Selecting adds a run after those selected before; letting rows go
    // splits the runs that held them. A row inserted inside a run splits it.
    void seleccionar(int desde, int hasta, bool seleccionado);
    // A product line takes its modifiers and notes into its state, and
    // becomes the active row. A modifier or note just selected stays alone;
    // one just let go lets its product's whole group go. A course header
    // changes nothing.
    void seleccionarConSuGrupo(int renglon, bool seleccionado);
    void limpiarSeleccion();
    bool seleccionado(int renglon) const;
    // The selected rows, top to bottom.
    QList<int> seleccionados() const;
    // The selected runs, in the order they were selected.
    const QList<Bloque>& bloques() const { return bloques_; }
    // The row last touched or written; 0 for none. It follows the rows
    // inserted and removed above it.
    int activo() const { return activo_; }
    void activar(int renglon);

    // Whether a row holds something not saved yet: a new line, or a modifier
    // or note added on the screen.
    bool hayNuevas() const;
    // The sum of the prices.
    Currency suma() const;

    // What a change touched, for the view to draw only that.
    struct Cambio {
        enum class Tipo {
            Todo,       // every line: another account's
            Insertado,  // a line put at `renglon`, the rows from there moved down
            Quitados,   // `cuantos` lines taken from `renglon`
            Cambiado,   // the line at `renglon`
            Seleccion,  // only the selection or the active row
        };
        Tipo tipo = Tipo::Todo;
        int renglon = 0;
        int cuantos = 0;
    };

    // Called after every change, for the view, with what it touched.
    void alCambiar(std::function<void(const Cambio&)> aviso) { aviso_ = std::move(aviso); }

private:
    void soltar(int desde, int hasta);
    void avisar(const Cambio& cambio);

    QList<LineaComanda> lineas_;
    QList<Bloque> bloques_;
    int activo_ = 0;
    std::function<void(const Cambio&)> aviso_;
};
