/*
 * Gives the open-tables and join screens three things: the list of orders an employee may see, the
 * order stored on a grid row, and their flat bar buttons.
 */
#include "tables/ListaDeComandas.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/ScreenFrame.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <QPushButton>

std::unique_ptr<db::Recordset> AbrirMesasAbiertas(qint16 empleado)
{
    const QString id = NumeroSQL(empleado);
    // Any Vw_Permisos row granting this employee permission 42 widens the list to every open
    // table. A null or empty result keeps it to the employee's own tables.
    const auto permiso =
        AbrirRecordset("SELECT ID_Permiso FROM Vw_Permisos WHERE ID_Empleado=" + id + " AND ID_Permiso =42");
    if (permiso && !permiso->eof())
        return AbrirRecordset(QStringLiteral("SELECT * FROM Vw_MesasAbiertas ORDER BY Num_Mesa"));
    return AbrirRecordset("SELECT * FROM Vw_MesasAbiertas WHERE ID_Empleado=" + id + " ORDER BY Num_Mesa");
}

MesaAbierta MesaDelRenglon(const Grid& grid, int renglon)
{
    // The folio is read as a 64-bit value and narrowed to qint32. The table is taken as the cell's
    // text, so it keeps its shown form.
    return {static_cast<qint32>(grid.value(kColumnaFolio, renglon).toLongLong()),
            static_cast<qint16>(grid.value(kColumnaControl, renglon).toInt()), grid.text(kColumnaMesa, renglon)};
}

QPushButton* BotonDeBarra(const QString& texto, QWidget* barra, const char* nombre, const QColor& color, int izquierda)
{
    auto* button = new QPushButton(texto, barra);
    button->setObjectName(QLatin1String(nombre));
    button->setGeometry(twips::rect(izquierda, 0, kAnchoBotonBarra, kAltoBotonBarra));
    button->setFont(StationFont(QStringLiteral("Arial"), 7.8, true));
    MakeFlatButton(button, color);
    return button;
}
