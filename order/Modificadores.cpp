/*
 * Puts a product's modifier group on the modifier buttons a page at a time and adds a chosen
 * modifier or a typed note as a line under the selected product. cmdModificar_Click and Paginar
 * set MnInicioModificadores and call Mostrar, which checks the selection before filling the
 * buttons. A button press sends its tag to the screen's AñadirModificadorAComanda.
 * imgTecladoModif_Click checks the selection the same way, then asks for a note through the
 * keyboard. Añadir builds the new line on the shared lines, and the handlers share the screen's
 * busy flag.
 */
#include "order/Modificadores.h"

#include "core/BaseDatos.h"
#include "core/FallaComanda.h"
#include "core/Form.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/TextoImprimible.h"
#include "core/Variante.h"
#include "core/frmTecladoLibre.h"
#include "order/ArregloDeBotones.h"
#include "order/EstadoMenus.h"
#include "order/LineasComanda.h"
#include "order/Ocupado.h"
#include "order/PanelProductos.h"
#include "order/PantallaDeLineas.h"

#include <QPushButton>
#include <QTimer>

using namespace lineas;

namespace {

// Longest note accepted from the keyboard, matching the warning text in notaTecleada.
constexpr qsizetype kLetrasDeNota = 17;
// Tag of button 0, which closes the panel instead of adding a modifier.
const QString kRegresar = QStringLiteral("<<");
const QString kCuatroBlancos = QStringLiteral("    ");

// The active modifiers of a group, in the order the engine gives them.
QString consultaDeModificadores(qint32 grupo)
{
    return "SELECT TM.ID_Tipo_Modificador, TM.Nombre_Tipo_Modificador, TM.Precio_Tipo_Modificador, "
           "TM.Fluir_automatico FROM Tipo_Modificador TM, Grupo_Modificadores GM, TiposXGrupo_Modificadores TGM "
           "WHERE GM.ID_Grupo_Modificadores = TGM.ID_Grupo_Modificadores "
           "AND TM.ID_Tipo_Modificador = TGM.ID_Tipo_Modificador AND GM.Grupo_Mod_Activo = 1 "
           "AND TM.Estado_Modificador = 'A' AND GM.ID_Grupo_Modificadores = " + NumeroSQL(grupo);
}

// A row's text: one trailing line feed, then one trailing carriage return
// removed, the blanks at the ends trimmed, behind four blanks.
QString textoDeRenglon(QString nombre)
{
    // Example: "Sin sal \r\n" loses the line feed, then the carriage return, and is trimmed,
    // giving four blanks then "Sin sal".
    if (nombre.endsWith(u'\n'))
        nombre.chop(1);
    if (nombre.endsWith(u'\r'))
        nombre.chop(1);
    return kCuatroBlancos + SinEspaciosExtremos(nombre);
}

} // namespace

// ---- the panel

void Modificadores::Conectar(QPushButton* boton, int indice)
{
    // The index is captured, so each button reports its own position in controles_.botones.
    QObject::connect(boton, &QPushButton::clicked, boton, [this, indice] { cmdModificadores_Click(indice); });
}

void Modificadores::Paginar(int paginas)
{
    // A page holds every button except button 0. With 9 buttons a page is 8, so Paginar(1) from 0
    // moves the start to 8 and Paginar(-1) moves it back to 0. The start is not bounded here, and
    // Mostrar takes a negative one as 0.
    const auto pagina = static_cast<int>(controles_.botones.size()) - 1;
    menus_.MnInicioModificadores = static_cast<qint16>(menus_.MnInicioModificadores + paginas * pagina);
    Mostrar();
}

void Modificadores::cmdModificar_Click()
{
    PantallaDeLineas& p = pantalla_;
    // Any exception from Mostrar is swallowed, and the busy flag is cleared either way.
    try {
        menus_.MnInicioModificadores = 0;
        Mostrar();
        p.EnfocarCodigoBarras();
    } catch (...) {
        // Ends silently.
    }
    p.BanderaOcupado() = false;
}

void Modificadores::Mostrar()
{
    PantallaDeLineas& p = pantalla_;
    p.Atrapar(QStringLiteral("ModificarProductoMarcado"), TrasFalla::Salir, [&] {
        const LineasDeComanda& lineas = lineas_;
        // The checks run in this order. Those about the selection hide the panel; those about the
        // product's modifiers leave it as it is.
        if (lineas.renglones() == 0) {
            avisar(QStringLiteral("No hay productos en comanda"), EstiloMsg::Informacion);
            return;
        }
        const QList<int> seleccionados = lineas.seleccionados();
        if (seleccionados.isEmpty()) {
            avisar(QStringLiteral("Primero seleccione el artículo a modificar"), EstiloMsg::Informacion);
            controles_.panel->hide();
            return;
        }
        // The active line is a plain product and the selection reaches beyond its group.
        QList<int> productos;
        // Collects the distinct products that the selected lines belong to, leaving time headers
        // out.
        for (int renglon : seleccionados)
            if (lineas.tipo(renglon) != kEncabezadoTiempo && !productos.contains(lineas.productoDe(renglon)))
                productos << lineas.productoDe(renglon);
        if (lineas.tipo(lineas.activo()) == kProducto && productos.size() > 1) {
            avisar(QStringLiteral("Los modificadores se aplicarán a un producto a la vez"), EstiloMsg::Informacion);
            controles_.panel->hide();
            return;
        }
        // The first selected line decides: a sent line, or one with no identifier, stops here.
        const int renglon = seleccionados.first();
        if (lineas.linea(renglon).enviada()) {
            avisar(QStringLiteral("Los modificadores no aplican en productos ya preparados!"), EstiloMsg::Informacion);
            controles_.panel->hide();
            return;
        }
        if (!lineas.linea(renglon).identificador) {
            avisar(QStringLiteral("Seleccione un producto!"), EstiloMsg::Critico);
            controles_.panel->hide();
            return;
        }
        // A modifier or note selected alone stands for its product.
        const int linea = esDelGrupo(lineas.tipo(renglon)) ? lineas.productoDe(renglon) : renglon;
        // Reads the resolved product's ID_Grupo_Modificadores; an empty value means the product
        // has no group.
        const QString grupo = TextoDeValor(ObtenerCampo(QStringLiteral("ID_Grupo_Modificadores"), QStringLiteral("Producto"),
                                                        "ID_Producto=" + NumeroSQL(lineas.linea(linea).identificador.value_or(0))));
        if (grupo.isEmpty()) {
            avisar(QStringLiteral("No hay modificadores disponibles"), EstiloMsg::Aceptar);
            return;
        }
        const auto filas = MoConexion().query(consultaDeModificadores(grupo.toInt()));
        if (filas->eof()) {
            avisar(QStringLiteral("El producto no tiene modificadores"), EstiloMsg::Aceptar);
            return;
        }
        const qint16 inicio = menus_.MnInicioModificadores;
        const auto pagina = static_cast<int>(controles_.botones.size()) - 1;
        controles_.panel->show();
        controles_.panel->raise();
        // The up arrow shows after the first page, and the down arrow while rows remain past this
        // page. Example: 20 rows, 8 per page, start 8: 16 < 20 keeps the down arrow.
        controles_.arriba->setVisible(inicio > 0);
        controles_.abajo->setVisible(inicio + pagina < filas->recordCount());
        PonerCaption(controles_.botones[0], QStringLiteral("<< REGRESAR"));
        SetTag(controles_.botones[0], kRegresar);
        filas->move(std::max<int>(inicio, 0));
        for (int indice = 1; indice < controles_.botones.size(); ++indice) {
            QPushButton* boton = controles_.botones[indice];
            // Buttons past the last row get an empty caption and tag, which cmdModificadores_Click
            // ignores.
            if (filas->eof()) {
                PonerCaption(boton, QString());
                SetTag(boton, QString());
                continue;
            }
            PonerCaption(boton, NombreEnBoton(TextoDeValor(filas->field(QStringLiteral("Nombre_Tipo_Modificador")))));
            SetTag(boton, TextoDeValor(filas->field(QStringLiteral("ID_Tipo_Modificador"))));
            filas->moveNext();
        }
    });
}

void Modificadores::cmdModificadores_Click(int indice)
{
    PantallaDeLineas& p = pantalla_;
    try {
        const QString tag = Tag(controles_.botones[indice]);
        // The back tag hides the panel. Any other non-empty tag is an ID_Tipo_Modificador, added
        // as a modifier that is not at the end. An empty tag does nothing.
        if (tag == kRegresar)
            controles_.panel->hide();
        else if (!tag.isEmpty())
            p.AñadirModificadorAComanda(tag.toInt(), QString(), false);
        p.EnfocarCodigoBarras();
    } catch (...) {
        // Ends silently.
    }
    p.BanderaOcupado() = false;
}

void Modificadores::Añadir(qint32 modificador, const QString& texto, bool alFinal)
{
    PantallaDeLineas& p = pantalla_;
    LineasDeComanda& lineas = lineas_;
    QString nombre = texto;
    Currency precio;
    // A modifier id takes its name and price from Tipo_Modificador; an unknown id gives an empty
    // name and a default Currency. Id 0 is a note whose text is `texto`.
    if (modificador != 0) {
        // Directly on the connection, unlogged.
        const auto fila = MoConexion().query(
            "SELECT ID_Tipo_Modificador, Nombre_Tipo_Modificador, Precio_Tipo_Modificador FROM Tipo_Modificador "
            "WHERE ID_Tipo_Modificador=" + NumeroSQL(modificador));
        nombre = fila->eof() ? QString() : TextoDeValor(fila->field(QStringLiteral("Nombre_Tipo_Modificador")));
        precio = fila->eof() ? Currency() : MonedaDeValor(fila->field(QStringLiteral("Precio_Tipo_Modificador")));
    }
    // With alFinal the reference line is the last line. Otherwise it is the first selected line
    // that is not a time header. 0 means there is none, and nothing is added.
    const int primera = alFinal ? lineas.renglones() : primeraSeleccionada();
    if (primera == 0)
        return;
    const int producto = lineas.productoDe(primera);
    // A note is refused under a package, and it turns a plain product into kProductoConNotas.
    if (modificador == 0) {
        if (rechazaNota(producto))
            return;
        if (lineas.tipo(producto) == kProducto)
            lineas.cambiar(producto, [](LineaComanda& linea) { linea.tipo = kProductoConNotas; });
    }
    LineaComanda linea;
    // The new line takes its product's folio, or 0 when there is no product.
    linea.folio = producto > 0 ? lineas.linea(producto).folio : 0;
    linea.tipo = modificador == 0 ? kNota : kModificador;
    linea.identificador = modificador;
    linea.texto = textoDeRenglon(nombre);
    linea.precio = precio;
    linea.estado = kEnviado;
    linea.modificadorNuevo = true;
    linea.tiempo = p.getTiempoActual();
    // With alFinal the line is appended; otherwise it goes where lugarDeModificador places a
    // modifier of that product. The new line is then selected and made active.
    const int nuevo = alFinal ? lineas.agregar(linea) : lineas.insertar(lineas.lugarDeModificador(primera), linea);
    lineas.seleccionar(nuevo, nuevo, true);
    lineas.activar(nuevo);

    // After an insertion, the selection returns to the product together with its modifiers.
    if (!alFinal) {
        lineas.limpiarSeleccion();
        p.SeleccionarProductoConModificadores(primera, true);
    }
    // Every addition moves down one line and recomputes the total.
    p.BajarUnaLinea();
    p.CalculaTotal();
}

void Modificadores::imgTecladoModif_Click()
{
    PantallaDeLineas& p = pantalla_;
    // The Ocupado guard spans the whole handler, the final focusing included. Failures inside are
    // handled with TrasFalla::Quedarse.
    const Ocupado ocupado(p.BanderaOcupado());
    p.Atrapar(QStringLiteral("imgTecladoModif"), TrasFalla::Quedarse, [&] {
        if (controles_.panel->isVisibleTo(controles_.panel->window()))
            controles_.panel->hide();
        LineasDeComanda& lineas = lineas_;
        if (lineas.renglones() == 0) {
            avisar(QStringLiteral("No hay productos en comanda"), EstiloMsg::Informacion);
            return;
        }
        int renglon = 0;
        // Time headers at the front of the selection are deselected one by one until a line comes
        // first. A sent line ends the handler.
        for (;;) {
            const QList<int> seleccionados = lineas.seleccionados();
            if (seleccionados.isEmpty()) {
                avisar(QStringLiteral("Primero seleccione el artículo a modificar"), EstiloMsg::Informacion);
                return;
            }
            renglon = seleccionados.first();
            if (lineas.linea(renglon).enviada()) {
                avisar(QStringLiteral("No puedes modificar productos ya preparados!"), EstiloMsg::Informacion);
                return;
            }
            if (lineas.tipo(renglon) != kEncabezadoTiempo)
                break;
            lineas.seleccionar(renglon, renglon, false);
        }
        // A line with no type cannot take a note.
        if (lineas.tipo(renglon).isEmpty()) {
            avisar(QStringLiteral("Seleccione algun producto!"), EstiloMsg::Aceptar);
            return;
        }
        if (rechazaNota(lineas.productoDe(renglon)))
            return;
        const QString nota = notaTecleada();
        if (!nota.isEmpty())
            p.AñadirModificadorAComanda(0, u'*' + nota + u'*' + u'\n' + u'\r', false);
    });
    p.EnfocarCodigoBarras();
}

QString Modificadores::notaTecleada()
{
    // The keyboard runs modally, and what was typed passes through TextoImprimible before it is
    // measured.
    auto* teclado = new frmTecladoLibre;
    teclado->MsTitulo = QStringLiteral("MODIFICADOR DE PRODUCTO");
    teclado->txtTexto->clear();
    teclado->MfTecladoQWERTY = true;
    teclado->exec();
    // What the ticket would read as its own marks, or a printer as commands, never reaches it.
    QString nota = TextoImprimible(teclado->MsTexto);
    // While the note is over 17 letters, the user is warned and the keyboard reopens with the
    // first 17 in its box. Example: 20 letters reopen holding 17, to be edited or accepted.
    while (nota.size() > kLetrasDeNota) {
        avisar(QStringLiteral("Solo puede utilizar 17 letras"), EstiloMsg::Critico);
        // The keyboard empties its box as it shows: the letters go in once it is up.
        const QString primeras = nota.left(kLetrasDeNota);
        QTimer::singleShot(0, teclado, [teclado, primeras] { teclado->txtTexto->setText(primeras); });
        teclado->exec();
        nota = TextoImprimible(teclado->MsTexto);
    }
    // The keyboard is unloaded only once the note fits.
    Unload(teclado);
    return nota;
}

bool Modificadores::rechazaNota(int producto)
{
    // Only a package refuses a note, and the warning is shown before true is returned.
    if (lineas_.tipo(producto) != kPaquete)
        return false;
    avisar(QStringLiteral("No se pueden agregar notas a un paquete!"), EstiloMsg::Informacion);
    return true;
}

int Modificadores::primeraSeleccionada()
{
    LineasDeComanda& lineas = lineas_;
    // Time headers at the front of the selection are deselected until a line comes first, and they
    // stay deselected. An empty selection gives 0.
    for (;;) {
        const QList<int> seleccionados = lineas.seleccionados();
        if (seleccionados.isEmpty())
            return 0;
        const int primera = seleccionados.first();
        if (lineas.tipo(primera) != kEncabezadoTiempo)
            return primera;
        lineas.seleccionar(primera, primera, false);
    }
}

void Modificadores::avisar(const QString& texto, qint32 estilo)
{
    // An OcupadoMientras guard on the screen's busy flag spans the message box.
    const OcupadoMientras ocupado(pantalla_.BanderaOcupado());
    MostrarMensaje(texto, estilo);
}
