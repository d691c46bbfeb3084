/*
 * Lets the user pick a waiter from the employee list and then opens that waiter's sales, or goes
 * back to the open tables. The list, its scrolling and the unload rule come from the two bases.
 * This form adds the two buttons, the full-screen showing and the paths a click takes.
 */
#include "manager/FrmElegirMesero.h"

#include "core/Kalvo_Term_Globales.h"
#include "core/PantallaMesasAbiertas.h"
#include "core/Pantallas.h"
#include "core/Pictures.h"
#include "core/ScreenFrame.h"
#include "manager/FrmVentas.h"
#include "platform/Twips.h"

#include <QScreen>

FrmElegirMesero::FrmElegirMesero()
    : Form<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , ListaEmpleados(this, QStringLiteral("TRANSFERIR DE MESERO "))
    , cmdAceptar(PictureButton(FraBotones, "cmdAceptar", PictureAceptar(), QStringLiteral("Aceptar")))
    , cmdCancelar(PictureButton(FraBotones, "cmdCancelar", PictureCancelar(), QStringLiteral("Cancelar")))
    , UsrInactivo(new RelojInactividad(this))
{
    setObjectName(QStringLiteral("FrmElegirMesero"));
    setWindowTitle(QStringLiteral("Transferir mesa"));
    setDefaultButton(cmdAceptar);
    setCancelButton(cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &FrmElegirMesero::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmElegirMesero::cmdCancelar_Click);
    // The arrow buttons only move the list; the chosen row is read later, at the "Aceptar" click.
    connect(cmdArriba, &QPushButton::clicked, this, [this] { subirMeseros(); });
    connect(CmdAbajo, &QPushButton::clicked, this, [this] { bajarMeseros(); });

    // Load
    llenarMeseros(cmdAceptar, cmdCancelar);
    PaintTeal(this);
    PaintTeal(FraBotones);
    JoinClock(*UsrInactivo, this);
    resize(twips::toPixels(kalvo.MnAnchoPantalla), twips::toPixels(kalvo.MnAltoPantalla));
}

void FrmElegirMesero::mostrar()
{
    // The geometry is set to the whole screen before going full screen, so the window starts at
    // the screen's size.
    setGeometry(screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

// The person may always close it; the program only at its second asking.
bool FrmElegirMesero::onQueryUnload(UnloadMode mode)
{
    // Any mode other than Code returns true at once, so descargaPermitida is consulted only for
    // unloads asked by code.
    return mode != UnloadMode::Code || descargaPermitida();
}

void FrmElegirMesero::resizeEvent(QResizeEvent* event)
{
    Form<QWidget>::resizeEvent(event);
    colocarMeseros(this);
}

// Without a touched employee (an empty list) nothing opens.
void FrmElegirMesero::cmdAceptar_Click()
{
    // The row comes from the grid's active row, so it is whichever row was last touched.
    const std::optional<qint16> mesero = empleadoDelRenglon(sprEmpleados->activeRow());
    if (!mesero)
        return;
    FrmVentas::Empleado(*mesero);
    forms::get<FrmVentas>().mostrar();
}

void FrmElegirMesero::cmdCancelar_Click()
{
    pantallas::mesasAbiertas().mostrar();
    // The form is hidden rather than unloaded, so the list stays as it was filled.
    hide();
}
