#pragma once

// "Configuracion": the dialog in which a manager edits this terminal's own
// settings and acts on the terminal as a whole. The utilities menu shows it
// modally (forms::get<frmConfiguracion>().exec()); cancel and "Salir" unload
// it. Saved settings take effect at the next start of the station. "Apagar"
// and "Reiniciar" ask for a forced shutdown or restart; "Cerrar" and
// "Remplazar" leave their setting for the companion program and end the
// station at once, nobody signed out.

#include "core/Form.h"
#include "platform/TextBox.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class frmConfiguracion : public Form<QDialog> {
    Q_OBJECT

public:
    explicit frmConfiguracion(QWidget* parent = nullptr);

    // Enable or disable the settings frame and the actions frame.
    void setConfig(bool habilitado) { fraConfiguracion->setEnabled(habilitado); }
    void setAction(bool habilitado) { fraAcciones->setEnabled(habilitado); }

    QGroupBox* fraConfiguracion;  // "Calibracion y Configuracion"
    TextBox* txt2;                // Terminal
    TextBox* txt3;                // AjusteALVOK
    TextBox* txt4;                // Servidor
    TextBox* txt5;                // BackupNameServer
    TextBox* txt6;                // BASE_DE_DATOS
    TextBox* txt7;                // RutaServidor
    QPushButton* cmdKey2;
    QPushButton* cmdKey3;
    QPushButton* cmdKey4;
    QPushButton* cmdKey5;
    QPushButton* cmdKey6;
    QPushButton* cmdKey7;
    QCheckBox* chk1;  // ServEncontrado, shown only
    QCheckBox* chk2;  // Mandar_Bitacora
    QPushButton* Command6;      // save, pressed by Enter
    QPushButton* cmdcancelar2;  // cancel, pressed by Escape

    QGroupBox* fraAcciones;  // "Acciones"
    QPushButton* Command8;   // "Apagar"
    QPushButton* Command9;   // "Reiniciar"
    QPushButton* Command10;  // "Cerrar"
    QPushButton* Command1;   // "Remplazar"
    QPushButton* Command11;  // "Salir"

private:
    // The key buttons: the dialog's result goes into the field.
    void tecladoLibre(TextBox* campo, const QString& titulo, const QString& ajuste, const QString& omision);
    void tecladoNumerico(TextBox* campo, const QString& titulo, const QString& ajuste, const QString& omision);
    void Command6_Click();
    void confirmarYApagar(const QString& pregunta, bool reiniciar);
    void terminarCon(const QString& ajuste);
};
