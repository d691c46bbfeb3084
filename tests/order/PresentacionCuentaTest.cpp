// The account shown: its saved lines from Vw_Comanda, their kinds, colours
// and course headers, the totals and "Prep. Time".

#include "CuentaEnPantalla.h"

#include "core/BaseDatos.h"
#include "core/Literales.h"
#include "core/Variante.h"
#include "platform/Twips.h"

using namespace lineas;

namespace {

// Each row reads as kind, line folio, product, text, price, package section, then "E" when the
// line was sent; a note ("C") carries its line's folio and product 0, and is shown cut off.
const QStringList kPrimerTiempo = {
    "P|99601|10|Guacamole|98||E",
    "C|99601|0|    Sin picante<N>To|0||E",
    "P|99602|41|Corona|50||E",
    "P|99603|41|Corona|50||E",
};
// The package "PP" carries the price, its articles "PA" come after it at 0, each with its section,
// and notes and modifiers come after their own line.
const QStringList kSegundoTiempo = {
    "P|99610|23|Pescado a la talla|245|",  // held: saved, not sent
    "PP|99606|57|Comida corrida|185||E",
    "PA|99607|16|Sopa de tortilla|0|3|E",
    "PA|99608|21|Pollo con mole|0|4|E",
    "C|99608|0|    Sin ajonjolí|0||E",
    "PA|99609|40|Agua de horchata|0|6|E",
    "P|99604|1|Arrachera|232||E",
    "M|99604|2|    Término medio|0||E",
    "M|99604|5|    Sin cebolla|0||E",
    "M|99604|13|    Salsa aparte|0||E",
    "P|99605|25|Hamburguesa|150||E",
    "M|99605|16|    Extra queso|18||E",
    "M|99605|18|    Extra tocino|22||E",
};

} // namespace

TEST_F(CuentaEnPantalla, SavedLinesShowUnderTheirCoursesWithNotesModifiersAndPackages)
{
    funciones({6});
    // With headers on, course 1's header sits on row 1 and course 2's on row 6, after the header
    // and the four rows of course 1.
    frmComanda& pantalla = cuenta(996, 1);
    EXPECT_EQ(renglones(pantalla), comoTexto(QStringList{"T|||Tiempo:\t1||"} + kPrimerTiempo
                                             + QStringList{"T|||Tiempo:\t2||"} + kSegundoTiempo));
    const Grid* grid = pantalla.fpsComanda;
    for (int encabezado : {1, 6}) {
        EXPECT_EQ(grid->value(kTiempo, encabezado), QVariant(encabezado == 1 ? 1 : 2));
        EXPECT_EQ(grid->foreColor(kTexto, encabezado), kColorTiempo);
        EXPECT_EQ(grid->foreColor(kTiempo, encabezado), kColorTiempo);
    }
    // Row 14 is Término medio, a modifier under the Arrachera; its course column is drawn orange
    // too.
    EXPECT_EQ(grid->foreColor(kTiempo, 14), kColorEnviado) << "a sent line is orange over every column";
    EXPECT_EQ(grid->text(kGrupo, 2), "2");
    EXPECT_EQ(grid->text(kNetoOHora, 7), "") << "the held line was never prepared";
    // 98 + 50 + 50 + 245 + 185 + 232 + 150 + 18 + 22 = 1,050.00: every line counts, the held
    // Pescado and the modifiers included, while the package articles are priced at 0.
    EXPECT_EQ(pantalla.lblSuma->text(), "$1,050.00 M.N.") << "modifiers count, headers and notes do not";
    EXPECT_EQ(pantalla.lblMesa->text(), "Mesa: 2");
    EXPECT_EQ(pantalla.lblTiempo->text(), "Tiempo: 2");
    EXPECT_EQ(pantalla.lblHuespedes->text(), "3 huéspedes");

    // Without function 6 there are no headers.
    descargar();
    funciones({});
    // The account is reloaded with no functions on: the same 17 rows, without the two headers.
    EXPECT_EQ(renglones(cuenta(996, 1)), comoTexto(kPrimerTiempo + kSegundoTiempo));
}

TEST_F(CuentaEnPantalla, NotesComeFirstAreCutAndArticlesWithoutTheirSectionShowAsPackages)
{
    // The note is cut to 16 characters after its four-space indent, and is shown directly after
    // its line, ahead of the line's modifiers.
    const QString nota = "Salsa aparte y tortillas extra";  // 30 characters
    ASSERT_EQ(nota.size(), 30);
    ejecutar("UPDATE ProductosXCuenta SET Comentario=" + TextoSQL(nota) + " WHERE ID_ProductosXCuenta=99604");
    // With its section's Control_Paquetes row deleted, the horchata is shown as a "PP" line with a
    // ">>" prefix and an empty section.
    ejecutar("DELETE FROM Control_Paquetes WHERE ID_ProductosXCuenta=99606 AND ID_Seccion_Paquete=6");
    const QStringList filas = filasDe(cuenta(996, 1));
    const qsizetype arrachera = filas.indexOf("P|99604|1|Arrachera|232||E");
    ASSERT_GE(arrachera, 0);
    EXPECT_EQ(filas.mid(arrachera, 3),
              (QStringList{"P|99604|1|Arrachera|232||E", "C|99604|0|    Salsa aparte y t|0||E",
                           "M|99604|2|    Término medio|0||E"}));
    EXPECT_TRUE(filas.contains("PP|99609|40|>>Agua de horchata|0||E")) << filas.join('\n').toStdString();
}

TEST_F(CuentaEnPantalla, ANoteIsAsHighAsItsLineMarksAskAndOneRowWithoutAny)
{
    ejecutar("UPDATE ProductosXCuenta SET Comentario='Sin ajonjolí<N>Poco arroz<n>Caliente' "
             "WHERE ID_ProductosXCuenta=99608");
    frmComanda& pantalla = cuenta(996, 1);
    const Grid* grid = pantalla.fpsComanda;
    // Rows 2 and 9 are notes, since without headers row 9 is the Pollo con mole's note.
    const int renglon = grid->rowHeight(1);
    EXPECT_EQ(grid->rowHeight(2), renglon) << "one mark: one row";
    // The comparison allows one pixel of rounding, since heights are in twips.
    EXPECT_NEAR(grid->rowHeight(9), 2 * renglon, twips::kPerPixel) << "two marks, found without regard to case";
    ejecutar("UPDATE ProductosXCuenta SET Comentario='Sin ajonjolí' WHERE ID_ProductosXCuenta=99608");
    pantalla.MostrarProductosComandaActual();
    EXPECT_EQ(grid->rowHeight(9), renglon) << "no mark: one row, not less";
}

TEST_F(CuentaEnPantalla, EachOrderOfAFolioShowsItsOwnLinesAndTable)
{
    // Control 2 under the same folio 996 is a separate order, with its own table 40 and its own
    // account.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa) VALUES (996, 2, 40)");
    ejecutar("INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES (996, 2, 1)");
    ejecutar("INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, "
             "Nombre_Cuenta, Precio_Neto) VALUES (99690, 996, 2, 1, 3, 'Refresco', 30)");
    ejecutar("INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES (99690, 4.8)");
    frmComanda& otra = cuenta(996, 2);
    // The price shown is 30 net plus 4.8 of ImpuestosXCuenta, which gives 34.8.
    EXPECT_EQ(renglones(otra), "P|99690|3|Refresco|34.8|");
    EXPECT_EQ(otra.lblMesa->text(), "Mesa: 40");
    EXPECT_EQ(otra.lblSuma->text(), "$34.80 M.N.");
    frmComanda& esta = cuenta(996, 1);
    // Loading control 1 again brings back its own 17 rows, not the other order's.
    EXPECT_EQ(esta.fpsComanda->maxRows(), 17);
    EXPECT_EQ(esta.lblMesa->text(), "Mesa: 2");
}

TEST_F(CuentaEnPantalla, EveryDemoAccountShowsTheTotalItsAccountHolds)
{
    funciones({1, 6});
    const struct {
        qint32 folio;
        qint16 control, numero;
        int renglones;
        QString pesos, dolares;
    } casos[] = {
        {1001, 1, 1, 7, "$638.00 M.N.", "$36.99 U.S."},   {1002, 2, 1, 0, "$0.00 M.N.", "$0.00 U.S."},
        {1003, 2, 1, 4, "$232.00 M.N.", "$13.45 U.S."},   {996, 1, 1, 19, "$1,050.00 M.N.", "$60.87 U.S."},
        {997, 2, 1, 5, "$220.00 M.N.", "$12.75 U.S."},    {997, 2, 2, 4, "$255.00 M.N.", "$14.78 U.S."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString("%1-%2 cuenta %3").arg(caso.folio).arg(caso.control).arg(caso.numero).toStdString());
        frmComanda& pantalla = cuenta(caso.folio, caso.control, caso.numero);
        EXPECT_EQ(pantalla.fpsComanda->maxRows(), caso.renglones);
        EXPECT_EQ(pantalla.lblSuma->text(), caso.pesos);
        EXPECT_EQ(pantalla.lblTotalUS->text(), caso.dolares);
        const double guardado = NumeroDeCampo("Total", "Cuenta",
                                              QString("ID_Comanda=%1 AND Control=%2 AND Num_Cuenta=%3")
                                                  .arg(caso.folio).arg(caso.control).arg(caso.numero));
        // The grid's sum must also match the Total stored in the account, once formatted the same
        // way.
        EXPECT_EQ(pantalla.lblSuma->text(), TextoMoneda(guardado) + " M.N.") << "the grid adds up as the account";
    }
    // When the rate is 0 the dollar total is left equal to the peso total.
    ejecutar("UPDATE Parametros SET Valor_Num=0 WHERE Id_Parametro='TC_US'");
    EXPECT_EQ(cuenta(996, 1).lblTotalUS->text(), "$1,050.00 U.S.") << "a rate of 0 counts as 1";
}

TEST_F(CuentaEnPantalla, PrepTimeShowsWhenEachLineWasPreparedInPlaceOfItsPrice)
{
    funciones({7});
    frmComanda& pantalla = cuenta(996, 1);
    const Grid* grid = pantalla.fpsComanda;
    ASSERT_TRUE(pantalla.cmdVerTiempos->isVisibleTo(&pantalla));
    ASSERT_TRUE(pantalla.cmdVerTiempos->isEnabled());
    const QString hora =
        ObtenerCampo("Hora_Preparacion", "ProductosXCuenta", "ID_ProductosXCuenta=99601").toDateTime().toString("hh:mm");
    EXPECT_EQ(grid->text(kNetoOHora, 1), hora);
    EXPECT_TRUE(grid->isColHidden(kNetoOHora));

    pantalla.cmdVerTiempos->click();
    EXPECT_TRUE(grid->isColHidden(kPrecio));
    EXPECT_FALSE(grid->isColHidden(kNetoOHora));
    // An empty account leaves the times shown; one with lines goes back to prices.
    cuenta(1002, 2);
    EXPECT_TRUE(grid->isColHidden(kPrecio));
    cuenta(996, 1);
    EXPECT_FALSE(grid->isColHidden(kPrecio));
    EXPECT_TRUE(grid->isColHidden(kNetoOHora));

    // Each press toggles the view, so two presses in a row end back on the prices.
    pantalla.cmdVerTiempos->click();
    pantalla.cmdVerTiempos->click();
    EXPECT_FALSE(grid->isColHidden(kPrecio)) << "a second press shows the prices again";
}
