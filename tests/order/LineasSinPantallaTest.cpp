// The save, "Preparar" and the cancellation run on lines built without the
// order screen: what each writes back into the lines. Demo folio 1004
// (table 13, Juan's) has no lines, the highest line folio is 100303; folio
// 996 (table 2) holds the saved, held fish 99610.

#include "tests/core/BaseSucursal.h"
#include "tests/core/FallasDePrueba.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/TablaTemporal.h"
#include "order/CancelacionComanda.h"
#include "order/DespachoCocina.h"
#include "order/EstadoMenus.h"
#include "order/GuardadoComanda.h"
#include "order/LineasComanda.h"
#include "order/PantallaDeLineas.h"
#include "order/PreparacionComanda.h"
#include "platform/CtlSpooler.h"

using namespace lineas;

namespace {

// Key of demo folio 1004, the account that the save and Preparar write to.
const ClaveCuenta kMesa13{1004, 1, 1};

// Products get a price of 1000000 units and a net of 862069; any other type is forced to sent and
// marked as a new modifier, overriding the estado passed in. The group is set only when one is
// given.
LineaComanda nueva(const QString& tipo, qint32 id, const QString& texto, const QString& grupo = {},
                   const QString& estado = {})
{
    LineaComanda linea;
    linea.tipo = tipo;
    linea.identificador = id;
    linea.texto = texto;
    linea.estado = estado;
    linea.tiempo = 1;
    if (!grupo.isEmpty())
        linea.grupo = grupo.toInt();
    if (esProducto(tipo)) {
        linea.precio = Currency::fromUnits(1000000);
        linea.neto = Currency::fromUnits(862069);
    } else {
        linea.estado = kEnviado;
        linea.modificadorNuevo = true;
    }
    return linea;
}

// What the cancellation asks of a screen, noted.
class PantallaDePrueba : public PantallaDeLineas {
public:
    // Runs the steps directly, so a failure inside them reaches the test instead of being caught
    // here.
    void Atrapar(const QString&, TrasFalla, const std::function<void()>& pasos) override { pasos(); }
    // Hands out the field itself, so the test can read the busy flag after the cancellation has
    // cleared it.
    bool& BanderaOcupado() override { return ocupado; }
    void EnfocarCodigoBarras() override {}
    // Counts how many times the cancellation asks for the total to be recomputed.
    void CalculaTotal() override { ++totales; }
    qint16 getTiempoActual() const override { return 1; }
    void AñadirProductoAComanda(qint32, const QString&, qint32, int, bool) override {}
    void AñadirModificadorAComanda(qint32, const QString&, bool) override {}
    void SeleccionarProductoConModificadores(int, bool) override {}
    // Records each submenu the cancellation asks to show.
    void MostrarProductosSubMenu(const QString& submenu) override { submenus << submenu; }
    void MostrarProductosComandaActual() override {}
    void AbrirModificadores() override {}
    void MostrarUltimaLinea() override {}
    void BajarUnaLinea() override {}

    bool ocupado = false;
    int totales = 0;
    QStringList submenus;
};

class LineasSinPantalla : public BaseSucursal {
protected:
    // Terminal 1, employee 1, table 13 and user ADMIN are the globals that the save, Preparar and
    // the cancellation read.
    void SetUp() override
    {
        BaseSucursal::SetUp();
        kalvo.MnTerminal = 1;
        kalvo.MnIDEmpleado = 1;
        kalvo.MsMesa = "13";
        kalvo.MsUsuario = "ADMIN";
    }

    // Each line as its folio, or "en su linea" for a note folded into its line, followed by "|E"
    // when sent and "|N" when it is a new modifier.
    static QStringList folios(const LineasDeComanda& lineas)
    {
        QStringList folios;
        for (int r = 1; r <= lineas.renglones(); ++r) {
            const LineaComanda& linea = lineas.linea(r);
            folios << (linea.notaIncluida ? QStringLiteral("en su linea") : QString::number(linea.folio))
                          + (linea.enviada() ? "|E" : "") + (linea.modificadorNuevo ? "|N" : "");
        }
        return folios;
    }
};

} // namespace

TEST_F(LineasSinPantalla, TheSaveWritesFoliosFoldedNotesAndSentMarksBackOnlyWhenItKeptTheLines)
{
    LineasDeComanda lineas;
    for (const LineaComanda& linea : {nueva(kProducto, 1, "Arrachera", "1"), nueva(kModificador, 2, "    Término medio"),
                                      nueva(kProductoConNotas, 22, "Chiles en nogada", "1"), nueva(kNota, 0, "    Sin nuez"),
                                      nueva(kProducto, 41, "Corona", "3", kRetenido)})
        lineas.agregar(linea);
    const QStringList antes = folios(lineas);
    bool ocupado = false;

    // The save fails while inserting kitchen text, after it may have written other rows; it must
    // return false, show the message once and leave every line exactly as before.
    fallarCuando("BEFORE INSERT ON Cola_Cocina_Texto");
    EXPECT_EQ(mensajesAceptados(1, [&] { EXPECT_FALSE(GuardadoComanda(lineas, kMesa13, 0, ocupado).Ejecutar()); }),
              QStringList{"Error: Falla de prueba\nLos productos nuevos no se guardaron: siguen en pantalla."});
    EXPECT_EQ(folios(lineas), antes) << "nothing kept, nothing written back";

    fallarCuando("");
    // Traced from the highest folio 100303: Arrachera and its modifier share 100304, Chiles en
    // nogada takes 100305 and its note is folded into it, and the held Corona takes 100306 without
    // being marked sent.
    EXPECT_TRUE(GuardadoComanda(lineas, kMesa13, 0, ocupado).Ejecutar());
    EXPECT_EQ(folios(lineas), (QStringList{"100304|E", "100304|E", "100305|E", "en su linea|E|N", "100306"}));
    EXPECT_FALSE(ocupado);
    // A second run on the same lines must leave only the three products in ProductosXCuenta.
    EXPECT_TRUE(GuardadoComanda(lineas, kMesa13, 0, ocupado).Ejecutar());
    EXPECT_EQ(MoConexion().query("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_Comanda=1004")->field(0).toInt(), 3)
        << "a second run saves nothing twice";
}

TEST_F(LineasSinPantalla, PrepararMarksTheSelectedLinesAndTheirModifiersSentOnceTheServerHasThem)
{
    LineasDeComanda lineas;
    for (const LineaComanda& linea : {nueva(kProducto, 1, "Arrachera", "1"), nueva(kModificador, 2, "    Término medio"),
                                      nueva(kProducto, 41, "Corona", "3")})
        lineas.agregar(linea);
    // Only Arrachera and its modifier are selected; the Corona must stay unsent.
    lineas.seleccionar(1, 2, true);
    PreparacionComanda(lineas, kMesa13, 0, 2).Ejecutar();

    EXPECT_TRUE(lineas.linea(1).enviada());
    EXPECT_EQ(lineas.linea(1).estado, kEnviado);
    EXPECT_TRUE(lineas.linea(2).enviada());
    EXPECT_FALSE(lineas.linea(3).enviada()) << "not selected";
    // The two selected lines produce a single kitchen job.
    EXPECT_EQ(MoConexion().query("SELECT COUNT(*) FROM Cola_Cocina")->field(0).toInt(), 1);
}

TEST_F(LineasSinPantalla, TheCancellationTakesAPackageWithItsRowsDeletesASavedLineAndLeavesTheRest)
{
    kalvo.MsMesa = "2";
    LineasDeComanda lineas;
    LineaComanda pescado = nueva(kProducto, 30, "Pescado a la talla", "1", kRetenido);
    pescado.folio = 99610;
    // Rows: 1 package, 2 its article, 3 the article's note, 4 the saved held fish, 5 Corona, 6 a
    // modifier; rows 1, 4 and 6 are selected below.
    for (const LineaComanda& linea : {nueva(kPaquete, 57, "Comida corrida", "4"), nueva(kArticulo, 16, "Sopa de tortilla"),
                                      nueva(kNota, 0, "    Sin cebolla"), pescado, nueva(kProducto, 41, "Corona", "3"),
                                      nueva(kModificador, 15, "    Para llevar")})
        lineas.agregar(linea);
    for (int r : {1, 4, 6})
        lineas.seleccionar(r, r, true);
    PantallaDePrueba pantalla;
    EstadoMenus menus;
    CtlSpooler impresion(1);
    TablaTemporal tabla(despacho::kCrearCancelacion, despacho::kBorrarCancelacion);
    // The package takes rows 2 and 3 with it, the fish's saved row 99610 is deleted and the
    // modifier goes too, leaving only the unselected Corona.
    CancelacionComanda(pantalla, lineas, menus, impresion, {996, 1, 1}, 0, tabla).Ejecutar();

    ASSERT_EQ(lineas.renglones(), 1);
    EXPECT_EQ(lineas.linea(1).texto, "Corona");
    EXPECT_TRUE(lineas.bloques().isEmpty());
    EXPECT_EQ(MoConexion().query("SELECT COUNT(*) FROM ProductosXCuenta WHERE ID_ProductosXCuenta=99610")->field(0).toInt(),
              0);
    // After the cancellation the selection is empty, the total was recomputed once, submenu "0"
    // was shown and the busy flag is down again.
    EXPECT_EQ(pantalla.totales, 1);
    EXPECT_EQ(pantalla.submenus, QStringList{"0"});
    EXPECT_FALSE(pantalla.ocupado);
}
