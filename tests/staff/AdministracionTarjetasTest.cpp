// Card administration on the demo branch with its credentials: Ana (ADMIN,
// key 1111) is in Gerencia, which may give cards; Juan (JPEREZ) holds the
// demo card; María and Luis have none.

#include "tests/core/BaseSucursal.h"
#include "tests/core/MesasAbiertasDePrueba.h"
#include "tests/core/Shots.h"
#include "TextosDeGrid.h"

#include "core/General.h"
#include "core/Pantallas.h"
#include "core/frmTecladoLibre.h"
#include "platform/TestCardReader.h"
#include "platform/Twips.h"
#include "platform/clsLlaves.h"
#include "staff/SucursalDemo.h"
#include "staff/FrmAltaTarjetas.h"
#include "staff/FrmCambioPassword.h"
#include "staff/FrmLogin.h"
#include "staff/FrmNuevaContraseña.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/frmAcceso.h"
#include "staff/crypto/MD5.h"
#include "staff/crypto/clsDES.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

// The track swiped in these tests; employee 2's demo card uses another, as the last test shows.
const QString kPista2 = QStringLiteral("4000009876543210");
// The text of the message shown once the card dialog has taken a swipe.
const QString kLeida = QStringLiteral("Contraseña cambiada");
const QString kUsuarioInvalido = QStringLiteral("El usuario es inválido o no tiene privilegios suficientes");
const QString kClaveIncorrecta = QStringLiteral("La contraseña es incorrecta");

QString digesto(const QString& pista2)
{
    // Passed as the first argument of the test reader's swipe, with the raw track as the second.
    return MD5().DigestStrToHexStr(pista2);
}

// What a card screen hands to the identification for that card.
QString credencial(const QString& pista2)
{
    // The last character of TextoTarjeta's text is dropped and the rest upper-cased before it goes
    // to IdentificarEmpleado.
    return TextoTarjeta(digesto(pista2), pista2).chopped(1).toUpper();
}

QString formaDES(const QString& clave)
{
    // A key stored in the DES form with the key from Llaves, so the login cases cover a stored
    // form other than FormaCredencial's.
    clsDES des;
    return des.EncryptString(clave, Llaves().getLlave(), true);
}

// Column 1 of every row: the employees listed.
QList<int> empleados(const Grid& grid)
{
    // Grid rows run from 1 to maxRows, so an empty grid gives an empty list.
    QList<int> ids;
    for (int renglon = 1; renglon <= grid.maxRows(); ++renglon)
        ids << grid.value(1, renglon).toInt();
    return ids;
}

// A touch on a data row, or on the header for row 0.
void tocar(Grid& grid, int renglon)
{
    auto* tabla = grid.findChild<QTableWidget*>();
    // Row 0 clicks the header, 5 pixels inside its first section.
    if (renglon == 0) {
        QHeaderView* encabezado = tabla->horizontalHeader();
        QTest::mouseClick(encabezado->viewport(), Qt::LeftButton, {},
                          QPoint(encabezado->sectionViewportPosition(0) + 5, encabezado->height() / 2));
        return;
    }
    // Grid rows count from 1 and the table's model from 0.
    const QRect celda = tabla->visualRect(tabla->model()->index(renglon - 1, 0));
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
}

int renglonDe(const Grid& grid, int empleado)
{
    // indexOf gives -1 for an employee who is not listed, so the result is 0, which tocar treats
    // as the header.
    return static_cast<int>(empleados(grid).indexOf(empleado)) + 1;
}

// What the login showed: the messages, in order, and the list when it got there.
struct Intento {
    QStringList mensajes;
    // Empty when the list never opened, as after any refusal.
    std::optional<QList<int>> sinTarjeta;
    bool cajasVacias = false;  // after the last refusal
    // True once exec has returned and the login was deleted or unloaded.
    bool descargado = false;
};

class AdministracionTarjetas : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        nuevaSucursal(CrearSucursalDemo);  // with the demo credentials
        ConfigurarPantalla(nullptr);
        // Ownership of the reader goes to the caller; lector_ keeps only a plain pointer to it.
        CardReader::setFactory([this]() -> std::unique_ptr<CardReader> {
            auto lector = std::make_unique<TestCardReader>();
            lector_ = lector.get();
            return lector;
        });
        pantallas::mesasAbiertas.registrar([this]() -> PantallaMesasAbiertas& { return mesas_; });
        pantallas::funciones.registrar([this] { mesas_.pedidos << "funciones"; });
    }

    // Answers the next station message with "Aceptar", noting its text.
    static void anotarMensaje(QStringList& mensajes)
    {
        // Any other modal fails the ASSERT, which ends only this lambda.
        answerNextModal([&mensajes](QWidget* modal) {
            auto* mensaje = qobject_cast<frmMsg*>(modal);
            ASSERT_NE(mensaje, nullptr) << modal->objectName().toStdString();
            mensajes << mensaje->MsTexto;
            pressButton(mensaje, "Aceptar");
        });
    }

    // Answers the card dialog about to open with a reader swipe of `pista2`.
    void pasarTarjeta(const QString& pista2, QStringList& mensajes, const std::function<void()>& antes = {})
    {
        // Runs the optional check first, then queues the answer to the message, then swipes. The
        // answer is queued before the swipe so that it is already waiting when the message opens.
        answerNextModal([this, pista2, antes, &mensajes](QWidget* modal) {
            ASSERT_EQ(modal->objectName(), "FrmNuevaContraseña");
            if (antes)
                antes();
            anotarMensaje(mensajes);
            EXPECT_TRUE(lector_->swipe(digesto(pista2), pista2));
        });
    }

    // Types the user and the key into a new login and presses "Aceptar".
    // `enLista` runs on the list of employees without a card when it opens,
    // before its "Salir"; a refused login is cancelled.
    Intento entrar(const QString& usuario, const QString& clave,
                   const std::function<void(FrmAltaTarjetas&)>& enLista = {})
    {
        Intento intento;
        QPointer<FrmLogin> login = new FrmLogin;
        // Runs once the login's own modal loop starts. It fills both boxes, then queues an answer
        // for the next modal: a refusal message, which is noted and accepted, or the list of
        // employees without a card.
        answerNextModal([&](QWidget*) {
            login->txtUsuario->setText(usuario);
            login->txtContraseña->setText(clave);
            answerNextModal([&](QWidget* modal) {
                if (auto* mensaje = qobject_cast<frmMsg*>(modal)) {
                    intento.mensajes << mensaje->MsTexto;
                    pressButton(mensaje, "Aceptar");
                    return;
                }
                auto* lista = qobject_cast<FrmAltaTarjetas*>(modal);
                ASSERT_NE(lista, nullptr) << modal->objectName().toStdString();
                // The login is hidden while the list is open.
                EXPECT_FALSE(login->isVisible());
                intento.sinTarjeta = empleados(*lista->sprEmpleados);
                if (enLista)
                    enLista(*lista);
                lista->cmdCancelar->click();
            });
            // Whatever modal Aceptar opens is answered by the handler queued just above before
            // click returns.
            login->cmdAceptar->click();
            // A login still shown was refused; its boxes are checked and Cancelar closes it so
            // exec can return.
            if (login->isVisible()) {
                intento.cajasVacias = login->txtUsuario->text().isEmpty() && login->txtContraseña->text().isEmpty();
                login->cmdCancelar->click();
            }
        });
        login->exec();
        // QPointer becomes null if the form was deleted, so a deleted form and an unloaded one
        // both count.
        intento.descargado = !login || !IsLoaded(login);
        return intento;
    }

    // Opens the card-change list as the utilities menu does.
    static FrmCambioPassword& abrirCambio()
    {
        FrmCambioPassword& pantalla = forms::get<FrmCambioPassword>();
        pantalla.mostrar();
        return pantalla;
    }

    static QString tarjetaDe(int empleado)
    {
        return ObtenerCampo("Num_Tarjeta", "Empleado", "ID_Empleado=" + QString::number(empleado)).toString();
    }

    // More employees without a card, numbered from 10, to fill several pages.
    static void masEmpleados(int cuantos)
    {
        // Ids from 10 stay clear of the demo employees 1 to 4; each row sets only the id and a
        // user name E followed by the id.
        for (int id = 10; id < 10 + cuantos; ++id)
            MoConexion().execute(QString("INSERT INTO Empleado (ID_Empleado, Usuario) VALUES (%1, 'E%1')").arg(id));
    }

    MesasAbiertasDePrueba mesas_;
    TestCardReader* lector_ = nullptr;

private:
};

} // namespace

TEST_F(AdministracionTarjetas, ASupervisorGivesAWaiterACardAndTheWaiterSignsInWithIt)
{
    // Employee 4 is signed in beforehand; the check at the end shows the login leaves that
    // unchanged.
    kalvo.MnIDEmpleado = 4;
    QStringList mensajes;
    QList<int> despues;
    const Intento intento = entrar("ADMIN", "1111", [&](FrmAltaTarjetas& lista) {
        saveShot(&lista, "FrmAltaTarjetas");
        // Queued before the touch, so the card dialog that the touch opens is answered with a
        // swipe.
        pasarTarjeta(kPista2, mensajes);
        // Touching employee 3's row opens the card dialog for that employee.
        tocar(*lista.sprEmpleados, renglonDe(*lista.sprEmpleados, 3));
        despues = empleados(*lista.sprEmpleados);
    });

    EXPECT_EQ(intento.mensajes, QStringList{});
    // Employees 1, 3 and 4 have no card; employee 2 holds the demo card.
    EXPECT_EQ(intento.sinTarjeta, (QList<int>{1, 3, 4}));
    EXPECT_EQ(mensajes, QStringList{kLeida});
    EXPECT_EQ(despues, (QList<int>{1, 4})) << "María leaves the list once she has a card";
    EXPECT_TRUE(intento.descargado);
    // The card just given now identifies employee 3.
    EXPECT_EQ(IdentificarEmpleado(credencial(kPista2), true), 3);
    EXPECT_EQ(kalvo.MnIDEmpleado, 4) << "the login signs nobody in";
    EXPECT_EQ(bitacora().filter(tarjetaDe(3)), QStringList{}) << "the card form never reaches the log";
}

TEST_F(AdministracionTarjetas, TheLoginWantsTheCardPermissionAndTheUsersOwnKey)
{
    // The cases show keys compared without regard to case in both stored forms, and user names
    // matched without regard to case. An apostrophe in a user name is matched as a plain
    // character. Any empty, missing or undecipherable stored key is refused as a wrong key.
    const struct {
        const char* caso;
        QString usuarioGuardado;
        std::optional<QString> claveGuardada;  // Empleado.Contraseña of Ana; nullopt for NULL
        QString usuario;
        QString clave;
        QString mensaje;  // empty when the list opens
    } casos[] = {
        {"the sign-in's RC4 form", "ADMIN", FormaCredencial("1111"), "ADMIN", "1111", ""},
        {"a DES form, typed in another case", "ADMIN", formaDES("Clave9"), "ADMIN", "cLAVE9", ""},
        {"an RC4 form typed in lower case", "ADMIN", FormaCredencial("CLAVE"), "ADMIN", "clave", ""},
        {"an upper-cased user name, a mixed-case user", "Ana.Garcia", FormaCredencial("1111"), "ANA.GARCIA", "1111",
         ""},
        {"a user name with an apostrophe", "O'HARA", FormaCredencial("1111"), "O'HARA", "1111", ""},
        {"an apostrophe that would widen the search", "ADMIN", FormaCredencial("1111"), "X' OR '1'='1", "1111",
         kUsuarioInvalido},
        {"a waiter without the permission", "ADMIN", FormaCredencial("1111"), "JPEREZ", "2222", kUsuarioInvalido},
        {"an unknown user", "ADMIN", FormaCredencial("1111"), "NADIE", "1111", kUsuarioInvalido},
        {"a wrong key", "ADMIN", FormaCredencial("1111"), "ADMIN", "1112", kClaveIncorrecta},
        {"an empty key against an empty DES key", "ADMIN", formaDES(""), "ADMIN", "", kClaveIncorrecta},
        {"an empty key against an empty RC4 key", "ADMIN", "", "ADMIN", "", kClaveIncorrecta},
        {"no stored key", "ADMIN", std::nullopt, "ADMIN", "1111", kClaveIncorrecta},
        {"a stored key that is no cipher", "ADMIN", "####", "ADMIN", "####", kClaveIncorrecta},
    };
    // Cases share one branch, so each sets both employee 1's user name and stored key before
    // trying the login.
    for (const auto& caso : casos) {
        // Values are bound, so apostrophes need no escaping here, and an empty QVariant stores
        // NULL.
        MoConexion().execute("UPDATE Empleado SET Usuario=?, Contraseña=? WHERE ID_Empleado=1",
                             {caso.usuarioGuardado, caso.claveGuardada ? QVariant(*caso.claveGuardada) : QVariant()});
        const Intento intento = entrar(caso.usuario, caso.clave);
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(intento.mensajes, QStringList{}) << caso.caso;
            EXPECT_EQ(intento.sinTarjeta, (QList<int>{1, 3, 4})) << caso.caso;
        } else {
            EXPECT_EQ(intento.mensajes, QStringList{caso.mensaje}) << caso.caso;
            // A refusal never opens the list.
            EXPECT_FALSE(intento.sinTarjeta) << caso.caso;
            EXPECT_TRUE(intento.cajasVacias) << caso.caso;
        }
        EXPECT_TRUE(intento.descargado) << caso.caso;
    }
}

TEST_F(AdministracionTarjetas, TheKeyboardButtonsFillTheBoxesAndCancelShowsTheAccessScreen)
{
    auto* login = new FrmLogin;
    // Runs once the login's loop starts; each keyboard its buttons open is then answered in turn.
    answerNextModal([&](QWidget*) {
        saveShot(login, "FrmLogin");
        // indice picks the keyboard button, 0 for the user box and 1 for the key box; mascara is
        // the password character expected in the keyboard's own box.
        const struct {
            int indice;
            const char* titulo;
            QChar mascara;
            const char* tecleado;  // nullptr: the keyboard is cancelled
            TextBox* caja;
        } teclas[] = {
            {0, "Ingresar usuario", QChar(), "ADMIN", login->txtUsuario},
            {1, "Ingresar contraseña", '*', "1111", login->txtContraseña},
            {0, "Ingresar usuario", QChar(), nullptr, login->txtUsuario},
        };
        for (const auto& tecla : teclas) {
            answerNextModal([&](QWidget* modal) {
                auto* teclado = qobject_cast<frmTecladoLibre*>(modal);
                ASSERT_NE(teclado, nullptr);
                EXPECT_EQ(teclado->windowTitle(), tecla.titulo);
                EXPECT_EQ(teclado->txtTexto->passwordChar(), tecla.mascara);
                // UsrInactivo stays disabled while the keyboard is open.
                EXPECT_FALSE(teclado->UsrInactivo->Enabled());
                if (tecla.tecleado) {
                    teclado->txtTexto->setText(tecla.tecleado);
                    teclado->cmdAceptar->click();
                } else {
                    teclado->cmdCancelar->click();
                }
            });
            login->cmdTeclado[tecla.indice]->click();
            // A cancelled keyboard empties the user box that ADMIN had filled before.
            EXPECT_EQ(tecla.caja->text(), tecla.tecleado ? tecla.tecleado : "") << tecla.titulo;
        }
        // Four asterisks for the four characters of 1111 still held in the key box.
        EXPECT_EQ(login->txtContraseña->displayText(), "****");
        login->cmdCancelar->click();
    });
    QPointer<FrmLogin> vigilado = login;
    login->exec();
    // Cancel unloads the login and leaves the access screen loaded and visible.
    EXPECT_TRUE(!vigilado || !IsLoaded(vigilado));
    ASSERT_NE(forms::loaded<frmAcceso>(), nullptr);
    EXPECT_TRUE(forms::loaded<frmAcceso>()->isVisible());
}

TEST_F(AdministracionTarjetas, TheListWithoutCardsPagesByOneRowAndIgnoresItsHeader)
{
    // Forty more employees, 43 rows in all, so the list runs past one page.
    masEmpleados(40);
    entrar("ADMIN", "1111", [&](FrmAltaTarjetas& lista) {
        Grid& grid = *lista.sprEmpleados;
        EXPECT_EQ(ColumnasFueraDeVista(&grid), QStringList{}) << "beside the grid's own scroll bar";
        tocar(grid, 0);
        EXPECT_EQ(QApplication::activeModalWidget(), &lista) << "the header opens no card dialog";
        // At the top, Arriba leaves row 1 first.
        lista.cmdArriba->click();
        EXPECT_EQ(grid.topRow(), 1);
        // Each Abajo moves one row, so two presses from row 1 reach row 3.
        lista.CmdAbajo->click();
        lista.CmdAbajo->click();
        EXPECT_EQ(grid.topRow(), 3);
        lista.cmdArriba->click();
        EXPECT_EQ(grid.topRow(), 2);
        // Fifty presses are more than the 43 rows, so the list has reached its end.
        for (int vez = 0; vez < 50; ++vez)
            lista.CmdAbajo->click();
        const int alFinal = grid.topRow();
        lista.CmdAbajo->click();
        EXPECT_EQ(grid.topRow(), alFinal) << "it stops with the last rows in sight";
        EXPECT_GT(alFinal, 3);
        // The list stops before the last row reaches the top, keeping a full view of rows.
        EXPECT_LT(alFinal, grid.maxRows());
    });
}

TEST_F(AdministracionTarjetas, TheChangeListShowsAdministratorsOnlyToAUserAdministrator)
{
    // Run once without user administration and once with it; employee 1 is listed only with it.
    for (const bool administrador : {false, true}) {
        kalvo.MbAdminUsuarios = administrador;
        FrmCambioPassword& pantalla = abrirCambio();
        saveShot(&pantalla, "FrmCambioPassword");
        EXPECT_EQ(empleados(*pantalla.sprEmpleados),
                  administrador ? QList<int>({1, 2, 3, 4}) : QList<int>({2, 3, 4}));
        // Data rows are about one and a half times the height of row 0, within 15 pixels.
        EXPECT_NEAR(pantalla.sprEmpleados->rowHeight(1), pantalla.sprEmpleados->rowHeight(0) * 1.5, 15);
        EXPECT_EQ(pantalla.UsrInactivo->forma(), &pantalla);
        // Unloading and then delivering deferred deletes means the next pass opens a new form.
        forms::unload<FrmCambioPassword>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AdministracionTarjetas, ACardGivenFromTheChangeListLeavesTheListAsItWas)
{
    FrmCambioPassword& pantalla = abrirCambio();
    QStringList mensajes;
    bool relojDuranteDialogo = true;
    // The check runs inside the card dialog and records whether UsrInactivo is enabled there.
    pasarTarjeta(kPista2, mensajes, [&] { relojDuranteDialogo = pantalla.UsrInactivo->Enabled(); });
    tocar(*pantalla.sprEmpleados, renglonDe(*pantalla.sprEmpleados, 2));

    EXPECT_EQ(mensajes, QStringList{kLeida});
    EXPECT_FALSE(relojDuranteDialogo);
    EXPECT_TRUE(pantalla.UsrInactivo->Enabled());
    // Unlike the list without cards, this list keeps employee 2 after the card is given.
    EXPECT_EQ(empleados(*pantalla.sprEmpleados), (QList<int>{2, 3, 4}));
    EXPECT_EQ(IdentificarEmpleado(credencial(kPista2), true), 2);
    EXPECT_EQ(IdentificarEmpleado(credencial("4000001234567899"), true), -1) << "Juan's demo card is replaced";

    // No answers are left queued, and a header touch opens no modal.
    tocar(*pantalla.sprEmpleados, 0);
    EXPECT_EQ(pendingModalAnswers(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the header opens no card dialog";
}

TEST_F(AdministracionTarjetas, EachButtonOfTheChangeListLeavesIt)
{
    const struct {
        const char* caso;
        std::function<void(FrmCambioPassword&)> pulsar;
        QStringList pedidos;
        bool accesoVisible;
    } casos[] = {
        {"Lista mesas", [](FrmCambioPassword& p) { p.cmdListaMesas->click(); }, {"mostrar"}, false},
        {"Utlierias", [](FrmCambioPassword& p) { p.cmdUtilierias->click(); }, {"funciones"}, false},
        {"Salir", [](FrmCambioPassword& p) { p.cmdCancelar->click(); }, {}, true},
        {"Escape", [](FrmCambioPassword& p) { QTest::keyClick(p.sprEmpleados->findChild<QTableWidget*>(), Qt::Key_Escape); },
         {}, true},
    };
    for (const auto& caso : casos) {
        // Each case starts with no requests noted and the access screen unloaded, so whether it is
        // shown at the end depends only on the button.
        mesas_.pedidos.clear();
        forms::unload<frmAcceso>();
        FrmCambioPassword& pantalla = abrirCambio();
        EXPECT_EQ(pantalla.cmdUtilierias->text(), "Utlierias");
        QPointer<FrmCambioPassword> vigilada = &pantalla;
        caso.pulsar(pantalla);
        EXPECT_TRUE(!vigilada || !IsLoaded(vigilada)) << caso.caso;
        EXPECT_EQ(mesas_.pedidos, caso.pedidos) << caso.caso;
        EXPECT_EQ(forms::loaded<frmAcceso>() && forms::loaded<frmAcceso>()->isVisible(), caso.accesoVisible)
            << caso.caso;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Over the four cases, the log holds two entries with this text.
    EXPECT_EQ(bitacora().filter("SalirSistema-FrmCambioPassword").size(), 2);
}

TEST_F(AdministracionTarjetas, TheChangeListPagesByWholePages)
{
    FrmCambioPassword& pantalla = abrirCambio();
    Grid& grid = *pantalla.sprEmpleados;
    // The demo's four employees fit on one page, so neither button moves the list.
    ASSERT_FALSE(grid.rowsBelowView());
    pantalla.CmdAbajo->click();
    EXPECT_EQ(grid.topRow(), 1) << "all rows on one page";
    pantalla.cmdArriba->click();
    EXPECT_EQ(grid.topRow(), 1);
    forms::unload<FrmCambioPassword>();

    masEmpleados(60);
    FrmCambioPassword& larga = abrirCambio();
    Grid& lista = *larga.sprEmpleados;
    // The last row fully in view.
    const auto ultimoEntero = [&lista] { return lista.topRow() + lista.rowsInView() - 1; };
    for (int pagina = 1; pagina <= 2; ++pagina) {
        const int ultimo = ultimoEntero();
        larga.CmdAbajo->click();
        EXPECT_EQ(lista.topRow(), ultimo) << "the last row of a page is the first of the next";
    }
    const int primero = lista.topRow();
    larga.cmdArriba->click();
    // A page up puts the former top row just below the view, so the last row in view is the one
    // above it.
    EXPECT_EQ(ultimoEntero(), primero - 1) << "a whole page up";
    larga.cmdArriba->click();
    EXPECT_EQ(lista.topRow(), 1);
}

// At 1600 x 900 both lists show the view's columns whole, the names ("Ana
// García López") as wide as the rest of the list, none past its edge: with
// a few rows and with more than fit, beside the grid's scroll bar.
TEST_F(AdministracionTarjetas, BothListsReadWholeAcrossTheirWidthAt1600By900)
{
    // With no cards anywhere, the list without cards holds every employee.
    MoConexion().execute("UPDATE Empleado SET Num_Tarjeta=NULL");
    kalvo.MbAdminUsuarios = true;
    struct Vista {
        QStringList cortadas;
        QStringList fuera;
        bool anaListada = false;
        int sinColumnas = -1;   // pixels of the list past its last column
        int anchoNombres = 0;   // twips
        int restoDeAnchos = 0;  // twips of the other columns
    };
    // Resizes to 1600 x 900 and measures. sinColumnas is the viewport width left after adding
    // every column's pixel width. The name column's width is compared with the other columns'
    // total, in twips.
    const auto mirar = [](QWidget& pantalla, Grid& grid, const QString& nombre) {
        pantalla.resize(1600, 900);
        Vista vista;
        vista.fuera = ColumnasFueraDeVista(&grid);
        vista.cortadas = CeldasCortadas(&grid);
        vista.anaListada = grid.searchCol(3, "Ana García López") > 0;
        const auto* tabla = grid.findChild<QTableWidget*>();
        int anchos = 0;
        for (int col = 1; col <= grid.maxCols(); ++col)
            anchos += tabla->columnWidth(col - 1);
        vista.sinColumnas = tabla->viewport()->width() - anchos;
        vista.anchoNombres = grid.colWidth(3);
        // The pixel total becomes twips before colWidth(3), already in twips, is taken off.
        vista.restoDeAnchos = twips::fromPixels(anchos) - grid.colWidth(3);
        saveShot(&pantalla, nombre);
        return vista;
    };
    // Once with the demo rows and once with 40 more, more rows than fit, so the grid's scroll bar
    // appears beside the columns.
    for (const int mas : {0, 40}) {
        SCOPED_TRACE(mas);
        masEmpleados(mas);
        Vista sinTarjeta;
        entrar("ADMIN", "1111", [&](FrmAltaTarjetas& lista) {
            sinTarjeta = mirar(lista, *lista.sprEmpleados, "FrmAltaTarjetas-1600x900");
        });
        FrmCambioPassword& cambio = abrirCambio();
        cambio.showNormal();
        const Vista cambios = mirar(cambio, *cambio.sprEmpleados, "FrmCambioPassword-1600x900");
        forms::unload<FrmCambioPassword>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const Vista& vista : {sinTarjeta, cambios}) {
            EXPECT_EQ(vista.cortadas, QStringList{});
            EXPECT_EQ(vista.fuera, QStringList{});
            EXPECT_TRUE(vista.anaListada);
            EXPECT_EQ(vista.sinColumnas, 0) << "the columns span the list";
            // The name column must be wider than three times all the other columns together.
            EXPECT_GT(vista.anchoNombres, 3 * vista.restoDeAnchos) << "the names take the rest";
        }
    }
}
