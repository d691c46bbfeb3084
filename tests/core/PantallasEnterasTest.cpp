// The terminal's own screens read whole at 1600 x 900, in their usual states
// on the demo branch: a long question, a message with a line's largest
// amount, both keyboard layouts, the keypads with their options shown and an
// amount in the thousands, and a day's largest total.

#include "BaseSucursal.h"

#include "core/FrmSalir.h"
#include "core/FrmTecladoHora.h"
#include "core/FrmTecladoNum.h"
#include "core/MostrarMensaje.h"
#include "core/Sleep.h"
#include "core/frmConfiguracion.h"
#include "core/frmMsg.h"
#include "core/frmTecladoLibre.h"
#include "core/frmTecladoNumerico.h"
#include "ControlesCortados.h"

namespace {

// The amount keypad preset with `monto`, its options shown.
QWidget* tecladoDeMonto(double monto)
{
    auto* teclado = new FrmTecladoNum;
    teclado->ValorDefault(monto);
    for (QPushButton* opcion : teclado->chkMonto)
        opcion->show();
    return teclado;
}

const PantallaEnEstado kPantallas[] = {
    {"MensajeLargoSiNo",
     [] {
         auto* mensaje = new frmMsg;
         mensaje->MsTexto = QString::fromUtf8("¿Desea cerrar la mesa 1234 de María Fernanda Hernández Castañeda?");
         mensaje->MnBotones = EstiloMsg::SiNo;
         return mensaje;
     }},
    {"MensajeConMonto",
     [] {
         auto* mensaje = new frmMsg;
         mensaje->MsTexto = QStringLiteral("Se aplicaron $99999.99, lo que vale el producto.");
         mensaje->MnBotones = EstiloMsg::Aceptar;
         return mensaje;
     }},
    {"Teclado",
     [] {
         auto* teclado = new frmTecladoLibre;
         teclado->MsTitulo = "Ingresar usuario";
         return teclado;
     }},
    {"TecladoAlfabetico",
     [] {
         auto* teclado = new frmTecladoLibre;
         teclado->MsTitulo = "Ingresar usuario";
         teclado->cmdTipoTeclado->click();
         return teclado;
     }},
    {"TecladoNumerico",
     [] {
         auto* teclado = new frmTecladoNumerico;
         teclado->MsTituloForma = QString::fromUtf8("Número de Huéspedes");
         teclado->cmdDesc->show();
         return teclado;
     }},
    {"TecladoDeMonto", [] { return tecladoDeMonto(1234567.89); }},
    {"TecladoDeMontoDelDia", [] { return tecladoDeMonto(9999999.99); }},
    {"TecladoDeHora",
     [] {
         auto* teclado = new FrmTecladoHora;
         teclado->setHora(QDateTime(QDate(2026, 3, 10), QTime(23, 58)));
         return teclado;
     }},
    {"Configuracion", [] { return &forms::get<frmConfiguracion>(); }},
    {"Espera",
     [] {
         auto* espera = new Sleep;
         espera->setText("Buscando servidor");
         return espera;
     }},
    {"Salida", [] { return &forms::get<FrmSalir>(); }},
};

} // namespace

class PantallasDelNucleo : public BaseSucursal, public ::testing::WithParamInterface<PantallaEnEstado> {};

TEST_P(PantallasDelNucleo, ReadWholeAt1600By900)
{
    EXPECT_EQ(TextosCortados(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Nucleo, PantallasDelNucleo, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::string(info.param.nombre); });
