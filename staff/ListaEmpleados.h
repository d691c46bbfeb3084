#pragma once

// What the two card lists share: a white title, the employee grid with its
// paging arrows and the white strip between them, a frame of buttons at the
// foot, and the card dialog opened for the touched row.

#include "platform/Grid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>

class ListaEmpleados {
public:
    QLabel* lblTitulo;
    Grid* sprEmpleados;  // column 1 is the employee's number
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QFrame* FraScroll;
    QFrame* FraBotones;

protected:
    ListaEmpleados(QWidget* forma, const QString& titulo);
    ~ListaEmpleados() = default;

    // Lays the grid out below the title (all in twips): `margenDerecho` less
    // the arrows' width wide, as many header-row heights high as fit in
    // `altoDisponible`; the arrows and the strip at its right.
    void colocarLista(int anchoForma, int margenDerecho, int altoDisponible);

    // Every column of the card lists as wide as its heading and values need,
    // the widest (the names) also taking what the others leave, so that the
    // columns span the list and none lies past its edge.
    void acomodarColumnas();

    // The employee number of a touched data row; nothing for the header row
    // or a number that is not an employee's.
    std::optional<qint16> empleadoDelRenglon(int renglon) const;

    // Loads the card dialog for `empleado`, shows it modally and unloads it.
    static void darTarjeta(qint16 empleado);

    // The waiter lists: the rows of Vw_EmpleadosDisponibles (none when they
    // cannot be read: already reported), the number hidden, rows and text
    // scaled to the screen's height; `aceptar` and `cancelar` side by side
    // in the foot frame.
    void llenarMeseros(QPushButton* aceptar, QPushButton* cancelar);
    // Their layout: the title, the list above the foot frame, the full name
    // taking the width that the login name and the terminal leave, each of
    // these at its width or as wide as its heading and values need.
    void colocarMeseros(QWidget* forma);
    // Their paging by eight rows: up never above the first row, down only
    // while rows below the view remain.
    void subirMeseros();
    void bajarMeseros();

    static constexpr int kAltoTitulo = 495;
};
