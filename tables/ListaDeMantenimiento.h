#pragma once

// What the full screens made of one list share (the screens that keep
// tables, the reports, the payment adjustment, the courtesies to cancel): a
// white title, the list with its paging arrows and the white strip between
// them, a row of buttons centred at the foot, and the inactivity clock.

#include "core/RelojInactividad.h"
#include "platform/Grid.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class ListaDeMantenimiento {
public:
    // Shows the screen full size without waiting.
    void mostrar();

    QLabel* lblTitulo;
    Grid* sprMesas;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QWidget* FraScroll;
    QWidget* FraBotones;
    RelojInactividad* UsrInactivo;

protected:
    ListaDeMantenimiento(QWidget* forma, const QString& titulo);
    ~ListaDeMantenimiento() = default;

    // A button of the row at the foot.
    QPushButton* boton(const QString& texto, const char* nombre, const QColor& color);
    // The ways out, each leaving the screen unloaded: the open tables, the
    // utilities menu, and signing out.
    void conectarSalidas(QPushButton* listaMesas, QPushButton* utilerias, QPushButton* salir);
    // The load steps of the frame: teal, the clock joined, the screen's size.
    void cargar();

    // Centres the buttons made, in order, at the foot of the screen.
    void colocarBotones();

    // Shows the rows of `sql` under `encabezados` (empty when they cannot be
    // read: already reported), rows and text grown with the screen's height.
    void llenarLista(const QString& sql, const QStringList& encabezados);

    // The list below the title, `alto` high and as wide as the screen less
    // `margen` and the arrows; the arrows at its right edge, the strip
    // between them.
    void colocarLista(int anchoForma, int alto, int margen);

    // The arrows and the strip between them at `izquierda`, in twips from
    // the screen's left, their tops and heights kept.
    void colocarFlechas(int izquierda);

    // Widens every column, when needed, to its longest text.
    void ajustarColumnas();

    // The touched row; 0 without rows.
    int renglonElegido() const;

private:
    QWidget* forma_;
    QList<QPushButton*> botones_;
};
