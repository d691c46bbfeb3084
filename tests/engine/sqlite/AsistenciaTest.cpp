// The staff's time clock in the branch database, on the demo branch: Juan
// works in the Salón, María in the Salón or the Barra, Ana and Luis have no
// department; nobody is clocked in, yesterday's entries 1 (Juan) and 2
// (María) are closed.

#include <gtest/gtest.h>

#include "engine/sqlite/BranchDatabase.h"
#include "engine/sqlite/SqliteConnection.h"
#include "TempEnvironment.h"

#include <QDateTime>

namespace {

// Each test builds a new demo database, so the clock-in state and the entry count always start
// from the demo rows.
class Asistencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = environment_.path() + "/sucursal.db";
        sqlite_engine::createDemoDatabase(file);
        db_.openFile(file, false);
    }

    QVariant scalar(const QString& sql) { return db_.query(sql)->field(0); }
    bool firmado(int empleado)
    {
        return scalar(QString("SELECT Firmado FROM Empleado WHERE ID_Empleado=%1").arg(empleado)).toBool();
    }
    qlonglong entradas() { return scalar("SELECT COUNT(*) FROM HorasxEmpleado").toLongLong(); }
    // The employee's latest entry: id, department, start, end.
    QVariantList ultimaEntrada(int empleado)
    {
        const auto fila = db_.query(QString("SELECT Id_Entrada, Id_Departamento, Hora_Inicio, Hora_Fin "
                                            "FROM HorasxEmpleado WHERE Id_Empleado=%1 ORDER BY Id_Entrada DESC")
                                        .arg(empleado));
        if (fila->eof())
            return {};
        return {fila->field(0), fila->field(1), fila->field(2), fila->field(3)};
    }
    // Sends the procedure call as statement text with the department first and the employee
    // second. Each call switches the employee between clocked in and clocked out.
    void firmar(int departamento, int empleado)
    {
        db_.execute(QString("procFirmarEmpleado %1,%2").arg(departamento).arg(empleado));
    }

    TempEnvironment environment_;
    sqlite_engine::SqliteConnection db_;
};

TEST_F(Asistencia, ClockingInOpensTheNextEntryNowAndClockingOutClosesIt)
{
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    firmar(0, 2);
    const QDateTime despues = QDateTime::currentDateTime().addSecs(1);

    EXPECT_TRUE(firmado(2));
    QVariantList entrada = ultimaEntrada(2);
    ASSERT_EQ(entrada.size(), 4);
    // Entry 3 is one higher than the demo's entries 1 and 2. Department 0 was given, and the entry
    // records the employee's only department, 1.
    EXPECT_EQ(entrada[0], QVariant(3LL)) << "higher than every entry of the branch";
    EXPECT_EQ(entrada[1], QVariant(1LL)) << "his only department";
    ASSERT_EQ(entrada[2].typeId(), QMetaType::QDateTime);
    EXPECT_GE(entrada[2].toDateTime(), antes);
    EXPECT_LE(entrada[2].toDateTime(), despues);
    EXPECT_TRUE(entrada[3].isNull());

    // Giving employee 2 a terminal lets the view show that terminal's name.
    db_.execute("UPDATE Empleado SET ID_Terminal=1 WHERE ID_Empleado=2");
    const auto lista = db_.query("SELECT Id_Empleado, Empleado, Nombre_Terminal, Departamento, Hora_Inicio "
                                 "FROM Vw_EmpleadosFirmados WHERE Id_Empleado <> 1");
    ASSERT_EQ(lista->recordCount(), 1);
    EXPECT_EQ(lista->field(0), QVariant(2LL));
    EXPECT_EQ(lista->field(1), QVariant("Juan Pérez Soto"));
    EXPECT_EQ(lista->field(2), QVariant("CAJA 1"));
    EXPECT_EQ(lista->field(3), QVariant("Salón"));
    EXPECT_EQ(lista->field(4), entrada[2]);

    const QVariant finAyer = scalar("SELECT Hora_Fin FROM HorasxEmpleado WHERE Id_Entrada=1");
    // Changing the work date before clocking out leaves entry 3's Fecha_Trabajo at the clock-in
    // date, today's local date.
    db_.execute("UPDATE Parametros SET Valor_Cad='05032024' WHERE Id_Parametro='FECHA_TRABAJO'");
    firmar(0, 2);
    EXPECT_FALSE(firmado(2));
    entrada = ultimaEntrada(2);
    EXPECT_EQ(entrada[0], QVariant(3LL));
    EXPECT_EQ(scalar("SELECT Fecha_Trabajo FROM HorasxEmpleado WHERE Id_Entrada=3"),
              scalar("SELECT strftime('%d%m%Y', 'now', 'localtime')"))
        << "the work date of the clock-in, not of the clock-out";
    ASSERT_EQ(entrada[3].typeId(), QMetaType::QDateTime);
    EXPECT_GE(entrada[3].toDateTime(), entrada[2].toDateTime());
    EXPECT_EQ(scalar("SELECT Hora_Fin FROM HorasxEmpleado WHERE Id_Entrada=1"), finAyer) << "only the latest closes";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Vw_EmpleadosFirmados"), QVariant(0LL));

    // The next clock-in opens a new entry, 4, rather than reopening entry 3.
    firmar(1, 2);
    EXPECT_EQ(ultimaEntrada(2).value(0), QVariant(4LL));
    EXPECT_EQ(entradas(), 4);
}

TEST_F(Asistencia, TheDepartmentOfAClockIn)
{
    // Department 0 is accepted only for an employee with at most one department: it records that
    // department, or 0 for none. With two departments, 0 is refused, and a named department must
    // be one of the employee's. Employee 3's refusals come before its accepted clock-in, since one
    // more call would clock that employee out.
    const struct {
        const char* caso;
        int empleado;
        int departamento;
        QVariant registrado;  // null: refused
    } casos[] = {
        {"0 with two", 3, 0, {}},
        {"not hers", 3, 3, {}},
        {"one of her two, chosen", 3, 2, 2LL},
        {"0 with one", 2, 0, 1LL},
        {"a department with none", 4, 1, {}},
        {"0 with none", 4, 0, 0LL},
    };
    for (const auto& caso : casos) {
        const qlonglong antes = entradas();
        // A refusal must leave Firmado false and add no entry.
        if (caso.registrado.isNull()) {
            EXPECT_THROW(firmar(caso.departamento, caso.empleado), db::DbError) << caso.caso;
            EXPECT_FALSE(firmado(caso.empleado)) << caso.caso;
            EXPECT_EQ(entradas(), antes) << caso.caso;
            continue;
        }
        firmar(caso.departamento, caso.empleado);
        EXPECT_TRUE(firmado(caso.empleado)) << caso.caso;
        EXPECT_EQ(entradas(), antes + 1) << caso.caso;
        EXPECT_EQ(ultimaEntrada(caso.empleado).value(1), caso.registrado) << caso.caso;
    }
}

TEST_F(Asistencia, AnUnknownEmployeeIsRefused)
{
    EXPECT_THROW(firmar(0, 99), db::DbError);
    // The refusal adds nothing to the demo's 2 entries.
    EXPECT_EQ(entradas(), 2);
}

TEST_F(Asistencia, DepartmentsOfAnEmployee)
{
    const auto maria = db_.query("select id_departamento,Nombre from Vw_DepartamentosXEmpleado WHere id_Empleado = 3");
    QStringList nombres;
    for (; !maria->eof(); maria->moveNext())
        nombres << maria->field(0).toString() + " " + maria->field(1).toString();
    EXPECT_EQ(nombres, (QStringList{"1 Salón", "2 Barra"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CostosxEmpleado WHERE id_empleado=2"), QVariant(1LL));
}

} // namespace
