#include "order/Modificadores.h"

#include "core/BaseDatos.h"
#include "core/Form.h"
#include "core/General.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/Variante.h"
#include "core/TextoImprimible.h"
#include "core/frmTecladoLibre.h"
#include "order/Ocupado.h"
#include "order/PanelProductos.h"
#include "order/frmComanda.h"
#include "platform/Grid.h"

#include <QTimer>

using namespace lineas;

namespace {

constexpr qsizetype kLetrasDeNota = 17;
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
    if (nombre.endsWith(u'\n'))
        nombre.chop(1);
    if (nombre.endsWith(u'\r'))
        nombre.chop(1);
    return kCuatroBlancos + SinEspaciosExtremos(nombre);
}

} // namespace

// ---- the screen's procedure

void frmComanda::AñadirModificadorAComanda(qint32 modificador, const QString& texto, bool alFinal)
{
    Atrapar(QStringLiteral("AñadirModificadorAComanda"), TrasFalla::Quedarse,
            [&] { modificadores_.Añadir(modificador, texto, alFinal); });
}

// ---- the panel

void Modificadores::CrearControles()
{
    frmComanda& p = pantalla_;
    QObject::connect(p.cmdModificar, &QPushButton::clicked, &p, [this] { cmdModificar_Click(); });
    QObject::connect(p.imgTecladoModif, &QPushButton::clicked, &p, [this] { imgTecladoModif_Click(); });
    Conectar(p.cmdModificadores[0], 0);
}

void Modificadores::Conectar(QPushButton* boton, int indice)
{
    QObject::connect(boton, &QPushButton::clicked, &pantalla_, [this, indice] { cmdModificadores_Click(indice); });
}

void Modificadores::Paginar(int paginas)
{
    frmComanda& p = pantalla_;
    const auto pagina = static_cast<int>(p.cmdModificadores.size()) - 1;
    p.menus_.MnInicioModificadores = static_cast<qint16>(p.menus_.MnInicioModificadores + paginas * pagina);
    Mostrar();
}

void Modificadores::cmdModificar_Click()
{
    frmComanda& p = pantalla_;
    try {
        p.menus_.MnInicioModificadores = 0;
        Mostrar();
        p.EnfocarCodigoBarras();
    } catch (...) {
        // Ends silently.
    }
    p.MbOcupado = false;
}

void Modificadores::Mostrar()
{
    frmComanda& p = pantalla_;
    p.Atrapar(QStringLiteral("ModificarProductoMarcado"), TrasFalla::Salir, [&] {
        LineasComanda& lineas = p.lineas_;
        Grid* grid = p.fpsComanda;
        if (lineas.renglones() == 0) {
            avisar(QStringLiteral("No hay productos en comanda"), EstiloMsg::Informacion);
            return;
        }
        const QList<int> seleccionados = lineas.seleccionados();
        if (seleccionados.isEmpty()) {
            avisar(QStringLiteral("Primero seleccione el artículo a modificar"), EstiloMsg::Informacion);
            p.fraModificadores->hide();
            return;
        }
        // The active line is a plain product and the selection reaches beyond its group.
        QList<int> productos;
        for (int renglon : seleccionados)
            if (lineas.tipo(renglon) != kEncabezadoTiempo && !productos.contains(lineas.productoDe(renglon)))
                productos << lineas.productoDe(renglon);
        if (lineas.tipo(grid->activeRow()) == kProducto && productos.size() > 1) {
            avisar(QStringLiteral("Los modificadores se aplicarán a un producto a la vez"), EstiloMsg::Informacion);
            p.fraModificadores->hide();
            return;
        }
        const int renglon = seleccionados.first();
        if (lineas.enviado(kIdentificador, renglon)) {
            avisar(QStringLiteral("Los modificadores no aplican en productos ya preparados!"), EstiloMsg::Informacion);
            p.fraModificadores->hide();
            return;
        }
        if (grid->text(kIdentificador, renglon).isEmpty()) {
            avisar(QStringLiteral("Seleccione un producto!"), EstiloMsg::Critico);
            p.fraModificadores->hide();
            return;
        }
        // A modifier or note selected alone stands for its product.
        const int linea = esDelGrupo(lineas.tipo(renglon)) ? lineas.productoDe(renglon) : renglon;
        const QString grupo = TextoDeValor(ObtenerCampo(QStringLiteral("ID_Grupo_Modificadores"), QStringLiteral("Producto"),
                                                        "ID_Producto=" + NumeroSQL(grid->value(kIdentificador, linea).toInt())));
        if (grupo.isEmpty()) {
            avisar(QStringLiteral("No hay modificadores disponibles"), EstiloMsg::Aceptar);
            return;
        }
        const auto filas = MoConexion().query(consultaDeModificadores(grupo.toInt()));
        if (filas->eof()) {
            avisar(QStringLiteral("El producto no tiene modificadores"), EstiloMsg::Aceptar);
            return;
        }
        const qint16 inicio = p.menus_.MnInicioModificadores;
        const auto pagina = static_cast<int>(p.cmdModificadores.size()) - 1;
        p.fraModificadores->show();
        p.fraModificadores->raise();
        p.imgProdArriba->setVisible(inicio > 0);
        p.imgProdAbajo->setVisible(inicio + pagina < filas->recordCount());
        p.cmdModificadores[0]->setText(QStringLiteral("<< REGRESAR"));
        SetTag(p.cmdModificadores[0], kRegresar);
        filas->move(std::max<int>(inicio, 0));
        for (int indice = 1; indice < p.cmdModificadores.size(); ++indice) {
            QPushButton* boton = p.cmdModificadores[indice];
            if (filas->eof()) {
                boton->setText(QString());
                SetTag(boton, QString());
                continue;
            }
            boton->setText(NombreEnBoton(TextoDeValor(filas->field(QStringLiteral("Nombre_Tipo_Modificador")))));
            SetTag(boton, TextoDeValor(filas->field(QStringLiteral("ID_Tipo_Modificador"))));
            filas->moveNext();
        }
    });
}

void Modificadores::cmdModificadores_Click(int indice)
{
    frmComanda& p = pantalla_;
    try {
        const QString tag = Tag(p.cmdModificadores[indice]);
        if (tag == kRegresar)
            p.fraModificadores->hide();
        else if (!tag.isEmpty())
            p.AñadirModificadorAComanda(tag.toInt(), QString(), false);
        p.EnfocarCodigoBarras();
    } catch (...) {
        // Ends silently.
    }
    p.MbOcupado = false;
}

void Modificadores::Añadir(qint32 modificador, const QString& texto, bool alFinal)
{
    frmComanda& p = pantalla_;
    LineasComanda& lineas = p.lineas_;
    Grid* grid = p.fpsComanda;
    QString nombre = texto;
    Currency precio;
    if (modificador != 0) {
        // Directly on the connection, unlogged.
        const auto fila = MoConexion().query(
            "SELECT ID_Tipo_Modificador, Nombre_Tipo_Modificador, Precio_Tipo_Modificador FROM Tipo_Modificador "
            "WHERE ID_Tipo_Modificador=" + NumeroSQL(modificador));
        nombre = fila->eof() ? QString() : TextoDeValor(fila->field(QStringLiteral("Nombre_Tipo_Modificador")));
        precio = fila->eof() ? Currency() : MonedaDeValor(fila->field(QStringLiteral("Precio_Tipo_Modificador")));
    }
    const int primera = alFinal ? lineas.renglones() : primeraSeleccionada();
    if (primera == 0)
        return;
    const int producto = lineas.productoDe(primera);
    if (modificador == 0) {
        if (rechazaNota(producto))
            return;
        if (lineas.tipo(producto) == kProducto)
            grid->setText(kTipo, producto, kProductoConNotas);
    }
    const QString folio = producto > 0 ? grid->text(kFolio, producto) : QString();

    // After the product's modifiers, before its notes.
    int nuevo = lineas.renglones() + 1;
    if (!alFinal) {
        nuevo = esProducto(lineas.tipo(primera)) ? primera + 1 : primera;
        while (nuevo <= lineas.renglones() && lineas.tipo(nuevo) == kModificador)
            ++nuevo;
    }
    if (nuevo <= lineas.renglones())
        grid->insertRows(nuevo, 1);
    else
        nuevo = lineas.agregar();

    grid->setBlockForeColor(GridBlock::cell(kTiempo, nuevo), kColorTiempo);
    grid->setValue(kTiempo, nuevo, p.MnTiempoActual);
    grid->setText(kFolio, nuevo, folio.isEmpty() ? QStringLiteral("0") : folio);
    grid->setText(kTipo, nuevo, modificador == 0 ? kNota : kModificador);
    grid->setValue(kIdentificador, nuevo, modificador);
    lineas.seleccionar(nuevo, nuevo, true);
    grid->setActiveCell(kTexto, nuevo);
    grid->setText(kTexto, nuevo, textoDeRenglon(nombre));
    if (modificador == 0)
        lineas.ajustarAlAncho(nuevo);  // a note of 17 capitals reads whole
    grid->setText(kPrecio, nuevo, TextoNumero(precio.toDouble()));
    grid->setText(kEstado, nuevo, kEnviado);
    grid->setValue(kModificadorNuevo, nuevo, modificador == 0 ? 0 : 1);

    if (!alFinal) {
        grid->clearSelection();
        p.SeleccionarProductoConModificadores(primera, true);
    }
    const int caben = grid->tag().toInt();
    if (caben + grid->topRow() - 1 < lineas.renglones()) {
        grid->setTopRow(grid->topRow() + 1);
        p.imgComandaArriba->show();
    }
    p.CalculaTotal();
}

void Modificadores::imgTecladoModif_Click()
{
    frmComanda& p = pantalla_;
    const Ocupado ocupado(p.MbOcupado);
    p.Atrapar(QStringLiteral("imgTecladoModif"), TrasFalla::Quedarse, [&] {
        if (p.fraModificadores->isVisibleTo(&p))
            p.fraModificadores->hide();
        LineasComanda& lineas = p.lineas_;
        if (lineas.renglones() == 0) {
            avisar(QStringLiteral("No hay productos en comanda"), EstiloMsg::Informacion);
            return;
        }
        int renglon = 0;
        for (;;) {
            const QList<int> seleccionados = lineas.seleccionados();
            if (seleccionados.isEmpty()) {
                avisar(QStringLiteral("Primero seleccione el artículo a modificar"), EstiloMsg::Informacion);
                return;
            }
            renglon = seleccionados.first();
            if (lineas.enviado(kTipo, renglon)) {
                avisar(QStringLiteral("No puedes modificar productos ya preparados!"), EstiloMsg::Informacion);
                return;
            }
            if (lineas.tipo(renglon) != kEncabezadoTiempo)
                break;
            lineas.seleccionar(renglon, renglon, false);
        }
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
    auto* teclado = new frmTecladoLibre;
    teclado->MsTitulo = QStringLiteral("MODIFICADOR DE PRODUCTO");
    teclado->txtTexto->clear();
    teclado->MfTecladoQWERTY = true;
    teclado->exec();
    // What the ticket would read as its own marks, or a printer as commands, never reaches it.
    QString nota = TextoImprimible(teclado->MsTexto);
    while (nota.size() > kLetrasDeNota) {
        avisar(QStringLiteral("Solo puede utilizar 17 letras"), EstiloMsg::Critico);
        // The keyboard empties its box as it shows: the letters go in once it is up.
        const QString primeras = nota.left(kLetrasDeNota);
        QTimer::singleShot(0, teclado, [teclado, primeras] { teclado->txtTexto->setText(primeras); });
        teclado->exec();
        nota = TextoImprimible(teclado->MsTexto);
    }
    Unload(teclado);
    return nota;
}

bool Modificadores::rechazaNota(int producto)
{
    if (pantalla_.lineas_.tipo(producto) != kPaquete)
        return false;
    avisar(QStringLiteral("No se pueden agregar notas a un paquete!"), EstiloMsg::Informacion);
    return true;
}

int Modificadores::primeraSeleccionada()
{
    LineasComanda& lineas = pantalla_.lineas_;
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
    const OcupadoMientras ocupado(pantalla_.MbOcupado);
    MostrarMensaje(texto, estilo);
}
