// Breaking a printed text into lines of a paper's width.

#include <gtest/gtest.h>

#include "platform/PartirEnBlancos.h"

// Take "abcd efghi jkl" at width 9: the first 9 characters, "abcd efgh", have their last blank at
// index 4, so the line is "abcd". The blank at the break is dropped, and the rest, "efghi jkl",
// fits. A word wider than the line is split into pieces of the width, and empty text gives one
// empty line.
TEST(PartirEnBlancos, EachLineBreaksAtItsLastBlankWithinTheWidthAndNothingIsCut)
{
    const struct {
        const char* caso;
        QString texto;
        qsizetype ancho;
        QStringList lineas;
    } casos[] = {
        {"fits, its blanks kept", "Treinta  mil pesos ", 19, {"Treinta  mil pesos "}},
        {"a blank right at the width", "abcd efgh ijkl", 9, {"abcd efgh", "ijkl"}},
        {"a blank one past the width", "abcd efghi jkl", 9, {"abcd", "efghi jkl"}},
        {"two blanks at the break", "abcd  efgh", 5, {"abcd", "efgh"}},
        {"a trailing blank past the width adds no line", "abcd efgh ", 9, {"abcd efgh"}},
        {"a word longer than a line", "ab cdefghijklm n", 5, {"ab", "cdefg", "hijkl", "m n"}},
        {"no blank at all", "abcdefghijk", 4, {"abcd", "efgh", "ijk"}},
        {"blanks before the first word", "     abcdefgh", 4, {"abcd", "efgh"}},
        {"empty", "", 4, {""}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(PartirEnBlancos(caso.texto, caso.ancho), caso.lineas);
    }
}
