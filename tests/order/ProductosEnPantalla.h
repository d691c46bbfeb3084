#pragma once

// The order screen on terminal 1 (menu 1, default submenu 1 "Entradas")
// for the tests of product entry: an empty order to add lines to, products
// made for a case, and the new rows read back whole.

#include "CuentaEnPantalla.h"

#include "core/Literales.h"

class ProductosEnPantalla : public CuentaEnPantalla {
protected:
    static constexpr qint32 kFolioVacio = 2000;

    // A new order of table 40 (Ana, terminal 1) without lines, its account in `tiempo`, on the screen.
    static frmComanda& vacia(int tiempo = 1)
    {
        ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, Abierta) "
                 "VALUES (2000, 1, 40, 'N', 1, 1)");
        ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Ultimo_Tiempo) VALUES (2000, 1, 1, "
                 + NumeroSQL(tiempo) + ")");
        return cuenta(kFolioVacio, 1);
    }

    // A product on both demo menus at `precio` with 16 % IVA, in `submenu`.
    static void producto(qint32 id, const QString& boton, const QString& completo, qint32 submenu,
                         double precio = 116, qint32 existencia = -1)
    {
        ejecutar("INSERT INTO Producto (ID_Producto, Nombre_Boton, Nombre_Completo, Existencia, ID_Grupo_Impresoras) "
                 "VALUES (" + NumeroSQL(id) + ", " + TextoSQL(boton) + ", " + TextoSQL(completo) + ", "
                 + NumeroSQL(existencia) + ", 1)");
        ejecutar("INSERT INTO ImpuestosXProducto (ID_Producto, ID_Impuesto) VALUES (" + NumeroSQL(id) + ", 1)");
        for (int menu : {1, 2})
            ejecutar("INSERT INTO ProductosXMenu (Id_Menu, ID_Producto, Precio_Producto) VALUES (" + NumeroSQL(menu)
                     + ", " + NumeroSQL(id) + ", " + NumeroSQL(precio) + ")");
        ejecutar("INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES (" + NumeroSQL(submenu) + ", "
                 + NumeroSQL(id) + ")");
    }

    // A saved line of `producto` on an account.
    static void lineaGuardada(qint32 folioLinea, qint32 comanda, qint16 control, qint32 producto, qint16 cuenta = 1)
    {
        ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
                 "Nombre_Cuenta) VALUES (" + NumeroSQL(folioLinea) + ", " + NumeroSQL(comanda) + ", "
                 + NumeroSQL(control) + ", " + NumeroSQL(cuenta) + ", " + NumeroSQL(producto) + ", 'Linea')");
    }

    // A row whole: kind|folio|id|text|price|state|group|net|section|course.
    static std::string nueva(const frmComanda& pantalla, int renglon)
    {
        QStringList celdas;
        for (int columna = 1; columna <= lineas::kColumnas; ++columna)
            if (columna != lineas::kModificadorNuevo)
                celdas << pantalla.fpsComanda->text(columna, renglon);
        celdas.swapItemsAt(0, 1);
        return celdas.join('|').toStdString();
    }

    // The products on the screen's buttons, by their Tag; "" for a blank one.
    static QStringList etiquetas(const frmComanda& pantalla)
    {
        QStringList tags;
        for (const QPushButton* boton : pantalla.cmdProductos)
            tags << Tag(boton);
        return tags;
    }
};
