#pragma once

// The order screen's menu tree on terminal 1 for its tests: the demo menu
// has 10 sections (Bebidas 6 and Cervezas 7 also on the fixed bar) and 120
// seasonal sections (101 to 220); its packages are the children's (6),
// the set meal (57) and the family package (61), whose sections 7, 8 and 9
// take 2, 2 and 1 articles; gift promotion 1 is "Postre de cortesía".

#include "ProductosEnPantalla.h"

#include "core/Form.h"
#include "platform/Twips.h"

#include <QPushButton>

class MenuEnPantalla : public ProductosEnPantalla {
protected:
    static constexpr int kTodos = 0;
    static constexpr int kPaquetes = 1;
    static constexpr int kProductos = 2;
    static constexpr int kObsequios = 3;

    static QStringList etiquetasDe(const QList<QPushButton*>& botones)
    {
        QStringList tags;
        for (const QPushButton* boton : botones)
            tags << Tag(boton);
        return tags;
    }

    static QStringList captionsDe(const QList<QPushButton*>& botones, int cuantos)
    {
        QStringList captions;
        for (const QPushButton* boton : botones.mid(0, cuantos))
            captions << boton->text();
        return captions;
    }

    // The button of a list whose Tag is `tag`; fails the test when there is none.
    static QPushButton* conTag(const QList<QPushButton*>& botones, const QString& tag)
    {
        for (QPushButton* boton : botones)
            if (Tag(boton) == tag)
                return boton;
        ADD_FAILURE() << "no button " << tag.toStdString();
        return botones.first();
    }

    // Terminal 1's menu cut down to its first `cuantos` submenus.
    static void subMenus(int cuantos)
    {
        ejecutar("DELETE FROM SubmenuxMenu WHERE Id_Menu=1 AND id_submenu NOT IN (SELECT TOP " + NumeroSQL(cuantos) + " ID_SubMenu FROM SubMenu "
                 "ORDER BY Orden, Nombre_SubMenu)");
    }

    static bool salio() { return bitacora().contains("SalirSistema-frmComanda"); }

    static bool visible(const frmComanda& pantalla, const QWidget* control) { return control->isVisibleTo(&pantalla); }

    static QString estado(const frmComanda& pantalla) { return Tag(pantalla.FraPaquetes); }
};
