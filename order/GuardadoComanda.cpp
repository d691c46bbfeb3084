/*
 * Carries out one save of the order screen's new lines. Ejecutar builds the dispatch table and a
 * transaction around guardar, then decides what the person sees. guardar reserves the order, walks
 * the rows once and hands each new line to the matching routine, then totals the account and
 * queues printing. The routines change nothing in the lines except the folded-note marks; they
 * only record what was created, handled and told. terminar writes those records into the lines
 * after the commit, and deshacer undoes the note marks after a failure.
 */
#include "order/GuardadoComanda.h"

#include "core/Auditoria.h"
#include "core/Avisos.h"
#include "core/BaseDatos.h"
#include "core/Bitacora.h"
#include "core/General.h"
#include "core/Kalvo_Term_Globales.h"
#include "core/Literales.h"
#include "core/MostrarMensaje.h"
#include "core/TablaTemporal.h"
#include "core/Transaccion.h"
#include "core/Variante.h"
#include "order/DespachoCocina.h"
#include "order/LineasComanda.h"
#include "order/Ocupado.h"
#include "tables/Comandas.h"

#include <optional>

using namespace lineas;

namespace {

constexpr qsizetype kLargoComentarios = 255;  // a package article's comments
constexpr qsizetype kLargoNotas = 2000;       // a line's notes
// A line with an empty state is created with preparado 0. Only such a line lets its new modifiers
// print with it.
constexpr qint32 kSinEnviar = 0;
// Only a line created with preparado 2 ends with enviada false, so terminar leaves it undrawn as
// sent.
constexpr qint32 kGuardadoRetenido = 2;
constexpr qint32 kSinGrupo = -1;
const QString kFinDeRenglon = QStringLiteral("\r\n");
const QString kMarcaRenglon = QStringLiteral("<N>");
const QString kNoGuardadas = QStringLiteral("\nLos productos nuevos no se guardaron: siguen en pantalla.");

QString insertaModificador(qint32 folio, qint32 tipo, Currency precio, bool imprimir, const QString& texto,
                           qint32 grupo)
{
    // Builds the call of the stored procedure with its arguments in this order: folio, modifier
    // type, price, print flag as 1 or 0, text, printer group. Each value is formatted by its SQL
    // helper.
    return "Inserta_Modificador " + NumeroSQL(folio) + "," + NumeroSQL(tipo) + "," + MonedaSQL(precio) + ","
           + (imprimir ? "1" : "0") + "," + TextoSQL(texto) + "," + NumeroSQL(grupo);
}

} // namespace

GuardadoComanda::GuardadoComanda(LineasDeComanda& lineas, const ClaveCuenta& clave, qint16 huespedes, bool& ocupado)
    : clave_(clave)
    , lineas_(lineas)
    , huespedes_(huespedes)
    , ocupado_(ocupado)
    , comando_(clave)
{
}

bool GuardadoComanda::Ejecutar()
{
    // A message of the run takes the focus: losing it must not start another save.
    const OcupadoMientras ocupado(ocupado_);
    // A failure is told once, below: what the statement routines report meanwhile waits here.
    AvisosRetenidos reportes;
    // A failure is captured only when the exception was not the refusal. A refused order is told
    // through AvisarRechazo, not as an error.
    std::optional<FallaComanda> falla;
    bool guardado = false;
    try {
        // The table is deleted explicitly only after the transaction is confirmed.
        TablaTemporal tabla(despacho::kCrearParaGuardar, despacho::kBorrar);
        {
            // Confirmar is reached only when guardar returns normally. An exception leaves the
            // block before it.
            Transaccion transaccion;
            guardar();
            transaccion.Confirmar();
        }
        guardado = true;
        tabla.Borrar();
    } catch (...) {
        if (!rechazo_)
            falla = FallaComanda::actual();
    }
    // Messages collected by avisar are shown only after a commit. On failure they are dropped, and
    // deshacer clears the note marks made during the walk.
    if (guardado) {
        terminar();
        for (const auto& [texto, estilo] : avisos_)
            MostrarMensaje(texto, estilo);
    } else {
        deshacer();
    }
    // The withheld reports are discarded only when there is a failure to tell, so that informar's
    // single message stands alone.
    if (falla)
        reportes.descartar();
    if (rechazo_)
        AvisarRechazo(*rechazo_);
    if (falla)
        informar(*falla);
    return guardado;
}

void GuardadoComanda::guardar()
{
    if (!hayQueGuardar())
        return;  // an order closed or taken meanwhile can still be left when nothing of it is new
    // Nothing goes into an order that another terminal has closed, joined or taken meanwhile.
    rechazo_ = ReservarComanda(clave_, kalvo.MnIDEmpleado);
    if (rechazo_)
        throw ComandaNoDisponible{};
    // Rows are walked top to bottom. A package is therefore created before its articles and a
    // product before its modifiers, so creadas_ already holds them when paqueteDe and
    // guardarModificador look them up.
    for (int renglon = 1; renglon <= lineas_.renglones(); ++renglon) {
        const LineaComanda& linea = lineas_.linea(renglon);
        const QString tipo = linea.tipo;
        if (linea.nueva()) {
            if (esTipo(tipo, kProducto) || esTipo(tipo, kPaquete) || esTipo(tipo, kArticulo))
                guardarProducto(renglon);
            else if (esTipo(tipo, kProductoConNotas))
                guardarConNotas(renglon);
            else if (esTipo(tipo, kModificador))
                guardarModificador(renglon);
            // New notes and course headers do nothing here. The continue also keeps every new line
            // out of the saved-line checks below.
            continue;
        }
        if (modificadorDeGuardada(linea))
            guardarModificadorDeGuardada(renglon);
        // The row is remembered so that terminar can clear its state once the transaction has
        // ended.
        if (linea.estado == kEnviado && esProducto(tipo)) {
            ExigirComanda(ActualizarTabla(QStringLiteral("ProductosXCuenta"), QStringLiteral("Preparado=1"),
                                   "ID_ProductosXCuenta=" + NumeroSQL(linea.folio)));
            preparadas_.append(renglon);
        }
    }
    // Runs once, after all rows. The table number is the number at the start of kalvo.MsMesa.
    ExigirComanda(TotalizarCuenta(clave_));
    ExigirComanda(EjecutarSQL(despacho::MandarImpresion(static_cast<qint32>(NumeroAlInicio(kalvo.MsMesa)),
                                                        despacho::MeseroDeLaComanda(clave_), clave_.folio,
                                                        huespedes_)));
}

bool GuardadoComanda::hayQueGuardar() const
{
    // Mirrors the three cases guardar acts on. A new note or course header alone does not count,
    // so it triggers no save.
    for (int renglon = 1; renglon <= lineas_.renglones(); ++renglon) {
        const LineaComanda& linea = lineas_.linea(renglon);
        if ((linea.nueva() && (esProducto(linea.tipo) || esTipo(linea.tipo, kModificador)))
            || (!linea.nueva() && modificadorDeGuardada(linea))
            || (!linea.nueva() && esProducto(linea.tipo) && linea.estado == kEnviado))
            return true;
    }
    return false;
}

// A product, a package or one of its articles.
void GuardadoComanda::guardarProducto(int renglon)
{
    EscribirBitacora(QStringLiteral("GYP Case A"));
    const LineaComanda& nueva = lineas_.linea(renglon);
    const QString producto = identificador(nueva);
    const QString nombre = nueva.texto;
    ComandoInsertarProducto::Linea linea;
    linea.producto = nueva.identificador.value_or(0);
    const QString existencia = TextoDeValor(
        ObtenerCampo(QStringLiteral("Existencia"), QStringLiteral("Producto"), "Id_producto=" + NumeroSQL(linea.producto)));
    // A missing stock value lets the line through. A stock whose leading number is 0 refuses the
    // line: "0" refuses it, "5" passes.
    if (!existencia.isEmpty() && NumeroAlInicio(existencia) == 0) {
        // The kitchen has a line sent from the screen already: it is kept on the bill all the same.
        if (nueva.estado == kEnviado) {
            avisar("No hay " + nombre + " en existencias; ya se envió a cocina y queda en la cuenta",
                   EstiloMsg::Aceptar);
        } else {
            EscribirBitacora("Imposible Insertar_Producto " + nombre + "por no haber existencias");
            avisar("No hay " + nombre + " en existencias", EstiloMsg::Aceptar);
            // The row gets no entry in creadas_. Its modifiers and articles therefore find no line
            // and stay new.
            return;
        }
    }
    linea.nombre = nombre;
    linea.tipo = nueva.tipo;
    linea.tiempo = nueva.tiempo.value_or(0);
    linea.precio = nueva.neto.value_or(Currency());
    // A line without a printer group gets kSinGrupo, -1.
    linea.grupo = nueva.grupo.value_or(kSinGrupo);
    if (esTipo(linea.tipo, kArticulo)) {
        const qint32 paquete = paqueteDe(renglon);
        if (paquete == 0)
            return;  // its package was not created: the article waits with it
        const qint32 seccion = nueva.seccion;
        linea.paquete = paquete;
        linea.seccion = seccion;
        // The section is counted before the article line itself is created.
        contarArticulo(paquete, seccion);
        // The article's notes are joined with CRLF, trimmed and cut to 255 characters.
        const QString comentarios = juntarNotas(renglon, kFinDeRenglon);
        if (!comentarios.isEmpty())
            linea.comentario = SinEspaciosExtremos(comentarios).left(kLargoComentarios);
    }
    EscribirBitacora("Insertar_Producto " + NumeroSQL(clave_.folio) + " " + NumeroSQL(clave_.control) + " "
                     + producto);
    crear(renglon, linea);
    EscribirBitacora("Folio PXC insertado" + NumeroSQL(creadas_.value(renglon).folio));
    ExigirComanda(Auditar("Producto ingresado " + producto + "  " + nombre + " " + TextoMoneda(linea.precio.toDouble())));
}

// A product carrying the notes typed below it.
void GuardadoComanda::guardarConNotas(int renglon)
{
    const LineaComanda& nueva = lineas_.linea(renglon);
    const QString producto = identificador(nueva);
    ComandoInsertarProducto::Linea linea;
    linea.producto = nueva.identificador.value_or(0);
    linea.nombre = nueva.texto;
    linea.tipo = kProductoConNotas;
    linea.tiempo = nueva.tiempo.value_or(0);
    // A missing group becomes 0 here, not kSinGrupo. The line is still created, with a warning.
    linea.grupo = nueva.grupo.value_or(0);
    if (linea.grupo == 0)
        avisar("El producto: " + producto + " no tiene impresoras asignadas", EstiloMsg::Aceptar);
    linea.precio = nueva.neto.value_or(Currency());
    // For the notes "sin sal" and "bien cocido" this gives "sin sal<N>bien cocido<N>", and chop
    // leaves "sin sal<N>bien cocido". With no notes the text stays empty.
    QString notas = juntarNotas(renglon, kMarcaRenglon);
    notas.chop(kMarcaRenglon.size());  // the mark after the last note
    const QString comentario = SinEspaciosExtremos(notas).left(kLargoNotas);
    linea.comentario = comentario.isNull() ? QStringLiteral("") : comentario;  // an empty text, never NULL
    EscribirBitacora("Insertar_Producto " + NumeroSQL(clave_.folio) + NumeroSQL(clave_.control) + producto);
    crear(renglon, linea);
    EscribirBitacora("Folio PXC insertado " + NumeroSQL(creadas_.value(renglon).folio));
}

// A modifier added on the screen to a new line.
void GuardadoComanda::guardarModificador(int renglon)
{
    // Only product lines created in this run are found. Otherwise the modifier is left untouched
    // and stays new.
    const auto linea = creadas_.constFind(lineas_.productoDe(renglon));
    if (linea == creadas_.cend())
        return;  // its line was not created: the modifier waits with it
    const LineaComanda& modificador = lineas_.linea(renglon);
    const qint32 tipo = modificador.identificador.value_or(0);
    // Counts the saved modifiers of the same type on the new line's folio. Only a count of 0
    // inserts the modifier.
    const double iguales = NumeroDeCampo(QStringLiteral("count(*)"), QStringLiteral("Modificador"),
                                         "ID_ProductosXCuenta=" + NumeroSQL(linea->folio)
                                             + " AND ID_Tipo_Modificador=" + NumeroSQL(tipo));
    if (iguales == 0)
        ExigirComanda(EjecutarSQL(insertaModificador(linea->folio, tipo, modificador.precio.value_or(Currency()),
                                              linea->sinEnviar, modificador.texto, linea->grupo)));
    else
        avisar(QStringLiteral("No se pueden aplicar 2 modificadores iguales al mismo producto!"), EstiloMsg::Critico);
    // The modifier is recorded in both branches. A duplicate also gets the folio in terminar and
    // stops counting as new.
    modificadores_.append({renglon, linea->folio});
}

// A modifier added on the screen to a line saved before: it prints on the
// line's product's group unless its state is 0.
void GuardadoComanda::guardarModificadorDeGuardada(int renglon)
{
    const LineaComanda& modificador = lineas_.linea(renglon);
    // The folio of this modifier row is used as the ID_ProductosXCuenta of the saved line it
    // belongs to.
    const qint32 folio = modificador.folio;
    bool esNumero = false;
    // The print flag is false only when the state is the number 0. An empty or non-numeric state
    // prints: "" prints, "0" does not, "1" prints.
    const double estado = modificador.estado.trimmed().toDouble(&esNumero);
    const auto grupo = static_cast<qint32>(NumeroDeCampo(
        QStringLiteral("ID_Grupo_Impresoras"),
        QStringLiteral("ProductosXCuenta INNER JOIN Producto ON ProductosXCuenta.ID_Producto = Producto.ID_Producto"),
        "ID_ProductosXCuenta=" + NumeroSQL(folio)));
    ExigirComanda(EjecutarSQL(insertaModificador(folio, modificador.identificador.value_or(0),
                                          modificador.precio.value_or(Currency()), !esNumero || estado != 0,
                                          modificador.texto, grupo)));
    modificadores_.append({renglon, folio});
}

// One more article ordered in a section of a package line.
void GuardadoComanda::contarArticulo(qint32 paquete, qint32 seccion)
{
    // The first article of a section inserts a Control_Paquetes row; each later one adds 1 to
    // Ordenados. Two articles of section 3 in package 57 give one insert for (57, 3), then one
    // increment.
    const QString condicion = "ID_ProductosXCuenta=" + NumeroSQL(paquete) + " AND ID_Seccion_Paquete=" + NumeroSQL(seccion);
    if (TextoDeValor(ObtenerCampo(QStringLiteral("ID_Seccion_Paquete"), QStringLiteral("Control_Paquetes"), condicion))
            .isEmpty())
        ExigirComanda(InsertarEnTabla(QStringLiteral("Control_Paquetes"), QStringLiteral("ID_ProductosXCuenta,ID_Seccion_Paquete"),
                               NumeroSQL(paquete) + "," + NumeroSQL(seccion)));
    else
        ExigirComanda(ActualizarTabla(QStringLiteral("Control_Paquetes"), QStringLiteral("Ordenados=Ordenados+1"), condicion));
}

qint32 GuardadoComanda::paqueteDe(int articulo) const
{
    const int renglon = lineas_.paqueteDe(articulo);
    if (renglon == 0)
        return 0;
    const auto creado = creadas_.constFind(renglon);
    // A package created in this run gives its new folio; otherwise the saved folio of the row is
    // used. For a package refused in this run that folio is 0, so the article waits.
    return creado != creadas_.cend() ? creado->folio : lineas_.linea(renglon).folio;
}

QString GuardadoComanda::juntarNotas(int renglon, const QString& separador)
{
    QString notas = QStringLiteral("");
    // The scan runs from the row below until the next product line of any kind, or the end.
    // Modifiers in between are skipped.
    for (int siguiente = renglon + 1; siguiente <= lineas_.renglones() && !esProducto(lineas_.tipo(siguiente));
         ++siguiente) {
        if (!esTipo(lineas_.tipo(siguiente), kNota))
            continue;
        notas += lineas_.linea(siguiente).texto + separador;
        notasJuntadas_.append(siguiente);
        // The mark makes nueva() false right away, so guardar's walk later treats these note rows
        // as not new. deshacer reverses it.
        lineas_.cambiar(siguiente, [](LineaComanda& nota) { nota.notaIncluida = true; });
    }
    return notas;
}

void GuardadoComanda::crear(int renglon, ComandoInsertarProducto::Linea linea)
{
    const QString estado = lineas_.linea(renglon).estado;
    // An empty state gives 0; otherwise the state's leading number is used. "1" gives 1 and "2"
    // gives 2, so the line is held.
    linea.preparado = estado.isEmpty() ? kSinEnviar : static_cast<qint32>(NumeroAlInicio(estado));
    const qint32 folio = comando_.Ejecutar(linea);
    // comando_.Ejecutar returns the new folio. The flags are fixed here from preparado, for
    // guardarModificador and terminar.
    creadas_.insert(renglon, {folio, linea.grupo, linea.preparado == kSinEnviar, linea.preparado != kGuardadoRetenido});
}

// Saved: the lines take their folios, and those sent show as sent.
void GuardadoComanda::terminar()
{
    for (auto creada = creadas_.cbegin(); creada != creadas_.cend(); ++creada) {
        // Each entry is independent, so the order of the hash does not matter.
        lineas_.cambiar(creada.key(), [folio = creada->folio](LineaComanda& linea) { linea.folio = folio; });
        // A sent line is drawn as sent together with the modifiers and notes below it, up to
        // finDelGrupo.
        if (creada->enviada)
            for (int renglon = creada.key(); renglon <= lineas_.finDelGrupo(creada.key()); ++renglon)
                lineas_.cambiar(renglon, [](LineaComanda& linea) { linea.marca = Marca::Enviada; });
    }
    for (const auto& [renglon, folio] : modificadores_) {
        // Clearing modificadorNuevo keeps hayQueGuardar and guardar from picking the modifier up
        // again.
        lineas_.cambiar(renglon, [folio](LineaComanda& linea) {
            linea.folio = folio;
            linea.modificadorNuevo = false;
        });
    }
    // Saved as prepared: from now on they show it by their colour, as loaded lines do.
    for (int renglon : preparadas_)
        lineas_.cambiar(renglon, [](LineaComanda& linea) { linea.estado.clear(); });
}

void GuardadoComanda::deshacer()
{
    // The folded-note marks are the only change the walk makes to the lines, so they are all there
    // is to undo.
    for (int renglon : notasJuntadas_)
        lineas_.cambiar(renglon, [](LineaComanda& nota) { nota.notaIncluida = false; });
}

void GuardadoComanda::informar(const FallaComanda& falla) const
{
    EscribirBitacora(QStringLiteral("**************ERROR GUARDARYPREPARARNUEVOS***************"));
    EscribirBitacora("GuardarYPrepararNuevos" + QString::number(falla.numero()) + falla.descripcion());
    MostrarMensaje("Error: " + falla.descripcion() + kNoGuardadas, EstiloMsg::Aceptar);
}

void GuardadoComanda::avisar(const QString& texto, qint32 estilo)
{
    // Messages are held here until Ejecutar shows them after the transaction.
    avisos_.append({texto, estilo});
}

bool GuardadoComanda::modificadorDeGuardada(const LineaComanda& linea)
{
    // Compares exactly with "M", without the case-insensitive esTipo.
    return linea.modificadorNuevo && linea.tipo == kModificador;
}

QString GuardadoComanda::identificador(const LineaComanda& linea)
{
    // An absent identifier gives "0".
    return QString::number(linea.identificador.value_or(0));
}
