// The sign-in and staff screens read whole at 1600 x 900, in their usual
// states on the demo branch; the clock-in screen with a long full name; the
// lists of employees at a banquet, longer than the screens, of long names.
// The card screens keep the box a keyboard-wedge reader types into, and the
// button its Enter presses, out of sight. Every list with arrows pages to
// its last row and back to its first.

#include "AccesoDePrueba.h"
#include "tests/core/Banquete.h"

#include "core/General.h"
#include "staff/FrmAltaTarjetas.h"
#include "staff/FrmBuscaServidor.h"
#include "staff/FrmCambioPassword.h"
#include "staff/FrmFirmarEntrada.h"
#include "staff/FrmLogin.h"
#include "staff/FrmMeserosFirmados.h"
#include "staff/FrmNuevaContraseña.h"
#include "staff/FrmValidaPermiso.h"
#include "ControlesCortados.h"
#include "Mostrada.h"
#include "Paginas.h"

namespace {

const QStringList kEntradaDelLector{"txtPassword", "cmdConvertir"};
constexpr int kFirmaDeEntrada = 15;

const PantallaEnEstado kPantallas[] = {
    {"Acceso",
     [] {
         kalvo.MbConectado = true;
         frmAcceso& acceso = forms::get<frmAcceso>();
         acceso.mostrar();
         acceso.tmrMoverLogo_Timer();  // the work date and the alerts
         return &acceso;
     },
     {"txtPassword", "cmdAccesar"}},
    {"Login", [] { return new FrmLogin; }},
    {"EmpleadosSinTarjeta", [] { return new FrmAltaTarjetas; }},
    {"CambioDeTarjeta",
     [] {
         forms::get<FrmCambioPassword>().mostrar();
         return &forms::get<FrmCambioPassword>();
     }},
    // Its box, its buttons and their frame lie below the dialog, where only the reader and the keys reach them.
    {"NuevaTarjeta", [] { return new FrmNuevaContraseña; }, {"txtContraseña", "FraBotones", "cmdCancelar"}},
    {"PermisoPorTarjeta",
     [] {
         auto* permiso = new FrmValidaPermiso;
         permiso->setTitle("Validar Permiso");
         return permiso;
     },
     kEntradaDelLector},
    {"FicharEntrada",
     [] {
         kalvo.MnIDEmpleado = 2;
         kalvo.MsNombreEmpleado = QString::fromUtf8("María Guadalupe Hernández Castañeda");
         return &forms::get<FrmFirmarEntrada>();
     }},
    {"EmpleadosFirmados",
     [] {
         MoConexion().execute("UPDATE Empleado SET ID_Terminal=1 WHERE ID_Empleado=2");
         forms::get<FrmMeserosFirmados>().mostrar();
         return &forms::get<FrmMeserosFirmados>();
     }},
    {"BuscaServidor", [] { return new FrmBuscaServidor; }, kEntradaDelLector},
    {"EmpleadosFirmadosDeBanquete",
     [] {
         banquete::Personal(40);
         forms::get<FrmMeserosFirmados>().mostrar();
         return &forms::get<FrmMeserosFirmados>();
     }},
    {"EmpleadosConEntradaDeBanquete",
     [] {
         banquete::Personal(40);
         kalvo.MbFunciones[kFirmaDeEntrada] = true;
         forms::get<FrmMeserosFirmados>().mostrar();
         return &forms::get<FrmMeserosFirmados>();
     }},
    {"EmpleadosSinTarjetaDeBanquete",
     [] {
         banquete::Personal(40);
         return new FrmAltaTarjetas;
     }},
    {"CambioDeTarjetaDeBanquete",
     [] {
         banquete::Personal(40);
         forms::get<FrmCambioPassword>().mostrar();
         return &forms::get<FrmCambioPassword>();
     }},
};

// `renglones` employees in `lista` (a view and its condition): the staff of
// the banquet make up those of the demo branch.
void empleadosEn(int renglones, const QString& lista, const QString& condicion = {})
{
    banquete::Personal(renglones - static_cast<int>(NumeroDeCampo("COUNT(*)", lista, condicion)));
}

ListaEnPantalla cambioDeTarjeta(int renglones)
{
    empleadosEn(renglones, "Vw_Empleados", "Admin=0");
    FrmCambioPassword* pantalla = Mostrada<FrmCambioPassword>();
    return {pantalla, pantalla->sprEmpleados, pantalla->CmdAbajo, pantalla->cmdArriba};
}

ListaEnPantalla sinTarjeta(int renglones)
{
    empleadosEn(renglones, "Vw_Empleados_Sin_Tarjeta");
    auto* pantalla = new FrmAltaTarjetas;
    return {pantalla, pantalla->sprEmpleados, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// Those signed in on a terminal but Ana.
ListaEnPantalla firmados(int renglones)
{
    empleadosEn(renglones, "Empleado", "ID_Terminal<>0 AND ID_Empleado<>1");
    FrmMeserosFirmados* pantalla = Mostrada<FrmMeserosFirmados>();
    return {pantalla, pantalla->sprDatos, pantalla->CmdAbajo, pantalla->cmdArriba};
}

// Ana's departments, `renglones` of them, to clock in to.
ListaEnPantalla departamentos(int renglones)
{
    for (int departamento = 10; departamento < 10 + renglones; ++departamento) {
        MoConexion().execute(QString("INSERT INTO Departamento (ID_Departamento, Nombre) VALUES (%1, 'Salón %1')")
                                 .arg(departamento));
        MoConexion().execute(
            QString("INSERT INTO CostosxEmpleado (ID_Empleado, ID_Departamento) VALUES (1, %1)").arg(departamento));
    }
    FrmFirmarEntrada& pantalla = forms::get<FrmFirmarEntrada>();
    pantalla.show();
    pantalla.cmdFirmar[1]->click();
    return {&pantalla, pantalla.fpsDepartamentos, pantalla.CmdAbajo, pantalla.cmdArriba};
}

const ListaPaginada kListas[] = {
    // A page each press: up as many rows as the view shows, down one fewer.
    {"CambioDeTarjeta", cambioDeTarjeta},
    {"EmpleadosSinTarjeta", sinTarjeta, 1},
    {"EmpleadosFirmados", firmados, 1},
    {"DepartamentosDeEntrada", departamentos, 1},
};

} // namespace

class PersonalEnPantalla : public AccesoDePrueba {
protected:
    void SetUp() override
    {
        AccesoDePrueba::SetUp();
        ConfigurarPantalla(nullptr);
        kalvo.MnIDEmpleado = 1;
    }
};

class PantallasDePersonal : public PersonalEnPantalla, public ::testing::WithParamInterface<PantallaEnEstado> {};

TEST_P(PantallasDePersonal, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Personal, PantallasDePersonal, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });

class ListasDePersonal : public PersonalEnPantalla, public ::testing::WithParamInterface<ListaPaginada> {};

TEST_P(ListasDePersonal, PageToTheirEnds)
{
    EXPECT_EQ(PaginasIncompletas(GetParam(), [] { nuevaSucursal(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Personal, ListasDePersonal, ::testing::ValuesIn(kListas),
                         [](const auto& info) { return std::string(info.param.nombre); });
