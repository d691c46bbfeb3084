// Fitting texts into the columns of a ticket line.

#include <gtest/gtest.h>

#include "tickets/AjustarTexto.h"

#include <QStringList>

namespace {

// The break AjustarTexto puts after every wrapped piece, the last one included, so a wrapped
// result always ends with it.
const QString kCrLf = QStringLiteral("\r\n");

// The result and what is left in the caller's variable.
std::pair<QString, QString> ajustar(const QString& texto, qint16 ancho, qint32 alineacion, bool truncar)
{
    // AjustarTexto takes the text by reference and can change it, so it works on a copy that is
    // handed back to show what was left in it.
    QString variable = texto;
    const QString resultado = AjustarTexto(variable, ancho, alineacion, truncar);
    return {resultado, variable};
}

// Letters from primera on, starting over after Z: letras(28) is the alphabet followed by AB.
QString letras(int cuantas, char primera = 'A')
{
    QString texto;
    for (int i = 0; i < cuantas; ++i)
        texto += QChar(primera + i % 26);
    return texto;
}

} // namespace

TEST(AjustarTexto, AShorterTextIsPaddedAndCentredWithHalvesToEven)
{
    // Each case runs with and without cutting: a text no longer than the width is only padded, so
    // both give the same result.
    const struct {
        const char* texto;
        qint16 ancho;
        qint32 alineacion;
        const char* resultado;
    } casos[] = {
        {"abcde", 10, Alineacion::Izquierda, "abcde     "},
        {"abcde", 10, Alineacion::Derecha, "     abcde"},
        {"abcde", 10, Alineacion::Centro, "  abcde  "},       // 5 / 2 = 2.5 gives 2: 9 long
        {"abcde", 12, Alineacion::Centro, "    abcde   "},    // 7 / 2 = 3.5 gives 4 before, 3 behind: never past 12
        {"abcde", 11, Alineacion::Centro, "   abcde   "},
        {"abcde", 11, 7, "   abcde   "},                      // any other value centres
        {"abcde", 11, -1, "   abcde   "},
        {"", 8, Alineacion::Izquierda, "        "},
        {"", 8, Alineacion::Derecha, "        "},
        {"", 8, Alineacion::Centro, "        "},
        {"<N>abcde", 10, Alineacion::Izquierda, "<N>abcde  "},  // fits: the mark stays and counts
        {"<B>T</B>", 9, Alineacion::Derecha, " <B>T</B>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.texto) + " in " + std::to_string(caso.ancho));
        // Padding must leave the caller's text as it was.
        EXPECT_EQ(ajustar(caso.texto, caso.ancho, caso.alineacion, false),
                  std::make_pair(QString(caso.resultado), QString(caso.texto)));
        EXPECT_EQ(ajustar(caso.texto, caso.ancho, caso.alineacion, true).first, QString(caso.resultado));
    }
}

TEST(AjustarTexto, AnExactLengthComesBackUnchangedForEveryAlignmentAndBothCutValues)
{
    // The marked text is 10 long only when its three-character mark is counted, so a mark takes
    // room like any letter.
    for (const QString& texto : {QStringLiteral("ABCDEFGHIJ"), QStringLiteral("<N>DEFGHIJ")})
        for (const qint32 alineacion : {Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Centro})
            for (const bool truncar : {true, false})
                EXPECT_EQ(ajustar(texto, 10, alineacion, truncar), std::make_pair(texto, texto));
}

TEST(AjustarTexto, ALongerTextIsCutToTheWidthWhateverItsAlignment)
{
    for (const qint32 alineacion : {Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Centro}) {
        EXPECT_EQ(ajustar(letras(25), 10, alineacion, true), std::make_pair(QString("ABCDEFGHIJ"), letras(25)));
        // The mark is kept and counts: its three characters plus seven letters make the 10.
        EXPECT_EQ(ajustar("<N>" + letras(20), 10, alineacion, true).first, "<N>ABCDEFG");
        EXPECT_EQ(ajustar("Total <B>$1", 10, alineacion, true).first, "Total <B>$") << "a cut tag stays cut";
    }
    // "08:05 p.m." in a column of 8.
    EXPECT_EQ(ajustar("08:05 p.m.", 8, Alineacion::Izquierda, true).first, "08:05 p.");
}

TEST(AjustarTexto, ALongerTextIsWrappedIntoNPlusOnePiecesOfTheWidthWithoutItsNewLineMarks)
{
    const struct {
        const char* caso;
        QString texto;
        qint16 ancho;
        QStringList piezas;
        QString limpio;
    } casos[] = {
        // 25 / 10 + 1 = 3.5 gives 4: five pieces.
        {"A to Y", letras(25), 10, {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXY", "", ""}, letras(25)},
        // 23 / 10 + 1 = 3.3 gives 3, from the length before "<N>" goes.
        {"<N> and 20 letters", "<N>" + letras(20), 10, {"ABCDEFGHIJ", "KLMNOPQRST", "", ""}, letras(20)},
        {"21 characters", letras(21), 10, {"ABCDEFGHIJ", "KLMNOPQRST", "U", ""}, letras(21)},
        // 35 / 10 + 1 = 4.5 gives 4.
        {"35 characters", letras(35), 10, {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZABCD", "EFGHI", ""}, letras(35)},
        {"marks inside, <n> kept", "AB<N>CD<n>EFGH<N>IJ", 8, {"ABCD<n>E", "FGHIJ", "", ""}, "ABCD<n>EFGHIJ"},
        {"only marks left", "<N><N><N><N>" + letras(10), 10, {"ABCDEFGHIJ", "", "", ""}, letras(10)},
        {"width 1", "abc", 1, {"a", "b", "c", "", ""}, "abc"},
    };
    // There is one more piece than N, where N is the length over the width plus 1, rounded half to
    // even: 21 at 10 gives 3.1, so 3 and four pieces. The length is taken before the "<N>" marks
    // are removed, and a lowercase "<n>" stays.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A wrapped text takes no alignment: every alignment gives the same unpadded pieces, and
        // the caller's text comes back without its "<N>" marks.
        for (const qint32 alineacion : {Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Centro})
            EXPECT_EQ(ajustar(caso.texto, caso.ancho, alineacion, false),
                      std::make_pair(caso.piezas.join(kCrLf) + kCrLf, caso.limpio));
    }
}

TEST(AjustarTexto, AWidthBelowOneGivesAnEmptyText)
{
    // Zero, a negative width and the lowest qint16 all count as below one.
    for (const qint16 ancho : {0, -1, -32768})
        for (const bool truncar : {true, false}) {
            // Here nothing is removed from the caller's text, its "<N>" included, unlike when
            // wrapping.
            EXPECT_EQ(ajustar("abc<N>", ancho, Alineacion::Izquierda, truncar), std::make_pair(QString(), QString("abc<N>")));
            EXPECT_EQ(ajustar("", ancho, Alineacion::Centro, truncar).first, "");
        }
}
