#pragma once

// "Anulaciones de productos": the modal picker of the reason for cancelling
// lines already sent to the kitchen. The reasons of Tipos_Anulacion are
// button cells, three a row, each row followed by a spacer; the columns
// beside each button keep its reason's id and stock flag out of view.
// A pressed reason is kept and the picker hides itself, staying loaded with
// its grid for the next press; "Cancelar" and the close box give -1.

#include "core/Form.h"
#include "platform/Grid.h"

#include <QDialog>
#include <QPushButton>
#include <QWidget>

class FrmAnulaciones : public Form<QDialog> {
    Q_OBJECT

public:
    FrmAnulaciones();

    // The reason pressed: its id, -1 after a cancel.
    qint16 Tipo_Anulacion() const { return MnTipoAnulacion; }
    // Its caption; a cancel leaves it as it was.
    QString Nombre_Anulacion() const { return MsNombreAnulacion; }
    // Its Regresa_Existencia is not 0; false after a cancel.
    bool Regresar_Existencia() const { return MbRegresarExistencia; }

    Grid* sprAnulaciones;
    QWidget* FraScroll;
    QPushButton* cmdArriba;
    QPushButton* CmdAbajo;
    QPushButton* cmdCancelar;

protected:
    bool onQueryUnload(UnloadMode mode) override;

private:
    void llenar();
    void sprAnulaciones_ButtonClicked(int col, int row);
    void cmdCancelar_Click();

    qint16 MnTipoAnulacion = 0;
    QString MsNombreAnulacion;
    bool MbRegresarExistencia = false;
};
