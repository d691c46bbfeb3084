#pragma once

// What the open-tables screen and the join screen share: the list of open
// orders an employee may see (rows of Vw_MesasAbiertas: folio, control and
// table number first), the order a row stands for, and the flat buttons
// of their bars.

#include "engine/Database.h"

#include <QColor>
#include <QString>

#include <memory>

class Grid;
class QPushButton;
class QWidget;

// The columns of Vw_MesasAbiertas that the screens read.
inline constexpr int kColumnaFolio = 1;
inline constexpr int kColumnaControl = 2;
inline constexpr int kColumnaMesa = 3;

// An open order as a row of the list shows it.
struct MesaAbierta {
    qint32 folio = 0;
    qint16 control = 0;
    QString mesa;  // the table number as shown
};

// Every open order with permission 42, else the employee's own, by table
// number. Null when the list cannot be read (reported).
std::unique_ptr<db::Recordset> AbrirMesasAbiertas(qint16 empleado);

// The order on a row of a grid filled from Vw_MesasAbiertas.
MesaAbierta MesaDelRenglon(const Grid& grid, int renglon);

// A button of a bar: 1395 by 915 twips at `izquierda`, Arial 7.8 bold, flat in `color`.
QPushButton* BotonDeBarra(const QString& texto, QWidget* barra, const char* nombre, const QColor& color, int izquierda);
inline constexpr int kAnchoBotonBarra = 1395;
inline constexpr int kAltoBotonBarra = 915;
