/*
 * Each press reuses the same parameter list: the constructor fixes the account's values and null
 * placeholders, and Ejecutar overwrites every per-line slot, calls Insertar_Producto on the shared
 * connection and reads the new folio back from the one output slot. The Parametro values index
 * parametros_ directly, so they and the constructor's list must keep the same order.
 */
#include "order/ComandoInsertarProducto.h"

#include "core/BaseDatos.h"

namespace {

using db::ParamDirection;
using db::ParamType;

// The parameters' places, in the procedure's order.
enum Parametro : int {
    // Each name is the position of its parameter in parametros_; a new parameter needs its entry
    // here and in the constructor at the same place.
    kComanda,
    kControl,
    kProducto,
    kCuenta,
    kComentario,
    kPreparado,
    kPaquete,
    kTipo,
    kSeccion,
    kGrupo,
    kNombre,
    kTiempo,
    kPrecio,
    kPromocion,
    kFolio
};

// Passed as the declared size of the LongText and VarChar parameters.
constexpr int kLargoComentario = 2000;  // a line's notes are cut there
constexpr int kLargoNombre = 30;        // Nombre_Cuenta

} // namespace

// Only folio, control and account are known here; control and account are widened to int for their
// Integer parameters, and every other input starts null until Ejecutar fills it.
ComandoInsertarProducto::ComandoInsertarProducto(const ClaveCuenta& clave)
    : parametros_{
          {"@nIDComanda", ParamType::Integer, ParamDirection::Input, 0, clave.folio},
          {"@nControl", ParamType::Integer, ParamDirection::Input, 0, int(clave.control)},
          {"@nIDProducto", ParamType::Integer, ParamDirection::Input, 0, {}},
          {"@nNumCta", ParamType::Integer, ParamDirection::Input, 0, int(clave.cuenta)},
          {"@nComentario", ParamType::LongText, ParamDirection::Input, kLargoComentario, {}},
          {"@bPreparado", ParamType::Integer, ParamDirection::Input, 0, {}},
          {"@nIDPaquete", ParamType::Integer, ParamDirection::Input, 0, {}},
          {"@sTipo", ParamType::Char, ParamDirection::Input, 2, {}},
          {"@nIDSeccion", ParamType::Integer, ParamDirection::Input, 0, {}},
          {"@nIDGrupoImpresoras", ParamType::Integer, ParamDirection::Input, 0, {}},
          {"@sProducto", ParamType::VarChar, ParamDirection::Input, kLargoNombre, {}},
          {"@nTiempo", ParamType::Integer, ParamDirection::Input, 0, {}},
          {"@nPrecio", ParamType::Currency, ParamDirection::Input, 0, {}},
          {"@nPromocion", ParamType::Integer, ParamDirection::Input, 0, {}},
          {"@nFolio", ParamType::Integer, ParamDirection::Output, 0, {}},
      }
{
}

qint32 ComandoInsertarProducto::Ejecutar(const Linea& linea)
{
    parametros_[kProducto].value = linea.producto;
    parametros_[kComentario].value = linea.comentario;
    parametros_[kPreparado].value = linea.preparado;
    parametros_[kPaquete].value = linea.paquete;
    parametros_[kTipo].value = linea.tipo;
    parametros_[kSeccion].value = linea.seccion;
    parametros_[kGrupo].value = linea.grupo;
    parametros_[kNombre].value = linea.nombre;
    parametros_[kTiempo].value = linea.tiempo;
    // The Currency parameter takes the price as a double.
    parametros_[kPrecio].value = linea.precio.toDouble();
    // The promotion always goes as NULL. The output is cleared first, so if the procedure leaves
    // it unset the result is 0 rather than the previous line's folio.
    parametros_[kPromocion].value = QVariant();
    parametros_[kFolio].value = QVariant();
    // A failure of the call leaves by exception before any folio is read.
    MoConexion().callProcedure(QStringLiteral("Insertar_Producto"), parametros_);
    // The output is read as 64-bit and narrowed to the folio's 32 bits.
    return static_cast<qint32>(parametros_[kFolio].value.toLongLong());
}
