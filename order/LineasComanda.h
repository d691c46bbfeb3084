#pragma once

// The order-line grid fpsComanda: the lines of the account shown, one per
// row from row 1, in 11 columns that every order-screen procedure addresses
// by number. New lines live only here until they are saved. A product line
// owns the run of modifier and note rows below it. Whether a line was sent
// or held is read back from the text colour of its cells.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class Grid;

namespace lineas {

// The columns; only the text, the price and the course show.
enum Columna : int {
    kFolio = 1,              // ID_ProductosXCuenta; 0 while new; 991000 on a note folded into its line
    kTipo = 2,               // TipoLinea
    kIdentificador = 3,      // ID_Producto, or ID_Tipo_Modificador on a modifier
    kTexto = 4,
    kPrecio = 5,             // currency, two decimals
    kEstado = 6,             // EstadoLinea
    kGrupo = 7,              // ID_Grupo_Impresoras
    kNetoOHora = 8,          // net price of a new line; Hora_Preparacion "hh:mm" of a saved one
    kSeccion = 9,            // ID_Seccion_Paquete of a package article
    kModificadorNuevo = 10,  // 1 on a catalogue modifier added on the screen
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

} // namespace lineas

class LineasComanda {
public:
    // Gives the grid its design: 11 columns without headers, the text, price
    // and course shown, whole rows selected one touch at a time.
    explicit LineasComanda(Grid* grid);

    Grid* grid() const { return grid_; }
    int renglones() const;
    QString tipo(int renglon) const;
    bool enviado(int columna, int renglon) const;
    bool retenido(int columna, int renglon) const;

    // A new row after the last; its number.
    int agregar();
    // Writes cells from column 1 on, as the grid's Clip takes a row's text.
    void escribir(int renglon, const QStringList& celdas);
    // Every column of the rows from `desde` to `hasta` in `color`.
    void pintar(int desde, int hasta, const QColor& color);
    // Smaller letters for a row's text too wide for its one-line cell, until
    // it reads whole; never below half their size.
    void ajustarAlAncho(int renglon);

    // The product line a row belongs to: the row itself or the nearest
    // product line above; 0 when there is none.
    int productoDe(int renglon) const;
    // The last row of the run of modifiers and notes below a product line.
    int finDelGrupo(int producto) const;
    void seleccionar(int desde, int hasta, bool seleccionado);
    // The selected rows, top to bottom.
    QList<int> seleccionados() const;

    // Whether a row holds something not saved yet: a new line, or a modifier
    // or note added on the screen.
    bool hayNuevas() const;
    // The sum of the price column over every row (empty cells count 0).
    double sumaPrecios() const;

private:
    Grid* grid_;
};
