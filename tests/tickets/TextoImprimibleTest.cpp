// Typed and stored texts as a ticket takes them: data, never marks nor line breaks.

#include <gtest/gtest.h>

#include "tickets/TextoImprimible.h"
#include "tests/tickets/TextoEnFallas.h"

// Every case must come back as written in impreso: B, H and N marks go in either case, also when
// removing one joins another, as in "<<N>N>"; CR, LF, tab, control characters and U+2028/U+2029
// each become one blank; other brackets stay.
TEST(TextoImprimible, MarksGoInEitherCaseAlsoThoseThatRemovingOthersWouldJoinAndBreaksTurnToBlanks)
{
    const struct {
        const char* texto;
        const char* impreso;
    } casos[] = {
        {"PEÑA Y ASOCIADOS SA DE CV", "PEÑA Y ASOCIADOS SA DE CV"},
        {"<B>GRANDE</B> <H>ALTO</H>", "GRANDE ALTO"},
        {"<b>x</b><h>y</h><n>z", "xyz"},
        {"<<N>N>", ""},
        {"<<<B>/B>B>X", "X"},
        {"<<N>H>A</<N>H>", "A"},
        {"A\r\nB\tC\x01" "D\x7f" "E", "A  B C D E"},
        {"L\u2028P\u2029Q", "L P Q"},
        {"<N >, <X>, 3 < 4 > 2, <BR>", "<N >, <X>, 3 < 4 > 2, <BR>"},
        {"O'BRIEN", "O'BRIEN"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoImprimible(QString::fromUtf8(caso.texto)), QString::fromUtf8(caso.impreso)) << caso.texto;
}
