// Stored text on its way into a ticket: the queue's marks and control
// characters never pass; everything else stays as it is.

#include <gtest/gtest.h>

#include "core/TextoImprimible.h"

TEST(TextoImprimible, RemovesEveryMarkAndBlanksEveryControlCharacter)
{
    const struct {
        QString texto;
        QString impreso;
    } casos[] = {
        {"Flan napolitano", "Flan napolitano"},
        {"", ""},
        {"Pay<N>de queso", "Payde queso"},
        {"<B>Gerente</B> <H>Ana</H>", "Gerente Ana"},
        {"<b>ana</b><n><h>x</h>", "anax"},                // in any case
        {"<<N>N>Corona", "Corona"},                        // a mark that removing one forms
        {"<<B>/B>", ""},
        {"<<<B>/B>B>X", "X"},                              // formed twice over
        {"<<N>H>A</<N>H>", "A"},
        {QString("a") + QChar(0x7F) + "b", "a b"},         // DEL
        {"Té\r\nde hierbas\tcaliente", "Té  de hierbas caliente"},
        {QString("a") + QChar(0x1B) + "b" + QChar(0x85) + "c", "a b c"},  // ESC, NEL
        {QString("a") + QChar(0x2028) + "b", "a b"},
        {"<Nota> 5 < 7 > 3 <BR>", "<Nota> 5 < 7 > 3 <BR>"},  // no mark of the queue
        {"O'Brien's", "O'Brien's"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(TextoImprimible(caso.texto), caso.impreso);
    }
}
