/*
 * Checks that Ansi converts between bytes and text as the Windows-1252 code page: all 256 byte
 * values must come back unchanged after a round trip through text, listed characters must map to
 * their single codes in both directions, and characters the page lacks must become '?', one byte
 * per character.
 */
#include <gtest/gtest.h>

#include "platform/Ansi.h"

TEST(Ansi, EveryByteValueSurvivesTheRoundTripThroughText)
{
    QByteArray all;
    for (int value = 0; value < 256; ++value)
        all.append(char(value));
    const QString text = Ansi::toUnicode(all);
    // A size of 256 means each byte became exactly one character, so none was dropped or expanded.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Ansi::fromUnicode(text), all);
}

TEST(Ansi, CharactersTakeTheirWindows1252Codes)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {QStringLiteral("Ñ"), QByteArray("\xD1")},
        {QStringLiteral("ñáé"), QByteArray("\xF1\xE1\xE9")},
        {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("Š‰™Ÿ"), QByteArray("\x8A\x89\x99\x9F")},
        {QStringLiteral("“”"), QByteArray("\x93\x94")},
        {QStringLiteral("%ABC_Ñ123"), QByteArray("%ABC_\xD1" "123")},
    };
    for (const Case& c : cases) {
        // The text is streamed with a failure so the failing case can be told apart.
        EXPECT_EQ(Ansi::fromUnicode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(Ansi::toUnicode(c.bytes), c.text) << c.text.toStdString();
    }
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(Ansi::fromUnicode(QStringLiteral("aЖb")), QByteArray("a?b"));
    EXPECT_EQ(Ansi::fromUnicode(QStringLiteral("x\u0141")), QByteArray("x?"));
    // A character beyond 16 bits is one character, so one byte.
    EXPECT_EQ(Ansi::fromUnicode(QStringLiteral("a\U0001F600b")), QByteArray("a?b"));
    // Empty text gives empty bytes rather than a marker byte.
    EXPECT_TRUE(Ansi::fromUnicode(QString()).isEmpty());
}
