// "Cancelar" on the order screen. Demo table 2 (folio 996, terminal 1, Ana,
// who holds permission 39) has sent lines: a guacamole (98.00, cold kitchen,
// printer 10) with its note, a hamburger (150.00, hot kitchen, printer 2)
// with its priced extras "Extra queso" (18) and "Extra tocino" (22), an
// arrachera; and a held fish saved but not sent. Terminal 1's ticket
// printer is 4. Reasons: 3 "Demora", 4 "Producto dañado".

#include "GuardadoDePrueba.h"
#include "tests/core/FallasDePrueba.h"

#include "core/Variante.h"
#include "order/FrmAnulaciones.h"
#include "staff/frmAcceso.h"
#include "tickets/TicketCancelacion.h"
#include "DailyLog.h"
#include "Spool.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

// Fixture for Cancelar on saved orders. It sets a 32-column ticket and user ADMIN, which the
// expected tickets and notices carry. TearDown unloads the reasons picker so a case that leaves it
// loaded does not reach the next.
class Cancelacion : public GuardadoDePrueba {
protected:
    void SetUp() override
    {
        GuardadoDePrueba::SetUp();
        funciones({8});
        kalvo.MnAnchoTicket = 32;
        kalvo.MsUsuario = "ADMIN";
    }

    void TearDown() override
    {
        forms::unload<FrmAnulaciones>();
        GuardadoDePrueba::TearDown();
    }

    static frmComanda& mesa2()
    {
        kalvo.MsMesa = "2";
        // Opens account 1 of folio 996 as table 2 and shows it.
        frmComanda& pantalla = cuenta(996, 1);
        pantalla.mostrar();
        // The account's total as the server works it out, before anything is cancelled.
        ejecutar("Totalizar_Cuenta 996,1,1");
        return pantalla;
    }

    static void seleccionar(frmComanda& pantalla, const QStringList& textos)
    {
        // The selection is cleared first, then each row found by its text is added to it.
        pantalla.lineas().limpiarSeleccion();
        for (const QString& texto : textos) {
            const int r = renglon(pantalla, texto);
            pantalla.lineas().seleccionar(r, r, true);
        }
    }

    static double suma(const frmComanda& pantalla)
    {
        double suma = 0;
        for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r)
            suma += pantalla.fpsComanda->value(lineas::kPrecio, r).toDouble();
        return suma;
    }

    static QStringList textos(const frmComanda& pantalla)
    {
        QStringList filas;
        for (int r = 1; r <= pantalla.fpsComanda->maxRows(); ++r)
            filas << pantalla.fpsComanda->text(lineas::kTexto, r).trimmed();
        return filas;
    }

    // The stored account total, read after Totalizar_Cuenta or a cancellation recalculates it.
    static double total(qint32 folio = 996) { return escalar(QString("SELECT Total FROM Cuenta WHERE ID_Comanda=%1").arg(folio)).toDouble(); }
    // Marked lines of folios 996 and 1001 as id|reason|employee. 100107|1|1 is already marked in
    // the demo data and is the baseline every case expects unchanged.
    static Filas anuladas() { return filas("SELECT ID_ProductosXCuenta, ID_Tipo_Anulacion, Empleado_Anulacion FROM ProductosXCuenta WHERE ID_Tipo_Anulacion IS NOT NULL AND ID_Comanda IN (996, 1001) ORDER BY ID_ProductosXCuenta"); }
    // One log entry is expected per cancelled product line.
    static Filas auditadas() { return filas("SELECT Texto FROM Bitacora WHERE Texto LIKE 'ID_ProdXCta%' ORDER BY ID_Bitacora"); }
    // The cancellation notices: printer and texts after the heading, joined by " / ".
    static Filas avisosDeCocina()
    {
        Filas avisos;
        // Each kitchen job of class C becomes printer:user:texts, skipping text rows 1 to 4, the
        // heading.
        for (const std::string& fila : filas("SELECT c.ID_Impresora || ':' || c.Usuario || ':' || GROUP_CONCAT(t.Texto, ' / ') "
                                             "FROM Cola_Cocina c JOIN Cola_Cocina_Texto t ON t.ID_Trabajo = c.ID_Trabajo "
                                             "WHERE c.Clase = 'C' AND t.Renglon > 4 GROUP BY c.ID_Trabajo ORDER BY c.ID_Trabajo"))
            avisos.push_back(fila);
        return avisos;
    }
    static bool tablaDeCancelacion()
    {
        try {
            // The query throws db::DbError when the temporary table does not exist, so false means
            // the press left no working table behind.
            MoConexion().query("SELECT COUNT(*) FROM #Tmp_Imprimir_C");
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    }
};

TEST_F(Cancelacion, AnEmptyGridOrNoSelectionShowsItsMessageAndStillEnds)
{
    struct Caso {
        qint32 folio;
        QString mensaje;
    };
    // An order with no lines (folio 1004) and a filled order with nothing selected each stop with
    // their message.
    for (const Caso& caso : {Caso{1004, "No hay productos en comanda"},
                             Caso{996, "Primero seleccione el o los artículos a cancelar"}}) {
        kalvo.MsMesa = caso.folio == 996 ? "2" : "13";
        frmComanda& pantalla = cuenta(caso.folio, 1);
        ejecutar(QString("Totalizar_Cuenta %1,1,1").arg(caso.folio));
        const double correcto = total(caso.folio);
        // The total is spoiled to 12345 to show that the press totals the account again even when
        // it stops at the message.
        ejecutar(QString("UPDATE Cuenta SET Total=12345 WHERE ID_Comanda=%1").arg(caso.folio));
        pantalla.lineas().limpiarSeleccion();
        EXPECT_EQ(cancelar(pantalla, {}, 1), QStringList{caso.mensaje});
        EXPECT_EQ(total(caso.folio), correcto) << "the account is totalled again";
        EXPECT_FALSE(tablaDeCancelacion());
    }
    EXPECT_EQ(trabajosImpresos().size(), 0);
    // Neither stop printed or marked anything.
    EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
}

TEST_F(Cancelacion, UnsentLinesLeaveWithoutChecksAndSavedOnesAreDeleted)
{
    kalvo.MnIDEmpleado = 2;  // no permission 39, which unsent lines do not need
    // A payment exists, yet a selection of unsent lines only still passes.
    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago) VALUES (996, 1, 1, 10)");
    frmComanda& pantalla = mesa2();
    pantalla.cmdProductos[0]->click();  // a new guacamole
    ASSERT_EQ(pantalla.cmdProductos[0]->text(), "Guacamole\n(2)");
    const double antes = total();
    const int filasAntes = pantalla.fpsComanda->maxRows();
    seleccionar(pantalla, {"Pescado a la talla"});
    // The new guacamole is the last grid row, selected alongside the held fish; both are unsent.
    pantalla.lineas().seleccionar(filasAntes, filasAntes, true);
    EXPECT_EQ(cancelar(pantalla), QStringList{});

    EXPECT_EQ(pantalla.fpsComanda->maxRows(), filasAntes - 2);
    EXPECT_FALSE(textos(pantalla).contains("Pescado a la talla"));
    EXPECT_EQ(textos(pantalla).count("Guacamole"), 1);
    // The product button's count goes from 2 to 1.
    EXPECT_EQ(pantalla.cmdProductos[0]->text(), "Guacamole\n(1)") << "the count drops";
    // The held fish was saved, so its row 99610 is deleted rather than marked cancelled.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta=99610"), Filas{"0"});
    EXPECT_NEAR(total(), antes - 245, 0.001) << "the fish was 211.2069 and its tax 33.7931";
    EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
    EXPECT_EQ(trabajosImpresos().size(), 0);
    EXPECT_EQ(avisosDeCocina(), Filas{});
}

TEST_F(Cancelacion, AnUnsentPackageHeaderTakesItsArticlesOutOfTheGridAndTheDatabase)
{
    // The set meal saved and held: its articles, the chicken's note, up to the fish.
    ejecutar("UPDATE ProductosXCuenta SET Preparado=0 WHERE ID_Paquete=99606");
    frmComanda& pantalla = mesa2();
    seleccionar(pantalla, {"Comida corrida"});
    EXPECT_EQ(cancelar(pantalla), QStringList{});

    for (const char* texto : {"Comida corrida", "Sopa de tortilla", "Pollo con mole", "Sin ajonjolí", "Agua de horchata"})
        EXPECT_FALSE(textos(pantalla).contains(texto)) << texto;
    EXPECT_TRUE(textos(pantalla).contains("Pescado a la talla")) << "the next product stays";
    // Of ids 99606 to 99610 only the fish 99610 remains, and the package's control row is gone
    // too.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta FROM ProductosXCuenta WHERE ID_ProductosXCuenta BETWEEN 99606 AND 99610"),
              Filas{"99610"});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Control_Paquetes WHERE ID_ProductosXCuenta=99606"), Filas{"0"});
    EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
    EXPECT_EQ(trabajosImpresos().size(), 0);
}

TEST_F(Cancelacion, AnUnsentCourseHeaderStaysDeselectedAndARowWithoutKindStopsThePress)
{
    // A new line with an empty type stops the press with a message and nothing leaves. With type T
    // it is kept and deselected while the fish leaves.
    const struct {
        const char* tipo;  // given to a new line selected before the held fish
        QStringList mensajes;
        bool pescadoSale;
    } casos[] = {
        {"", {"Seleccione un producto!"}, false},
        {"T", {}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        frmComanda& pantalla = mesa2();
        pantalla.cmdProductos[0]->click();  // a new guacamole
        const int nueva = pantalla.fpsComanda->maxRows();
        // cambiar rewrites the new line's type in place before it is selected.
        pantalla.lineas().cambiar(nueva, [&caso](LineaComanda& linea) { linea.tipo = caso.tipo; });
        pantalla.lineas().limpiarSeleccion();
        pantalla.lineas().seleccionar(nueva, nueva, true);
        const int pescado = renglon(pantalla, "Pescado a la talla");
        pantalla.lineas().seleccionar(pescado, pescado, true);
        const qsizetype guacamoles = textos(pantalla).count("Guacamole");
        EXPECT_EQ(cancelar(pantalla, {}, caso.mensajes.size()), caso.mensajes);

        EXPECT_EQ(textos(pantalla).count("Guacamole"), guacamoles) << "the new line stays";
        EXPECT_EQ(textos(pantalla).contains("Pescado a la talla"), !caso.pescadoSale);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta=99610"),
                  Filas{caso.pescadoSale ? "0" : "1"});
        if (caso.pescadoSale) {
            EXPECT_EQ(seleccionados(pantalla), QList<int>{}) << "the header is deselected";
        }
        EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
        EXPECT_EQ(trabajosImpresos().size(), 0);
        // Unloads the screen so the next case opens table 2 afresh.
        descargar();
    }
}

TEST_F(Cancelacion, ALoadedModifierOfALineNotSentIsDeletedAloneAndTheProductStays)
{
    // Two modifiers on the held fish; the type 5 one (Sin cebolla) shows on the row right below
    // the fish.
    ejecutar("INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, Texto_Modificador) "
             "VALUES (99610, 5, 0, 'Sin cebolla'), (99610, 13, 0, 'Salsa aparte')");
    frmComanda& pantalla = mesa2();
    const int pescado = renglon(pantalla, "Pescado a la talla");
    ASSERT_EQ(pantalla.fpsComanda->text(lineas::kTexto, pescado + 1).trimmed(), "Sin cebolla");
    pantalla.lineas().limpiarSeleccion();
    pantalla.lineas().seleccionar(pescado + 1, pescado + 1, true);
    // Only that modifier row is selected. The press deletes that one modifier, records its DELETE
    // in Transacciones, and leaves the fish and the type 13 modifier.
    EXPECT_EQ(cancelar(pantalla), QStringList{});

    EXPECT_EQ(filas("SELECT ID_Tipo_Modificador FROM Modificador WHERE ID_ProductosXCuenta=99610"), Filas{"13"});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta=99610"), Filas{"1"});
    EXPECT_EQ(filas("SELECT Transaccion FROM Transacciones"),
              Filas{"DELETE FROM Modificador WHERE ID_ProductosXCuenta=99610 AND ID_Tipo_Modificador=5"});
    EXPECT_EQ(pantalla.fpsComanda->text(lineas::kTexto, pescado).trimmed(), "Pescado a la talla");
    EXPECT_EQ(pantalla.fpsComanda->text(lineas::kTexto, pescado + 1).trimmed(), "Salsa aparte");
}

TEST_F(Cancelacion, SentLinesAreCancelledWithOneReasonOneTicketAndOneNotice)
{
    frmComanda& pantalla = mesa2();
    const double antes = total();
    const double sumaAntes = suma(pantalla);
    // The selection mixes a sent product, one of its two extras, a note row and the guacamole.
    seleccionar(pantalla, {"Hamburguesa", "Extra queso", "Sin picante<N>To", "Guacamole"});
    const QDateTime desde = QDateTime::currentDateTime();
    EXPECT_EQ(cancelar(pantalla, "Demora"), QStringList{});
    const QDateTime hasta = QDateTime::currentDateTime();

    EXPECT_EQ(anuladas(), (Filas{"99601|3|1", "99605|3|1", "100107|1|1"}));
    EXPECT_EQ(auditadas(), (Filas{"ID_ProdXCta 99601 anulado", "ID_ProdXCta 99605 anulado"}));
    // The stored total drops 288 because the hamburger leaves with both extras. The grid sum and
    // the ticket drop only the selected 266 (98 + 150 + 18), and Extra tocino stays on screen.
    EXPECT_NEAR(total(), antes - 288, 0.001) << "98 the guacamole, 190 the hamburger with both extras";
    // One notice per kitchen printer: 2 for the hamburger and its extras, 10 for the guacamole.
    EXPECT_EQ(avisosDeCocina(), (Filas{"2:ADMIN:<N><H><B>Hamburguesa</B></H> / <N><H><B>Extra queso</B></H> / "
                                       "<N><H><B>Extra tocino</B></H>",
                                       "10:ADMIN:<N><H><B>Guacamole</B></H>"}));
    EXPECT_FALSE(textos(pantalla).contains("Guacamole"));
    EXPECT_FALSE(textos(pantalla).contains("Hamburguesa"));
    EXPECT_FALSE(textos(pantalla).contains("Extra queso"));
    EXPECT_TRUE(textos(pantalla).contains("Extra tocino"));
    EXPECT_EQ(pantalla.lblSuma->text(), TextoMoneda(sumaAntes - 266) + " M.N.");
    EXPECT_FALSE(tablaDeCancelacion());

    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "T");
    EXPECT_EQ(trabajos[0].impresora, 4);
    EXPECT_EQ(trabajos[0].usuario, "ADMIN");
    ASSERT_EQ(trabajos[0].textos.size(), 5);
    const QString hora = trabajos[0].textos[0].left(16);
    // The minute is checked against both ends of the press, since it may turn during it.
    EXPECT_TRUE(hora == desde.toString("dd/MM/yyyy HH:mm") || hora == hasta.toString("dd/MM/yyyy HH:mm")) << hora.toStdString();
    // Heading, then each selected item with its price, then the 266 total, all at 32 columns; the
    // extra is indented.
    EXPECT_EQ(trabajos[0].textos,
              (QStringList{TextoEncabezadoCancelacion({hora, "ADMIN", "Ana", "2", "996", "Demora"}, 32),
                           TextoLineaCancelacion("Guacamole", 98, 32), TextoLineaCancelacion("Hamburguesa", 150, 32),
                           TextoLineaCancelacion("    Extra queso", 18, 32), TextoTotalCancelacion(266, 32)}));
}

TEST_F(Cancelacion, ASentModifierSelectedAloneIsPrintedAndLeavesTheGridOnly)
{
    frmComanda& pantalla = mesa2();
    const Filas modificadores = filas("SELECT ID_ProductosXCuenta, Texto_Modificador FROM Modificador ORDER BY 1, 2");
    // Exactly one Extra queso modifier is stored, and the snapshot is compared afterwards.
    ASSERT_EQ(std::count_if(modificadores.begin(), modificadores.end(),
                            [](const std::string& fila) { return fila.ends_with("|Extra queso"); }),
              1);
    seleccionar(pantalla, {"Extra queso"});
    EXPECT_EQ(cancelar(pantalla, "Demora"), QStringList{});

    EXPECT_FALSE(textos(pantalla).contains("Extra queso"));
    EXPECT_TRUE(textos(pantalla).contains("Hamburguesa"));
    // A sent modifier cancelled alone leaves the Modificador table untouched and marks no line,
    // but still prints a ticket.
    EXPECT_EQ(filas("SELECT ID_ProductosXCuenta, Texto_Modificador FROM Modificador ORDER BY 1, 2"), modificadores);
    EXPECT_EQ(anuladas(), Filas{"100107|1|1"}) << "no product line is cancelled";
    EXPECT_EQ(auditadas(), Filas{});
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    ASSERT_EQ(trabajos[0].textos.size(), 3);
    // The ticket has one line and a total of 18.
    EXPECT_EQ(trabajos[0].textos.mid(1),
              (QStringList{TextoLineaCancelacion("    Extra queso", 18, 32), TextoTotalCancelacion(18, 32)}));
}

TEST_F(Cancelacion, PaymentsStopThePressBeforeAnUnsentLineLeaves)
{
    ejecutar("INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, Monto_Pago) VALUES (996, 1, 1, 10)");
    frmComanda& pantalla = mesa2();
    const QStringList antes = textos(pantalla);
    // The fish is unsent, but Arrachera is sent, so the recorded payment stops the whole press.
    seleccionar(pantalla, {"Pescado a la talla", "Arrachera"});
    EXPECT_EQ(cancelar(pantalla, {}, 1), QStringList{"Ya existen pagos para esta cuenta, para realizar la cancelación "
                                                     "es necesario anular los pagos"});
    EXPECT_EQ(textos(pantalla), antes);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta=99610"), Filas{"1"});
    EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
    EXPECT_EQ(trabajosImpresos().size(), 0);
    EXPECT_FALSE(tablaDeCancelacion());
}

TEST_F(Cancelacion, AFailedCheckChangesNothingAndPrintsNothing)
{
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString razon;  // the picker's answer; empty when it is not shown
        QStringList mensajes;
    };
    // Each case fails a different check. The checks are: no permission 39, a courtesy on 99604,
    // the reason picker abandoned, and printer 4 no longer a ticket printer.
    const QList<Caso> casos{
        {"sin permiso 39", [] { kalvo.MnIDEmpleado = 2; }, {},
         {"No tiene privilegios para cancelar productos preparados"}},
        {"cortesía", [] { ejecutar("INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia) VALUES (99604, 1)"); },
         {}, {"Existen una cortesia asignada a este producto, primero elimine la cortesia!"}},
        {"razón abandonada", [] {}, "Cancelar", {}},
        {"sin impresora de tickets", [] { ejecutar("UPDATE Impresora SET EsDeCheques=0 WHERE ID_Impresora=4"); },
         "Demora", {"No hay definidas impresoras locales en esta terminal"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case restores the demo branch and employee 1, since the first case changes the
        // employee and others change data.
        nuevaSucursal();
        kalvo.MnIDEmpleado = 1;
        caso.preparar();
        frmComanda& pantalla = mesa2();
        const QStringList antes = textos(pantalla);
        seleccionar(pantalla, {"Pescado a la talla", "Guacamole", "Arrachera"});
        // An empty reason means the picker is not expected. The message count lets cancelar answer
        // exactly those.
        EXPECT_EQ(cancelar(pantalla, caso.razon, static_cast<int>(caso.mensajes.size())), caso.mensajes);
        EXPECT_EQ(textos(pantalla), antes);
        EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
        EXPECT_EQ(auditadas(), Filas{});
        EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta=99610"), Filas{"1"});
        EXPECT_EQ(trabajosImpresos().size(), 0);
        EXPECT_EQ(avisosDeCocina(), Filas{});
        EXPECT_FALSE(tablaDeCancelacion());
        EXPECT_EQ(forms::loaded<FrmAnulaciones>(), nullptr) << "never shown, or unloaded";
    }
}

TEST_F(Cancelacion, AFailureRollsEverythingBackPrintsNothingAndTheNextPressWorks)
{
    const char* fallas[] = {
        "BEFORE UPDATE OF ID_Tipo_Anulacion ON ProductosXCuenta WHEN NEW.ID_ProductosXCuenta = 99604",
        "BEFORE UPDATE OF EnUsoPor ON Comanda",  // the transaction's own hold of the order
    };
    for (const char* falla : fallas) {
        SCOPED_TRACE(falla);
        // Any armed failure is cleared before the screen opens, so only the press meets the new
        // one.
        fallarCuando("");
        frmComanda& pantalla = mesa2();
        const double antes = total();
        fallarCuando(falla);
        seleccionar(pantalla, {"Guacamole", "Arrachera"});
        // The failure shows one message, and everything rolls back: no open transaction, no marks,
        // log entries, total change, notices or print.
        EXPECT_EQ(cancelar(pantalla, "Demora", 1).size(), 1);
        EXPECT_FALSE(transaccionAbierta());
        EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
        EXPECT_EQ(auditadas(), Filas{});
        EXPECT_EQ(total(), antes);
        EXPECT_EQ(avisosDeCocina(), Filas{});
        EXPECT_EQ(trabajosImpresos().size(), 0);
        EXPECT_TRUE(textos(pantalla).contains("Guacamole"));
        const QStringList log = bitacora();
        const qsizetype error = log.lastIndexOf("**************ERROR***************");
        ASSERT_GE(error, 0);
        // The line after the last error banner holds the control name, a nonzero error number that
        // may be negative, and the failure's description.
        const QString linea = log.value(error + 1);
        EXPECT_TRUE(QRegularExpression("^cmdCancelar-?[1-9][0-9]*Falla de prueba$").match(linea).hasMatch())
            << "with its number and description: " << linea.toStdString();
        // After the failure the order screen is hidden and the sign-in screen shows.
        EXPECT_FALSE(pantalla.isVisible()) << "signed out";
        ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
        EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
    }

    // With failures cleared, the same press succeeds: 99601 and 99604 are marked and one ticket of
    // four texts is printed (heading, two lines, total).
    fallarCuando("");
    frmComanda& otra = mesa2();
    seleccionar(otra, {"Guacamole", "Arrachera"});
    EXPECT_EQ(cancelar(otra, "Demora"), QStringList{});
    EXPECT_EQ(anuladas(), (Filas{"99601|3|1", "99604|3|1", "100107|1|1"}));
    ASSERT_EQ(trabajosImpresos().size(), 1);
    EXPECT_EQ(trabajosImpresos()[0].textos.size(), 4);
}

TEST_F(Cancelacion, ALinePreparedButNeverSavedTakesTheSentPathWithFolioZero)
{
    // Table 13 (folio 1004, Juan's) shares its number with an order of terminal 3 that asked first.
    ejecutar("INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Num_Anexo) VALUES (1004, 3, 50, 0)");
    frmComanda& pantalla = cuenta(1004, 1);
    const int r = agregar(pantalla, {{.id = 1, .texto = "Arrachera d''Oro con salsa de la casa", .precio = "232",
                                      .estado = "1", .grupo = "1", .neto = "200"}});
    // A line added but never saved is marked as sent, so the press takes the sent path with no
    // database id: the log says 0 and no line is marked.
    pantalla.lineas().cambiar(r, [](LineaComanda& linea) { linea.marca = lineas::Marca::Enviada; });
    // The stored reason name holds two apostrophes, and cancelar picks it by that text.
    ejecutar("UPDATE Tipos_Anulacion SET Nombre_Tipos_Anulacion='Error d''''Oro' WHERE ID_Tipo_Anulacion=3");
    pantalla.lineas().limpiarSeleccion();
    pantalla.lineas().seleccionar(r, r, true);
    EXPECT_EQ(cancelar(pantalla, "Error d''Oro"), QStringList{});

    EXPECT_EQ(anuladas(), Filas{"100107|1|1"});
    EXPECT_EQ(auditadas(), Filas{"ID_ProdXCta 0 anulado"});
    EXPECT_EQ(avisosDeCocina(), Filas{});
    EXPECT_EQ(pantalla.fpsComanda->maxRows(), 0);
    // Saving afterwards writes nothing for folio 1004, because the cancelled line is gone from the
    // grid.
    EXPECT_EQ(guardar(pantalla), QStringList{});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004"), Filas{"0"});

    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    ASSERT_EQ(trabajos[0].textos.size(), 3);
    // The queue keeps a doubled apostrophe as one: a stored "''" shows that the texts were doubled.
    EXPECT_TRUE(trabajos[0].textos[0].endsWith("Empleado: Juan\r\nMesa: 13\r\nComanda: 1004-1\r\nRazón: Error d''Oro\r\n\r\n"))
        << trabajos[0].textos[0].toStdString();
    // The line text is cut to 25 characters, then the price follows.
    EXPECT_EQ(trabajos[0].textos[1], "\r\nArrachera d''Oro con sals 232.00") << "cut to 25";
    EXPECT_EQ(trabajos[0].textos[2], TextoTotalCancelacion(232, 32));
}
