/*
 * Builds a full-size screen the station's way and records its Form life cycle. The constructor
 * lays out a title, a grid, a search box and a frame of three flat buttons centred at the foot,
 * then paints the teal background and joins the inactivity clock as its load step. Each overridden
 * hook appends an entry to seen in call order. onQueryUnload refuses while refuseUnload is set,
 * and onKeyPreview keeps a key when its code is in keptKeys.
 */
#pragma once

// A full screen built the station's way, for the frame, the clock and the
// form life cycle: teal, its clock joined at load, a grid, a text box and
// the three bottom buttons centred at its foot.

#include "core/Form.h"
#include "core/RelojInactividad.h"
#include "core/ScreenFrame.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class PantallaDePrueba : public Form<QWidget> {
public:
    PantallaDePrueba()
        : lblTitulo(new QLabel("SELECCIONAR MESA", this)),
          sprMesas(new Grid(this)),
          txtBuscar(new TextBox(this)),
          FraBotones(new QWidget(this)),
          cmdListaMesas(new QPushButton("Lista mesas", FraBotones)),
          cmdUtilierias(new QPushButton("Utilerias", FraBotones)),
          cmdSalir(new QPushButton("Salir", FraBotones)),
          UsrInactivo(new RelojInactividad(this))
    {
        setObjectName("PantallaDePrueba");
        setWindowFlags(Qt::FramelessWindowHint);
        // The frameless screen is sized in twips from the station's screen constants and converted
        // to pixels.
        resize(twips::toPixels(twips::kScreenWidth), twips::toPixels(twips::kScreenHeight));
        lblTitulo->setObjectName("lblTitulo");
        lblTitulo->setGeometry(0, 0, width(), 30);
        lblTitulo->setAlignment(Qt::AlignCenter);
        SetForeColor(lblTitulo, Qt::white);
        sprMesas->setObjectName("sprMesas");
        sprMesas->setGeometry(twips::rect(60, 720, 20000, 9000));
        sprMesas->setMaxCols(3);
        sprMesas->setMaxRows(5);
        txtBuscar->setObjectName("txtBuscar");
        txtBuscar->setGeometry(twips::rect(60, 10000, 4000, 555));
        FraBotones->setObjectName("FraBotones");
        FraBotones->resize(twips::toPixels(8655), twips::toPixels(915));
        const QColor colours[] = {QColor(0, 192, 192), QColor(128, 128, 255), QColor(255, 81, 171)};
        int i = 0;
        for (QPushButton* button : {cmdListaMesas, cmdUtilierias, cmdSalir}) {
            button->setObjectName(i == 0 ? "cmdListaMesas" : i == 1 ? "cmdUtilierias" : "cmdSalir");
            button->resize(twips::toPixels(1395), twips::toPixels(915));
            button->setFont(StationFont("Arial", 7.8, true));
            MakeFlatButton(button, colours[i++]);
        }
        // The row is centred on the frame's middle, 8655 / 2 twips, and the frame itself is then
        // placed at the screen's foot.
        PlaceButtonRow({cmdListaMesas, cmdUtilierias, cmdSalir}, 8655 / 2, 0, 45);
        PlaceAtFoot(FraBotones, this, 25);

        // Load
        PaintTeal(this);
        JoinClock(*UsrInactivo, this);
    }

    QLabel* lblTitulo;
    Grid* sprMesas;
    TextBox* txtBuscar;
    QWidget* FraBotones;
    QPushButton* cmdListaMesas;
    QPushButton* cmdUtilierias;
    QPushButton* cmdSalir;
    RelojInactividad* UsrInactivo;

    // What the life cycle did, in order.
    QStringList seen;
    // Keys the screen keeps from its controls.
    QList<int> keptKeys;
    bool refuseUnload = false;

protected:
    void onActivate() override { seen << "Activate"; }
    void onDeactivate() override { seen << "Deactivate"; }
    bool onQueryUnload(UnloadMode mode) override
    {
        // Records whether the unload was requested by code or by the window's close box.
        seen << (mode == UnloadMode::Code ? "QueryUnload code" : "QueryUnload close box");
        return !refuseUnload;
    }
    void onUnload() override { seen << "Unload"; }
    bool onKeyPreview(QKeyEvent* key) override
    {
        // Every key is recorded by its text, even one the screen does not keep.
        seen << "Key " + key->text();
        return keptKeys.contains(key->key());
    }
};
