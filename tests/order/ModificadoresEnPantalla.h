#pragma once

// The order screen for the tests of modifiers, notes and repeat: demo
// folio 1004 (table 13, no lines) or 996 (table 2, saved lines), new lines
// added as product entry adds them, the modifier panel read back, the note
// keyboard and the quantity keypad answered.

#include "GuardadoDePrueba.h"

#include "ModalAnswer.h"
#include "core/Form.h"
#include "core/Literales.h"
#include "core/frmTecladoLibre.h"
#include "core/frmTecladoNumerico.h"

#include <QPushButton>

class ModificadoresEnPantalla : public GuardadoDePrueba {
protected:
    // Demo products: the arrachera's cooking point flows by itself; the
    // enchiladas' group does not; the beer has none.
    static constexpr qint32 kArrachera = 1;
    static constexpr qint32 kEnchiladas = 2;
    static constexpr qint32 kCerveza = 4;
    static constexpr qint32 kTacos = 20;
    static constexpr qint32 kPaqueteFamiliar = 61;  // sections 7 (2 dishes), 8 (2 drinks), 9 (1 dessert)

    static frmComanda& vacia() { return cuenta(1004, 1); }

    // A group `grupo` of `cuantos` active modifiers, ids `grupo` * 100 + 1 on,
    // named "Mod 1" on and priced 1 on, given to `producto`.
    static void grupoDe(qint32 producto, qint32 grupo, int cuantos)
    {
        ejecutar("INSERT INTO Grupo_Modificadores (ID_Grupo_Modificadores, Nombre_Grupo_Modificadores) VALUES ("
                 + NumeroSQL(grupo) + ", 'Prueba')");
        for (int i = 1; i <= cuantos; ++i) {
            const qint32 id = grupo * 100 + i;
            ejecutar("INSERT INTO Tipo_Modificador (ID_Tipo_Modificador, Nombre_Tipo_Modificador, "
                     "Precio_Tipo_Modificador) VALUES (" + NumeroSQL(id) + ", " + TextoSQL("Mod " + QString::number(i))
                     + ", " + NumeroSQL(i) + ")");
            ejecutar("INSERT INTO TiposXGrupo_Modificadores (ID_Grupo_Modificadores, ID_Tipo_Modificador) VALUES ("
                     + NumeroSQL(grupo) + ", " + NumeroSQL(id) + ")");
        }
        ejecutar("UPDATE Producto SET ID_Grupo_Modificadores=" + NumeroSQL(grupo) + " WHERE ID_Producto="
                 + NumeroSQL(producto));
    }

    // The captions of the modifier buttons after the back button, blanks dropped.
    static QStringList botones(const frmComanda& pantalla)
    {
        QStringList captions;
        for (int i = 1; i < pantalla.cmdModificadores.size(); ++i)
            if (!pantalla.cmdModificadores[i]->text().isEmpty())
                captions << pantalla.cmdModificadores[i]->text();
        return captions;
    }

    static bool visible(const frmComanda& pantalla, const QWidget* control) { return control->isVisibleTo(&pantalla); }

    // Presses the modifier button that holds modifier `id`.
    static void pulsar(frmComanda& pantalla, qint32 id)
    {
        for (QPushButton* boton : pantalla.cmdModificadores)
            if (Tag(boton) == QString::number(id)) {
                boton->click();
                return;
            }
        ADD_FAILURE() << "no button holds modifier " << id;
    }

    // Schedules the note keyboard's answer: `texto` typed, or cancelled when empty.
    static void teclear(const QString& texto, QString* ofrecido = nullptr)
    {
        answerNextModal([texto, ofrecido](QWidget* dialogo) {
            auto* teclado = qobject_cast<frmTecladoLibre*>(dialogo);
            ASSERT_NE(teclado, nullptr);
            EXPECT_EQ(teclado->windowTitle(), "MODIFICADOR DE PRODUCTO");
            if (ofrecido)
                *ofrecido = teclado->txtTexto->text();
            teclado->txtTexto->setText(texto);
            pressButton(teclado, texto.isEmpty() ? "cmdCancelar" : "cmdAceptar");
        });
    }

    // Schedules the quantity keypad's answer: `numero` typed, or "Cancelar" when null.
    static void cantidad(const QString& numero)
    {
        answerNextModal([numero](QWidget* dialogo) {
            auto* teclado = qobject_cast<frmTecladoNumerico*>(dialogo);
            ASSERT_NE(teclado, nullptr);
            EXPECT_EQ(teclado->lblTituloForma->text(), "Cantidad");
            teclado->txtNumero->setText(numero);
            pressButton(teclado, numero.isNull() ? "cmdCancelar" : "cmdAceptar");
        });
    }

    // Each row as kind|folio|id|text|price|state|col 10, text line feeds as "\n".
    static QStringList renglonesNuevos(const frmComanda& pantalla)
    {
        QStringList filas;
        const Grid* grid = pantalla.fpsComanda;
        for (int r = 1; r <= grid->maxRows(); ++r) {
            QStringList celdas;
            for (int columna : {lineas::kTipo, lineas::kFolio, lineas::kIdentificador, lineas::kTexto,
                                lineas::kPrecio, lineas::kEstado, lineas::kModificadorNuevo})
                celdas << grid->text(columna, r).replace('\n', "\\n");
            filas << celdas.join('|');
        }
        return filas;
    }
};
