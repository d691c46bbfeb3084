/*
 * Turns whatever was thrown into a FallaComanda with a number and a description. It also raises
 * one when a statement routine fails or a query gives no rows.
 */
#include "core/FallaComanda.h"

#include "core/BaseDatos.h"
#include "platform/Currency.h"
#include "engine/Database.h"

#include <exception>

FallaComanda::FallaComanda(qint32 numero, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString()), numero_(numero), descripcion_(descripcion)
{
}

FallaComanda FallaComanda::actual()
{
    // Rethrows the exception being handled, so this works only inside a catch block. FallaComanda
    // is caught before std::exception so that it keeps its own number. Anything not caught here
    // leaves unchanged.
    try {
        throw;
    } catch (const FallaComanda& falla) {
        return falla;
    } catch (const db::DbError& error) {
        return {error.number(), error.description()};
    } catch (const CurrencyRangeError&) {
        return {kErrorDesbordamiento, QStringLiteral("Desbordamiento")};
    } catch (const std::exception& error) {
        return {kErrorLlamada, QString::fromLocal8Bit(error.what())};
    }
}

void ExigirComanda(bool hecho)
{
    if (hecho)
        return;
    // When the connection holds no provider error, QList::value gives an empty one: number 0 and
    // an empty description.
    const db::ProviderError error = MoConexion().errors().value(0);
    throw FallaComanda(error.nativeError, error.description);
}

std::unique_ptr<db::Recordset> FilasDe(const QString& sql)
{
    auto filas = AbrirRecordset(sql);
    if (!filas)
        throw FallaComanda(kErrorSinObjeto, QStringLiteral("Variable de objeto no establecida"));
    return filas;
}
