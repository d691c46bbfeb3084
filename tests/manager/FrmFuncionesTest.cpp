// The utilities menu: its permissions, panels and way out, and the function
// screens it opens.

#include "MenuDePrueba.h"
#include "tests/core/HoraDelServidor.h"
#include "tests/core/Shots.h"

#include "core/FuncionesTerminal.h"
#include "core/frmConfiguracion.h"
#include "core/Pantallas.h"
#include "loyalty/FrmAnularCortesia.h"
#include "loyalty/RegistrarPantallasLealtad.h"
#include "loyalty/frmClientes.h"
#include "manager/FrmArtAnulados.h"
#include "manager/FrmArtDisponibles.h"
#include "manager/FrmFunciones.h"
#include "manager/FrmVentaTotal.h"
#include "manager/RegistrarPantallasFunciones.h"
#include "manager/frmResumen.h"
#include "payments/FrmAjustarPropinas.h"
#include "platform/ProcesosDePrueba.h"
#include "staff/FrmCambioPassword.h"
#include "staff/FrmFirmarEntrada.h"
#include "staff/FrmMeserosFirmados.h"
#include "staff/frmAcceso.h"
#include "tables/FrmMesasEnCero.h"
#include "tables/FrmReabrirMesa.h"
#include "tables/frmMesasAbiertas.h"
#include "tables/frmUnirMesas.h"
#include "tickets/FrmRedirigirImpresora.h"
#include "tickets/FrmReimprimircta.h"
#include "Spool.h"

#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <functional>

// Drives the utilities menu as different demo employees: which buttons each set of permissions
// enables, which panel each tab shows, and where each button leads. Most buttons replace the menu,
// leaving it unloaded while the target screen is visible, and that screen's Utilerias button
// brings the menu back. Others open a modal over it, answered ahead of time with answerNextModal.
// Several print, and the spool's jobs are then compared line by line through trabajosImpresos.
// Printing tests first pin the ticket width, the user and the employee name in kalvo, since the
// expected texts depend on them.
TEST_F(Funciones, EachShowingEnablesTheButtonsOfThePermissionsHeld)
{
    EXPECT_TRUE(habilitadas(forms::get<FrmFunciones>()).isEmpty()) << "created disabled";
    forms::unload<FrmFunciones>();

    // Employees 6 to 18 get the permission sets below; the table lists what each set is expected
    // to enable. For example, 43 alone (employee 14) enables the three terminal buttons, and
    // employee 7's 27, 53 and 54 add password, sync and join.
    empleadoCon(6, "E6", {69});
    empleadoCon(7, "E7", {43, 27, 53, 54});
    // An employee with no permissions expects only the buttons that are always enabled.
    empleadoCon(8, "E8", {});
    empleadoCon(9, "E9", {29, 50});
    empleadoCon(10, "E10", {33});
    empleadoCon(11, "E11", {44, 42});
    empleadoCon(12, "E12", {34});
    empleadoCon(13, "E13", {35});
    empleadoCon(14, "E14", {43});
    empleadoCon(15, "E15", {68});
    empleadoCon(16, "E16", {32});
    empleadoCon(17, "E17", {30});
    empleadoCon(18, "E18", {48});
    const struct {
        qint16 empleado;
        QStringList habilitadas;
    } casos[] = {
        {1,
         {"CmdAbrirMesa", "CmdActivar", "CmdAjustarPropinas", "CmdAriticulosAnulados", "CmdCortesia", "CmdMeserosFirmados",
          "CmdReimprimirCta", "CmdRepHuespedes", "CmdResumenVentas", "Command1", "cmdApagarTerminal", "cmdArticulos",
          "cmdContraseñaotro", "cmdImpresora", "cmdMesasEnCero", "cmdPuertos", "cmdRedGpo", "cmdRedirigir", "cmdRegistrar",
          "cmdReiniciarTerminal", "cmdResumen", "cmdSincroniza", "cmdUnirMesas", "cmdVentasEmp", "cmdVentasTotal",
          "cmdVerificacion"}},
        {2, {"CmdResumenVentas", "cmdVerificacion"}},
        {6, {"cmdRegistrar"}},
        {7, {"CmdActivar", "cmdApagarTerminal", "cmdContraseñaotro", "cmdReiniciarTerminal", "cmdSincroniza",
             "cmdUnirMesas"}},
        {8, {}},
        {9, {"CmdAbrirMesa", "cmdMesasEnCero"}},
        {10, {"cmdImpresora", "cmdPuertos", "cmdRedirigir"}},
        {11, {"CmdReimprimirCta"}},
        {12, {"cmdArticulos"}},
        {13, {"CmdAriticulosAnulados"}},
        {14, {"CmdActivar", "cmdApagarTerminal", "cmdReiniciarTerminal"}},
        {15, {"cmdAltaCliente"}},
        {16, {"cmdRedGpo"}},
        {17, {"CmdAjustarPropinas"}},
        {18, {"cmdResumen"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empleado);
        FrmFunciones& menu = menuDe(caso.empleado);
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(menu.windowTitle(), "Utilerias");
        EXPECT_EQ(habilitadas(menu), caso.habilitadas);
        // The tabs and Salir stay enabled whatever permissions the employee holds.
        for (QPushButton* siempre : {menu.CmdUsuarios, menu.cmdImpresoras, menu.cmdReportes, menu.cmdSeleccionarMesa,
                                     menu.cmdSalir})
            EXPECT_TRUE(siempre->isEnabled());
        // Unloading gives the next employee a menu that starts disabled.
        Unload(&menu);
    }
}

TEST_F(Funciones, AButtonIsNeverDisabledAgainWhileTheMenuStaysLoaded)
{
    FrmFunciones& menu = menuDe(1);
    const QStringList deAna = habilitadas(menu);
    ASSERT_FALSE(deAna.isEmpty());
    // Hidden rather than unloaded, so menuDe(2) reuses the same instance.
    menu.hide();
    menuDe(2);
    EXPECT_EQ(&menuDe(2), &menu);
    // Employee 2's showing does not disable Ana's buttons.
    EXPECT_EQ(habilitadas(menu), deAna);

    Unload(&menu);
    // After an unload, only employee 2's two buttons are enabled.
    EXPECT_EQ(habilitadas(menuDe(2)), (QStringList{"CmdResumenVentas", "cmdVerificacion"}))
        << "a new showing starts disabled";
}

TEST_F(Funciones, TheHiddenButtonsNeverShowAndFicharSalidaShowsWithTerminalFunction15)
{
    for (const bool funcion15 : {false, true}) {
        SCOPED_TRACE(funcion15);
        kalvo.MbFunciones[15] = funcion15;
        FrmFunciones& menu = menuDe(1);
        // The panels are shown first, so isVisibleTo depends only on each button's own visibility.
        for (QWidget* panel : {menu.fraArticulos, menu.fraSistema, menu.fraReportes})
            panel->show();
        EXPECT_FALSE(menu.cmdPuertos->isVisibleTo(&menu));
        EXPECT_FALSE(menu.cmdMesasEnCero->isVisibleTo(&menu));
        // cmdFirmar follows kalvo.MbFunciones[15].
        EXPECT_EQ(menu.cmdFirmar->isVisibleTo(&menu), funcion15);
        Unload(&menu);
    }
}

TEST_F(Funciones, TheTabsShowOnePanelEach)
{
    FrmFunciones& menu = menuDe(1);
    auto visibles = [&menu] {
        QStringList nombres;
        for (const QWidget* panel : {menu.fraArticulos, menu.fraSistema, menu.fraReportes})
            if (panel->isVisible())
                nombres << panel->objectName();
        return nombres;
    };
    // A fresh menu shows only the Reportes panel.
    EXPECT_EQ(visibles(), QStringList{"fraReportes"});
    EXPECT_EQ(menu.FraGeneral->title(), "Reportes");
    saveShot(&menu, "FrmFunciones");
    const struct {
        QPushButton* pestana;
        const char* panel;
        const char* titulo;
    } casos[] = {
        {menu.CmdUsuarios, "fraArticulos", "Financieras"},
        {menu.cmdImpresoras, "fraSistema", "Sistemas"},
        {menu.cmdReportes, "fraReportes", "Reportes"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        caso.pestana->click();
        EXPECT_EQ(visibles(), QStringList{caso.panel});
        EXPECT_EQ(menu.FraGeneral->title(), caso.titulo);
    }
}

TEST_F(Funciones, TransferAndCourtesyShowTheOpenTablesInTheirModeAndLeaveTheMenu)
{
    const struct {
        // A pointer to member, so both cases click a button on the menu that menuDe returns.
        QPushButton* FrmFunciones::*boton;
        const char* titulo;
    } casos[] = {{&FrmFunciones::Command1, "Transferir Mesa"}, {&FrmFunciones::CmdCortesia, "Seleccionar mesa"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        // Unloading the open-tables screen makes each case load it again in its own mode.
        forms::unload<frmMesasAbiertas>();
        FrmFunciones& menu = menuDe(1);
        (menu.*caso.boton)->click();
        EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
        frmMesasAbiertas* mesas = forms::loaded<frmMesasAbiertas>();
        ASSERT_NE(mesas, nullptr);
        EXPECT_TRUE(mesas->isVisible());
        EXPECT_EQ(mesas->lblTitulo->text(), caso.titulo);
        // The demo holds seven open tables.
        EXPECT_EQ(mesas->sprMesas->maxRows(), 7);
        EXPECT_TRUE(mesas->lblEmpleado->text().isEmpty()) << "its employee's data is not asked for";
    }
}

TEST_F(Funciones, UnirMesasShowsTheJoinScreenAndLeavesTheMenu)
{
    menuDe(1).cmdUnirMesas->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    frmUnirMesas* unir = forms::loaded<frmUnirMesas>();
    ASSERT_NE(unir, nullptr);
    EXPECT_TRUE(unir->isVisible());
    EXPECT_EQ(unir->sprMesas->maxRows(), 7);
}

TEST_F(Funciones, VentasTotalesShowsTheDayReportOfTheDemoDayAndLeavesTheMenu)
{
    menuDe(1).cmdVentasTotal->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmVentaTotal* reporte = forms::loaded<FrmVentaTotal>();
    ASSERT_NE(reporte, nullptr);
    EXPECT_TRUE(reporte->isVisible());
    const Grid* grid = reporte->sprDatos;
    EXPECT_EQ(grid->text(1, 3), "TOTAL CLIENTES");
    // Ten characters, such as 05/03/2024.
    EXPECT_EQ(grid->shownText(2, 1).size(), 10) << "the work date as dd/mm/yyyy";
    const int ventas = grid->searchCol(1, "TOTAL VENTAS");
    ASSERT_GT(ventas, 0);
    EXPECT_NE(grid->shownText(2, ventas), "$0.00") << "the demo day has sales";
    // The report's Utilerias unloads it.
    reporte->cmdUtilierias->click();
    EXPECT_EQ(forms::loaded<FrmVentaTotal>(), nullptr);
}

TEST_F(Funciones, CambiarContrasenaAOtroUsuarioShowsTheCardChangeListAndLeavesTheMenu)
{
    menuDe(1).cmdContraseñaotro->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmCambioPassword* lista = forms::loaded<FrmCambioPassword>();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_GT(lista->sprEmpleados->maxRows(), 0);
}

TEST_F(Funciones, AbrirMesaCerradaAndTheHiddenMesasEnCeroShowTheirScreensAndLeaveTheMenu)
{
    menuDe(1).CmdAbrirMesa->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmReabrirMesa* reabrir = forms::loaded<FrmReabrirMesa>();
    ASSERT_NE(reabrir, nullptr);
    EXPECT_TRUE(reabrir->isVisible());

    // Its "Utilerias" comes back to the menu.
    reabrir->cmdCancelar->click();
    FrmFunciones* menu = forms::loaded<FrmFunciones>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Going back unloads the reopen screen.
    EXPECT_EQ(forms::loaded<FrmReabrirMesa>(), nullptr);

    menu->cmdMesasEnCero->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    ASSERT_NE(forms::loaded<FrmMesasEnCero>(), nullptr);
    EXPECT_TRUE(forms::loaded<FrmMesasEnCero>()->isVisible());
}

TEST_F(Funciones, ListaDeMesasSalirAndActivarTerminal)
{
    FrmFunciones& menu = menuDe(1);
    menu.CmdActivar->click();
    // Activar leaves its button and the inactivity clock enabled.
    EXPECT_TRUE(menu.CmdActivar->isEnabled());
    EXPECT_TRUE(menu.UsrInactivo->Enabled());

    menu.cmdSeleccionarMesa->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    frmMesasAbiertas* mesas = forms::loaded<frmMesasAbiertas>();
    ASSERT_NE(mesas, nullptr);
    EXPECT_TRUE(mesas->isVisible());
    // Reached this way, the screen shows the signed-in user, unlike in the transfer modes.
    EXPECT_EQ(mesas->lblEmpleado->text(), "ADMIN");

    // The order is marked in use by Ana, so the test can check that Salir clears the mark to 0.
    ejecutar("UPDATE Comanda SET EnUsoPor=1 WHERE ID_Comanda=1001");
    menuDe(1).cmdSalir->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmFunciones"));
    EXPECT_EQ(NumeroDeCampo("EnUsoPor", "Comanda", "ID_Comanda=1001"), 0);
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(Funciones, RedirigirImpresoraShowsTheRedirectionScreenInPlaceOfTheMenu)
{
    menuDe(1).cmdRedirigir->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmRedirigirImpresora* redirigir = forms::loaded<FrmRedirigirImpresora>();
    ASSERT_NE(redirigir, nullptr);
    EXPECT_TRUE(redirigir->isVisible());
    // The demo defines seven printers.
    EXPECT_EQ(redirigir->sprImpresoras->maxRows(), 7);

    // Its "Utilerias" comes back to the menu.
    redirigir->cmdCancelar->click();
    EXPECT_EQ(forms::loaded<FrmRedirigirImpresora>(), nullptr);
    ASSERT_NE(forms::loaded<FrmFunciones>(), nullptr);
    EXPECT_TRUE(forms::loaded<FrmFunciones>()->isVisible());
}

TEST_F(Funciones, ReimprimirCuentaShowsTheReprintScreenInPlaceOfTheMenu)
{
    menuDe(1).CmdReimprimirCta->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmReimprimircta* reimprimir = forms::loaded<FrmReimprimircta>();
    ASSERT_NE(reimprimir, nullptr);
    EXPECT_TRUE(reimprimir->isVisible());
    EXPECT_EQ(reimprimir->sprMesas->maxRows(), 11) << "every account of the work date";

    // Its "Utilerias" comes back to the menu.
    reimprimir->CmdCancelar->click();
    EXPECT_EQ(forms::loaded<FrmReimprimircta>(), nullptr);
    ASSERT_NE(forms::loaded<FrmFunciones>(), nullptr);
    EXPECT_TRUE(forms::loaded<FrmFunciones>()->isVisible());
}

TEST_F(Funciones, ArticulosDisponiblesAnuladosAndAnularCortesiasShowTheirScreensInPlaceOfTheMenuAndComeBack)
{
    const struct {
        QPushButton* FrmFunciones::*boton;
        std::function<QWidget*()> pantalla;
        std::function<void()> utilerias;
        int renglones;
    } casos[] = {
        {&FrmFunciones::cmdArticulos, [] { return forms::loaded<FrmArtDisponibles>(); },
         [] { forms::loaded<FrmArtDisponibles>()->cmdCancelar->click(); }, 61},
        {&FrmFunciones::CmdAriticulosAnulados, [] { return forms::loaded<FrmArtAnulados>(); },
         [] { forms::loaded<FrmArtAnulados>()->cmdCancelar->click(); }, 4},
        {&FrmFunciones::cmdRedGpo, [] { return forms::loaded<FrmAnularCortesia>(); },
         [] { forms::loaded<FrmAnularCortesia>()->cmdUtilierias->click(); }, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.renglones);
        (menuDe(1).*caso.boton)->click();
        EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
        QWidget* pantalla = caso.pantalla();
        ASSERT_NE(pantalla, nullptr);
        EXPECT_TRUE(pantalla->isVisible());
        // Each of the three screens' grids carries the object name sprDatos, so one lookup serves
        // all of them.
        EXPECT_EQ(pantalla->findChild<Grid*>("sprDatos")->maxRows(), caso.renglones);

        caso.utilerias();
        EXPECT_EQ(caso.pantalla(), nullptr);
        ASSERT_NE(forms::loaded<FrmFunciones>(), nullptr);
        EXPECT_TRUE(forms::loaded<FrmFunciones>()->isVisible());
        // Unloading gives the next case's menuDe a new showing.
        Unload(forms::loaded<FrmFunciones>());
    }
}

TEST_F(Funciones, AManagerReprintsTheBillOfADemoAccountFromTheMenu)
{
    // Width 40, and the server's hour fixed at 14:10, because the ticket below prints both.
    kalvo.MnAnchoTicket = 40;
    kalvo.MsNombreEmpleado = "Ana García López";
    ASSERT_TRUE(CargarFuncionesTerminal());  // terminal 1: footers (16), subtotal and tax (23)
    DetenerHoraDelServidor("2024-03-05T14:10:00");
    menuDe(1).CmdReimprimirCta->click();
    FrmReimprimircta* reimprimir = forms::loaded<FrmReimprimircta>();
    ASSERT_NE(reimprimir, nullptr);
    // Grid row 5, column 1 holds order 999.
    ASSERT_EQ(reimprimir->sprMesas->text(1, 5), "999");  // table 7, closed and paid by card
    auto* tabla = reimprimir->sprMesas->findChild<QTableWidget*>();
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {},
                      tabla->visualRect(tabla->model()->index(4, 0)).center());
    reimprimir->CmdAceptar->click();
    EXPECT_EQ(forms::loaded<FrmReimprimircta>(), nullptr);
    ASSERT_NE(forms::loaded<FrmFunciones>(), nullptr);
    EXPECT_TRUE(forms::loaded<FrmFunciones>()->isVisible());

    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "T");
    EXPECT_EQ(trabajos[0].impresora, 4);
    EXPECT_EQ(trabajos[0].usuario, "Ana García López");
    // b(n) builds n blanks for the centred lines below.
    const auto b = [](int blancos) { return QString(blancos, ' '); };
    const QString crlf = "\r\n";
    EXPECT_EQ(trabajos[0].textos,
              (QStringList{
                  b(8) + "Restaurante Demo SA de CV" + crlf + b(12) + "Av. Reforma 222" + crlf + b(17) + "Juárez" + crlf
                      + b(15) + "Cuauhtémoc" + crlf + b(7) + "Ciudad de México C.P.06600" + crlf + b(10)
                      + "R.F.C. RDE010101AB1" + crlf + b(12) + "Tel. 55 5555 0100" + crlf + crlf,
                  b(12) + "Sucursal Centro",
                  b(14) + "Av. Juárez 12",
                  b(16) + "Local 3",
                  b(14) + "Col. Centro",
                  b(15) + "Cuauhtémoc",
                  b(9) + "Ciudad de México 06000",
                  b(14) + "RDE010101AB1<N>",
                  "<B>Folio: 999-1  Serie: A</B>",
                  "Mesero: 2" + b(20) + "05/mar/2024",
                  "<N>" + crlf + "Mesa 7" + b(29) + "14:10<N>Clientes: 2<N>Reimpresiones: 1",
                  "Arrachera" + b(25) + "232.00",
                  "<N>" + b(10) + "Subtotal: " + b(14) + "200.00<N>" + b(15) + "IVA: " + b(15) + "32.00",
                  "<N><H><B>" + b(8) + "Total " + b(3) + "$232.00</H></B>" + crlf,
                  "Doscientos treinta y dos pesos 00/100" + crlf + "M.N." + crlf,
                  "<N>      Gracias por su visita",
                  "       La propina no está incluida",
                  QString(40, '*'),
                  "Factura electrónica emitida",
              }));
    // Num_Impresiones stays at 1.
    EXPECT_EQ(NumeroDeCampo("Num_Impresiones", "Cuenta", "ID_Comanda=999"), 1) << "a reprint is not counted";
}

TEST_F(Funciones, EmpleadosFirmadosShowsTheSignedInStaffInPlaceOfTheMenu)
{
    menuDe(1).CmdMeserosFirmados->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    ASSERT_NE(forms::loaded<FrmMeserosFirmados>(), nullptr);
    EXPECT_TRUE(forms::loaded<FrmMeserosFirmados>()->isVisible());
}

// Luis (4), signed in on terminal 2, clocked in.
TEST_F(Funciones, FicharSalidaSignsOutOnlyAnEmployeeClockedOut)
{
    ejecutar("procFirmarEmpleado 0,4");
    kalvo.MbFunciones[15] = true;
    const struct {
        const char* caso;
        bool fichar;
        bool sigueElMenu;
    } casos[] = {
        {"cancelled", false, true},
        {"clocked out", true, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        FrmFunciones& menu = menuDe(4);
        answerNextModal([&](QWidget* pantalla) {
            EXPECT_EQ(pantalla->objectName(), "FrmFirmarEntrada");
            if (caso.fichar)
                EjecutarSQL("procFirmarEmpleado 0,4");  // what its prompt and procedure leave
            pressButton(pantalla, "Cancelar");
        });
        menu.cmdFirmar->click();
        // Only once the employee is clocked out does the menu unload, log SalirSistema, clear
        // ID_Terminal to 0 and print one exit verification; cancelling keeps terminal 2 and prints
        // nothing.
        EXPECT_EQ(forms::loaded<FrmFunciones>() != nullptr, caso.sigueElMenu);
        EXPECT_EQ(bitacora().contains("SalirSistema-FrmFunciones"), !caso.sigueElMenu);
        EXPECT_EQ(NumeroDeCampo("ID_Terminal", "Empleado", "ID_Empleado=4"), caso.sigueElMenu ? 2 : 0);
        EXPECT_EQ(trabajosImpresos().size(), caso.sigueElMenu ? 0 : 1) << "the exit verification only once out";
    }
}

// Juan clocks in and out on terminal 2 of the demo: his exit verification
// lands in the spool with today's entry (not yesterday's), and he is signed out.
TEST_F(Funciones, FicharSalidaPrintsTheExitVerificationOfTheDemoEntry)
{
    kalvo.MnTerminal = 2;  // its ticket printer is 5
    kalvo.MnAnchoTicket = 32;
    kalvo.MbFunciones[15] = true;
    kalvo.MsUsuario = "JPEREZ";
    kalvo.MsNombreEmpleado = "Juan Pérez Soto";
    ejecutar("procFirmarEmpleado 0,2");
    FrmFunciones& menu = menuDe(2);
    answerNextModal([](QWidget* pantalla) {
        EjecutarSQL("procFirmarEmpleado 0,2");
        pressButton(pantalla, "Cancelar");
    });
    menu.cmdFirmar->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmFunciones"));

    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "R");
    EXPECT_EQ(trabajos[0].usuario, "JPEREZ");
    EXPECT_EQ(trabajos[0].impresora, 5);
    // The entry is made in this test, so the ticket shows today's date.
    const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
    ASSERT_EQ(trabajos[0].textos.size(), 7);
    // 22 blanks plus the 10-character date make the 32-character width, followed by a row of 32
    // asterisks.
    EXPECT_EQ(trabajos[0].textos[1], QString(22, ' ') + hoy + "<N>" + QString(32, '*'));
    // "Entradas:" (9) + 22 + "1" = 32, and "Horas:" (6) + 25 + "0" = 32.
    EXPECT_EQ(trabajos[0].textos[2], "Entradas:" + QString(22, ' ') + "1<N>Horas:" + QString(25, ' ') + "0<N>");
    EXPECT_TRUE(trabajos[0].textos[5].startsWith("Salón   ")) << trabajos[0].textos[5].toStdString();
}

TEST_F(Funciones, FicharSalidaWithoutATicketPrinterSaysSoAndStillSignsOut)
{
    // Terminal 3 has no local ticket printer.
    kalvo.MnTerminal = 3;
    kalvo.MbFunciones[15] = true;
    ejecutar("procFirmarEmpleado 0,2");
    FrmFunciones& menu = menuDe(2);
    answerNextModal([](QWidget* pantalla) {
        EjecutarSQL("procFirmarEmpleado 0,2");
        pressButton(pantalla, "Cancelar");
    });
    const QStringList mensajes = mensajesAceptados(1, [&menu] { menu.cmdFirmar->click(); });
    EXPECT_EQ(mensajes, QStringList{"No existe la impresora local de tickets"});
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    EXPECT_TRUE(bitacora().contains("SalirSistema-FrmFunciones"));
    // Nothing reaches the spool, yet the employee is still signed out.
    EXPECT_TRUE(archivosDelSpool().isEmpty());
}

// Ana holds the demo's tables 2 and 10 open, so her verification is
// refused; once they are closed it prints, and the menu stays.
TEST_F(Funciones, VerificacionPrintsOnlyForAnEmployeeWithoutOpenTables)
{
    kalvo.MnAnchoTicket = 32;
    kalvo.MsUsuario = "ADMIN";
    FrmFunciones& menu = menuDe(1);
    const QStringList mensajes = mensajesAceptados(1, [&menu] { menu.cmdVerificacion->click(); });
    EXPECT_EQ(mensajes, QStringList{"Tiene mesas abiertas, cierre todas sus mesas!"});
    EXPECT_TRUE(archivosDelSpool().isEmpty()) << "nothing printed";

    // With her orders closed, the same button prints.
    ejecutar("UPDATE Comanda SET Abierta=0 WHERE ID_Empleado=1");
    menu.cmdVerificacion->click();
    const QList<TrabajoImpreso> trabajos = trabajosImpresos();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(trabajos[0].tipo, "T");
    EXPECT_EQ(trabajos[0].impresora, 4);
    EXPECT_EQ(trabajos[0].usuario, "ADMIN");
    ASSERT_EQ(trabajos[0].textos.size(), 22)
        << "head, her eleven sales lines, the payments' heads with her card payment on table 10, the end";
    EXPECT_EQ(trabajos[0].textos[20], "10      Tarjeta   100.00   15.00");
    EXPECT_EQ(trabajos[0].textos[0], "<H>Verificacion del</H>");
    // 11 blanks + "Ana García" (10) + 11 blanks = 32, so the name is centred.
    EXPECT_EQ(trabajos[0].textos[1], "<N><B>" + QString(11, ' ') + "Ana García" + QString(11, ' ') + "</b><N>");
    // Two 16-character fields, each right-justified, fill the 32 characters.
    EXPECT_EQ(trabajos[0].textos[3], QString("Mesas:").rightJustified(16) + QString("2").rightJustified(16));
    EXPECT_EQ(forms::loaded<FrmFunciones>(), &menu) << "the menu stays";
}

TEST_F(Funciones, RegistrarClienteRegistersCustomersUntilAnsweredNo)
{
    FrmFunciones& menu = menuDe(1);
    // The Sistemas tab shows the panel that holds cmdRegistrar.
    menu.cmdImpresoras->click();
    int mostrados = 0;
    auto cerrarClientes = [&mostrados](QWidget* dialogo) {
        EXPECT_EQ(dialogo->objectName(), "frmClientes");
        ++mostrados;
        pressButton(dialogo, "Cancelar");
    };
    // The answers are used in order: the customers dialog, "Si" to register another, the dialog
    // again, then "No".
    answerNextModal(cerrarClientes);
    answerNextModal("Si");
    answerNextModal(cerrarClientes);
    answerNextModal("No");
    menu.cmdRegistrar->click();
    EXPECT_EQ(pendingModalAnswers(), 0);
    // Two showings, one for each time before the "No".
    EXPECT_EQ(mostrados, 2);
    EXPECT_EQ(forms::loaded<FrmFunciones>(), &menu);
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(Funciones, ConfigurarTerminalOpensOverTheMenuAndProbarPuertosLooksForTheQueueProgram)
{
    FrmFunciones& menu = menuDe(1);
    // The Sistemas panel holds cmdSincroniza and cmdPuertos.
    menu.cmdImpresoras->click();
    QString abierta;
    answerNextModal([&abierta, &menu](QWidget* dialogo) {
        abierta = dialogo->objectName();
        EXPECT_TRUE(menu.isVisible()) << "the menu stays beneath it";
        pressButton(dialogo, "Command11");
    });
    menu.cmdSincroniza->click();
    EXPECT_EQ(abierta, "frmConfiguracion");
    EXPECT_EQ(forms::loaded<frmConfiguracion>(), nullptr);
    EXPECT_EQ(forms::loaded<FrmFunciones>(), &menu);
    EXPECT_TRUE(menu.isVisible());

    auto& procesos = dynamic_cast<ProcesosDePrueba&>(Procesos::actual());
    // A single process is listed; cmdPuertos must query the list once.
    procesos.lista = QList<Procesos::Entrada>{{12, "SPOOLER.EXE"}};
    menu.cmdPuertos->click();
    EXPECT_EQ(procesos.consultas, 1);
    EXPECT_EQ(forms::loaded<FrmFunciones>(), &menu) << "the result changes nothing";
}

TEST_F(Funciones, AjusteDePagosAndResumenPagosShowTheirScreensInPlaceOfTheMenu)
{
    (menuDe(1).CmdAjustarPropinas)->click();
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    FrmAjustarPropinas* ajuste = forms::loaded<FrmAjustarPropinas>();
    ASSERT_NE(ajuste, nullptr);
    EXPECT_TRUE(ajuste->isVisible());
    EXPECT_EQ(ajuste->sprPagos->maxRows(), 3) << "the demo's three payments";
    ajuste->cmdUtilierias->click();
    EXPECT_EQ(forms::loaded<FrmAjustarPropinas>(), nullptr);
    ASSERT_NE(forms::loaded<FrmFunciones>(), nullptr);
    Unload(forms::loaded<FrmFunciones>());

    FrmFunciones& menu = menuDe(1);
    // QPointer, because leaving the menu may delete the clock; it is checked only while it still
    // exists.
    const QPointer<RelojInactividad> reloj = menu.UsrInactivo;
    ASSERT_TRUE(reloj->Enabled());
    menu.cmdResumen->click();
    if (reloj) {
        EXPECT_FALSE(reloj->Enabled()) << "the menu's clock switched off";
    }
    EXPECT_EQ(forms::loaded<FrmFunciones>(), nullptr);
    frmResumen* resumen = forms::loaded<frmResumen>();
    ASSERT_NE(resumen, nullptr);
    EXPECT_TRUE(resumen->isVisible());
    // The summary's first cell is the cash balance.
    EXPECT_EQ(resumen->sprDatos->text(1, 1), "BALANCE Efectivo");
    resumen->cmdUtilierias->click();
    EXPECT_EQ(forms::loaded<frmResumen>(), nullptr);
    ASSERT_NE(forms::loaded<FrmFunciones>(), nullptr);
}
