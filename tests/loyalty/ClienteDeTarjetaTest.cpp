// Recording a loyalty card's customer under its card number: the demo
// branch knows card 600012345678901 (CARMEN, row keyed by its number).

#include "tests/core/BaseSucursal.h"
#include "tests/core/FallasDePrueba.h"
#include "tests/core/FilasDeConsulta.h"
#include "tests/core/OtraTerminal.h"

#include "core/Literales.h"
#include "core/Variante.h"
#include "loyalty/ClienteDeTarjeta.h"
#include "loyalty/GuardadoCliente.h"

namespace {

ClienteDeTarjeta cliente(double clave)
{
    return {.clave = clave, .nombre = QStringLiteral("O'HARA PÉREZ"), .saldoPesos = 18.5, .saldoPuntos = 40000,
            .tipo = kTipoClienteTarjeta};
}

// key|card|name|type|active|points|pesos of each row of the card, by key or by number.
QStringList filasDe(const QString& tarjeta)
{
    return FilasDeConsulta(MoConexion(),
                           "SELECT CveCliente, Numtarjeta, NombreCliente, IdTipoCliente, Activo, SaldoAnteriorP, "
                           "SaldoAnterior FROM Clientes WHERE CveCliente="
                               + tarjeta + " OR Numtarjeta=" + TextoSQL(tarjeta) + " ORDER BY CveCliente",
                           u'|', TextoDeValor);
}

} // namespace

class ClienteDeTarjetaTest : public BaseSucursal {};

TEST_F(ClienteDeTarjetaTest, AKnownCardIsUpdatedANewOneInsertedAndTheLogShowsNoCardNumber)
{
    MoConexion().execute("UPDATE Clientes SET Activo=0 WHERE CveCliente=600012345678901");
    const struct {
        const char* caso;
        QString tarjeta;
        QString escrito;  // the statement as the log shows it
        int lineas;       // an update is logged twice
        QString fila;
    } casos[] = {
        {"known", "600012345678901",
         "UPDATE Clientes SET nombrecliente='***',idtipocliente=1,Activo=1,saldoanteriorp=40000,"
         "saldoanterior=18.5,Numtarjeta='***' WHERE CveCliente='***'",
         2, "600012345678901|600012345678901|O'HARA PÉREZ|1|1|40000|18.5"},
        {"new", "123456789012345",
         "INSERT INTO Clientes(cvecliente,nombrecliente,numtarjeta,idtipocliente,saldoanteriorp,saldoanterior) "
         "SELECT '***','***','***',1,40000,18.5 WHERE NOT EXISTS (SELECT * FROM Clientes WHERE CveCliente='***')",
         1, "123456789012345|123456789012345|O'HARA PÉREZ|1||40000|18.5"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ActivarBitacora(true);
        const QStringList antes = bitacora();
        GuardarCliente(cliente(caso.tarjeta.toDouble()));
        const QStringList escritas = bitacora().mid(antes.size());
        EXPECT_EQ(escritas, QStringList(caso.lineas, caso.escrito));
        EXPECT_EQ(filasDe(caso.tarjeta), QStringList{caso.fila});
    }
}

TEST_F(ClienteDeTarjetaTest, ACardTypedOnAScreenCustomerStillGetsItsOwnRow)
{
    FichaCliente ficha;
    ficha.nombre = QStringLiteral("CON TARJETA");
    ASSERT_EQ(InsertarCliente(ficha, 600012345678903), 61);
    GuardarCliente(cliente(600012345678903));
    EXPECT_EQ(filasDe("600012345678903"), (QStringList{"61|600012345678903|CON TARJETA|2|1||",
                                                       "600012345678903|600012345678903|O'HARA PÉREZ|1||40000|18.5"}));
}

TEST_F(ClienteDeTarjetaTest, ACardAnotherTerminalRecordsMeanwhileIsUpdatedNotInsertedTwice)
{
    OtraTerminal otra;
    otra.entre("INSERT INTO Clientes", [&otra] {
        EXPECT_TRUE(otra.ejecutar("INSERT INTO Clientes (CveCliente, NombreCliente, Numtarjeta, IdTipoCliente) "
                                  "VALUES (123456789012345, 'OTRA', '123456789012345', 1)"));
    });
    const QStringList mensajes = mensajesDurante([] { GuardarCliente(cliente(123456789012345)); });
    EXPECT_TRUE(otra.pasoDado());
    EXPECT_EQ(mensajes, QStringList{});
    EXPECT_EQ(otra.filas("SELECT CveCliente, NombreCliente, SaldoAnteriorP FROM Clientes WHERE Numtarjeta='123456789012345'"),
              QStringList{"123456789012345\tO'HARA PÉREZ\t40000"});
}

TEST_F(ClienteDeTarjetaTest, AFailedWriteIsReportedAndLeavesTheTableAsItWas)
{
    const struct {
        const char* caso;
        QString tarjeta;
        const char* falla;
        QStringList antes;
    } casos[] = {
        {"update", "600012345678901", "BEFORE UPDATE ON Clientes", filasDe("600012345678901")},
        {"insert", "123456789012345", "BEFORE INSERT ON Clientes", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        fallarCuando(caso.falla);
        const QStringList mensajes = mensajesDurante([&] { GuardarCliente(cliente(caso.tarjeta.toDouble())); });
        fallarCuando("");
        EXPECT_EQ(mensajes.size(), 1);
        EXPECT_EQ(filasDe(caso.tarjeta), caso.antes);
    }
}
