// The sign-in and staff screens read whole at 1600 x 900, in their usual
// states on the demo branch; the clock-in screen with a long full name; the
// lists of employees at a banquet, longer than the screens, of long names.
// The card screens keep the box a keyboard-wedge reader types into, and the
// button its Enter presses, out of sight.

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

} // namespace

class PantallasDePersonal : public AccesoDePrueba, public ::testing::WithParamInterface<PantallaEnEstado> {
protected:
    void SetUp() override
    {
        AccesoDePrueba::SetUp();
        ConfigurarPantalla(nullptr);
        kalvo.MnIDEmpleado = 1;
    }
};

TEST_P(PantallasDePersonal, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Personal, PantallasDePersonal, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });
