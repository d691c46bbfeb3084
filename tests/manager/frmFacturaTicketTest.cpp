// The ticket search for invoicing: its two keypad fields, the buttons that
// do nothing, its colours, and the menu's disabled picture button that
// would open it.

#include "tests/core/BaseSucursal.h"

#include "core/FrmTecladoNum.h"
#include "core/General.h"
#include "core/Pantallas.h"
#include "core/ScreenFrame.h"
#include "manager/FrmFunciones.h"
#include "manager/RegistrarPantallasFunciones.h"
#include "manager/frmFacturaTicket.h"
#include "platform/TextBox.h"
#include "Spool.h"

#include <QTest>

// Fixture over BaseSucursal whose tests build the ticket search form through forms::get; its
// TearDown unloads that form.
class FacturaTicket : public BaseSucursal {
protected:
    void TearDown() override
    {
        // The search form is unloaded first and the base class tears down after it.
        forms::unload<frmFacturaTicket>();
        BaseSucursal::TearDown();
    }

    // The keypad: its starting display into `inicial`, then the digits and
    // "Aceptar", or "Cancelar" when `digitos` is null.
    static void marcar(const char* digitos, QString& inicial)
    {
        // answerNextModal queues a handler for the next modal, so marcar must be called before the
        // click that opens the keypad. The caller's `inicial` is captured by reference and must
        // outlive that click.
        answerNextModal([digitos, &inicial](QWidget* modal) {
            auto* teclado = qobject_cast<FrmTecladoNum*>(modal);
            // A failed ASSERT returns only from the lambda, so a wrong modal gets no digits and no
            // button press.
            ASSERT_NE(teclado, nullptr);
            inicial = teclado->txtPantalla->text();
            // A null `digitos` means cancel, and the first test expects cancelling to empty the
            // field.
            if (!digitos) {
                teclado->cmdCancelar->click();
                return;
            }
            // Each character minus '0' indexes cmdDigito, so "34" presses digit 3 and then digit
            // 4. Only decimal digit characters land inside the array.
            for (const char digito : QByteArray(digitos))
                teclado->cmdDigito[digito - '0']->click();
            teclado->cmdAceptar->click();
        });
    }

    static QColor fondo(const QWidget* control)
    {
        // A QLineEdit paints its text area with the Base role and other widgets use Window, so
        // either kind is compared by the colour it actually shows.
        return control->palette().color(qobject_cast<const QLineEdit*>(control) ? QPalette::Base : QPalette::Window);
    }
};

TEST_F(FacturaTicket, EachKeypadOpensOnItsFieldAddsTheDigitsTypedAndEmptiesItWhenCancelled)
{
    frmFacturaTicket& busqueda = forms::get<frmFacturaTicket>();
    // Each case pairs a keypad button with the field it fills and with the other field, which must
    // stay as it was.
    const struct {
        const char* caso;
        QPushButton* teclado;
        TextBox* campo;
        TextBox* otro;
    } casos[] = {
        {"folio", busqueda.cmdKeytel, busqueda.txtFolio, busqueda.txtCodigo},
        {"code", busqueda.Command1, busqueda.txtCodigo, busqueda.txtFolio},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The field starts at "12", so the keypad must open showing "12", and the typed "34"
        // appends to give "1234".
        caso.campo->setText("12");
        // "77" in the other field shows that the keypad writes only to its own field.
        caso.otro->setText("77");
        QString inicial;
        marcar("34", inicial);
        caso.teclado->click();
        EXPECT_EQ(inicial, "12");
        EXPECT_EQ(caso.campo->text(), "1234");
        // The second entry cancels. The keypad opens showing "1234", and cancelling leaves the
        // field "".
        marcar(nullptr, inicial);
        caso.teclado->click();
        EXPECT_EQ(inicial, "1234");
        EXPECT_EQ(caso.campo->text(), "");
        EXPECT_EQ(caso.otro->text(), "77");
        EXPECT_EQ(forms::loaded<FrmTecladoNum>(), nullptr) << "the keypad unloaded after each entry";
    }
}

TEST_F(FacturaTicket, TheSearchAndInvoiceButtonsDoNothingAndTheColoursAreOrange)
{
    frmFacturaTicket& busqueda = forms::get<frmFacturaTicket>();
    EXPECT_EQ(busqueda.windowTitle(), "Busqueda de Ticket para facturar");
    busqueda.txtFolio->setText("512");
    busqueda.txtCodigo->setText("9");
    // There are six buttons, each paired with the caption it must show.
    const QList<std::pair<QPushButton*, const char*>> inertes{
        {busqueda.cmdBuscaFolio, "Buscar"},           {busqueda.cmdBuscaCodigo, "Buscar"},
        {busqueda.cmdUnaFactura, "UNA FACTURA"},      {busqueda.cmdVariasFacturas, "VARIAS FACTURAS"},
        {busqueda.cmdImprimirFactura, "IMPRIMIR FACTURA"}, {busqueda.cmdCancelaFactura, "CANCELA FACTURA"},
    };
    for (const auto& [boton, texto] : inertes) {
        EXPECT_EQ(boton->text(), texto);
        EXPECT_EQ(FlatButtonColor(boton), QColor(255, 128, 0));
        boton->click();  // a dialog it opened would find no answer
    }
    for (QPushButton* teclado : {busqueda.cmdKeytel, busqueda.Command1})
        EXPECT_EQ(FlatButtonColor(teclado), QColor(255, 128, 0));
    EXPECT_EQ(busqueda.txtFolio->text(), "512");
    EXPECT_EQ(busqueda.txtCodigo->text(), "9");
    // The fields are unchanged, the form is still loaded and no spool file exists after the six
    // clicks, which is how the test shows the buttons did nothing.
    EXPECT_TRUE(IsLoaded(&busqueda));
    EXPECT_TRUE(archivosDelSpool().isEmpty());

    // The form's background is light orange, both entry fields are white, and the disabled Text1
    // and Text2 are a paler orange.
    EXPECT_EQ(fondo(&busqueda), QColor(255, 192, 128));
    for (TextBox* entrada : {busqueda.txtFolio, busqueda.txtCodigo}) {
        EXPECT_TRUE(entrada->isEnabled());
        EXPECT_EQ(fondo(entrada), QColor(Qt::white));
    }
    for (TextBox* vacio : {busqueda.Text1, busqueda.Text2}) {
        EXPECT_FALSE(vacio->isEnabled());
        EXPECT_EQ(vacio->text(), "");
        EXPECT_EQ(fondo(vacio), QColor(255, 224, 192));
    }
    EXPECT_TRUE(busqueda.Text1->isReadOnly());
}

TEST_F(FacturaTicket, TheMenusPictureButtonStaysDisabledAndWouldOpenItModallyOverTheMenu)
{
    // The terminal and screen setup come before the function screens are registered and the menu
    // is opened.
    kalvo.MnTerminal = 1;
    ConfigurarPantalla(nullptr);
    RegistrarPantallasFunciones();
    kalvo.MnIDEmpleado = 1;  // every permission of the menu
    pantallas::funciones();
    FrmFunciones* menu = forms::loaded<FrmFunciones>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->cmdFactura->isEnabled());
    EXPECT_EQ(menu->cmdFactura->text(), "");

    // Only its close box closes it; Esc does nothing.
    menu->cmdFactura->setEnabled(true);
    QString abierta;
    bool trasEsc = false;
    // While the search form is up, this handler records its object name and checks that the menu
    // is still visible. It then sends Esc, notes whether the form is still shown, and closes the
    // form itself.
    answerNextModal([&](QWidget* modal) {
        abierta = modal->objectName();
        EXPECT_TRUE(menu->isVisible()) << "the menu stays beneath it";
        QTest::keyClick(modal, Qt::Key_Escape);
        trasEsc = modal->isVisible();
        modal->close();
    });
    menu->cmdFactura->click();
    EXPECT_EQ(abierta, "frmFacturaTicket");
    // true here means Escape left the form open.
    EXPECT_TRUE(trasEsc);
    // Closing unloads the search form. The menu stays loaded and is unloaded by hand, because
    // TearDown unloads only the search form.
    EXPECT_EQ(forms::loaded<frmFacturaTicket>(), nullptr);
    EXPECT_EQ(forms::loaded<FrmFunciones>(), menu);
    Unload(menu);
}
