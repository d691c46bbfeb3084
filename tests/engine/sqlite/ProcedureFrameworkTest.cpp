// The embedded engine's stored-procedure dispatcher, with fixture procedures:
// named and positional parameters, OUTPUT, savepoints, rows returned.

#include <gtest/gtest.h>

#include "engine/sqlite/SqliteConnection.h"
#include "engine/sqlite/procedures/ProcedureRegistry.h"
#include "TempEnvironment.h"

namespace {

using db::ParamDirection;
using db::ParamType;
using procedures::ProcedureContext;

// Builds a parameter by name, defaulting to an input parameter with size 0.
db::Parameter named(const char* name, ParamType type, QVariant value, ParamDirection direction = ParamDirection::Input,
                    int size = 0)
{
    return db::Parameter{name, type, direction, size, std::move(value)};
}

// The procedures are registered through free functions, so the registrations are held outside the
// fixture. TearDown removes them so that later tests do not find them.
class Procedures : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection_.openFile(environment_.path() + "/procedimientos.db", true);
        connection_.executeScript("CREATE TABLE Comanda (ID_Comanda INTEGER, Num_Mesa INTEGER, Tipo TEXT COLLATE ES_CI);"
                                  "CREATE TABLE Valores (Texto TEXT, Corto TEXT, Importe REAL, Numero INTEGER);");
        // Opens a table: the next folio, the type as given (char(2), blanks not stored).
        procedures::registerProcedure(
            {"Fixture_Abrir_Mesa",
             {{"@nNumMesa", ParamType::Integer}, {"@sTipo", ParamType::Char, ParamDirection::Input, 2},
              {"@nFolio", ParamType::Integer, ParamDirection::Output}},
             [](ProcedureContext& call) {
                 // The type is compared after the Char(2) conversion, so "O " given by a caller
                 // passes as "O". Any other value fails the call.
                 if (call.text("@sTipo") != "O" && call.text("@sTipo") != "N")
                     call.fail("Tipo de mesa desconocido");
                 // On an empty table ISNULL turns the missing maximum into 0, so the first folio
                 // is 1.
                 const auto next = call.connection().query("SELECT ISNULL(MAX(ID_Comanda),0) + 1 FROM Comanda");
                 // The output is set first and then read back with integer(), so the inserted
                 // folio is the same value the caller receives.
                 call.setValue("@nFolio", next->field(0));
                 call.connection().execute("INSERT INTO Comanda VALUES (?, ?, ?)",
                                           {call.integer("@nFolio"), call.integer("@nNumMesa"), call.text("@sTipo")});
             }});
        // Stores its arguments as their declared types left them.
        procedures::registerProcedure(
            {"Fixture_Guardar",
             {{"@sTexto", ParamType::VarChar, ParamDirection::Input, 5}, {"@sCorto", ParamType::Char, ParamDirection::Input, 3},
              {"@cImporte", ParamType::Currency}, {"@nNumero", ParamType::BigInt}},
             [](ProcedureContext& call) {
                 // value() returns each argument as its declared type left it. The test below
                 // shows VarChar(5) cutting "abcdefg" to "abcde", Char(3) cutting "abcd" to "abc",
                 // Currency rounding 12.34567 to 12.3457, and BigInt reading " 9000000000 ".
                 call.connection().execute("INSERT INTO Valores VALUES (?, ?, ?, ?)",
                                           {call.value("@sTexto"), call.value("@sCorto"), call.value("@cImporte"),
                                            call.value("@nNumero")});
             }});
        // Opens a table, then calls a procedure that fails, and carries on.
        procedures::registerProcedure({"Fixture_Dos_Pasos", {}, [](ProcedureContext& call) {
                                           // The second call is expected to fail on type 'X', and
                                           // the catch lets this procedure carry on, so only that
                                           // failed call's work should be undone.
                                           call.connection().execute("Fixture_Abrir_Mesa 1, 'N', 0");
                                           try {
                                               call.connection().execute("Fixture_Abrir_Mesa 2, 'X', 0");
                                           } catch (const db::DbError&) {
                                           }
                                           // setRows makes this count the rows that the caller's
                                           // query() receives.
                                           call.setRows(call.connection().query("SELECT COUNT(*) AS Mesas FROM Comanda"));
                                       }});
    }

    void TearDown() override
    {
        for (const char* name : {"Fixture_Abrir_Mesa", "Fixture_Guardar", "Fixture_Dos_Pasos"})
            procedures::unregisterProcedure(name);
    }

    QVariant scalar(const QString& sql) { return connection_.query(sql)->field(0); }

    // Returns the error the action throws, after checking that the connection also recorded it. If
    // nothing is thrown, the test is marked failed and an error numbered 0 is returned, so the
    // caller's number checks fail as well.
    db::DbError failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const db::DbError& error) {
            EXPECT_FALSE(connection_.errors().isEmpty());
            return error;
        }
        ADD_FAILURE() << "no failure";
        return db::DbError(0, "");
    }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection connection_;
};

// Parameter names match in any case and order, and so does the procedure name. The same list is
// passed twice, and the output comes back as 1 and then 2.
TEST_F(Procedures, NamedParametersInAnyOrderAndCaseFillTheOutputs)
{
    QList<db::Parameter> parameters{
        named("@nFolio", ParamType::Integer, {}, ParamDirection::Output),
        named("@STIPO", ParamType::Char, "O ", ParamDirection::Input, 2),
        named("@nNumMesa", ParamType::Integer, 12),
    };
    connection_.callProcedure("fixture_abrir_mesa", parameters);
    EXPECT_EQ(parameters[0].value, QVariant(1LL));
    connection_.callProcedure("Fixture_Abrir_Mesa", parameters);
    EXPECT_EQ(parameters[0].value, QVariant(2LL));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Comanda WHERE Tipo='O' AND Num_Mesa=12"), QVariant(2LL));
    // The 'O ' given for Char(2) is stored without its blank, so every stored type is one
    // character long.
    EXPECT_EQ(scalar("SELECT MAX(length(Tipo)) FROM Comanda"), QVariant(1LL));
}

TEST_F(Procedures, ArgumentsTakeTheirDeclaredTypes)
{
    QList<db::Parameter> parameters{
        named("@sTexto", ParamType::VarChar, "abcdefg"), named("@sCorto", ParamType::Char, "xy  "),
        named("@cImporte", ParamType::Currency, 12.34567), named("@nNumero", ParamType::BigInt, " 9000000000 "),
    };
    connection_.callProcedure("Fixture_Guardar", parameters);
    // Text arguments in command text take the declared types too: '7.5' becomes the amount 7.5,
    // and 3.9 becomes the BigInt 3.
    connection_.execute("Fixture_Guardar 'uno', 'abcd', '7.5', 3.9");
    // NULL passes through every declared type as a null value.
    connection_.execute("Fixture_Guardar NULL, NULL, NULL, NULL");
    const auto rows = connection_.query("SELECT Texto, Corto, Importe, Numero FROM Valores");
    ASSERT_EQ(rows->recordCount(), 3);
    const std::vector<QVariant> expected[] = {
        {"abcde", "xy", 12.3457, 9000000000LL},
        {"uno", "abc", 7.5, 3LL},
        {QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(rows->rows()[r], expected[r]) << "row " << r;
}

TEST_F(Procedures, ArgumentsThatDoNotFitTheDeclarationAreRefused)
{
    QList<db::Parameter> missing{named("@nNumMesa", ParamType::Integer, 1)};
    QList<db::Parameter> unknown{named("@nNumMesa", ParamType::Integer, 1), named("@sTipo", ParamType::Char, "N"),
                                 named("@nFolio", ParamType::Integer, 0), named("@nOtro", ParamType::Integer, 1)};
    QList<db::Parameter> wrongType{named("@nNumMesa", ParamType::VarChar, "doce"), named("@sTipo", ParamType::Char, "N"),
                                   named("@nFolio", ParamType::Integer, 0)};
    // A missing parameter, an extra unknown one and a text value for an Integer are each refused
    // as command text errors.
    for (QList<db::Parameter>* parameters : {&missing, &unknown, &wrongType}) {
        const db::DbError error = failureOf([&] { connection_.callProcedure("Fixture_Abrir_Mesa", *parameters); });
        EXPECT_EQ(error.number(), db::kCommandTextError) << error.description().toStdString();
    }
    const db::DbError error = failureOf([&] { connection_.callProcedure("No_Existe", missing); });
    EXPECT_EQ(error.number(), db::kObjectNotFound);
    EXPECT_EQ(error.description(), "Could not find stored procedure 'No_Existe'.");
    // None of the refused calls inserted a row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Comanda"), QVariant(0LL));
}

// Inside the caller's transaction, the failed call on type 'Z' is undone while the earlier call
// survives, so the commit keeps exactly one row.
TEST_F(Procedures, AFailureRollsBackOnlyItsOwnProcedure)
{
    connection_.beginTrans();
    connection_.execute("Fixture_Abrir_Mesa 5, 'N', 0");
    const db::DbError error = failureOf([&] { connection_.execute("Fixture_Abrir_Mesa 6, 'Z', 0"); });
    EXPECT_EQ(error.number(), db::kCommandTextError);
    EXPECT_EQ(error.description(), "Tipo de mesa desconocido");
    connection_.commitTrans();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Comanda"), QVariant(1LL));

    connection_.beginTrans();
    connection_.execute("Fixture_Abrir_Mesa 7, 'N', 0");
    // A caller's rollback still undoes procedure work, so the count stays at 1.
    connection_.rollbackTrans();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Comanda"), QVariant(1LL));

    // Nested: the inner failure is undone, the outer procedure's work stays.
    const auto rows = connection_.query("Fixture_Dos_Pasos");
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->field("Mesas"), QVariant(2LL));
    // The outer procedure's row joins the one committed earlier, giving 2, and the failed inner
    // call added none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Comanda"), QVariant(2LL));
}

} // namespace
