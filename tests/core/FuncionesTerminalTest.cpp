/*
 * Tests how CargarFuncionesTerminal reads the Funciones rows of kalvo.MnTerminal into the
 * kalvo.MbFunciones flags. It reports a failed read as false, and loading only ever sets flags,
 * never clears them. MarcarFuncionesTerminal is tested on its own to show that only integer
 * numbers from 1 to 27 set a flag.
 */
#include "BaseSucursal.h"

#include "core/FuncionesTerminal.h"

class FuncionesTerminal : public BaseSucursal {
protected:
    // Lists the indexes of the flags that are set, in ascending order.
    static std::vector<int> encendidas()
    {
        std::vector<int> on;
        for (int n = 0; n < int(kalvo.MbFunciones.size()); ++n)
            if (kalvo.MbFunciones[n])
                on.push_back(n);
        return on;
    }
};

TEST_F(FuncionesTerminal, LoadsTheFunctionsInServiceForThisTerminal)
{
    kalvo.MnTerminal = 2;
    // Function 7 is put in state 2 and is missing from the expected list, so that state keeps a
    // function off.
    ASSERT_TRUE(ActualizarTabla("Funciones", "Estado=2", "ID_Funcion=7"));
    CargarFuncionesTerminal();
    EXPECT_EQ(encendidas(), (std::vector<int>{1, 2, 3, 4, 5, 8, 9, 15}));
}

TEST_F(FuncionesTerminal, ATerminalWithoutRowsHasEveryFlagOff)
{
    kalvo.MnTerminal = 5;
    EXPECT_TRUE(CargarFuncionesTerminal());
    EXPECT_TRUE(encendidas().empty());
}

TEST_F(FuncionesTerminal, AFailedReadIsToldToTheCallerAndSetsNothing)
{
    kalvo.MnTerminal = 2;
    ASSERT_TRUE(EjecutarSQL("DROP TABLE Funciones"));
    EXPECT_FALSE(CargarFuncionesTerminal());
    EXPECT_TRUE(encendidas().empty());
}

TEST_F(FuncionesTerminal, NumbersOutsideOneToTwentySevenAreSkipped)
{
    // Of 0, 28, NULL, the text "5", 2.5, 27, 1 and -3, only 1 and 27 set a flag: out-of-range
    // numbers, text and non-integers are all skipped.
    db::Recordset rows({"Id_Funcion"}, {{qlonglong(0)}, {qlonglong(28)}, {QVariant()}, {QString("5")},
                                        {2.5}, {qlonglong(27)}, {qlonglong(1)}, {-3}});
    MarcarFuncionesTerminal(rows);
    EXPECT_EQ(encendidas(), (std::vector<int>{1, 27}));
}

TEST_F(FuncionesTerminal, LoadingNeverClearsAFlag)
{
    kalvo.MnTerminal = 5;
    kalvo.MbFunciones[20] = true;
    CargarFuncionesTerminal();
    EXPECT_EQ(encendidas(), std::vector<int>{20});
}
