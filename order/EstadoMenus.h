#pragma once

// The order screen's state of its menu panels: the submenu shown, the pages
// of the pop-up, product, modifier, fixed-bar and package panels, the
// package being ordered, and what was added since the screen was last
// filled. The fields keep the screen's names; the menu-tree, product-entry,
// package, modifier and cancellation pieces read and write them.

#include <QList>
#include <QString>
#include <QtGlobal>

struct EstadoMenus {
    qint16 MnSubMenu = 0;              // ID_Submenu whose products fill the product buttons
    QString MsSubMenuActual;           // the submenu last asked for, "0" = none
    qint16 MnUltimoMenuFijo = 0;       // last element of the fixed bar holding a fixed submenu
    qint16 MnPaginaMenu = 0;           // page of the submenu pop-up, 0 = first
    qint16 MnInicioProductos = 0;      // first product shown on the product buttons
    qint16 MnInicioModificadores = 0;  // first modifier shown on the modifier buttons
    qint16 MnPaginaMenuFijo = 0;       // page of the list opened from the fixed bar
    qint16 MnPaginaPaquetes = 0;       // page of the buttons inside a package
    qint16 MnIndiceMenuFijo = 0;       // fixed-bar button last pressed
    qint16 MnIndicePaquete = 0;        // package button last pressed
    qint16 MnIDPaquete = 0;            // package being ordered, 0 = none
    QString MsNombrePaquete;           // its button's caption
    bool MbEnPaquetes = false;         // set by every press of a package button
    qint32 MnPaqueteSecciones = 0;     // the package whose sections are shown
    qint32 MnSeccionActual = 0;        // the section being filled
    // Package panel metrics (twips); nothing shown depends on them.
    qint16 MnColumnasPaquetes = 0, MnSeparacionXPaquetes = 0;
    qint16 MnRenglonesPaquetes = 0, MnSeparacionYPaquetes = 0;

    // Products (any kind but "PA") and package articles ("PA") added since
    // the screen was last filled, each beside how many times.
    QList<qint32> MnProductosAgregados, MnVecesAgregado;
    QList<qint32> MnArticulosAgregados, MnVecesArticulo;

    // The modifier, fixed-bar and package panels back to their first page.
    void primerasPaginas()
    {
        MnInicioModificadores = 0;
        MnPaginaMenuFijo = 0;
        MnPaginaPaquetes = 0;
    }

    // One more addition of `producto`: a package article among the
    // articles, any other line among the products.
    void contarAgregado(qint32 producto, bool articulo)
    {
        QList<qint32>& ids = articulo ? MnArticulosAgregados : MnProductosAgregados;
        QList<qint32>& veces = articulo ? MnVecesArticulo : MnVecesAgregado;
        const qsizetype at = ids.indexOf(producto);
        if (at >= 0) {
            ++veces[at];
            return;
        }
        ids << producto;
        veces << 1;
    }

    // One addition of `producto` less, at its first entry; none when it has none.
    void descontarAgregado(qint32 producto, bool articulo)
    {
        const qsizetype at = (articulo ? MnArticulosAgregados : MnProductosAgregados).indexOf(producto);
        if (at >= 0)
            --(articulo ? MnVecesArticulo : MnVecesAgregado)[at];
    }

    // How many times `producto` was added as anything but a package article.
    qint32 vecesAgregado(qint32 producto) const
    {
        const qsizetype at = MnProductosAgregados.indexOf(producto);
        return at >= 0 ? MnVecesAgregado[at] : 0;
    }

    // Nothing added yet.
    void sinAgregados()
    {
        MnProductosAgregados.clear();
        MnVecesAgregado.clear();
        MnArticulosAgregados.clear();
        MnVecesArticulo.clear();
    }
};
